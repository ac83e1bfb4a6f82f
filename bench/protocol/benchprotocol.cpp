// Times the reader protocol in two ways.
//
// The protocol handler's own cost: frames per second of CPU through its send
// path (queue, flow control, encode, hand-out) and its receive path (decode,
// match to the awaiting request, complete), with the handler fed directly and
// only its own calls timed. The simulated reader's answers are collected
// between the timed parts.
//
// End to end: data-field reads and a 1 MiB file write through the device
// handler, whose 1 ms pump paces the exchange, and the simulated reader on the
// in-process transport; then the same file write over a transport that admits
// one 64-byte frame per millisecond each way (a full-speed USB HID interrupt
// endpoint), as a fraction of that link's payload ceiling and of the bound
// that the flow control sets on such a link, with the credit cycle
// as the link saw it (`--timeline` prints 40 ms of it frame by frame,
// `--paced` runs the paced write alone).
#include "bench/support/benchmark.h"
#include "pacedtransport.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/files.h"
#include "devicedrivers/orvane/hid/report/request/heartbeat.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devices/deviceinfo.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/readersimulator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace bench = orv::bench;
namespace hid = orv::devices::orvane::hid;
namespace report = hid::report;
namespace sim = orv::tools::readersim;
using clock_type = std::chrono::steady_clock;
using seconds = std::chrono::duration<double>;
using ReturnCode = report::Report::ReturnCode;

constexpr quint16 read_field = hid::DD_SERIAL_NO;
constexpr quint16 written_file = hid::DF_CUSTOM;
constexpr std::size_t bulk_bytes = 1024 * 1024;
constexpr double chunk_payload = 52.0; // bulk payload bytes per frame
constexpr double link_frames_per_second = 1000.0;

[[noreturn]] void fail(const std::string& what)
{
    fmt::print(stderr, "bench_protocol: {}\n", what);
    std::exit(1);
}

