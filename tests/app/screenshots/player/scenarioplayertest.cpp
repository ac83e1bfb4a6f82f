// The scenario player on the running application, started by its own
// start-up in this process on a fresh profile: steps act with real input on
// named items, pictures are named in order, a card's shadow is seen in the
// picture, and a step that cannot be played ends the program with a line
// naming it. The scenario's services: the reader on the virtual USB bus takes
// the control socket's commands, and the update service answers at the origin
// and with the certificate its variables name.
#include "scenarioplayer.h"

#include "scopedenv.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <filesystem>

namespace screenshots {
namespace {

// A card and a text field laid over the main window, as a page would show
// them; `shadowShown` false turns the card's shadow off.
QByteArray probe_panel(bool shadow_shown)
{
    // The flag becomes the text `true` or `false` after `shadow.visible:`, so the two panels
    // differ in that one word and a look that fails on one of them can be laid to the shadow. The
    // field counts its accepted signals in `acceptedCount`, because pressing Return leaves the
    // text as it was and a step needs some property to wait on.
    return QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls
import Orvane.App

Item {
    z: 100
    ViewContainer {
        objectName: "probeCard"
        x: 400; y: 250; width: 400; height: 200
        shadow.visible: )") + (shadow_shown ? "true" : "false") + QByteArrayLiteral(R"(
        Item {}
    }
    TextField {
        objectName: "probeField"
        property int acceptedCount: 0
        x: 900; y: 250; width: 300
        onAccepted: acceptedCount++
    }
}
)");
}

// Lays the probe panel over the main window of the scenario being played.
void show_probe_panel(bool shadow_shown)
{
    // The closures of a step take no arguments, so the player is reached through `current()`. It
    // is null outside a play, and the throw then replaces a null dereference at `engine()`.
    ScenarioPlayer* player = ScenarioPlayer::current();
    if (player == nullptr)
        throw StepFailure(QStringLiteral("no scenario is being played"));
    // The engine of the running program loads the panel, so it lives in the same QML world as the
    // window it is laid over. The URL only serves as base address and as file name in error
    // messages; the content comes from the bytes passed beside it.
    QQmlComponent component(&player->engine());
    component.setData(probe_panel(shadow_shown), QUrl(QStringLiteral("qrc:/probe/ProbePanel.qml")));
    auto* panel = qobject_cast<QQuickItem*>(component.create());
    // Null stands for two cases: the QML did not compile, or its root is not a QQuickItem. The
    // error string explains the first.
    if (panel == nullptr)
        throw StepFailure(QStringLiteral("the probe panel did not load: ") + component.errorString());
    QQuickItem* content = player->main_window().contentItem();
    // Two parents with two jobs: the QObject parent owns the panel and deletes it with the
    // window's content item, while the parent item puts it into the scene. With the first alone
    // the panel would exist but never be drawn.
    panel->setParent(content);
    panel->setParentItem(content);
}

Step welcome_step()
{
    // There is no `act`, as the fresh profile made in SetUp() already brings up the welcome page.
    // Tests put this step first to be sure the window is there before anything is clicked.
    return {.page = QStringLiteral("welcome"),
            .state = QStringLiteral("start"),
            .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)};
}

Step workspace_with_probe_step(bool shadow_shown)
{
    return {.page = QStringLiteral("protocols"),
            .state = QStringLiteral("probe"),
            .act =
                [shadow_shown] {
                    // The click leaves the welcome page before the panel is laid. The panel hangs
                    // on the window's content item and not on a page, so later steps still find
                    // `probeCard` and `probeField`.
                    click(QStringLiteral("welcomeNext"));
                    show_probe_panel(shadow_shown);
                },
            .until = allOf({waitFor(QStringLiteral("mainViewStack"), "currentIndex", 0),
                            waitFor(QStringLiteral("probeCard"), "visible", true)})};
}

