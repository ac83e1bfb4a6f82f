#pragma once

#include <cstdint>
#include <filesystem>

namespace orv::foundation::util {

// Packs one folder into a ZIP archive and extracts archives into it.
//
// Archives may come from outside, so extraction never writes outside the
// folder: entries with absolute paths, ".." components or empty names and
// link entries are skipped, existing links inside the folder are not
// followed, and extraction stops at a number of entries and a total size.
class ZipHelper
{
public:
    // Extraction caps against archives that unpack to huge numbers or sizes.
    static constexpr std::size_t default_max_entries = 10'000;
    static constexpr std::uint64_t default_max_total_bytes = 512ull * 1024 * 1024;

    explicit ZipHelper(const std::filesystem::path& folder);

    // Replaces the extraction caps: entries read and bytes unpacked in all.
    void set_limits(std::size_t max_entries, std::uint64_t max_total_bytes);

    // Extracts `archive` into the folder. False only when the archive cannot
    // be opened or read at all; single entries that cannot be written are
    // logged and left out, and callers notice them by what is missing.
    bool inflate(const std::filesystem::path& archive);
    // Packs the folder into `archive`, hidden entries and links left out.
    // True only when every entry was written. An existing archive file is
    // replaced only by a complete one: on failure it stays as it was.
    bool deflate(const std::filesystem::path& archive);

private:
    std::filesystem::path m_folder;
    std::size_t m_max_entries = default_max_entries;
    std::uint64_t m_max_total_bytes = default_max_total_bytes;
};

} // namespace orv::foundation::util
