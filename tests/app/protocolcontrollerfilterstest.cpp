// The predicates of the protocol controller's lists as tables: the protocol
// and assay text filters, the fitting-parameter types, the device types per
// protocol kind, device compatibility per kind and the similar assays.
#include "app/testassay.h"
#include "app/testprotocol.h"
#include "fakedevice.h"

#include "data/assay/assaylistmodel.h"
#include "data/fittingparametermodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/protocollistmodel.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "devices/valuerecords.h"
#include "kinds/testplateprotocol.h"
#include "protocolcontrollerfilters.h"

#include <QStandardItemModel>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace protocol_controller_filters_test {
namespace {

using data::protocol::pimrose::PimroseProtocol;
using device::TypedDeviceModel;
using DeviceType = TypedDeviceModel::DeviceType;
using orv::devices::Device;
using orv::foundation::math::FittingAlgorithm;
using orv::test::FakeDevice;
using ProtocolList = data::protocol::ProtocolListModel;

// The rows `accepted` lets through, by their position.
std::vector<int> shown_rows(const QStandardItemModel& model, const std::function<bool(const QModelIndex&)>& accepted)
{
    // Rows are visited in ascending order and only column 0 is asked, so an expected list has to
    // name its positions in ascending order too: the comparison of the two vectors is by order as
    // well as content.
    std::vector<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (accepted(model.index(row, 0)))
            rows.push_back(row);
    }
    return rows;
}

// Puts the given roles on a single item in column 0. An empty map still appends a row, one that
// answers each role with an invalid QVariant; several tests use that for a row that lacks what the
// predicate looks for.
void append_row(QStandardItemModel& model, const std::map<int, QVariant>& roles)
{
    // The raw pointer is not leaked: appendRow passes the item to the model, which deletes it with
    // its rows.
    auto* item = new QStandardItem;
    for (const auto& [role, value] : roles)
        item->setData(value, role);
    model.appendRow(item);
}

// Filter texts with the rows each shows.
using TextCases = std::vector<std::pair<QString, std::vector<int>>>;

// Runs a filter given as a plain function pointer. The lambda binds the filter text of the current
// case, because shown_rows passes on nothing but the index.
void expect_text_filter(const QStandardItemModel& model, bool (*matches)(const QString&, const QModelIndex&),
                        const TextCases& cases)
{
    for (const auto& [filter, expected] : cases) {
        // The expectation below sits on one line for the whole table, so the trace is what tells
        // which filter text failed.
        SCOPED_TRACE(filter.toStdString());
        EXPECT_EQ(shown_rows(model, [&](const QModelIndex& index) { return matches(filter, index); }), expected);
    }
}

TEST(ProtocolControllerFilters, TheProtocolListMatchesNameDescriptionSupplierAndManualLink)
{
    // The model below stores bare pointers, so these shared pointers have to outlive it. They are
    // declared before the model and are therefore destroyed after it.
    auto supplied = std::make_shared<PimroseProtocol>();
    supplied->q_set_supplier(QStringLiteral("ABC Labs"));
    auto described = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
    described->q_set_description(QStringLiteral("Total protein"));
    auto linked = std::make_shared<data::protocol::fendrix::FendrixProtocol>();
    linked->q_set_manual_link(QUrl(QStringLiteral("https://example.org/Manual.pdf")));
    auto undecided = std::make_shared<data::protocol::undecided::UndecidedProtocol>();

    QStandardItemModel model;
    // The variant holds a pointer to the derived class, here PimroseProtocol*, not one to a common
    // base. Rows 0 to 3 carry four different pointer types, and the filter has to read a protocol
    // from each of them.
    append_row(model, {{ProtocolList::ProtocolRole, QVariant::fromValue(supplied.get())},
                       {ProtocolList::NameRole, QStringLiteral("Lactate")}});
    append_row(model, {{ProtocolList::ProtocolRole, QVariant::fromValue(described.get())},
                       {ProtocolList::NameRole, QStringLiteral("Bradford")}});
    append_row(model, {{ProtocolList::ProtocolRole, QVariant::fromValue(linked.get())},
                       {ProtocolList::NameRole, QStringLiteral("Fluo")}});
    append_row(model, {{ProtocolList::ProtocolRole, QVariant::fromValue(undecided.get())},
                       {ProtocolList::NameRole, QStringLiteral("Draft")}});
    // Rows 4 and 5 have names that match "abc" but no usable protocol: row 4 lacks the role and
    // row 5 holds a string in it. They must stay hidden whatever the filter text is.
    append_row(model, {{ProtocolList::NameRole, QStringLiteral("abc without protocol")}});
    append_row(model, {{ProtocolList::ProtocolRole, QVariant::fromValue(QStringLiteral("not a protocol"))},
                       {ProtocolList::NameRole, QStringLiteral("abc")}});

    // A match is a part of the text in any letter case: "manual.PDF" finds the end of row 2's
    // link. The null string is no restriction and shows 0 to 3, the rows with a protocol, while
    // "abc" finds row 0 alone through its supplier "ABC Labs".
    const TextCases cases{
        {QString(), {0, 1, 2, 3}},
        {QStringLiteral("abc"), {0}},        // the supplier, not the name
        {QStringLiteral("LACT"), {0}},       // the name, any letter case
        {QStringLiteral("PROTEIN"), {1}},    // the description
        {QStringLiteral("manual.PDF"), {2}}, // the manual link's text
        {QStringLiteral("draft"), {3}},      // undecided protocols are listed too
        {QStringLiteral("xyz"), {}},
    };
    expect_text_filter(model, &detail::protocol_filter_function, cases);
}

