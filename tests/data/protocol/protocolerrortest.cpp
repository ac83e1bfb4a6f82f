// Configuration errors of protocols, against devices too, and the object
// that keeps them up to date for the views.
#include "app/applog.h"
#include "app/testprotocol.h"
#include "data/fittingsparametersaccessor.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/protocolerror.h"
#include "data/protocol/standardsmodel.h"
#include "foundation/math/fittingdispatch.h"
#include "logcapture.h"
#include "signalwait.h"
#include "tests/data/scopedlanguage.h"
#include "fakedevice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace protocol_error_test {
namespace {

using data::protocol::Analysis;
using data::protocol::ProtocolError;
using data::protocol::pimrose::PimroseProtocol;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;
using Parameter = orv::foundation::math::FittingParameter;
using Type = ProtocolError::Type;

// An error map in a comparable order: type number to message.
std::map<int, std::string> sorted(const data::protocol::ProtocolErrors& errors)
{
    // The std::map puts the entries in key order, so a comparison does not depend on how the error
    // map iterates, and a failed one prints plain numbers and texts.
    std::map<int, std::string> result;
    for (auto it = errors.begin(); it != errors.end(); ++it)
        result.emplace(static_cast<int>(it.key()), it.value().toStdString());
    return result;
}

// Name and short name are the same for each standard made here, so the cases differ in the
// concentration alone. NaN makes a standard that exists but counts as undefined.
data::KnownLabel standard_at(float concentration)
{
    data::KnownLabel label;
    label.name = "Standard";
    label.short_name = "ST_0";
    label.concentration = concentration;
    return label;
}

// std::nullopt makes a parameter that exists but has no value. A value can be a number or a bool,
// and the cases below use both.
Parameter parameter(Parameter::Type type, std::optional<Parameter::Value> value)
{
    Parameter made;
    made.name = "p";
    made.type = type;
    made.value = std::move(value);
    return made;
}

// A regression protocol at 450 nm with a linear fit and standards measured.
std::shared_ptr<PimroseProtocol> regression_protocol()
{
    // No standard is added and the flag behind set_with_standard() keeps its default, so detection
    // on the returned protocol gives 3, standard-missing, until a test adds a standard or turns
    // the flag off.
    auto protocol = std::make_shared<PimroseProtocol>();
    protocol->set_wavelength(450);
    protocol->set_analysis(Analysis::Regression);
    protocol->set_fitting_algorithm(FittingAlgorithm::Linear);
    return protocol;
}

class ProtocolErrorDetectionTest : public ::testing::Test
{
protected:
    ProtocolErrorDetectionTest()
    {
        orv::test::enable_app_log();
        // The capture is held by pointer so that it can be made here: a plain member would be
        // constructed before enable_app_log() in this body has run.
        log = std::make_unique<orv::test::LogCapture>();
    }

