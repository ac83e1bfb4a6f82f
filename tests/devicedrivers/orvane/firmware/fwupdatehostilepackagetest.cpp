// Update packages from outside that try to do harm: false sizes, archives
// that expand far, cut archives, links, names that point into the file
// system and manifests of the wrong shape. Each ends with its defined error
// and log lines, reads a bounded amount and writes nothing.
#include "fwupdatefixture.h"

#include "fakedecompressors.h"

#include <sys/resource.h>

#include <fstream>
#include <iterator>

namespace orv::test::orvane {
namespace {

// One MiB is 1048576 bytes, the figure that the expected lines for an oversized manifest carry in
// full.
constexpr std::size_t MiB = 1024 * 1024;

// The highest resident set size of the process so far.
std::size_t peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence the factor 1024. The figure is a high-water mark and
    // does not fall when memory is freed, so the difference of two readings shows growth beyond
    // the earlier peak: after a peak of 300 MiB, a call that climbs from 100 to 250 MiB counts as
    // 0.
    return std::size_t(usage.ru_maxrss) * 1024;
}

const PackageBytes stmBytes = packageBytes("main controller image");

// Lists REF-A1, the number of the default reader, so that the reference check passes and the
// selection gets as far as the images. Callers pass the images in braces, which the JSON library
// turns into an array, the shape "images" must have.
nlohmann::json manifestFor(nlohmann::json images)
{
    return {{"supportedRefNumbers", {"REF-A1"}}, {"images", std::move(images)}};
}

// A default reader chooses an image of this revision and version. Just the name and the checksum
// vary, so a refusal comes from the archive entry and not from the choice of image.
nlohmann::json stmNamed(const std::string& file, std::uint32_t crc)
{
    return stmImage("STM", "STM32F411CE", 258, file, crc);
}

// A test writes or patches the file at packagePath and then calls expectRefused, which runs the
// selection and makes all the checks. Where a selection may succeed, the test calls select itself.
class FwUpdateHostilePackageTest : public FwUpdateSelectionTest
{
protected:
    void SetUp() override
    {
        // One folder below the temporary root, so that an image name with "../" leads to a place
        // within that root, where the listing covers it.
        packageFolder = temp.fs_path() / "packages";
        std::filesystem::create_directories(packageFolder);
        packagePath = packageFolder / "package.zip";
        openDevice(state);
    }

    // Runs the selection on the package written at packagePath; checks the
    // error, that nothing was chosen, the log lines and that the folders
    // stay as they were, with a bounded growth of memory.
    void expectRefused(FwError error, const std::vector<LogLine>& log)
    {
        // Taken after the package is written, which is thus part of both listings. Whatever the
        // selection leaves behind, such as an unpacked image, makes the two differ.
        const auto before = listing(temp.fs_path());
        // Read right before the selection, so that memory spent on building the package, such as
        // 40 MiB of zeros, is already in the peak and not charged to the selection.
        const std::size_t peakBefore = peakResidentBytes();
        const auto [actual, chosen] = select(state, packagePath);
        EXPECT_LT(peakResidentBytes() - peakBefore, MAX_GROWTH);
        EXPECT_EQ(actual, error);
        EXPECT_FALSE(chosen.stm || chosen.stmA || chosen.stmB || chosen.esp);
        expectLog(log, packagePath);
        EXPECT_EQ(listing(temp.fs_path()), before);
    }

    // The lines for one STM entry that cannot be used: the archive's reason, the file, then the
    // update as a whole. An empty readError leaves out the first, as for a name the archive does
    // not hold.
    static std::vector<LogLine> imageRefused(const std::string& file, const std::string& readError)
    {
        std::vector<LogLine> lines;
        if (!readError.empty())
            lines.push_back(warningLine("Error while reading archive data: " + readError));
        lines.push_back(criticalLine("Can't open file: " + file));
        lines.push_back(warningLine("STM update file " + file + " failed validation."));
        lines.push_back(warningLine("Failed to extract valid STM update."));
        return lines;
    }

