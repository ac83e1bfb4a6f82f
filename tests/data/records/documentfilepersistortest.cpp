// Document files of a serializable record: the written archive and its read
// back, the extension rule, signatures made with a throwaway key, a table of
// bad files with their error texts and log lines, and failed writes that
// leave the earlier file as it was. Every test points the temporary folder at
// a folder of its own and checks that nothing is left there.

#include "pimroserecordtesthelpers.h"

#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "foundation/data/persistence/protocolsignature.h"
#include "foundation/data/persistence/serializabledatapersistor.h"
#include "foundation/util/ziphelper.h"

#include "tests/data/scopedlanguage.h"
#include "tests/support/tempdir.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/ed25519.h>
#include <botan/pubkey.h>
#include <botan/x509_key.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace document_file_persistor_test {

// A record whose serializer has no text for it: writing it fails.
struct UnwritableRecord
{
};

} // namespace document_file_persistor_test

namespace orv::foundation::data {

// An explicit specialization has to be declared before the first use that would instantiate the
// template, hence its place ahead of the tests. The exception must come out of the persistor's
// write as a plain failure with an error text.
template <>
std::string Serializer<document_file_persistor_test::UnwritableRecord>::serialize(
    const document_file_persistor_test::UnwritableRecord&)
{
    throw std::runtime_error("no text for this record");
}

// The counterpart ignores its text and gives an empty record; the tests here only write this type.
template <>
document_file_persistor_test::UnwritableRecord
Serializer<document_file_persistor_test::UnwritableRecord>::deserialize(const std::string&)
{
    return {};
}

} // namespace orv::foundation::data

namespace document_file_persistor_test {

namespace persistence = orv::foundation::data::persistence;
namespace records = orv::test::pimrose_records;
using Protocol = ::data::protocol::undecided::v3::UndecidedProtocolData;
using ProtocolPersistor = persistence::SerializableDataPersistor<Protocol>;
using Meta = persistence::ZipBasePersistor::Meta;
using ProtocolSerializer = orv::foundation::data::Serializer<Protocol>;

// Shared by the fixture's persistor and the default meta record, so that a hand-made archive
// counts as compatible unless a test asks for another type or version.
const std::string file_type = "com.orvane.pimrose";

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces earlier content. The fatal assertions leave this function only: the calling test goes
// on with the failure recorded.
void put_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Uses the persistor's own conversion, so that hand-made meta records have the same form as
// written ones.
QByteArray meta_bytes(const Meta& meta)
{
    return QByteArray::fromStdString(persistence::ZipBasePersistor::meta_to_json(meta));
}

// The defaults match the fixture's persistor; changing either argument makes the file
// incompatible. The generator is deliberately not that of the record, because its name and version
// turn up in the expected log line "Created by Elsewhere(9.9)" and its version in the translated
// text. No signature is set.
Meta meta_of_kind(const std::string& type = file_type, int version = 1)
{
    Meta meta;
    meta.version = version;
    meta.type = type;
    meta.generator = {"Elsewhere", "9.9"};
    return meta;
}

// A throwaway Ed25519 key pair: signs bytes, and lends its public key to
// verify() while it lives.
class ThrowawayKey
{
public:
    // The generator feeds the key, and the key's public half in PEM form feeds the override, so
    // the three members must be initialized in this order.
    ThrowawayKey() : m_key(m_rng), m_override(Botan::X509::PEM_encode(m_key)) {}