TEST(ProtocolControllerFilters, TheAssayListMatchesNamesOfRowsWithAnAssay)
{
    const auto assay = orv::test::TestAssay::create();
    using AssayList = data::assay::AssayListModel;
    QStandardItemModel model;
    // Both listed rows share one assay, so only the name role can tell them apart. The template
    // argument is spelled out because the deduced type would be TestAssay*, which a QVariant
    // treats as a different type from BaseAssay*.
    append_row(model, {{AssayList::AssayRole, QVariant::fromValue<data::assay::BaseAssay*>(assay.get())},
                       {AssayList::NameRole, QStringLiteral("Lactate 2026")}});
    append_row(model, {{AssayList::AssayRole, QVariant::fromValue<data::assay::BaseAssay*>(assay.get())},
                       {AssayList::NameRole, QStringLiteral("Glucose")}});
    // The name contains "lactate", yet row 2 is expected neither for that text nor for the empty
    // filter: without an assay the name does not count.
    append_row(model, {{AssayList::NameRole, QStringLiteral("Lactate without assay")}});

    const TextCases cases{
        {QString(), {0, 1}}, {QStringLiteral("lactate"), {0}}, {QStringLiteral("GLU"), {1}}, {QStringLiteral("x"), {}}};
    expect_text_filter(model, &detail::assay_filter_function, cases);
}

TEST(ProtocolControllerFilters, OnlyBaseAndLimitFittingParametersAreShown)
{
    QStandardItemModel model;
    // The loop variable is an int, so the role holds a plain number and not the enum's own type.
    // The list's order gives the rows: Base is 0, Derived 1, Internal 2 and Limit 3.
    for (const int type : {data::FittingParameterModel::Base, data::FittingParameterModel::Derived,
                           data::FittingParameterModel::Internal, data::FittingParameterModel::Limit})
        append_row(model, {{data::FittingParameterModel::TypeRole, type}});
    // Text that is no number, and in the next row no value at all, must not pass for a type. A
    // conversion that fails yields 0 in Qt, so the predicate cannot take such a result at face
    // value.
    append_row(model, {{data::FittingParameterModel::TypeRole, QStringLiteral("no number")}});
    append_row(model, {});
    EXPECT_EQ(shown_rows(model, &detail::fitting_parameter_row_filter), (std::vector<int>{0, 3}));
}

TEST(ProtocolControllerFilters, EachProtocolKindShowsTheDevicesOfItsReaderModel)
{
    QStandardItemModel model;
    // The positions in the cases below follow this order: Pimrose is row 0, Kelvant 1, KelvantAuto
    // 2 and Fendrix 3. Inserting a type in between shifts the expected rows.
    for (const DeviceType type : {DeviceType::Pimrose, DeviceType::Kelvant, DeviceType::KelvantAuto, DeviceType::Fendrix})
        append_row(model, {{TypedDeviceModel::TypeRole, QVariant::fromValue(type)}});
    append_row(model, {}); // a device of no known family

    using detail::ProtocolKind;
    // Kelvant is the one kind here with two device types, rows 1 and 2. Undecided, None and Plate
    // have no device type of their own and show nothing, not even row 4, whose type is missing.
    const std::vector<std::pair<ProtocolKind, std::vector<int>>> cases{
        {ProtocolKind::Pimrose, {0}}, {ProtocolKind::Kelvant, {1, 2}}, {ProtocolKind::Fendrix, {3}},
        {ProtocolKind::Undecided, {}}, {ProtocolKind::None, {}},        {ProtocolKind::Plate, {}}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(shown_rows(model, detail::device_type_row_filter(kind)), expected);
    }
}

