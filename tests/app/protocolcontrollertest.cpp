// The protocol controller's current protocol: the state after construction,
// the order of its change signals, the models per protocol kind, the device
// lists and similar assays that follow the protocol's changes, the container
// list after a language change, and the singleton.
#include "protocolcontrollerfixture.h"

#include "data/protocol/plateprotocol.h"
#include "data/protocol/protocoltypecontainermodel.h"
#include "tests/data/scopedlanguage.h"
#include "utility/languagechange.h"

#include <QJSEngine>
#include <QSignalSpy>

namespace protocol_controller_test {
namespace {

// The names are those journal_signals records. Tests compare the whole list, so a signal that is
// missing, repeated or out of place fails, and so does an "imported" that does not belong to a
// change of protocol.
const Names change_order{"steps", "fitting", "variables", "protocol", "validation"};

TEST_F(ProtocolControllerTest, StartsWithSingleSampleReadersNoCompatibleDeviceAndNoEditorModels)
{
    list_readers();
    make_controller();
    // Two readers are listed, a single-sample one and a 96-well one, but without a protocol only
    // the first is shown. This differs from the state after deselecting, where the list is empty.
    ASSERT_EQ(controller->filtered_devices()->rowCount(), 1);
    EXPECT_EQ(controller->filtered_devices()->index(0, 0).data(device::TypedDeviceModel::TypeRole),
              QVariant::fromValue(device::TypedDeviceModel::DeviceType::Pimrose));
    // The shown reader does have a row among the compatible devices; its value is false because
    // there is no protocol it could fit.
    EXPECT_EQ(compatibility(), std::vector<bool>{false});
    EXPECT_EQ(controller->current_protocol(), nullptr);
    // Before a first protocol these three models are null, while the fitting parameter model
    // exists from the start. Code that reads them early has to allow for null.
    EXPECT_EQ(controller->workflow_steps_model_ptr(), nullptr);
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_EQ(controller->validation_model_ptr(), nullptr);
    EXPECT_NE(controller->fitting_parameter_model_ptr(), nullptr);
    EXPECT_EQ(controller->protocol_file_extension(), QStringLiteral("orv1p"));
}

// Views read the rows of the protocol list by role name, whichever reader
// model's list a row comes from.
TEST_F(ProtocolControllerTest, TheProtocolListNamesTheRolesOfItsRows)
{
    // Comes before make_controller so that the registry handed to the controller already contains
    // the plate kinds and its list is built with them.
    register_plate_managers();
    list_readers();
    make_controller();
    const QList<QByteArray> names = controller->protocols()->roleNames().values();
    // The check asks for these names one by one and not for an exact set, so further roles may be
    // added, but renaming one of these breaks it.
    for (const char* name : {"id", "protocol", "last_modified", "name", "starred", "error", "type"})
        EXPECT_TRUE(names.contains(QByteArray(name))) << name;
}

TEST_F(ProtocolControllerTest, TheSameProtocolOrNoneTwiceChangesNothing)
{
    const auto protocol = stored_pimrose("Lactate");
    make_controller();
    journal_signals();
    orv::test::LogCapture log;
    // The two typed nulls go through the shared pointer form and the raw pointer form of the call.
    // With no current protocol, both have to count as no change.
    controller->set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol>());
    controller->set_current_protocol(static_cast<data::protocol::BaseProtocol*>(nullptr));
    EXPECT_TRUE(emitted.empty());
    EXPECT_TRUE(log.messages().empty());
    controller->set_current_protocol(protocol.get());
    EXPECT_EQ(emitted, change_order);
    // Journal and log are emptied after the one real change, so what follows sees only the
    // repeated calls.
    emitted.clear();
    log.clear();
    // The protocol was set through its raw pointer and is now given as a shared pointer: both
    // forms have to be recognised as the same object.
    controller->set_current_protocol(protocol);
    controller->set_current_protocol(protocol.get());
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(log.count("Currently active protocol changed"), 0);
}

TEST_F(ProtocolControllerTest, AChangeIsLoggedAndAnnouncedInItsOrder)
{
    const auto first = stored_pimrose("Lactate");
    const auto second = stored_pimrose("Glucose");
    make_controller();
    // The first protocol is set before the journal starts, so the record holds just the switch
    // from one protocol to another.
    controller->set_current_protocol(first);
    journal_signals();
    orv::test::LogCapture log;
    controller->set_current_protocol(second.get());
    EXPECT_EQ(controller->current_protocol(), second.get());
    EXPECT_EQ(emitted, change_order);
    // The message names the old protocol before the new one and ends with the number of similar
    // assays, which is 0 as no test assay was added. A count of 1 also rules out a second log
    // entry for the same change.
    EXPECT_EQ(log.count(spdlog::level::info, "Currently active protocol changed: " + fmt::format("{}", *first)
                                                 + " -> " + fmt::format("{}", *second)
                                                 + " (Assays with similar fitting: 0)"),
              1);
}

TEST_F(ProtocolControllerTest, DeselectingLeavesEmptyListsAndModelsOverNothing)
{
    list_readers();
    const auto protocol = stored_pimrose("Lactate", 405);
    // Set by hand before the protocol becomes current, so that the check after deselecting can
    // show the flag being cleared.
    protocol->q_set_new(true);
    make_controller();
    controller->set_current_protocol(protocol);
    // The reader offers 405 and 450, so a protocol at 405 fits. Without this starting point the
    // empty lists further down would prove nothing.
    ASSERT_EQ(compatibility(), std::vector<bool>{true});
    journal_signals();
    orv::test::LogCapture log;
    controller->set_current_protocol(nullptr);

    EXPECT_EQ(emitted, change_order);
    EXPECT_EQ(controller->current_protocol(), nullptr);
    EXPECT_FALSE(protocol->q_is_new()); // cleared when it stops being current
    // After deselecting, the steps and fitting models exist but have no rows, whereas the
    // evaluation variable and validation models are null again. Callers therefore have to handle
    // both forms of "nothing".
    ASSERT_NE(controller->workflow_steps_model_ptr(), nullptr);
    EXPECT_EQ(controller->workflow_steps_model_ptr()->rowCount(), 0);
    ASSERT_NE(controller->fitting_parameter_model_ptr(), nullptr);
    EXPECT_EQ(controller->fitting_parameter_model_ptr()->rowCount(), 0);
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_EQ(controller->validation_model_ptr(), nullptr);
    // The device list is empty now, although before the first protocol it showed the single-sample
    // reader.
    EXPECT_EQ(controller->filtered_devices()->rowCount(), 0);
    EXPECT_EQ(controller->current_compatible_devices()->rowCount(), 0);
    EXPECT_EQ(controller->assays_similar_to_current_protocol()->rowCount(), 0);
    EXPECT_EQ(log.count(spdlog::level::info, "-> (none) (Assays with similar fitting: 0)"), 1);
}

TEST_F(ProtocolControllerTest, TheModelsAndDevicesFollowTheProtocolKind)
{
    register_plate_managers();
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1")),
                            TestDeviceList::info(orv::test::testKelvantDriverUri, QStringLiteral("ORV-2")),
                            TestDeviceList::info(orv::test::testFendrixDriverUri, QStringLiteral("ORV-3"))},
                           3));
    make_controller();
    using DeviceType = device::TypedDeviceModel::DeviceType;
    // Reads the filtered list afresh at each call, so one lambda serves for each of the protocols
    // set below.
    const auto listed_type = [this] {
        auto* devices = controller->filtered_devices();
        std::vector<DeviceType> types;
        for (int row = 0; row < devices->rowCount(); ++row)
            types.push_back(devices->index(row, 0).data(device::TypedDeviceModel::TypeRole).value<DeviceType>());
        return types;
    };

    // Of the four kinds tried here, only the single-sample one has an evaluation variable model.
    // The shared pointer passed in is a temporary, but the manager's list keeps the protocol
    // alive.
    controller->set_current_protocol(stored_pimrose("Single"));
    EXPECT_NE(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_NE(controller->validation_model_ptr(), nullptr);
    EXPECT_EQ(listed_type(), std::vector<DeviceType>{DeviceType::Pimrose});

    controller->set_current_protocol(stored<data::KelvantProtocolDataManager>("Absorbance"));
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_NE(controller->validation_model_ptr(), nullptr);
    EXPECT_EQ(listed_type(), std::vector<DeviceType>{DeviceType::Kelvant});

    controller->set_current_protocol(stored<data::FendrixProtocolDataManager>("Fluorescence"));
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_EQ(listed_type(), std::vector<DeviceType>{DeviceType::Fendrix});

    controller->set_current_protocol(stored_undecided("Draft"));
    EXPECT_EQ(controller->evaluation_variable_model_ptr(), nullptr);
    EXPECT_NE(controller->validation_model_ptr(), nullptr);
    // An undecided protocol belongs to no reader model, so the three listed devices disappear, and
    // the compatible devices with them.
    EXPECT_TRUE(listed_type().empty());
    EXPECT_EQ(compatibility(), std::vector<bool>{});
}

