// The plate result (heat-map) model over the test plate kinds: wells and
// labels, values and their range, normalisation, gradients, the settings'
// notifications, CSV and an assay without a plate protocol.
#include "plateassayfixture.h"

#include "data/assay/plateresultmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace plate_assay_test::result_model {
namespace {

namespace module_v1 = orv::foundation::data::module::v1;
namespace values_v1 = orv::foundation::data::v1;
using data::assay::PlateResultModel;
using ::testing::ElementsAre;
using Model = PlateResultModel;
using LayoutTable = orv::test::TestPlateProtocol::Table;

// Stands for a well without a reading. It is also what the override setters take, and
// min_override() returns, for "no override".
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

// Channels on a scale of 0 to 255, as doubles so that colours between two stops can be given with
// their fractions, such as 192.67. Alpha is opaque unless a case names it.
struct Rgb
{
    double red;
    double green;
    double blue;
    double alpha = 255;
};

// Each channel within 1 of 255 of the reference.
void expect_colour(const QColor& colour, const Rgb& expected, const std::string& where)
{
    // QColor's float getters give 0 to 1, hence the factor of 255. The tolerance leaves room for
    // rounding in the stored channels.
    EXPECT_NEAR(colour.redF() * 255, expected.red, 1.0) << where;
    EXPECT_NEAR(colour.greenF() * 255, expected.green, 1.0) << where;
    EXPECT_NEAR(colour.blueF() * 255, expected.blue, 1.0) << where;
    EXPECT_NEAR(colour.alphaF() * 255, expected.alpha, 1.0) << where;
}

// The assay, the protocol and the log come from the base fixture. A test that changes the protocol
// calls remake_assay() before it builds its model, so that the model sees the new layout.
class PlateResultModelTest : public PlateAssayTest
{
protected:
    // Raw and processed values of the first wells in measurement "m0" (and
    // "m1" doubled).
    void set_values(const std::vector<double>& raw, const std::vector<double>& processed)
    {
        data::ResultRows raw_rows;
        data::ResultRows processed_rows;
        // Runs to the longer list and fills the shorter one with NaN, so a test can leave out
        // either side: set_values({}, {2.0}) gives a well with a processed value and no raw one.
        for (std::size_t well = 0; well < std::max(raw.size(), processed.size()); ++well) {
            const double raw_value = well < raw.size() ? raw[well] : no_value;
            const double processed_value = well < processed.size() ? processed[well] : no_value;
            // One cell per measurement, in the order of the names passed below. Doubling NaN
            // leaves NaN, so a well without a value in "m0" has none in "m1" either.
            raw_rows.push_back({orv::foundation::data::v2::DoubleValue{raw_value, std::nullopt},
                                orv::foundation::data::v2::DoubleValue{2 * raw_value, std::nullopt}});
            processed_rows.push_back({orv::foundation::data::v2::DoubleValue{processed_value, std::nullopt},
                                      orv::foundation::data::v2::DoubleValue{2 * processed_value, std::nullopt}});
        }
        // The tables may have fewer rows than the plate has wells; the model then treats the
        // remaining wells as having no value.
        assay->set_plate_well_result({"m0", "m1"}, raw_rows, processed_rows);
    }

    static QVariant at(const Model& model, int row, int role) { return model.data(model.index(row), role); }
    static double normalized(const Model& model, int row) { return at(model, row, Model::NormalizedValueRole).toDouble(); }

