#pragma once

#include "foundation/data/persistence/persistor.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv::foundation::data::persistence {

namespace detail {
class ZipBasePersistorPrivate;
}

// Base of the document-file persistors. A document file is a ZIP archive
// holding the meta record "meta.json" beside the document's content; this
// class knows one document kind's file type, format version and file name
// extension, and reads and writes the meta record.
class ZipBasePersistor : public Persistor
{
public:
    // The meta record of a document file.
    struct Meta
    {
        // The program that wrote the file.
        struct Generator
        {
            std::string app;
            std::string version;

            bool operator==(const Generator&) const = default;
        };

        std::int32_t version = 0;
        std::chrono::sys_time<std::chrono::microseconds> timestamp{};
        std::string type;
        Generator generator;
        // Base64 signature over the content file.
        std::optional<std::string> signature;
        // The colour with which views mark a verified protocol.
        std::optional<std::string> verification_color;

        bool operator==(const Meta&) const = default;
    };

    static inline const QString META_FILE = QStringLiteral("meta.json");
    // The largest meta file read; the system writes a few hundred bytes.
    static constexpr qint64 MAX_META_FILE_SIZE = 64 * 1024;

    ZipBasePersistor(const std::string& file_type, std::int32_t version, const std::string& filename_extension);
    ~ZipBasePersistor() override;
    ZipBasePersistor(const ZipBasePersistor&) = delete;
    ZipBasePersistor& operator=(const ZipBasePersistor&) = delete;

    std::string file_type() const;
    std::int32_t version() const;
    // With its leading full stop, for example ".orv1p".
    std::string filename_extension() const;

    // Writes this kind's meta record, stamped now and naming the running
    // application, to `path`.
    bool write_meta(const QString& path);
    // The meta record in the file, or nothing when it is missing or malformed.
    static std::optional<Meta> read_meta(const QString& path);
    // The meta record of a document archive, read from a temporary extraction.
    static std::optional<Meta> peek(const std::filesystem::path& archive);

    // The compact JSON text of a meta record: members in field order, absent
    // optional members left out.
    static std::string meta_to_json(const Meta& meta);
    // Reads a meta record's JSON text. The first of duplicated members counts;
    // a member of the wrong type makes the whole record unreadable.
    static std::optional<Meta> meta_from_json(std::string_view text);

private:
    std::unique_ptr<detail::ZipBasePersistorPrivate> d;
};

} // namespace orv::foundation::data::persistence
