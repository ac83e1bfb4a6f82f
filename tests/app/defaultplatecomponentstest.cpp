// The default components of plate protocols: sample and blank for a protocol
// without either, the standard that follows a regression analysis, and the
// quick-readout plate filled with one sample row per well.
#include "data/platelayoutmodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "defaultplatecomponents.h"
#include "readoutcontroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace default_plate_components_test {
namespace {

using Component = data::protocol::PlateProtocol::Component;
namespace module = orv::foundation::data::module::v1;

// Keeps the order of the components, so the comparisons below also check the order in which they
// were added.
std::vector<std::string> names_of(const data::protocol::PlateProtocol::Components& components)
{
    std::vector<std::string> names;
    for (const auto& component : components)
        names.push_back(component->name);
    return names;
}

// Sets nothing but the name, which is enough for the tests that look components up or list them by
// name.
Component named(std::string name)
{
    Component component;
    component.name = std::move(name);
    return component;
}

TEST(DefaultPlateComponentsTest, TheDefaultsAreTheDocumentedComponents)
{
    const Component sample = detail::make_default_sample_component();
    EXPECT_EQ(sample.name, "Sample");
    EXPECT_EQ(sample.label, "SP");
    EXPECT_EQ(sample.color_hex, "#9F9F9F");
    ASSERT_TRUE(sample.config);
    // std::get throws if the config holds another alternative, so this line also checks which kind
    // of config a sample carries.
    EXPECT_EQ(std::get<module::SampleWellDataTableConfig>(sample.config->as_variant()).allow_override, false);
    EXPECT_EQ(sample.table.headers, (std::vector<std::string>{"id", "dilution"}));
    EXPECT_TRUE(sample.table.items.empty());

    const Component blank = detail::make_default_blank_component();
    EXPECT_EQ(blank.name, "Blank");
    EXPECT_EQ(blank.label, "BK");
    EXPECT_EQ(blank.color_hex, "#343B6F");
    ASSERT_TRUE(blank.config);
    EXPECT_TRUE(std::get<module::SubtractionWellDataTableConfig>(blank.config->as_variant()).subtract);
    EXPECT_TRUE(blank.table.headers.empty());
    // A blank starts with one row that has no cells, unlike the sample above, which starts with no
    // rows at all.
    ASSERT_EQ(blank.table.items.size(), 1u);
    EXPECT_TRUE(blank.table.items.front().empty());

    const Component standard = detail::make_default_standard_component();
    EXPECT_EQ(standard.name, "Standard");
    EXPECT_EQ(standard.label, "ST");
    EXPECT_EQ(standard.color_hex, "#7C8BFF");
    ASSERT_TRUE(standard.config);
    EXPECT_TRUE(std::get<module::StandardDataTableConfig>(standard.config->as_variant()).unit.empty());
    EXPECT_EQ(standard.table.headers, std::vector<std::string>{"concentration"});

    // Every default gets fresh ids, for itself and its table.
    const Component again = detail::make_default_sample_component();
    EXPECT_NE(again.id, sample.id);
    EXPECT_NE(again.table.id, sample.table.id);
    EXPECT_NE(sample.id, sample.table.id);
}

TEST(DefaultPlateComponentsTest, SampleAndBlankOnlyForAProtocolWithNeither)
{
    struct Case
    {
        const char* name;
        std::function<void(data::protocol::PlateProtocol&)> prepare;
        std::vector<std::string> unknown;
        std::vector<std::string> control;
    };
    // Each case names what the protocol holds before the call and the lists expected after it. One
    // unknown or one control component is enough to stop both defaults, so a lone sample gets no
    // blank and a lone blank gets no sample; a known component does not count.
    const std::vector<Case> cases{
        {"neither", [](auto&) {}, {"Sample"}, {"Blank"}},
        {"a sample", [](auto& p) { p.add_unknown_component(named("Mine")); }, {"Mine"}, {}},
        {"a blank", [](auto& p) { p.add_control_component(named("Air")); }, {}, {"Air"}},
        {"called twice",
         [](auto& p) {
             // This call adds the pair, and the call in the loop below must then find it and add
             // nothing, or the lists would hold two of each.
             detail::ensure_default_plate_components(
                 std::static_pointer_cast<data::protocol::PlateProtocol>(p.shared_ptr()));
         },
         {"Sample"},
         {"Blank"}},
        {"only a standard", [](auto& p) { p.add_known_component(named("Standard")); }, {"Sample"}, {"Blank"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto protocol = std::make_shared<data::protocol::fendrix::FendrixProtocol>();
        // Whatever the new protocol already holds is removed, so that each case starts from empty
        // lists; index 0 stays valid as long as the list is not empty.
        while (!protocol->unknown_components().empty())
            protocol->remove_unknown_component(0);
        while (!protocol->control_components().empty())
            protocol->remove_control_component(0);
        c.prepare(*protocol);
        detail::ensure_default_plate_components(protocol);
        EXPECT_EQ(names_of(protocol->unknown_components()), c.unknown);
        EXPECT_EQ(names_of(protocol->control_components()), c.control);
    }
    // A null protocol has to be accepted; the line passes if the call returns.
    detail::ensure_default_plate_components(nullptr);
}

TEST(DefaultPlateComponentsTest, TheStandardFollowsTheRegressionSwitches)
{
    const auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
    while (!protocol->known_components().empty())
        protocol->remove_known_component(0);

    detail::add_regression_components(protocol);
    // The second call finds a component called Standard and adds no other, so the list below has
    // one name, not two.
    detail::add_regression_components(protocol);
    ASSERT_EQ(names_of(protocol->known_components()), std::vector<std::string>{"Standard"});
    const auto first_id = protocol->known_components().front()->id;

    detail::remove_regression_components(protocol);
    EXPECT_TRUE(protocol->known_components().empty());
    // With no standard left the call has nothing to remove and must simply return.
    detail::remove_regression_components(protocol);

    detail::add_regression_components(protocol);
    ASSERT_EQ(protocol->known_components().size(), 1u);
    // A standard that is added again is a new component with its own id, not the removed one
    // brought back.
    EXPECT_NE(protocol->known_components().front()->id, first_id);

    // A renamed standard no longer counts: it stays, and a new one joins it.
    protocol->known_components().front()->name = "Calibrator";
    detail::remove_regression_components(protocol);
    EXPECT_EQ(names_of(protocol->known_components()), std::vector<std::string>{"Calibrator"});
    detail::add_regression_components(protocol);
    EXPECT_EQ(names_of(protocol->known_components()), (std::vector<std::string>{"Calibrator", "Standard"}));

    // Only the first of two standards goes.
    protocol->add_known_component(named("Standard"));
    // The list holds Calibrator, Standard, Standard before this call and loses one entry, so one
    // call does not clear both standards.
    detail::remove_regression_components(protocol);
    EXPECT_EQ(names_of(protocol->known_components()), (std::vector<std::string>{"Calibrator", "Standard"}));

    detail::add_regression_components(nullptr);
    detail::remove_regression_components(nullptr);
}

TEST(DefaultPlateComponentsTest, AQuickPlateGetsOneSampleRowPerWell)
{
    const auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
    while (!protocol->unknown_components().empty())
        protocol->remove_unknown_component(0);
    // With no unknown component to use, the call has to create the sample itself before it can
    // give the wells their rows.
    detail::fill_plate_with_unknown_labels(protocol.get());
    const int wells = protocol->plate_layout_well_count();
    ASSERT_EQ(wells, 96);
    ASSERT_EQ(names_of(protocol->unknown_components()), std::vector<std::string>{"Sample"});
    const auto& table = protocol->unknown_components().front()->table;
    ASSERT_EQ(table.items.size(), 96u);

    auto* layout = qobject_cast<data::PlateLayoutModel*>(protocol->q_plate_layout_model());
    ASSERT_NE(layout, nullptr);
    const QString id = QString::fromStdString(orv::foundation::data::record::uuid_text(protocol->unknown_components().front()->id));
    // Wells count from zero along the rows, twelve to a row: well 12 is the first of row B, and
    // well 95 is 7 * 12 + 11, the last of row H.
    const std::vector<std::pair<int, QString>> coordinates{{0, "A1"}, {11, "A12"}, {12, "B1"}, {95, "H12"}};
    for (const auto& [well, coordinate] : coordinates) {
        SCOPED_TRACE(well);
        EXPECT_EQ(layout->data(layout->index(well), data::PlateLayoutModel::IdRole).toString(), id);
        // The table has one row per well in well order, so well 11 points at table row 11, whose
        // id cell reads A12.
        EXPECT_EQ(layout->data(layout->index(well), data::PlateLayoutModel::RowIndexRole).toInt(), well);
        EXPECT_EQ(layout->data(layout->index(well), data::PlateLayoutModel::RowDataRole).toMap().value("id").toString(),
                  coordinate);
    }
}

TEST(DefaultPlateComponentsTest, AnExistingSampleIsKeptAndOnlyGainsMissingRows)
{
    const auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
    while (!protocol->unknown_components().empty())
        protocol->remove_unknown_component(0);
    Component mine = detail::make_default_sample_component();
    mine.name = "Mine";
    protocol->add_unknown_component(mine);
    detail::fill_plate_with_unknown_labels(protocol.get());
    // The first call adds 96 rows to the empty table; the second finds none missing, so the count
    // stays 96 and does not become 192.
    detail::fill_plate_with_unknown_labels(protocol.get());
    ASSERT_EQ(names_of(protocol->unknown_components()), std::vector<std::string>{"Mine"});
    // The same id shows that the component was filled in place and not replaced by a new one.
    EXPECT_EQ(protocol->unknown_components().front()->id, mine.id);
    EXPECT_EQ(protocol->unknown_components().front()->table.items.size(), 96u);
    detail::fill_plate_with_unknown_labels(nullptr);
}

} // namespace
} // namespace default_plate_components_test