    // Every notification of the model in order; dataChanged with its roles
    // as a sorted list.
    void record(Model& model)
    {
        // The slots share ownership of the list, so it lives as long as a connection needs it. A
        // second call would start a new list and leave the slots of the first writing to the old
        // one.
        auto events = std::make_shared<std::vector<std::string>>();
        recorded = events;
        // Builds a slot that ignores the signal's arguments and appends a fixed name. Keeping the
        // bare pointer is enough, since the names passed are string literals.
        const auto note = [events](const char* name) { return [events, name] { events->push_back(name); }; };
        QObject::connect(&model, &Model::data_changed, &model, note("data_changed"));
        QObject::connect(&model, &Model::current_measurement_changed, &model, note("current_measurement_changed"));
        QObject::connect(&model, &Model::heatmap_config_changed, &model, note("heatmap_config_changed"));
        QObject::connect(&model, &Model::raw_changed, &model, note("raw_changed"));
        // The model is both sender and context, so these connections end with it and the captured
        // reference to it cannot dangle.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [events, &model](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                             // The set makes the text independent of the order in which the model
                             // lists its roles. An empty list, Qt's way of saying that all roles
                             // may have changed, gives "rows 0-95 roles" with nothing after it.
                             const std::set<int> sorted(roles.begin(), roles.end());
                             std::string text = fmt::format("rows {}-{} roles", first.row(), last.row());
                             for (const int role : sorted)
                                 text += fmt::format(" {}", role);
                             events->push_back(text);
                             // Checked while the signal is being delivered, so each notification
                             // has to reach the last row the model has at that moment.
                             EXPECT_EQ(last.row(), model.rowCount() - 1);
                         });
    }

    std::vector<std::string> take_events()
    {
        // Copies and then clears the same list rather than replacing it, because the slots keep
        // writing to that one. Calling this before record() would dereference a null pointer.
        auto events = *recorded;
        recorded->clear();
        return events;
    }

    std::shared_ptr<std::vector<std::string>> recorded;
};

TEST_F(PlateResultModelTest, WellsOfTheLayoutInRowMajorOrder)
{
    Model model(assay);
    // Watches the model for broken item model rules during the test; in Fatal mode a violation
    // aborts the run instead of being counted as a failed expectation.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(model.rowCount(), 96);
    EXPECT_EQ(model.plate_rows(), 8);
    EXPECT_EQ(model.plate_columns(), 12);
    // Row 13 is 1 * 12 + 1, the second well of the second plate row. Without a label the well's
    // name is its coordinate and its label type is 4.
    EXPECT_EQ(at(model, 13, Model::WellCoordinateRole).toString(), "B2");
    EXPECT_EQ(at(model, 95, Model::WellCoordinateRole).toString(), "H12");
    EXPECT_EQ(at(model, 13, Model::NameRole).toString(), "B2");
    EXPECT_EQ(at(model, 13, Model::LabelTypeRole).toInt(), 4);
    EXPECT_FALSE(at(model, 13, Model::AssignedRole).toBool());
    // One row past the last well, one role past the highest of the model's own, and a standard Qt
    // role: each gives an invalid QVariant, not an empty text.
    EXPECT_FALSE(at(model, 96, Model::NameRole).isValid());
    EXPECT_FALSE(at(model, 0, Model::HeatmapColorRole + 1).isValid());
    EXPECT_FALSE(at(model, 0, Qt::DisplayRole).isValid());
    // A flat list: a well used as a parent has no children.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    EXPECT_EQ(model.roleNames().value(Model::ColorRole), "wellColor");
}

TEST_F(PlateResultModelTest, AssignedWellsCarryTheirLabels)
{
    const auto blanks = protocol->add_test_component("Blank", "BK", module_v1::SubtractionWellDataTableConfig{true}, {}, {{}});
    const auto standards = protocol->add_test_component(
        "Std", "ST", module_v1::StandardDataTableConfig{}, {"concentration"},
        {{LayoutTable::Value{values_v1::DoubleValue{2.1}}}});
    standards->color_hex = "#ff8000";
    const auto samples = protocol->add_test_component(
        "Samples", "SP", module_v1::SampleWellDataTableConfig{}, {"id", "dilution"},
        {{LayoutTable::Value{values_v1::StringValue{"S1"}}, LayoutTable::Value{values_v1::DoubleValue{0.3}}}});
    // The last argument is the row of the component's table. It becomes the number in the
    // standard's names: row 0 of "Std" is "Std #0", and "ST_0" in short.
    protocol->assign_well(0, blanks->id, 0);
    protocol->assign_well(1, standards->id, 0);
    protocol->assign_well(2, samples->id, 0);
    remake_assay();
    Model model(assay);

    EXPECT_TRUE(at(model, 0, Model::AssignedRole).toBool());
    EXPECT_EQ(at(model, 0, Model::NameRole).toString(), "Blank");
    EXPECT_EQ(at(model, 0, Model::ShortNameRole).toString(), "BK");
    EXPECT_EQ(at(model, 0, Model::LabelTypeRole).toInt(), 0);
    // A label without a concentration reports NaN rather than 0, which would read as a real
    // concentration.
    EXPECT_TRUE(std::isnan(at(model, 0, Model::ConcentrationRole).toDouble()));
    EXPECT_EQ(at(model, 1, Model::NameRole).toString(), "Std #0");
    EXPECT_EQ(at(model, 1, Model::ShortNameRole).toString(), "ST_0");
    EXPECT_EQ(at(model, 1, Model::LabelTypeRole).toInt(), 2);
    EXPECT_EQ(at(model, 1, Model::ColorRole).toString(), "#ff8000");
    // The table's numbers pass through single precision. 2.1F widened to double is not 2.1, so an
    // exact comparison needs the same detour.
    EXPECT_EQ(at(model, 1, Model::ConcentrationRole).toDouble(), static_cast<double>(2.1F));
    EXPECT_TRUE(std::isnan(at(model, 1, Model::DilutionFactorRole).toDouble()));
    // A sample goes by the id in its table row, not by the component's name and a number as the
    // standard above does.
    EXPECT_EQ(at(model, 2, Model::NameRole).toString(), "S1");
    EXPECT_EQ(at(model, 2, Model::LabelTypeRole).toInt(), 3);
    EXPECT_EQ(at(model, 2, Model::DilutionFactorRole).toDouble(), static_cast<double>(0.3F));
    EXPECT_EQ(at(model, 2, Model::ColorRole).toString(), "");
}

