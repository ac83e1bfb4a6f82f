/*
 * Checks the table of variables that a plate protocol offers to a formula: which names it derives
 * from the components, how it shows and colours them, and when it rebuilds itself. Tests fill the
 * protocol's state by hand and then either build a model or emit the matching signal, since
 * writing the state announces nothing. A rebuild resets the model and reports the names that
 * disappeared. The longest test follows each offered name through the formula editor and the
 * evaluator, because all three must agree on what a name means.
 */
#include "data/assay/baseevaluationgraph.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/formulacontroller.h"
#include "data/protocol/formula/formulavariabletablemodel.h"
#include "foundation/math/formula.h"
#include "foundation/math/formulasymboltable.h"

#include "../../scopedlanguage.h"
#include "../platefixture.h"
#include "app/testprotocol.h"
#include "signalwait.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace variable_table_test {

namespace module = orv::foundation::data::module;
using data::protocol::formula::Formula;
using data::protocol::formula::FormulaVariableTableModel;
using Model = FormulaVariableTableModel;

// One entry as the cells and the look-ups show it.
struct Shown
{
    // The symbol written into the formula text, such as SB_1; the next two fields are what the
    // user reads instead.
    QString formula_name;
    QString name;
    QString display;
    // Colours are kept as #AARRGGBB text, so transparency takes part in the comparison.
    QString background;
    QString foreground;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.formula_name.toStdString() << " " << shown.name.toStdString() << " / "
         << shown.display.toStdString() << " " << shown.background.toStdString() << " on "
         << shown.foreground.toStdString();
}

// Makes rows without cells, as only their number matters to the variable names. The count must not
// be negative, since the cast would turn it into a huge size.
std::vector<std::vector<plate_test::Cell>> rows(int count)
{
    return std::vector<std::vector<plate_test::Cell>>(static_cast<std::size_t>(count));
}

// A component that yields one variable per row, named after the label and the row index. An empty
// colour leads to the fallback for its kind.
std::shared_ptr<plate_test::Component> known(std::string name, std::string label, int row_count,
                                             std::string colour = {})
{
    auto made = plate_test::component(std::move(name), std::move(label), module::v1::StandardDataTableConfig{}, {},
                                      rows(row_count));
    made->color_hex = std::move(colour);
    return made;
}

// A component that yields a single variable named after the label alone, without a row index. The
// subtract flag decides whether automatic blank processing may hide it.
std::shared_ptr<plate_test::Component> control(std::string name, std::string label, bool subtract,
                                               std::string colour = {})
{
    auto made = plate_test::component(std::move(name), std::move(label),
                                      module::v1::SubtractionWellDataTableConfig{subtract});
    made->color_hex = std::move(colour);
    return made;
}

class FormulaVariableTableTest : public ::testing::Test
{
protected:
    // Builds the table on the fixture's formula unless another is given, so a null argument does
    // not reach the model here. The caller owns the model, while its tester stays in the fixture
    // and watches every later reset.
    std::unique_ptr<Model> make(std::shared_ptr<Formula> with = nullptr)
    {
        auto model = std::make_unique<Model>(Model::VariableSet::ValidationCriterion, protocol,
                                             with ? with : formula);
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        return model;
    }

    // Walks column by column and downwards within each, which is the order of the expected lists.
    static std::vector<Shown> shown(const Model& model)
    {
        std::vector<Shown> result;
        for (int column = 0; column < model.columnCount(); ++column)
            for (int row = 0; row < model.rowCount(); ++row) {
                const QModelIndex index = model.index(row, column);
                const QString formula_name = model.data(index, Model::FormulaNameRole).toString();
                // The look-up by name must agree with the cell. Red is the fallback for names the
                // look-up does not know, so a listed name it misses would show up as red.
                EXPECT_EQ(model.background_color(formula_name, Qt::red),
                          model.data(index, Model::BackgroundRole).value<QColor>());
                result.push_back({formula_name, model.data(index, Model::NameRole).toString(),
                                  model.display_name(formula_name),
                                  model.data(index, Model::BackgroundRole).value<QColor>().name(QColor::HexArgb),
                                  model.data(index, Model::ForegroundRole).value<QColor>().name(QColor::HexArgb)});
            }
        return result;
    }

