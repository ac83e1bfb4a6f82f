// The plate protocol: component lists and their models, component tables,
// the layout model, blank correction, units and regression settings.

#include "platefixture.h"
#include "protocolfixture.h"

#include "data/abstractwelldatatablemodel.h"
#include "data/platelayoutmodel.h"
#include "data/welldatacomponentmodel.h"
#include "foundation/math/fittingdispatch.h"

#include <QPointer>
#include <QSignalSpy>

#include <fmt/format.h>

namespace plate_test {
namespace {

using protocol_test::Entries;
using protocol_test::operator+;
using protocol_test::marked_modified;
using protocol_test::then_marked_modified;
namespace math = orv::foundation::math;

// Groups the tests of list edits: which signals leave the protocol, in what order, and how that
// depends on whether the component models already exist.
class PlateProtocolSignalsTest : public PlateProtocolTest
{
protected:
    // Rebuilds the expected error line from the family word and the protocol's own fmt output, so
    // the log checks compare the full text and not just the level.
    std::string out_of_range(const char* family) const
    {
        return fmt::format("{} component index is out of range for protocol {}.", family, *protocol);
    }
};

// The journal is compared as one exact sequence, so both the order of the three lists and the
// position of the marks between them are fixed.
TEST_F(PlateProtocolSignalsTest, AddingWithModelsAnnouncesEveryListThenMarksModifiedOnceMore)
{
    // Asking for one model is enough for the add below to announce the known, unknown and control
    // lists. The request itself must leave no journal entry, since the comparison covers the whole
    // journal.
    ASSERT_NE(protocol->q_known_components_model(), nullptr);
    protocol->add_control_component(*component("Blank", "BK", module::v1::SubtractionWellDataTableConfig{true}));

    // The added blank is labelled BK and subtracts, so the blank correction signal carries true
    // and comes between the control list's signal and its mark. Three marked groups plus the
    // closing mark give the four storable_data_changed() entries counted below.
    const Entries expected = then_marked_modified({"known_components_changed()"})
                             + then_marked_modified({"unknown_components_changed()"})
                             + then_marked_modified({"control_components_changed()", "use_blank_correction_changed(true)"})
                             + marked_modified();
    EXPECT_EQ(journal->entries(), expected);
    EXPECT_EQ(journal->count("storable_data_changed()"), 4);
    ASSERT_EQ(protocol->state.control.size(), 1u);
    EXPECT_EQ(protocol->q_control_components_model()->rowCount(), 1);
}

// Two adds of the same component must give two rows in the same model object. Views that hold the
// model pointer therefore stay valid across adds.
TEST_F(PlateProtocolSignalsTest, AddingCreatesTheModelsOnceAndStoresACopy)
{
    const auto original = component("Std", "S", std::nullopt);
    protocol->add_known_component(*original);
    QAbstractListModel* known = protocol->q_known_components_model();
    protocol->add_known_component(*original); // duplicates are allowed
    EXPECT_EQ(protocol->q_known_components_model(), known);
    ASSERT_EQ(protocol->state.known.size(), 2u);
    // Compares pointers first and contents afterwards: the stored entry is a different object with
    // equal values, so later edits of the caller's component do not reach the protocol.
    EXPECT_NE(protocol->state.known[0], original);
    EXPECT_EQ(*protocol->state.known[0], *original);
    EXPECT_EQ(known->rowCount(), 2);
}

// With no model requested, a removal has no list to announce and leaves just the mark. The state
// is filled directly because the add methods would put their own entries in the journal.
TEST_F(PlateProtocolSignalsTest, RemovingBeforeAnyModelOnlyMarksModified)
{
    protocol->state.unknown = {component("A", "A", std::nullopt), component("B", "B", std::nullopt)};
    protocol->remove_unknown_component(0);
    EXPECT_EQ(journal->entries(), marked_modified());
    ASSERT_EQ(protocol->state.unknown.size(), 1u);
    EXPECT_EQ(protocol->state.unknown[0]->name, "B");
}

// Requesting the unknown model makes a removal from the known list announce the control list too.
// The blank correction signal is sent with false although no control was ever present, so
// listeners must accept a repeat of the value they already have.
TEST_F(PlateProtocolSignalsTest, RemovingWithModelsResetsAllThree)
{
    protocol->state.known = {component("A", "A", std::nullopt)};
    protocol->q_unknown_components_model();
    protocol->remove_known_component(0);
    EXPECT_EQ(journal->changes(), (Entries{"known_components_changed()", "unknown_components_changed()",
                                           "control_components_changed()", "use_blank_correction_changed(false)"}));
    EXPECT_EQ(journal->count("storable_data_changed()"), 4);
    EXPECT_EQ(protocol->q_known_components_model()->rowCount(), 0);
}

// A bad index must leave the data and the journal untouched and log one error for its family.
// Index 1 in a list of one is the first invalid position; index 0 is already invalid in the empty
// known and control lists.
TEST_F(PlateProtocolSignalsTest, OutOfRangeIndexLogsAndEmitsNothing)
{
    protocol->state.unknown = {component("A", "A", std::nullopt)};
    protocol->q_known_components_model();
    protocol->remove_unknown_component(1);
    protocol->remove_known_component(0);
    protocol->notify_control_component_changed(0);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err, out_of_range("Unknown")), 1);
    EXPECT_EQ(log->count(spdlog::level::err, out_of_range("Known")), 1);
    EXPECT_EQ(log->count(spdlog::level::err, out_of_range("Control")), 1);
    EXPECT_EQ(protocol->state.unknown.size(), 1u);
}

