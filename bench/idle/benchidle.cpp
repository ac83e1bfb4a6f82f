// Counts how often the main thread of the application wakes while nothing
// happens, on each of the workspace's four pages, with a simulated network
// reader attached and open: a view at rest should leave the event loop
// asleep (target: under 10 wake-ups a second).
//
// The program runs twice. Started by hand, it makes a profile in a temporary
// folder (the settings of a user past the welcome page) and starts itself
// again in a network namespace with only loopback, beside orv-reader-sim.
// The second run is the application (offscreen platform, Qt Quick's software
// renderer), with a hook on its main window: once the reader is open it
// shows each page, lets it settle and counts the main thread's voluntary
// context switches (each one a sleep that ended) and its processor time from
// another thread, so that the count itself wakes nobody. It writes one line
// per page into a file that the first run reports from.
#include "bench/support/benchmark.h"

#include "data/applicationsettings.h"
#include "programentry.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace bench = orv::bench;
using namespace std::chrono_literals;

constexpr char report_variable[] = "ORV_BENCH_IDLE_REPORT";
constexpr char simulator_pid_variable[] = "ORV_BENCH_IDLE_SIMULATOR";
constexpr char reader_serial[] = "ORV95001";
constexpr double wakeups_target = 10.0;
constexpr auto settle_time = 3s;
constexpr auto measured_time = 5s;
constexpr auto reader_limit = 60s;

struct Page
{
    int index; // in the workspace's page stack
    const char* name;
};
constexpr Page pages[] = {{0, "protocol setup"}, {1, "readout"}, {2, "results"}, {3, "home"}};

// ---- The first run: profile, namespace, simulator, report.

int run_outside()
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/orv-bench-idle-XXXXXX"));
    if (!root.isValid()) {
        fmt::print(stderr, "bench_idle: no temporary folder\n");
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QString::fromLatin1(name), folder);
        qputenv(name, folder.toLocal8Bit());
    }
    {
        // Past the welcome page: the workspace comes up.
        data::ApplicationSettings settings;
        settings.register_protocol_type(int(data::ApplicationSettings::ProtocolType::Pimrose));
    }
    const QString report = root.filePath(QStringLiteral("report.txt"));
    environment.insert(QString::fromLatin1(report_variable), report);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(root.filePath(QStringLiteral("console.txt")));
    program.start(QStringLiteral("unshare"),
                  {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("ip link set lo up || exit 1; \"$1\" --quiet --serial %1 & export %2=$!; exec \"$0\"")
                       .arg(QString::fromLatin1(reader_serial), QString::fromLatin1(simulator_pid_variable)),
                   QCoreApplication::applicationFilePath(), QStringLiteral(ORV_READER_SIM_PROGRAM)});
    if (!program.waitForStarted() || !program.waitForFinished(-1) || program.exitCode() != 0) {
        QFile console(root.filePath(QStringLiteral("console.txt")));
        console.open(QIODevice::ReadOnly);
        const QByteArray output = console.readAll();
        const qsizetype failure = output.lastIndexOf("bench_idle: ");
        fmt::print(stderr, "bench_idle: the application run failed; the end of its output:\n{}\n{}\n",
                   output.right(2000).toStdString(),
                   failure >= 0 ? output.mid(failure, output.indexOf('\n', failure) - failure).toStdString() : "");
        return 1;
    }
    std::ifstream lines(report.toStdString());
    std::string name;
    double wakeups = 0;
    double core = 0;
    while (std::getline(lines, name, '\t') && lines >> wakeups >> core) {
        lines.ignore();
        bench::report_ratio(fmt::format("idle main thread, {} page, reader attached", name),
                            fmt::format("{:.1f} wake-ups/s, {:.2f} % of a core", wakeups, core),
                            wakeups / wakeups_target, fmt::format("the {:.0f} wake-ups/s target", wakeups_target));
    }
    return 0;
}

// ---- The second run: the application and its hook.