    orv::test::ScopedLanguage language{"en_US"};
    // Owned by the fixture; the table does not keep it alive, so it has to last as long as a test
    // expects variables.
    std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    std::shared_ptr<Formula> formula = std::make_shared<Formula>();
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

const QString white = QStringLiteral("#ffffffff");

// Null entries and components without rows give nothing. A single row shows the bare name, several
// rows add a number from 1, and a component without a name shows its label: SB_0 becomes "SB 1". A
// colour without alpha is made opaque, while the given alpha 80 is kept.
TEST_F(FormulaVariableTableTest, KnownComponentsGiveOneVariablePerRow)
{
    protocol->state.known = {known("Standard A", "SA", 1, "#123456"), nullptr, known("", "SB", 3, "#80ff0000"),
                             known("Empty", "SE", 0)};
    const auto model = make();
    ASSERT_EQ(model->columnCount(), 1);
    EXPECT_EQ(shown(*model), (std::vector<Shown>{
                                 {"SA_0", "Standard A", "Standard A", "#ff123456", white},
                                 {"SB_0", "SB 1", "SB 1", "#80ff0000", white},
                                 {"SB_1", "SB 2", "SB 2", "#80ff0000", white},
                                 {"SB_2", "SB 3", "SB 3", "#80ff0000", white},
                             }));
    EXPECT_EQ(model->vector_variables(), (QStringList{"SA_0", "SB_0", "SB_1", "SB_2"}));
}

// Missing and unreadable colours are treated alike, with one fallback for known components and
// another for controls. "#12" is unreadable because QColor needs at least three digits after the
// sign.
TEST_F(FormulaVariableTableTest, EmptyOrInvalidColoursFallBackPerKind)
{
    protocol->state.known = {known("Empty", "K1", 1, ""), known("Invalid", "K2", 1, "not a colour")};
    protocol->state.control = {control("Plain", "C1", false, ""), control("Bad", "C2", false, "#12")};
    const auto model = make();
    EXPECT_EQ(shown(*model), (std::vector<Shown>{
                                 {"K1_0", "Empty", "Empty", "#ffffaaaa", white},
                                 {"K2_0", "Invalid", "Invalid", "#ffffaaaa", white},
                                 {"C1", "Plain", "Plain", "#ffc0f2ae", white},
                                 {"C2", "Bad", "Bad", "#ffc0f2ae", white},
                             }));
}

TEST_F(FormulaVariableTableTest, TheSubtractedBlankIsLeftToTheFormulaOnlyWhenBothFlagsAreOn)
{
    struct Case
    {
        bool subtract;
        bool auto_blank;
        bool offered;
    };
    // All four combinations of the two flags; only true with true hides BK. B0 does not subtract
    // and must be offered each time, which shows that just the one entry is filtered.
    for (const Case c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                         Case{false, false, true}}) {
        protocol->state.control = {control("Blank", "BK", c.subtract), control("Zero", "B0", false)};
        formula->set_blank_auto_processing(c.auto_blank);
        // Built after both flags are set, so each case tests the first fill and not a refresh.
        const auto model = make();
        const QStringList expected = c.offered ? QStringList{"BK", "B0"} : QStringList{"B0"};
        EXPECT_EQ(model->vector_variables(), expected) << c.subtract << c.auto_blank;
    }
}

// A new Formula starts with automatic blank processing on, so the subtracting BK is hidden here
// just as it would be with a default formula.
TEST_F(FormulaVariableTableTest, ATableWithoutAFormulaReadsTheBlankFlagOfANewFormula)
{
    protocol->state.control = {control("Blank", "BK", true)};
    const Model model(Model::VariableSet::EvaluationFormula, protocol, nullptr);
    EXPECT_TRUE(model.vector_variables().isEmpty());
}

// The column is still there but has no rows, unlike a protocol of another kind, which has no
// columns at all.
TEST_F(FormulaVariableTableTest, UnknownComponentsOfferNothingInEitherSet)
{
    protocol->state.unknown = {plate_test::component("Sample", "SMP", module::v1::SampleWellDataTableConfig{}, {},
                                                     rows(2))};
    for (const auto set : {Model::VariableSet::EvaluationFormula, Model::VariableSet::ValidationCriterion}) {
        const Model model(set, protocol, formula);
        EXPECT_EQ(model.columnCount(), 1);
        EXPECT_EQ(model.rowCount(), 0);
    }
}

// The removed names are those offered before a refresh and missing after it. The signal comes with
// every refresh, so a listener must expect an empty list, as when BK returns.
TEST_F(FormulaVariableTableTest, TurningAutomaticBlankOnReportsTheBlankAsRemoved)
{
    protocol->state.control = {control("Blank", "BK", true), control("Zero", "B0", false)};
    formula->set_blank_auto_processing(false);
    const auto model = make();
    QSignalSpy removed(model.get(), &Model::removed_variable_names);

    formula->set_blank_auto_processing(true);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toStringList(), QStringList{"BK"});

    formula->set_blank_auto_processing(false);
    ASSERT_EQ(removed.size(), 2);
    EXPECT_TRUE(removed.at(1).at(0).toStringList().isEmpty());
    EXPECT_EQ(model->vector_variables(), (QStringList{"BK", "B0"}));
}

