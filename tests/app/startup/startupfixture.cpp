/*
 * Runs the whole program inside the test process and acts on its first visible window. A routine
 * registered with Qt runs as each application object is made and calls the stored hook, which
 * starts a polling timer. The hook must therefore be set before run(). It stays set for later runs
 * until it is replaced or cleared.
 */
#include "startupfixture.h"

#include "programentry.h"

#include "foundation/util/locations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTimer>
#include <QWindow>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace startup_test {
namespace {

// Runs when start-up makes its application object.
std::function<void()> on_application_created;
bool made_before = false;
QString last_style;

void call_on_application_created()
{
    if (on_application_created)
        on_application_created();
    made_before = true;
}

} // namespace

void StartupTest::SetUp()
{
    std::filesystem::remove_all(orv::foundation::util::log_file_location(app_folder));
    std::filesystem::remove_all(orv::foundation::util::data_location(app_folder));
    // Registered once per process, since Qt keeps the routine for later application objects; a
    // second registration would start two timers per run.
    static const bool registered = [] {
        qAddPreRoutine(call_on_application_created);
        return true;
    }();
    (void)registered;
    // An empty action still closes the window, so run() can return.
    when_main_window_shown({});
}

void StartupTest::TearDown()
{
    // Drops captured references to the finished test's locals.
    on_application_created = nullptr;
}

int StartupTest::run(const QStringList& arguments)
{
    // Each run's logging manager registers the category loggers anew.
    spdlog::drop_all();
    std::vector<QByteArray> words{QByteArrayLiteral("Pimrose")};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    // The pointers refer to buffers owned by words, which must outlive run_program.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    // The closing null is not counted in argc: one argument gives argc 2 and three entries.
    argv.push_back(nullptr);
    return run_program(static_cast<int>(words.size()), argv.data());
}

void StartupTest::when_main_window_shown(std::function<void(QWindow& window)> action)
{
    on_application_created = [action = std::move(action)] {
        // Polled: the window is created and shown inside the event loop.
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
            const auto windows = QGuiApplication::topLevelWindows();
            for (QWindow* window : windows) {
                if (!window->isVisible())
                    continue;
                // Stopped before the action, which may run a nested event loop where another tick
                // would repeat it.
                timer->stop();
                last_style = QQuickStyle::name();
                if (action)
                    action(*window);
                window->close();
                return;
            }
        });
        timer->start();
    };
}

void StartupTest::leave_main_window_open()
{
    on_application_created = nullptr;
}

bool StartupTest::application_made_before()
{
    return made_before;
}

QString StartupTest::style_in_use()
{
    return last_style;
}

QStringList StartupTest::log_lines()
{
    QFile file(QString::fromStdString((orv::foundation::util::log_file_location(app_folder) / "Pimrose.log").string()));
    // A log that can't be opened reads as no lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool StartupTest::has_line(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(text); });
}

} // namespace startup_test