// Runs the event loop until `done` holds; a run that does not finish in time
// is a broken setup, not a slow one.
void run_until(const std::function<bool()>& done, std::chrono::seconds limit, const char* what)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            fail(fmt::format("{} did not finish within {} s", what, limit.count()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

// A completion callback that counts successes and stops on any failure.
report::Report::Callback count_into(int& settled, const char* what)
{
    return report::Report::CompletionCallback([&settled, what](ReturnCode code, const std::any&, quint32) {
        if (code != ReturnCode::Ok)
            fail(fmt::format("{} failed with code {}", what, static_cast<int>(code)));
        ++settled;
    });
}

// A protocol handler set up as the driver sets up the Pimrose reader's.
std::unique_ptr<report::ProtocolHandler> make_protocol_handler()
{
    auto handler = std::make_unique<report::ProtocolHandler>(
        std::make_unique<report::ProtocolHandler::RequestReportHandler>(),
        std::make_unique<report::ProtocolHandler::ResponseReportHandler>(), report::ProtocolHandler::RequesterPc,
        report::SupportedApiVersion::Version1, false);
    auto& requests = handler->requestHandler();
    requests.registerReport<report::request::DataFields>(*handler);
    requests.registerReport<report::request::Heartbeat>(*handler);
    requests.registerReport(std::make_shared<report::request::PmrStatus>(*handler),
                            QString::fromLatin1(report::request::Status::INTERFACE));
    requests.registerReport<report::request::Files>(*handler);
    return handler;
}

template <typename R>
R& report_of(report::ProtocolHandler& handler)
{
    return handler.requestHandler().report<R>();
}

// ---- The handler's own cost ------------------------------------------------

// The protocol handler driven by hand against the simulator: every call into
// the handler is timed, the simulator's work is not.
class DirectHarness
{
public:
    DirectHarness()
        : m_handler(make_protocol_handler())
    {
        // The deepest queue the protocol admits keeps the two paths apart:
        // a batch of requests goes out in one send phase.
        m_simulator.setQueueDepth(129);
        m_handler->registerProcessingRequestedCallback([this] { m_handler->processReports(); });
        m_handler->registerErrorCallback([](int code, const std::string& text) {
            fail(fmt::format("protocol error {:#x} {}", code, text));
        });
        bool initialized = false;
        m_handler->initialize([&](int code) {
            if (code != 0)
                fail(fmt::format("initialisation failed with {:#x}", code));
            initialized = true;
        });
        exchange_until([&] { return initialized; });
        int listed = 0;
        report_of<report::request::DataFields>(*m_handler).readDataFieldIds(count_into(listed, "field listing"));
        exchange_until([&] { return listed == 1; });
    }

    // One batch of data-field reads, from queueing to the last completion.
    void read_batch(int count)
    {
        int settled = 0;
        auto& fields = report_of<report::request::DataFields>(*m_handler);
        const auto start = clock_type::now();
        for (int i = 0; i < count; ++i)
            fields.readDataFieldValue(read_field, count_into(settled, "data-field read"));
        m_sendTime += clock_type::now() - start;
        exchange_until([&] { return settled == count; });
    }

    void reset_figures()
    {
        m_sendTime = m_receiveTime = {};
        m_framesSent = m_framesReceived = 0;
    }
    seconds send_time() const { return m_sendTime; }
    seconds receive_time() const { return m_receiveTime; }
    int frames_sent() const { return m_framesSent; }
    int frames_received() const { return m_framesReceived; }

private:
    // Moves frames both ways until `done` holds: hand-outs (timed, send
    // path), the simulator's answers (untimed), feeding them in (timed,
    // receive path).
    void exchange_until(const std::function<bool()>& done)
    {
        for (int idle = 0; !done(); ) {
            auto start = clock_type::now();
            std::vector<hid::hid_report_t> outgoing;
            while (!m_handler->sendQueueEmpty())
                outgoing.push_back(m_handler->takeFromSendQueue());
            m_sendTime += clock_type::now() - start;
            m_framesSent += static_cast<int>(outgoing.size());

            for (const auto& frame : outgoing) {
                const auto bytes = frame.bytes();
                m_simulator.write(sim::Frame::fromBytes(bytes.data(), bytes.size()));
            }
            while (m_simulator.pendingRequests() > 0)
                QCoreApplication::processEvents();
            std::vector<hid::hid_report_t> incoming;
            while (m_simulator.hasOutput()) {
                const auto frame = m_simulator.takeOutput();
                incoming.push_back(hid::hid_report_t::fromBytes(
                    std::span<const quint8, hid::REPORT_SIZE>(frame.raw().data(), hid::REPORT_SIZE)));
            }

            start = clock_type::now();
            for (const auto& frame : incoming)
                m_handler->addToRecieveQueue(frame);
            m_receiveTime += clock_type::now() - start;
            m_framesReceived += static_cast<int>(incoming.size());

            idle = outgoing.empty() && incoming.empty() ? idle + 1 : 0;
            if (idle > 1000)
                fail("the direct exchange stalled");
        }
    }

    sim::ReaderSimulator m_simulator;
    std::unique_ptr<report::ProtocolHandler> m_handler;
    seconds m_sendTime{};
    seconds m_receiveTime{};
    int m_framesSent = 0;
    int m_framesReceived = 0;
};

void bench_handler_cost()
{
    constexpr int batch = 64;
    DirectHarness harness;
    harness.read_batch(batch); // warm-up
    std::vector<seconds> send_per_frame;
    std::vector<seconds> receive_per_frame;
    seconds total{};
    while (send_per_frame.size() < 20 || total < std::chrono::milliseconds(500)) {
        harness.reset_figures();
        harness.read_batch(batch);
        send_per_frame.push_back(harness.send_time() / harness.frames_sent());
        receive_per_frame.push_back(harness.receive_time() / harness.frames_received());
        total += harness.send_time() + harness.receive_time();
    }
    constexpr double target = 100000.0;
    for (const auto& [name, samples] : {std::pair{"handler send path (queue, encode, hand out)", send_per_frame},
                                        std::pair{"handler receive path (decode, match, complete)", receive_per_frame}}) {
        const double rate = 1.0 / bench::median(samples).count();
        bench::report_ratio(name, bench::format_rate(rate, "frames"), rate / target, "the 100 k frames/s target");
    }
}

// ---- End to end through the device handler ---------------------------------

// A device handler with the simulated reader behind the given transport.
class EndToEnd
{
public:
    // `pace` wraps the in-process channel in a paced one when set.
    EndToEnd(std::optional<std::chrono::microseconds> slot, std::uint32_t queueDepth)
    {
        m_simulator.setQueueDepth(queueDepth);
        auto protocol = make_protocol_handler();
        m_protocol = protocol.get();
        QIODevice* transport = new sim::InProcessTransport(m_simulator);
        if (slot) {
            m_paced = new bench::PacedTransport(std::unique_ptr<QIODevice>(transport), *slot);
            transport = m_paced;
        }
        const orv::devices::DeviceInfo info(orv::devices::DeviceInfo::Simulator, QStringLiteral("com.orvane"),
                                            QStringLiteral("bench"), QStringLiteral("Orvane"),
                                            QStringLiteral("Pimrose"), QStringLiteral("SIM-0001"));
        m_device = std::make_unique<hid::device::DeviceHandler>(transport, info, std::move(protocol));
        QObject::connect(m_device.get(), &hid::device::DeviceHandler::errorChanged, [](int code, const QString& text) {
            if (code != 0)
                fail(fmt::format("device error {:#x} {}", code, text.toStdString()));
        });
        if (!m_device->open())
            fail("the device handler did not open");
        run_until([this] { return m_protocol->initialized(); }, std::chrono::seconds(10), "initialisation");
        int listed = 0;
        fields().readDataFieldIds(count_into(listed, "field listing"));
        run_until([&] { return listed == 1; }, std::chrono::seconds(10), "field listing");
    }

    report::request::DataFields& fields() { return report_of<report::request::DataFields>(*m_protocol); }
    report::request::Files& files() { return report_of<report::request::Files>(*m_protocol); }
    // The paced link, when the exchange runs over one.
    bench::PacedTransport* paced() const { return m_paced; }

    // `count` reads, each sent when the previous one completed.
    void sequential_reads(int count)
    {
        int settled = 0;
        std::function<void()> next = [&] {
            fields().readDataFieldValue(read_field, report::Report::CompletionCallback(
                [&](ReturnCode code, const std::any&, quint32) {
                    if (code != ReturnCode::Ok)
                        fail("data-field read failed");
                    if (++settled < count)
                        next();
                }));
        };
        next();
        run_until([&] { return settled == count; }, std::chrono::seconds(30), "sequential reads");
    }

    // `count` reads queued at once.
    void queued_reads(int count)
    {
        int settled = 0;
        for (int i = 0; i < count; ++i)
            fields().readDataFieldValue(read_field, count_into(settled, "data-field read"));
        run_until([&] { return settled == count; }, std::chrono::seconds(30), "queued reads");
    }

    void write_file(std::size_t bytes)
    {
        std::vector<quint8> data(bytes);
        for (std::size_t i = 0; i < bytes; ++i)
            data[i] = static_cast<quint8>(i * 31u + 7u);
        int settled = 0;
        files().writeFile(written_file, std::move(data), true, count_into(settled, "file write"));
        run_until([&] { return settled == 1; }, std::chrono::seconds(120), "file write");
    }

private:
    sim::ReaderSimulator m_simulator;
    report::ProtocolHandler* m_protocol = nullptr;
    bench::PacedTransport* m_paced = nullptr; // owned by the device handler
    std::unique_ptr<hid::device::DeviceHandler> m_device;
};

constexpr std::uint32_t simulator_queue_depth = 8;

void bench_end_to_end()
{
    EndToEnd link(std::nullopt, simulator_queue_depth);
    constexpr int reads = 200;
    const auto sequential = bench::measure([&] { link.sequential_reads(reads); }, {3, std::chrono::milliseconds(300)});
    bench::report("data-field reads one at a time, device handler",
                  bench::format_rate(reads / sequential.median.count(), "pairs"));
    const auto queued = bench::measure([&] { link.queued_reads(reads); }, {3, std::chrono::milliseconds(300)});
    bench::report(fmt::format("data-field reads {} queued, device handler", reads),
                  bench::format_rate(reads / queued.median.count(), "pairs"));

    std::vector<seconds> writes;
    for (int i = 0; i < 3; ++i) {
        const auto start = clock_type::now();
        link.write_file(bulk_bytes);
        writes.push_back(clock_type::now() - start);
    }
    const seconds write = bench::median(writes);
    bench::report("file write 1 MiB, device handler",
                  fmt::format("{} ({})", bench::format_rate(bulk_bytes / write.count(), "B"),
                              bench::format_duration(write)));
}

// The best the protocol's flow control allows on a link of one frame per
// slot each way, as a fraction of the link's payload ceiling. The depth read
// refills the credits to depth - 1; the host asks again when a hand-out
// leaves one credit, and the read itself takes that one, so each refill
// carries depth - 2 bulk frames. Those and the read go out in depth - 1
// slots; every frame crosses in the slot after it was sent, so the read's
// acknowledgement and its answer come in on the two slots after the read went
// out, and only then can the next frames go out: depth + 1 slots a cycle. The
// device handler's 1 ms pump adds nothing at best: the acknowledgement starts
// it, so it runs just after the answer came in.
double flow_control_bound(std::uint32_t queueDepth)
{
    const double frames = double(queueDepth) - 2.0;
    return frames / (double(queueDepth) + 1.0);
}

void bench_paced_link(std::uint32_t queueDepth, bool printTimeline)
{
    EndToEnd link(std::chrono::microseconds(1000), queueDepth);
    bench::WireTimeline timeline;
    link.paced()->setTimeline(&timeline);
    const auto start = clock_type::now();
    link.write_file(bulk_bytes);
    const seconds write = clock_type::now() - start;
    link.paced()->setTimeline(nullptr);
    const double rate = bulk_bytes / write.count();
    const double ceiling = chunk_payload * link_frames_per_second;
    const std::string name = fmt::format("file write 1 MiB, 1 frame/ms link, queue depth {}", queueDepth);
    bench::report_ratio(name, bench::format_rate(rate, "B"), rate / ceiling,
                        fmt::format("the link's {} kB/s payload ceiling", ceiling / 1000.0));
    const double bound = flow_control_bound(queueDepth);
    bench::report_ratio(name + ", of the flow-control bound", fmt::format("bound {:.3f} of the ceiling", bound),
                        rate / ceiling / bound, "the bound");
    const auto summary = timeline.summarise();
    bench::report(name + ", credit cycle",
                  fmt::format("{:.2f} slots, {:.2f} bulk of {:.2f} out, {:.2f} in; answer to hand-out {:.2f} "
                              "slots, hand-out to link {:.2f} slots ({} cycles)",
                              summary.slotsPerCycle, summary.dataFramesPerCycle, summary.outFramesPerCycle,
                              summary.inFramesPerCycle, summary.hostLatencySlots, summary.handOutToWireSlots,
                              summary.cycles));
    if (printTimeline)
        fmt::print("{}", timeline.table(1000, 40, int(queueDepth) - 1));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Per-frame debug lines would measure the log, not the protocol.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*.debug=false\norv.*.info=false"));
    // --timeline prints 40 ms of the paced transfer frame by frame.
    const bool timeline = QCoreApplication::arguments().contains(QStringLiteral("--timeline"));
    // --paced runs the paced transfer alone.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--paced"))) {
        bench_handler_cost();
        bench_end_to_end();
    }
    bench_paced_link(simulator_queue_depth, timeline);
    return 0;
}