// Every play() starts the whole program within the one test process, so whatever outlives a run
// has to be reset here: the registered loggers, the home folder and the picture folder. Tests then
// read the outcome from the status, `errors` and the saved files.
class ScenarioPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no scenario is played
        // without a folder for its pictures.
        ASSERT_TRUE(pictures.isValid());
        // Each run's logging manager registers the category loggers anew, on
        // a profile of its own.
        spdlog::drop_all();
        // Settings left by the test before would make this start something other than a first
        // start, and the welcome page is what the steps wait for. Removing a folder that does not
        // exist is no error, so the first test passes here too.
        const std::filesystem::path home = orv::test::process_root() / "home";
        std::filesystem::remove_all(home);
        for (const char* folder : {".local/share", ".config", ".local/state", ".cache"})
            std::filesystem::create_directories(home / folder);
    }

    // Plays the scenario; `failure_line` gets what the player wrote to
    // standard error.
    int play(const Scenario& scenario)
    {
        // A QByteArray is kept because argv needs writable characters: the non-const `data()`
        // detaches from the literal and gives a private copy, which lives until this function
        // returns. The null pointer closes the list, as `argv[argc]` must be null.
        std::vector<QByteArray> words{QByteArrayLiteral("pimrose-screenshots")};
        char* argv[] = {words[0].data(), nullptr};
        ::testing::internal::CaptureStderr();
        // The status is handed back and not checked here, since some tests expect 0 and others a
        // failure. Fetching the captured text also ends the capture, so it must follow each play.
        const int status = play_scenario(1, argv, scenario);
        errors = QString::fromStdString(::testing::internal::GetCapturedStderr());
        return status;
    }

    // Sorting by name gives the order of the steps, because each file name begins with the
    // two-digit number of its step.
    QStringList saved_pictures() const
    {
        return QDir(pictures.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    }

    // Must stay declared before `picture_folder`: members are initialised in this order, and the
    // variable's value is read from `pictures.path()`. Destruction runs the other way round, so
    // the folder goes last.
    QTemporaryDir pictures;
    orv::test::ScopedEnv picture_folder{"ORV_SCREENSHOT_DIR", pictures.path().toStdString()};
    QString errors;
};

TEST_F(ScenarioPlayerTest, StepsActOnNamedItemsAndEachStateIsPicturedInOrder)
{
    Scenario scenario;
    // Each step builds on the one before: typing needs the panel of step 2, and Return needs the
    // field typed into. The count starts at 0, so waiting for 1 shows that one Return was accepted
    // once.
    scenario.steps = {
        welcome_step(),
        workspace_with_probe_step(true),
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("typed"),
         .act = [] { type(QStringLiteral("probeField"), QStringLiteral("Pimrose 95")); },
         .until = waitFor(QStringLiteral("probeField"), "text", QStringLiteral("Pimrose 95"))},
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("accepted"),
         .act = [] { key(QStringLiteral("probeField"), Qt::Key_Return); },
         .until = waitFor(QStringLiteral("probeField"), "acceptedCount", 1),
         .look = cardShadowVisible(QStringLiteral("probeCard"))},
        {.page = QStringLiteral("home"),
         .state = QStringLiteral("empty"),
         .act = [] { click(QStringLiteral("navHome")); },
         .until = waitFor(QStringLiteral("mainViewStack"), "currentIndex", 3)},
    };
    EXPECT_EQ(play(scenario), 0) << errors.toStdString();
    // A status of 0 is not enough: a single line on standard error during the run fails the test
    // as well.
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    // A name is made of the step's position, page and state: the third step, `protocols` and
    // `typed`, gives `03-protocols-typed.png`.
    EXPECT_EQ(saved_pictures(), (QStringList{"01-welcome-start.png", "02-protocols-probe.png", "03-protocols-typed.png",
                                             "04-protocols-accepted.png", "05-home-empty.png"}));
}

TEST_F(ScenarioPlayerTest, AStepNamingAMissingItemEndsTheProgramNamingTheStep)
{
    Scenario scenario;
    // The condition of the broken step already holds from step 1, so only its click can make it
    // fail. The third step is there to show that nothing is played after a failure.
    scenario.steps = {
        welcome_step(),
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("broken"),
         .act = [] { click(QStringLiteral("noSuchButton")); },
         .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)},
        {.page = QStringLiteral("protocols"),
         .state = QStringLiteral("never"),
         .act = [] { click(QStringLiteral("welcomeNext")); },
         .until = waitFor(QStringLiteral("mainViewStack"), "currentIndex", 0)},
    };
    EXPECT_NE(play(scenario), 0);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("Scenario step 02-welcome-broken failed: no item named \"noSuchButton\" under the main window")))
        << errors.toStdString();
    // The failing step leaves no picture, and a third file would mean that the player went on.
    EXPECT_EQ(saved_pictures(), QStringList{"01-welcome-start.png"});
}

