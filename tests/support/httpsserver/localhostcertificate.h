#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace orv::test {

// A throwaway self-signed certificate for "localhost" and its private key,
// made by the openssl command as PEM files in a folder of the test's.
struct LocalhostCertificate
{
    QString certificatePath;
    QString keyPath;
};

// The certificate and key in `folder`, or none when openssl failed.
inline std::optional<LocalhostCertificate> makeLocalhostCertificate(const QString& folder)
{
    LocalhostCertificate made{folder + QStringLiteral("/localhost-cert.pem"), folder + QStringLiteral("/localhost-key.pem")};
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), made.keyPath, QStringLiteral("-out"), made.certificatePath,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-batch")});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return std::nullopt;
    return made;
}

} // namespace orv::test
