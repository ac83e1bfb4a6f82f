#include "foundation/data/persistence/zipbasepersistor.h"

#include "foundation/util/timepoint.h"
#include "foundation/logging/logger.h"
#include "foundation/util/jsonvalue.h"
#include "foundation/util/ziphelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <exception>
#include <limits>

namespace orv::foundation::data::persistence {
namespace {

using util::JsonValue;
using Meta = ZipBasePersistor::Meta;

auto zip_base_persistor_log()
{
    return logging::detail::logger(log_c_foundation());
}

// Fills `field` from the member `key` of `object` when present; false when
// the member has the wrong type. The first of duplicated members counts.
bool read_text(const JsonValue& object, std::string_view key, std::string& field)
{
    const JsonValue* value = object.find(key);
    if (!value)
        return true;
    if (!value->is_string())
        return false;
    field = value->as_string();
    return true;
}

// Like read_text for an optional member, where a JSON null means absent.
bool read_optional_text(const JsonValue& object, std::string_view key, std::optional<std::string>& field)
{
    const JsonValue* value = object.find(key);
    if (!value || value->is_null())
        return true;
    if (!value->is_string())
        return false;
    field = value->as_string();
    return true;
}

// "version" must be a JSON integer that fits 32 bits; a real or an integer
// out of range is no version.
bool read_version(const JsonValue& object, std::int32_t& field)
{
    const JsonValue* value = object.find("version");
    if (!value)
        return true;
    if (value->kind() != JsonValue::Kind::Integer)
        return false;
    const std::int64_t number = value->as_int64();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return false;
    field = static_cast<std::int32_t>(number);
    return true;
}

bool read_timestamp(const JsonValue& object, std::chrono::sys_time<std::chrono::microseconds>& field)
{
    const JsonValue* value = object.find("timestamp");
    if (!value)
        return true;
    if (!value->is_string())
        return false;
    const auto time = util::deserialize_timepoint(value->as_string());
    if (!time)
        return false;
    field = *time;
    return true;
}

bool read_generator(const JsonValue& object, Meta::Generator& field)
{
    const JsonValue* value = object.find("generator");
    if (!value)
        return true;
    return value->is_object() && read_text(*value, "app", field.app) && read_text(*value, "version", field.version);
}

std::string meta_size_refusal(qint64 size)
{
    return fmt::format("the file has {} bytes, more than the {} bytes a meta record may take", size,
                       ZipBasePersistor::MAX_META_FILE_SIZE);
}

} // namespace

namespace detail {

class ZipBasePersistorPrivate
{
public:
    ZipBasePersistor* q;
    std::string file_type;
    std::int32_t version;
    std::string filename_extension;
};

} // namespace detail

ZipBasePersistor::ZipBasePersistor(const std::string& file_type, std::int32_t version,
                                   const std::string& filename_extension)
    : d(std::make_unique<detail::ZipBasePersistorPrivate>(
          detail::ZipBasePersistorPrivate{this, file_type, version, filename_extension}))
{
}

ZipBasePersistor::~ZipBasePersistor() = default;

std::string ZipBasePersistor::file_type() const
{
    return d->file_type;
}

std::int32_t ZipBasePersistor::version() const
{
    return d->version;
}

std::string ZipBasePersistor::filename_extension() const
{
    return d->filename_extension;
}

bool ZipBasePersistor::write_meta(const QString& path)
{
    Meta meta;
    meta.version = d->version;
    meta.timestamp = util::current_timepoint();
    meta.type = d->file_type;
    meta.generator = {QCoreApplication::applicationName().toStdString(),
                      QCoreApplication::applicationVersion().toStdString()};
    return write_file(QByteArray::fromStdString(meta_to_json(meta)), path);
}

std::optional<Meta> ZipBasePersistor::read_meta(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        zip_base_persistor_log()->error("Could not read meta file: {}", file.errorString());
        return std::nullopt;
    }
    // A meta record is a few hundred bytes. A larger file is refused before it
    // is read, and the read itself stops past the limit, so a hostile archive
    // cannot make the record take memory in proportion to its unpacked size.
    if (file.size() > MAX_META_FILE_SIZE) {
        zip_base_persistor_log()->error("Could not read meta file: {}", meta_size_refusal(file.size()));
        return std::nullopt;
    }
    QByteArray text = file.read(MAX_META_FILE_SIZE + 1);
    if (text.size() > MAX_META_FILE_SIZE) {
        zip_base_persistor_log()->error("Could not read meta file: {}", meta_size_refusal(text.size()));
        return std::nullopt;
    }
    // The record ends at the first zero byte, as a C string would.
    if (const auto zero = text.indexOf('\0'); zero >= 0)
        text.truncate(zero);
    try {
        return meta_from_json(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    } catch (const std::exception&) {
        zip_base_persistor_log()->error("Could not parse the meta file of : {}", path);
        return std::nullopt;
    }
}

std::optional<Meta> ZipBasePersistor::peek(const std::filesystem::path& archive)
{
    // Removed with everything in it when this returns.
    QTemporaryDir folder;
    if (!folder.isValid() || !util::ZipHelper(folder.path().toStdString()).inflate(archive)) {
        zip_base_persistor_log()->error("Could not extract file: {}", archive.string());
        return std::nullopt;
    }
    return read_meta(QDir(folder.path()).filePath(META_FILE));
}

std::string ZipBasePersistor::meta_to_json(const Meta& meta)
{
    nlohmann::ordered_json json;
    json["version"] = meta.version;
    json["timestamp"] = util::serialize_timepoint(meta.timestamp);
    json["type"] = meta.type;
    json["generator"] = {{"app", meta.generator.app}, {"version", meta.generator.version}};
    if (meta.signature)
        json["signature"] = *meta.signature;
    if (meta.verification_color)
        json["verification_color"] = *meta.verification_color;
    // Texts that are no valid UTF-8 are written with replacement characters
    // instead of failing the whole record.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Meta> ZipBasePersistor::meta_from_json(std::string_view text)
{
    const auto parsed = JsonValue::parse(text);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    Meta meta;
    const JsonValue& object = *parsed;
    const bool readable = read_version(object, meta.version) && read_timestamp(object, meta.timestamp)
        && read_text(object, "type", meta.type) && read_generator(object, meta.generator)
        && read_optional_text(object, "signature", meta.signature)
        && read_optional_text(object, "verification_color", meta.verification_color);
    if (!readable)
        return std::nullopt;
    return meta;
}

} // namespace orv::foundation::data::persistence