TEST(ProtocolControllerFilters, TheKindOfAProtocolFollowsItsClass)
{
    using detail::ProtocolKind;
    EXPECT_EQ(detail::protocol_kind(nullptr), ProtocolKind::None);
    // The shared pointer is a temporary that lives until the end of the full expression, so the
    // bare pointer stays valid while the kind is determined.
    EXPECT_EQ(detail::protocol_kind(std::make_shared<PimroseProtocol>().get()), ProtocolKind::Pimrose);
    EXPECT_EQ(detail::protocol_kind(std::make_shared<data::protocol::kelvant::KelvantProtocol>().get()),
              ProtocolKind::Kelvant);
    EXPECT_EQ(detail::protocol_kind(std::make_shared<data::protocol::fendrix::FendrixProtocol>().get()),
              ProtocolKind::Fendrix);
    // A plate protocol that is neither a Kelvant nor a Fendrix one falls back to the general Plate
    // kind, which the device type filter above answers with no rows.
    EXPECT_EQ(detail::protocol_kind(orv::test::TestPlateProtocol::create().get()), ProtocolKind::Plate);
    EXPECT_EQ(detail::protocol_kind(std::make_shared<data::protocol::undecided::UndecidedProtocol>().get()),
              ProtocolKind::Undecided);
    // A protocol of a class without a kind is not an error: it gets the same None as a null
    // pointer.
    EXPECT_EQ(detail::protocol_kind(orv::test::TestProtocol::create().get()), ProtocolKind::None);
}

// A device of the test drivers offering the absorbance wavelengths.
std::unique_ptr<FakeDevice> absorbance_reader(const QList<int>& wavelengths)
{
    // The caller owns the device. The tests mostly call get() on the returned temporary, which
    // keeps the device alive just for the one compatibility call.
    auto device = std::make_unique<FakeDevice>(orv::test::fakeInfo());
    device->offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(wavelengths));
    return device;
}

TEST(ProtocolControllerFilters, ASingleSampleProtocolNeedsItsWavelengthOnASingleSampleReader)
{
    auto protocol = std::make_shared<PimroseProtocol>();
    protocol->set_wavelength(405);
    const auto compatible = detail::compatibility_function(protocol);
    // The device passes when 405 is among its wavelengths; others, such as 450, do no harm. The
    // next two lines take 405 away, once with another wavelength left and once with an empty list.
    EXPECT_TRUE(compatible(absorbance_reader({405, 450}).get(), DeviceType::Pimrose));
    EXPECT_FALSE(compatible(absorbance_reader({450}).get(), DeviceType::Pimrose));
    EXPECT_FALSE(compatible(absorbance_reader({}).get(), DeviceType::Pimrose));
    // The wavelength fits here and the type alone decides. A null device is likewise answered with
    // false instead of being read.
    EXPECT_FALSE(compatible(absorbance_reader({405}).get(), DeviceType::Kelvant));
    EXPECT_FALSE(compatible(nullptr, DeviceType::Pimrose));

    // The function holds a copy: a later change needs a new function.
    protocol->set_wavelength(450);
    // The old function still asks for 405 and accepts a reader that offers only 405, though the
    // protocol now says 450. The function made in the next line asks for 450 and refuses the same
    // kind of reader.
    EXPECT_TRUE(compatible(absorbance_reader({405}).get(), DeviceType::Pimrose));
    EXPECT_FALSE(detail::compatibility_function(protocol)(absorbance_reader({405}).get(), DeviceType::Pimrose));
}