    // What one selection may still read after the manifest.
    static std::size_t budgetAfter(const nlohmann::json& manifest)
    {
        // The manifest counts against the same limit as the images. dump(2) must give the very
        // text that the package writer stores, or the number in the expected line is off. With a
        // limit of 67108864 and a manifest of 300 bytes, 67108564 remain.
        return fw::FwUpdatePrivate::MAX_EXTRACTED_BYTES - manifest.dump(2).size();
    }

    // Far below the gigabytes a header may claim, above the one image of
    // 40 MiB that a package may legitimately hold here; a sanitizer build's
    // shadow memory grows with the process (ORV_TEST_MEMORY_FACTOR).
    static constexpr std::size_t MAX_GROWTH = 160 * MiB * ORV_TEST_MEMORY_FACTOR;

    DeviceState state;
    std::filesystem::path packageFolder;
    std::filesystem::path packagePath;
};

TEST_F(FwUpdateHostilePackageTest, anEntryClaimingGigabytesIsNotRead)
{
    for (const auto compression : {FirmwarePackage::Compression::Stored, FirmwarePackage::Compression::Deflated}) {
        const auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes))});
        ASSERT_TRUE(FirmwarePackage(compression).manifest(manifest).file("stm.bin", stmBytes).write(packagePath));
        // 0xF0000000 is 4026531840 bytes, or 3840 MiB, while the entry holds a few bytes; it is
        // the stated size alone that exceeds the limit. The value stays below 0xFFFFFFFF, by which
        // ZIP refers to a 64-bit size field.
        ASSERT_TRUE(patchStatedSize(packagePath, "stm.bin", 0xF0000000u));
        expectRefused(FwError::CannotOpenFile,
                      imageRefused("stm.bin", fmt::format("entry exceeds {} bytes", budgetAfter(manifest))));

        // The image's false size is still in place, but the manifest is read first and has a limit
        // of its own, so the selection ends before it comes to the image.
        ASSERT_TRUE(patchStatedSize(packagePath, "manifest.json", 0xF0000000u));
        expectRefused(FwError::InvalidPackage, {warningLine("Error while reading archive data: entry exceeds 1048576 bytes"),
                                                warningLine("Failed to unpack")});
    }
}

TEST_F(FwUpdateHostilePackageTest, aSmallArchiveThatExpandsPast64MiBIsNotRead)
{
    // The checksum 0 is not compared, as the read fails first. Were the image read in full, the
    // error would be CrcMismatch and not CannotOpenFile.
    const auto manifest = manifestFor({stmNamed("stm.bin", 0)});
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).zeros("stm.bin", 65 * MiB).write(packagePath));
    // Makes sure that the archive is small although its content is not; the size of the file alone
    // gives no hint of the 65 MiB.
    ASSERT_LT(std::filesystem::file_size(packagePath), 1 * MiB);
    expectRefused(FwError::CannotOpenFile,
                  imageRefused("stm.bin", fmt::format("entry exceeds {} bytes", budgetAfter(manifest))));
}

TEST_F(FwUpdateHostilePackageTest, entriesWithAFalseSmallSizeAreNotReadPastIt)
{
    const auto manifest = manifestFor({stmNamed("stm.bin", 0)});
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).zeros("stm.bin", 65 * MiB).write(packagePath));
    // The entry now states 1000 bytes, well within the budget, so the stated size gives no ground
    // for a refusal and the data itself has to end the read. The reason is given as "*" because
    // the test does not fix its wording.
    ASSERT_TRUE(patchStatedSize(packagePath, "stm.bin", 1000));
    expectRefused(FwError::CannotOpenFile, imageRefused("stm.bin", "*"));
}

