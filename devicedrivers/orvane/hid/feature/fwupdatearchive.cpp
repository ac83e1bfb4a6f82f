// Reading and checking the files of an update package. The package is an
// outside ZIP archive: entries are looked up by their exact name and read in
// bounded chunks, never into a buffer of the size a header claims.
#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"

#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devices/archivefilters.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_archive_detail {

// Releases the archive reader on every path.
struct ArchiveReadFree
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};
using ArchiveReader = std::unique_ptr<archive, ArchiveReadFree>;

// Size of the chunks an entry is read in.
constexpr std::size_t READ_CHUNK_SIZE = 64 * 1024;

std::string archiveError(archive* reader, std::string_view fallback)
{
    const char* text = archive_error_string(reader);
    return text && *text ? std::string(text) : std::string(fallback);
}

// The entry's name as the archive holds it.
std::string_view entryPath(archive_entry* entry)
{
    if (const char* path = archive_entry_pathname(entry))
        return path;
    // A name that the locale cannot represent is compared in UTF-8.
    if (const char* path = archive_entry_pathname_utf8(entry))
        return path;
    return {};
}

// Reads the data of the current entry: at most `maxBytes`, and exactly the
// stated size when the archive states one. Empty, with a warning, otherwise.
std::vector<quint8> readEntryData(archive* reader, archive_entry* entry, std::size_t maxBytes)
{
    const auto fail = [&](std::string_view fallback) {
        report::detail::warning("Error while reading archive data: {}", archiveError(reader, fallback));
        return std::vector<quint8>{};
    };
    const auto failOwn = [](const std::string& text) {
        report::detail::warning("Error while reading archive data: {}", text);
        return std::vector<quint8>{};
    };

    if (archive_entry_filetype(entry) != AE_IFREG)
        return failOwn("entry is not a regular file");
    const bool sizeStated = archive_entry_size_is_set(entry) != 0;
    const la_int64_t statedSize = archive_entry_size(entry);
    if (sizeStated && (statedSize < 0 || static_cast<std::uint64_t>(statedSize) > maxBytes))
        return failOwn(fmt::format("entry exceeds {} bytes", maxBytes));
    const std::size_t limit = sizeStated ? static_cast<std::size_t>(statedSize) : maxBytes;

    std::vector<quint8> content;
    std::array<quint8, READ_CHUNK_SIZE> chunk{};
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, chunk.data(), chunk.size());
        if (got < 0)
            return fail("entry data cannot be read");
        if (got == 0)
            break;
        const auto count = static_cast<std::size_t>(got);
        if (count > limit - content.size()) {
            if (sizeStated)
                return failOwn(fmt::format("entry data exceed their stated size of {} bytes", statedSize));
            return failOwn(fmt::format("entry exceeds {} bytes", maxBytes));
        }
        content.insert(content.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    if (sizeStated && content.size() != limit)
        return fail(fmt::format("entry data end after {} of their stated {} bytes", content.size(), statedSize));
    return content;
}

} // namespace fwupdate_archive_detail

std::vector<quint8> FwUpdatePrivate::readZipFileContent(const std::string& packagePath,
                                                        const std::string& entryName, std::size_t maxBytes)
{
    namespace archive_detail = fwupdate_archive_detail;
    archive_detail::ArchiveReader reader(archive_read_new());
    if (!reader) {
        report::detail::warning("Archive defective: {}", "no archive reader");
        return {};
    }
    // A package comes from outside: its first bytes must never choose a
    // program to run, so only filters decoded in this process are enabled.
    devices::enableInProcessArchiveFilters(reader.get());
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), packagePath.c_str(), ARCHIVE_BLOCK_SIZE) != ARCHIVE_OK) {
        report::detail::warning("Archive defective: {}",
                                archive_detail::archiveError(reader.get(), "cannot open the archive"));
        return {};
    }
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        if (archive_detail::entryPath(entry) == entryName)
            return archive_detail::readEntryData(reader.get(), entry, maxBytes);
    }
    return {};
}

FwUpdate::Error FwUpdatePrivate::checkUpdateFileValidity(const FwUpdate::UpdateFile& file)
{
    if (file.content.empty()) {
        report::detail::critical("Can't open file: {}", file.file);
        return Error::CannotOpenFile;
    }
    if (getCrc32(file.content) != file.crc32) {
        report::detail::critical("CRC mismatch: {}", file.file);
        return Error::CrcMismatch;
    }
    return Error::NoError;
}

quint32 FwUpdatePrivate::getCrc32(const std::vector<quint8>& bytes)
{
    // zlib takes at most a uInt per call.
    uLong crc = ::crc32(0L, Z_NULL, 0);
    const quint8* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const auto step = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = ::crc32(crc, data, step);
        data += step;
        left -= step;
    }
    return static_cast<quint32>(crc);
}

} // namespace orv::devices::orvane::hid::feature
