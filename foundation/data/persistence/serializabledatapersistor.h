#pragma once

// The document file of a record that has a Serializer: its content is the
// record's stored JSON text in "content.json".

#include "foundation/data/persistence/documentfile.h"
#include "foundation/data/persistence/zippersistor.h"
#include "foundation/data/serializer.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <exception>
#include <optional>

namespace orv::foundation::data::persistence {

template <typename T>
class SerializableDataPersistor : public ZipPersistor<T>
{
public:
    using Document = typename ZipPersistor<T>::Document;
    using Meta = ZipBasePersistor::Meta;

    static inline const QString CONTENT_FILE = QStringLiteral("content.json");

    using ZipPersistor<T>::ZipPersistor;

    std::optional<Document> read_content(const Meta& meta, const QString& folder) override
    {
        document_file::check_origin(*this, meta);
        const auto content = this->read_file(QDir(folder).filePath(CONTENT_FILE));
        if (!content)
            return std::nullopt;
        const bool signature_valid = document_file::signature_valid(meta, *content);
        try {
            return Document{Serializer<T>::deserialize(document_file::content_text(*content)), signature_valid,
                            meta.verification_color};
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
