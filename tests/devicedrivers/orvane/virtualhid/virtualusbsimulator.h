#pragma once

// orv-reader-sim serving its reader on the virtual USB bus, run as a child
// process with a control socket beside the bus: started, driven through
// "--send" and stopped, for the driver's and the plug-in's bus tests alike.
#include "childprocess.h"
#include "signalwait.h"
#include "timeouts.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace orv::test {

class VirtualUsbSimulator
{
public:
    // Starts the simulator with `serial` on the bus at `busPath`, its control
    // socket at `controlPath`; started() tells whether it came up.
    VirtualUsbSimulator(const QString& serial, const QString& busPath, const QString& controlPath)
        : m_controlPath(controlPath)
    {
        m_process.setProgram(QStringLiteral(ORV_READER_SIM_PATH));
        m_process.setArguments({"--serial", serial, "--usb", busPath, "--control", controlPath, "--quiet"});
        end_child_with_test(m_process);
        m_process.start();
        QByteArray output;
        m_started = wait_for([&] {
            output += m_process.readAllStandardOutput();
            return output.contains("on the virtual USB bus") || m_process.state() == QProcess::NotRunning;
        }, program_timeout) && m_process.state() == QProcess::Running;
        if (!m_started)
            m_startError = m_process.readAllStandardError().toStdString();
    }

    ~VirtualUsbSimulator() { stop(); }

    VirtualUsbSimulator(const VirtualUsbSimulator&) = delete;
    VirtualUsbSimulator& operator=(const VirtualUsbSimulator&) = delete;

    bool started() const { return m_started; }
    const std::string& startError() const { return m_startError; }

    // The bus goes away with the simulator.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(static_cast<int>(program_timeout.count())))
            m_process.kill();
    }

    // One control command through "--send"; the client's whole answer.
    QString command(const QStringList& words) const
    {
        QProcess client;
        end_child_with_test(client);
        client.start(QStringLiteral(ORV_READER_SIM_PATH), QStringList{"--send", m_controlPath} + words);
        client.waitForFinished(static_cast<int>(program_timeout.count()));
        return QString::fromUtf8(client.readAllStandardOutput() + client.readAllStandardError());
    }

private:
    QString m_controlPath;
    QProcess m_process;
    bool m_started = false;
    std::string m_startError;
};

} // namespace orv::test