// DILUTION[0] can be looked up like a variable but is not among the listed names. A name that is
// not found comes back unchanged, with the caller's fallback colour.
TEST_F(FormulaVariableTableTest, LookUpsIgnoreCaseAndKnowTheDilution)
{
    protocol->state.known = {known("Standard", "ST", 2, "#00ff00")};
    const auto model = make();
    EXPECT_EQ(model->display_name("st_1"), QStringLiteral("Standard 2"));
    EXPECT_EQ(model->background_color("St_0", Qt::red), QColor("#00ff00"));
    EXPECT_EQ(model->foreground_color("sT_0", Qt::red), QColor(Qt::white));

    EXPECT_EQ(model->display_name("dilution[0]"), QStringLiteral("Dilution"));
    EXPECT_EQ(model->background_color("DILUTION[0]", Qt::red), QColor("white"));
    EXPECT_EQ(model->foreground_color("DILUTION[0]", Qt::red), QColor("black"));
    EXPECT_FALSE(model->vector_variables().contains("DILUTION[0]"));

    EXPECT_EQ(model->display_name("OD[0]"), QStringLiteral("OD[0]"));
    // Red here and blue below differ on purpose, so a returned fallback can only be the one passed
    // in.
    EXPECT_EQ(model->background_color("OD[0]", Qt::red), QColor(Qt::red));
    EXPECT_EQ(model->foreground_color("OD[0]", Qt::blue), QColor(Qt::blue));
}

TEST_F(FormulaVariableTableTest, RolesAndTheSpaceOutsideTheTable)
{
    protocol->state.known = {known("Standard", "ST", 1)};
    const auto model = make();
    EXPECT_EQ(model->roleNames(), (QHash<int, QByteArray>{{Qt::UserRole + 1, "name"},
                                                           {Qt::UserRole + 2, "formulaName"},
                                                           {Qt::UserRole + 3, "foreground"},
                                                           {Qt::UserRole + 4, "background"}}));
    // The cells answer only the model's own roles, so a view relying on the display role gets
    // nothing.
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model->data(QModelIndex(), Model::NameRole).isValid());
    // An index kept from a taller table points below the rows.
    const auto wide = make();
    protocol->state.known = {known("Standard", "ST", 3)};
    // The new state takes effect only with this signal; without it the table would still have one
    // row and index(2, 0) would be invalid from the start.
    emit protocol->known_components_changed();
    const QModelIndex below = wide->index(2, 0);
    protocol->state.known = {known("Standard", "ST", 1)};
    emit protocol->known_components_changed();
    // The kept index still says row 2 although one row is left, so data() has to check the row
    // against the current size and not just the index's validity.
    EXPECT_FALSE(wide->data(below, Model::NameRole).isValid());
}

TEST_F(FormulaVariableTableTest, OneColumnHasNoTitles)
{
    protocol->state.known = {known("Standard", "ST", 1)};
    const auto model = make();
    for (int role : {int(Qt::DisplayRole), int(Model::NameRole)})
        EXPECT_FALSE(model->headerData(0, Qt::Horizontal, role).isValid());
    // The title text is checked through the translation directly, as a table with one column does
    // not show it. The placeholder takes the column number.
    EXPECT_EQ(qtTrId("formula-variable-column-title-readout").arg(2), QStringLiteral("2. Readout"));
}

