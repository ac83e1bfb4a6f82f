// Picking the once-only modules of protocols and assays out of a version-8
// module list.
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commondata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace module_extraction_test {

namespace modules_v1 = orv::foundation::data::module::v1;
namespace modules_v2 = orv::foundation::data::module::v2;
namespace modules_v3 = orv::foundation::data::module::v3;
namespace modules_v4 = orv::foundation::data::module::v4;
using CommonData = orv::foundation::data::common::v8::CommonData;
using Module = orv::foundation::data::common::v8::Module;

// The duration is ten intervals, so 5 gives 50 and 30 gives 300. Two configurations made with
// different intervals thus differ in two values besides the urn, and taking the wrong one cannot
// pass as equal.
modules_v1::KineticConfig kinetic(const std::string& urn, std::int64_t interval_seconds)
{
    modules_v1::KineticConfig config;
    config.urn = urn;
    config.interval_seconds = interval_seconds;
    config.duration_seconds = 10 * interval_seconds;
    return config;
}

// The modules of the cases; each draws its own id.
struct ExtractionModules
{
    // The two kinetic configurations share a type and differ in urn, interval and duration, which
    // lets the cases tell the earlier one in a list from the later one.
    modules_v1::KineticConfig first_kinetic = kinetic("orv.pimrose.data.protocol.kinetic", 5);
    modules_v1::KineticConfig second_kinetic = kinetic("orv.other.kinetic", 30);
    modules_v1::PimroseReadoutConfig pimrose_readout{.urn = "orv.pimrose.readout", .wavelength = 405};
    modules_v1::KelvantReadoutConfig kelvant_readout{.urn = "orv.kelvant.readout",
                                                     .wavelengths = std::vector<int>{450, 620}};
    modules_v1::SimpleWorkflow simple{.urn = "orv.simple", .with_blank = true};
    modules_v3::CuvetteMultiReadoutWorkflow multi_readout{.urn = "orv.multi", .readout_count = 3};
    modules_v3::CuvetteRegressionWorkflow regression{.urn = "orv.regression", .with_blank = true};
    modules_v2::FittingParameters fitting{.urn = "orv.fitting"};
    modules_v1::Text text{.urn = "orv.text", .content = "note"};
    modules_v4::Table table{.urn = "orv.table", .headers = {"x"}};
    modules_v1::WorkflowSteps steps{.urn = "orv.steps"};
};

// One module list with the outcome expected from each of the four extractors. A member left out of
// an initializer keeps its default, which stands for "no such module taken"; an empty pair of
// braces therefore expects that extractor to take nothing.
struct ExtractionCase
{
    const char* name;
    std::vector<Module> modules;
    data::PimroseProtocolModules pimrose;
    data::KelvantProtocolModules kelvant;
    data::BaseProtocolModules base;
    data::AssayModules assay;
};

// Position alone decides between modules of one type: with the intervals 5 and 30 in that order
// the expected one has 30, and with the same two swapped it has 5. Types that an extractor has no
// member for, such as the text or the table, are passed over without an error.
TEST(ProtocolModuleExtraction, EachMemberTakesTheLastModuleOfItsType)
{
    // The lists and the expected results are copied from this one object. A second
    // ExtractionModules would draw other ids, so its modules could not stand in for these.
    const ExtractionModules m;
    const std::vector<ExtractionCase> cases{
        {"empty list", {}, {}, {}, {}, {}},
        {"two kinetic configurations, later wins",
         {m.first_kinetic, m.text, m.second_kinetic},
         {.kinetic_config = m.second_kinetic},
         {.kinetic_config = m.second_kinetic},
         {.kinetic_config = m.second_kinetic},
         {}},
        {"the same two in the other order",
         {m.second_kinetic, m.first_kinetic},
         {.kinetic_config = m.first_kinetic},
         {.kinetic_config = m.first_kinetic},
         {.kinetic_config = m.first_kinetic},
         {}},
        {"Kelvant readout configuration",
         {m.kelvant_readout, m.first_kinetic},
         {.kinetic_config = m.first_kinetic},
         {.kinetic_config = m.first_kinetic, .readout_config = m.kelvant_readout},
         {.kinetic_config = m.first_kinetic},
         {}},
        {"fitting parameters only for assays",
         {m.fitting, m.table, m.text},
         {},
         {},
         {},
         {.fitting_parameters = m.fitting}},
        {"complete single-sample protocol",
         {m.text, m.steps, m.pimrose_readout, m.simple, m.multi_readout, m.regression, m.first_kinetic, m.table,
          m.fitting},
         {.kinetic_config = m.first_kinetic,
          .readout_config = m.pimrose_readout,
          .simple_workflow = m.simple,
          .cuvette_multi_readout_workflow = m.multi_readout,
          .cuvette_regression_workflow = m.regression},
         {.kinetic_config = m.first_kinetic},
         {.kinetic_config = m.first_kinetic},
         {.fitting_parameters = m.fitting}},
        {"readouts and workflows without kinetic configuration",
         {m.pimrose_readout, m.kelvant_readout, m.simple, m.regression},
         {.readout_config = m.pimrose_readout,
          .simple_workflow = m.simple,
          .cuvette_regression_workflow = m.regression},
         {.readout_config = m.kelvant_readout},
         {},
         {}},
    };

    // All four extractors run on the same record in each case, which shows that a module meant for
    // one of them does not disturb the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommonData record;
        record.modules = c.modules;
        // Copied before the first extraction, so that the comparison at the end of the loop can
        // show a change made by one of the eight calls.
        const CommonData before = record;

        EXPECT_EQ(data::extract_pimrose_protocol_modules(record), c.pimrose);
        EXPECT_EQ(data::extract_kelvant_protocol_modules(record), c.kelvant);
        EXPECT_EQ(data::extract_base_protocol_modules(record), c.base);
        EXPECT_EQ(data::extract_assay_modules(record), c.assay);

        // Repeated calls give equal results and leave the record as it was.
        EXPECT_EQ(data::extract_pimrose_protocol_modules(record), c.pimrose);
        EXPECT_EQ(data::extract_kelvant_protocol_modules(record), c.kelvant);
        EXPECT_EQ(data::extract_base_protocol_modules(record), c.base);
        EXPECT_EQ(data::extract_assay_modules(record), c.assay);
        EXPECT_EQ(record, before);
    }
}

// Checks the fields one by one, so that a result mixed from both modules, such as the later
// interval with the earlier id, would show.
TEST(ProtocolModuleExtraction, LaterModuleKeepsItsOwnIdAndUrn)
{
    const ExtractionModules m;
    CommonData record;
    // The configuration with interval 5 stands last, so it is the one to be taken although it was
    // constructed first.
    record.modules = {m.second_kinetic, m.first_kinetic};
    const auto taken = data::extract_pimrose_protocol_modules(record).kinetic_config;
    // A fatal check, because the lines below dereference the result.
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, m.first_kinetic.id);
    EXPECT_EQ(taken->urn, m.first_kinetic.urn);
    EXPECT_EQ(taken->interval_seconds, 5);
    // Without distinct ids the id comparison above would hold for either module and prove nothing.
    EXPECT_NE(m.first_kinetic.id, m.second_kinetic.id);
}

} // namespace module_extraction_test
