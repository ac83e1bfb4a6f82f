#include "foundation/util/ziphelper.h"

#include "devices/archivefilters.h"
#include "foundation/logging/logger.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>
#include <vector>

namespace orv::foundation::util {
namespace {

namespace fs = std::filesystem;

// libarchive reads the archive in blocks of this size.
constexpr std::size_t read_block_size = 10240;
// Entries are packed and extracted as regular files (no owner, no time) that
// everyone may read and write, as far as the umask allows.
constexpr int entry_permissions = 0666;

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

QString to_qstring(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A path inside the folder as Qt must see it: Qt reads a path that begins
// with ":" as a resource path, so a relative one is handed over below ".".
QString on_disk(const fs::path& path)
{
    return to_qstring(path.is_absolute() ? path : fs::path(".") / path);
}

struct ReaderDeleter
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};
struct WriterDeleter
{
    void operator()(archive* writer) const { archive_write_free(writer); }
};
struct EntryDeleter
{
    void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;
using Writer = std::unique_ptr<archive, WriterDeleter>;
using Entry = std::unique_ptr<archive_entry, EntryDeleter>;

std::string entry_name(archive_entry* entry)
{
    if (const char* name = archive_entry_pathname_utf8(entry))
        return name;
    if (const char* name = archive_entry_pathname(entry))
        return name;
    return {};
}

// A name that stays inside the folder: relative, without "..", not empty.
bool is_contained(const std::string& name)
{
    if (name.empty() || name.front() == '/')
        return false;
    for (const auto& part : fs::path(name))
        if (part == "..")
            return false;
    return true;
}

bool is_link_entry(archive_entry* entry)
{
    return archive_entry_filetype(entry) == AE_IFLNK || archive_entry_hardlink(entry) != nullptr
        || archive_entry_symlink(entry) != nullptr;
}

// Whether `relative` reaches through an existing link inside the folder;
// writing there could land outside it.
bool crosses_link(const fs::path& folder, const fs::path& relative)
{
    fs::path current = folder;
    for (const auto& part : relative) {
        if (part.empty() || part == ".")
            continue;
        current /= part;
        if (QFileInfo(on_disk(current)).isSymLink())
            return true;
    }
    return false;
}

// Copies the current entry's data into `target`. False on a failed or short
// copy, or when the extraction's total size would pass the cap.
bool copy_entry(archive* reader, QFile& target, std::uint64_t& total_bytes, std::uint64_t max_total_bytes)
{
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const la_ssize_t got = archive_read_data(reader, buffer.data(), buffer.size());
        if (got == 0)
            return target.flush();
        if (got < 0)
            return false;
        total_bytes += static_cast<std::uint64_t>(got);
        if (total_bytes > max_total_bytes)
            return false;
        if (target.write(buffer.data(), got) != got)
            return false;
    }
}

void extract_file(archive* reader, const fs::path& folder, const std::string& name, std::uint64_t& total_bytes,
                  std::uint64_t max_total_bytes)
{
    const fs::path target = folder / name;
    QFile file(on_disk(target));
    if (crosses_link(folder, name) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log()->warn("Can't write to file: {}", target.string());
        return;
    }
    bool copied = copy_entry(reader, file, total_bytes, max_total_bytes);
    file.close();
    copied = copied && file.error() == QFileDevice::NoError;
    if (!copied) {
        log()->warn("Can't write to file: {}", target.string());
        file.remove();
    }
}

// The folder entry's path is made whole before Qt sees it: a name such as
// ":x/" alone would be read as a resource path and created in the working
// folder.
void extract_folder(const fs::path& folder, const std::string& name)
{
    const fs::path target = folder / name;
    if (crosses_link(folder, name) || !QDir().mkpath(on_disk(target)))
        log()->warn("Can't write to file: {}", target.string());
}

// Writes one header and, for a file, its content. False stops the packing.
bool pack_entry(archive* writer, const QFileInfo& info, const QString& relative)
{
    Entry entry(archive_entry_new());
    const bool is_folder = info.isDir();
    const QByteArray name = (is_folder ? relative + '/' : relative).toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), name.constData());
    archive_entry_set_perm(entry.get(), entry_permissions);
    archive_entry_set_filetype(entry.get(), is_folder ? AE_IFDIR : AE_IFREG);
    if (!is_folder)
        archive_entry_set_size(entry.get(), info.size());
    if (archive_write_header(writer, entry.get()) != ARCHIVE_OK)
        return false;
    if (is_folder)
        return true;

    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        // An entry without its content would pass for a complete archive.
        log()->warn("Can't read file for archive: {}", info.filePath());
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        log()->warn("Can't read file for archive: {}", info.filePath());
        return false;
    }
    const la_ssize_t written = archive_write_data(writer, data.constData(), static_cast<std::size_t>(data.size()));
    if (written != info.size() || data.size() != info.size()) {
        log()->warn("Can't write file to archive: {}", relative);
        return false;
    }
    return true;
}