// A change inside a component announces its own list and one mark, the same with or without a
// model. It must not reset the model, as a reset makes views drop their selection and persistent
// indexes.
TEST_F(PlateProtocolSignalsTest, InPlaceChangeEmitsTheFamilySignalWithoutReset)
{
    protocol->state.known = {component("A", "A", std::nullopt)};
    protocol->notify_known_component_changed(0);
    EXPECT_EQ(journal->entries(), then_marked_modified({"known_components_changed()"}));

    auto* model = protocol->q_known_components_model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // Drops the entries of the first notification, so the next comparison sees what happens once
    // the model exists.
    journal->clear();
    protocol->notify_known_component_changed(0);
    EXPECT_EQ(journal->entries(), then_marked_modified({"known_components_changed()"}));
    EXPECT_EQ(resets.count(), 0);
}

// The reset call must not build models as a side effect: without any it is silent, and once one
// has been requested it resets that model once and announces the three lists.
TEST_F(PlateProtocolSignalsTest, ModelsResetCreatesNothingAndResetsExistingModels)
{
    protocol->notify_component_models_reset();
    EXPECT_TRUE(journal->entries().empty());

    auto* control = protocol->q_control_components_model();
    QSignalSpy resets(control, &QAbstractItemModel::modelReset);
    protocol->notify_component_models_reset();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(journal->changes(), (Entries{"known_components_changed()", "unknown_components_changed()",
                                           "control_components_changed()", "use_blank_correction_changed(false)"}));
}

// The null entry at the front keeps its index but must be skipped by the name search. "Std" is
// therefore found at 1, the first of two equal names, while "std" finds nothing because case
// counts. Index 3 equals the list size and gives null.
TEST_F(PlateProtocolSignalsTest, FindsComponentsByIndexAndName)
{
    protocol->state.known = {nullptr, component("Std", "S", std::nullopt), component("Std", "T", std::nullopt)};
    EXPECT_EQ(protocol->known_component(2)->label, "T");
    EXPECT_EQ(protocol->known_component(3), nullptr);
    EXPECT_EQ(protocol->unknown_component(0), nullptr);
    EXPECT_EQ(protocol->find_known_component("Std"), 1u);
    EXPECT_FALSE(protocol->find_known_component("std"));
    EXPECT_FALSE(protocol->find_control_component("Std"));
}

