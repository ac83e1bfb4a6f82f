#include "quitsignalwatcher.h"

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

namespace {

constexpr std::array quit_signals{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the signal handler, [1] read by the notifier.
int signal_sockets[2] = {-1, -1};

extern "C" void forward_quit_signal(int signal_number)
{
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal_number);
    // Non-blocking: if nobody reads and the buffer is full, requests are
    // already pending and this one may be dropped.
    [[maybe_unused]] const auto written = ::write(signal_sockets[0], &byte, 1);
    errno = saved_errno;
}

void set_flags(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

void QuitSignalWatcher::install_handlers()
{
    if (signal_sockets[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_sockets) != 0)
        throw std::runtime_error(std::string("Cannot create the quit signal socket pair: ")
                                 + std::strerror(errno));
    set_flags(signal_sockets[0]);
    set_flags(signal_sockets[1]);

    struct sigaction action{};
    action.sa_handler = forward_quit_signal;
    sigemptyset(&action.sa_mask);
    // Restart interrupted system calls, so a signal does not make I/O fail elsewhere.
    action.sa_flags = SA_RESTART;
    for (const int signal_number : quit_signals)
        ::sigaction(signal_number, &action, nullptr);
}

QuitSignalWatcher::QuitSignalWatcher(QObject* parent)
    : QObject(parent)
{
    install_handlers();
    m_notifier = std::make_unique<QSocketNotifier>(signal_sockets[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitSignalWatcher::read_requests);
}

QuitSignalWatcher::~QuitSignalWatcher() = default;

void QuitSignalWatcher::read_requests()
{
    unsigned char byte = 0;
    while (::read(signal_sockets[1], &byte, 1) == 1)
        emit quit_requested(byte);
}
