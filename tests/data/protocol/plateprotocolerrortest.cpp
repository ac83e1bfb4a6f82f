// Configuration errors of the 96-well protocols (absorbance and fluorescence),
// on their own and against a device, the model-less protocol that has none,
// and the error object following the plate protocols' readout settings.
#include "app/applog.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "devices/valuerecords.h"
#include "fakedevice.h"
#include "foundation/math/fittingdispatch.h"
#include "tests/data/protocol/fendrixfilterset.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plate_protocol_error_test {
namespace {

using data::protocol::Analysis;
using data::protocol::ProtocolError;
using data::protocol::fendrix::FendrixProtocol;
using data::protocol::kelvant::KelvantProtocol;
using orv::devices::Device;
using orv::test::fendrix_filter_set;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;
using ErrorMap = std::map<int, std::string>;

// The keys are the numeric values of the error types, so renumbering those types breaks these
// expectations. Number 0 is shared by the missing filter set and both device errors, which differ
// in their message alone.
const ErrorMap no_errors;
const ErrorMap no_wavelength{{1, "protocol-error-no-wavelength"}};
const ErrorMap incompatible_wavelength{{0, "device-error-incompatible-wavelength"}};
const ErrorMap incompatible_filter_set{{0, "device-error-incompatible-filter-set"}};
const ErrorMap no_filter_set{{0, "no-filter-set-selected"}};

// An error map in a comparable order: type number to message.
ErrorMap plate_errors_sorted(const data::protocol::ProtocolErrors& errors)
{
    // A std::map sorts by key, so the order in which the errors were detected does not matter.
    // Were a key to come twice, emplace would keep the first message.
    ErrorMap result;
    for (auto it = errors.begin(); it != errors.end(); ++it)
        result.emplace(static_cast<int>(it.key()), it.value().toStdString());
    return result;
}

// Both detection functions through the protocol's own kind and through the
// base, which must agree.
template <typename Protocol>
void expect_plate_errors(const Protocol& protocol, const std::shared_ptr<Device>& device, const ErrorMap& own,
                         const ErrorMap& with_device)
{
    // Binding to the base changes the static type of the argument, so the calls with `base` have
    // to find out the concrete kind themselves.
    const data::protocol::BaseProtocol& base = protocol;
    EXPECT_EQ(plate_errors_sorted(data::protocol::detect_protocol_errors(protocol)), own);
    EXPECT_EQ(plate_errors_sorted(data::protocol::detect_protocol_errors(base)), own);
    // The device check reports what the device cannot do. Errors of the protocol itself are not
    // repeated in it, so the two maps are given separately.
    EXPECT_EQ(plate_errors_sorted(data::protocol::detect_protocol_device_errors(protocol, device)), with_device);
    EXPECT_EQ(plate_errors_sorted(data::protocol::detect_protocol_device_errors(base, device)), with_device);
}

// A reader whose absorbance descriptor offers `wavelengths` (no descriptor at
// all when empty optional).
std::shared_ptr<Device> absorbance_reader(std::optional<QList<int>> wavelengths)
{
    // An empty list is still offered and gives a reader with a descriptor but no wavelengths,
    // which is a different case from a reader without a descriptor.
    auto device = std::make_shared<orv::test::FakeDevice>(orv::test::fakeInfo());
    if (wavelengths)
        device->offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(*wavelengths));
    return device;
}

// The bounds go in as excitation low and high, then emission low and high. The index is the
// reader's own position for the set and plays no part in the match.
orv::devices::FluorescenceMeasurement_filterset device_filter_set(uchar index, ushort ex_low, ushort ex_high,
                                                                  ushort em_low, ushort em_high)
{
    return {index, ex_low, ex_high, em_low, em_high};
}

QVariant filter_set_descriptor(const QList<orv::devices::FluorescenceMeasurement_filterset>& sets)
{
    orv::devices::FluorescenceMeasurement_descriptor descriptor;
    descriptor.setFilterSets(sets);
    return QVariant::fromValue(descriptor);
}