TEST(ProtocolControllerFilters, AnAbsorbancePlateProtocolNeedsEveryWavelengthAndItsReference)
{
    struct Case
    {
        std::vector<int> wavelengths;
        int reference;
        QList<int> offered;
        DeviceType type;
        bool compatible;
    };
    // Wavelengths and reference are needed together: 450 with reference 620 fits a reader offering
    // 450 and 620, but not one offering 405 and 450, which lacks only the reference. Both Kelvant
    // types qualify, while Fendrix is refused even when the wavelengths are there.
    const std::vector<Case> cases{
        {{405, 450}, -1, {405, 450, 620}, DeviceType::Kelvant, true},
        {{405, 450}, -1, {405}, DeviceType::Kelvant, false},
        {{405, 450}, -1, {405, 450, 620}, DeviceType::KelvantAuto, true},
        {{405, 450}, -1, {405, 450, 620}, DeviceType::Fendrix, false},
        {{450}, 620, {450, 620}, DeviceType::Kelvant, true},
        {{450}, 620, {405, 450}, DeviceType::Kelvant, false},
        {{}, -1, {}, DeviceType::Kelvant, true}, // no wavelength: any 96-well absorbance reader
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wavelengths.size() << " wavelengths, reference " << c.reference
                                          << ", " << c.offered.size() << " offered, type " << static_cast<int>(c.type));
        auto protocol = std::make_shared<data::protocol::kelvant::KelvantProtocol>();
        protocol->set_wavelengths(c.wavelengths);
        // A reference of -1 stands for none. The setter is then not called at all, so those cases
        // run with the value a new protocol starts with.
        if (c.reference >= 0)
            protocol->set_reference_wavelength(c.reference);
        // Confirms that a new protocol really reports -1. Otherwise the cases without a reference
        // would silently test a protocol that has one.
        ASSERT_EQ(protocol->reference_wavelength(), c.reference);
        EXPECT_EQ(detail::compatibility_function(protocol)(absorbance_reader(c.offered).get(), c.type), c.compatible);
    }
}

TEST(ProtocolControllerFilters, AFluorescenceProtocolNeedsItsFilterSetsAndTheFluorescenceFeature)
{
    using FilterSet = data::protocol::fendrix::FendrixProtocol::FilterSet;
    const FilterSet blue{.excitation_wavelength_upper_bound = 490,
                         .excitation_wavelength_lower_bound = 470,
                         .measurement_wavelength_upper_bound = 530,
                         .measurement_wavelength_lower_bound = 510};
    FilterSet wider = blue;
    // Differs from blue in one bound only, 540 instead of 530, so a comparison that left out the
    // upper measurement bound would accept it.
    wider.measurement_wavelength_upper_bound = 540;
    // The arguments run from lower to upper bound, 470 to 490 and 510 to 530, while the
    // initialiser of blue names the upper bound first. Mixing up the two orders would make even
    // the matching case fail.
    const orv::devices::FluorescenceMeasurement_filterset offered_blue(0, 470, 490, 510, 530);

    // Both branches give the device the same filter sets; they differ in whether the feature is
    // offered. A refusal in the second branch is therefore due to the feature and not to missing
    // sets.
    const auto reader = [&](bool offers_feature) {
        auto device = std::make_unique<FakeDevice>(orv::test::fakeInfo());
        orv::devices::FluorescenceMeasurement_descriptor descriptor;
        descriptor.setFilterSets({offered_blue});
        if (offers_feature)
            device->offer(Device::DF_FluorescenceMeasurement, descriptor);
        else
            device->setDescriptor(Device::DF_FluorescenceMeasurement, descriptor);
        return device;
    };
    struct Case
    {
        std::vector<FilterSet> sets;
        bool offers_feature;
        DeviceType type;
        bool compatible;
    };
    // An empty list of sets is met by a reader with the feature, since nothing is asked for, but
    // not by one without it. In {blue, wider} the first set fits and the second does not, which is
    // enough to refuse.
    const std::vector<Case> cases{
        {{blue}, true, DeviceType::Fendrix, true},
        {{blue, wider}, true, DeviceType::Fendrix, false}, // every set must be offered
        {{wider}, true, DeviceType::Fendrix, false},       // all four bounds count
        {{}, true, DeviceType::Fendrix, true},
        {{}, false, DeviceType::Fendrix, false}, // no fluorescence feature: never
        {{blue}, false, DeviceType::Fendrix, false},
        {{blue}, true, DeviceType::Kelvant, false},
    };
    // The loop runs by index so that the trace can print the case's position; filter sets have no
    // short text to show.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto protocol = std::make_shared<data::protocol::fendrix::FendrixProtocol>();
        protocol->set_filter_sets(cases[i].sets);
        EXPECT_EQ(detail::compatibility_function(protocol)(reader(cases[i].offers_feature).get(), cases[i].type),
                  cases[i].compatible);
    }
}

