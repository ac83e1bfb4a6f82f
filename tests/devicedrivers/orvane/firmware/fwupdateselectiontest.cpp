// Which images an update package yields for a reader: one table of packages
// and reader states, each row checked for its error, the chosen images with
// their extracted bytes, and the driver's log lines.
#include "fwupdatefixture.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace orv::test::orvane {
namespace {

using Compression = FirmwarePackage::Compression;

// Makes up the bytes for a name at its first use and keeps them, so that the packed file, the
// manifest's checksum and the later comparison agree. A std::map leaves its elements in place when
// others are added, so the returned reference stays valid. The name must not be empty, as its
// first letter is used.
const PackageBytes& imageBytes(const std::string& name)
{
    static std::map<std::string, PackageBytes> images;
    auto [it, added] = images.try_emplace(name);
    if (added) {
        // The sum wraps to 8 bits: "stm.bin" starts with 7 * 31 + 115 = 332, stored as 76, and
        // goes on with 83. Only the length and the first letter of the name count, so stm_a.bin
        // and stm_b.bin hold the same bytes; expectImage tells these two apart by their file
        // names.
        for (int i = 0; i < 300; ++i)
            it->second.push_back(std::uint8_t(name.size() * 31 + i * 7 + name.front()));
    }
    return it->second;
}

std::uint32_t crcOf(const std::string& name)
{
    return packageCrc32(imageBytes(name));
}

// The defaults fit the default reader: they name its revision and a version other than the one it
// runs. The date in the expected lines, 2026-01-01, is not passed here but comes from stmImage.
nlohmann::json stm(const std::string& type, const std::string& file, std::uint32_t version = 258,
                   const std::string& revision = "STM32F411CE")
{
    return stmImage(type, revision, version, file, crcOf(file));
}

// The order and the addresses matter, since expectEsp checks the files by position, with 0x0 for
// the first and 0x10000 for the next.
nlohmann::json esp(std::uint32_t version = 3, const std::string& revision = "ESP32S3")
{
    return espImage(revision, version,
                    {espFile("esp_boot.bin", crcOf("esp_boot.bin"), 0x0),
                     espFile("esp_app.bin", crcOf("esp_app.bin"), 0x10000)});
}

// REF-A1 is the default reader's number. Version and date at this level belong to the package as a
// whole; the expected lines show those of the chosen image instead.
nlohmann::json manifestWith(nlohmann::json images)
{
    return {{"productName", "Pimrose"},
            {"supportedRefNumbers", {"REF-A1", "REF-B2"}},
            {"version", 7},
            {"releaseDate", "2026-03-01"},
            {"images", std::move(images)}};
}

// One entry of each type, so that a row shows which of them the reader's layout and ESP field
// pick.
nlohmann::json fullManifest()
{
    return manifestWith({stm("STM", "stm.bin"), stm("STM_A", "stm_a.bin"), stm("STM_B", "stm_b.bin"), esp()});
}

// Files that a row's manifest does not name are packed as well and have no effect, because the
// selection goes by the manifest.
const std::vector<std::string> allImageFiles = {"stm.bin",  "stm_a.bin",    "stm_b.bin",   "esp_boot.bin",
                                                "esp_app.bin", "first.bin", "second.bin", "zero.bin"};

// The manifest and every image file, less those in `leftOut`.
FirmwarePackage packageWith(const nlohmann::json& manifest, Compression compression = Compression::Deflated,
                            const std::vector<std::string>& leftOut = {})
{
    FirmwarePackage package(compression);
    package.manifest(manifest);
    for (const std::string& file : allImageFiles) {
        // The manifest still names a file left out here, which is how the rows for missing entries
        // come about.
        if (std::ranges::find(leftOut, file) == leftOut.end())
            package.file(file, imageBytes(file));
    }
    return package;
}

// The chosen images by file name; empty: none.
struct Chosen
{
    std::string stm;
    std::string stmA;
    std::string stmB;
    // Two kinds of nothing: no value means that no ESP update was chosen, an empty list that one
    // was chosen which has no files.
    std::optional<std::vector<std::string>> esp;
};

struct SelectionCase
{
    std::string name;
    // Called when the row runs, so packages are built one at a time. A row without a function gets
    // a plain text file in place of an archive.
    std::function<FirmwarePackage()> package;
    DeviceState device;
    FwError error = FwError::NoError;
    Chosen chosen;
    std::vector<LogLine> log;
    // May name folders too; the test creates them before it writes the package.
    std::string fileName = "package.zip";
};

const LogLine selectionDone = infoLine("Successfully extracted update package.");
const LogLine stmChosen = infoLine("STM: 2026-01-01 258 STM32F411CE");
const LogLine noFirmware = warningLine("The update package holds no firmware for this reader.");
// The log is compared as text, so spacing counts: no blank follows "ESP:", while one follows
// "STM:". Version 3 and the revision are the defaults of esp(), as 258 and STM32F411CE are those
// of stm().
const LogLine espChosen = infoLine("ESP:2026-02-01 3 ESP32S3");
const LogLine noRefField = criticalLine("Data field data requested unkown field DD_REF_NUMBER [0x0008].");
const std::vector<std::string> espFiles = {"esp_boot.bin", "esp_app.bin"};

// The reader's number stands first in the line and the package's list second, its elements joined
// without a separator: REF-A1 and REF-B2 give REF-A1REF-B2.
std::vector<LogLine> refRejected(const std::string& found, const std::string& expected = "REF-A1REF-B2")
{
    return {warningLine("Ref# of is not supported. Expected " + found + ", but found " + expected + ".")};
}

std::function<FirmwarePackage()> full(Compression compression = Compression::Deflated)
{
    // Captured by value, because the row's function runs long after this call has returned.
    return [compression] { return packageWith(fullManifest(), compression); };
}

std::function<FirmwarePackage()> withManifest(std::function<nlohmann::json()> manifest,
                                              std::vector<std::string> leftOut = {})
{
    return [manifest, leftOut] { return packageWith(manifest(), Compression::Deflated, leftOut); };
}

std::function<FirmwarePackage()> withImages(nlohmann::json images, std::vector<std::string> leftOut = {})
{
    return withManifest([images] { return manifestWith(images); }, std::move(leftOut));
}

// No value in `field` stands for a reader that lacks the data field, which adds the line
// noRefField to the log. A field that is there but not text leads to the default number without
// such a line.
DeviceState withRef(std::optional<sim::DataField> field, bool accept = false, std::string fallback = {})
{
    DeviceState state;
    state.referenceNumber = std::move(field);
    state.acceptMissingRefNumber = accept;
    state.defaultReferenceNumber = std::move(fallback);
    return state;
}

sim::DataField refText(const char* text)
{
    return sim::DataField::text("Device/Reference number", text);
}

sim::DataField refInteger()
{
    return sim::DataField::integer("Device/Reference number", 42);
}

// A stmDev other than 0 makes the running firmware a development build. That counts as different
// from an image with the same version number, unless the run is a repeated one.
DeviceState withVersions(std::uint32_t stmVersion, std::uint32_t stmDev, bool repeated = false,
                         bool espFieldId = false)
{
    DeviceState state;
    state.versions.stm = stmVersion;
    state.versions.stmDev = stmDev;
    state.repeatedRun = repeated;
    state.espFieldId = espFieldId;
    return state;
}

DeviceState withEsp(std::uint32_t espVersion, std::uint32_t espDev = 0, bool force = false)
{
    DeviceState state;
    // Without this flag the ESP images are ignored, and the versions set below would have no
    // effect.
    state.espFieldId = true;
    state.versions.esp = espVersion;
    state.versions.espDev = espDev;
    state.forceEspUpdate = force;
    return state;
}

// With this layout the STM_A and STM_B images are chosen, and a plain STM image is not.
DeviceState abDevice()
{
    DeviceState state;
    state.abLayout = true;
    return state;
}

std::vector<SelectionCase> referenceNumberCases()
{
    // The rule behind the rows: a number passes if it equals a listed one exactly, trailing blanks
    // included. Accepting missing numbers helps just those that count as missing, namely an empty
    // one, "ref not set" and one equal to the default. REF-C is none of these and is refused even
    // then.
    return {
        {"listed reference number", full(), {}, FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"unlisted reference number", full(), withRef(refText("REF-C")), FwError::UnsupportedReferenceNumber, {},
         refRejected("REF-C")},
        {"the rejection shows the reference number, then the list run together",
         withManifest([] {
             auto manifest = fullManifest();
             // Other numbers than the usual ones show that the line is made from the manifest's
             // list, here run together as A1B2.
             manifest["supportedRefNumbers"] = {"A1", "B2"};
             return manifest;
         }),
         withRef(refText("REF-B")), FwError::UnsupportedReferenceNumber, {}, refRejected("REF-B", "A1B2")},
        {"unlisted reference number, even when missing ones are accepted", full(), withRef(refText("REF-C"), true),
         FwError::UnsupportedReferenceNumber, {}, refRejected("REF-C")},
        {"reference number field absent", full(), withRef(std::nullopt), FwError::UnsupportedReferenceNumber, {},
         {noRefField, refRejected("")[0]}},
        {"reference number field absent, missing ones accepted", full(), withRef(std::nullopt, true),
         FwError::NoError, {.stm = "stm.bin"}, {noRefField, stmChosen, selectionDone}},
        {"reference number not text: the default stands in", full(), withRef(refInteger(), false, "REF-B2"),
         FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"reference number not text, unlisted default", full(), withRef(refInteger(), false, "XR 1"),
         FwError::UnsupportedReferenceNumber, {}, refRejected("XR 1")},
        {"reference number not text, unlisted default, missing ones accepted", full(),
         withRef(refInteger(), true, "XR 1"), FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"reference number equal to the default, missing ones accepted", full(), withRef(refText("XR 1"), true, "XR 1"),
         FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"\"ref not set\"", full(), withRef(refText("ref not set")), FwError::UnsupportedReferenceNumber, {},
         refRejected("ref not set")},
        {"\"ref not set\", missing ones accepted", full(), withRef(refText("ref not set"), true), FwError::NoError,
         {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"empty reference number, missing ones accepted", full(), withRef(refText(""), true), FwError::NoError,
         {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"the reference number is taken untrimmed", full(), withRef(refText("REF-A1 ")),
         FwError::UnsupportedReferenceNumber, {}, refRejected("REF-A1 ")},
        {"manifest without reference numbers",
         withManifest([] {
             auto manifest = fullManifest();
             // Without the key the list is empty, so the default reader's REF-A1 finds no match
             // and the log line shows nothing for the list.
             manifest.erase("supportedRefNumbers");
             return manifest;
         }),
         {}, FwError::UnsupportedReferenceNumber, {}, refRejected("REF-A1", "")},
        {"manifest without reference numbers, empty one accepted",
         withManifest([] {
             auto manifest = fullManifest();
             // The same empty list, but the reader's empty number counts as missing and is
             // accepted, so no match is needed.
             manifest.erase("supportedRefNumbers");
             return manifest;
         }),
         withRef(refText(""), true), FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
    };
}

std::vector<SelectionCase> revisionAndVersionCases()
{
    DeviceState otherRevision;
    otherRevision.stmRevision = sim::DataField::text("Firmware/Revision", "STM32L412");
    DeviceState revisionNotText;
    revisionNotText.stmRevision = sim::DataField::integer("Firmware/Revision", 7);
    DeviceState otherDefault;
    // Lacking the field, the reader is taken to have the default revision. That one has no image,
    // so both the critical line about the field and the two lines of a failed search are expected.
    otherDefault.stmRevision.reset();
    otherDefault.defaultStmRevision = "STM32L412";
    DeviceState zeros = withVersions(0, 0, false, true);
    // Resets the ESP versions too, which withVersions does not set. Zero is compared like any
    // other version: the images of version 0 count as up to date and the next ones in the manifest
    // are chosen.
    zeros.versions = {};

    const std::vector<LogLine> stmNotFound = {warningLine("No STM update found for required revision STM32L412."),
                                              warningLine("Failed to extract valid STM update.")};
    // Of the images with the reader's revision, the first in manifest order whose version differs
    // from the running one is chosen, be it higher or lower. Running 1, the versions 2 and 9 give
    // 2, while 1 and 9 give 9. If images match the revision but none differs, the selection
    // succeeds with nothing chosen; if none matches the revision, it fails.
    return {
        {"revision without image", full(), otherRevision, FwError::NoStmUpdateFound, {}, stmNotFound},
        {"revision not text: the default revision", full(), revisionNotText, FwError::NoError, {.stm = "stm.bin"},
         {stmChosen, selectionDone}},
        {"revision field absent, another default revision", full(), otherDefault, FwError::NoStmUpdateFound, {},
         {criticalLine("Data field data requested unkown field DD_REVISION_NAME [0x000a]."), stmNotFound[0],
          stmNotFound[1]}},
        {"running the image's version", full(), withVersions(258, 0), FwError::NoError, {},
         {infoLine("STM: Already up-to-date."), selectionDone}},
        {"an older image is flashed too", full(), withVersions(0x0200, 0), FwError::NoError, {.stm = "stm.bin"},
         {stmChosen, selectionDone}},
        {"development build of the same version", full(), withVersions(258, 5), FwError::NoError,
         {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"development build of the same version, repeated run", full(), withVersions(258, 5, true),
         FwError::NoError, {}, {infoLine("STM: Already up-to-date."), selectionDone}},
        {"first image in manifest order that differs",
         withImages({stm("STM", "first.bin", 2), stm("STM", "second.bin", 9)}), withVersions(1, 0),
         FwError::NoError, {.stm = "first.bin"}, {infoLine("STM: 2026-01-01 2 STM32F411CE"), selectionDone}},
        {"an image equal to the running one is passed over",
         withImages({stm("STM", "first.bin", 1), stm("STM", "second.bin", 9)}), withVersions(1, 0),
         FwError::NoError, {.stm = "second.bin"}, {infoLine("STM: 2026-01-01 9 STM32F411CE"), selectionDone}},
        {"all versions zero",
         withImages({stm("STM", "zero.bin", 0), stm("STM", "second.bin", 4),
                     espImage("ESP32S3", 0, nlohmann::json::array()), esp(3)}),
         zeros, FwError::NoError, {.stm = "second.bin", .esp = espFiles},
         {infoLine("STM: 2026-01-01 4 STM32F411CE"), espChosen, selectionDone}},
    };
}

std::vector<SelectionCase> layoutAndEspCases()
{
    DeviceState otherEsp = withEsp(1);
    otherEsp.espRevision = sim::DataField::text("Network/Revision", "ESP32C3");
    DeviceState otherEspIgnored = otherEsp;
    // Keeps the ESP32C3 revision that has no image in the package. That the row still succeeds
    // shows that the revision is not looked at without the field id.
    otherEspIgnored.espFieldId = false;
    DeviceState espFieldAbsent = withEsp(1);
    // The default revision ESP32S3 stands in, so the ESP image is still found, after a critical
    // line about the field.
    espFieldAbsent.espRevision.reset();
    DeviceState abWithEsp = abDevice();
    abWithEsp.espFieldId = true;

    const auto onlyStm = withImages({stm("STM", "stm.bin")});
    const auto onlyAB = withImages({stm("STM_A", "stm_a.bin"), stm("STM_B", "stm_b.bin")});
    // Images that do not apply to the reader are passed over without a log line; if none applies,
    // the result is NoFirmwareForDevice. Where a type applies but has no image for the revision,
    // the selection fails as a whole: with STM_B for STM32L412 only, the STM_A image already
    // logged is not chosen either. An equal ESP version is skipped unless the update is forced or
    // a development build runs.
    return {
        {"A/B layout", full(), abDevice(), FwError::NoError, {.stmA = "stm_a.bin", .stmB = "stm_b.bin"},
         {infoLine("STM_A: 2026-01-01 258 STM32F411CE"), infoLine("STM_B: 2026-01-01 258 STM32F411CE"), selectionDone}},
        {"A/B layout, both up to date", full(), [] {
             // One running version is compared with both slots, so 258 makes the two images up to
             // date at once. These lines say "STM A" with a blank, those for a chosen image
             // "STM_A".
             DeviceState state = abDevice();
             state.versions.stm = 258;
             return state;
         }(),
         FwError::NoError, {}, {infoLine("STM A: Already up-to-date."), infoLine("STM B: Already up-to-date."), selectionDone}},
        {"A/B layout with the ESP field", full(), abWithEsp, FwError::NoError,
         {.stmA = "stm_a.bin", .stmB = "stm_b.bin", .esp = espFiles},
         {infoLine("STM_A: 2026-01-01 258 STM32F411CE"), infoLine("STM_B: 2026-01-01 258 STM32F411CE"), espChosen,
          selectionDone}},
        {"A/B layout, package with plain images only", onlyStm, abDevice(), FwError::NoFirmwareForDevice, {},
         {noFirmware}},
        {"plain layout, package with A/B images only", onlyAB, {}, FwError::NoFirmwareForDevice, {}, {noFirmware}},
        {"empty image list", withImages(nlohmann::json::array()), {}, FwError::NoFirmwareForDevice, {},
         {noFirmware}},
        {"ESP images only, for a reader without ESP", withImages({esp(3)}), {}, FwError::NoFirmwareForDevice, {},
         {noFirmware}},
        {"ESP images only, for a reader with ESP", withImages({esp(3)}), withEsp(1), FwError::NoError,
         {.esp = espFiles}, {espChosen, selectionDone}},
        {"A/B layout, no STM_B image for the revision",
         withImages({stm("STM_A", "stm_a.bin"), stm("STM_B", "stm_b.bin", 258, "STM32L412")}), abDevice(),
         FwError::NoStmUpdateFound, {},
         {infoLine("STM_A: 2026-01-01 258 STM32F411CE"),
          warningLine("No STM_B update found for required revision STM32F411CE."),
          warningLine("Failed to extract valid STM_B update.")}},
        {"ESP with its field", full(), withEsp(1), FwError::NoError, {.stm = "stm.bin", .esp = espFiles},
         {stmChosen, espChosen, selectionDone}},
        {"ESP up to date", full(), withEsp(3), FwError::NoError, {.stm = "stm.bin"},
         {stmChosen, infoLine("ESP: Already up-to-date."), selectionDone}},
        {"ESP up to date, forced", full(), withEsp(3, 0, true), FwError::NoError,
         {.stm = "stm.bin", .esp = espFiles}, {stmChosen, espChosen, selectionDone}},
        {"ESP development build", full(), withEsp(3, 1), FwError::NoError, {.stm = "stm.bin", .esp = espFiles},
         {stmChosen, espChosen, selectionDone}},
        {"ESP entry without files", withImages({stm("STM", "stm.bin"), espImage("ESP32S3", 3, nlohmann::json::array())}),
         withEsp(1), FwError::NoError, {.stm = "stm.bin", .esp = std::vector<std::string>{}},
         {stmChosen, espChosen, selectionDone}},
        {"ESP revision without image", full(), otherEsp, FwError::NoEspUpdateFound, {},
         {stmChosen, warningLine("No ESP update found for required revision ESP32C3."),
          warningLine("Failed to extract valid ESP update.")}},
        {"ESP ignored without the ESP field id", full(), otherEspIgnored, FwError::NoError, {.stm = "stm.bin"},
         {stmChosen, selectionDone}},
        {"ESP field absent: the default ESP revision", full(), espFieldAbsent, FwError::NoError,
         {.stm = "stm.bin", .esp = espFiles},
         {stmChosen, criticalLine("Data field data requested unkown field DD_ESP_REVISION_NAME [0x000c]."),
          espChosen, selectionDone}},
    };
}

std::vector<SelectionCase> packageCases()
{
    // The two lines that close a refusal because of one file, whatever the cause. The rows put the
    // line naming the cause in front with prepend.
    const auto rejected = [](std::string file, std::string type = "STM") {
        return std::vector<LogLine>{warningLine(type + " update file " + file + " failed validation."),
                                    warningLine("Failed to extract valid " + type + " update.")};
    };
    // Takes the list by value, so it can insert into its own copy and return it.
    const auto prepend = [](LogLine first, std::vector<LogLine> rest) {
        rest.insert(rest.begin(), std::move(first));
        return rest;
    };
    return {
        {"stored entries", full(Compression::Stored), {}, FwError::NoError, {.stm = "stm.bin"}, {stmChosen, selectionDone}},
        {"a package path with non-ASCII characters", full(), {}, FwError::NoError, {.stm = "stm.bin"},
         {stmChosen, selectionDone}, "Früh-Übung/paket-ß 1.zip"},
        {"manifest only inside a folder",
         [] {
             // The manifest must lie at the top of the archive under its plain name. One inside a
             // folder is not found, and the result is the same as for an empty manifest.
             FirmwarePackage package;
             package.file("update/manifest.json", packageBytes(fullManifest().dump()));
             package.file("stm.bin", imageBytes("stm.bin"));
             return package;
         },
         {}, FwError::InvalidPackage, {}, {warningLine("Failed to unpack")}},
        {"empty manifest", [] { return FirmwarePackage().manifestText(""); }, {}, FwError::InvalidPackage, {},
         {warningLine("Failed to unpack")}},
        {"manifest that is no JSON", [] { return FirmwarePackage().manifestText("{\"images\": [ // no\n]}"); }, {},
         FwError::InvalidPackage, {},
         {criticalLine("json parse error [json.exception.parse_error.101]*"),
          warningLine("Failed to read update manifest")}},
        {"a file that is no ZIP archive", {}, {}, FwError::InvalidPackage, {},
         {warningLine("Archive defective: *"), warningLine("Failed to unpack")}},
        {"image missing from the package", withManifest(fullManifest, {"stm.bin"}), {}, FwError::CannotOpenFile, {},
         prepend(criticalLine("Can't open file: stm.bin"), rejected("stm.bin"))},
        {"empty image",
         [] {
             // The usual stm.bin is left out first, so that the empty one is the single entry of
             // that name. An empty entry ends in CannotOpenFile and not in CrcMismatch, although
             // the manifest holds the checksum of the 300 bytes.
             auto package = packageWith(fullManifest(), Compression::Deflated, {"stm.bin"});
             package.file("stm.bin", {});
             return package;
         },
         {}, FwError::CannotOpenFile, {}, prepend(criticalLine("Can't open file: stm.bin"), rejected("stm.bin"))},
        {"CRC mismatch", withImages({stmImage("STM", "STM32F411CE", 258, "stm.bin", crcOf("stm.bin") ^ 1)}), {},
         FwError::CrcMismatch, {}, prepend(criticalLine("CRC mismatch: stm.bin"), rejected("stm.bin"))},
        {"missing \"crc32\" expects 0", withImages({stmImage("STM", "STM32F411CE", 258, "stm.bin", std::nullopt)}), {},
         FwError::CrcMismatch, {}, prepend(criticalLine("CRC mismatch: stm.bin"), rejected("stm.bin"))},
        {"type names differing in letter case are skipped",
         withImages({stm("stm", "stm.bin"), stm("Stm_A", "stm_a.bin"), stm("STM_b", "stm_b.bin"),
                     [] {
                         auto image = esp();
                         // Types are compared with their letter case. All four entries then have
                         // unknown types, which leaves no firmware for the reader rather than an
                         // error about a revision.
                         image["type"] = "esp";
                         return image;
                     }()}),
         withEsp(1), FwError::NoFirmwareForDevice, {}, {noFirmware}},
        {"ESP file missing from the package", withManifest(fullManifest, {"esp_app.bin"}), withEsp(1),
         FwError::CannotOpenFile, {},
         {stmChosen, criticalLine("Can't open file: esp_app.bin"),
          warningLine("ESP update file esp_app.bin failed validation."),
          warningLine("Failed to extract valid ESP update.")}},
        {"a reader package of the simulator's package writer",
         [] { return readerPackage({.version = 300, .referenceNumber = "REF-A1", .revision = "STM32F411CE"}); }, {},
         FwError::NoError, {.stm = "stm.bin"}, {infoLine("STM: 2026-01-01 300 STM32F411CE"), selectionDone}},
    };
}

std::vector<SelectionCase> allCases()
{
    std::vector<SelectionCase> cases;
    // The elements of a braced list are const, so each part is taken as a copy, and the rows are
    // moved out of that copy.
    for (auto part : {referenceNumberCases(), revisionAndVersionCases(), layoutAndEspCases(), packageCases()})
        std::ranges::move(part, std::back_inserter(cases));
    return cases;
}

// An empty `file` demands that the slot is empty. The ASSERT below leaves just this function on
// failure, so the remaining checks of the row still run.
void expectImage(const std::optional<fw::FwUpdate::STMUpdate>& image, const std::string& file,
                 const FirmwarePackage& package, const char* slot)
{
    SCOPED_TRACE(slot);
    if (file.empty()) {
        EXPECT_FALSE(image.has_value());
        return;
    }
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->file, file);
    EXPECT_EQ(image->reserved, 0u);
    // Compares with what the package object says it holds, not with imageBytes, so the check also
    // fits packages that were not built by packageWith.
    EXPECT_EQ(image->content, package.content(file).value_or(PackageBytes{}));
    // Computes the checksum anew over the extracted bytes and compares it with the one from the
    // manifest, which ties the content to the chosen entry.
    EXPECT_EQ(fw::FwUpdatePrivate::getCrc32(image->content), image->crc32);
}

void expectEsp(const std::optional<fw::FwUpdate::ESPUpdate>& image,
               const std::optional<std::vector<std::string>>& files, const FirmwarePackage& package)
{
    // No list means that no ESP update may be there. An empty list goes on to the checks below and
    // demands an update with zero files.
    if (!files) {
        EXPECT_FALSE(image.has_value());
        return;
    }
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->maxFlashSize, 16u * 1024u * 1024u);
    // Has to stop the function on a mismatch, because the loop below indexes both lists up to the
    // expected size.
    ASSERT_EQ(image->files.size(), files->size());
    for (std::size_t i = 0; i < files->size(); ++i) {
        EXPECT_EQ(image->files[i].file, (*files)[i]);
        // The two addresses set in esp(); a third file would be expected at 0x10000 as well.
        EXPECT_EQ(image->files[i].address, i == 0 ? 0x0u : 0x10000u);
        EXPECT_EQ(image->files[i].content, package.content((*files)[i]).value_or(PackageBytes{}));
    }
}

TEST_F(FwUpdateSelectionTest, choosesTheImagesForTheReader)
{
    // All rows share one fixture and its temporary folder, so a row has to open its own device and
    // remove its package at the end.
    for (const SelectionCase& row : allCases()) {
        SCOPED_TRACE(row.name);
        const auto path = temp.fs_path() / std::filesystem::path(row.fileName);
        std::filesystem::create_directories(path.parent_path());
        // Kept until the end of the row, as the checks compare the extracted bytes with its
        // content. A row without a package function gets an empty one, which is not written.
        const FirmwarePackage package = row.package ? row.package() : FirmwarePackage();
        if (row.package)
            ASSERT_TRUE(package.write(path));
        else
            std::ofstream(path) << "This is a text file, not an archive.\n";

        openDevice(row.device);
        // Taken once the folder and the package exist, so that the comparison after the selection
        // shows nothing but what the selection itself changed.
        const auto before = listing(temp.fs_path());
        const auto [error, chosen] = select(row.device, path);

        EXPECT_EQ(error, row.error);
        expectImage(chosen.stm, row.chosen.stm, package, "stm");
        expectImage(chosen.stmA, row.chosen.stmA, package, "stmA");
        expectImage(chosen.stmB, row.chosen.stmB, package, "stmB");
        expectEsp(chosen.esp, row.chosen.esp, package);
        expectLog(row.log, path);
        EXPECT_EQ(listing(temp.fs_path()), before);
        // The next row may use the same name, and with a row that has no package function a text
        // file takes its place. A folder made for a row may stay, since each row takes its own
        // first listing.
        std::filesystem::remove(path);
    }
}

TEST_F(FwUpdateSelectionTest, defaultsUntilSetAndThenTheValueSet)
{
    // Needs an open device just to have a request handler to construct the object with; no package
    // is selected here.
    openDevice({});
    fw::FwUpdate update(device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME);
    // One reference serves for the checks before and after the setters, so these show that a
    // setter changes the existing object.
    auto& d = fw::FwUpdatePrivate::get(update);
    EXPECT_EQ(d.defaultReferenceNumber, "");
    EXPECT_EQ(d.defaultSTMRevisionNumber, "STM32F411CE");
    EXPECT_EQ(d.defaultEspRevisionNumber, "ESP32S3");
    EXPECT_EQ(d.stmRevisionFieldId, devices::orvane::hid::DD_REVISION_NAME);
    // The constructor gets the field id of the main controller's revision and none for the ESP.
    // Until one is set, a reader's ESP images are left alone.
    EXPECT_FALSE(d.espRevisionFieldId.has_value());
    EXPECT_EQ(d.q, &update);

    update.setDefaultReferenceNumber("XR KTV 416");
    update.setDefaultSTMRevisionNumber("STM32L412");
    update.SetDefaultEspRevisionNumber("ESP32C3");
    EXPECT_EQ(d.defaultReferenceNumber, "XR KTV 416");
    EXPECT_EQ(d.defaultSTMRevisionNumber, "STM32L412");
    EXPECT_EQ(d.defaultEspRevisionNumber, "ESP32C3");
}

TEST(FwUpdateCrc, isTheZipFormatsCrc32)
{
    // Zero is also what a manifest without "crc32" expects, so an empty image would match such an
    // entry by its checksum. The table above has an empty image refused with CannotOpenFile
    // instead.
    EXPECT_EQ(fw::FwUpdatePrivate::getCrc32({}), 0u);
    // The well-known check value of CRC-32: the checksum of the nine digits as text. Another
    // polynomial, start value or bit order would give a different number.
    EXPECT_EQ(fw::FwUpdatePrivate::getCrc32(packageBytes("123456789")), 0xCBF43926u);
}

} // namespace
} // namespace orv::test::orvane
