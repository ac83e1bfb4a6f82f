/*
 * Checks signing and verifying with an Ed25519 key pair that SetUp generates afresh for each test.
 * The fixture's verify goes through verify_with_key with the matching public key, while
 * signature::verify uses the built-in key and so refuses what the throwaway key signed.
 * Verification gives just a bool, so the captured log text is what tells a malformed signature, a
 * mismatch and an unusable key apart.
 */
#include "foundation/data/persistence/protocolsignature.h"

#include "tests/support/logcapture.h"
#include "tests/support/tempdir.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pkcs8.h>
#include <botan/x509_key.h>

#include <QFile>

#include <gtest/gtest.h>

namespace signature = orv::foundation::data::persistence::ProtocolSignature;

namespace {

const std::string mismatch = "Protocol signature verification failed: signature mismatch";
const std::string invalid_base64 = "Protocol signature verification failed: invalid base64 signature";

// The span does not own its bytes, so the text must outlive it. A temporary such as content + " "
// lives until the end of the full expression, which is long enough for a direct call.
std::span<const std::byte> bytes(std::string_view text)
{
    return std::as_bytes(std::span(text.data(), text.size()));
}

// Gives well-formed base64 that decodes to exactly the given number of bytes, so a refusal comes
// from the length and not from the decoding.
std::string base64_of_length(std::size_t length)
{
    const std::vector<std::uint8_t> data(length, 0x5a);
    return Botan::base64_encode(data);
}

// A throwaway key pair made for the test: the private key as a PKCS #8 file,
// the public key as PEM text.
class ProtocolSignatureTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        Botan::AutoSeeded_RNG rng;
        const Botan::Ed25519_PrivateKey key(rng);
        QFile file(temp.file("private.pem"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Botan::PKCS8::PEM_encode(key)));
        // Closing flushes the buffered PEM text, which sign() then reads from disk through its own
        // handle.
        file.close();
        key_file = temp.fs_path() / "private.pem";
        public_pem = Botan::X509::PEM_encode(key);
    }

    bool verify(std::string_view content, std::string_view text) const
    {
        return signature::detail::verify_with_key(bytes(content), text, public_pem);
    }

    std::filesystem::path key_file;
    std::string public_pem;
    orv::test::LogCapture logs;
};

TEST_F(ProtocolSignatureTest, SignedContentVerifies)
{
    const std::string content = R"({"name":"Protocol","steps":[1,2]})";
    const std::string text = signature::sign(bytes(content), key_file);
    // The 64 signature bytes are 21 groups of three and one byte over, so base64 needs 22 groups
    // of four characters, the last one ending in "==".
    ASSERT_EQ(text.size(), 88u);
    EXPECT_EQ(signature::sign(bytes(content), key_file), text) << "Ed25519 is deterministic";
    EXPECT_TRUE(verify(content, text));

    const std::string empty_signature = signature::sign({}, key_file);
    EXPECT_TRUE(signature::detail::verify_with_key({}, empty_signature, public_pem));
    EXPECT_TRUE(logs.messages().empty());
}

TEST_F(ProtocolSignatureTest, ChangedContentIsAMismatch)
{
    const std::string content = R"({"a":1,"b":2})";
    const std::string text = signature::sign(bytes(content), key_file);
    // The first variant changes a value. The others swap the members, add a space or add a line
    // break, which leaves the JSON meaning the same: the signature covers the bytes, not the
    // parsed document.
    for (const std::string changed : {R"({"a":1,"b":3})", R"({"b":2,"a":1})", R"({"a":1, "b":2})", R"({"a":1,"b":2})"
                                                                                                     "\n"}) {
        SCOPED_TRACE(changed);
        // Cleared in each pass, so that the count of one below belongs to this variant alone.
        logs.clear();
        EXPECT_FALSE(verify(changed, text));
        EXPECT_EQ(logs.count(spdlog::level::warn, mismatch), 1);
    }
}

