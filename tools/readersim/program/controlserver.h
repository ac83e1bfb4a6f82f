#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace orv::tools::readersim {

class SimulatedReader;

// Lets a person drive a running simulated reader: a Unix-domain socket at a
// file path takes one command per line (put in or take out the cuvette, queue
// readings, raise or clear a status error, lose the calibration, show the
// state) and answers each with one or more lines followed by an empty line.
// An answer that starts with "error" reports a command that was refused.
class ControlServer : public QObject
{
    Q_OBJECT

public:
    explicit ControlServer(SimulatedReader& reader, QObject* parent = nullptr);
    ~ControlServer() override;

    // Listens at `path` (only this user may connect); an old socket file
    // there is replaced, any other file is left alone. On failure returns
    // false with the reason in errorString().
    bool listen(const QString& path);
    QString errorString() const;
    QString path() const;

    // The answer to one command line, without the closing empty line.
    QStringList execute(const QString& line);
    // The commands, one per line, as `help` lists them.
    static QStringList usage();

    // The client: sends `command` to the server at `path` and returns its
    // answer; an error text starting with "error" when nobody answers.
    static QStringList send(const QString& path, const QString& command);

private:
    void serve(QLocalSocket* socket);

    SimulatedReader& m_reader;
    std::unique_ptr<QLocalServer> m_server;
    QString m_error;
};

// Whether an answer reports a refused command.
bool isErrorAnswer(const QStringList& answer);

} // namespace orv::tools::readersim