// Groups the tests that reach a component's table through the component's id, not through its
// position in a list.
class ComponentTablesTest : public PlateProtocolTest
{
};

// The id belongs to a component that is in none of the lists. Callers learn of the refusal from
// the return value alone, -1 or false, unlike the index based methods, which log an error.
TEST_F(ComponentTablesTest, UnknownIdIsRefusedWithoutALogLine)
{
    const Component stranger;
    EXPECT_EQ(protocol->ensure_component_rows(stranger.id, 3), -1);
    EXPECT_FALSE(protocol->remove_component_rows(stranger.id, {0}));
    EXPECT_FALSE(protocol->is_component_row_prunable(stranger.id, 0));
    EXPECT_TRUE(log->messages().empty());
    EXPECT_TRUE(journal->entries().empty());
}

// The row count passed in is a minimum, not a target: asking for 4 grows the table from 1 row to 4
// with a single announcement, and asking for 2 afterwards still returns 4.
TEST_F(ComponentTablesTest, EnsureRowsGrowsAndReportsTheCount)
{
    auto standards = component("Std", "S", module::v1::StandardDataTableConfig{}, {"concentration"},
                               {{double_cell(1.0)}});
    protocol->state.known = {standards};
    EXPECT_EQ(protocol->ensure_component_rows(standards->id, 4), 4);
    EXPECT_EQ(journal->changes(), (Entries{"known_components_changed()"}));
    EXPECT_EQ(standards->table.items.size(), 4u);
    EXPECT_EQ(protocol->ensure_component_rows(standards->id, 2), 4);
    // Row 0 holds a concentration and must be kept, row 3 was added by the growth and is still
    // unfilled, and row 4 lies just past the end, which gives false and not an error.
    EXPECT_FALSE(protocol->is_component_row_prunable(standards->id, 0));
    EXPECT_TRUE(protocol->is_component_row_prunable(standards->id, 3));
    EXPECT_FALSE(protocol->is_component_row_prunable(standards->id, 4));

    // Both indexes refer to the table as it is before the call; taking two of the four rows leaves
    // two.
    EXPECT_TRUE(protocol->remove_component_rows(standards->id, {3, 1}));
    EXPECT_EQ(standards->table.items.size(), 2u);
}

