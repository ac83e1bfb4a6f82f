// Times the start of the optimised Pimrose under Xvfb, from launch to the
// first frame of its main window, as the median of several runs:
//
// - on an empty profile: a first start, which shows the welcome page;
// - on a profile with 1,000 protocols and 1,000 assays (each with a reading),
//   written through the application's own storage, whose first frame is the
//   workspace with its lists filled: once as the first start on this machine, with no caches,
//   and once as a later start, with the caches that one earlier start of the
//   program left in the profile (Mesa's compiled shaders, Qt's shader cache),
//   as a user who has stored documents has them;
// - on profiles with 10,000 and with 20,000 protocols and as many assays, as
//   later starts: the first against twice the later start with 1,000, the
//   second against twice the one with 10,000. A start whose cost grows with
//   the stored documents, not faster, stays within both. Last, what each
//   stored pair costs: each later start divided by its pairs, and what the
//   pairs add from 1,000 to 10,000 and from 10,000 to 20,000;
// - the quit of the 10,000 and 20,000 profiles (SIGTERM right after the first
//   frame to the end of the program), against ten times the quit with 1,000
//   and twice the quit with 10,000.
//
// The program logs one line when its main window has swapped its first
// frame, naming the page and the number of listed documents; the time is
// taken when that line arrives, and a run that lists other documents than
// were stored stops the benchmark. Every run starts from a fresh copy of its
// profile (settings, database and caches), in a network namespace with only
// loopback (the few milliseconds of `unshare` count into the figures).
#include "bench/support/benchmark.h"

#include "data/applicationsettings.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/wellmeasurement.h"
#include "data/documentdatamanagers.h"
#include "data/labels.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/database.h"
#include "foundation/util/locations.h"
#include "foundation/util/timepoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace bench = orv::bench;
using seconds = std::chrono::duration<double>;

constexpr int runs = 5;
constexpr int stored_documents = 1000;
constexpr int many_stored_documents = 10000;
constexpr int most_stored_documents = 20000;
constexpr seconds first_frame_target{1.2};
constexpr seconds filled_workspace_target{2.0};
constexpr std::chrono::seconds run_limit{60};
const QString first_frame_line = QStringLiteral("Main window showed its first frame");

// Raised on a broken setup; unwinding stops the started program and the
// X server and removes the profiles.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// The folders a profile keeps: home, data, settings and caches, all below
// one root, as the environment of the started program names them.
QProcessEnvironment profile_environment(const QString& root, const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const char* folder : {"/home", "/data", "/config", "/cache", "/runtime"})
        QDir().mkpath(root + QString::fromLatin1(folder));
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                 | QFileDevice::ExeOwner);
    return environment;
}

// Points this process at the profile, so that the application's storage and
// settings classes write where the started program will read.
void use_profile(const QProcessEnvironment& environment)
{
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
}

// One reading of a sample, as every assay of a readout that measured holds:
// the application removes an assay without readings at start, as left by a
// readout that ended before its first measurement.
void add_reading(data::assay::pimrose::PimroseAssay& assay)
{
    data::UnknownLabel label;
    label.name = "Sample 1";
    label.short_name = "S1";
    data::assay::WellMeasurement reading;
    reading.value = 0.25;
    reading.timestamp = orv::foundation::util::current_timepoint();
    assay.add_measurement(reading, label);
}

// `count` protocols and `count` assays of them, each with a reading, stored
// as the application stores them, and the settings of a user past the
// welcome page.
void fill_profile(const QProcessEnvironment& environment, int count)
{
    use_profile(environment);
    const auto database = std::make_shared<orv::foundation::data::Database>(
        "pmr_db", orv::foundation::data::DatabaseModifier{"Pimrose", "2026.6.0.1"},
        orv::foundation::util::data_location("Orvane/Pimrose"));
    data::PimroseProtocolStorage protocols(database, data::protocol_collection, data::pimrose_scope);
    data::PimroseAssayStorage assays(database, data::assay_collection, data::pimrose_scope);
    for (int i = 0; i < count; ++i) {
        data::protocol::pimrose::PimroseProtocol protocol;
        protocol.set_name(fmt::format("Total protein (Bradford) #{}", i + 1));
        data::store_pimrose_protocol_entry(protocols, protocol);
        data::assay::pimrose::PimroseAssay assay(protocol);
        assay.set_name(fmt::format("Bradford run #{}", i + 1));
        add_reading(assay);
        data::store_pimrose_assay_entry(assays, assay);
    }
    data::ApplicationSettings settings;
    settings.register_protocol_type(int(data::ApplicationSettings::ProtocolType::Pimrose));
}

