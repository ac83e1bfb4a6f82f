#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orv::tools::readersim {

// Raw environment readings as the reader sends them.
struct EnvironmentValues
{
    std::int16_t temperature = 2570;   // hundredths of a degree
    std::int16_t humidity = 30000;     // thousandths of a per cent (at most 32.767)
    std::int16_t accelerationX = 0;
    std::int16_t accelerationY = 0;
    std::int16_t accelerationZ = 1000;
};

struct VersionValues
{
    std::uint32_t sys = 1;
    std::uint32_t stm = 2;
    std::uint32_t stmDev = 0;
    std::uint32_t esp = 3;
    std::uint32_t espDev = 0;
    std::uint32_t stmBoot = 4;
};

// The network module's state.
struct EspStatusValues
{
    std::uint8_t connectionState = 3;   // internet connected
    std::uint8_t lastConnectionError = 0;
    bool connectedToCloud = true;
    std::uint32_t lastCloudConnectionError = 0;
    std::uint8_t selfTestStatus = 0;
    std::uint32_t selfTestErrors = 0;
    std::uint8_t wifiMode = 4;          // HT20
    std::int16_t wifiRssi = -60;
};

struct ProgressValues
{
    std::uint32_t remainingMs = 0;
    std::uint8_t percent = 0;
};

// What the self-analysis answers, after the simulator's data delay, and the
// text it leaves in the diagnostic file (file 1) when it creates one.
struct DiagnosticOutcome
{
    std::uint8_t errorCode = 0;
    bool createsFile = true;
    QByteArray fileText;
};

// One of the reader's numbered files.
struct DeviceFile
{
    QByteArray name;
    QByteArray content;
    bool readable = true;
    bool writeable = false;
    // Replace the size the read reply announces, or the total the bulk chunks
    // carry, to show a reader that misstates a file's size.
    std::optional<std::uint32_t> announcedSize;
    std::optional<std::uint32_t> chunkTotal;
};

// A file notification as the reader received it.
struct ReceivedNotification
{
    std::uint16_t kind = 0;
    QByteArray name;
    QByteArray content;
    bool receiptRequested = false;
    bool accepted = false;
};

// The reader's information reports: status up time step, environment,
// versions, network module, progress, self-analysis, RPC endpoints and files.
// Tests change these through ReaderSimulator::info() and read back what the
// host did (executed endpoints, notifications).
struct ReaderInfo
{
    ReaderInfo();

    std::uint32_t uptimeStep = 1000;   // added to the up time before each status reply
    EnvironmentValues environment;
    VersionValues versions;
    EspStatusValues esp;
    ProgressValues progress;
    DiagnosticOutcome diagnostic;

    std::map<std::uint16_t, QByteArray> rpcEndpoints;
    std::vector<std::uint16_t> executedRpcs;

    std::map<std::uint16_t, DeviceFile> files;
    bool acceptNotifications = true;
    std::vector<ReceivedNotification> notifications;
};

} // namespace orv::tools::readersim