// An oversized request is cut to the limit, and the returned count is the one reached, so callers
// must use it in place of the number they asked for. Row 0 is prunable here because nobody has
// filled it; being first does not protect it.
TEST_F(ComponentTablesTest, HugeCountsStopAtTheRowLimit)
{
    auto samples = component("Samples", "U", module::v1::SampleWellDataTableConfig{}, {"id", "dilution"});
    protocol->state.unknown = {samples};
    EXPECT_EQ(protocol->ensure_component_rows(samples->id, 2'000'000'000),
              data::AbstractWellDataTableModel::max_rows);
    EXPECT_TRUE(protocol->is_component_row_prunable(samples->id, 0));
}

// Both control rows are without cells, yet row 0 is not prunable: for controls an unfilled row
// still counts. Growing works as for the other families, here from 2 rows to 3.
TEST_F(ComponentTablesTest, ControlRowsAreNeverPrunable)
{
    auto blank = component("Blank", "BK", module::v1::SubtractionWellDataTableConfig{}, {}, {{}, {}});
    protocol->state.control = {blank};
    EXPECT_FALSE(protocol->is_component_row_prunable(blank->id, 0));
    EXPECT_EQ(protocol->ensure_component_rows(blank->id, 3), 3);
}

// Groups the tests of the model over the plate's wells and of how wells follow the removal of
// components.
class PlateLayoutTest : public PlateProtocolTest
{
};

// One row stands for one well, 96 in all, and a well names its component by id and a row in that
// component's table. The protocol is the model's QObject parent and so deletes it. Building the
// model must not mark the protocol as modified.
TEST_F(PlateLayoutTest, LayoutModelIsMadeOnceOverTheLayoutTable)
{
    QAbstractListModel* model = protocol->q_plate_layout_model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(protocol->q_plate_layout_model(), model);
    EXPECT_EQ(model->parent(), protocol.get());
    EXPECT_EQ(model->rowCount(), 96);
    EXPECT_EQ(protocol->state.layout.headers, (std::vector<std::string>{"component_id", "row"}));
    EXPECT_EQ(protocol->state.layout.items.size(), 96u);
    EXPECT_TRUE(journal->entries().empty());
}

// Well 0 points at the component that goes and well 1 at the one that stays. Both cells of well 0
// must be emptied together, since a row number without its component id would point nowhere.
TEST_F(PlateLayoutTest, RemovalThatOrphansWellsClearsThemAndMarksModifiedOnceMore)
{
    auto samples = component("Samples", "U", module::v1::SampleWellDataTableConfig{}, {"id", "dilution"},
                             {{text_cell("a"), double_cell(1.0)}});
    auto others = component("Others", "O", module::v1::SampleWellDataTableConfig{}, {"id", "dilution"},
                            {{text_cell("b"), double_cell(1.0)}});
    protocol->state.unknown = {samples, others};
    assign(0, samples->id, 0);
    assign(1, others->id, 0);
    // The component models must exist before the removal; without them the three list resets
    // counted below would not take place.
    protocol->q_unknown_components_model();
    auto* layout = protocol->q_plate_layout_model();
    // Attached after the wells are assigned, so the count covers the removal alone.
    QSignalSpy changes(layout, &QAbstractItemModel::dataChanged);

    protocol->remove_unknown_component(0);

    EXPECT_FALSE(protocol->state.layout.items[0][0].has_value());
    EXPECT_FALSE(protocol->state.layout.items[0][1].has_value());
    EXPECT_TRUE(protocol->state.layout.items[1][0].has_value());
    // Three list resets, the final mark, and one more for the cleared wells.
    EXPECT_EQ(journal->count("storable_data_changed()"), 5);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(protocol->q_assigned_wells().count(true), 1);
}

// QPointer turns null when its object is destroyed, which makes it possible to check the models
// after the protocol has gone without touching freed memory.
TEST_F(PlateLayoutTest, DestroyingTheProtocolDeletesItsModels)
{
    protocol->state.known = {component("Std", "S", std::nullopt)};
    QPointer<QAbstractListModel> layout = protocol->q_plate_layout_model();
    QPointer<QAbstractListModel> known = protocol->q_known_components_model();
    // The condition runs first, so the component has at least one row before its table model is
    // requested.
    QPointer<QObject> table = protocol->ensure_component_rows(protocol->state.known[0]->id, 1) >= 0
                                  ? static_cast<data::WellDataComponentModel*>(known.data())->table_model_at(0)
                                  : nullptr;
    // Without this check a table model that was never made would pass the null test at the end.
    ASSERT_TRUE(table);
    // The journal records the protocol's signals, so it is released before the protocol is
    // destroyed.
    journal.reset();
    protocol.reset();
    EXPECT_TRUE(layout.isNull());
    EXPECT_TRUE(known.isNull());
    EXPECT_TRUE(table.isNull());
}

// Groups the tests of values the protocol works out from its components and of its optional
// regression settings.
class PlateSettingsTest : public PlateProtocolTest
{
};

// The first control that is labelled exactly BK and has a subtraction config decides, by its own
// flag. Null entries and other configs are passed over, but a qualifying blank with the flag off
// ends the search: in the last case false comes first, so the later true has no effect.
TEST_F(PlateSettingsTest, BlankCorrectionFollowsTheFirstQualifyingBlank)
{
    using module::v1::B0WellDataTableConfig;
    using module::v1::SubtractionWellDataTableConfig;
    struct Case
    {
        const char* what;
        data::protocol::PlateProtocol::Components controls;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"none", {}, false},
        {"subtracting BK", {component("Blank", "BK", SubtractionWellDataTableConfig{true})}, true},
        {"BK not subtracting", {component("Blank", "BK", SubtractionWellDataTableConfig{false})}, false},
        {"other case", {component("Blank", "bk", SubtractionWellDataTableConfig{true})}, false},
        {"no config", {component("Blank", "BK", std::nullopt)}, false},
        {"B0 passed over",
         {nullptr, component("Zero", "BK", B0WellDataTableConfig{true}),
          component("Blank", "BK", SubtractionWellDataTableConfig{true})},
         true},
        {"first decides",
         {component("Blank", "BK", SubtractionWellDataTableConfig{false}),
          component("Blank", "BK", SubtractionWellDataTableConfig{true})},
         false},
    };
    for (const Case& entry : cases) {
        // Replacing the list directly, with no notification, is enough, because the answer has to
        // follow the current controls and not a value kept from an earlier case.
        protocol->state.control = entry.controls;
        EXPECT_EQ(protocol->use_blank_correction(), entry.expected) << entry.what;
        // A new criterion must start with the same flag, or its formula would treat blanks
        // differently from the protocol.
        EXPECT_EQ(protocol->default_validation_criterion().formula.use_blank_correction, entry.expected)
            << entry.what;
    }
}

