#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns the operating system's requests to quit (SIGTERM, SIGINT, SIGHUP) into
// a Qt signal on the main thread. The signal handlers only write the signal
// number into a socket pair, which is safe inside a signal handler; a socket
// notifier reads it in the event loop.
class QuitSignalWatcher final : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers once per process. Call as early as possible, also
    // before the application object exists: a request that arrives before a
    // watcher exists waits in the socket. The handlers stay installed for the
    // rest of the process, so a late request cannot kill it mid-shutdown.
    static void install_handlers();

    // Installs the handlers if needed and watches for requests; needs the
    // application's event loop. One watcher at a time.
    explicit QuitSignalWatcher(QObject* parent = nullptr);
    ~QuitSignalWatcher() override;

signals:
    void quit_requested(int signal_number);

private:
    void read_requests();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