TEST_F(ProtocolControllerTest, AChangedWavelengthInstallsTheCompatibilityAgain)
{
    list_readers({405});
    const auto protocol = stored_pimrose("Lactate", 450);
    make_controller();
    controller->set_current_protocol(protocol);
    EXPECT_EQ(compatibility(), std::vector<bool>{false});
    // Only the protocol is touched, not the controller. The compatibility function works on a copy
    // of the protocol, so the answer can change from false to true only if the controller follows
    // the wavelength and installs a new function.
    protocol->set_wavelength(405);
    EXPECT_EQ(compatibility(), std::vector<bool>{true});

    // A former protocol's changes no longer reach the devices.
    controller->set_current_protocol(stored_pimrose("Other", 450));
    EXPECT_EQ(compatibility(), std::vector<bool>{false});
    // The former protocol stands at 405, so it goes to 450 first to make the second call a real
    // change. If it were still followed, that last 405 would turn the reader compatible.
    protocol->set_wavelength(450);
    protocol->set_wavelength(405);
    EXPECT_EQ(compatibility(), std::vector<bool>{false});
}

TEST_F(ProtocolControllerTest, SimilarAssaysFollowTheAnalysisAndTheFittingMode)
{
    using data::protocol::Analysis;
    const auto protocol = stored_pimrose("Lactate");
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    // A new regression brings the default fitting algorithm: earlier assays use it.
    protocol->set_analysis(Analysis::Regression);
    // The default algorithm is read from the protocol instead of being written into the test, so
    // the test holds whichever default applies.
    const auto algorithm = protocol->fitting_algorithm();
    // Back to Direct, so that the protocol starts out unlike the earlier assay and the later
    // switch to Regression has something to change.
    protocol->set_analysis(Analysis::Direct);
    auto assay_protocol = orv::test::TestProtocol::with_regression(algorithm);
    assay_protocol->state.evaluation = data::protocol::Evaluation::Quantitative;
    assay_protocol->state.analysis = Analysis::Regression;
    test_assays->add(orv::test::TestAssay::create(assay_protocol), QStringLiteral("Earlier lactate"));
    test_assays->add(orv::test::TestAssay::create(), QStringLiteral("Unrelated"));

    make_controller();
    // Fetched once and used to the end: the controller changes the rows of this model and does not
    // replace it, so a view may keep the pointer.
    auto* similar = controller->assays_similar_to_current_protocol();
    EXPECT_EQ(similar->rowCount(), 0); // no protocol yet
    controller->set_current_protocol(protocol);
    EXPECT_EQ(similar->rowCount(), 0);
    protocol->set_analysis(Analysis::Regression);
    ASSERT_EQ(protocol->fitting_algorithm(), algorithm);
    EXPECT_EQ(similar->rowCount(), 1);
    // The text filter works on top of the similarity and ignores letter case: "LACTATE" keeps
    // "Earlier lactate", while "glucose" leaves nothing.
    similar->set_filter(QStringLiteral("LACTATE"));
    EXPECT_EQ(similar->rowCount(), 1);
    similar->set_filter(QStringLiteral("glucose"));
    EXPECT_EQ(similar->rowCount(), 0);
    // The text filter is cleared first, so that the empty list at the end comes from the fitting
    // mode and not from "glucose".
    similar->set_filter(QString());
    // Picks a mode that is sure to differ from the default: with FourPL as default it takes the
    // linear one, otherwise FourPL. The assay then no longer shares the algorithm.
    protocol->q_set_fitting_mode(algorithm == orv::foundation::math::FittingAlgorithm::FourPL
                                     ? data::protocol::FittingMode::LinearRegression
                                     : data::protocol::FittingMode::FourPLRegression);
    EXPECT_EQ(similar->rowCount(), 0);
}