// The unit is not searched for: while A, which has no config, is first, B's "mg/l" is ignored, and
// it appears once A is erased. A first component of another config type, or a null one, gives an
// empty unit.
TEST_F(PlateSettingsTest, EvaluationUnitComesFromTheFirstKnownComponentOnly)
{
    protocol->state.known = {component("A", "A", std::nullopt),
                             component("B", "B", module::v1::StandardDataTableConfig{"mg/l"})};
    EXPECT_EQ(protocol->evaluation_unit(), "");
    protocol->state.known.erase(protocol->state.known.begin());
    EXPECT_EQ(protocol->evaluation_unit(), "mg/l");
    EXPECT_EQ(protocol->q_standards_unit(), QStringLiteral("mg/l"));
    protocol->state.known = {component("A", "A", module::v1::SampleWellDataTableConfig{})};
    EXPECT_EQ(protocol->evaluation_unit(), "");
    protocol->state.known = {nullptr};
    EXPECT_EQ(protocol->evaluation_unit(), "");
}

// Two calls must give different formula ids, so that criteria made from the default can be told
// apart. The rest starts blank, leaving the text for the user to fill in.
TEST_F(PlateSettingsTest, DefaultCriterionIsEnabledWithAFreshFormulaId)
{
    const auto first = protocol->default_validation_criterion();
    const auto second = protocol->default_validation_criterion();
    EXPECT_TRUE(first.enabled);
    EXPECT_TRUE(first.name.empty());
    EXPECT_NE(first.formula.id, second.formula.id);
    EXPECT_TRUE(first.formula.text.empty() && first.formula.urn.empty());
    EXPECT_FALSE(first.formula.use_dilution || first.formula.use_concentration);
}

// While the regression settings are absent, getters fall back to None and Unit, and setters must
// not create the settings: the impl setters return false and the predefined flag stays off with
// nothing announced.
TEST_F(PlateSettingsTest, WithoutRegressionSettingsNothingChanges)
{
    EXPECT_EQ(protocol->fitting_algorithm(), math::FittingAlgorithm::None);
    EXPECT_EQ(protocol->fitting_weight_mode(), math::FittingWeightMode::Unit);
    EXPECT_FALSE(protocol->set_fitting_algorithm_impl(math::FittingAlgorithm::FourPL));
    EXPECT_FALSE(protocol->set_fitting_weight_mode_impl(math::FittingWeightMode::InverseY));
    EXPECT_FALSE(protocol->fitting_parameters_ref());
    protocol->set_predefined_parameters(true);
    EXPECT_FALSE(protocol->predefined_parameters());
    EXPECT_FALSE(protocol->meta_standard_predefined());
    EXPECT_TRUE(journal->entries().empty());
}