TEST_F(FormulaVariableTableTest, EachConnectedSignalRefreshes)
{
    const auto model = make();
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(model.get(), &Model::removed_variable_names);
    // The last trigger works because the formula starts with the flag on: the setter signals only
    // a change, so setting it to false must happen once and from true.
    const std::vector<std::function<void()>> triggers = {
        [&] { emit protocol->evaluation_changed(data::protocol::Evaluation::Quantitative); },
        [&] { emit protocol->analysis_changed(data::protocol::Analysis::Regression); },
        [&] { emit protocol->use_blank_correction_changed(true); },
        [&] { emit protocol->known_components_changed(); },
        [&] { emit protocol->control_components_changed(); },
        [&] { formula->set_blank_auto_processing(false); },
    };
    // A change of analysis also announces the evaluation: it may refresh twice.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const qsizetype before = resets.size();
        // Changes the state before the trigger and gives each round a new label, C0 to C5, so the
        // final list proves that the protocol was read again. The components do not subtract, so
        // the blank flag cannot hide them.
        protocol->state.control = {control(std::to_string(i), "C" + std::to_string(i), false)};
        triggers[i]();
        EXPECT_GT(resets.size(), before) << i;
        // Every reset is paired with one report of removed names, however many refreshes a trigger
        // causes.
        EXPECT_EQ(removed.size(), resets.size()) << i;
        EXPECT_EQ(model->vector_variables(), QStringList{QString::fromStdString("C" + std::to_string(i))});
    }
    // Unknown components offer no variables, so their signal must not cause a reset.
    const qsizetype settled = resets.size();
    emit protocol->unknown_components_changed();
    EXPECT_EQ(resets.size(), settled);
}

TEST_F(FormulaVariableTableTest, ALanguageChangeRefreshes)
{
    protocol->state.known = {known("Standard", "ST", 1)};
    const auto model = make();
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    language.use("de_DE");
    // Waits for the reset instead of expecting it directly after the switch. The translated name
    // is read afterwards, since it comes from the refreshed table.
    ASSERT_TRUE(orv::test::wait_for_count(resets));
    EXPECT_EQ(model->display_name("DILUTION[0]"), QStringLiteral("Verdünnung"));
}

TEST_F(FormulaVariableTableTest, TheTableNeverKeepsItsProtocolAlive)
{
    protocol->state.known = {known("Standard", "ST", 1)};
    const auto model = make();
    QSignalSpy removed(model.get(), &Model::removed_variable_names);
    std::weak_ptr<orv::test::TestPlateProtocol> watch = protocol;
    // Drops the last owner. From here the fixture's pointer is null and must not be used in this
    // test.
    protocol.reset();
    EXPECT_TRUE(watch.expired());
    // The formula's signal is still connected and forces a refresh, which finds the protocol gone:
    // ST_0 is reported as removed and the table shrinks to nothing.
    formula->set_blank_auto_processing(false);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed.at(0).at(0).toStringList(), QStringList{"ST_0"});
    EXPECT_EQ(model->columnCount(), 0);
    EXPECT_EQ(model->rowCount(), 0);
}

// The protocol exists but is not a plate protocol, and it has to give the same empty table as a
// missing one.
TEST_F(FormulaVariableTableTest, OtherProtocolKindsGiveNoColumns)
{
    const auto base = orv::test::TestProtocol::create();
    const Model model(Model::VariableSet::EvaluationFormula, base, formula);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.vector_variables().isEmpty());
}

