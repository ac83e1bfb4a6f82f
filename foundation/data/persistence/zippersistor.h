#pragma once

// A document file of one record type: a ZIP archive holding the meta record
// "meta.json" beside the content that the derived persistor reads and writes.

#include "foundation/data/persistence/documentfile.h"
#include "foundation/data/persistence/zipbasepersistor.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <exception>
#include <optional>
#include <string>

namespace orv::foundation::data::persistence {

template <typename T>
class ZipPersistor : public ZipBasePersistor
{
public:
    // What a successful read gives.
    struct Document
    {
        // The record of the content, lifted to the current record version.
        T record;
        // True only for a meta record whose signature is valid for the content.
        bool signature_valid = false;
        // The meta record's colour, copied unchanged.
        std::optional<std::string> verification_color;
    };

    // `filename_extension` with its leading dot, for example ".orv1p".
    using ZipBasePersistor::ZipBasePersistor;
    ~ZipPersistor() override = default;

    // The document in the file, or nothing with error() telling why. The
    // error text is cleared first; a meta record of another file type or
    // format version sets it even when the content still reads.
    std::optional<Document> read(const QString& path)
    {
        set_error({});
        if (!document_file::temporary_location_usable()) {
            document_file::report_no_temporary_folder(*this, false);
            return std::nullopt;
        }
        // Removed with everything in it when the read ends.
        QTemporaryDir folder;
        if (!folder.isValid()) {
            document_file::report_no_temporary_folder(*this, false);
            return std::nullopt;
        }
        if (!document_file::extract(*this, path, folder.path()))
            return std::nullopt;
        const auto meta = document_file::read_meta_of(*this, path, folder.path());
        if (!meta)
            return std::nullopt;
        return read_content(*meta, folder.path());
    }

    // Writes the record as a document file at `path`, with this kind's
    // extension appended unless the name already ends in it. On failure the
    // earlier file stays as it was and error() tells why.
    bool write(const T& record, const QString& path)
    {
        set_error({});
        if (!document_file::temporary_location_usable()) {
            document_file::report_no_temporary_folder(*this, true);
            return false;
        }
        QTemporaryDir folder;
        if (!folder.isValid()) {
            document_file::report_no_temporary_folder(*this, true);
            return false;
        }
        if (!write_meta(QDir(folder.path()).filePath(META_FILE)))
            return false;
        try {
            if (!write_content(record, folder.path()))
                return false;
        } catch (const std::exception& error) {
            document_file::report_unwritable_content(*this, error.what());
            return false;
        }
        return document_file::pack(*this, folder.path(),
                                   document_file::target_path(path, filename_extension()));
    }

    // The document from the extracted folder, given its meta record.
    virtual std::optional<Document> read_content(const Meta& meta, const QString& folder) = 0;
    // Writes the record's content into `folder`.
    virtual bool write_content(const T& record, const QString& folder) = 0;
};

} // namespace orv::foundation::data::persistence