TEST_F(PlateResultModelTest, ValuesTextsAndRange)
{
    // Three wells that differ in what they have: both values, only a processed one, only a raw
    // one. The wells after them have neither.
    set_values({1234.5, no_value, 2.0}, {1.0, 3.0, no_value});
    Model model(assay);
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    EXPECT_EQ(model.measurement_count(), 2);
    EXPECT_EQ(model.measurement_names(), QStringList({"m0", "m1"}));
    EXPECT_EQ(at(model, 0, Model::RawValueRole).toDouble(), 1234.5);
    // The display text is shortened while RawValueRole keeps the exact 1234.5. A missing value
    // gives an empty text.
    EXPECT_EQ(at(model, 0, Model::RawDisplayValueRole).toString(), "1.23k");
    EXPECT_EQ(at(model, 1, Model::RawDisplayValueRole).toString(), "");
    EXPECT_EQ(at(model, 0, Model::ValueRole).toDouble(), 1.0);
    // Processed values are shown, but HasValueRole follows the raw value.
    EXPECT_FALSE(at(model, 1, Model::HasValueRole).toBool());
    EXPECT_TRUE(at(model, 2, Model::HasValueRole).toBool());
    // The range covers the processed values 1.0 and 3.0 and skips the NaN; the raw 1234.5 plays no
    // part until raw is switched on.
    EXPECT_EQ(model.min_value(), 1.0);
    EXPECT_EQ(model.max_value(), 3.0);
    EXPECT_EQ(normalized(model, 1), 1.0);
    // A well without a value sits at the middle of the scale, so its normalised value alone looks
    // like a real reading. The transparent colour is what sets it apart.
    EXPECT_EQ(normalized(model, 5), 0.5);
    EXPECT_EQ(at(model, 5, Model::HeatmapColorRole).value<QColor>(), QColor(Qt::transparent));

    model.set_raw(true);
    EXPECT_EQ(model.min_value(), 2.0);
    EXPECT_EQ(model.max_value(), 1234.5);
    model.set_current_measurement(1);
    // Raw is still on, so this is the raw value of "m1": 2 * 1234.5.
    EXPECT_EQ(at(model, 0, Model::ValueRole).toDouble(), 2469.0);
    // 1 is already current, and -1 and 2 lie outside the two measurements; none of them moves the
    // selection.
    for (const int ignored : {1, -1, 2}) {
        model.set_current_measurement(ignored);
        EXPECT_EQ(model.current_measurement(), 1);
    }
}

