#pragma once

// The decompression filters of an archive reader that opens files from
// outside: a document file or a reader's update package. Header only: the
// foundation library and the reader driver both read ZIP archives with
// libarchive, and the driver links no foundation code.
//
// libarchive picks a filter by the file's first bytes. The filters it decodes
// itself are safe; the others (lrzip, grzip, lzop, and any of the rest built
// without its library) pipe the file through a program found on PATH. Only the
// former are enabled, so a file wrapped in one of the latter is not opened.

#include <archive.h>

#include <memory>
#include <vector>

namespace orv::devices {

namespace archive_filters_detail {

using FilterSupport = int (*)(archive*);

struct ReaderFree
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};

// libarchive answers a filter it can only run through an outside program
// with a warning instead of ARCHIVE_OK.
inline bool decodesInProcess(FilterSupport support)
{
    const std::unique_ptr<archive, ReaderFree> probe(archive_read_new());
    return probe && support(probe.get()) == ARCHIVE_OK;
}

} // namespace archive_filters_detail

// Enables on `reader` every decompression filter that libarchive decodes
// inside this process, and no other.
inline void enableInProcessArchiveFilters(archive* reader)
{
    using archive_filters_detail::FilterSupport;
    static const std::vector<FilterSupport> inProcess = [] {
        std::vector<FilterSupport> usable;
        for (const FilterSupport support :
             {&archive_read_support_filter_gzip, &archive_read_support_filter_bzip2,
              &archive_read_support_filter_compress, &archive_read_support_filter_xz,
              &archive_read_support_filter_lzma, &archive_read_support_filter_lzip,
              &archive_read_support_filter_zstd, &archive_read_support_filter_lz4})
            if (archive_filters_detail::decodesInProcess(support))
                usable.push_back(support);
        return usable;
    }();
    for (const FilterSupport support : inProcess)
        support(reader);
}

} // namespace orv::devices
