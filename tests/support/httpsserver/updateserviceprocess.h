#pragma once

// orv-update-service run as a child process: started with its arguments, its
// origin read from its first output line, and stopped with SIGTERM.
#include "signalwait.h"
#include "timeouts.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>

namespace orv::test {

class UpdateServiceProcess
{
public:
    // Starts the program at `programPath` with `arguments`; origin() is set
    // once its first line has come, and stays empty when it ended instead.
    UpdateServiceProcess(const QString& programPath, const QStringList& arguments)
    {
        m_process.start(programPath, arguments);
        wait_for([&] {
            m_output += m_process.readAllStandardOutput();
            return m_output.contains('\n') || m_process.state() == QProcess::NotRunning;
        }, program_timeout);
        if (m_output.contains('\n'))
            m_firstLine = QString::fromUtf8(m_output.left(m_output.indexOf('\n')));
        if (m_process.state() == QProcess::Running && m_firstLine.startsWith(QStringLiteral("https://")))
            m_origin = QUrl(m_firstLine);
    }

    ~UpdateServiceProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(static_cast<int>(program_timeout.count()));
    }

    UpdateServiceProcess(const UpdateServiceProcess&) = delete;
    UpdateServiceProcess& operator=(const UpdateServiceProcess&) = delete;

    QUrl origin() const { return m_origin; }
    QString firstLine() const { return m_firstLine; }

    // Waits for the program to end; false when it is still running.
    bool waitForEnd()
    {
        return wait_for([&] { return m_process.state() == QProcess::NotRunning; }, program_timeout);
    }
    // Sends SIGTERM and waits for the end.
    bool terminate()
    {
        m_process.terminate();
        return waitForEnd();
    }
    QProcess& process() { return m_process; }
    std::string errorOutput() { return m_process.readAllStandardError().toStdString(); }

private:
    QProcess m_process;
    QByteArray m_output;
    QString m_firstLine;
    QUrl m_origin;
};

} // namespace orv::test