TEST(ProtocolControllerFilters, UndecidedOrMissingProtocolsAreCompatibleWithNoDevice)
{
    const auto reader = absorbance_reader({405});
    for (const DeviceType type : {DeviceType::Pimrose, DeviceType::Kelvant, DeviceType::Fendrix}) {
        // A null protocol still gives a function that can be called, so a caller needs no check of
        // its own before asking it about a device.
        EXPECT_FALSE(detail::compatibility_function(nullptr)(reader.get(), type));
        EXPECT_FALSE(detail::compatibility_function(std::make_shared<data::protocol::undecided::UndecidedProtocol>())(
            reader.get(), type));
    }
}

// A protocol with the evaluation, the analysis and regression settings of
// the algorithm.
std::shared_ptr<orv::test::TestProtocol> regression_protocol(data::protocol::Evaluation evaluation,
                                                             data::protocol::Analysis analysis,
                                                             FittingAlgorithm algorithm)
{
    // The regression settings are made first and the analysis is set afterwards, so a protocol
    // with Analysis::Direct still carries an algorithm. The similarity test relies on this to vary
    // one value at a time.
    auto protocol = orv::test::TestProtocol::with_regression(algorithm);
    protocol->state.evaluation = evaluation;
    protocol->state.analysis = analysis;
    return protocol;
}

TEST(ProtocolControllerFilters, SimilarAssaysShareEvaluationAnalysisAndFittingAlgorithm)
{
    using data::protocol::Analysis;
    using data::protocol::Evaluation;
    using AssayList = data::assay::AssayListModel;
    // Row 0 agrees with the current protocol below. Row 1 differs in the algorithm only, row 2 in
    // the evaluation and row 3 in the analysis, so each of the three values is shown to matter by
    // itself.
    std::vector<std::shared_ptr<orv::test::TestAssay>> assays{
        orv::test::TestAssay::create(
            regression_protocol(Evaluation::Quantitative, Analysis::Regression, FittingAlgorithm::FourPL)),
        orv::test::TestAssay::create(
            regression_protocol(Evaluation::Quantitative, Analysis::Regression, FittingAlgorithm::Linear)),
        orv::test::TestAssay::create(
            regression_protocol(Evaluation::Qualitative, Analysis::Regression, FittingAlgorithm::FourPL)),
        orv::test::TestAssay::create(
            regression_protocol(Evaluation::Quantitative, Analysis::Direct, FittingAlgorithm::FourPL)),
        orv::test::TestAssay::create(
            regression_protocol(Evaluation::Quantitative, Analysis::Regression, FittingAlgorithm::FourPL)),
    };
    // Row 4 has the same values as row 0, so the lost protocol is the only reason for it to be
    // left out.
    assays.back()->protocol_fails = true; // an assay whose protocol is lost
    QStandardItemModel model;
    for (const auto& assay : assays)
        append_row(model, {{AssayList::AssayRole, QVariant::fromValue<data::assay::BaseAssay*>(assay.get())}});
    append_row(model, {});

    // A separate object with the values of row 0's protocol: assays are similar by value, not
    // because they share a protocol object.
    const auto current = regression_protocol(Evaluation::Quantitative, Analysis::Regression, FittingAlgorithm::FourPL);
    const auto similar = detail::similar_assay_predicate(current);
    EXPECT_EQ(shown_rows(model, similar), (std::vector<int>{0}));

    // The protocol's values are read at each test.
    current->state.regression->algorithm = FittingAlgorithm::Linear;
    EXPECT_EQ(shown_rows(model, similar), (std::vector<int>{1}));
    current->state.analysis = Analysis::Direct;
    // The current protocol is now Direct with Linear. Row 3 is Direct too but carries FourPL, so
    // no row agrees in the three values together.
    EXPECT_EQ(shown_rows(model, similar), (std::vector<int>{}));
    current->state.analysis = Analysis::Regression;
    current->state.evaluation = Evaluation::Qualitative;
    // Qualitative and Regression match row 2, but the algorithm is still Linear from the earlier
    // step and row 2 has FourPL.
    EXPECT_EQ(shown_rows(model, similar), (std::vector<int>{}));
    EXPECT_EQ(shown_rows(model, detail::similar_assay_predicate(nullptr)), (std::vector<int>{}));
}

} // namespace
} // namespace protocol_controller_filters_test
