/*
 * Carries a process signal into the Qt event loop through a socket pair that all QuitSignals
 * objects share. The handler writes the signal number as one byte, the notifier wakes the event
 * loop, and readRequests() emits quitRequested() for each byte it takes. The pair and the handlers
 * are set up by the first object and stay in place after it is gone.
 */
#include "tools/readersim/program/quitsignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orv::tools::readersim {

namespace {

constexpr std::array QUIT_SIGNALS{SIGINT, SIGTERM};

// [0] is written by the signal handler, [1] read by the notifier.
int signalSockets[2] = {-1, -1};

extern "C" void forwardQuitSignal(int signalNumber)
{
    // The handler can run between a failed call and the interrupted code's look at errno, so
    // write() must not leave its own value there.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: when the buffer is full, requests are pending already.
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

void makeNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void installHandlers()
{
    if (signalSockets[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        throw std::runtime_error(std::string("cannot create the signal socket pair: ") + std::strerror(errno));
    makeNonBlocking(signalSockets[0]);
    // readRequests() reads until nothing is left; on a blocking socket its last read() would stop
    // the event loop.
    makeNonBlocking(signalSockets[1]);

    struct sigaction action{};
    action.sa_handler = forwardQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls restart, so a signal never fails other I/O.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : QUIT_SIGNALS)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    installHandlers();
    m_notifier = std::make_unique<QSocketNotifier>(signalSockets[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignals::readRequests);
}

QuitSignals::~QuitSignals() = default;

void QuitSignals::readRequests()
{
    unsigned char byte = 0;
    while (::read(signalSockets[1], &byte, 1) == 1)
        Q_EMIT quitRequested(byte);
}

} // namespace orv::tools::readersim