TEST_F(PlateResultModelTest, AllNaNAndAllEqualValues)
{
    // With no value at all the range falls back to 0 and 0 instead of NaN, and the wells stay
    // transparent.
    Model empty(assay);
    EXPECT_EQ(empty.min_value(), 0.0);
    EXPECT_EQ(empty.max_value(), 0.0);
    EXPECT_EQ(normalized(empty, 0), 0.5);
    EXPECT_EQ(at(empty, 0, Model::HeatmapColorRole).value<QColor>(), QColor(Qt::transparent));

    // Equal values make the range zero wide, where (value - min) / (max - min) would be 0 / 0.
    // Both scales answer with the middle.
    set_values({}, {2.0, 2.0, 2.0});
    for (const int mode : {Model::Linear, Model::Logarithmic}) {
        Model model(assay);
        model.set_scale_mode(mode);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(normalized(model, row), 0.5) << mode;
    }
}

TEST_F(PlateResultModelTest, LogarithmicScaleFloorsItsLowerBound)
{
    // The values 0 and -1 have no logarithm. With the override of 0 as the lower bound, the scale
    // starts at 1e-10 and places both at its lower end.
    set_values({}, {0.0, -1.0, 1e-5, 1.0});
    Model model(assay);
    model.set_scale_mode(Model::Logarithmic);
    model.set_min_override(0.0);
    EXPECT_EQ(normalized(model, 0), 0.0);
    EXPECT_EQ(normalized(model, 1), 0.0);
    // log10 between 1e-10 and 1.
    EXPECT_NEAR(normalized(model, 2), 0.5, 1e-12);
    EXPECT_EQ(normalized(model, 3), 1.0);
}

TEST_F(PlateResultModelTest, OverridesAndTheirNotifications)
{
    set_values({}, {1.0, 3.0});
    Model model(assay);
    record(model);

    // NaN means no override, which is already the state, so nothing is sent.
    model.set_min_override(no_value);
    EXPECT_TRUE(take_events().empty());
    model.set_min_override(2.0);
    // Only the two roles that depend on the range are announced, as the values themselves stay.
    // The order is part of the check: rows first, then the settings, then the measurement.
    EXPECT_THAT(take_events(),
                ElementsAre("rows 0-95 roles 263 273", "heatmap_config_changed", "current_measurement_changed"));
    EXPECT_TRUE(model.has_min_override());
    EXPECT_EQ(model.effective_min(), 2.0);
    // The value 1.0 lies below the new minimum of 2.0 and is held at 0 instead of turning
    // negative.
    EXPECT_EQ(normalized(model, 0), 0.0);
    model.set_min_override(2.0);
    EXPECT_TRUE(take_events().empty());

    // Cleared so that the count below covers just the two infinite overrides.
    log->clear();
    model.set_max_override(std::numeric_limits<double>::infinity());
    model.set_min_override(-std::numeric_limits<double>::infinity());
    EXPECT_TRUE(take_events().empty());
    // Each infinity is refused with a warning and changes nothing: the maximum stays without an
    // override and the minimum keeps its 2.0.
    EXPECT_EQ(log->count(spdlog::level::warn, "infinite"), 2);
    EXPECT_FALSE(model.has_max_override());
    EXPECT_EQ(model.min_override(), 2.0);

    model.clearMinOverride();
    EXPECT_THAT(take_events(),
                ElementsAre("rows 0-95 roles 263 273", "heatmap_config_changed", "current_measurement_changed"));
    EXPECT_FALSE(model.has_min_override());
    EXPECT_TRUE(std::isnan(model.min_override()));
    // Without the override the smallest processed value, 1.0, is the lower bound again.
    EXPECT_EQ(model.effective_min(), 1.0);
    // No maximum was ever set here, so there is nothing to clear and nothing to announce.
    model.clearMaxOverride();
    EXPECT_TRUE(take_events().empty());
}

