#pragma once

#include "devicedrivers/orvane/hidbackend.h"
#include "devices/handoverreceiver.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace orv::devices::orvane {

class HidSerialAdapter;

class HidSerialAdapterPrivate
{
public:
    // Bytes of one report frame, and of one output report with its number.
    static constexpr qsizetype REPORT_SIZE = 64;
    static constexpr qsizetype OUTPUT_REPORT_SIZE = REPORT_SIZE + 1;
    // The reader thread's pace: short enough that input is picked up within
    // about a millisecond, long enough not to spin.
    static constexpr std::chrono::milliseconds READ_TIMEOUT{1};

    enum class Target { None, ByIds, ByPath };

    explicit HidSerialAdapterPrivate(HidSerialAdapter* q);

    // Stops the reader thread, closes the held handle and empties the input
    // buffer, then takes `handle` (if any) and starts a new reader thread.
    void setDevice(std::unique_ptr<HidHandle> handle, std::shared_ptr<HidBackend> backend);
    void stopReader();
    void processData();
    // Reports a failed read or write from the reader thread and has the
    // adapter close itself in its own thread.
    void fail(const QString& text);
    void clearInput();
    void clearOutput();

    HidSerialAdapter* q;
    // The back end stays alive while a handle of it is held.
    std::shared_ptr<HidBackend> backend;
    std::unique_ptr<HidHandle> handle;

    Target target = Target::None;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber;
    QString path;

    mutable std::mutex inputMutex;
    QByteArray input;
    std::mutex outputMutex;
    std::deque<QByteArray> output;

    std::atomic<bool> running{true};
    // Whether the QIODevice part is open; read by the reader thread.
    std::atomic<bool> deviceOpen{false};
    // Counts the handles taken, so that a close queued by the reader thread of
    // an earlier handle never closes a later connection.
    std::atomic<quint64> generation{0};
    std::array<std::uint8_t, REPORT_SIZE> readArea{};
    // Takes the reader thread's failures into the adapter's thread.
    HandOverReceiver toAdapter;
    std::thread reader;
};

} // namespace orv::devices::orvane
