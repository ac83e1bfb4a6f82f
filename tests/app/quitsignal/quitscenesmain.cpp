// pimrose-quit-scenes SCENE: Pimrose's own start-up, played to one of the
// states of quitscenes.h, where it waits to be told to quit. It writes the
// ready line once the state is reached; what happens next is the program's.
#include "quitscenes.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "devices/device.h"
#include "foundation/util/locations.h"
#include "protocolcontroller.h"
#include "quitsignalwatcher.h"
#include "readout/pimrose/pimroseworkflow.h"
#include "readoutcontroller.h"
#include "scenarioplayer.h"
#include "singlesamplereadout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

namespace {

using namespace screenshots;

// Standard output is buffered in blocks when it goes to a pipe. Without the flush, a process
// waiting for this line would not see it while the program sits in its scene.
void announce_ready()
{
    std::printf("%s\n", quit_scenes::ready_line);
    std::fflush(stdout);
}

// Needs a current player, so it is called from within steps and conditions, not while a scenario
// is being put together.
QQuickWindow& main_window()
{
    return ScenarioPlayer::current()->main_window();
}

// Has no action: it only waits until the welcome pages stand at index 0. Every scenario with steps
// begins with it, because the steps that follow click "welcomeNext".
Step first_start()
{
    return {.page = QStringLiteral("welcome"),
            .state = QStringLiteral("first-start"),
            .until = waitFor(QStringLiteral("welcomeStack"), "currentIndex", 0)};
}

// Leaves the welcome pages and goes to a workspace page, so it has to come directly after
// `first_start`. `index` must be the page that the button `navigation` leads to, as 0 for
// "navProtocols" and 3 for "navHome"; with another number the step would wait until its timeout.
Step workspace_page(const QString& navigation, int index, std::chrono::milliseconds timeout = state_timeout)
{
    return {.page = QStringLiteral("workspace"),
            .state = navigation,
            .act =
                [navigation] {
                    click(QStringLiteral("welcomeNext"));
                    click(navigation);
                },
            .until = pageShown(index),
            .timeout = timeout};
}

// The setup page of a new protocol named `name`.
Step protocol_shown(const QString& name)
{
    return {.page = QStringLiteral("setup"),
            .state = QStringLiteral("protocol"),
            .act = [name] { new_single_sample_protocol(name); },
            .until = waitFor(QStringLiteral("detailsNameField"), "text", name)};
}

// The setup page of a new protocol named `name`, then the state `last`.
std::vector<Step> on_new_protocol(const QString& name, Step last)
{
    return {first_start(), workspace_page(QStringLiteral("navProtocols"), 0), protocol_shown(name), std::move(last)};
}

// The cast gives null both when there is no protocol and when it is of another kind. Either way
// the step fails with a message instead of dereferencing null.
data::protocol::pimrose::PimroseProtocol& current_protocol()
{
    auto* protocol = qobject_cast<data::protocol::pimrose::PimroseProtocol*>(
        ProtocolController::create(nullptr, nullptr)->current_protocol());
    if (protocol == nullptr)
        throw StepFailure(QStringLiteral("no current protocol"));
    return *protocol;
}

// The name field holds `typed` and still has the focus: the edit is not
// finished, so the protocol keeps its old name.
Condition name_being_typed(const QString& typed, const QString& old_name)
{
    return allOf({waitFor(QStringLiteral("detailsNameField"), "text", typed),
                  waitFor(QStringLiteral("detailsNameField"), "activeFocus", true),
                  condition(QStringLiteral("the protocol keeps its old name"), [old_name] {
                      return QString::fromStdString(current_protocol().name()) == old_name;
                  })});
}

// At the end the field reads "Typed before the signal" while the protocol is still called "Named
// before typing".
Scenario name_typed()
{
    const QString typed = QString::fromLatin1(quit_scenes::typed_protocol_name);
    const QString old_name = QStringLiteral("Named before typing");
    return {.steps = on_new_protocol(old_name,
                      {.page = QStringLiteral("setup"),
                       .state = QStringLiteral("name-typed"),
                       .act =
                           [typed] {
                               // Ctrl+A selects the old name, so that the typed text replaces it;
                               // otherwise the field would hold both and the condition on its text
                               // would not be met. No Return or Tab follows, since that would
                               // finish the edit.
                               key(QStringLiteral("detailsNameField"), Qt::Key_A, Qt::ControlModifier);
                               type(QStringLiteral("detailsNameField"), typed);
                           },
                       .until = name_being_typed(typed, old_name)}),
            .whenPlayed = announce_ready};
}

// A readout waits for its sample; the sample's name field has the focus, as
// a readout gives it, and the person types the name there.
Scenario readout_scene()
{
    const QString typed = QString::fromLatin1(quit_scenes::typed_sample_name);
    Scenario scenario{
        .steps = {first_start(),
                  {.page = QStringLiteral("readout"),
                   .state = QStringLiteral("reader-listed"),
                   .act =
                       [] {
                           click(QStringLiteral("welcomeNext"));
                           click(QStringLiteral("navReadout"));
                       },
                   .until = allOf({pageShown(1),
                                   condition(QStringLiteral("the simulated reader is opened and calibrated"), [] {
                                       // The device can still be null while the condition is being
                                       // polled, so the null test has to stand before the
                                       // descriptor is read.
                                       const orv::devices::Device* device =
                                           ReadoutController::create(nullptr, nullptr)->current_device();
                                       return readerOpened(QString::fromLatin1(quit_scenes::reader_serial))
                                           && device != nullptr
                                           && device->descriptor(orv::devices::Device::DF_Calibration).toBool();
                                   })}),
                   .timeout = std::chrono::seconds(30)},
                  {.page = QStringLiteral("readout"),
                   .state = QStringLiteral("second-sample-waits"),
                   .act =
                       [] {
                           // One direct readout per sample keeps the protocol minimal: a single
                           // value fills `OD[0]`, and a value of 0.42 evaluates to 0.42 * 10 =
                           // 4.2.
                           auto& protocol = new_single_sample_protocol(QString::fromLatin1(quit_scenes::readout_protocol_name));
                           protocol.set_analysis(data::protocol::Analysis::Direct);
                           protocol.set_readout_count(1);
                           protocol.set_evaluation_formula("OD[0]*10");
                           // Started as the setup page's "Run" starts it; the
                           // offscreen window is too small to show that button.
                           ProtocolController::create(nullptr, nullptr)
                               ->run_current_protocol(ReadoutController::create(nullptr, nullptr)->current_device());
                           // The next statement dereferences the current workflow without a test,
                           // so it must not be reached before the workflow exists.
                           wait_for_readout([] { return ReadoutController::create(nullptr, nullptr)->current_workflow() != nullptr; },
                                            QStringLiteral("the readout starts"));
                           // Measures the first sample, so that the readout moves on and waits for
                           // the second, whose name is typed in the next step.
                           measure_waiting_entry(*qobject_cast<readout::pimrose::PimroseWorkflow*>(
                                                     ReadoutController::create(nullptr, nullptr)->current_workflow()),
                                                 0.42);
                       },
                   .until = {QStringLiteral("the next sample's name field has the focus"),
                             [](QString& seen) {
                                 // Besides deciding, the condition describes in `seen` what it
                                 // found, for instance "page 1, nothing focused", or the focused
                                 // item's object name and class. This tells a focus that went
                                 // elsewhere from a page that never came.
                                 const QQuickItem* focused = main_window().activeFocusItem();
                                 seen = QStringLiteral("page %1, ").arg(object(QStringLiteral("mainViewStack"))->property("currentIndex").toInt()) + (focused != nullptr ? focused->objectName() + QLatin1Char(' ')
                                         + QString::fromLatin1(focused->metaObject()->className())
                                                           : QStringLiteral("nothing focused"));
                                 return focused != nullptr && focused->objectName() == QLatin1String("readoutName");
                             }},
                   .timeout = std::chrono::seconds(30)},
                  {.page = QStringLiteral("readout"),
                   .state = QStringLiteral("sample-name-typed"),
                   .act =
                       [typed] {
                           // The keys go to the window and land in whatever item has the focus,
                           // which is why the step before waits for "readoutName" to have it.
                           // Characters outside Latin-1 would become 0 here, so the typed name has
                           // to keep to that set.
                           for (const QChar letter : typed)
                               QTest::keyClick(&main_window(), letter.toLatin1());
                       },
                   .until = condition(QStringLiteral("the focused name field holds the typed name"), [typed] {
                       const QQuickItem* focused = main_window().activeFocusItem();
                       return focused != nullptr && focused->property("text").toString() == typed;
                   })}},
        .whenPlayed = announce_ready};
    // Only this scene has a simulated reader. Its serial is the one the "reader-listed" step waits
    // for, so both use the same constant.
    scenario.reader = orv::tools::readersim::SimulatedReader::Identity{
        QString::fromLatin1(quit_scenes::reader_serial), QStringLiteral("quit-reader"), 7311};
    return scenario;
}

// Another program's write transaction on the database: the program's own
// writes wait for it in vain and are refused.
class DatabaseLock
{
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write of its own; a plain BEGIN
    // would lock nothing yet. The path has to be the file the program itself has open, or its
    // writes would go through. The lock lasts until `release()`.
    void take()
    {
        const auto file = orv::foundation::util::data_location("Orvane/Pimrose") / "pmr_db.sqlite3";
        if (sqlite3_open(file.c_str(), &m_db) != SQLITE_OK
            || sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StepFailure(QStringLiteral("the database could not be locked: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    // The transaction holds no changes, so committing it only gives up the lock and leaves the
    // data as it was.
    void release()
    {
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

// Global because one callback takes the lock and another releases it: the step's action and the
// scenario's `whenPlayed`.
DatabaseLock database_lock;

// The database refused the protocol's new name, again when the window was
// closed, and the window asks; the database takes writes again by the time
// the program is told to quit.
Scenario quit_question()
{
    const QString refused = QString::fromLatin1(quit_scenes::refused_protocol_name);
    return {.steps = on_new_protocol(QStringLiteral("Stored at first"),
                      {.page = QStringLiteral("setup"),
                       .state = QStringLiteral("quit-question"),
                       .act =
                           [refused] {
                               // The order matters: the lock comes first, so that the new name
                               // cannot be stored, and the window is closed last, with the
                               // document still unstored, which brings up the question. The
                               // refused writes wait before they give up, and the step allows 60
                               // seconds for it.
                               database_lock.take();
                               current_protocol().set_name(refused.toStdString());
                               main_window().close();
                           },
                       .until = waitFor(QStringLiteral("unstoredDocumentsDialog"), "opened", true),
                       .timeout = std::chrono::seconds(60)}),
            .whenPlayed =
                [] {
                    // Released before the ready line is written: whoever reads the line may send
                    // the signal at once, and the database has to take writes again by then.
                    database_lock.release();
                    announce_ready();
                }};
}

Scenario idle()
{
    return {.steps = {first_start(), workspace_page(QStringLiteral("navHome"), 3)}, .whenPlayed = announce_ready};
}

// The message window of a database that cannot be opened runs before any
// main window exists: it is looked for from the application's start.
void announce_message_window()
{
    // Runs as a pre-routine, while the application object is being constructed; `instance()` is
    // already set, so the timer can belong to it. The timer first fires once an event loop runs,
    // and the message box's own loop is enough.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A box that has been created but not shown does not count, or the line would come too
            // early. The timer stops before announcing, so the line is written once.
            if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) {
                timer->stop();
                announce_ready();
                return;
            }
        }
    });
    timer->start();
}

} // namespace

// Picks the scenario named by the single argument and hands it to the player. A wrong number of
// arguments or an unknown scene ends the program with 2 before any start-up.
int main(int argc, char* argv[])
{
    // Comes first, so that the handlers are in place before the start-up and long before the ready
    // line invites a signal.
    QuitSignalWatcher::install_handlers();
    if (argc != 2) {
        std::fprintf(stderr, "usage: pimrose-quit-scenes SCENE\n");
        return 2;
    }
    const char* scene = argv[1];
    // Stays empty for "database-window": that scene has no steps, and its ready line comes from
    // the timer of `announce_message_window`. The pre-routine has to be added before the
    // application is constructed.
    Scenario scenario;
    // The scene names are plain C strings, so `==` would compare addresses and not the text.
    if (std::strcmp(scene, quit_scenes::idle) == 0)
        scenario = idle();
    else if (std::strcmp(scene, quit_scenes::name_typed) == 0)
        scenario = name_typed();
    else if (std::strcmp(scene, quit_scenes::readout) == 0)
        scenario = readout_scene();
    else if (std::strcmp(scene, quit_scenes::quit_question) == 0)
        scenario = quit_question();
    else if (std::strcmp(scene, quit_scenes::database_window) == 0)
        qAddPreRoutine(announce_message_window);
    else {
        std::fprintf(stderr, "pimrose-quit-scenes: unknown scene %s\n", scene);
        return 2;
    }
    // The scene's name is no document to open.
    return play_scenario(1, argv, scenario);
}
