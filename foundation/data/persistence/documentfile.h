#pragma once

// The steps of reading and writing a document file that do not depend on the
// record type, shared by every ZipPersistor instance.

#include "foundation/data/persistence/zipbasepersistor.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace orv::foundation::data::persistence::document_file {

// Extracts the archive into `folder`; a failure is reported as error text
// "persistence-error-io-read" and a log line.
bool extract(ZipBasePersistor& persistor, const QString& archive, const QString& folder);

// Reads "meta.json" of the extracted folder; a missing or unreadable record
// is reported as "persistence-invalid-file-content".
std::optional<ZipBasePersistor::Meta> read_meta_of(ZipBasePersistor& persistor, const QString& archive,
                                                   const QString& folder);

// Reports a meta record written for another file type or format version:
// "persistence-error-data-from-another-mother" and a warning; the read goes on.
void check_origin(ZipBasePersistor& persistor, const ZipBasePersistor::Meta& meta);

// Whether the meta record carries a valid signature of the content bytes.
bool signature_valid(const ZipBasePersistor::Meta& meta, const QByteArray& content);

// The content as text: its bytes up to the first NUL byte, if any.
std::string content_text(const QByteArray& content);

// Reports content that does not read as a record. A mismatch reported
// earlier in the same read stays the error text.
void report_unreadable_content(ZipBasePersistor& persistor, std::string_view reason);

// Whether the system's temporary folder exists. Without it Qt's temporary
// path is empty and a temporary folder would land in the root folder.
bool temporary_location_usable();

// Reports that no temporary folder could be made for a read or a write.
void report_no_temporary_folder(ZipBasePersistor& persistor, bool writing);

// Reports a record whose content could not be made: error text
// "persistence-error-io-write".
void report_unwritable_content(ZipBasePersistor& persistor, std::string_view reason);

// Where a document file is written: `path` when its name already ends in
// `extension` (dot included, compared case-sensitively), else `path` with
// `extension` appended.
QString target_path(const QString& path, const std::string& extension);

// Packs the folder into the archive at `target`, replacing a file there only
// by a complete archive; a failure is reported as "persistence-error-io-write".
bool pack(ZipBasePersistor& persistor, const QString& folder, const QString& target);

} // namespace orv::foundation::data::persistence::document_file