TEST_F(ScenarioPlayerTest, AStateNotReachedInTimeEndsTheProgramWithWhatWasSeen)
{
    Scenario scenario;
    // Nothing acts in the second step, so the index stays at 0 and 5 cannot come. The short limit
    // keeps the test quick and appears again in the message, as do the wanted and the seen value.
    scenario.steps = {
        welcome_step(),
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("unreachable"),
         .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 5),
         .timeout = std::chrono::milliseconds(300)},
    };
    EXPECT_NE(play(scenario), 0);
    EXPECT_TRUE(errors.contains(QStringLiteral("Scenario step 02-welcome-unreachable failed: state not reached "
                                               "within 300 ms: welcomeStack.currentIndex == 5 "
                                               "(seen: welcomeStack.currentIndex == 0)")))
        << errors.toStdString();
}

TEST_F(ScenarioPlayerTest, ACardWithoutItsShadowFailsTheLookAtItsPicture)
{
    Scenario scenario;
    scenario.steps = {welcome_step(), workspace_with_probe_step(false)};
    // The look is added afterwards because the helper returns a step without one. The condition of
    // the step is met with or without the shadow, so the failure has to come from the look at the
    // picture.
    scenario.steps.back().look = cardShadowVisible(QStringLiteral("probeCard"));
    EXPECT_NE(play(scenario), 0);
    EXPECT_TRUE(errors.contains(QStringLiteral("Scenario step 02-protocols-probe failed: no shadow")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("the card \"probeCard\""))) << errors.toStdString();
}

TEST_F(ScenarioPlayerTest, ReaderCommandsWithoutASimulatedReaderEndTheProgram)
{
    Scenario scenario;
    // `scenario.reader` stays unset, so `reader()` throws inside the act. The condition would hold
    // at once and cannot be the cause of the failure.
    scenario.steps = {{.page = QStringLiteral("welcome"),
                       .state = QStringLiteral("cuvette"),
                       .act = [] { reader().insertCuvette(); },
                       .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)}};
    EXPECT_NE(play(scenario), 0);
    EXPECT_TRUE(errors.contains(
        QStringLiteral("Scenario step 01-welcome-cuvette failed: the scenario has no simulated reader")))
        << errors.toStdString();
}

// The reader on the virtual USB bus, in its own thread without any driver
// looking at it: its bus socket is where the variable says, it takes the
// control socket's commands, and a refused one names the step.
TEST_F(ScenarioPlayerTest, TheReaderOnTheVirtualUsbBusTakesCommandsAndARefusedOneEndsTheProgram)
{
    Scenario scenario;
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{QStringLiteral("ORV95009")};
    // On this road `reader()` throws, and `readerCommand()` is the way to the reader.
    scenario.readerRoad = ReaderRoad::VirtualUsb;
    // Both strings are filled by reference while play() runs and checked after it, so they have to
    // outlive the scenario's closures.
    QString state;
    QString knobs_refusal;
    scenario.steps = {
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("inserted"),
         .act =
             [&] {
                 // The cuvette goes in before the state is asked, so the answer must say
                 // `inserted`. It also stays in for the second step, whose insert is refused for
                 // that reason.
                 readerCommand(QStringLiteral("insert"));
                 state = readerCommand(QStringLiteral("state")).join(QLatin1Char('\n'));
                 // Caught here, the refusal becomes text to check and the step goes on; uncaught,
                 // it would end the scenario at step 1. If nothing were thrown, `knobs_refusal`
                 // would stay empty and its check below would fail.
                 try {
                     reader();
                 } catch (const StepFailure& failure) {
                     knobs_refusal = QString::fromStdString(failure.what());
                 }
             },
         .until = condition(QStringLiteral("the bus socket exists"),
                            [] { return QFileInfo(qEnvironmentVariable("ORV_VIRTUAL_HID_SOCKET")).exists(); })},
        {.page = QStringLiteral("welcome"),
         .state = QStringLiteral("twice"),
         .act = [] { readerCommand(QStringLiteral("insert")); },
         .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)},
    };
    EXPECT_NE(play(scenario), 0);
    EXPECT_TRUE(state.contains(QStringLiteral("cuvette: inserted"))) << state.toStdString();
    EXPECT_TRUE(state.contains(QStringLiteral("firmware version: 1"))) << state.toStdString();
    EXPECT_TRUE(knobs_refusal.contains(QStringLiteral("thread of its own"))) << knobs_refusal.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("Scenario step 02-welcome-twice failed: the simulated reader refused "
                                               "\"insert\": error: a cuvette is already in the slot")))
        << errors.toStdString();
    EXPECT_EQ(saved_pictures(), QStringList{QStringLiteral("01-welcome-inserted.png")});
    // The first step read this variable during the run. It must be gone afterwards, or the next
    // test in this process would inherit it.
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORV_VIRTUAL_HID_SOCKET"));
}