void copy_folder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copy_folder(entry.filePath(), target);
        else if (!QFile::copy(entry.filePath(), target))
            fail(fmt::format("cannot copy {}", entry.filePath().toStdString()));
    }
}

// One Xvfb server for the runs, on the display number it picks itself.
// Other programs start and stop X servers of their own meanwhile (test runs
// under xvfb-run, screenshot scenarios); a server of theirs that gives up may
// take our display's socket with it. So before each run the server is checked
// through the socket the started program connects to (in its own network
// namespace only the socket file is reachable, not the abstract one), and
// started again where it is gone.
class VirtualScreen
{
public:
    VirtualScreen() { start(); }
    ~VirtualScreen() { stop(); }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // The display of a server that is up, started again when it is not.
    const QString& display()
    {
        if (!reachable()) {
            fmt::print(stderr, "bench_startup: the X server on {} is gone, starting another\n",
                       m_display.toStdString());
            stop();
            start();
            if (!reachable())
                fail("the restarted Xvfb cannot be reached");
        }
        return m_display;
    }

private:
    void start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            fail("Xvfb is not installed (Debian package xvfb)");
        m_server = std::make_unique<QProcess>();
        // -displayfd 1: the server writes its display number to standard
        // output once it accepts clients. -noreset: without it the server
        // resets when one start's program leaves and refuses the next
        // start's connection meanwhile.
        m_server->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                               QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server->waitForStarted())
            fail("Xvfb did not start");
        QByteArray number;
        while (!number.contains('\n')) {
            if (!m_server->waitForReadyRead(10'000))
                fail("Xvfb named no display");
            number += m_server->readAllStandardOutput();
        }
        m_number = QString::fromLatin1(number.trimmed());
        m_display = QStringLiteral(":") + m_number;
    }

    void stop()
    {
        if (!m_server)
            return;
        m_server->terminate();
        if (!m_server->waitForFinished(10'000)) {
            m_server->kill();
            m_server->waitForFinished();
        }
        m_server.reset();
    }

    // Our server still runs and accepts a client on its socket file.
    bool reachable() const
    {
        if (!m_server || m_server->state() != QProcess::Running)
            return false;
        QLocalSocket probe;
        probe.connectToServer(QStringLiteral("/tmp/.X11-unix/X") + m_number);
        const bool connected = probe.waitForConnected(2000);
        probe.abort();
        return connected;
    }

    std::unique_ptr<QProcess> m_server;
    QString m_number;
    QString m_display;
};

struct Run
{
    seconds firstFrame{};
    QString shown; // the rest of the first-frame line: the page and the lists
    seconds quit{}; // from SIGTERM right after the first frame to the end
};

// A start that could not reach its X server: the display went away under it.
struct DisplayLost
{
};

const QString no_display_line = QStringLiteral("could not connect to display");

// Starts the program on the profile and waits for its first frame; then asks
// it to quit.
std::variant<Run, DisplayLost> start_and_wait(const QString& profile, const QString& display)
{
    QProcess program;
    program.setProcessEnvironment(profile_environment(profile, display));
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // In a network namespace of its own with only loopback: the program looks
    // for readers and updates, and no packet of a benchmark leaves the machine.
    program.start(QStringLiteral("unshare"), {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("ip link set lo up && exec \"$0\""),
                                              QStringLiteral(ORV_PIMROSE_PROGRAM)});
    if (!program.waitForStarted())
        fail("Pimrose did not start");
    std::optional<Run> run;
    QByteArray pending;
    QByteArray output;
    while (!run) {
        if (clock.elapsed() > std::chrono::milliseconds(run_limit).count())
            fail("no first frame within a minute; output:\n" + output.toStdString());
        if (!program.waitForReadyRead(1000)) {
            if (program.state() != QProcess::Running) {
                if (QString::fromUtf8(output).contains(no_display_line))
                    return DisplayLost{};
                fail("Pimrose ended before its first frame; output:\n" + output.toStdString());
            }
            continue;
        }
        const QByteArray read = program.readAll();
        output += read;
        pending += read;
        for (qsizetype end; !run && (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QString line = QString::fromUtf8(pending.left(end));
            const auto at = line.indexOf(first_frame_line);
            if (at >= 0)
                run = Run{std::chrono::nanoseconds(clock.nsecsElapsed()),
                          line.mid(at + first_frame_line.size()).remove(QRegularExpression(QStringLiteral("^[: ]+")))};
        }
    }
    QElapsedTimer quitting;
    quitting.start();
    program.terminate();
    if (!program.waitForFinished(30'000)) {
        program.kill();
        program.waitForFinished();
    }
    run->quit = std::chrono::nanoseconds(quitting.nsecsElapsed());
    return *run;
}

// Starts the program on `profile` itself (its caches stay in the profile),
// on a server that is up; a start whose display went away under it is made
// again on a new server.
Run start_on_screen(const QString& profile, VirtualScreen& screen)
{
    constexpr int attempts = 3;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto outcome = start_and_wait(profile, screen.display());
        if (auto* run = std::get_if<Run>(&outcome))
            return *run;
    }
    fail("Pimrose could not reach an X server in three starts");
}

// Starts the program on a fresh copy of the profile, which stays as it was.
Run run_once(const QString& profile, VirtualScreen& screen)
{
    QTemporaryDir copy(QDir::tempPath() + QStringLiteral("/orv-bench-startup-run-XXXXXX"));
    copy_folder(profile, copy.path());
    return start_on_screen(copy.path(), screen);
}

// The median of the runs on `profile`, each of which must show `shown` (the
// page, and the listed documents): a start that lists fewer documents than
// were stored measures something else.
struct Medians
{
    seconds start; // launch to first frame
    seconds quit;  // SIGTERM to the end
};

Medians median_start(const QString& profile, VirtualScreen& screen, const QString& shown)
{
    std::vector<seconds> starts;
    std::vector<seconds> quits;
    for (int i = 0; i < runs; ++i) {
        const Run run = run_once(profile, screen);
        if (run.shown != shown)
            fail(fmt::format("the first frame showed {}, not {}", run.shown.toStdString(), shown.toStdString()));
        starts.push_back(run.firstFrame);
        quits.push_back(run.quit);
    }
    return {bench::median(starts), bench::median(quits)};
}

// What the first frame shows with `count` stored protocols and assays.
QString workspace_shown(int count)
{
    return QStringLiteral("the workspace, %1 protocols and %1 assays listed").arg(count);
}

// Reports the median start on `profile` against `target`; answers the
// medians of the start and the quit.
Medians report_profile(const std::string& name, const QString& profile, VirtualScreen& screen,
                       const QString& shown, seconds target, const std::string& target_name = {})
{
    const Medians medians = median_start(profile, screen, shown);
    bench::report_ratio(fmt::format("{}: launch to first frame ({})", name, shown.toStdString()),
                        fmt::format("{} (median of {})", bench::format_duration(medians.start), runs),
                        medians.start / target,
                        target_name.empty() ? fmt::format("the {:.1f} s target", target.count()) : target_name);
    return medians;
}

// Reports the median quit of a profile against `reference` (twice the quit
// of a profile half as large, or a tenth as large).
void report_quit(const std::string& name, seconds quit, seconds reference, const std::string& reference_name)
{
    bench::report_ratio(fmt::format("{}: SIGTERM after the first frame to the end", name),
                        fmt::format("{} (median of {})", bench::format_duration(quit), runs), quit / reference,
                        reference_name);
}

std::string documents_text(int count)
{
    return fmt::format("{} protocols and {} assays", count, count);
}

// A profile of `count` stored pairs, started once so that it holds the
// caches of an earlier start.
QString started_profile(const QString& profiles, const QString& name, int count, const QString& settings_from,
                        VirtualScreen& screen)
{
    const QString profile = profiles + QLatin1Char('/') + name;
    fill_profile(profile_environment(profile, screen.display()), count);
    // This process keeps the settings file of the first profile it wrote;
    // the user's settings go along with the copy.
    if (!settings_from.isEmpty())
        copy_folder(settings_from + QStringLiteral("/config"), profile + QStringLiteral("/config"));
    start_on_screen(profile, screen);
    return profile;
}

// The later start of a profile divided by its stored pairs (the fixed cost
// of a start included).
void report_cost_per_pair(int count, seconds start)
{
    bench::report(fmt::format("later start per stored pair, {} pairs", count), bench::format_duration(start / count));
}

// What each stored pair adds to the later start, between two profiles.
void report_cost_per_added_pair(int from_count, seconds from, int to_count, seconds to)
{
    const double pairs = to_count - from_count;
    bench::report(fmt::format("later start, each stored pair from {} to {}", from_count, to_count),
                  bench::format_duration((to - from) / pairs));
}

void run_benchmark()
{
    QTemporaryDir profiles(QDir::tempPath() + QStringLiteral("/orv-bench-startup-XXXXXX"));
    if (!profiles.isValid())
        fail("no temporary folder");
    VirtualScreen screen;

    const QString empty = profiles.filePath(QStringLiteral("empty"));
    profile_environment(empty, screen.display());
    report_profile("empty profile (first start)", empty, screen, QStringLiteral("the welcome page"),
                   first_frame_target);

    const QString filled = profiles.filePath(QStringLiteral("filled"));
    fill_profile(profile_environment(filled, screen.display()), stored_documents);
    const std::string documents = documents_text(stored_documents);
    report_profile(documents + ", first start (no caches)", filled, screen, workspace_shown(stored_documents),
                   filled_workspace_target);
    start_on_screen(filled, screen);
    const Medians later = report_profile(documents + ", later start (the caches of one earlier start)", filled,
                                         screen, workspace_shown(stored_documents), filled_workspace_target);

    const std::string many_documents = documents_text(many_stored_documents);
    const QString many = started_profile(profiles.path(), QStringLiteral("many"), many_stored_documents, filled, screen);
    const Medians many_later = report_profile(many_documents + ", later start", many, screen,
                                              workspace_shown(many_stored_documents), 2 * later.start,
                                              fmt::format("twice the later start with {}", documents));

    const std::string most_documents = documents_text(most_stored_documents);
    const QString most = started_profile(profiles.path(), QStringLiteral("most"), most_stored_documents, filled, screen);
    const Medians most_later = report_profile(most_documents + ", later start", most, screen,
                                              workspace_shown(most_stored_documents), 2 * many_later.start,
                                              fmt::format("twice the later start with {}", many_documents));

    report_quit(many_documents, many_later.quit, 10 * later.quit, fmt::format("ten times the quit with {}", documents));
    report_quit(most_documents, most_later.quit, 2 * many_later.quit,
                fmt::format("twice the quit with {}", many_documents));

    report_cost_per_pair(stored_documents, later.start);
    report_cost_per_pair(many_stored_documents, many_later.start);
    report_cost_per_pair(most_stored_documents, most_later.start);
    report_cost_per_added_pair(stored_documents, later.start, many_stored_documents, many_later.start);
    report_cost_per_added_pair(many_stored_documents, many_later.start, most_stored_documents, most_later.start);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
    // The storage logs where it opens; the report has one line per case.
    spdlog::set_level(spdlog::level::warn);

    try {
        run_benchmark();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_startup: {}\n", error.what());
        return 1;
    }
    return 0;
}
