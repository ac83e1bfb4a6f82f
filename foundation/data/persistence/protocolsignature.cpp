/*
 * Makes and checks Ed25519 signatures over raw bytes, carried as padded Base64 text. verify()
 * chooses the key, an override if one is set and otherwise the built-in one, and leaves the work
 * to verify_with_key(), which decodes the text, loads the key and then checks the bytes. A failure
 * at any of these stages is logged and gives false. sign() goes the other way from a private key
 * file and produces text in the form the strict decoder accepts. The override is the only mutable
 * state shared between calls.
 */
#include "foundation/data/persistence/protocolsignature.h"

#include "foundation/logging/logger.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/data_src.h>
#include <botan/pk_keys.h>
#include <botan/pkcs8.h>
#include <botan/pubkey.h>
#include <botan/x509_key.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv::foundation::data::persistence::ProtocolSignature {
namespace {

// The public half of the signing key pair; the private half stays with
// whoever signs the protocols. Files signed with another key do not verify.
constexpr std::string_view public_key_pem = "-----BEGIN PUBLIC KEY-----\n"
                                            "MCowBQYDK2VwAyEAPKr3VOVdlK9+Ly0/zF2YHLVhu6rA199674BH++BF1sc=\n"
                                            "-----END PUBLIC KEY-----\n";
// 27 + 61 + 25 characters, line ends included. A character lost while replacing the key stops the
// build; a wrong key of the same length does not.
static_assert(public_key_pem.size() == 113);

// Ed25519 without pre-hashing or context (RFC 8032).
constexpr const char* pure_form = "Pure";
// The signer's random generator reseeds after this many requests.
constexpr std::size_t reseed_interval = 1024;

auto protocol_signature_log()
{
    return logging::detail::logger(log_c_foundation());
}

bool is_base64_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard padded Base64 only. Botan's decoder also accepts missing padding
// and white space, which a stored signature must not carry.
bool is_strict_base64(std::string_view text)
{
    // Without the test for empty text, all_of over nothing would accept it.
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // "QUJD" has padding 0, "QUI=" 1 and "QQ==" 2. Only these trailing signs are exempt from the
    // character check: "Q===" leaves "Q=" and is refused.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), is_base64_char);
}

std::optional<std::vector<std::uint8_t>> decode_signature(std::string_view text)
{
    if (!is_strict_base64(text))
        return std::nullopt;
    try {
        const auto bytes = Botan::base64_decode(text.data(), text.size());
        if (bytes.empty())
            return std::nullopt;
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::unique_ptr<Botan::Public_Key> load_public_key(std::string_view pem)
{
    try {
        Botan::DataSource_Memory source{std::string(pem)};
        std::unique_ptr<Botan::Public_Key> key(Botan::X509::load_key(source));
        // The PEM block may hold a key of another algorithm, which loads without an exception; it
        // falls through to null like an unreadable one.
        if (key && key->algo_name() == "Ed25519")
            return key;
    } catch (const std::exception&) {
    }
    return nullptr;
}

std::unique_ptr<Botan::Private_Key> load_private_key(Botan::DataSource& source)
{
    try {
        // No passphrase is passed, so an encrypted key throws here and ends as null.
        auto key = Botan::PKCS8::load_key(source);
        if (key && key->algo_name() == "Ed25519")
            return key;
    } catch (const std::exception&) {
    }
    return nullptr;
}

const std::uint8_t* bytes_of(std::span<const std::byte> data)
{
    return reinterpret_cast<const std::uint8_t*>(data.data());
}

// The key that replaces the built-in one while a test's ScopedVerificationKey lives.
std::optional<std::string>& verification_key_override()
{
    // A local static is constructed on first use, so it does not depend on the initialisation
    // order of other globals.
    static std::optional<std::string> key;
    return key;
}

} // namespace

bool verify(std::span<const std::byte> data, std::string_view signature)
{
    const auto& key = verification_key_override();
    // The view points into the override's own string, so the override must not change until the
    // call returns.
    return detail::verify_with_key(data, signature, key ? std::string_view(*key) : std::string_view(public_key_pem));
}

std::string sign(std::span<const std::byte> data, const std::filesystem::path& private_key_file)
{
    // Opened outside the try block of load_private_key(), which is why an unopenable file throws
    // while an unparsable one gives empty text.
    Botan::DataSource_Stream source(private_key_file.string(), true);
    const auto key = load_private_key(source);
    if (!key) {
        protocol_signature_log()->error("Protocol signing failed: could not load private key from {}",
                                        private_key_file.string());
        return {};
    }
    Botan::AutoSeeded_RNG rng(reseed_interval);
    Botan::PK_Signer signer(*key, rng, pure_form);
    const std::vector<std::uint8_t> signature = signer.sign_message(bytes_of(data), data.size(), rng);
    if (signature.empty()) {
        protocol_signature_log()->error("Protocol signing failed");
        return {};
    }
    // A 64-byte signature becomes 88 characters ending in "==", which is_strict_base64() accepts:
    // 88 is a multiple of 4 and the padding is 2.
    return Botan::base64_encode(signature);
}

namespace detail {

std::string_view built_in_public_key()
{
    return public_key_pem;
}

bool verify_with_key(std::span<const std::byte> data, std::string_view signature, std::string_view public_key)
{
    // Decoding comes first, so malformed text is reported as a warning about the signature and no
    // key is parsed for it.
    const auto decoded = decode_signature(signature);
    if (!decoded) {
        protocol_signature_log()->warn("Protocol signature verification failed: invalid base64 signature");
        return false;
    }
    const auto key = load_public_key(public_key);
    if (!key) {
        protocol_signature_log()->error("Protocol signature verification failed: could not load public key");
        return false;
    }
    bool valid = false;
    try {
        // The form must equal the one sign() uses, or its signatures would not verify.
        Botan::PK_Verifier verifier(*key, pure_form);
        valid = verifier.verify_message(bytes_of(data), data.size(), decoded->data(), decoded->size());
    } catch (const std::exception&) {
        valid = false;
    }
    if (!valid)
        protocol_signature_log()->warn("Protocol signature verification failed: signature mismatch");
    return valid;
}

// Exchange installs the new key and hands back the old state in one step. Scopes nest if they end
// in reverse order: an inner one restores the outer key, and the outer one restores the empty
// state, which means the built-in key.
ScopedVerificationKey::ScopedVerificationKey(std::string key_pem)
    : m_previous(std::exchange(verification_key_override(), std::move(key_pem)))
{
}

ScopedVerificationKey::~ScopedVerificationKey()
{
    verification_key_override() = std::move(m_previous);
}

} // namespace detail

} // namespace orv::foundation::data::persistence::ProtocolSignature
