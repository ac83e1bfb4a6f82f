#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Signatures of protocol files: Ed25519 in its pure form over the exact bytes
// of the content file, stored in the meta record as standard Base64. A valid
// signature marks a protocol as verified; it decides nothing about importing.
namespace orv::foundation::data::persistence::ProtocolSignature {

// Whether `signature` is a valid signature of `data` under the built-in
// public key. Failures are logged; nothing throws.
bool verify(std::span<const std::byte> data, std::string_view signature);

// Signs `data` with the PKCS #8 private key in the file and returns the
// padded Base64 signature, or empty text when the file holds no usable key.
// An unopenable file raises the crypto library's exception.
std::string sign(std::span<const std::byte> data, const std::filesystem::path& private_key_file);

namespace detail {

// The built-in public key: SubjectPublicKeyInfo as a PEM block.
std::string_view built_in_public_key();

// verify() against another public key in PEM form, so that signatures made
// with other key pairs (in tests, throwaway ones) can be checked.
bool verify_with_key(std::span<const std::byte> data, std::string_view signature, std::string_view public_key_pem);

// For tests only: while an object lives, verify() checks against the given
// public key (PEM) instead of the built-in one, so that files signed with a
// throwaway key pair verify; its end restores the key used before. Nothing
// else (no setting, no environment variable) changes the key.
class ScopedVerificationKey
{
public:
    explicit ScopedVerificationKey(std::string key_pem);
    ~ScopedVerificationKey();
    ScopedVerificationKey(const ScopedVerificationKey&) = delete;
    ScopedVerificationKey& operator=(const ScopedVerificationKey&) = delete;

private:
    std::optional<std::string> m_previous;
};

} // namespace detail

} // namespace orv::foundation::data::persistence::ProtocolSignature