TEST_F(FwUpdateHostilePackageTest, anEntryWithoutStatedSizeIsReadUpToTheBudget)
{
    // Written without a size and found without the central directory, so the
    // size is known only after the data.
    const auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes))});
    // The good case: an entry without a stated size must still be read whole and match its
    // checksum.
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).file("stm.bin", stmBytes).withoutStatedSize().write(packagePath));
    ASSERT_TRUE(dropCentralDirectory(packagePath));
    const auto [error, chosen] = select(state, packagePath);
    EXPECT_EQ(error, FwError::NoError);
    ASSERT_TRUE(chosen.stm.has_value());
    EXPECT_EQ(chosen.stm->content, stmBytes);

    // With no size to refuse up front, the limit has to take hold while the data comes in, and
    // with the same log line as for a stated size.
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).zeros("stm.bin", 65 * MiB).withoutStatedSize().write(packagePath));
    ASSERT_TRUE(dropCentralDirectory(packagePath));
    expectRefused(FwError::CannotOpenFile,
                  imageRefused("stm.bin", fmt::format("entry exceeds {} bytes", budgetAfter(manifest))));
}

TEST_F(FwUpdateHostilePackageTest, allEntriesOfOneSelectionShareThe64MiBBudget)
{
    // SetUp has opened the device with the default state; expectRefused passes the changed one on
    // to select. Without this flag the ESP images would be ignored and the STM image chosen.
    state.espFieldId = true;
    // One such file fits a budget of 64 MiB; two, with 80 MiB, do not.
    const PackageBytes zeros(40 * MiB, 0);
    // The true checksum, so that one.bin passes and nothing but the budget stops two.bin.
    const auto crc = packageCrc32(zeros);
    const auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes)),
                                       espImage("ESP32S3", 3, {espFile("one.bin", crc, 0), espFile("two.bin", crc, 0)})});
    ASSERT_TRUE(FirmwarePackage()
                    .manifest(manifest)
                    .file("stm.bin", stmBytes)
                    .zeros("one.bin", zeros.size())
                    .zeros("two.bin", zeros.size())
                    .write(packagePath));
    // What is left when two.bin has its turn: 64 MiB less 40 MiB is 25165824 bytes, and from that
    // go the manifest and the STM image.
    const std::size_t left = budgetAfter(manifest) - stmBytes.size() - zeros.size();
    // The STM image is accepted and logged first, yet expectRefused wants all slots empty: a
    // failure in a later image drops the ones accepted before it.
    expectRefused(FwError::CannotOpenFile,
                  {infoLine("STM: 2026-01-01 258 STM32F411CE"),
                   warningLine(fmt::format("Error while reading archive data: entry exceeds {} bytes", left)),
                   criticalLine("Can't open file: two.bin"), warningLine("ESP update file two.bin failed validation."),
                   warningLine("Failed to extract valid ESP update.")});
}

TEST_F(FwUpdateHostilePackageTest, aManifestOf2MiBIsRefused)
{
    nlohmann::json manifest = manifestFor(nlohmann::json::array());
    // A known key with a value of the right type, so that its size is the one thing to refuse. The
    // limit is on the unpacked length, as the repeated letter deflates to far less than 1 MiB.
    manifest["productName"] = std::string(2 * MiB, 'x');
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).write(packagePath));
    expectRefused(FwError::InvalidPackage, {warningLine("Error while reading archive data: entry exceeds 1048576 bytes"),
                                            warningLine("Failed to unpack")});
}

TEST_F(FwUpdateHostilePackageTest, aTruncatedArchiveIsRefused)
{
    auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes))});
    manifest["productName"] = std::string(4000, 'x');
    // Stored, the 4000 letters keep offset 2000 inside the manifest's data. Deflated, they would
    // shrink so far that the cut would fall behind it.
    ASSERT_TRUE(FirmwarePackage(FirmwarePackage::Compression::Stored)
                    .manifest(manifest)
                    .file("stm.bin", stmBytes)
                    .write(packagePath));
    // Inside the manifest's data.
    ASSERT_TRUE(truncatePackage(packagePath, 2000));
    expectRefused(FwError::InvalidPackage, {warningLine("Error while reading archive data: *"),
                                            warningLine("Failed to unpack")});
    // Inside its header.
    ASSERT_TRUE(truncatePackage(packagePath, 20));
    // 20 bytes are fewer than the 30 fixed bytes of a ZIP entry header, so no entry is found and
    // there is no archive line, unlike the cut within the data.
    expectRefused(FwError::InvalidPackage, {warningLine("Failed to unpack")});
}

