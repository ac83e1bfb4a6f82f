// Reader information: status with a running up time, environment, versions,
// network module, progress, the self-analysis with its later answer and the
// RPC endpoints.
#include "tools/readersim/readersimulator_p.h"

namespace orv::tools::readersim {

namespace {

// The self-analysis replaces the content of the file with this id.
constexpr std::uint16_t DiagnosticFileId = 0x0001;

Frame environmentFrame(const EnvironmentValues& env)
{
    Frame frame(wire::Environment);
    // A negative integer keeps its two's complement bits in the cast: -5 travels as 0xFFFB.
    frame.setU16(2, static_cast<std::uint16_t>(env.temperature));
    frame.setU16(4, static_cast<std::uint16_t>(env.humidity));
    frame.setU16(6, static_cast<std::uint16_t>(env.accelerationX));
    frame.setU16(8, static_cast<std::uint16_t>(env.accelerationY));
    frame.setU16(10, static_cast<std::uint16_t>(env.accelerationZ));
    return frame;
}

Frame versionsFrame(const VersionValues& v)
{
    Frame frame(wire::Versions);
    // The order of this array is the order on the wire: six words from byte 2 to byte 25. Moving
    // an entry moves its field in the report.
    const std::uint32_t words[] = {v.sys, v.stm, v.stmDev, v.esp, v.espDev, v.stmBoot};
    for (std::size_t i = 0; i < std::size(words); ++i)
        frame.setU32(2 + 4 * i, words[i]);
    return frame;
}

Frame espStatusFrame(const EspStatusValues& esp)
{
    // The fields are packed without padding, so 32-bit values also sit at unaligned offsets such
    // as 5.
    Frame frame(wire::EspStatus);
    frame.setU8(2, esp.connectionState);
    frame.setU8(3, esp.lastConnectionError);
    frame.setU8(4, esp.connectedToCloud ? 2 : 0);   // any non-zero value means connected
    frame.setU32(5, esp.lastCloudConnectionError);
    frame.setU8(9, esp.selfTestStatus);
    frame.setU32(10, esp.selfTestErrors);
    frame.setU8(14, esp.wifiMode);
    frame.setU16(15, static_cast<std::uint16_t>(esp.wifiRssi));
    return frame;
}

// One reply per endpoint, each with the count; a single empty reply for none.
std::vector<Frame> endpointListing(const std::map<std::uint16_t, QByteArray>& endpoints)
{
    std::vector<Frame> frames;
    const auto count = static_cast<std::uint16_t>(endpoints.size());
    // The map runs in ascending id order. The three default endpoints give three frames with the
    // ids 1, 2 and 3, each with a count of 3.
    for (const auto& [id, name] : endpoints) {
        Frame frame(wire::RpcEndpoints);
        frame.setU16(2, id);
        frame.setU16(4, count);
        frame.setBytes(6, name, wire::FieldNameBytes);
        frames.push_back(frame);
    }
    // The single reply has only its report id set, so both the endpoint id and the count read as
    // 0.
    if (frames.empty())
        frames.emplace_back(wire::RpcEndpoints);
    return frames;
}

} // namespace

ReaderInfo::ReaderInfo()
{
    rpcEndpoints = {{1, "self test"}, {2, "reset counters"}, {3, "calibrate lamp"}};
    files[DiagnosticFileId] = DeviceFile{"diagnostic.txt", QByteArray(), true, false, {}, {}};
    files[0x1000] = DeviceFile{"calibration upload", QByteArray(), false, true, {}, {}};
    files[0x8000] = DeviceFile{"notes.txt", "first notes", true, true, {}, {}};
    diagnostic.fileText = "Self-analysis of the simulated reader\n"
                          "lamp: ok\ndetector: ok\nmotor: ok\nnetwork module: ok\n"
                          "temperature: 25.7 C\nresult: no faults found\n";
    // The file gets the same text that an analysis would write, so it has content before the first
    // analysis is triggered.
    files[DiagnosticFileId].content = diagnostic.fileText;
}

Frame ReaderSimulatorPrivate::progressFrame() const
{
    Frame frame(wire::Progress);
    frame.setU32(2, info.progress.remainingMs);
    frame.setU8(6, info.progress.percent);
    return frame;
}

// Answers the information requests and returns an empty optional for other report ids. Most
// answers are built from the current values in info at the moment of the request.
std::optional<Answer> ReaderSimulatorPrivate::answerInfo(const Frame& request)
{
    switch (request.reportId()) {
    case wire::Status:
        // The up time runs on between replies, as a real reader's does.
        status.uptime += info.uptimeStep;
        // Counted before the reply is built, because the count can set bootCompleted: the reply
        // that reaches the configured number must already show it.
        countStatusReply();
        return Answer{wire::AckOk, {statusReply()}};
    case wire::Environment: return Answer{wire::AckOk, {environmentFrame(info.environment)}};
    case wire::Versions: return Answer{wire::AckOk, {versionsFrame(info.versions)}};
    case wire::EspStatus: return Answer{wire::AckOk, {espStatusFrame(info.esp)}};
    case wire::Progress: return Answer{wire::AckOk, {progressFrame()}};
    case wire::RpcEndpoints: return Answer{wire::AckOk, endpointListing(info.rpcEndpoints)};
    case wire::RpcExecute: {
        const auto id = request.u16(2);
        // An unknown id gets a failed acknowledgement and is not recorded.
        if (!info.rpcEndpoints.contains(id))
            return Answer{wire::AckFailed, {}};
        // Running an endpoint does no more than note its id, in call order and with repeats.
        info.executedRpcs.push_back(id);
        return Answer{};
    }
    case wire::TriggerDiagnosticAnalysis: {
        // The analysis takes a while: acknowledged now, answered later.
        Frame done(wire::DiagnosticAnalysis);
        // The answer is filled in now, so later changes to the diagnostic values do not alter one
        // that is already waiting.
        done.setU8(2, info.diagnostic.errorCode);
        done.setU8(3, info.diagnostic.createsFile ? 1 : 0);
        // Set here because emitLater gets only the report id and the frames, not the request.
        done.setRequestInfo(replyRequestInfo(request, std::nullopt));
        // The file changes at once, ahead of the delayed answer. When no file is created, the
        // earlier content stays.
        if (info.diagnostic.createsFile)
            info.files[DiagnosticFileId].content = info.diagnostic.fileText;
        emitLater(request.reportId(), {done});
        return Answer{};
    }
    default: return std::nullopt;
    }
}

} // namespace orv::tools::readersim