TEST_F(ProtocolControllerTest, APlateProtocolsStandardFollowsItsAnalysis)
{
    register_plate_managers();
    const auto protocol = stored<data::KelvantProtocolDataManager>("Absorbance");
    make_controller();
    controller->set_current_protocol(protocol);
    // Counts by name and reads the protocol's components at each call, so it would also notice a
    // standard that was added twice.
    const auto standards = [&] {
        const auto& known = protocol->known_components();
        return std::count_if(known.begin(), known.end(),
                             [](const auto& component) { return component->name == "Standard"; });
    };
    protocol->set_analysis(data::protocol::Analysis::Regression);
    EXPECT_EQ(standards(), 1);
    protocol->set_analysis(data::protocol::Analysis::Direct);
    EXPECT_EQ(standards(), 0);

    // The protocol lives on in its list after this. That its analysis can now become Regression
    // without gaining a standard shows that the controller adds the component, and not the
    // protocol's own setter.
    controller->set_current_protocol(nullptr); // no longer followed
    protocol->set_analysis(data::protocol::Analysis::Regression);
    EXPECT_EQ(standards(), 0);
}

TEST_F(ProtocolControllerTest, AProtocolNoListOwnsIsRefused)
{
    const auto listed = stored_pimrose("Lactate");
    make_controller();
    controller->set_current_protocol(listed);
    journal_signals();
    orv::test::LogCapture log;
    // An object on the stack has no shared pointer that owns it, so the controller could not keep
    // it alive. It keeps the previous protocol, emits nothing and logs one warning.
    PimroseProtocol made_by_a_view;
    controller->set_current_protocol(&made_by_a_view);
    EXPECT_EQ(controller->current_protocol(), listed.get());
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(log.count(spdlog::level::warn, "it is not one of the listed protocols"), 1);
}