TEST_F(FwUpdateHostilePackageTest, linkAndFolderEntriesReadAsEmpty)
{
    // The link's target holds the very bytes the checksum is made for, so a selection that
    // followed the link would succeed and fail this test. The unnamed stream closes at the end of
    // the statement, so the file is complete before the selection runs.
    std::ofstream(temp.fs_path() / "target.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(stmBytes.data()), std::streamsize(stmBytes.size()));
    const auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes))});
    ASSERT_TRUE(FirmwarePackage()
                    .manifest(manifest)
                    .symlink("stm.bin", (temp.fs_path() / "target.bin").string())
                    .write(packagePath));
    expectRefused(FwError::CannotOpenFile, imageRefused("stm.bin", "entry is not a regular file"));

    // Folder entries carry a trailing '/' in their archive name.
    ASSERT_TRUE(FirmwarePackage()
                    .manifest(manifestFor({stmNamed("firmware/", packageCrc32(stmBytes))}))
                    .directory("firmware")
                    .write(packagePath));
    expectRefused(FwError::CannotOpenFile, imageRefused("firmware/", "entry is not a regular file"));

    // The manifest itself as a link. The expected lines name the kind of the entry as the cause,
    // so what the target holds plays no part.
    ASSERT_TRUE(FirmwarePackage().symlink("manifest.json", "/etc/hostname").write(packagePath));
    expectRefused(FwError::InvalidPackage, {warningLine("Error while reading archive data: entry is not a regular file"),
                                            warningLine("Failed to unpack")});
}

TEST_F(FwUpdateHostilePackageTest, imageNamesAreArchiveKeysOnly)
{
    // Real files with the image's bytes where the names would lead on disk.
    const auto beside = temp.fs_path() / "stm.bin";
    const auto absolute = temp.fs_path() / "absolute.bin";
    for (const auto& path : {beside, absolute}) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(stmBytes.data()), std::streamsize(stmBytes.size()));
    }
    // Seen from the package's folder, "../stm.bin" is the file `beside`. For the first two names a
    // read from disk would find bytes that match the checksum and end in NoError.
    for (const std::string& name : {std::string("../stm.bin"), absolute.string(), std::string("/etc/hostname")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(FirmwarePackage().manifest(manifestFor({stmNamed(name, packageCrc32(stmBytes))})).write(packagePath));
        // The package holds no entry of that name, so there is nothing to read and no archive
        // line.
        expectRefused(FwError::CannotOpenFile, imageRefused(name, ""));
    }

    // An entry spelt exactly so is found, and only its own bytes count.
    const PackageBytes inside = packageBytes("the bytes inside the package");
    // The checksum belongs to the inner bytes. The file at that place on disk holds others and
    // would end in CrcMismatch.
    ASSERT_TRUE(FirmwarePackage()
                    .manifest(manifestFor({stmNamed("../stm.bin", packageCrc32(inside))}))
                    .file("../stm.bin", inside)
                    .write(packagePath));
    const auto before = listing(temp.fs_path());
    const auto [error, chosen] = select(state, packagePath);
    EXPECT_EQ(error, FwError::NoError);
    ASSERT_TRUE(chosen.stm.has_value());
    EXPECT_EQ(chosen.stm->content, inside);
    EXPECT_EQ(listing(temp.fs_path()), before);
}