// Voluntary context switches of one thread of this process.
long voluntary_switches(pid_t thread)
{
    std::ifstream status(fmt::format("/proc/self/task/{}/status", thread));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:"))
            return std::stol(line.substr(line.find(':') + 1));
    }
    throw std::runtime_error("no context switch count in /proc");
}

// The item of that name below `item` in the item tree (a loaded page is no
// QObject child of its loader's parent).
QQuickItem* find_item(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find_item(child, name))
            return found;
    }
    return nullptr;
}

std::chrono::nanoseconds cpu_time(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Shows the pages one after the other once the reader is open, measuring
// each at rest, then quits the application.
class IdleMeter : public QObject
{
public:
    IdleMeter(QQmlApplicationEngine& engine, QQuickWindow& window)
        : QObject(&window)
        , m_window(window)
        , m_main_thread(gettid())
        , m_report(qEnvironmentVariable(report_variable).toStdString())
    {
        pthread_getcpuclockid(pthread_self(), &m_main_clock);
        const int type = qmlTypeId("Orvane.App", 1, 0, "HomeController");
        auto* home = engine.singletonInstance<QObject*>(type);
        m_devices = home ? qobject_cast<QAbstractItemModel*>(home->property("devices").value<QObject*>()) : nullptr;
        // Once the event loop runs, which is what quitting needs.
        QTimer::singleShot(0, this, [this] {
            if (!m_devices)
                return finish("the device list is missing");
            wait_for_reader(std::chrono::steady_clock::now() + reader_limit);
        });
    }

private:
    bool reader_open() const
    {
        const int open_role = m_devices->roleNames().key("open", -1);
        for (int row = 0; row < m_devices->rowCount(); ++row) {
            if (m_devices->index(row, 0).data(open_role).toBool())
                return true;
        }
        return false;
    }

    void wait_for_reader(std::chrono::steady_clock::time_point limit)
    {
        m_stack = find_item(m_window.contentItem(), QStringLiteral("mainViewStack"));
        if (m_stack && reader_open())
            return show_page(0);
        if (std::chrono::steady_clock::now() > limit)
            return finish(m_stack ? "the simulated reader was not opened within a minute"
                                  : "no workspace page stack within a minute");
        QTimer::singleShot(200ms, this, [this, limit] { wait_for_reader(limit); });
    }

    void show_page(std::size_t page)
    {
        if (page == std::size(pages))
            return finish({});
        m_stack->setProperty("currentIndex", pages[page].index);
        QTimer::singleShot(settle_time, this, [this, page] { measure(page); });
    }

    // The count runs on a thread of its own; its result comes back queued.
    void measure(std::size_t page)
    {
        std::thread([this, page] {
            const long switches_before = voluntary_switches(m_main_thread);
            const auto cpu_before = cpu_time(m_main_clock);
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(measured_time);
            const long switches = voluntary_switches(m_main_thread) - switches_before;
            const auto cpu = cpu_time(m_main_clock) - cpu_before;
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            QMetaObject::invokeMethod(this, [this, page, switches, cpu, elapsed] {
                m_report << pages[page].name << '\t' << double(switches) / elapsed.count() << ' '
                         << 100.0 * std::chrono::duration<double>(cpu).count() / elapsed.count() << '\n';
                show_page(page + 1);
            }, Qt::QueuedConnection);
        }).detach();
    }

    void finish(const std::string& failure)
    {
        if (const char* simulator = std::getenv(simulator_pid_variable))
            ::kill(std::atoi(simulator), SIGTERM);
        m_report.close();
        if (!failure.empty())
            fmt::print(stderr, "bench_idle: {}\n", failure);
        QCoreApplication::exit(failure.empty() ? 0 : 1);
    }

    QQuickWindow& m_window;
    QObject* m_stack = nullptr;
    QAbstractItemModel* m_devices = nullptr;
    pid_t m_main_thread;
    clockid_t m_main_clock{};
    std::ofstream m_report;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty(report_variable)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
        return run_outside();
    }
    return run_program(argc, argv, [](QQmlApplicationEngine& engine, QQuickWindow& window) {
        new IdleMeter(engine, window); // a child of the window
    });
}
