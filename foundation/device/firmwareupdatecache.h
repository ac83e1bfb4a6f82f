#pragma once

#include "devices/deviceinfo.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QNetworkReply;
QT_END_NAMESPACE

namespace orv::foundation::device {

namespace detail {
class FirmwareUpdateCachePrivate;
}

// The firmware catalogue: which firmware the maker's update service offers per
// device family, read from the service's index "info.json", and the family's
// package fetched into a temporary file on request. Every request goes over
// HTTPS with the process's normal certificate checks; the PEM file named by
// ORV_FIRMWARE_UPDATE_CA (read at construction, for test services) adds
// certificates that the catalogue's own requests trust as well.
class FirmwareUpdateCache : public QObject
{
    Q_OBJECT

public:
    struct VersionInfo
    {
        QString version;
        QString release_notes;
    };

    enum class RequestResult {
        Success = 0,     // downloaded and stored; update_file() gives its location
        Network = 1,     // the download's reply reported an error
        Storage = 2,     // the temporary file failed, or the package was too large
        Unsupported = 3, // no catalogue entry for the device's family
    };
    Q_ENUM(RequestResult)

    // Packages above this size are refused: no reader firmware comes near it,
    // and a runaway download must not fill the temporary folder.
    static constexpr std::int64_t max_package_size = 64 * 1024 * 1024;

    // `update_service_url` is the service's HTTPS origin (scheme, host and
    // optionally a port), to which the index and package paths are appended.
    // Without a usable one the catalogue sends nothing and every refresh fails.
    explicit FirmwareUpdateCache(const QUrl& update_service_url = QUrl());
    ~FirmwareUpdateCache() override;

    // The origin in use; empty when none (or an unusable one) was given.
    QUrl update_service_url() const;
    // The folder that receives downloaded packages: the system's temporary
    // folder unless another is set here (tests use it to provoke failures).
    void set_download_folder(const QString& folder);
    // Packages larger than this are refused; max_package_size unless set.
    void set_package_size_limit(std::int64_t bytes);

    // Requests the index; the outcome arrives as cache_updated() or
    // cache_update_failed(), always later, never before this returns.
    void refresh_infos();
    // Whether an index was ever read successfully.
    bool has_values() const;
    std::optional<VersionInfo> update_info(const orv::devices::DeviceInfo& info) const;
    bool has_update_file(const orv::devices::DeviceInfo& info) const;
    // The stored package of the device's family as a local-file URL, or empty.
    QUrl update_file(const orv::devices::DeviceInfo& info) const;
    // Downloads the family's package and reports once through `done`: later, on
    // this thread, except Unsupported, which is reported before this returns.
    void request_update_file(const orv::devices::DeviceInfo& info, std::function<void(RequestResult)>&& done);

signals:
    void cache_updated();
    void cache_update_failed();

private:
    std::unique_ptr<detail::FirmwareUpdateCachePrivate> d;
};

// The firmware update service's origin named by the environment variable
// ORV_FIRMWARE_UPDATE_URL, or an empty URL when it is not set.
QUrl firmware_update_url_from_environment();

} // namespace orv::foundation::device
