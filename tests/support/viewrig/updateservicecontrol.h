#pragma once

// The context object `updateService` of the view test rig: the firmware
// update service on 127.0.0.1, an HttpsServer whose origin is the device
// manager's update-service address and whose certificate the process trusts
// (the catalogue's requests check it in full). At start its index
// "/device-updates/info.json" offers the simulated reader's firmware
// version 7 (a reader reports 1, its main controller 2) in a package of the package writer.
//
// QML API:
//   running                          whether the service listens
//   offer(version, releaseNote, referenceNumber = "")
//                                    the index offers a new package of that
//                                    version, made for the reader's reference
//                                    number, or for the one given
//   stop(), start()                  the service stops listening, or listens
//                                    again at the same origin
//   fetchCatalogue()                 the catalogue reads the index, as the
//                                    application's start-up has it do
//   makeUpdatable(serial)            the reader accepts the reboot request and
//                                    so offers the firmware update, and comes
//                                    back from each reboot under its own USB
//                                    identity (bootloader included); call it
//                                    right after simulator.plug(), before
//                                    the device manager opens the reader
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace orv::foundation::device {
class FirmwareUpdateCache;
}

namespace orv::updateservice {
class HttpsServer;
}

namespace orv::test {

class SimulatorControl;

class UpdateServiceControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY running_changed FINAL)

public:
    // The version the simulated reader reports before any update.
    static constexpr int reader_firmware_version = 1;
    // What the index offers at start.
    static constexpr int offered_version = 7;

    UpdateServiceControl(SimulatorControl& simulator, QObject* parent);
    ~UpdateServiceControl() override;

    // The origin for the device manager's configuration; empty when the
    // service could not start (no certificate).
    QUrl origin() const;
    // The catalogue that fetchCatalogue() refreshes.
    void set_catalogue(foundation::device::FirmwareUpdateCache* catalogue);

    bool running() const;

    Q_INVOKABLE bool offer(int version, const QString& releaseNote, const QString& referenceNumber = QString());
    Q_INVOKABLE void stop();
    Q_INVOKABLE bool start();
    Q_INVOKABLE void fetchCatalogue();
    Q_INVOKABLE bool makeUpdatable(const QString& serial);

signals:
    void running_changed();

private:
    SimulatorControl& m_simulator;
    std::unique_ptr<updateservice::HttpsServer> m_server;
    quint16 m_port = 0;
    QTemporaryDir m_folder;
    int m_packages = 0;
    foundation::device::FirmwareUpdateCache* m_catalogue = nullptr;
};

} // namespace orv::test