// The impl setters return whether the value changed, which lets a caller decide if there is
// anything to announce.
TEST_F(PlateSettingsTest, RegressionSettingsAreReadAndWritten)
{
    protocol->state.regression.emplace();
    protocol->state.regression->fitting_algorithm = module::v1::FittingAlgorithm::FourPL;
    protocol->state.regression->fitting_parameters =
        module::v2::from_math_parameters(math::parameter_template(math::FittingAlgorithm::FourPL));
    // Moves one bound away from the template, so that a needless refill of the parameters would
    // show up in the comparison with the kept copy.
    protocol->state.regression->fitting_parameters[0].lower_bound = 0.5;
    protocol->state.regression->weight_mode = module::v1::FittingWeightMode::InverseYSquared;
    const auto kept = protocol->state.regression->fitting_parameters;

    EXPECT_EQ(protocol->fitting_algorithm(), math::FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol->fitting_weight_mode(), math::FittingWeightMode::InverseYSquared);
    // Choosing the current algorithm again returns false and keeps the edited bound. Choosing
    // Cubic below replaces the whole parameter list with that curve's template, so edits made for
    // the former curve are lost.
    EXPECT_FALSE(protocol->set_fitting_algorithm_impl(math::FittingAlgorithm::FourPL));
    EXPECT_EQ(protocol->state.regression->fitting_parameters, kept);
    EXPECT_TRUE(protocol->set_fitting_algorithm_impl(math::FittingAlgorithm::Cubic));
    EXPECT_EQ(protocol->state.regression->fitting_algorithm, module::v1::FittingAlgorithm::Cubic);
    EXPECT_EQ(protocol->state.regression->fitting_parameters,
              module::v2::from_math_parameters(math::parameter_template(math::FittingAlgorithm::Cubic)));
    // Compares addresses: the reference must lead to the stored list itself, so that writes
    // through it reach the protocol.
    EXPECT_EQ(&protocol->fitting_parameters_ref()->get(), &protocol->state.regression->fitting_parameters);
    EXPECT_FALSE(protocol->set_fitting_weight_mode_impl(math::FittingWeightMode::InverseYSquared));
    EXPECT_TRUE(protocol->set_fitting_weight_mode_impl(math::FittingWeightMode::InverseY));
    EXPECT_EQ(protocol->state.regression->weight_mode, module::v1::FittingWeightMode::InverseY);
    EXPECT_TRUE(journal->entries().empty()); // the impl setters emit nothing

    protocol->set_predefined_parameters(true);
    // The second call repeats the value and must add nothing, which leaves one signal and one mark
    // in the journal.
    protocol->set_predefined_parameters(true);
    EXPECT_EQ(journal->entries(), then_marked_modified({"predefined_parameters_changed(true)"}));
    EXPECT_TRUE(protocol->predefined_parameters());
    EXPECT_TRUE(protocol->meta_standard_predefined());
}

// Unlike the impl setter, the public one also announces the change. Setting Linear a second time
// leaves the count at 1, so a repeated choice does not notify listeners again.
TEST_F(PlateSettingsTest, PublicFittingSetterGoesThroughTheRegressionSettings)
{
    protocol->state.regression.emplace();
    protocol->set_fitting_algorithm(math::FittingAlgorithm::Linear);
    EXPECT_EQ(protocol->state.regression->fitting_algorithm, module::v1::FittingAlgorithm::Linear);
    EXPECT_EQ(journal->count("fitting_mode_changed(1)"), 1);
    protocol->set_fitting_algorithm(math::FittingAlgorithm::Linear);
    EXPECT_EQ(journal->count("fitting_mode_changed(1)"), 1);
}

} // namespace
} // namespace plate_test
