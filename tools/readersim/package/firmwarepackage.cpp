#include "tools/readersim/package/firmwarepackage.h"

#include "tools/readersim/imageversion.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace orv::tools::readersim {

namespace firmwarepackage_detail {

struct ArchiveWriteFree
{
    void operator()(archive* writer) const { archive_write_free(writer); }
};
struct ArchiveEntryFree
{
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};

// Zero bytes written per call for a streamed file.
constexpr std::size_t ZERO_CHUNK = 1024 * 1024;

std::uint32_t readU32(const PackageBytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16
        | std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t readU16(const PackageBytes& bytes, std::size_t at)
{
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

void writeU32(PackageBytes& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (8 * i));
}

PackageBytes readWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return PackageBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeEntryData(archive* writer, const FirmwarePackage::Entry& entry)
{
    if (entry.zeros) {
        const PackageBytes chunk(ZERO_CHUNK, 0);
        for (std::uint64_t left = *entry.zeros; left > 0;) {
            const auto step = std::size_t(std::min<std::uint64_t>(left, chunk.size()));
            if (archive_write_data(writer, chunk.data(), step) != la_ssize_t(step))
                return false;
            left -= step;
        }
        return true;
    }
    if (entry.data.empty())
        return true;
    return archive_write_data(writer, entry.data.data(), entry.data.size()) == la_ssize_t(entry.data.size());
}

std::string archiveError(archive* writer)
{
    const char* text = archive_error_string(writer);
    return text ? text : "unknown error";
}

} // namespace firmwarepackage_detail

PackageBytes packageBytes(std::string_view text)
{
    return PackageBytes(text.begin(), text.end());
}

std::uint32_t packageCrc32(const PackageBytes& bytes)
{
    return std::uint32_t(::crc32(::crc32(0L, Z_NULL, 0), bytes.data(), uInt(bytes.size())));
}

nlohmann::json stmImage(const std::string& type, const std::string& revision, std::uint32_t version,
                        const std::string& file, std::optional<std::uint32_t> crc, const std::string& releaseDate)
{
    nlohmann::json fileObject{{"file", file}};
    if (crc)
        fileObject["crc32"] = *crc;
    return {{"type", type}, {"revision", revision}, {"version", version}, {"releaseDate", releaseDate},
            {"file", fileObject}};
}

nlohmann::json espFile(const std::string& file, std::uint32_t crc, std::uint32_t address)
{
    return {{"file", file}, {"crc32", crc}, {"address", address}};
}

nlohmann::json espImage(const std::string& revision, std::uint32_t version, nlohmann::json files,
                        const std::string& releaseDate)
{
    return {{"type", "ESP"}, {"revision", revision}, {"version", version}, {"releaseDate", releaseDate},
            {"files", std::move(files)}};
}

FirmwarePackage::FirmwarePackage(Compression compression)
    : m_compression(compression)
{
}

FirmwarePackage& FirmwarePackage::manifest(const nlohmann::json& manifest)
{
    return manifestText(manifest.dump(2));
}

FirmwarePackage& FirmwarePackage::manifestText(std::string_view text)
{
    return file("manifest.json", packageBytes(text));
}

FirmwarePackage& FirmwarePackage::file(std::string name, PackageBytes data)
{
    m_entries.push_back({.name = std::move(name), .data = std::move(data)});
    return *this;
}

FirmwarePackage& FirmwarePackage::zeros(std::string name, std::uint64_t size)
{
    m_entries.push_back({.name = std::move(name), .zeros = size});
    return *this;
}

FirmwarePackage& FirmwarePackage::directory(std::string name)
{
    m_entries.push_back({.name = std::move(name), .kind = Entry::Kind::Directory});
    return *this;
}

FirmwarePackage& FirmwarePackage::symlink(std::string name, std::string target)
{
    m_entries.push_back({.name = std::move(name), .kind = Entry::Kind::Symlink, .linkTarget = std::move(target)});
    return *this;
}

FirmwarePackage& FirmwarePackage::withoutStatedSize()
{
    if (!m_entries.empty())
        m_entries.back().sizeStated = false;
    return *this;
}

bool FirmwarePackage::write(const std::filesystem::path& path) const
{
    namespace detail = firmwarepackage_detail;
    m_error.clear();
    std::unique_ptr<archive, detail::ArchiveWriteFree> writer(archive_write_new());
    archive_write_set_format_zip(writer.get());
    if (m_compression == Compression::Stored)
        archive_write_zip_set_compression_store(writer.get());
    else
        archive_write_zip_set_compression_deflate(writer.get());
    if (archive_write_open_filename(writer.get(), path.c_str()) != ARCHIVE_OK) {
        m_error = "cannot create " + path.string() + ": " + detail::archiveError(writer.get());
        return false;
    }
    for (const Entry& entry : m_entries) {
        std::unique_ptr<archive_entry, detail::ArchiveEntryFree> header(archive_entry_new());
        archive_entry_set_pathname(header.get(), entry.name.c_str());
        archive_entry_set_mtime(header.get(), 1767225600, 0);
        switch (entry.kind) {
        case Entry::Kind::File:
            archive_entry_set_filetype(header.get(), AE_IFREG);
            archive_entry_set_perm(header.get(), 0644);
            if (entry.sizeStated)
                archive_entry_set_size(header.get(), la_int64_t(entry.zeros.value_or(entry.data.size())));
            else
                archive_entry_unset_size(header.get());
            break;
        case Entry::Kind::Directory:
            archive_entry_set_filetype(header.get(), AE_IFDIR);
            archive_entry_set_perm(header.get(), 0755);
            break;
        case Entry::Kind::Symlink:
            archive_entry_set_filetype(header.get(), AE_IFLNK);
            archive_entry_set_perm(header.get(), 0777);
            archive_entry_set_symlink(header.get(), entry.linkTarget.c_str());
            break;
        }
        if (archive_write_header(writer.get(), header.get()) < ARCHIVE_WARN
            || (entry.kind == Entry::Kind::File && !detail::writeEntryData(writer.get(), entry))) {
            m_error = "cannot write " + entry.name + ": " + detail::archiveError(writer.get());
            return false;
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        m_error = "cannot finish " + path.string() + ": " + detail::archiveError(writer.get());
        return false;
    }
    return true;
}

std::optional<PackageBytes> FirmwarePackage::content(const std::string& name) const
{
    const auto it = std::ranges::find_if(
        m_entries, [&](const Entry& entry) { return entry.kind == Entry::Kind::File && entry.name == name; });
    if (it == m_entries.end())
        return std::nullopt;
    return it->zeros ? PackageBytes(std::size_t(*it->zeros), 0) : it->data;
}

bool patchStatedSize(const std::filesystem::path& package, const std::string& entryName, std::uint32_t size)
{
    namespace detail = firmwarepackage_detail;
    PackageBytes bytes = detail::readWhole(package);
    constexpr std::uint32_t localHeader = 0x04034b50;
    constexpr std::uint32_t centralHeader = 0x02014b50;
    const auto nameAt = [&](std::size_t at, std::size_t length) {
        return at + length <= bytes.size()
            && std::string(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length))
            == entryName;
    };
    int patched = 0;
    for (std::size_t at = 0; at + 46 <= bytes.size(); ++at) {
        const std::uint32_t signature = detail::readU32(bytes, at);
        if (signature == localHeader && nameAt(at + 30, detail::readU16(bytes, at + 26))) {
            detail::writeU32(bytes, at + 22, size);
            ++patched;
        } else if (signature == centralHeader && nameAt(at + 46, detail::readU16(bytes, at + 28))) {
            detail::writeU32(bytes, at + 24, size);
            ++patched;
        }
    }
    std::ofstream out(package, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return patched >= 2 && out.good();
}

bool dropCentralDirectory(const std::filesystem::path& package)
{
    namespace detail = firmwarepackage_detail;
    PackageBytes bytes = detail::readWhole(package);
    constexpr std::uint32_t endRecord = 0x06054b50;
    constexpr std::size_t endRecordSize = 22;
    for (std::size_t at = bytes.size() >= endRecordSize ? bytes.size() - endRecordSize + 1 : 0; at-- > 0;) {
        if (detail::readU32(bytes, at) == endRecord)
            return truncatePackage(package, detail::readU32(bytes, at + 16));
    }
    return false;
}

bool truncatePackage(const std::filesystem::path& package, std::uintmax_t size)
{
    std::error_code error;
    std::filesystem::resize_file(package, size, error);
    return !error;
}

PackageBytes versionedImage(std::uint32_t version, std::size_t size, std::uint8_t seed)
{
    PackageBytes image = packageBytes(std::string(ImageVersionMark) + std::to_string(version) + '\n');
    // The rest counts up, so that no two blocks of the transfer look alike.
    for (std::size_t i = image.size(); i < size; ++i)
        image.push_back(std::uint8_t(seed + i));
    return image;
}

FirmwarePackage readerPackage(const ReaderPackage& reader)
{
    const PackageBytes image = versionedImage(reader.version, reader.imageSize);
    nlohmann::json manifest{
        {"productName", reader.productName},
        {"supportedRefNumbers", {reader.referenceNumber}},
        {"version", reader.version},
        {"releaseDate", reader.releaseDate},
        {"images", {stmImage("STM", reader.revision, reader.version, "stm.bin", packageCrc32(image), reader.releaseDate)}}};
    FirmwarePackage package;
    package.manifest(manifest);
    package.file("stm.bin", image);
    return package;
}

ReaderPackage simulatedReaderPackage(std::uint32_t version)
{
    ReaderSimulator reader;
    loadPimroseDataFields(reader);
    ReaderPackage description;
    description.version = version;
    description.referenceNumber = reader.dataField(pimrose::ReferenceNumber)->value.toStdString();
    description.revision = reader.dataField(pimrose::RevisionName)->value.toStdString();
    return description;
}

} // namespace orv::tools::readersim