TEST_F(FwUpdateHostilePackageTest, noCompressionSignatureStartsAnOutsideProgram)
{
    const FakeDecompressors decompressors(temp.path());
    const auto manifest = manifestFor({stmNamed("stm.bin", packageCrc32(stmBytes))});
    ASSERT_TRUE(FirmwarePackage().manifest(manifest).file("stm.bin", stmBytes).write(packagePath));
    std::ifstream plain(packagePath, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string zipText((std::istreambuf_iterator<char>(plain)), std::istreambuf_iterator<char>());
    const QByteArray zipBytes = QByteArray::fromStdString(zipText);

    for (const auto& [filter, signature] : filterSignatures()) {
        SCOPED_TRACE(filter);
        const auto writeBytes = [&](const QByteArray& bytes) {
            std::ofstream(packagePath, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
        };
        // Bytes before a complete archive may be read past; they never
        // choose a program.
        writeBytes(signature + zipBytes);
        select(state, packagePath);
        // Without a complete archive behind them, the package is refused.
        writeBytes(signature + zipBytes.left(zipBytes.size() / 2));
        // A ZIP archive ends with its directory, so the first half lacks the end record whatever
        // signature stands in front of it.
        const auto [error, chosen] = select(state, packagePath);
        EXPECT_EQ(error, FwError::InvalidPackage);
        EXPECT_FALSE(chosen.stm.has_value());
        // Asked after both selections, so it also covers the first, whose result is left open.
        EXPECT_EQ(decompressors.startedPrograms(), QStringList{});
    }
}

struct ShapeCase
{
    const char* manifest;
    const char* reason;
};

TEST_F(FwUpdateHostilePackageTest, manifestsOfTheWrongShapeAreRefused)
{
    // A row holds little more than the faulty key. That reference numbers are missing does not
    // matter, as the shape is judged before they are compared. The number rows sit at the edges of
    // an unsigned 32-bit value: 4294967296 is one too many, -1 and -0.5 lie below 0, and 1.5 is no
    // integer.
    const std::vector<ShapeCase> cases = {
        {R"([1, 2])", "the manifest must be an object, but is array"},
        {R"("text")", "the manifest must be an object, but is string"},
        {R"({"images": [1]})", R"(an element of "images" must be an object, but is number)"},
        {R"({"images": [{"type": "ESP", "files": ["esp.bin"]}]})",
         R"(an element of "files" must be an object, but is string)"},
        {R"({"images": [{"type": "STM", "revision": "STM32F411CE"}]})", R"(an STM image must hold a "file" object)"},
        {R"({"images": [{"type": "STM_A", "file": "stm.bin"}]})", R"("file" must be an object, but is string)"},
        {R"({"productName": 5})", R"("productName" must be a string, but is number)"},
        {R"({"supportedRefNumbers": "REF-A1"})", R"("supportedRefNumbers" must be an array, but is string)"},
        {R"({"supportedRefNumbers": [1]})", R"(an element of "supportedRefNumbers" must be a string, but is number)"},
        {R"({"images": {}})", R"("images" must be an array, but is object)"},
        {R"({"images": [{"type": 5}]})", R"("type" must be a string, but is number)"},
        {R"({"releaseDate": null})", R"("releaseDate" must be a string, but is null)"},
        {R"({"version": "7"})", R"("version" must be a number, but is string)"},
        {R"({"version": -1})", R"("version" must be an integer from 0 to 4294967295)"},
        {R"({"version": 1.5})", R"("version" must be an integer from 0 to 4294967295)"},
        {R"({"version": 4294967296})", R"("version" must be an integer from 0 to 4294967295)"},
        {R"({"images": [{"type": "STM", "file": {"file": "stm.bin", "crc32": -0.5}}]})",
         R"("crc32" must be an integer from 0 to 4294967295)"},
        {R"({"images": [{"type": "ESP", "maxFlashSize": 1e10}]})",
         R"("maxFlashSize" must be an integer from 0 to 4294967295)"},
        {R"({"images": [{"type": "ESP", "files": [{"address": true}]}]})",
         R"("address" must be a number, but is boolean)"},
    };
    for (const ShapeCase& row : cases) {
        SCOPED_TRACE(row.manifest);
        ASSERT_TRUE(FirmwarePackage().manifestText(row.manifest).write(packagePath));
        expectRefused(FwError::InvalidPackage, {criticalLine(std::string("json parse error ") + row.reason),
                                                warningLine("Failed to read update manifest")});
    }
}

TEST(FwUpdateManifest, readsEveryKeyWithItsDefault)
{
    // Unusual but valid input: 7.0 and 7e0 are whole numbers in spite of their spelling,
    // 4294967295 is the largest allowed, and an empty "file" object is still an object. The type
    // "OTHER" and the entry without a type are passed over, so the 5 under "file" raises no error,
    // while a "file" of the wrong shape does for STM_A.
    const auto manifest = fw::FwUpdate::readManifestContent(packageBytes(R"({
        "productName": "Pimrose", "supportedRefNumbers": ["A", "B"], "version": 7.0, "releaseDate": "2026",
        "unknown": {"ignored": true},
        "images": [
            {"type": "STM", "revision": "R1", "version": 7e0, "releaseDate": "d1",
             "file": {"file": "stm.bin", "crc32": 4294967295}},
            {"type": "STM_B", "file": {}},
            {"type": "ESP", "revision": "E1", "version": 3, "maxFlashSize": 1024,
             "files": [{"file": "a.bin", "crc32": 1, "address": 65536}, {}]},
            {"type": "ESP"},
            {"type": "OTHER", "file": 5},
            {}
        ]})"));
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->productName, "Pimrose");
    EXPECT_EQ(manifest->supportedRefNumbers, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(manifest->version, 7u);
    EXPECT_EQ(manifest->releaseDate, "2026");
    ASSERT_EQ(manifest->stmUpdates.size(), 1u);
    const auto& stm = manifest->stmUpdates[0];
    EXPECT_EQ(stm.revision, "R1");
    EXPECT_EQ(stm.version, 7u);
    EXPECT_EQ(stm.releaseDate, "d1");
    EXPECT_EQ(stm.file, "stm.bin");
    EXPECT_EQ(stm.crc32, 4294967295u);
    // No key in the text sets this field, so it must be zero. The content is empty too, because
    // this call parses the manifest and has no archive to take image bytes from.
    EXPECT_EQ(stm.reserved, 0u);
    EXPECT_TRUE(stm.content.empty());
    EXPECT_TRUE(manifest->stmAUpdates.empty());
    ASSERT_EQ(manifest->stmBUpdates.size(), 1u);
    EXPECT_EQ(manifest->stmBUpdates[0].file, "");
    EXPECT_EQ(manifest->stmBUpdates[0].crc32, 0u);
    ASSERT_EQ(manifest->espUpdates.size(), 2u);
    EXPECT_EQ(manifest->espUpdates[0].maxFlashSize, 1024u);
    ASSERT_EQ(manifest->espUpdates[0].files.size(), 2u);
    EXPECT_EQ(manifest->espUpdates[0].files[0].address, 65536u);
    EXPECT_EQ(manifest->espUpdates[0].files[1].file, "");
    // The default without the key is 16 MiB, or 16777216 bytes.
    EXPECT_EQ(manifest->espUpdates[1].maxFlashSize, 16u * 1024u * 1024u);
    EXPECT_TRUE(manifest->espUpdates[1].files.empty());

    // Missing keys are no error of shape. An empty list of reference numbers takes effect later,
    // when the reader's number finds no match in it.
    const auto empty = fw::FwUpdate::readManifestContent(packageBytes("{}"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->supportedRefNumbers.empty());
    // The text must be one JSON value with nothing behind it, and comments are not accepted.
    EXPECT_FALSE(fw::FwUpdate::readManifestContent(packageBytes("{} trailing")).has_value());
    EXPECT_FALSE(fw::FwUpdate::readManifestContent(packageBytes("{/* comment */}")).has_value());
}

} // namespace
} // namespace orv::test::orvane
