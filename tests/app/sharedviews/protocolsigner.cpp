#include "protocolsigner.h"

#include "foundation/data/persistence/protocolsignature.h"
#include "foundation/util/ziphelper.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pubkey.h>
#include <botan/x509_key.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::test {

namespace {

QByteArray read_signed_part(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_signed_part(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

struct ProtocolSigner::Key
{
    Botan::AutoSeeded_RNG rng;
    Botan::Ed25519_PrivateKey key{rng};
    orv::foundation::data::persistence::ProtocolSignature::detail::ScopedVerificationKey trusted{
        Botan::X509::PEM_encode(key)};

    std::string sign(const QByteArray& bytes)
    {
        Botan::PK_Signer signer(key, rng, "Pure");
        return Botan::base64_encode(signer.sign_message(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                         static_cast<std::size_t>(bytes.size()), rng));
    }
};

ProtocolSigner::ProtocolSigner() : m_key(std::make_unique<Key>()) {}

ProtocolSigner::~ProtocolSigner() = default;

QUrl ProtocolSigner::signed_copy(const QUrl& file, const QString& color, const QString& folder)
{
    const QFileInfo source(file.toLocalFile());
    const QString unpacked = folder + QStringLiteral("/signing-") + source.fileName();
    QDir(unpacked).removeRecursively();
    QDir().mkpath(unpacked);
    if (!orv::foundation::util::ZipHelper(unpacked.toStdString()).inflate(source.filePath().toStdString()))
        return {};
    const QByteArray content = read_signed_part(unpacked + QStringLiteral("/content.json"));
    nlohmann::json meta = nlohmann::json::parse(read_signed_part(unpacked + QStringLiteral("/meta.json")).toStdString(),
                                                nullptr, false);
    if (content.isEmpty() || meta.is_discarded())
        return {};
    meta["signature"] = m_key->sign(content);
    meta["verification_color"] = color.toStdString();
    if (!write_signed_part(unpacked + QStringLiteral("/meta.json"), QByteArray::fromStdString(meta.dump())))
        return {};
    const QString archive = folder + QStringLiteral("/signed-") + source.fileName();
    return orv::foundation::util::ZipHelper(unpacked.toStdString()).deflate(archive.toStdString())
               ? QUrl::fromLocalFile(archive)
               : QUrl();
}

} // namespace orv::test
