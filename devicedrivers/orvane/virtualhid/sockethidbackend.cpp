#include "devicedrivers/orvane/virtualhid/sockethidbackend.h"

#include "devicedrivers/orvane/logcategories.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv::devices::orvane {

namespace detail_sockethidbackend {

constexpr qsizetype INPUT_REPORT_SIZE = 64;
// How long a request waits for the bus's answer.
constexpr int ANSWER_TIMEOUT_MS = 2000;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A socket descriptor, closed when the object goes.
class SocketFd
{
public:
    explicit SocketFd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~SocketFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SocketFd(SocketFd&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    SocketFd& operator=(SocketFd&&) = delete;
    SocketFd(const SocketFd&) = delete;
    SocketFd& operator=(const SocketFd&) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

SocketFd connectToBus(const QString& socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return SocketFd();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    SocketFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.isValid())
        return fd;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return SocketFd();
    return fd;
}

// Sends all of `bytes`; the error text on failure, empty on success.
QString sendAll(int fd, const char* bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, bytes, size_t(size), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return systemError(errno);
        }
        bytes += sent;
        size -= sent;
    }
    return {};
}

// Receives what is there within `timeoutMs` into `into`. Returns false when
// the peer closed the connection or the receive failed (`error` says which).
bool receiveSome(int fd, QByteArray& into, int timeoutMs, QString& error)
{
    pollfd waiting{fd, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, timeoutMs);
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return true;
    if (ready < 0) {
        error = systemError(errno);
        return false;
    }
    char chunk[4096];
    const ssize_t received = ::recv(fd, chunk, sizeof(chunk), 0);
    if (received == 0) {
        error = QStringLiteral("the virtual USB device is disconnected");
        return false;
    }
    if (received < 0) {
        if (errno == EINTR || errno == EAGAIN)
            return true;
        error = systemError(errno);
        return false;
    }
    into.append(chunk, received);
    return true;
}

// The next line of the bus's answer, taken from the front of `buffer`.
std::optional<QByteArray> receiveLine(int fd, QByteArray& buffer)
{
    QString error;
    for (int turn = 0; turn < 2 * ANSWER_TIMEOUT_MS / 100; ++turn) {
        if (const qsizetype end = buffer.indexOf('\n'); end >= 0) {
            const QByteArray line = buffer.left(end);
            buffer.remove(0, end + 1);
            return line;
        }
        if (!receiveSome(fd, buffer, 100, error))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<HidDeviceEntry> parseEntry(const QByteArray& line)
{
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 7 || words.at(0) != "device")
        return std::nullopt;
    bool vidOk = false;
    bool pidOk = false;
    const uint vendorId = words.at(2).toUInt(&vidOk);
    const uint productId = words.at(3).toUInt(&pidOk);
    if (!vidOk || !pidOk || vendorId > 0xFFFF || productId > 0xFFFF)
        return std::nullopt;
    const auto text = [](const QByteArray& word) { return QString::fromUtf8(QByteArray::fromPercentEncoding(word)); };
    return HidDeviceEntry{QByteArray::fromPercentEncoding(words.at(1)), quint16(vendorId), quint16(productId),
                          text(words.at(4)), text(words.at(5)), text(words.at(6))};
}

class SocketHidHandle final : public HidHandle
{
public:
    SocketHidHandle(SocketFd fd, QByteArray input)
        : m_fd(std::move(fd))
        , m_input(std::move(input))
    {
    }

    HidReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        if (m_input.size() < INPUT_REPORT_SIZE && !m_failure) {
            QString error;
            if (!receiveSome(m_fd.get(), m_input, int(timeout.count()), error))
                m_failure = error;
        }
        // What the device sent before it went away is read first.
        if (m_input.size() >= INPUT_REPORT_SIZE) {
            const auto n = std::min<qsizetype>(INPUT_REPORT_SIZE, qsizetype(buffer.size()));
            std::copy_n(m_input.constData(), n, buffer.data());
            m_input.remove(0, INPUT_REPORT_SIZE);
            return HidReadResult::data(n);
        }
        if (m_failure)
            return HidReadResult::failed(*m_failure);
        return HidReadResult::timedOut();
    }

    QString write(std::span<const std::uint8_t> report) override
    {
        return sendAll(m_fd.get(), reinterpret_cast<const char*>(report.data()), qsizetype(report.size()));
    }

private:
    SocketFd m_fd;
    QByteArray m_input;
    std::optional<QString> m_failure;
};

} // namespace detail_sockethidbackend

SocketHidBackend::SocketHidBackend(QString socketPath)
    : m_socketPath(std::move(socketPath))
{
}

QString SocketHidBackend::socketPath() const
{
    return m_socketPath;
}

std::vector<HidDeviceEntry> SocketHidBackend::enumerate(quint16 vendorId, quint16 productId)
{
    namespace detail = detail_sockethidbackend;
    std::vector<HidDeviceEntry> entries;
    const detail::SocketFd fd = detail::connectToBus(m_socketPath);
    if (!fd.isValid() || !detail::sendAll(fd.get(), "enumerate\n", 10).isEmpty())
        return entries;
    QByteArray buffer;
    while (const auto line = detail::receiveLine(fd.get(), buffer)) {
        if (line->isEmpty())
            break;
        const auto entry = detail::parseEntry(*line);
        if (entry && (vendorId == 0 || entry->vendorId == vendorId)
            && (productId == 0 || entry->productId == productId))
            entries.push_back(*entry);
    }
    return entries;
}

std::unique_ptr<HidHandle> SocketHidBackend::openWith(const QByteArray& request)
{
    namespace detail = detail_sockethidbackend;
    detail::SocketFd fd = detail::connectToBus(m_socketPath);
    if (!fd.isValid() || !detail::sendAll(fd.get(), request.constData(), request.size()).isEmpty())
        return nullptr;
    QByteArray buffer;
    const auto answer = detail::receiveLine(fd.get(), buffer);
    if (!answer || *answer != "ok")
        return nullptr;
    // Reports that came right behind the answer belong to the device.
    return std::make_unique<detail::SocketHidHandle>(std::move(fd), std::move(buffer));
}

std::unique_ptr<HidHandle> SocketHidBackend::openPath(const QByteArray& path)
{
    return openWith("open-path " + path.toPercentEncoding() + '\n');
}

std::unique_ptr<HidHandle> SocketHidBackend::open(quint16 vendorId, quint16 productId, const QString& serialNumber)
{
    return openWith("open " + QByteArray::number(vendorId) + ' ' + QByteArray::number(productId) + ' '
                    + serialNumber.toUtf8().toPercentEncoding() + '\n');
}

bool installVirtualHidBackendFromEnvironment()
{
    const QString path = qEnvironmentVariable(VIRTUAL_HID_SOCKET_VARIABLE);
    if (path.isEmpty())
        return false;
    qCWarning(LogCHidSerial).noquote() << "USB readers are reached on the virtual USB bus at" << path
                                       << "instead of through hidapi";
    setHidBackend(std::make_shared<SocketHidBackend>(path));
    return true;
}

} // namespace orv::devices::orvane
