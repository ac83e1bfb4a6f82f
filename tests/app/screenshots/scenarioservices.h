#pragma once

// What a scenario's application meets besides its own window: the simulated
// reader, on the road the scenario chooses, and a firmware update service.
// Made before the application's start-up, since the start-up reads the
// environment variables that lead to them (the driver plug-in the virtual
// USB bus's socket when it is loaded, the firmware catalogue the service's
// origin and certificate when it is made); started once the application
// runs, and gone before it quits.
#include "scenario.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace orv::test {
class ScopedEnv;
}
namespace orv::updateservice {
class HttpsServer;
}
namespace orv::tools::readersim {
class ControlServer;
}

namespace screenshots {

class UsbReaderThread;

class ScenarioServices
{
public:
    // Prepares the scenario's services and sets the environment variables
    // that lead the application to them.
    explicit ScenarioServices(const Scenario& scenario);
    // Sets the variables back as they were.
    ~ScenarioServices();

    ScenarioServices(const ScenarioServices&) = delete;
    ScenarioServices& operator=(const ScenarioServices&) = delete;

    // Starts the reader and the update service inside the running
    // application; on failure returns false with the reason in errorString().
    bool start();
    // Takes them down while the event loop still runs.
    void stop();
    QString errorString() const;

    bool hasReader() const;
    // The network reader's simulator; null on the virtual USB bus, where the
    // reader runs in a thread of its own and takes commands only.
    orv::tools::readersim::ReaderSimulator* networkSimulator() const;
    // The answer of the reader's control command `line`, as
    // `orv-reader-sim --send SOCKET line` prints it.
    QStringList command(const QString& line);

private:
    void setVariable(const char* name, const QString& value);
    bool prepareUpdateService();
    bool startUpdateService();

    const Scenario& m_scenario;
    QTemporaryDir m_folder;
    // Set back as they were when the services go.
    std::vector<std::unique_ptr<orv::test::ScopedEnv>> m_variables;
    QString m_error;
    quint16 m_servicePort = 0;
    std::unique_ptr<orv::tools::readersim::SimulatedReader> m_networkReader;
    std::unique_ptr<UsbReaderThread> m_usbReader;
    std::unique_ptr<orv::tools::readersim::ControlServer> m_networkControl;
    std::unique_ptr<orv::updateservice::HttpsServer> m_service;
};

} // namespace screenshots