TEST_F(PlateResultModelTest, SettersNotifyInOrder)
{
    set_values({1.0, 2.0}, {3.0, 4.0});
    Model model(assay);
    record(model);

    model.set_current_measurement(1);
    // No roles are listed, which tells a view to read everything again: another measurement
    // changes the values, texts and colours alike.
    EXPECT_THAT(take_events(), ElementsAre("rows 0-95 roles", "current_measurement_changed"));
    model.set_raw(true);
    // Here the model's own signals come before the rows, the reverse of the other setters.
    EXPECT_THAT(take_events(),
                ElementsAre("raw_changed", "current_measurement_changed", "rows 0-95 roles 261 262 263 273"));
    model.set_raw(true);
    EXPECT_TRUE(take_events().empty());
    model.set_scale_mode(Model::Logarithmic);
    // Unlike an override, a new scale does not send current_measurement_changed.
    EXPECT_THAT(take_events(), ElementsAre("rows 0-95 roles 263 273", "heatmap_config_changed"));
    model.set_scale_mode(Model::Logarithmic);
    // A name outside the known gradients is refused without a signal, and the gradient in use
    // stays.
    model.set_gradient_type("Nope");
    EXPECT_TRUE(take_events().empty());
    model.set_gradient_type("Ironbow");
    // A gradient changes only the colour, so role 273 stands alone; the normalised values are
    // untouched.
    EXPECT_THAT(take_events(), ElementsAre("rows 0-95 roles 273", "heatmap_config_changed"));
    model.set_gradient_type("Ironbow");
    EXPECT_TRUE(take_events().empty());
    EXPECT_EQ(model.gradient_type(), "Ironbow");

    // The change comes from the assay this time, not from a setter, and the model passes it on
    // with all roles open.
    assay->add_endpoint_measurement(readout(96, 0));
    EXPECT_THAT(take_events(), ElementsAre("rows 0-95 roles", "data_changed", "current_measurement_changed"));
}

TEST_F(PlateResultModelTest, TwoModelsShareTheSettingsButOnlyTheChangingOneNotifies)
{
    Model first(assay);
    Model second(assay);
    // Must be connected before the setters run, as a spy counts only what is emitted after its
    // creation.
    QSignalSpy second_config(&second, &Model::heatmap_config_changed);
    first.set_gradient_type("Radon");
    first.set_max_override(5.0);
    // The settings are kept with the assay, so the second model returns the new ones at its next
    // call. Whoever shows it gets no signal and has to ask again.
    EXPECT_EQ(second.gradient_type(), "Radon");
    EXPECT_EQ(second.effective_max(), 5.0);
    EXPECT_EQ(second_config.count(), 0);
}

TEST_F(PlateResultModelTest, UnknownStoredGradientColoursWithBlueRed)
{
    // Setting the name on the assay goes round the model's set_gradient_type(), which refuses
    // "Nope". Sampling therefore has to cope with names it does not know.
    assay->set_heatmap_gradient_type("Nope");
    Model model(assay);
    expect_colour(model.sampleGradient(0.0), {44.6, 51.3, 210.4}, "BlueRed at 0");
    assay->set_heatmap_gradient_type("");
    expect_colour(model.sampleGradient(1.0), {210.4, 44.6, 44.6}, "BlueRed at 1");
    EXPECT_EQ(model.gradient_names(), QStringList({"BlueRed", "Firefly", "GreenYellowRed", "Ironbow", "Radon"}));
}

TEST(PlateHeatmapGradients, ColoursAtAndBetweenTheStops)
{
    struct ColourCase
    {
        const char* gradient;
        double t;
        Rgb colour;
    };
    // Between two stops each channel, alpha included, is interpolated linearly: green of BlueRed
    // at 0.05 is halfway from 51.3 to 116.9, so 84.1, and alpha of Radon at 0.5 is (18 + 255) / 2
    // = 136.5. Positions outside 0 to 1 take the colour of the nearer end, as Ironbow at 2.0 and
    // -1.0 show.
    const std::vector<ColourCase> cases{
        {"BlueRed", 0.0, {44.6, 51.3, 210.4}},        {"BlueRed", 0.1, {44.6, 116.9, 210.4}},
        {"BlueRed", 0.3, {44.6, 210.4, 172.6}},       {"BlueRed", 0.5, {47.9, 210.4, 44.6}},
        {"BlueRed", 0.8, {210.4, 175.9, 44.6}},       {"BlueRed", 1.0, {210.4, 44.6, 44.6}},
        {"BlueRed", 0.05, {44.6, 84.1, 210.4}},       {"GreenYellowRed", 0.0, {38.3, 216.7, 38.3}},
        {"GreenYellowRed", 0.5, {216.7, 216.7, 38.3}}, {"GreenYellowRed", 0.7, {216.7, 145.4, 38.3}},
        {"GreenYellowRed", 1.0, {216.7, 38.3, 38.3}}, {"Radon", 0.0, {79, 172, 0, 18}},
        {"Radon", 0.5, {79, 172, 0, 136.5}},          {"Radon", 1.0, {79, 172, 0}},
        {"Firefly", 0.0, {255, 255, 215, 0}},         {"Firefly", 1.0, {255, 255, 215}},
        {"Ironbow", 0.0, {0, 0, 0}},                  {"Ironbow", 0.15, {30, 0, 90}},
        {"Ironbow", 0.45, {178, 17, 22}},             {"Ironbow", 0.5, {192.67, 37.33, 14.67}},
        {"Ironbow", 0.9, {248, 229, 56}},             {"Ironbow", 2.0, {255, 255, 255}},
        {"Ironbow", -1.0, {0, 0, 0}},
    };
    const auto& gradients = data::assay::heatmap_gradients();
    for (const auto& colour_case : cases) {
        const auto where = fmt::format("{} at {}", colour_case.gradient, colour_case.t);
        expect_colour(data::assay::sample_gradient(gradients.at(colour_case.gradient), colour_case.t),
                      colour_case.colour, where);
    }
}