    std::string sign(const QByteArray& bytes)
    {
        // "Pure" signs the message itself and not a hash of it made beforehand, so the verifying
        // side must be given the very same bytes.
        Botan::PK_Signer signer(m_key, m_rng, "Pure");
        // The meta record stores the signature as text, hence base64 around the raw signature
        // bytes.
        return Botan::base64_encode(signer.sign_message(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                         static_cast<std::size_t>(bytes.size()), m_rng));
    }

private:
    // Members are initialized in the order of their declaration, whatever the constructor's list
    // says. Moving the key above the generator, or the override above the key, would use an object
    // before it exists.
    Botan::AutoSeeded_RNG m_rng;
    Botan::Ed25519_PrivateKey m_key;
    persistence::ProtocolSignature::detail::ScopedVerificationKey m_override;
};

// Gives each test a TMPDIR inside its own test folder. Archives and packing folders lie beside
// that folder and not in it, so whatever is found there was left by the code under test.
class DocumentFilePersistorTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        // Kept for TearDown, because the environment belongs to the whole process and would
        // otherwise leak into later tests.
        m_previous_tmpdir = qgetenv("TMPDIR");
        QDir().mkpath(temp.file("tmp"));
        qputenv("TMPDIR", temp.file("tmp").toUtf8());
        m_logs = std::make_unique<records::MigrationLogs>();
    }
    void TearDown() override
    {
        m_logs.reset();
        qputenv("TMPDIR", m_previous_tmpdir);
    }

    bool temporary_folder_empty() const
    {
        // Hidden entries are asked for as well, or a leftover dot file would go unseen. The
        // entries "." and ".." must be left out, since with them no folder would count as empty.
        return QDir(temp.file("tmp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    orv::test::LogCapture& logs() { return m_logs->capture(); }

    // Packs the given entries into an archive named `name`.
    QString archive(const QString& name, const std::vector<std::pair<QString, QByteArray>>& entries)
    {
        // Each archive is packed from a folder named after it. Using a name twice in one test
        // would pack the earlier entries again along with the new ones.
        const QString folder = temp.file("packing-" + name);
        QDir().mkpath(folder);
        for (const auto& [entry, bytes] : entries)
            put_file(folder + "/" + entry, bytes);
        const QString path = temp.file(name);
        EXPECT_TRUE(orv::foundation::util::ZipHelper(folder.toStdString()).deflate(path.toStdString()));
        return path;
    }

    // Sets a type, a generator, one text and the star, so that the comparison after reading back
    // covers more than default values. The generator name "Undecided" is also what the signature
    // test looks for in the serialized text.
    static Protocol sample_protocol()
    {
        Protocol protocol;
        protocol.common->type = orv::foundation::data::common::v1::Type::Undecided;
        protocol.common->generator = {"Undecided", "2026.6.0.1"};
        protocol.common->texts = std::vector<orv::foundation::data::module::v1::Text>(1);
        protocol.starred = true;
        return protocol;
    }

    ProtocolPersistor persistor{file_type, 1, ".orv1p"};

private:
    QByteArray m_previous_tmpdir;
    std::unique_ptr<records::MigrationLogs> m_logs;
};

// The archive's entries as python3's zipfile lists them after testing every
// entry's checksum, or the failure.
std::string python_zip_entries(const QString& path)
{
    QProcess python;
    // The path is passed as an argument and not pasted into the script, so it needs no quoting.
    // testzip gives the name of the first damaged entry or None.
    python.start("python3", {"-c",
                             "import sys, zipfile\n"
                             "z = zipfile.ZipFile(sys.argv[1])\n"
                             "assert z.testzip() is None\n"
                             "print(' '.join(z.namelist()))\n",
                             path});
    python.waitForFinished();
    // A failure comes back as text beginning with "failed: ", which equals no expected list and
    // shows the reason in the test output.
    return python.exitCode() == 0 ? python.readAllStandardOutput().trimmed().toStdString()
                                  : "failed: " + python.readAllStandardError().toStdString();
}

// A second reader besides python, so that the archive is not judged by one implementation alone.
// The result is 0 for an intact archive, unzip's own code for a faulty one and -1 if the program
// crashed.
int unzip_test(const QString& path)
{
    QProcess unzip;
    unzip.start("unzip", {"-t", "-qq", path});
    unzip.waitForFinished();
    return unzip.exitStatus() == QProcess::NormalExit ? unzip.exitCode() : -1;
}

TEST_F(DocumentFilePersistorTest, WrittenFileReadsBackEqual)
{
    const Protocol protocol = sample_protocol();
    // The name is given without the extension, and the file is looked for with it.
    ASSERT_TRUE(persistor.write(protocol, temp.file("exported")));
    EXPECT_TRUE(persistor.error().isEmpty());
    const QString path = temp.file("exported.orv1p");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(temporary_folder_empty());

    const auto entries = python_zip_entries(path);
    // The order of the two entries is left open, but a third entry or a missing one fails.
    EXPECT_TRUE(entries == "meta.json content.json" || entries == "content.json meta.json") << entries;
    EXPECT_EQ(unzip_test(path), 0);

    const QString unpacked = temp.file("unpacked");
    QDir().mkpath(unpacked);
    ASSERT_TRUE(orv::foundation::util::ZipHelper(unpacked.toStdString()).inflate(path.toStdString()));
    // The content entry must be exactly the serializer's text, with nothing added around it.
    EXPECT_EQ(file_bytes(unpacked + "/content.json").toStdString(), ProtocolSerializer::serialize(protocol));
    const std::string meta = file_bytes(unpacked + "/meta.json").toStdString();
    // Taking out the layout changes nothing, so the meta record was written in compact form.
    EXPECT_EQ(records::without_layout(meta), meta);
    // The timestamp differs from run to run, so the text is checked up to its opening quote here
    // and from its closing quote on in the next check. Together they fix the order of the keys.
    EXPECT_TRUE(meta.starts_with(R"({"version":1,"timestamp":")")) << meta;
    EXPECT_NE(meta.find(R"(","type":"com.orvane.pimrose","generator":{"app":)"), std::string::npos) << meta;
    // Without a signature the two optional keys are left out altogether, not written as empty
    // values.
    EXPECT_EQ(meta.find("signature"), std::string::npos);
    EXPECT_EQ(meta.find("verification_color"), std::string::npos);

    const auto read = persistor.read(path);
    ASSERT_TRUE(read.has_value()) << persistor.error().toStdString();
    EXPECT_EQ(read->record, protocol);
    // Being unsigned is no error: the record is delivered, the flag is false and the error text
    // stays empty.
    EXPECT_FALSE(read->signature_valid);
    EXPECT_FALSE(read->verification_color.has_value());
    EXPECT_TRUE(persistor.error().isEmpty());
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(DocumentFilePersistorTest, ExtensionIsAddedUnlessTheNameEndsInIt)
{
    // Only the end of the name counts, and case matters: "other.json" keeps its own ending and
    // gets another, and "upper.ORV1P" is not taken as having the extension.
    const std::vector<std::pair<QString, QString>> cases{
        {"plain", "plain.orv1p"},
        {"other.json", "other.json.orv1p"},
        {"kept.orv1p", "kept.orv1p"},
        {"upper.ORV1P", "upper.ORV1P.orv1p"},
    };
    for (const auto& [given, written] : cases) {
        ASSERT_TRUE(persistor.write(sample_protocol(), temp.file(given)));
        EXPECT_TRUE(QFile::exists(temp.file(written))) << written.toStdString();
    }
    EXPECT_FALSE(QFile::exists(temp.file("upper.ORV1P")));
    EXPECT_FALSE(QFile::exists(temp.file("kept.orv1p.orv1p")));
}

TEST_F(DocumentFilePersistorTest, SignaturesOfAThrowawayKey)
{
    // Must outlive the reads below, because the matching public key is in force only while this
    // object exists.
    ThrowawayKey key;
    // Serialized once, since the bytes that are signed and the bytes that are packed have to be
    // identical.
    const QByteArray content = QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol()));
    Meta meta = meta_of_kind();
    meta.signature = key.sign(content);
    meta.verification_color = "#00aa00";
    const QByteArray meta_text = meta_bytes(meta);

    const auto valid = persistor.read(archive("valid.orv1p", {{"meta.json", meta_text}, {"content.json", content}}));
    ASSERT_TRUE(valid.has_value());
    EXPECT_TRUE(valid->signature_valid);
    EXPECT_EQ(valid->verification_color, std::optional<std::string>("#00aa00"));

    // The search text starts at the quote before name, and the part up to the value's opening
    // quote is eight characters long, so offset 8 is the capital U. The text stays valid JSON of
    // the same length, which leaves the signature as the one thing that no longer fits.
    QByteArray changed = content;
    // The generator's name, a byte that changes no structure.
    changed[changed.indexOf("\"name\":\"Undecided\"") + 8] = 'u';
    const auto tampered =
        persistor.read(archive("tampered.orv1p", {{"meta.json", meta_text}, {"content.json", changed}}));
    // A signature that does not match does not stop the read. The changed record is returned with
    // the flag false, so a caller has to look at signature_valid itself.
    ASSERT_TRUE(tampered.has_value());
    EXPECT_FALSE(tampered->signature_valid);
    EXPECT_EQ(tampered->record.common->generator.name, "undecided");
    EXPECT_EQ(logs().count("Protocol signature verification failed: signature mismatch"), 1);

    // Spaces and the exclamation mark cannot be decoded, which gives a log line of its own,
    // distinct from that of a mismatch, while the record is still read.
    meta.signature = "not base64 at all!";
    const auto unreadable = persistor.read(archive(
        "unreadable.orv1p", {{"meta.json", meta_bytes(meta)}, {"content.json", content}}));
    ASSERT_TRUE(unreadable.has_value());
    EXPECT_FALSE(unreadable->signature_valid);
    EXPECT_EQ(logs().count("Protocol signature verification failed: invalid base64 signature"), 1);
    EXPECT_TRUE(temporary_folder_empty());
}

// One file with what reading it must give. A record and an error can come together: a file of
// another type or version is read and still reported. An empty error means success, and an empty
// log line means that the log is not checked.
struct BadFile
{
    std::string name;
    std::vector<std::pair<QString, QByteArray>> entries; // empty: the file is no archive
    bool reads;
    std::string error;
    std::string log_line;
};

TEST_F(DocumentFilePersistorTest, BadFilesGiveTheirErrorsAndLogLines)
{
    const QByteArray meta = meta_bytes(meta_of_kind());
    const QByteArray content = QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol()));
    // No translation is installed in this test, so the persistor returns the bare identifiers and
    // the table can compare them directly.
    const std::string another = "persistence-error-data-from-another-mother";
    const std::string invalid = "persistence-invalid-file-content";
    // A common beginning of several log lines; a case appends the detail where it is part of the
    // check.
    const std::string unreadable = "An error occoured during deserialization of content file: ";
    // A missing meta record is invalid content, while a missing content file is a read error. With
    // another version and undecodable content, the error names the incompatibility and only the
    // log tells of the decoding. A NUL after the complete document ends the text, so the junk
    // behind it is ignored, but a NUL at offset 10 cuts into the document and fails. The junk is
    // built with an explicit length of 5, because it begins with the NUL. The 100000 nested arrays
    // must end in an error and not exhaust the stack.
    const std::vector<BadFile> cases{
        {"no-archive", {}, false, "persistence-error-io-read", "Could not extract file: "},
        {"no-meta", {{"content.json", content}}, false, invalid, "does not contain a valid meta file."},
        {"broken-meta", {{"meta.json", "{\"version\": \"1\"}"}, {"content.json", content}}, false, invalid,
         "does not contain a valid meta file."},
        {"no-content", {{"meta.json", meta}}, false, "persistence-error-io-read", "Can't open file for reading: "},
        {"other-type",
         {{"meta.json", meta_bytes(meta_of_kind("com.orvane.other"))},
          {"content.json", content}},
         true, another, "File is incompatible. Created by Elsewhere(9.9)"},
        {"other-version",
         {{"meta.json", meta_bytes(meta_of_kind(file_type, 2))}, {"content.json", content}},
         true, another, "File is incompatible. Created by Elsewhere(9.9)"},
        {"other-version-bad-content",
         {{"meta.json", meta_bytes(meta_of_kind(file_type, 2))},
          {"content.json", R"({"derived_version": "9"})"}},
         false, another, unreadable},
        {"unknown-tag", {{"meta.json", meta}, {"content.json", R"({"derived_version": "9"})"}}, false, invalid,
         unreadable + "Could not parse tagged union, could not match derived_version '9'"},
        {"broken-json", {{"meta.json", meta}, {"content.json", "{\"derived_version\": "}}, false, invalid,
         unreadable + "Could not parse document: "},
        {"nul-and-junk", {{"meta.json", meta}, {"content.json", content + QByteArray("\0junk", 5)}}, true, "", ""},
        {"nul-inside",
         {{"meta.json", meta}, {"content.json", content.left(10) + QByteArray(1, '\0') + content.mid(10)}}, false,
         invalid, unreadable},
        {"too-deep",
         {{"meta.json", meta},
          {"content.json", "{\"derived_version\": \"3\", \"x\": " + QByteArray(100000, '[')
                               + QByteArray(100000, ']') + "}"}},
         false, invalid, unreadable},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Cleared for each case, so that a line logged by an earlier one cannot satisfy the check.
        logs().clear();
        QString path = temp.file(QString::fromStdString(bad.name) + ".orv1p");
        if (bad.entries.empty())
            put_file(path, "this is not an archive");
        else
            path = archive(QString::fromStdString(bad.name) + ".orv1p", bad.entries);
        const auto read = persistor.read(path);
        EXPECT_EQ(read.has_value(), bad.reads);
        // Compared in successful cases too. The case with the junk follows a failed one on the
        // same persistor and expects an empty text, so each read has to reset the error.
        EXPECT_EQ(persistor.error().toStdString(), bad.error);
        if (!bad.log_line.empty())
            EXPECT_TRUE(logs().contains(bad.log_line)) << bad.log_line;
        EXPECT_TRUE(temporary_folder_empty());
    }
    // An identifier without a translation stands alone, without a warning.
    EXPECT_EQ(logs().qt_count(QtWarningMsg, "QString::arg"), 0);
}

// Link entries are never extracted: a link named like one of the two files
// leaves the file without it.
TEST_F(DocumentFilePersistorTest, LinkEntriesCountAsMissing)
{
    put_file(temp.file("meta.json"),
             meta_bytes(meta_of_kind()));
    put_file(temp.file("content.json"), QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol())));
    // Builds an archive with one symbolic link and one regular entry. System 3 is Unix, which puts
    // the file mode in the upper 16 bits of the attributes; 0o120777 is a link with full
    // permissions. A link's data is its target, here the existing regular file, so a reader that
    // followed it would find something to read.
    const auto archive_with_link = [&](const QString& name, const QString& link, const QString& regular) {
        QProcess python;
        python.start("python3", {"-c",
                                 "import sys, zipfile\n"
                                 "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                 "    info = zipfile.ZipInfo(sys.argv[2])\n"
                                 "    info.create_system = 3\n"
                                 "    info.external_attr = 0o120777 << 16\n"
                                 "    z.writestr(info, sys.argv[4])\n"
                                 "    z.write(sys.argv[4], sys.argv[3])\n",
                                 temp.file(name), link, regular, temp.file(regular)});
        // Waits without a time limit, as the exit code is meaningful only once python has ended.
        EXPECT_TRUE(python.waitForFinished(-1));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return temp.file(name);
    };
    // The error is the same as for an archive with no meta entry, and further down the same as for
    // one with no content entry.
    EXPECT_FALSE(persistor.read(archive_with_link("meta-link.orv1p", "meta.json", "content.json")).has_value());
    EXPECT_EQ(persistor.error().toStdString(), "persistence-invalid-file-content");
    EXPECT_FALSE(persistor.read(archive_with_link("content-link.orv1p", "content.json", "meta.json")).has_value());
    EXPECT_EQ(persistor.error().toStdString(), "persistence-error-io-read");
    EXPECT_TRUE(temporary_folder_empty());
}

