#pragma once

// The document file of a record that has a Serializer: its content is the
// record's stored JSON text in "content.json".

#include "foundation/data/persistence/documentcontentreader.h"
#include "foundation/data/persistence/documentfile.h"
#include "foundation/data/persistence/zippersistor.h"
#include "foundation/data/serializer.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace orv::foundation::data::persistence {

template <typename T>
class SerializableDataPersistor : public ZipPersistor<T>
{
public:
    using Document = typename ZipPersistor<T>::Document;
    using Meta = ZipBasePersistor::Meta;

    static inline const QString CONTENT_FILE = QStringLiteral("content.json");
    // The largest content file read: about three times the content of a
    // kinetic assay of a 384-well plate read at two wavelengths over 100
    // cycles, with its result tables (16.6 MB). A larger file is refused
    // before it is read, so a small archive cannot make a read take gigabytes.
    static constexpr qint64 MAX_CONTENT_FILE_SIZE = 48 * 1024 * 1024;

    using ZipPersistor<T>::ZipPersistor;

    std::optional<Document> read_content(const Meta& meta, const QString& folder) override
    {
        document_file::check_origin(*this, meta);
        std::optional<QByteArray> content =
            this->read_file(QDir(folder).filePath(CONTENT_FILE), MAX_CONTENT_FILE_SIZE);
        if (!content)
            return std::nullopt;
        const bool signature_valid = document_file::signature_valid(meta, *content);
        std::string text = document_file::content_text(*content);
        // Only the text stays while it is parsed into a record.
        content.reset();
        try {
            return Document{DocumentContentReader<T>::read(text), signature_valid, meta.verification_color};
        } catch (const std::exception& error) {
            document_file::report_unreadable_content(*this, error.what());
            return std::nullopt;
        }
    }

    bool write_content(const T& record, const QString& folder) override
    {
        return this->write_file(QByteArray::fromStdString(Serializer<T>::serialize(record)),
                                QDir(folder).filePath(CONTENT_FILE));
    }
};

} // namespace orv::foundation::data::persistence
