// Defaults of the plate protocol's sub-records: components with their table,
// their kind-specific settings and the regression settings.

#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v2/regressionconfig.h"

#include <gtest/gtest.h>

#include <boost/uuid/uuid.hpp>

namespace {

namespace plate_module = orv::foundation::data::module;

// Default construction alone draws the ids, so two components built the same way still differ, and
// a component's table has an id apart from the component's own.
TEST(PlateRecords, ComponentAndItsTableDrawTheirOwnFreshIds)
{
    const plate_module::v1::WellDataTableComponent first;
    const plate_module::v1::WellDataTableComponent second;
    EXPECT_FALSE(first.id.is_nil());
    EXPECT_NE(first.id, first.table.id);
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first.table.id, second.table.id);
    EXPECT_TRUE(first.name.empty() && first.label.empty() && first.color_hex.empty());
    EXPECT_FALSE(first.config.has_value());
    EXPECT_TRUE(first.table.headers.empty() && first.table.items.empty());
}

// Stored settings are matched to their kind by these tags, so changing one would leave records
// already stored under the old tag without a match.
TEST(PlateRecords, ConfigKindsCarryTheirTagsAndDefaults)
{
    using Config = plate_module::v1::WellDataTableConfig;
    EXPECT_EQ(Config::discriminator(), "type");
    EXPECT_EQ(plate_module::v1::StandardDataTableConfig::record_tag, "standard");
    EXPECT_EQ(plate_module::v1::SampleWellDataTableConfig::record_tag, "sample");
    EXPECT_EQ(plate_module::v1::SubtractionWellDataTableConfig::record_tag, "subtract");
    EXPECT_EQ(plate_module::v1::B0WellDataTableConfig::record_tag, "b0");
    EXPECT_FALSE(plate_module::v1::SampleWellDataTableConfig{}.allow_override);
    EXPECT_FALSE(plate_module::v1::SubtractionWellDataTableConfig{}.subtract);
    EXPECT_FALSE(plate_module::v1::B0WellDataTableConfig{}.apply_b0);
    // The alternatives in their stored order.
    EXPECT_EQ(Config{plate_module::v1::B0WellDataTableConfig{}}.index(), 3u);
    // Both sides hold a true flag, so only the kind tells them apart: the comparison has to look
    // at which alternative is held, not just at its contents.
    EXPECT_NE(Config{plate_module::v1::SubtractionWellDataTableConfig{true}},
              Config{plate_module::v1::B0WellDataTableConfig{true}});
}

TEST(PlateRecords, RegressionConfigDefaults)
{
    const plate_module::v2::RegressionConfig config;
    const plate_module::v2::RegressionConfig other;
    // The id is drawn anew for each config, so a default config has a predictable written text
    // only once its id is set.
    EXPECT_NE(config.id, other.id);
    EXPECT_TRUE(config.urn.empty());
    EXPECT_EQ(config.fitting_algorithm, plate_module::v1::FittingAlgorithm::None);
    EXPECT_TRUE(config.fitting_parameters.empty());
    EXPECT_FALSE(config.predefined_parameters);
    EXPECT_EQ(config.weight_mode, plate_module::v1::FittingWeightMode::Unit);
}

} // namespace
