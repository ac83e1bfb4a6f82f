#include "foundation/data/persistence/documentfile.h"

#include "foundation/data/persistence/protocolsignature.h"
#include "foundation/logging/logger.h"
#include "foundation/util/ziphelper.h"

#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <span>

namespace orv::foundation::data::persistence::document_file {

namespace detail {

auto document_file_log()
{
    return logging::detail::logger(log_c_foundation());
}

// The translation of `id` with `argument` in place of "%1". An identifier
// without a translation comes back as itself, without a placeholder, and
// stands alone.
QString translated_with_argument(const char* id, const std::string& argument)
{
    const QString text = qtTrId(id);
    if (!text.contains(QLatin1String("%1")))
        return text;
    return text.arg(QString::fromStdString(argument));
}

} // namespace detail

bool extract(ZipBasePersistor& persistor, const QString& archive, const QString& folder)
{
    if (util::ZipHelper(folder.toStdString()).inflate(archive.toStdString()))
        return true;
    detail::document_file_log()->error("Could not extract file: {}", archive);
    persistor.set_error(qtTrId("persistence-error-io-read"));
    return false;
}

std::optional<ZipBasePersistor::Meta> read_meta_of(ZipBasePersistor& persistor, const QString& archive,
                                                   const QString& folder)
{
    auto meta = ZipBasePersistor::read_meta(QDir(folder).filePath(ZipBasePersistor::META_FILE));
    if (!meta) {
        detail::document_file_log()->error("File '{}' does not contain a valid meta file.", archive);
        persistor.set_error(qtTrId("persistence-invalid-file-content"));
    }
    return meta;
}

void check_origin(ZipBasePersistor& persistor, const ZipBasePersistor::Meta& meta)
{
    if (meta.type != persistor.file_type()) {
        persistor.set_error(
            detail::translated_with_argument("persistence-error-data-from-another-mother", meta.generator.app));
        detail::document_file_log()->warn("File is incompatible. Created by {}({})", meta.generator.app,
                                          meta.generator.version);
    }
    if (meta.version != persistor.version()) {
        persistor.set_error(
            detail::translated_with_argument("persistence-error-data-from-another-mother", meta.generator.version));
        detail::document_file_log()->warn("File is incompatible. Created by {}({})", meta.generator.app,
                                          meta.generator.version);
    }
}

bool signature_valid(const ZipBasePersistor::Meta& meta, const QByteArray& content)
{
    if (!meta.signature)
        return false;
    const auto bytes = std::as_bytes(std::span(content.constData(), static_cast<std::size_t>(content.size())));
    return ProtocolSignature::verify(bytes, *meta.signature);
}

std::string content_text(const QByteArray& content)
{
    const qsizetype end = content.indexOf('\0');
    return std::string(content.constData(), static_cast<std::size_t>(end < 0 ? content.size() : end));
}

void report_unreadable_content(ZipBasePersistor& persistor, std::string_view reason)
{
    detail::document_file_log()->error("An error occoured during deserialization of content file: {}", reason);
    // The read cleared the error text when it began: anything in it now is a
    // mismatch of this file's meta record, which says more than this.
    if (persistor.error().isEmpty())
        persistor.set_error(qtTrId("persistence-invalid-file-content"));
}

bool temporary_location_usable()
{
    const QString location = QDir::tempPath();
    return !location.isEmpty() && QFileInfo(location).isDir();
}

void report_no_temporary_folder(ZipBasePersistor& persistor, bool writing)
{
    detail::document_file_log()->error("Could not create a temporary folder in {}", QDir::tempPath());
    persistor.set_error(qtTrId(writing ? "persistence-error-io-write" : "persistence-error-io-read"));
}

void report_unwritable_content(ZipBasePersistor& persistor, std::string_view reason)
{
    detail::document_file_log()->error("An error occoured during serialization of content file: {}", reason);
    persistor.set_error(qtTrId("persistence-error-io-write"));
}

QString target_path(const QString& path, const std::string& extension)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString current = dot < 0 ? QString() : name.mid(dot);
    const QString wanted = QString::fromStdString(extension);
    return current == wanted ? path : path + wanted;
}

bool pack(ZipBasePersistor& persistor, const QString& folder, const QString& target)
{
    if (util::ZipHelper(folder.toStdString()).deflate(target.toStdString()))
        return true;
    persistor.set_error(qtTrId("persistence-error-io-write"));
    return false;
}

} // namespace orv::foundation::data::persistence::document_file