// With a catalogue installed the texts are translated, the argument in place.
TEST_F(DocumentFilePersistorTest, ErrorTextsAreTranslated)
{
    // The language holds as long as this object lives, so it must stay in scope for both reads.
    orv::test::ScopedLanguage german("de");
    const QByteArray content = QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol()));
    EXPECT_TRUE(persistor
                    .read(archive("v2.orv1p",
                                  {{"meta.json", meta_bytes(meta_of_kind(file_type, 2))}, {"content.json", content}}))
                    .has_value());
    // The 9.9 in brackets is the generator version from the meta record, filled into the
    // translated text.
    EXPECT_EQ(persistor.error(),
              QString::fromUtf8("Die Datei wurde von einer anderen Anwendung oder Version erstellt (9.9)."));
    EXPECT_FALSE(persistor
                     .read(archive("junk.orv1p", {{"meta.json", meta_bytes(meta_of_kind())}, {"content.json", "junk"}}))
                     .has_value());
    EXPECT_EQ(persistor.error(), QString::fromUtf8("Der Dateiinhalt ist ungültig."));
}

// The parser ignores what follows the NUL, but the signature is made over those bytes too. The
// result is valid only if the check uses the raw content and not the part that was parsed.
TEST_F(DocumentFilePersistorTest, SignatureCoversEveryContentByte)
{
    ThrowawayKey key;
    const QByteArray content =
        QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol())) + QByteArray("\0junk", 5);
    Meta meta = meta_of_kind();
    meta.signature = key.sign(content);
    const auto read = persistor.read(archive(
        "signed.orv1p", {{"meta.json", meta_bytes(meta)}, {"content.json", content}}));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->signature_valid);
}

