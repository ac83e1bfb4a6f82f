/*
 * Signs a document archive by unpacking it, adding a signature over its content part to its
 * metadata and packing the result under a new name. One key pair is made per signer and serves all
 * its copies.
 */
#include "protocolsigner.h"

#include "documentarchive.h"
#include "foundation/data/persistence/protocolsignature.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pubkey.h>
#include <botan/x509_key.h>
#include <nlohmann/json.hpp>

#include <QFileInfo>

namespace orv::test {

// The order of the members matters: the key draws on the generator and the trusted entry on the
// key, so each must be built after the one it uses.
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
    using namespace document_archive;
    const QFileInfo source(file.toLocalFile());
    const QString unpacked = fresh_folder(folder, QStringLiteral("signing-") + source.fileName());
    if (!unpack(source.filePath(), unpacked))
        return {};
    // The signature covers these exact bytes, so content.json stays as unpacked; only meta.json is
    // rewritten, and the colour put there is not signed.
    const QByteArray content = read_bytes(unpacked + QStringLiteral("/content.json"));
    nlohmann::json meta =
        nlohmann::json::parse(read_bytes(unpacked + QStringLiteral("/meta.json")).toStdString(), nullptr, false);
    if (content.isEmpty() || meta.is_discarded())
        return {};
    meta["signature"] = m_key->sign(content);
    meta["verification_color"] = color.toStdString();
    if (!write_bytes(unpacked + QStringLiteral("/meta.json"), QByteArray::fromStdString(meta.dump())))
        return {};
    // A source "a.zip" is unpacked in "signing-a.zip" and packed as "signed-a.zip"; another call
    // with the same file name and folder uses the same two paths.
    const QString archive = folder + QStringLiteral("/signed-") + source.fileName();
    return pack(unpacked, archive) ? QUrl::fromLocalFile(archive) : QUrl();
}

} // namespace orv::test