// Labels come from stored and imported documents as their authors typed them.
// Each offered name is one symbol: the formula editor inserts it as one
// variable, and the evaluation reads the readings of that very row under it.
TEST_F(FormulaVariableTableTest, EveryOfferedNameInsertsAndEvaluatesToItsOwnReadings)
{
    struct Case
    {
        std::string label;
        int rows;
        bool control;
        QStringList offered;
    };
    // The names follow from the labels: accented letters become plain ones, other unusable
    // characters become _, a leading digit gets a V in front, and a reserved word gets _ behind
    // it. A clash adds a number to the later name: "S-1" would give S_1_0, which "S 1" already
    // holds, so it becomes S_1_0_2. The order of the cases therefore matters.
    const std::vector<Case> cases{
        {"Std", 2, false, {"Std_0", "Std_1"}},
        {"\u00C9talon", 1, false, {"Etalon_0"}},
        {"\u00B5g", 1, false, {"ug_0"}},
        {"S 1", 1, false, {"S_1_0"}},
        {"S-1", 1, false, {"S_1_0_2"}},  // clashes with "S 1" after the replacement
        {"1A", 2, false, {"V1A_0", "V1A_1"}},
        {"std", 1, false, {"std_0_2"}},  // clashes with "Std", letter case aside
        {"Neg Ctrl", 1, true, {"Neg_Ctrl"}},
        {"or", 1, true, {"or_"}},        // a word of the formula language
    };
    // The table lists known components before controls. Sorting the cases the same way, with their
    // order kept inside each group, keeps wells and expected names in step.
    std::vector<Case> offered_order;
    std::ranges::copy_if(cases, std::back_inserter(offered_order), [](const Case& c) { return !c.control; });
    std::ranges::copy_if(cases, std::back_inserter(offered_order), [](const Case& c) { return c.control; });

    // Each row sits in a well of its own, whose one reading is 10 times the well.
    std::size_t well = 0;
    std::map<QString, double> reading_of;
    for (const Case& c : offered_order) {
        auto made = c.control ? plate_test::component(c.label, c.label,
                                                      module::v1::SubtractionWellDataTableConfig{false}, {}, rows(c.rows))
                              : known(c.label, c.label, c.rows);
        (c.control ? protocol->state.control : protocol->state.known).push_back(made);
        // The well number runs on across components: "Std" takes wells 0 and 1 with readings 0 and
        // 10, and "or" ends at well 10 with reading 100. All readings differ, so a mixed-up name
        // cannot pass by chance.
        for (int row = 0; row < c.rows; ++row, ++well) {
            auto& layout = protocol->state.layout;
            layout.headers = {"component_id", "row"};
            layout.items.resize(well + 1);
            // The cells must stand in the order of the headers, component first and row second.
            layout.items[well] = {plate_test::uuid_cell(made->id), plate_test::int_cell(row)};
            // A control has one name for all its rows, a known component one for each.
            reading_of[c.offered[c.control ? 0 : row]] = 10.0 * static_cast<double>(well);
        }
    }
    const auto model = make();
    QStringList expected;
    for (const Case& c : offered_order)
        expected += c.offered;
    // Stops on a difference, because the loop below takes its names and readings from this list.
    // Joined strings make the message readable.
    ASSERT_EQ(model->vector_variables().join(u' ').toStdString(), expected.join(u' ').toStdString());

    data::assay::BaseEvaluationGraph::Entries entries;
    const auto labels = protocol->assigned_labels();
    for (std::size_t w = 0; w < well; ++w) {
        // A well without a label would make the dereference below undefined, so the test stops
        // here first.
        ASSERT_TRUE(labels.at(w).has_value());
        data::assay::WellMeasurement reading;
        reading.value = 10.0 * static_cast<double>(w);
        entries.push_back({*labels[w], {reading}});
    }
    // The evaluation derives its symbols from the protocol's labels and not from the table, so a
    // name is found only if both sides form it alike.
    const auto environment = data::assay::BaseEvaluationGraph::make_base_environment(entries);

    // A formula of its own, so that typing into it does not touch the one the table listens to.
    auto edited = std::make_shared<Formula>();
    data::protocol::formula::FormulaController controller;
    controller.set_formula(edited);
    controller.set_variables_model(model.get());
    QSignalSpy refused(&controller, &data::protocol::formula::FormulaController::invalid_input);
    std::set<std::string> lower_case;
    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(orv::foundation::math::FormulaSymbolTable::is_valid_name(name.toStdString()));
        // Collects the names in lower case; the set ends up as large as the list only if no two
        // names differ in letter case alone.
        lower_case.insert(orv::foundation::math::to_lower_ascii(name.toStdString()));

        // Each name starts from an empty text with the cursor at the end, so the row count of 1
        // below means that this name alone became one element.
        edited->set_text(QString());
        controller.move_cursor_to_end();
        controller.insert_at_cursor(name);
        EXPECT_EQ(edited->text(), name);
        EXPECT_EQ(controller.model_ptr()->rowCount(), 1);

        orv::foundation::math::Formula evaluator;
        evaluator.set_environment(environment);
        // Each well has a single reading, so index 0 picks the only value the name stands for.
        evaluator.set_expression(name.toStdString() + "[0]", 1);
        const auto value = evaluator.value();
        ASSERT_TRUE(value.has_value());
        // std::get throws if the result is not a number. Exact comparison is fine because the
        // readings are small whole numbers passed through without arithmetic.
        EXPECT_EQ(std::get<double>(*value), reading_of.at(name));
    }
    EXPECT_EQ(refused.count(), 0);
    EXPECT_EQ(lower_case.size(), static_cast<std::size_t>(expected.size()));
}

// A name the evaluator could always read stays the name it was, so stored
// formulas keep working.
TEST_F(FormulaVariableTableTest, NamesThatWereSymbolsStayAsTheyWere)
{
    // Labels with an inner underscore or a trailing digit are already valid symbols, so only the
    // row index is added: ST_A gives ST_A_0 and ST_A_1. The controls keep their labels exactly.
    protocol->state.known = {known("Standard", "ST_A", 2), known("Calibrator", "cal9", 1)};
    protocol->state.control = {control("Blank", "BK", false), control("Zero", "B0", false)};
    const auto model = make();
    EXPECT_EQ(model->vector_variables(), (QStringList{"ST_A_0", "ST_A_1", "cal9_0", "BK", "B0"}));
}

} // namespace variable_table_test