    std::unique_ptr<orv::test::LogCapture> log;
};

// No language is loaded in this test, so the messages arrive as their ids. That keeps the table
// independent of the translated texts.
TEST_F(ProtocolErrorDetectionTest, SingleSampleChecks)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    // Each case starts from a new protocol or from a complete regression
    // protocol (450 nm, linear fit, standards measured).
    enum Start { Fresh, Regression };
    struct Case
    {
        const char* label;
        Start start;
        std::function<void(PimroseProtocol&)> setup;
        // The complete result, not a subset: an additional error fails the case just as a missing
        // one does. An empty map means that the protocol has no errors.
        std::map<int, std::string> expected;
    };
    // Number 3 stands for two situations that differ in the message: standard-missing when there
    // are none, standard-undefined when one of them has no usable concentration. The rows must
    // keep both message and number.
    const std::vector<Case> cases{
        {"new protocol", Fresh, [](PimroseProtocol&) {}, {{1, "protocol-error-no-wavelength"}}},
        {"wavelength, no analysis", Fresh, [](PimroseProtocol& p) { p.set_wavelength(450); }, {}},
        {"negative wavelength", Fresh, [](PimroseProtocol& p) { p.set_wavelength(-5); },
         {{1, "protocol-error-no-wavelength"}}},
        {"direct", Fresh, [](PimroseProtocol& p) { p.set_wavelength(450); p.set_analysis(Analysis::Direct); }, {}},
        {"regression without wavelength and fit", Fresh,
         [](PimroseProtocol& p) {
             // Turning the standards off keeps error 3 out of the result, so that the missing
             // wavelength and the missing fit are seen alone. The regression also has no
             // parameters here, and that adds no error 4.
             p.set_analysis(Analysis::Regression);
             p.set_with_standard(false);
         },
         {{1, "protocol-error-no-wavelength"}, {2, "protocol-error-no-fitting-method"}}},
        {"no standards", Regression, [](PimroseProtocol&) {}, {{3, "protocol-error-standard-missing"}}},
        {"standard without concentration", Regression,
         [nan](PimroseProtocol& p) {
             // A usable standard stands beside the NaN one to show that a single undefined
             // standard is enough for the error.
             p.add_new_standard(standard_at(1.0F));
             p.add_new_standard(standard_at(nan));
         },
         {{3, "protocol-error-standard-undefined"}}},
        {"complete standards", Regression, [](PimroseProtocol& p) { p.add_new_standard(standard_at(1.0F)); }, {}},
        {"parameters given", Regression,
         [](PimroseProtocol& p) {
             // A value is required of the Base and Limit parameters only: the Derived one without
             // a value and the Internal one holding NaN pass. A Limit given as the bool true
             // counts as a value.
             p.set_with_standard(false);
             p.fitting_parameters()->set_parameters({parameter(Parameter::Type::Base, 1.0),
                                                    parameter(Parameter::Type::Limit, true),
                                                    parameter(Parameter::Type::Derived, std::nullopt),
                                                    parameter(Parameter::Type::Internal, std::nan(""))});
         },
         {}},
        {"base parameter without value", Regression,
         [](PimroseProtocol& p) {
             p.set_with_standard(false);
             p.fitting_parameters()->set_parameters({parameter(Parameter::Type::Base, std::nullopt)});
         },
         {{4, "protocol-error-fitting-parameter-undefined"}}},
        {"limit parameter not a number", Regression,
         [](PimroseProtocol& p) {
             // NaN is a value that is present but is not a number, so a check for presence alone
             // would miss it.
             p.set_with_standard(false);
             p.fitting_parameters()->set_parameters({parameter(Parameter::Type::Limit, std::nan(""))});
         },
         {{4, "protocol-error-fitting-parameter-undefined"}}},
        {"parameters ignored while standards are measured", Regression,
         [](PimroseProtocol& p) {
             // The same valueless Base parameter gives error 4 above, where the standards are
             // turned off. Here the standards supply the curve, so the parameters are not looked
             // at.
             p.add_new_standard(standard_at(1.0F));
             p.fitting_parameters()->set_parameters({parameter(Parameter::Type::Base, std::nullopt)});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a protocol of its own, so a setup cannot affect the cases after it.
        auto protocol = c.start == Fresh ? std::make_shared<PimroseProtocol>() : regression_protocol();
        c.setup(*protocol);
        EXPECT_EQ(sorted(data::protocol::detect_protocol_errors(*protocol)), c.expected);
        // The second call sees the same object through its base class. Callers that know just the
        // base type must get the same errors as those that know the concrete one.
        const data::protocol::BaseProtocol& base = *protocol;
        EXPECT_EQ(sorted(data::protocol::detect_protocol_errors(base)), c.expected);
    }
    // Counted once after the loop, so an error line logged in any case fails the test, though
    // without the label of that case.
    EXPECT_EQ(log->count(spdlog::level::err, ""), 0);
}

// What a person types as a standard's concentration: anything but a finite
// number leaves the standard undefined.
TEST_F(ProtocolErrorDetectionTest, AStandardWithoutAFiniteConcentrationIsUndefined)
{
    const std::map<int, std::string> undefined{{3, "protocol-error-standard-undefined"}};
    struct Case
    {
        const char* typed;
        std::map<int, std::string> expected;
    };
    // Zero and negative numbers pass, because finiteness is the only condition. The text 1e39 is
    // finite as a double but above the largest float, about 3.4e38, so it counts as infinite.
    const Case cases[] = {
        {"2.5", {}}, {"0", {}}, {"-1", {}}, {"", undefined}, {"abc", undefined},
        {"nan", undefined}, {"inf", undefined}, {"-inf", undefined}, {"1e39", undefined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto protocol = regression_protocol();
        // The model belongs to the protocol, so this raw pointer is good only while the protocol
        // of this round lives.
        auto* model = protocol->q_standards_model_raw();
        // Two rows are appended and only the second is typed into. The first keeps the
        // concentration append() gave it, which must be a defined one, or the case "2.5" could not
        // be free of errors.
        model->append();
        model->append();
        // setData() accepts unusable text such as "abc" too and answers true. The bad input shows
        // up later as an undefined standard, not as a refused edit.
        ASSERT_TRUE(model->setData(model->index(1, 1), QString::fromUtf8(c.typed),
                                   data::protocol::StandardsModel::ValueRole));
        EXPECT_EQ(sorted(data::protocol::detect_protocol_errors(*protocol)), c.expected);
    }
}

TEST_F(ProtocolErrorDetectionTest, ChecksOutsideARegressionLogNothing)
{
    for (const Analysis analysis : {Analysis::NoAnalysis, Analysis::Direct}) {
        auto protocol = std::make_shared<PimroseProtocol>();
        protocol->set_analysis(analysis);
        // Clearing after the setup limits the count to the two detection calls. Their results are
        // dropped, since only the log matters here, and the null device stands for no device being
        // connected.
        log->clear();
        data::protocol::detect_protocol_errors(*protocol);
        data::protocol::detect_protocol_device_errors(*protocol, nullptr);
        EXPECT_EQ(log->count(spdlog::level::err, ""), 0);
    }
}

TEST_F(ProtocolErrorDetectionTest, MessagesAreTranslatedAtDetection)
{
    auto protocol = std::make_shared<PimroseProtocol>();
    // The language is loaded after the protocol was made, so the English text can only come from
    // the detection call itself.
    orv::test::ScopedLanguage english("en");
    EXPECT_EQ(data::protocol::detect_protocol_errors(*protocol).value(Type::NoWavelength),
              QStringLiteral("The wavelength is missing"));
}

TEST_F(ProtocolErrorDetectionTest, DeviceWavelengths)
{
    using orv::devices::Device;
    struct Case
    {
        const char* label;
        int wavelength;
        bool with_device;
        // An invalid QVariant means that no descriptor is set on the device at all, which is a
        // different case from a descriptor holding an empty list.
        QVariant descriptor;
        bool incompatible;
    };
    // With a device present, whatever does not yield a list containing the wavelength counts as
    // incompatible: an empty list, no descriptor, plain text or an element that is no number.
    // Wavelength 0 is not in {405} either, but gives no device error, because there is nothing to
    // compare yet.
    const std::vector<Case> cases{
        {"offered", 450, true, QVariant::fromValue(QList<int>{405, 450, 600}), false},
        {"offered as a variant list", 450, true, QVariantList{405, 450}, false},
        {"not offered", 450, true, QVariant::fromValue(QList<int>{405, 600}), true},
        {"empty list", 450, true, QVariant::fromValue(QList<int>{}), true},
        {"no descriptor", 450, true, QVariant(), true},
        {"text", 450, true, QVariant(QStringLiteral("450")), true},
        {"unconvertible element", 450, true, QVariantList{QStringLiteral("many")}, true},
        {"no device", 450, false, QVariant(), false},
        {"no wavelength", 0, true, QVariant::fromValue(QList<int>{405}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto protocol = std::make_shared<PimroseProtocol>();
        protocol->set_wavelength(c.wavelength);
        // Stays null for the case without a device, and that null pointer is what detection then
        // receives.
        std::shared_ptr<orv::test::FakeDevice> device;
        if (c.with_device) {
            device = std::make_shared<orv::test::FakeDevice>(orv::test::fakeInfo());
            if (c.descriptor.isValid())
                device->setDescriptor(Device::DF_AbsorbanceMeasurement, c.descriptor);
        }
        const std::shared_ptr<Device> as_device = device;
        const std::map<int, std::string> expected =
            c.incompatible ? std::map<int, std::string>{{0, "device-error-incompatible-wavelength"}}
                           : std::map<int, std::string>{};
        EXPECT_EQ(sorted(data::protocol::detect_protocol_device_errors(*protocol, as_device)), expected);
        const data::protocol::BaseProtocol& base = *protocol;
        EXPECT_EQ(sorted(data::protocol::detect_protocol_device_errors(base, as_device)), expected);
    }
}

TEST_F(ProtocolErrorDetectionTest, OtherKindsHaveNoErrors)
{
    // The device has no descriptor, which would be an incompatible wavelength for a Pimrose
    // protocol at 450 nm. For this kind of protocol both checks must still come back empty.
    const auto protocol = orv::test::TestProtocol::create();
    const auto device = std::make_shared<orv::test::FakeDevice>(orv::test::fakeInfo());
    EXPECT_TRUE(data::protocol::detect_protocol_errors(*protocol).isEmpty());
    EXPECT_TRUE(data::protocol::detect_protocol_device_errors(*protocol, device).isEmpty());
}

// Two error objects share one application language: `errors` is the one under test and `witness`
// only tells when a language change has been handled. Counts in `updated` therefore belong to
// `errors` alone.
class ProtocolErrorObjectTest : public ::testing::Test
{
protected:
    ProtocolErrorObjectTest() { orv::test::enable_app_log(); }

    // Changes the application language and waits until `witness`, bound to a
    // live protocol, has refreshed: every queued language reaction has run.
    void change_language(const char* name)
    {
        // The spy exists before the language changes, so the refresh cannot slip by before the
        // wait starts. A failed assertion here returns from this helper only, not from the test
        // that called it.
        QSignalSpy refreshed(&witness, &ProtocolError::error_updated);
        language.use(name);
        ASSERT_TRUE(refreshed.wait(static_cast<int>(orv::test::signal_timeout.count())));
    }

    // Declared first, so English is in place before the error objects are constructed and is given
    // up only after they are destroyed.
    orv::test::ScopedLanguage language{"en"};
    // The fixture must own this protocol, because an error object does not keep its protocol
    // alive. If it were gone, `witness` would fall silent after one language change and
    // change_language() would time out.
    std::shared_ptr<PimroseProtocol> witness_protocol = std::make_shared<PimroseProtocol>();
    ProtocolError witness;
    ProtocolError errors;
    QSignalSpy updated{&errors, &ProtocolError::error_updated};

    void SetUp() override { witness.set_protocol(witness_protocol); }
};

TEST_F(ProtocolErrorObjectTest, BindingTheSameProtocolTwiceRefreshesOnce)
{
    // The first binding refreshes and signals once; binding the same protocol again is recognised
    // and gives no second signal, hence a count of 1.
    auto protocol = regression_protocol();
    errors.set_protocol(protocol);
    errors.set_protocol(protocol);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(errors.has_errors());
    EXPECT_TRUE(errors.has_error(Type::FittingStandardUndefined));
    EXPECT_EQ(errors.error_text(Type::FittingStandardUndefined), QStringLiteral("No standards are defined."));
    EXPECT_TRUE(errors.error_text(Type::NoWavelength).isEmpty());
}

TEST_F(ProtocolErrorObjectTest, AProtocolWithoutErrorsStillSignals)
{
    // The signal tells that the errors were determined anew, not that there are any, so views can
    // also clear what they showed before.
    auto protocol = std::make_shared<PimroseProtocol>();
    protocol->set_wavelength(450);
    errors.set_protocol(protocol);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(errors.has_errors());
}

TEST_F(ProtocolErrorObjectTest, AWavelengthChangeRefreshes)
{
    // Binding gives the first signal and the wavelength the second. The new state must already be
    // readable when the setter returns, since nothing waits here.
    auto protocol = std::make_shared<PimroseProtocol>();
    errors.set_protocol(protocol);
    EXPECT_TRUE(errors.has_error(Type::NoWavelength));
    protocol->set_wavelength(450);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(errors.has_error(Type::NoWavelength));
}

TEST_F(ProtocolErrorObjectTest, AddedRemovedAndEditedStandardsRefresh)
{
    // The counts follow the steps: 1 for the binding, 2 for the added standard, 3 for the edit and
    // 4 for the removal, with exactly one refresh for each.
    auto protocol = regression_protocol();
    errors.set_protocol(protocol);
    auto* model = protocol->q_standards_model_raw();
    model->append();
    EXPECT_EQ(updated.count(), 2);
    EXPECT_FALSE(errors.has_errors());

    // "none" is not a number, so the only standard becomes undefined. It is still there, so the
    // message is about undefined standards and not about missing ones.
    ASSERT_TRUE(model->setData(model->index(0, 1), QStringLiteral("none"), data::protocol::StandardsModel::ValueRole));
    EXPECT_EQ(updated.count(), 3);
    EXPECT_EQ(errors.error_text(Type::FittingStandardUndefined), QStringLiteral("Not all standards are defined."));

    model->remove(0);
    EXPECT_EQ(updated.count(), 4);
    EXPECT_EQ(errors.error_text(Type::FittingStandardUndefined), QStringLiteral("No standards are defined."));
}

TEST_F(ProtocolErrorObjectTest, AfterARebindTheOldProtocolIsNotHeard)
{
    auto old_protocol = regression_protocol();
    // The standard is appended before the binding so that the edit of row 0 below has a row to
    // work on.
    old_protocol->q_standards_model_raw()->append();
    errors.set_protocol(old_protocol);
    errors.set_protocol(std::make_shared<PimroseProtocol>());
    // Both bindings have signalled by now; clearing leaves only what the old protocol might cause.
    updated.clear();

    auto* model = old_protocol->q_standards_model_raw();
    // The changes below touch the standards, the parameters, the wavelength and the analysis, so
    // that a connection left over from the old binding would show in the count. The local pointer
    // keeps the old protocol alive and able to signal.
    model->setData(model->index(0, 1), 7.0, data::protocol::StandardsModel::ValueRole);
    old_protocol->set_with_standard(false);
    old_protocol->fitting_parameters()->set_parameter_value(0, 3.0);
    old_protocol->fitting_parameters()->set_parameters({});
    old_protocol->set_wavelength(600);
    old_protocol->set_analysis(Analysis::Direct);
    EXPECT_EQ(updated.count(), 0);
}

TEST_F(ProtocolErrorObjectTest, AGoneProtocolIsClearedAtTheNextLanguageChange)
{
    auto protocol = std::make_shared<PimroseProtocol>();
    errors.set_protocol(protocol);
    // This drops the last owner, as the error object holds no share. The errors found earlier stay
    // readable until something makes the object look at its protocol again.
    protocol.reset();
    EXPECT_TRUE(errors.has_errors());
    updated.clear();

    // The first language change finds the protocol gone, clears the errors and signals once. The
    // second has nothing left to clear, so the count stays at 1.
    change_language("de");
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(errors.has_errors());

    change_language("en");
    EXPECT_EQ(updated.count(), 1);
}

TEST_F(ProtocolErrorObjectTest, ALanguageChangeTranslatesAgain)
{
    auto protocol = std::make_shared<PimroseProtocol>();
    errors.set_protocol(protocol);
    // Nothing in the protocol changes here, so the German text shows that the language change
    // alone makes the object detect again.
    change_language("de");
    EXPECT_EQ(errors.error_text(Type::NoWavelength), QStringLiteral("Die Wellenlänge fehlt"));
}

TEST_F(ProtocolErrorObjectTest, AnUnboundObjectStaysSilent)
{
    // Waiting on `witness` is what gives the zero its meaning: the language change has been
    // handled by then, and `errors` still did not signal.
    change_language("de");
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FALSE(errors.has_errors());
    // An empty pointer equals the unbound state the object is already in, so this counts as no
    // change.
    errors.set_protocol(std::weak_ptr<data::protocol::BaseProtocol>());
    EXPECT_EQ(updated.count(), 0);
}

// A five-parameter fit over four standards runs, but with the warning beside
// the fitting method; a fifth standard, added in the table, takes it away.
TEST_F(ProtocolErrorObjectTest, FiveParametersOverFewerThanFiveStandardsWarn)
{
    auto protocol = regression_protocol();
    protocol->set_with_standard(true);
    protocol->set_fitting_algorithm(FittingAlgorithm::FivePL);
    // Four standards are one short of the five parameters.
    for (const float concentration : {1.0F, 2.0F, 4.0F, 8.0F})
        protocol->add_new_standard(standard_at(concentration));
    errors.set_protocol(protocol);
    EXPECT_TRUE(errors.has_warning(Type::FittingStandardsFew));
    EXPECT_EQ(errors.warning_text(Type::FittingStandardsFew),
              QStringLiteral("Five parameters need at least five standards: with fewer, the curve depends on chance."));
    // Warnings are kept apart from errors, so a view that asks has_errors() still sees a protocol
    // that can run.
    EXPECT_FALSE(errors.has_errors());

    protocol->add_new_standard(standard_at(16.0F));
    EXPECT_FALSE(errors.has_warning(Type::FittingStandardsFew));
    EXPECT_TRUE(errors.warning_text(Type::FittingStandardsFew).isEmpty());

    // Going back from five standards to four must bring the warning back. The four-parameter fit
    // then removes it with the same four standards, so the condition depends on the fit and the
    // number together.
    protocol->remove_last_standard();
    EXPECT_TRUE(errors.has_warning(Type::FittingStandardsFew));
    protocol->set_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_FALSE(errors.has_warning(Type::FittingStandardsFew));
}

} // namespace
} // namespace protocol_error_test