// The update service's index, fetched as the firmware catalogue fetches it:
// from the origin of ORV_FIRMWARE_UPDATE_URL, trusting only the certificate
// of ORV_FIRMWARE_UPDATE_CA, with full checks.
TEST_F(ScenarioPlayerTest, TheUpdateServiceOffersItsPackageAtTheOriginItsVariablesName)
{
    Scenario scenario;
    scenario.updateService = UpdateOffer{7, QStringLiteral("Faster start")};
    // The act starts the request, the condition polls `reply`, and the look reads the answer into
    // `index`, which is all that is used after the run.
    QNetworkReply* reply = nullptr;
    QJsonObject index;
    scenario.steps = {{.page = QStringLiteral("welcome"),
                       .state = QStringLiteral("index"),
                       .act =
                           [&] {
                               // The variables are read inside the act because they are set only
                               // while the scenario is played, as the last two checks confirm.
                               QFile ca(qEnvironmentVariable("ORV_FIRMWARE_UPDATE_CA"));
                               if (!ca.open(QIODevice::ReadOnly))
                                   throw StepFailure(QStringLiteral("no certificate file"));
                               QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
                               // This list replaces the default authorities and does not add to
                               // them, so a server with any other root fails the handshake.
                               tls.setCaCertificates(QSslCertificate::fromData(ca.readAll(), QSsl::Pem));
                               QNetworkRequest request(QUrl(qEnvironmentVariable("ORV_FIRMWARE_UPDATE_URL")
                                                            + QStringLiteral("/device-updates/info.json")));
                               request.setSslConfiguration(tls);
                               // The request goes on after the act returns, so the manager cannot
                               // be a local object. As a child of the window it lives through the
                               // polling and is deleted with it, and the reply, being the
                               // manager's child, goes too.
                               auto* network = new QNetworkAccessManager(&ScenarioPlayer::current()->main_window());
                               reply = network->get(request);
                           },
                       .until = condition(QStringLiteral("the index came"), [&] { return reply->isFinished(); })}};
    // A reply that failed is finished as well and meets the condition, so the error is checked
    // here. The body is read now, while the reply still exists.
    scenario.steps.front().look = [&](const QImage&) {
        if (reply->error() != QNetworkReply::NoError)
            throw StepFailure(reply->errorString());
        index = QJsonDocument::fromJson(reply->readAll()).object();
    };
    EXPECT_EQ(play(scenario), 0) << errors.toStdString();
    // A missing key gives an empty object and then empty strings, so a wrong index fails the
    // checks below without a crash. The offered number 7 arrives as the string "7".
    const QJsonObject entry = index.value(QStringLiteral("pimRose")).toObject();
    EXPECT_EQ(entry.value(QStringLiteral("version")).toString(), QStringLiteral("7"));
    EXPECT_EQ(entry.value(QStringLiteral("release_notes")).toString(), QStringLiteral("Faster start"));
    EXPECT_FALSE(entry.value(QStringLiteral("file")).toString().isEmpty());
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORV_FIRMWARE_UPDATE_URL"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORV_FIRMWARE_UPDATE_CA"));
}

} // namespace
} // namespace screenshots
