/*
 * Finds the default protocols folder beside the executable and hands a folder's matching files to
 * the manager one by one. The folder checks and the listing use error codes, so their failures end
 * in a quiet return, a skipped entry or a warning.
 */
#include "data/persistence/defaultprotocolimport.h"

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QCoreApplication>

#include <string>
#include <system_error>

namespace data::persistence {

namespace default_protocol_import_detail {

// From the last dot of the name on, or empty.
std::string name_extension(const std::filesystem::path& path)
{
    // Unlike path::extension(), a name whose only dot comes first, such as ".abc", counts as all
    // extension.
    const std::string name = path.filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

} // namespace default_protocol_import_detail

std::filesystem::path bundled_default_protocols_directory()
{
    // Going through UTF-8 keeps non-ASCII folder names intact where narrow paths use another
    // encoding.
    const QByteArray folder = QCoreApplication::applicationDirPath().toUtf8();
    return std::filesystem::path(std::u8string(folder.begin(), folder.end())) / "default_protocols";
}

void import_protocols_from_directory(const std::filesystem::path& path, ProtocolPersistenceManager& manager,
                                     ImportMode mode)
{
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        return;
    const std::string extension = ProtocolPersistenceManager::normalized_extension(pimrose_protocol_extension);
    // Subfolders are not entered.
    for (std::filesystem::directory_iterator entries(path, error), end; !error && entries != end;
         entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        // Kept apart from `error`, so that one unreadable entry is skipped without ending the
        // loop.
        std::error_code type_error;
        if (!entry.is_regular_file(type_error)
            || default_protocol_import_detail::name_extension(entry.path()) != extension)
            continue;
        manager.import(entry.path(), mode);
    }
    // Files imported before the listing failed stay.
    if (error)
        orv::foundation::logging::detail::logger(log_c_app())->warn("Listing default protocols failed: {}", error.message());
}

} // namespace data::persistence
