/*
 * Plays the reader's side of the protocol frame by frame, without a transport of its own. write()
 * queues a request, and a pass through the event loop answers the queue in order: a fault is
 * picked, the acknowledgement goes out, then the replies. Frames for the host gather in one output
 * queue, filled through emitFrames(), which announces them with outputAvailable(); the receiver
 * drains it with takeOutput(). Scripts, faults and delays apply when a request is handled, not
 * when it is written.
 */
#include "tools/readersim/readersimulator.h"

#include "tools/readersim/readersimulator_p.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>

namespace orv::tools::readersim {

namespace {

// Ids every simulated reader lists unless a test sets its own list.
const QList<std::uint16_t> DefaultSupportedReports = {
    wire::SupportedReports, wire::Ack,     wire::ExtendTimeout, wire::BulkData,
    wire::Heartbeat,        wire::ApiVersion, wire::AbortReport, wire::DiagnosticData,
    wire::DataRead,         wire::DataWrite, wire::DataFields,  wire::DataNotification,
    wire::Status};

// Acknowledgement code the reader sends for each faulty acknowledgement.
std::optional<std::uint16_t> faultAckCode(Fault fault)
{
    // Faults that change the replies or their timing have no code here; handleRequest() deals with
    // them itself.
    switch (fault) {
    case Fault::AckNotSupported: return wire::AckNotSupported;
    case Fault::AckAborted: return wire::AckAborted;
    case Fault::AckFailed: return wire::AckFailed;
    case Fault::AckNoData: return wire::AckNoData;
    case Fault::AckUndefinedCode: return std::uint16_t{9};
    default: return std::nullopt;
    }
}

} // namespace

ReaderSimulatorPrivate::ReaderSimulatorPrivate(ReaderSimulator* owner)
    : q(owner)
    , supported(DefaultSupportedReports)
{
    fields[wire::QueueDepthField] = DataField::integer("queue depth", 8);
    fields[0x0001] = DataField::text("device name", "Pimrose simulator");
    fields[0x0003] = DataField::text("serial number", "SIM-0001");
    fields[0x0008] = DataField::text("reference number", "PMR-SIM", true);
    supported += {wire::Versions,       wire::FileRead,     wire::FileWrite, wire::FileNames,
                  wire::FileNotification, wire::FileNotificationReceipt, wire::RpcEndpoints,
                  wire::RpcExecute,     wire::Environment,  wire::LedBarEffects, wire::Progress,
                  wire::TriggerDiagnosticAnalysis, wire::DiagnosticAnalysis, wire::EspStatus};
    // A transient reading of OD 0.301, then the final one of OD 1.
    pmrReadings = {PmrReading{500, 2000, 1000, 2000, 800, 0, false, {}},
                   PmrReading{100, 2000, 1000, 2000, 1600, 0, true, {}}};
}

// At most one pass is queued at a time, however many frames arrive before it runs. While paused
// none is queued; setPaused(false) makes up for it.
void ReaderSimulatorPrivate::scheduleProcessing()
{
    if (processingScheduled || paused)
        return;
    processingScheduled = true;
    QMetaObject::invokeMethod(q, [this] { processPending(); }, Qt::QueuedConnection);
}

void ReaderSimulatorPrivate::processPending()
{
    // Cleared before the loop, so a slot that writes or resumes during this pass can queue another
    // one. That pass may find the queue empty and then does nothing.
    processingScheduled = false;
    while (!pending.empty() && !paused) {
        // A copy, taken off the queue before it is handled: a slot reached from here may call
        // dropTraffic(), which would destroy a referenced front element.
        const Frame request = pending.front();
        pending.pop_front();
        handleRequest(request);
        // A reader in auto mode measures a new cuvette once its status showed it.
        if (request.reportId() == wire::Status)
            measureInsertedCuvette();
    }
}

void ReaderSimulatorPrivate::handleRequest(const Frame& request)
{
    const auto id = request.reportId();
    // The host's acknowledgements of frames the reader pushed need no answer.
    if (id == wire::Ack)
        return;

    // Taken before the support check, so a request with an unlisted id uses up a fault as well.
    // With NoAcknowledge the request is not carried out either.
    const auto fault = takeFault(id);
    if (fault == Fault::NoAcknowledge)
        return;
    const auto requestInfo = replyRequestInfo(request, fault);

    Answer result;
    if (!supported.contains(id)) {
        result.ackCode = wire::AckNotSupported;
    } else if (auto code = fault ? faultAckCode(*fault) : std::nullopt) {
        result.ackCode = *code;
    } else {
        // Set only while answer() runs, for the code below it that shapes its replies by the
        // fault.
        activeFault = fault;
        result = answer(request);
        activeFault.reset();
    }

    // The acknowledgement is announced on its own before any data, so a directly connected slot
    // sends it first.
    emitFrames({ackFrame(request, result.ackCode, requestInfo)});
    if (result.ackCode != wire::AckOk || result.replies.empty())
        return;

    // Scripted replies pass here too, so a request info they were given is overwritten.
    for (auto& reply : result.replies)
        reply.setRequestInfo(requestInfo);
    if (fault == Fault::DataMissing)
        return;
    // Swaps the third and fourth page: 0 1 2 3 4 goes out as 0 1 3 2 4. A shorter reply stays in
    // order, though the fault is used up.
    if (fault == Fault::PagesOutOfOrder && result.replies.size() >= 4)
        std::swap(result.replies[2], result.replies[3]);
    // A one-page reply becomes empty here, and emitFrames() then sends nothing after the
    // acknowledgement.
    if (fault == Fault::LastPageMissing)
        result.replies.pop_back();
    if (fault == Fault::ExtendTimeout) {
        Frame extend(wire::ExtendTimeout);
        extend.setU16(2, id);
        extend.setU16(4, request.requestInfo());
        extend.setU32(6, extendSeconds);
        extend.setRequestInfo(requestInfo);
        emitFrames({extend});
    }
    if (fault == Fault::DataLate || fault == Fault::ExtendTimeout)
        emitLater(id, std::move(result.replies));
    else
        emitFrames(result.replies);
}

// Only the first matching rule counts, even while it is still skipping; a rule without a report id
// matches every request. With skip 1 and remaining 2, the first request passes, the next two get
// the fault and the rule is gone. A negative remaining count never reaches zero, so that rule
// stays until clearFaults().
std::optional<Fault> ReaderSimulatorPrivate::takeFault(std::uint16_t reportId)
{
    auto rule = std::find_if(faults.begin(), faults.end(), [&](const FaultRule& r) {
        return !r.reportId || *r.reportId == reportId;
    });
    if (rule == faults.end())
        return std::nullopt;
    if (rule->skip > 0) {
        --rule->skip;
        return std::nullopt;
    }
    // Copied first, because erasing the rule invalidates the iterator.
    const auto fault = rule->fault;
    if (rule->remaining > 0 && --rule->remaining == 0)
        faults.erase(rule);
    return fault;
}

// The order decides who wins: one-off replies, then a standing script, then the handlers for
// firmware, information and files, then the built-in answers. A scripted request never reaches the
// normal handling and so changes no reader state.
Answer ReaderSimulatorPrivate::answer(const Frame& request)
{
    const auto id = request.reportId();
    // A used-up queue stays in the map, hence the check for empty; the request then falls through
    // to the next source.
    if (auto queued = scripted.find(id); queued != scripted.end() && !queued->empty()) {
        Answer result{wire::AckOk, std::move(queued->front())};
        queued->pop_front();
        return result;
    }
    if (auto script = scripts.find(id); script != scripts.end())
        return {wire::AckOk, (*script)(request)};
    if (auto handled = answerFirmwareUpdate(request))
        return *handled;
    if (auto handled = answerInfo(request))
        return *handled;
    if (auto handled = answerFiles(request))
        return *handled;

    switch (id) {
    case wire::SupportedReports: return {wire::AckOk, supportedReportPages()};
    case wire::ApiVersion: return {wire::AckOk, apiVersionReply()};
    case wire::AbortReport: abortReport(request); return {};
    case wire::BulkData: receiveBulkChunk(request); return {};
    case wire::DataRead: return readField(request);
    case wire::DataWrite: return writeField(request);
    case wire::DataFields: return {wire::AckOk, fieldListing()};
    case wire::Status: return {wire::AckOk, {statusReply()}};
    case wire::AbsTrigger: return absTrigger(request);
    case wire::AbsWavelengths: return {wire::AckOk, {wavelengthsReply()}};
    case wire::LumTrigger: return {wire::AckOk, platePages(wire::BrnMeasurement, 96, request)};
    case wire::SvkTrigger: return {wire::AckOk, platePages(wire::SvkMeasurement, 384, request)};
    case wire::FluTrigger: return fluTrigger(request);
    default: return {};   // listed, acknowledged, nothing more to say
    }
}

// Below EchoingApiVersion the legacy value is used even under WrongRequestInfo. Otherwise that
// fault flips one bit, so the result always differs from the host's value: 0x0100 becomes 0x0180.
std::uint16_t ReaderSimulatorPrivate::replyRequestInfo(const Frame& request,
                                                       std::optional<Fault> fault) const
{
    if (fault == Fault::LegacyRequestInfo || apiVersion < wire::EchoingApiVersion)
        return wire::RequesterLegacy;
    if (fault == Fault::WrongRequestInfo)
        return static_cast<std::uint16_t>(request.requestInfo() ^ 0x0080);
    return request.requestInfo();
}

Frame ReaderSimulatorPrivate::ackFrame(const Frame& request, std::uint16_t code,
                                       std::uint16_t requestInfo) const
{
    Frame ack(wire::Ack);
    ack.setU16(2, request.reportId());
    ack.setU16(4, code);
    if (code != wire::AckOk)
        ack.setBytes(6, QByteArrayLiteral("refused by the simulated reader"), wire::AckTextBytes - 1);
    ack.setRequestInfo(requestInfo);
    return ack;
}

// One signal covers the whole batch, so a receiver must loop until hasOutput() is false. An empty
// batch raises no signal.
void ReaderSimulatorPrivate::emitFrames(const std::vector<Frame>& frames)
{
    if (frames.empty())
        return;
    output.insert(output.end(), frames.begin(), frames.end());
    Q_EMIT q->outputAvailable();
}

// The timer is not stopped when replies are dropped; it still fires and checks the cancelled flag
// in the shared entry. A later setDataDelay() does not move replies already waiting.
void ReaderSimulatorPrivate::emitLater(std::uint16_t reportId, std::vector<Frame> frames)
{
    auto entry = std::make_shared<DelayedReplies>(DelayedReplies{reportId, std::move(frames)});
    delayed.push_back(entry);
    QTimer::singleShot(dataDelay, q, [this, entry] {
        std::erase(delayed, entry);
        if (!entry->cancelled)
            emitFrames(entry->frames);
    });
}

std::uint16_t ReaderSimulatorPrivate::nextPushRequestInfo()
{
    const auto requester = q->pushRequester();
    // The counter runs through 128 ids, placed from bit 7 upwards: 2 gives 0x0100, 127 gives
    // 0x3F80, and 128 starts again at 0.
    const auto id = static_cast<std::uint16_t>((pushCounter++ % 128) << 7);
    return requester == wire::RequesterLegacy ? std::uint16_t{0}
                                              : static_cast<std::uint16_t>(requester | id);
}

// ---- ReaderSimulator ----

ReaderSimulator::ReaderSimulator(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ReaderSimulatorPrivate>(this))
{
}

ReaderSimulator::~ReaderSimulator() = default;

// Each frame is kept twice: the received list is a record for inspection that lasts until
// clearReceivedFrames(), while the pending queue is used up by the answers. The host's
// acknowledgements are recorded too.
void ReaderSimulator::write(const Frame& frame)
{
    d->received.push_back(frame);
    d->pending.push_back(frame);
    d->scheduleProcessing();
}

bool ReaderSimulator::hasOutput() const
{
    return !d->output.empty();
}

Frame ReaderSimulator::takeOutput()
{
    if (d->output.empty())
        return {};
    Frame frame = d->output.front();
    d->output.pop_front();
    return frame;
}

// This is the live list, which a later write() may reallocate; the overload with a report id
// returns a copy.
const std::vector<Frame>& ReaderSimulator::receivedFrames() const
{
    return d->received;
}

std::vector<Frame> ReaderSimulator::receivedFrames(std::uint16_t reportId) const
{
    std::vector<Frame> result;
    std::copy_if(d->received.begin(), d->received.end(), std::back_inserter(result),
                 [&](const Frame& f) { return f.reportId() == reportId; });
    return result;
}

void ReaderSimulator::clearReceivedFrames()
{
    d->received.clear();
}

// Neither the request being handled nor replies waiting for the data delay are counted.
int ReaderSimulator::pendingRequests() const
{
    return static_cast<int>(d->pending.size());
}

// Reader state, scripts, faults and the received list survive. Delayed entries are only marked,
// since their timers remove them.
void ReaderSimulator::dropTraffic()
{
    d->pending.clear();
    d->output.clear();
    for (auto& entry : d->delayed)
        entry->cancelled = true;
}

void ReaderSimulator::setApiVersion(std::uint32_t version)
{
    d->apiVersion = version;
}

std::uint32_t ReaderSimulator::apiVersion() const
{
    return d->apiVersion;
}

// Replaces the whole list, so to add an id, read the list, append and set it again. An unlisted id
// is refused before any script is looked at.
void ReaderSimulator::setSupportedReports(const QList<std::uint16_t>& reportIds)
{
    d->supported = reportIds;
}

QList<std::uint16_t> ReaderSimulator::supportedReports() const
{
    return d->supported;
}

void ReaderSimulator::setQueueDepth(std::uint32_t depth)
{
    d->fields[wire::QueueDepthField] = DataField::integer("queue depth", depth);
}

void ReaderSimulator::setDataField(std::uint16_t id, const DataField& field)
{
    d->fields[id] = field;
}

std::optional<DataField> ReaderSimulator::dataField(std::uint16_t id) const
{
    const auto it = d->fields.find(id);
    return it == d->fields.end() ? std::nullopt : std::optional(it->second);
}

void ReaderSimulator::removeDataField(std::uint16_t id)
{
    d->fields.erase(id);
}

void ReaderSimulator::setStatus(const StatusValues& status)
{
    d->status = status;
}

StatusValues ReaderSimulator::status() const
{
    return d->status;
}

ReaderInfo& ReaderSimulator::info()
{
    return d->info;
}

void ReaderSimulator::setPushRequester(std::uint16_t requester)
{
    // Other bits are cut off because nextPushRequestInfo() combines this value with a message id.
    d->pushRequesterOverride = requester & wire::RequesterMask;
}

void ReaderSimulator::resetPushRequester()
{
    d->pushRequesterOverride.reset();
}

std::uint16_t ReaderSimulator::pushRequester() const
{
    if (d->pushRequesterOverride)
        return *d->pushRequesterOverride;
    return d->apiVersion >= wire::EchoingApiVersion ? wire::RequesterMain : wire::RequesterLegacy;
}

void ReaderSimulator::setDataDelay(std::chrono::milliseconds delay)
{
    d->dataDelay = delay;
}

// This is only the time announced to the host; the replies actually come after the data delay.
void ReaderSimulator::setExtendSeconds(std::uint32_t seconds)
{
    d->extendSeconds = seconds;
}

// Pausing holds back requests only: pushed frames and delayed replies still go out.
void ReaderSimulator::setPaused(bool paused)
{
    d->paused = paused;
    if (!paused && !d->pending.empty())
        d->scheduleProcessing();
}

// Each call supplies the answer to one request, in the order of the calls. An empty list gives an
// acknowledgement without data.
void ReaderSimulator::scriptReplies(std::uint16_t reportId, std::vector<Frame> replies)
{
    d->scripted[reportId].push_back(std::move(replies));
}

void ReaderSimulator::setReplyScript(std::uint16_t reportId, ReplyScript script)
{
    d->scripts.insert(reportId, std::move(script));
}

void ReaderSimulator::injectFault(Fault fault, std::optional<std::uint16_t> reportId, int times, int skip)
{
    // A rule stored with a count of 0 would never expire in takeFault(), so it is not stored at
    // all.
    if (times == 0)
        return;
    d->faults.push_back({fault, reportId, times, skip});
}

void ReaderSimulator::clearFaults()
{
    d->faults.clear();
}

// Pushed frames skip the request queue, so faults do not touch them.
void ReaderSimulator::pushFrame(const Frame& frame)
{
    d->emitFrames({frame});
}

void ReaderSimulator::pushLogLine(std::uint8_t level, const QByteArray& text)
{
    d->emitFrames(d->logLineFrames(level, text));
}

void ReaderSimulator::pushBulkLog(const QByteArray& text)
{
    auto chunks = ReaderSimulatorPrivate::bulkChunks(text, 0, static_cast<std::uint32_t>(text.size()));
    // Fetched once, so that all chunks carry the same request info and belong to one message.
    const auto info = d->nextPushRequestInfo();
    for (auto& chunk : chunks)
        chunk.setRequestInfo(info);
    d->emitFrames(chunks);
}

void ReaderSimulator::notifyFields(const QList<QPair<std::uint16_t, std::uint32_t>>& values)
{
    d->emitFrames({d->fieldNotification(values)});
}

// The caller picks the request info, so the progress can refer to a request of the host; the push
// counter does not move.
void ReaderSimulator::pushProgress(std::uint16_t requestInfo)
{
    Frame frame = d->progressFrame();
    frame.setRequestInfo(requestInfo);
    d->emitFrames({frame});
}

QByteArray ReaderSimulator::receivedBulkData(std::uint16_t requestInfo) const
{
    return d->bulkReceived.value(exchangeKey(requestInfo));
}

} // namespace orv::tools::readersim