class PlateProtocolErrorTest : public ::testing::Test
{
protected:
    // Turns the application log on before a test body runs.
    PlateProtocolErrorTest() { orv::test::enable_app_log(); }
};

using Component = data::protocol::PlateProtocol::Component;
using Table = data::protocol::PlateProtocol::Table;
namespace values = orv::foundation::data::v1;

// A regression over a standards component whose rows hold `cells` in the
// column `column`, each row placed in a well of its own.
void place_standards(data::protocol::PlateProtocol& protocol, const std::vector<Table::Cell>& cells,
                     const std::string& column = "concentration")
{
    // A regression without a fitting method is an error of its own, type 2. Setting one here keeps
    // it out of the expected maps, which are about the standards.
    protocol.set_analysis(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    Component standards;
    standards.name = "Standards";
    standards.label = "ST";
    standards.config = orv::foundation::data::module::v1::StandardDataTableConfig{"mg/l"};
    // The table has this one column. A name other than "concentration" therefore makes a table in
    // which no concentration can be found, though its rows hold numbers.
    standards.table.headers = {column};
    for (const auto& cell : cells)
        standards.table.items.push_back({cell});
    // The wells are filled before the component is added, so an error object already bound to the
    // protocol finds them in place when the component arrives. They refer to it by id, which the
    // added component has to share.
    auto& layout = protocol.mutable_plate_layout();
    layout.headers = {"component_id", "row"};
    layout.items.clear();
    // Row n of the table goes to well n, so three cells fill the first three wells. Equal
    // concentrations still get a row and a well each, which is how replicates are made.
    for (std::size_t row = 0; row < cells.size(); ++row)
        layout.items.push_back({Table::Value{values::UuidValue{standards.id}},
                                Table::Value{values::Int32Value{static_cast<int>(row)}}});
    protocol.add_known_component(standards);
}

// Makes a cell of type double, the one type that counts as a concentration.
Table::Cell number(double value)
{
    return Table::Value{values::DoubleValue{value}};
}

// A standard on the plate without a finite concentration stops the run with
// the standards' error; nothing else is reported for it.
TEST_F(PlateProtocolErrorTest, AStandardWithoutAConcentrationIsAnError)
{
    // Type 3 with a single message covers each way in which a concentration can be unusable.
    const ErrorMap undefined{{3, "protocol-error-standard-undefined"}};
    struct Case
    {
        const char* label;
        std::vector<Table::Cell> cells;
        std::string column;
        ErrorMap own;
    };
    // Zero is a valid concentration. The whole number 2 is not, because its cell is an Int32Value
    // and is not converted, and NaN and infinity fail although their cells are of type double.
    const std::vector<Case> cases{
        {"every concentration a number", {number(1.0), number(2.0), number(0.0)}, "concentration", no_errors},
        {"an empty cell", {number(1.0), Table::Cell{}, number(4.0)}, "concentration", undefined},
        {"a text", {number(1.0), Table::Value{values::StringValue{"high"}}}, "concentration", undefined},
        {"a whole number cell", {Table::Value{values::Int32Value{2}}}, "concentration", undefined},
        {"not a number", {number(std::numeric_limits<double>::quiet_NaN())}, "concentration", undefined},
        {"infinite", {number(std::numeric_limits<double>::infinity())}, "concentration", undefined},
        {"no concentration column", {number(2.0)}, "amount", undefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto absorbance = std::make_shared<KelvantProtocol>();
        // A valid wavelength keeps the missing-wavelength error, type 1, out of the result.
        absorbance->set_wavelengths({450});
        place_standards(*absorbance, c.cells, c.column);
        expect_plate_errors(*absorbance, nullptr, c.own, no_errors);

        auto fluorescence = std::make_shared<FendrixProtocol>();
        // Does the same for the fluorescence protocol, which would otherwise report a missing
        // filter set under type 0.
        fluorescence->set_filter_set(485, 495, 520, 530);
        place_standards(*fluorescence, c.cells, c.column);
        expect_plate_errors(*fluorescence, nullptr, c.own, no_errors);

        // Outside a regression the standards are not asked for.
        absorbance->set_analysis(Analysis::NoAnalysis);
        // The bad cells are still in the table and on the plate, so the empty result comes from
        // the change of analysis alone.
        expect_plate_errors(*absorbance, nullptr, no_errors, no_errors);
    }
}

TEST_F(PlateProtocolErrorTest, AbsorbanceChecks)
{
    struct Case
    {
        const char* label;
        std::function<void(KelvantProtocol&)> setup;
        // No device when empty; the device's offered wavelengths otherwise
        // (an inner empty optional: no descriptor).
        std::optional<std::optional<QList<int>>> device;
        // Errors of the protocol by itself, the same whether or not there is a device.
        ErrorMap own;
        // Errors found by comparing the protocol with the device; empty when there is no device.
        ErrorMap with_device;
    };
    // Captures both numbers by value, because the returned function runs long after this call has
    // ended.
    const auto one = [](int wavelength, int reference) {
        return [wavelength, reference](KelvantProtocol& p) {
            p.set_wavelengths({wavelength});
            p.set_reference_wavelength(reference);
        };
    };
    const auto list = [](std::vector<int> wavelengths) {
        return [wavelengths](KelvantProtocol& p) { p.set_wavelengths(wavelengths); };
    };
    // One invalid entry, 0 or negative, makes the whole list count as no wavelength, even if the
    // reader offers 0. The device check then stays silent. With valid settings each wavelength and
    // the reference must be offered: 450 and 700 against a reader with 450 and 620 fail on 700. A
    // reference of 0 means none and is not looked up.
    const std::vector<Case> cases{
        {"new protocol, no readout module", [](KelvantProtocol&) {}, QList<int>{450}, no_wavelength, no_errors},
        {"wavelength 0", list({0}), QList<int>{0, 450}, no_wavelength, no_errors},
        {"one invalid of two", list({450, -1}), QList<int>{450}, no_wavelength, no_errors},
        {"empty list", list({}), QList<int>{450}, no_wavelength, no_errors},
        {"two offered", list({450, 620}), QList<int>{405, 450, 620}, no_errors, no_errors},
        {"second not offered", list({450, 620}), QList<int>{450}, no_errors, incompatible_wavelength},
        {"first not offered", list({450, 620}), QList<int>{620}, no_errors, incompatible_wavelength},
        {"reference offered", one(450, 700), QList<int>{450, 700}, no_errors, no_errors},
        {"reference not offered", one(450, 700), QList<int>{450, 620}, no_errors, incompatible_wavelength},
        {"reference 0 is none", one(450, 0), QList<int>{450}, no_errors, no_errors},
        {"wavelength not offered, reference offered", one(405, 700), QList<int>{450, 700}, no_errors,
         incompatible_wavelength},
        {"device offers nothing", list({450}), QList<int>{}, no_errors, incompatible_wavelength},
        {"device without descriptor", list({450}), std::optional<QList<int>>{}, no_errors, incompatible_wavelength},
        {"no device", list({450}), std::nullopt, no_errors, no_errors},
        {"regression without fitting method",
         [](KelvantProtocol& p) {
             // Sets a valid wavelength first, so that the missing fitting method is the one error
             // left.
             p.set_wavelengths({450});
             p.set_analysis(Analysis::Regression);
         },
         QList<int>{450}, {{2, "protocol-error-no-fitting-method"}}, no_errors},
        {"regression with fitting method",
         [](KelvantProtocol& p) {
             p.set_wavelengths({450});
             p.set_analysis(Analysis::Regression);
             p.set_fitting_algorithm(FittingAlgorithm::Linear);
         },
         QList<int>{450}, no_errors, no_errors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto protocol = std::make_shared<KelvantProtocol>();
        c.setup(*protocol);
        // The outer optional decides whether there is a device at all. The inner one is passed on
        // as it is, so that an empty inner value still gives a reader, but one without a
        // descriptor.
        const std::shared_ptr<Device> device = c.device ? absorbance_reader(*c.device) : nullptr;
        expect_plate_errors(*protocol, device, c.own, c.with_device);
    }
}

TEST_F(PlateProtocolErrorTest, FluorescenceChecks)
{
    using Sets = std::vector<FendrixProtocol::FilterSet>;
    // WithoutFeature is a reader that has a descriptor but does not list the feature; WithFeature
    // has both.
    enum class Reader { None, WithoutFeature, WithFeature };
    struct Case
    {
        const char* label;
        Sets protocol_sets;
        Reader reader;
        // Ignored when the reader is None, as no device is built then.
        QVariant descriptor;
        ErrorMap own;
        ErrorMap with_device;
    };
    // Green is excited at 485 to 495 and measured at 520 to 530. Red uses other ranges, so a
    // reader that offers one set does not cover the other.
    const auto green = fendrix_filter_set(485, 495, 520, 530);
    const auto red = fendrix_filter_set(540, 560, 600, 620);
    // The green set has index 3 here and index 1 in offers_both. It must match in both cases, so a
    // comparison that includes the index would fail.
    const QVariant offers_green = filter_set_descriptor({device_filter_set(3, 485, 495, 520, 530)});
    const QVariant offers_both =
        filter_set_descriptor({device_filter_set(0, 540, 560, 600, 620), device_filter_set(1, 485, 495, 520, 530)});
    // The same content as a generic hash under the key "filterSets" instead of a descriptor
    // object. The check has to accept either form.
    QVariantHash plain_hash;
    plain_hash.insert(QStringLiteral("filterSets"),
                      QVariant::fromValue(QList{device_filter_set(0, 485, 495, 520, 530)}));
    // A set matches when its four bounds are equal: 520 to 531 is refused by a reader with 520 to
    // 530, and swapped ranges do not match either. Every set of the protocol must be offered. With
    // no set chosen there is nothing to compare, so even a reader without the feature adds no
    // device error.
    const std::vector<Case> cases{
        {"no filter set, capable reader", {}, Reader::WithFeature, offers_both, no_filter_set, no_errors},
        {"no filter set, reader without feature", {}, Reader::WithoutFeature, offers_both, no_filter_set,
         no_errors},
        {"offered, other index", {green}, Reader::WithFeature, offers_green, no_errors, no_errors},
        {"offered as a plain hash", {green}, Reader::WithFeature, QVariant(plain_hash), no_errors, no_errors},
        {"both offered", {green, red}, Reader::WithFeature, offers_both, no_errors, no_errors},
        {"one of two not offered", {green, red}, Reader::WithFeature, offers_green, no_errors,
         incompatible_filter_set},
        {"one bound differs", {fendrix_filter_set(485, 495, 520, 531)}, Reader::WithFeature, offers_green,
         no_errors, incompatible_filter_set},
        {"excitation and measurement swapped", {fendrix_filter_set(520, 530, 485, 495)}, Reader::WithFeature,
         offers_green, no_errors, incompatible_filter_set},
        {"reader offers no set", {green}, Reader::WithFeature, filter_set_descriptor({}), no_errors,
         incompatible_filter_set},
        {"reader without descriptor", {green}, Reader::WithFeature, QVariant(), no_errors, incompatible_filter_set},
        {"reader without the feature", {green}, Reader::WithoutFeature, offers_green, no_errors,
         incompatible_filter_set},
        {"no device", {green}, Reader::None, QVariant(), no_errors, no_errors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto protocol = std::make_shared<FendrixProtocol>();
        protocol->set_filter_sets(c.protocol_sets);
        std::shared_ptr<orv::test::FakeDevice> device;
        if (c.reader != Reader::None) {
            device = std::make_shared<orv::test::FakeDevice>(orv::test::fakeInfo());
            // The descriptor and the feature are set separately, so that a reader can hold a
            // matching filter set and still be refused for lacking the feature.
            device->setDescriptor(Device::DF_FluorescenceMeasurement, c.descriptor);
            if (c.reader == Reader::WithFeature)
                device->addFeature(Device::DF_FluorescenceMeasurement);
        }
        expect_plate_errors(*protocol, device, c.own, c.with_device);
    }
}

TEST_F(PlateProtocolErrorTest, FluorescenceRegressionNeedsAFittingMethod)
{
    auto protocol = std::make_shared<FendrixProtocol>();
    protocol->set_analysis(Analysis::Regression);
    // Both errors are reported together: a missing filter set does not hide the missing fitting
    // method.
    expect_plate_errors(*protocol, nullptr,
                        {{0, "no-filter-set-selected"}, {2, "protocol-error-no-fitting-method"}}, no_errors);
    protocol->set_fitting_algorithm(FittingAlgorithm::FourPL);
    protocol->set_filter_set(485, 495, 520, 530);
    expect_plate_errors(*protocol, nullptr, no_errors, no_errors);
}

TEST_F(PlateProtocolErrorTest, AModelLessProtocolHasNoErrors)
{
    const auto protocol = std::make_shared<data::protocol::undecided::UndecidedProtocol>();
    auto reader = std::make_shared<orv::test::FakeDevice>(orv::test::fakeInfo());
    // A reader without any filter set would be incompatible with a fluorescence protocol that has
    // chosen one. It is used here to show that the model-less protocol is not compared at all.
    reader->offer(Device::DF_FluorescenceMeasurement, filter_set_descriptor({}));
    // Runs once without a device and once with the reader.
    for (const std::shared_ptr<Device>& device : {std::shared_ptr<Device>(), std::shared_ptr<Device>(reader)}) {
        EXPECT_TRUE(data::protocol::detect_protocol_errors(*protocol).isEmpty());
        EXPECT_TRUE(data::protocol::detect_protocol_device_errors(*protocol, device).isEmpty());
    }
}

class PlateProtocolErrorObjectTest : public PlateProtocolErrorTest
{
protected:
    // Must stay declared before `updated`, whose initializer connects to this object.
    ProtocolError errors;
    QSignalSpy updated{&errors, &ProtocolError::error_updated};
};

TEST_F(PlateProtocolErrorObjectTest, AbsorbanceReadoutSettingsRefresh)
{
    auto protocol = std::make_shared<KelvantProtocol>();
    errors.set_protocol(protocol);
    // A new protocol has no wavelength, so the error is there as soon as the protocol is bound.
    EXPECT_TRUE(errors.has_error(ProtocolError::Type::NoWavelength));
    // Forgets the signals from binding, so that the counts below start at 0.
    updated.clear();

    // A wavelength change announces both readout signals.
    protocol->set_wavelengths({450});
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(errors.has_errors());

    // The count runs on from the step before, 2 plus 2. The invalid 0 brings the error back
    // although 450 is still in the list.
    protocol->set_wavelengths({450, 0});
    EXPECT_EQ(updated.count(), 4);
    EXPECT_TRUE(errors.has_error(ProtocolError::Type::NoWavelength));

    // Only the reference signal, emitted on its own, still refreshes.
    updated.clear();
    // The protocol's settings stay as they were, so the refresh follows from the signal and not
    // from a changed value.
    emit protocol->reference_wavelength_changed(620);
    EXPECT_EQ(updated.count(), 1);
    updated.clear();
    emit protocol->wavelengths_changed({});
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(PlateProtocolErrorObjectTest, FluorescenceFilterSetsRefresh)
{
    auto protocol = std::make_shared<FendrixProtocol>();
    errors.set_protocol(protocol);
    // A missing filter set is filed under the general type, so the text is checked and not just
    // the presence of an error.
    EXPECT_EQ(errors.error_text(ProtocolError::Type::General), QStringLiteral("no-filter-set-selected"));
    updated.clear();

    // The filter sets have one signal, hence one refresh per change where a wavelength change
    // causes two.
    protocol->set_filter_set(485, 495, 520, 530);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(errors.has_errors());

    protocol->set_filter_sets({});
    EXPECT_EQ(updated.count(), 2);
    EXPECT_TRUE(errors.has_error(ProtocolError::Type::General));
}

TEST_F(PlateProtocolErrorObjectTest, EditedStandardsRefresh)
{
    auto protocol = std::make_shared<KelvantProtocol>();
    // Set before binding, so that the standards are the one source of errors in this test.
    protocol->set_wavelengths({450});
    errors.set_protocol(protocol);
    // The error object is already bound, so it has to pick up the new component by itself. Row 1
    // has the empty cell.
    place_standards(*protocol, {number(1.0), Table::Cell{}});
    EXPECT_TRUE(errors.has_error(ProtocolError::Type::FittingStandardUndefined));

    // The user types the missing concentration into the component's table.
    protocol->known_component(0)->table.items[1][0] = number(2.0);
    updated.clear();
    // Writing into the table through the pointer emits nothing. This call announces the change of
    // component 0, and the error goes away with that one refresh.
    protocol->notify_known_component_changed(0);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(errors.has_errors());
}

TEST_F(PlateProtocolErrorObjectTest, AfterARebindThePlateProtocolsAreNotHeard)
{
    auto absorbance = std::make_shared<KelvantProtocol>();
    auto fluorescence = std::make_shared<FendrixProtocol>();
    // Two rebinds in a row leave one protocol of each kind behind, so the disconnecting is tested
    // for both sets of readout signals.
    errors.set_protocol(absorbance);
    errors.set_protocol(fluorescence);
    errors.set_protocol(std::make_shared<KelvantProtocol>());
    updated.clear();

    // Each of these changes would refresh the errors if its protocol were still connected. They
    // cover the readout settings of both kinds and the analysis they share.
    absorbance->set_wavelengths({450});
    absorbance->set_reference_wavelength(620);
    absorbance->set_analysis(Analysis::Regression);
    fluorescence->set_filter_set(485, 495, 520, 530);
    fluorescence->set_analysis(Analysis::Regression);
    EXPECT_EQ(updated.count(), 0);
}

// A five-parameter fit over four standards runs, but with the warning beside
// the fitting method; five standards, replicates of one concentration
// counted once, another method or a predefined curve have none.
TEST_F(PlateProtocolErrorObjectTest, FiveParametersOverFewerThanFiveStandardsWarn)
{
    struct Case
    {
        const char* label;
        // One value per well; a repeated value is a replicate.
        std::vector<double> concentrations;
        FittingAlgorithm algorithm;
        // Whether the curve parameters are given in advance instead of being fitted to the
        // standards.
        bool predefined;
        bool warned;
    };
    // The second case fills five wells, but 1, 2, 4, 8, 8 holds four different concentrations and
    // still warns. The others each change one thing that lifts the warning: a fifth concentration,
    // a method with four parameters, or a predefined curve.
    const Case cases[] = {
        {"four standards", {1, 2, 4, 8}, FittingAlgorithm::FivePL, false, true},
        {"five wells of four standards", {1, 2, 4, 8, 8}, FittingAlgorithm::FivePL, false, true},
        {"five standards", {1, 2, 4, 8, 16}, FittingAlgorithm::FivePL, false, false},
        {"four standards, four parameters", {1, 2, 4, 8}, FittingAlgorithm::FourPL, false, false},
        {"four standards, predefined curve", {1, 2, 4, 8}, FittingAlgorithm::FivePL, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto protocol = std::make_shared<KelvantProtocol>();
        protocol->set_wavelengths({450});
        std::vector<Table::Cell> cells;
        for (const double concentration : c.concentrations)
            cells.push_back(number(concentration));
        place_standards(*protocol, cells);
        // Has to follow place_standards, which sets the linear method and would overwrite this
        // one.
        protocol->set_fitting_algorithm(c.algorithm);
        protocol->set_predefined_parameters(c.predefined);
        // One error object serves all cases, so binding the next protocol also has to replace the
        // warning left by the previous one.
        errors.set_protocol(protocol);
        EXPECT_EQ(errors.has_warning(ProtocolError::Type::FittingStandardsFew), c.warned);
        // The text and the flag must agree: without a warning the text is empty.
        EXPECT_EQ(errors.warning_text(ProtocolError::Type::FittingStandardsFew).isEmpty(), !c.warned);
        // A warning keeps no protocol from running.
        EXPECT_FALSE(errors.has_errors());
    }
}

} // namespace
} // namespace plate_protocol_error_test