// The entries past the helper's cap are not extracted: with the meta record
// and the content behind them, the file counts as lacking its meta record.
TEST_F(DocumentFilePersistorTest, EntriesPastTheCapAreNotRead)
{
    put_file(temp.file("meta.json"), meta_bytes(meta_of_kind()));
    put_file(temp.file("content.json"), QByteArray::fromStdString(ProtocolSerializer::serialize(sample_protocol())));
    QProcess python;
    // As many empty filler entries as the cap allows come first, which makes the meta record the
    // first entry past it and the content the second. The cap is passed in from the helper's
    // constant, so the test follows a change of it. Being empty, the fillers reach the cap by
    // number and not by size.
    python.start("python3", {"-c",
                             "import sys, zipfile\n"
                             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                             "    for i in range(int(sys.argv[2])):\n"
                             "        z.writestr(f'filler/{i}', b'')\n"
                             "    z.write(sys.argv[3], 'meta.json')\n"
                             "    z.write(sys.argv[4], 'content.json')\n",
                             temp.file("many.orv1p"),
                             QString::number(orv::foundation::util::ZipHelper::default_max_entries),
                             temp.file("meta.json"), temp.file("content.json")});
    ASSERT_TRUE(python.waitForFinished(-1));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();

    // The cap itself shows up in the log alone; the caller gets the same error as for an archive
    // without a meta record.
    EXPECT_FALSE(persistor.read(temp.file("many.orv1p")).has_value());
    EXPECT_EQ(persistor.error().toStdString(), "persistence-invalid-file-content");
    EXPECT_TRUE(logs().contains("Can't write to file: "));
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(DocumentFilePersistorTest, FailedWritesLeaveTheEarlierFile)
{
    const QString target = temp.file("kept.orv1p");
    ASSERT_TRUE(persistor.write(sample_protocol(), target));
    // The reference for the comparison after the failed write to the same path.
    const QByteArray before = file_bytes(target);

    // Same type, version and extension as the fixture's persistor, so the record's serializer is
    // the only reason for the write to fail.
    persistence::SerializableDataPersistor<UnwritableRecord> unwritable{file_type, 1, ".orv1p"};
    EXPECT_FALSE(unwritable.write(UnwritableRecord{}, target));
    EXPECT_EQ(unwritable.error().toStdString(), "persistence-error-io-write");
    EXPECT_TRUE(logs().contains("no text for this record"));
    EXPECT_EQ(file_bytes(target), before);

    // "plain" is a regular file, so nothing can be created below it and the write fails on the
    // target's side, after a record that serializes well.
    put_file(temp.file("plain"), "a file");
    EXPECT_FALSE(persistor.write(sample_protocol(), temp.file("plain/below.orv1p")));
    EXPECT_EQ(persistor.error().toStdString(), "persistence-error-io-write");
    EXPECT_TRUE(temporary_folder_empty());
    // Lists hidden files as well, to show that no partial or helper file beginning with the
    // target's name was left next to it.
    EXPECT_EQ(QDir(temp.path()).entryList({"kept*"}, QDir::Files | QDir::Hidden), QStringList{"kept.orv1p"});
}

TEST_F(DocumentFilePersistorTest, NoTemporaryFolderFailsWithTheIoTexts)
{
    const QString target = temp.file("doc.orv1p");
    // Written while the temporary folder still works, so that the failed read below cannot be
    // blamed on the archive.
    ASSERT_TRUE(persistor.write(sample_protocol(), target));
    put_file(temp.file("blocker"), "a file");
    // A path below a regular file can neither exist nor be created. TearDown puts the earlier
    // value back, so this needs no undoing here.
    qputenv("TMPDIR", temp.file("blocker/tmp").toUtf8());
    EXPECT_FALSE(persistor.read(target).has_value());
    EXPECT_EQ(persistor.error().toStdString(), "persistence-error-io-read");
    EXPECT_FALSE(persistor.write(sample_protocol(), temp.file("other.orv1p")));
    EXPECT_EQ(persistor.error().toStdString(), "persistence-error-io-write");
    // The failed write must not leave even an empty file under the target name.
    EXPECT_FALSE(QFile::exists(temp.file("other.orv1p")));
}

} // namespace document_file_persistor_test
