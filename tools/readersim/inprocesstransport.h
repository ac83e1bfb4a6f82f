#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <optional>

namespace orv::tools::readersim {

class ReaderSimulator;
class InProcessTransportPrivate;

// The host's end of a report channel to a ReaderSimulator in the same
// process: what the host writes goes to the simulator in 64-byte frames, and
// the simulator's frames come back as 64-byte blocks, announced by readyRead
// from the event loop, never inside the host's write. Knobs let a test make
// the channel fail the way a real transport does.
class InProcessTransport : public QIODevice
{
    Q_OBJECT

public:
    explicit InProcessTransport(ReaderSimulator& simulator, QObject* parent = nullptr);
    ~InProcessTransport() override;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override;
    qint64 bytesAvailable() const override;

    // ---- Test knobs ----
    // While set, open() fails.
    void setRefuseOpen(bool refuse);
    // The next write (or, with `always`, every write until cleared with an
    // empty value) accepts only `accepted` bytes; the cut frame is lost.
    void setShortWrite(std::optional<qint64> accepted, bool always = false);
    // The reader goes away: the channel closes from its side (aboutToClose),
    // writes fail and open() fails until replug().
    void unplug();
    void replug();
    bool unplugged() const;
    // Appends raw bytes to what the host can read, as a transport that
    // delivers a block in pieces would; readyRead follows from the event loop.
    void deliverBytes(const QByteArray& bytes);
    // How often open() was called, successful or not.
    int openAttempts() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    friend class InProcessTransportPrivate;
    std::unique_ptr<InProcessTransportPrivate> d;
};

} // namespace orv::tools::readersim
