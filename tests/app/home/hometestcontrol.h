#pragma once

// The context object `homeTest` of the home page's view tests: a temporary
// folder for the files the page's save dialogs write, reading them back, and
// reader knobs that the rig's `simulator` leaves out.
//   folderUrl()                      the engine's temporary folder, as a URL
//   fileUrl(name)                    a file URL in it
//   exists(url), text(url)           whether the file exists, its text
//   writeFile(url, text)             makes a regular file
//   calibrationInitializes(serial)   the reader's calibrations leave it
//                                    initialised: each calibration request is
//                                    answered with a status saying so (the
//                                    reader then answers no measurement)
//   setDataDelay(serial, ms)         how late a reply comes under the fault
//                                    "DataLate" (simulator.injectFault)
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

namespace orv::test {
class SimulatorControl;
}

class HomeTestControl : public QObject
{
    Q_OBJECT

public:
    HomeTestControl(orv::test::SimulatorControl& simulator, QObject* parent);

    Q_INVOKABLE QUrl folderUrl() const;
    Q_INVOKABLE QUrl fileUrl(const QString& name) const;
    Q_INVOKABLE bool exists(const QUrl& url) const;
    Q_INVOKABLE QString text(const QUrl& url) const;
    Q_INVOKABLE bool writeFile(const QUrl& url, const QString& text) const;
    Q_INVOKABLE bool calibrationInitializes(const QString& serial);
    Q_INVOKABLE bool setDataDelay(const QString& serial, int milliseconds);

private:
    orv::test::SimulatorControl& m_simulator;
    QTemporaryDir m_folder;
};