// The files and folders to pack, each folder before its content; hidden
// entries, links (they could reach outside the folder), other special files
// and the archive itself, when it lies inside the folder, are left out.
std::vector<QFileInfo> packed_entries(const fs::path& folder, const QString& archive_path)
{
    std::vector<QFileInfo> entries;
    QDirIterator walk(to_qstring(folder), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        const QFileInfo info = walk.fileInfo();
        if (info.isSymLink() || (!info.isDir() && !info.isFile()) || info.absoluteFilePath() == archive_path)
            continue;
        entries.push_back(info);
    }
    return entries;
}

} // namespace

ZipHelper::ZipHelper(const std::filesystem::path& folder)
    : m_folder(folder)
{
}

void ZipHelper::set_limits(std::size_t max_entries, std::uint64_t max_total_bytes)
{
    m_max_entries = max_entries;
    m_max_total_bytes = max_total_bytes;
}

bool ZipHelper::inflate(const std::filesystem::path& archive)
{
    Reader reader(archive_read_new());
    archive_read_support_format_zip(reader.get());
    // Only filters decoded in this process: none may start a program.
    devices::enableInProcessArchiveFilters(reader.get());
    log()->debug("Extracting {} into {}", archive.string(), m_folder.string());

    QFile file(to_qstring(archive));
    if (!file.open(QIODevice::ReadOnly)) {
        log()->warn("Can't open file for reading: {}", archive.string());
        return false;
    }
    if (archive_read_open_fd(reader.get(), file.handle(), read_block_size) != ARCHIVE_OK) {
        log()->warn("Can't read archive: {}", archive.string());
        return false;
    }

    std::size_t entries = 0;
    std::uint64_t total_bytes = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            break;
        const std::string name = entry_name(entry);
        if (!is_contained(name) || is_link_entry(entry))
            continue;
        const fs::path target = m_folder / name;
        if (++entries > m_max_entries) {
            // Nothing more is extracted; one message for the whole rest.
            log()->warn("Can't write to file: {}", target.string());
            break;
        }
        log()->debug("\t {} --> {}", name, target.string());
        if (name.back() == '/')
            extract_folder(m_folder, name);
        else if (archive_entry_filetype(entry) == AE_IFREG)
            extract_file(reader.get(), m_folder, name, total_bytes, m_max_total_bytes);
    }

    if (archive_read_free(reader.release()) != ARCHIVE_OK)
        log()->warn("Can't close archive: {}", archive.string());
    return true;
}

bool ZipHelper::deflate(const std::filesystem::path& archive)
{
    const QString target = to_qstring(archive);
    // Walked before the archive is opened, so its temporary file is never
    // among the entries when the target lies inside the folder.
    const std::vector<QFileInfo> entries = packed_entries(m_folder, QFileInfo(target).absoluteFilePath());

    // A regular target is replaced only by a complete archive: written to a
    // temporary file beside it and renamed over it at the end, so a failed or
    // killed save keeps the earlier archive. Anything else (a device such as
    // a pipe) is written in place.
    const QFileInfo existing(target);
    std::unique_ptr<QFileDevice> file;
    QSaveFile* save = nullptr;
    if (!existing.exists() || existing.isFile()) {
        auto replacement = std::make_unique<QSaveFile>(target);
        save = replacement.get();
        file = std::move(replacement);
    } else {
        file = std::make_unique<QFile>(target);
    }
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log()->warn("Can't open file for writing: {}", archive.string());
        return false;
    }
    Writer writer(archive_write_new());
    bool ok = archive_write_set_format_filter_by_ext(writer.get(), ".zip") == ARCHIVE_OK
        && archive_write_open_fd(writer.get(), file->handle()) == ARCHIVE_OK;

    const QDir folder(to_qstring(m_folder));
    for (auto entry = entries.begin(); ok && entry != entries.end(); ++entry)
        ok = pack_entry(writer.get(), *entry, folder.relativeFilePath(entry->filePath()));
    ok = ok && archive_write_close(writer.get()) == ARCHIVE_OK;

    if (ok) {
        if (!save || save->commit())
            return true;
        log()->warn("Couldn't save file: {}\n\tAdditional info: {} -- {}", archive.string(),
                    static_cast<int>(save->error()), save->errorString());
        return false;
    }
    // An uncommitted save file removes its temporary file when it closes.
    const char* message = archive_error_string(writer.get());
    log()->warn("Couldn't save file: {}\n\tAdditional info: {} -- {}", archive.string(), archive_errno(writer.get()),
                message ? message : "");
    return false;
}

} // namespace orv::foundation::util