TEST_F(ProtocolControllerTest, ALanguageChangeRefiltersTheContainersOfAKnownModelOnly)
{
    know_types({ProtocolType::Pimrose});
    // Registered before the controller's own watcher, so it runs after it.
    bool changed = false;
    // Declared after the flag its callback writes to, so it is destroyed first and the connection
    // ends before the flag goes out of scope.
    QObject context;
    utility::on_language_change(&context, [&changed] { changed = true; });
    make_controller();
    auto* containers = qobject_cast<data::protocol::ProtocolTypeContainerModel*>(controller->protocol_container_model());
    ASSERT_NE(containers, nullptr);

    const auto undecided = stored_undecided("Draft");
    controller->set_current_protocol(undecided);
    // Emptied on purpose: if the language change refiltered the containers for the undecided
    // protocol, whose type the settings do not know, the method would no longer be empty.
    containers->set_method(QString());
    {
        orv::test::ScopedLanguage german("de");
        ASSERT_TRUE(orv::test::wait_for([&] { return changed; }));
        EXPECT_EQ(containers->method(), QString());

        const auto protocol = stored_pimrose("Lactate");
        controller->set_current_protocol(protocol);
        // Reset before the second change; otherwise the wait below would return at once on the
        // flag left from the first one.
        changed = false;
        german.use("en");
        ASSERT_TRUE(orv::test::wait_for([&] { return changed; }));
        EXPECT_EQ(containers->method(), protocol->q_protocol_method());
        // Keeps the comparison above from passing merely because both texts are empty.
        EXPECT_FALSE(containers->method().isEmpty());
        EXPECT_EQ(containers->count(), 1);
    }
}

TEST_F(ProtocolControllerTest, TheSingletonFactoryHandsOutTheRegisteredInstanceWhileItLives)
{
    make_controller();
    // A controller exists here, but the factory does not know it until it registers itself, so it
    // returns null and creates none of its own.
    EXPECT_EQ(ProtocolController::create(nullptr, nullptr), nullptr);
    controller->register_qml_instance();
    EXPECT_EQ(ProtocolController::create(nullptr, nullptr), controller.get());
    // The fixture's shared pointer owns the controller. With C++ ownership the QML engine will not
    // delete it as garbage, which would otherwise destroy it twice.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
    controller.reset();
    // The factory must neither keep the controller alive nor hand out a dangling pointer once its
    // owner has let go.
    EXPECT_EQ(ProtocolController::create(nullptr, nullptr), nullptr);
}

} // namespace
} // namespace protocol_controller_test