TEST_F(PlateResultModelTest, CsvOfShortNamesAndProcessedValues)
{
    // The size is changed before the assay is remade, so that well 4 is row 1, column 1 of a plate
    // with 3 columns, and so B2.
    protocol->state.rows = 2;
    protocol->state.columns = 3;
    const auto samples = protocol->add_test_component("Samples", "S;P", module_v1::SampleWellDataTableConfig{},
                                                      {"id"}, {{}, {}});
    protocol->assign_well(0, samples->id, 0);
    protocol->assign_well(4, samples->id, 1);
    remake_assay();
    set_values({9.0}, {0.25, no_value, 1234567.5});
    Model model(assay);
    // Has no effect on the export: the file holds the processed 0.25 for A1, not the raw 9.0.
    model.set_raw(true);
    // The label's separator never reaches the short names, which are the
    // rows' formula names.
    EXPECT_EQ(model.to_csv(",", ";"), ";1;2;3\n"
                                     "A;S_P_0;;\n"
                                     "B;;S_P_1;\n"
                                     "\n"
                                     ";1;2;3\n"
                                     "A;0,25;;1234567,5\n"
                                     "B;;;\n");
}

// Short names are the components' formula names, of letters, digits and "_"
// only: a label that a spreadsheet would run as a formula reaches the file as
// a plain name, and no decimal point is put into one; values are numbers.
TEST_F(PlateResultModelTest, CsvGuardsShortNamesAndKeepsNegativeValues)
{
    protocol->state.rows = 1;
    protocol->state.columns = 3;
    // "=" and "+" each become "_" and a "V" goes in front, which gives "V_1_1"; the table row adds
    // "_0". The point of "S.1" below is replaced in the same way.
    const auto formula = protocol->add_test_component("=1+1", "=1+1", module_v1::SampleWellDataTableConfig{},
                                                      {"id"}, {{}});
    const auto dotted = protocol->add_test_component("S.1", "S.1", module_v1::SampleWellDataTableConfig{}, {"id"},
                                                     {{}});
    protocol->assign_well(0, formula->id, 0);
    protocol->assign_well(1, dotted->id, 0);
    remake_assay();
    set_values({9.0}, {-0.25, 1.5, no_value});
    Model model(assay);
    // The minus of -0.25 gets no apostrophe, which would turn the number into a text. The NaN of
    // the third well leaves its field empty.
    EXPECT_EQ(model.to_csv(",", ";"), ";1;2;3\n"
                                     "A;V_1_1_0;S_1_0;\n"
                                     "\n"
                                     ";1;2;3\n"
                                     "A;-0,25;1,5;\n");
}

TEST_F(PlateResultModelTest, AssayWithoutAPlateProtocolGivesAnEmptyModel)
{
    // Taken away before the model is built, so its constructor already has to manage without a
    // layout.
    assay->lose_protocol();
    Model model(assay);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.plate_rows(), 0);
    EXPECT_EQ(model.plate_columns(), 0);
    // Not even the header line is written, unlike for a plate whose wells are all empty.
    EXPECT_EQ(model.to_csv(".", ","), "");
    // The setters must also work without rows to announce, and the scale mode is still stored.
    model.set_raw(true);
    model.set_scale_mode(Model::Logarithmic);
    EXPECT_EQ(model.scale_mode(), Model::Logarithmic);
}

} // namespace
} // namespace plate_assay_test::result_model