TEST_F(ProtocolSignatureTest, MalformedSignaturesAreRefused)
{
    const std::string content = "content";
    const std::string good = signature::sign(bytes(content), key_file);
    std::string flipped = good; // 64 bytes, one of them changed
    // Swapping one letter of the base64 alphabet for another keeps the text decodable and 64 bytes
    // long, so the signature check itself has to refuse it. The condition makes sure that the
    // character really changes.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    struct Case
    {
        std::string text;
        // Refers to one of the two namespace-level strings, which outlive the table.
        const std::string& log;
    };
    // The first six texts fail in decoding. Among them are a line break inside and a space in
    // front, so white space is refused and not skipped, and "A===", whose single character carries
    // six bits and cannot make a byte. The last three decode, but are one byte short, one byte
    // long or altered.
    const Case cases[] = {
        {"", invalid_base64},
        {"!!!!", invalid_base64},
        {good.substr(0, good.size() - 2), invalid_base64}, // padding left off
        {good.substr(0, 40) + "\n" + good.substr(40), invalid_base64},
        {" " + good, invalid_base64},
        {"A===", invalid_base64},
        {base64_of_length(63), mismatch},
        {base64_of_length(65), mismatch},
        {flipped, mismatch},
    };
    for (const auto& [text, log] : cases) {
        SCOPED_TRACE(text);
        logs.clear();
        EXPECT_FALSE(verify(content, text));
        EXPECT_EQ(logs.count(spdlog::level::warn, log), 1);
    }
}

TEST_F(ProtocolSignatureTest, BuiltInKeyRefusesOtherKeysSignatures)
{
    EXPECT_EQ(signature::detail::built_in_public_key().size(), 113u);
    const std::string content = "content";
    EXPECT_FALSE(signature::verify(bytes(content), signature::sign(bytes(content), key_file)));
    // A mismatch, and not a key error, shows that the built-in key was loaded and the signature
    // itself was refused.
    EXPECT_EQ(logs.count(spdlog::level::warn, mismatch), 1);
    EXPECT_FALSE(logs.contains("could not load public key"));
}

TEST_F(ProtocolSignatureTest, BuiltInKeyVerifiesFilesSignedWithItsPair)
{
    // Signed once with the private half of the built-in key, which is kept
    // outside the repository.
    const std::string content = R"({"name":"Golden protocol","wells":96})";
    const std::string text =
        "gswH137P4oQManOqGXHvvL2k+HIaEx7v433iX7yjLx/pTcYWFY738gHLOLMF4/ACVRianJC7xouoLas7ChOsDA==";
    EXPECT_TRUE(signature::verify(bytes(content), text));
    EXPECT_FALSE(signature::verify(bytes(content + " "), text));
}

TEST_F(ProtocolSignatureTest, UnusableKeysAreReported)
{
    const std::string content = "content";
    const std::string text = signature::sign(bytes(content), key_file);
    // Content and signature are a good pair here, so the broken PEM text is the one possible cause
    // of the failure.
    EXPECT_FALSE(signature::detail::verify_with_key(bytes(content), text, "-----BEGIN PUBLIC KEY-----\nAAAA\n"));
    EXPECT_EQ(logs.count(spdlog::level::err, "Protocol signature verification failed: could not load public key"), 1);

    QFile junk(temp.file("junk.pem"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no key in here");
    junk.close();
    // A file that holds no key gives an empty text and a log entry, whereas the missing file below
    // throws. Callers have to deal with both.
    EXPECT_EQ(signature::sign(bytes(content), temp.fs_path() / "junk.pem"), "");
    EXPECT_TRUE(logs.contains("Protocol signing failed: could not load private key from " +
                              (temp.fs_path() / "junk.pem").string()));
    EXPECT_THROW(signature::sign(bytes(content), temp.fs_path() / "missing.pem"), std::exception);
}

} // namespace
