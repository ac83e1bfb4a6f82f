#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace orv::test {

// Signs exported protocol files with a throwaway Ed25519 key whose public key
// the signature check trusts while the signer lives, so that importing the
// signed copy gives a verified protocol.
class ProtocolSigner
{
public:
    ProtocolSigner();
    ~ProtocolSigner();
    ProtocolSigner(const ProtocolSigner&) = delete;
    ProtocolSigner& operator=(const ProtocolSigner&) = delete;

    // A copy of the protocol file, signed and marked with `color` (empty: no
    // seal colour), written in `folder`; an empty URL when the file cannot be
    // read or written.
    QUrl signed_copy(const QUrl& file, const QString& color, const QString& folder);

private:
    struct Key;

    std::unique_ptr<Key> m_key;
};

} // namespace orv::test
