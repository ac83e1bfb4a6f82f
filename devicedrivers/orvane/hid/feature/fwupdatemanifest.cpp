// Reading "manifest.json" of an update package. The manifest is outside data:
// a document of the wrong shape is refused as a whole, like one that is no
// JSON, and nothing of it escapes as an exception.
#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include "devicedrivers/orvane/hid/report/protocollog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_manifest_detail {

using Json = nlohmann::json;

// A manifest that is JSON but not shaped as a manifest.
class ShapeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The value under `key`, or nothing when the key is missing.
const Json* member(const Json& object, std::string_view key)
{
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string readString(const Json& object, std::string_view key, std::string fallback = {})
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    if (!value->is_string())
        throw ShapeError(fmt::format("\"{}\" must be a string, but is {}", key, value->type_name()));
    return value->get<std::string>();
}

// Numbers are integral values from 0 to 4294967295, however they are spelt
// (7, 7.0 and 7e0 alike).
quint32 readUInt32(const Json& object, std::string_view key, quint32 fallback = 0)
{
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    constexpr auto maximum = std::numeric_limits<quint32>::max();
    const auto outOfRange = [&] {
        return ShapeError(fmt::format("\"{}\" must be an integer from 0 to {}", key, maximum));
    };
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > maximum)
            throw outOfRange();
        return static_cast<quint32>(number);
    }
    if (value->is_number_integer())
        throw outOfRange(); // a signed integer here is negative
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (!std::isfinite(number) || number < 0.0 || number > double(maximum) || std::trunc(number) != number)
            throw outOfRange();
        return static_cast<quint32>(number);
    }
    throw ShapeError(fmt::format("\"{}\" must be a number, but is {}", key, value->type_name()));
}

// The elements of the array under `key`, which must all be of `elementType`
// (checked by `isElement`); empty when the key is missing.
template <typename IsElement>
const Json& readArray(const Json& object, std::string_view key, std::string_view elementType, IsElement isElement)
{
    static const Json empty = Json::array();
    const Json* value = member(object, key);
    if (!value)
        return empty;
    if (!value->is_array())
        throw ShapeError(fmt::format("\"{}\" must be an array, but is {}", key, value->type_name()));
    for (const Json& element : *value) {
        if (!isElement(element))
            throw ShapeError(fmt::format("an element of \"{}\" must be {}, but is {}", key, elementType,
                                         element.type_name()));
    }
    return *value;
}

const Json& readObjectArray(const Json& object, std::string_view key)
{
    return readArray(object, key, "an object", [](const Json& element) { return element.is_object(); });
}

FwUpdate::UpdateInfo readInfo(const Json& image)
{
    FwUpdate::UpdateInfo info;
    info.revision = readString(image, "revision");
    info.version = readUInt32(image, "version");
    info.releaseDate = readString(image, "releaseDate");
    return info;
}

FwUpdate::UpdateFile readFile(const Json& file)
{
    FwUpdate::UpdateFile result;
    result.file = readString(file, "file");
    result.crc32 = readUInt32(file, "crc32");
    return result;
}

FwUpdate::STMUpdate readStmImage(const Json& image)
{
    FwUpdate::STMUpdate update;
    static_cast<FwUpdate::UpdateInfo&>(update) = readInfo(image);
    const Json* file = member(image, "file");
    if (!file)
        throw ShapeError("an STM image must hold a \"file\" object");
    if (!file->is_object())
        throw ShapeError(fmt::format("\"file\" must be an object, but is {}", file->type_name()));
    static_cast<FwUpdate::UpdateFile&>(update) = readFile(*file);
    return update;
}

FwUpdate::ESPUpdate readEspImage(const Json& image)
{
    FwUpdate::ESPUpdate update;
    static_cast<FwUpdate::UpdateInfo&>(update) = readInfo(image);
    update.maxFlashSize = readUInt32(image, "maxFlashSize", FwUpdate::ESPUpdate::DEFAULT_MAX_FLASH_SIZE);
    for (const Json& element : readObjectArray(image, "files")) {
        FwUpdate::ESPUpdateFile file;
        static_cast<FwUpdate::UpdateFile&>(file) = readFile(element);
        file.address = readUInt32(element, "address");
        update.files.push_back(std::move(file));
    }
    return update;
}

FwUpdate::Manifest readManifest(const Json& document)
{
    if (!document.is_object())
        throw ShapeError(fmt::format("the manifest must be an object, but is {}", document.type_name()));
    FwUpdate::Manifest manifest;
    manifest.productName = readString(document, "productName");
    for (const Json& number : readArray(document, "supportedRefNumbers", "a string",
                                        [](const Json& element) { return element.is_string(); }))
        manifest.supportedRefNumbers.push_back(number.get<std::string>());
    manifest.version = readUInt32(document, "version");
    manifest.releaseDate = readString(document, "releaseDate");
    for (const Json& image : readObjectArray(document, "images")) {
        // The type names are compared exactly; any other type is skipped.
        const std::string type = readString(image, "type");
        if (type == "STM_A")
            manifest.stmAUpdates.push_back(readStmImage(image));
        else if (type == "STM_B")
            manifest.stmBUpdates.push_back(readStmImage(image));
        else if (type == "STM")
            manifest.stmUpdates.push_back(readStmImage(image));
        else if (type == "ESP")
            manifest.espUpdates.push_back(readEspImage(image));
    }
    return manifest;
}

} // namespace fwupdate_manifest_detail

std::optional<FwUpdate::Manifest> FwUpdate::readManifestContent(const std::vector<quint8>& bytes)
{
    namespace manifest_detail = fwupdate_manifest_detail;
    try {
        const auto document = manifest_detail::Json::parse(bytes.begin(), bytes.end(), nullptr,
                                                           /*allow_exceptions=*/true, /*ignore_comments=*/false);
        return manifest_detail::readManifest(document);
    } catch (const std::exception& error) {
        // Parse errors, shape errors and anything the JSON library throws.
        report::detail::critical("json parse error {}", error.what());
    }
    return std::nullopt;
}

} // namespace orv::devices::orvane::hid::feature
