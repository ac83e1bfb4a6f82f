/*
 * Keeps a catalogue of the newest firmware per device family and downloads packages on request.
 * refresh_infos fetches the index, read_index checks it and merges it into the entries, and a
 * signal reports the outcome. request_update_file then streams a family's package into a temporary
 * file, which the entry owns once the download is complete. A device finds its entry through its
 * family number, worked out from its interface and driver id. Replies are handled through signals,
 * so results arrive from the event loop, except that a request for an unknown device is answered
 * at once.
 */
#include "foundation/device/firmwareupdatecache.h"

#include "foundation/device/firmwareupdateindex.h"

#include "foundation/logging/logger.h"

#include "devices/threadsanitizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryFile>
#include <QTextStream>

#include <chrono>
#include <optional>
#include <variant>

namespace orv::foundation::device {

using orv::devices::DeviceInfo;
using namespace std::chrono_literals;

namespace {

auto cache_log()
{
    return logging::detail::logger(log_c_foundation());
}

// A service that accepts the connection but stops sending must not leave a
// check or a download hanging for ever.
constexpr auto transfer_timeout = 60s;

// Ties together the three names of a family: the number that keys the entries, the driver-id
// prefix that devices report, and the member name used in the index.
struct FamilyKey
{
    int family;
    const char* driver_prefix;
    const char* index_key;
};

// The device families of the update service: the driver-id prefix that sorts a
// USB reader into the family, and the family's member name in the index.
constexpr FamilyKey family_keys[] = {
    {1, "com.orvane.pimrose", "pimRose"},
    {2, "com.orvane.kelvant", "kvt"},
    {3, "com.orvane.brenlo", "brn"},
    {4, "com.orvane.fendrix", "fdx"},
};

// The usable form of a configured service address: an https origin, or empty.
QUrl service_origin(const QUrl& url)
{
    // An empty address is a valid way to have no service, so it passes without a warning.
    if (url.isEmpty())
        return {};
    const bool plain_path = url.path().isEmpty() || url.path() == QStringLiteral("/");
    // A path of "/" counts as none, while "/v2" is refused, because service_url later replaces the
    // whole path. User names and passwords in the address are refused too.
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty() || !plain_path
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        cache_log()->warn("Ignoring the firmware update service address '{}': it must be an https origin "
                    "without path, query or fragment",
                    url.toDisplayString());
        return {};
    }
    // The origin is built from its parts, so a trailing "/" is dropped. A port that was not given
    // is -1, which setPort takes as unset.
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    return origin;
}

// The TLS configuration of the catalogue's own requests when the file named
// by ORV_FIRMWARE_UPDATE_CA adds certificates to trust: the process's default
// configuration, whose certificate and host checks stay on, with the system's
// certificate authorities and the file's. None without such a file; the
// process's default configuration is never changed.
std::optional<QSslConfiguration> tls_configuration_from_environment()
{
    const QString path = qEnvironmentVariable("ORV_FIRMWARE_UPDATE_CA");
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cache_log()->warn("Cannot read the certificate file '{}' named by ORV_FIRMWARE_UPDATE_CA: {}", path,
                          file.errorString());
        return std::nullopt;
    }
    // fromData returns the certificates it could read, so an empty list means that the file offers
    // nothing to add.
    const QList<QSslCertificate> added = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (added.isEmpty()) {
        cache_log()->warn("The file '{}' named by ORV_FIRMWARE_UPDATE_CA holds no PEM certificate; no certificate "
                          "is added",
                          path);
        return std::nullopt;
    }
    // This works on a copy of the default configuration, and the lists are joined rather than
    // replaced, so servers trusted before stay trusted.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(configuration.caCertificates() + QSslConfiguration::systemCaCertificates()
                                    + added);
    cache_log()->info("The firmware update service's certificates are checked against {} certificates of '{}' "
                      "(ORV_FIRMWARE_UPDATE_CA) in addition to the system's",
                      added.size(), path);
    return configuration;
}

} // namespace

namespace detail {

class FirmwareUpdateCachePrivate
{
public:
    // What the index offers for one family. update_file stays null until a download completes;
    // when its last owner lets go, QTemporaryFile deletes the file from the disk.
    struct Entry
    {
        QString version;
        QString file;
        QString release_notes;
        std::shared_ptr<QTemporaryFile> update_file;
    };

    // One package download under way: the file it streams into and why it
    // stopped early, if it did.
    struct Download
    {
        std::shared_ptr<QTemporaryFile> file;
        // Bytes received so far, including a chunk that is then refused for its size.
        qint64 size = 0;
        // Also set when a size limit stops the download. It must be set before the reply is
        // aborted, so that finish_download reports Storage and not the network error that the
        // abort leaves behind.
        bool storage_failed = false;
    };

    FirmwareUpdateCachePrivate(FirmwareUpdateCache* q, const QUrl& url);

    static int family_of(const DeviceInfo& info);
    QUrl service_url(const QString& path) const;
    QNetworkRequest request_for(const QUrl& url) const;
    void send_request(const QUrl& url, std::function<void(QNetworkReply*)>&& handler);
    QNetworkReply* get(const QUrl& url);
    void fail_refresh_later(const std::string& reason);
    void read_index(QNetworkReply* reply);
    void start_download(int family, std::function<void(FirmwareUpdateCache::RequestResult)>&& done);
    void store_chunk(QNetworkReply* reply, Download& download);
    FirmwareUpdateCache::RequestResult finish_download(QNetworkReply* reply, int family, const QString& file,
                                                        Download& download);
    // The pointer leads into the hash, so it must not be kept across a change of the entries.
    const Entry* entry_of(const DeviceInfo& info) const;

    FirmwareUpdateCache* q;
    std::unique_ptr<QNetworkAccessManager> network;
    QHash<int, Entry> entries;
    QHash<int, QString> keys;
    // Goes between "/device-updates/" and "info.json" without a separator, so a folder needs its
    // own final slash: "beta/" gives "/device-updates/beta/info.json".
    QString sub_path;
    QUrl base_url;
    QString download_folder;
    std::int64_t size_limit = FirmwareUpdateCache::max_package_size;
    std::optional<QSslConfiguration> tls;
};

FirmwareUpdateCachePrivate::FirmwareUpdateCachePrivate(FirmwareUpdateCache* owner, const QUrl& url)
    : q(owner)
    , network(std::make_unique<QNetworkAccessManager>())
    , base_url(service_origin(url))
    , tls(tls_configuration_from_environment())
{
    // The manager takes milliseconds, so 60s becomes 60000. It applies to the index request and to
    // package downloads alike.
    network->setTransferTimeout(int(std::chrono::milliseconds(transfer_timeout).count()));
    for (const auto& key : family_keys)
        keys.insert(key.family, QString::fromLatin1(key.index_key));

    // The name is relative, so the file is looked for in the process's working directory. It is
    // read once, at construction, and a change takes effect with the next start.
    QFile beta(QStringLiteral("beta-device-updates"));
    if (beta.exists() && beta.open(QIODevice::ReadOnly | QIODevice::Text))
        sub_path = QTextStream(&beta).readAll();
    else
        cache_log()->trace("No beta-device-updates file found.");
}

// Returns 0 for a device that is not on USB HID or whose driver matches no prefix. The family
// numbers start at 1, so 0 finds no entry and such a device is reported as having no update.
int FirmwareUpdateCachePrivate::family_of(const DeviceInfo& info)
{
    if (info.interface() != DeviceInfo::UsbHid)
        return 0;
    const QString driver = info.driver();
    for (const auto& key : family_keys) {
        if (driver.startsWith(QLatin1String(key.driver_prefix), Qt::CaseSensitive))
            return key.family;
    }
    return 0;
}

QUrl FirmwareUpdateCachePrivate::service_url(const QString& path) const
{
    QUrl url = base_url;
    url.setPath(path);
    return url;
}

QNetworkRequest FirmwareUpdateCachePrivate::request_for(const QUrl& url) const
{
    QNetworkRequest request(url);
    // Without extra certificates the request is left alone and uses the process's default TLS
    // configuration.
    if (tls)
        request.setSslConfiguration(*tls);
    return request;
}

// The manager hands the request to a network thread of its own: what Qt makes
// here for that thread, that thread uses and frees, in an order that Qt keeps
// out of ThreadSanitizer's sight (devices/threadsanitizer.h).
QNetworkReply* FirmwareUpdateCachePrivate::get(const QUrl& url)
{
    const QNetworkRequest request = request_for(url);
    ORV_TSAN_IGNORE_ACCESSES_BEGIN();
    QNetworkReply* reply = network->get(request);
    ORV_TSAN_IGNORE_ACCESSES_END();
    return reply;
}

// Calls the handler when the request ends, whether it succeeded or failed, so the handler must
// check the reply's error itself. The reply is still emitting its signal at that point, hence
// deleteLater instead of a direct delete.
void FirmwareUpdateCachePrivate::send_request(const QUrl& url, std::function<void(QNetworkReply*)>&& handler)
{
    QNetworkReply* reply = get(url);
    QObject::connect(reply, &QNetworkReply::finished, q, [reply, handler = std::move(handler)] {
        handler(reply);
        reply->deleteLater();
    });
}

void FirmwareUpdateCachePrivate::fail_refresh_later(const std::string& reason)
{
    cache_log()->warn("Downloading the device-updates json failed: {}", reason);
    // Queued so that the failure arrives after refresh_infos has returned, just as a network
    // failure would; callers can treat both alike.
    QMetaObject::invokeMethod(q, &FirmwareUpdateCache::cache_update_failed, Qt::QueuedConnection);
}

// Merges a downloaded index into the entries. A network error, unreadable json or a single refused
// path rejects the index as a whole and leaves the entries as they were.
void FirmwareUpdateCachePrivate::read_index(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        cache_log()->warn("Downloading the device-updates json failed: {}", reply->errorString());
        emit q->cache_update_failed();
        return;
    }
    auto index = read_firmware_update_index(reply->readAll(), keys);
    if (const auto* refused = std::get_if<FirmwareUpdateIndexError>(&index)) {
        if (refused->parsing)
            cache_log()->warn("Parsing the device-updates json failed: {}", refused->reason);
        else
            cache_log()->warn("Refusing the device-updates json: the file '{}' of '{}' is not a plain path",
                              refused->file, refused->family_key);
        emit q->cache_update_failed();
        return;
    }

    for (auto&& [family, offered] : std::get<QHash<int, FirmwareUpdateIndexEntry>>(index).asKeyValueRange()) {
        // Families that the index does not name are not visited, so they keep their entries.
        const auto known = entries.constFind(family);
        // The same package keeps its download and its release notes.
        if (known != entries.cend() && known->version == offered.version && known->file == offered.file)
            continue;
        // Replacing the entry also drops its hold on the package downloaded for the earlier
        // version, so has_update_file turns false until the new one is fetched.
        entries.insert(family, Entry{std::move(offered.version), std::move(offered.file),
                                     std::move(offered.release_notes), {}});
    }
    emit q->cache_updated();
}

// Expects a family that has an entry. The three handlers share one Download object, which lives as
// long as one of them does.
void FirmwareUpdateCachePrivate::start_download(int family,
                                                std::function<void(FirmwareUpdateCache::RequestResult)>&& done)
{
    const QString file = entries.value(family).file;
    QNetworkReply* reply = get(service_url(QStringLiteral("/device-updates/") + file));
    auto download = std::make_shared<Download>();

    // A package announced as too large is refused before its body arrives.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, q, [this, reply, download] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // The length header is optional. When it is missing, store_chunk still enforces the limit
        // by counting the bytes that arrive.
        if (length.isValid() && length.toLongLong() > size_limit) {
            cache_log()->warn("The update package is announced with {} bytes, more than the {} allowed; download stopped",
                        length.toLongLong(), size_limit);
            download->storage_failed = true;
            // abort makes the reply emit finished, so the handler below runs and done still gets
            // its answer.
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, q, [this, reply, download] { store_chunk(reply, *download); });
    QObject::connect(reply, &QNetworkReply::finished, q, [this, reply, family, file, download, done = std::move(done)] {
        const auto result = finish_download(reply, family, file, *download);
        reply->deleteLater();
        done(result);
    });
}

// Appends what has arrived to the temporary file, creating the file on the first call. A failure
// drops the file, sets the flag and aborts the reply; later calls then return at once.
void FirmwareUpdateCachePrivate::store_chunk(QNetworkReply* reply, Download& download)
{
    if (download.storage_failed)
        return;
    const QByteArray chunk = reply->readAll();
    download.size += chunk.size();
    if (!download.file) {
        // Qt replaces the XXXXXX with random characters to get a unique name. Without a download
        // folder the file goes to the system's temporary directory.
        download.file = download_folder.isEmpty()
            ? std::make_shared<QTemporaryFile>()
            : std::make_shared<QTemporaryFile>(download_folder + QStringLiteral("/qt_temp.XXXXXX"));
        if (!download.file->open()) {
            cache_log()->warn("Cannot create a temporary file for the update: {}", download.file->errorString());
            download.storage_failed = true;
        }
    }
    // Checked before the write, so the file cannot grow past the limit. With a limit of 100 bytes
    // and 90 stored, a chunk of 20 makes 110 and is refused unwritten; exactly 100 is allowed.
    if (!download.storage_failed && download.size > size_limit) {
        cache_log()->warn("The update package is larger than the {} bytes allowed; download stopped", size_limit);
        download.storage_failed = true;
    }
    // write returns -1 on an error or a smaller count on a partial write, for instance on a full
    // disk; both differ from the chunk's size.
    if (!download.storage_failed && download.file->write(chunk) != chunk.size()) {
        cache_log()->warn("Writing the update to {} failed: {}", download.file->fileName(), download.file->errorString());
        download.storage_failed = true;
    }
    if (download.storage_failed) {
        download.file.reset(); // removes the partial file
        reply->abort();
    }
}

FirmwareUpdateCache::RequestResult FirmwareUpdateCachePrivate::finish_download(QNetworkReply* reply, int family,
                                                                               const QString& file,
                                                                               Download& download)
{
    using RequestResult = FirmwareUpdateCache::RequestResult;
    // Must come before the test of the reply's error: a download stopped by this class also
    // carries an error, and would otherwise be reported as a network failure.
    if (download.storage_failed)
        return RequestResult::Storage;
    if (reply->error() != QNetworkReply::NoError) {
        download.file.reset();
        return RequestResult::Network;
    }
    store_chunk(reply, download); // the rest of the body; also makes an empty body's file
    // The flag is tested first because a failed store_chunk has already reset the file pointer.
    // The flush pushes buffered bytes to the disk, so that a reader opening the file by its path
    // sees the whole package.
    if (download.storage_failed || !download.file->flush()) {
        download.file.reset();
        return RequestResult::Storage;
    }
    cache_log()->debug("Downloaded file: {} content size: {}", file, download.size);
    // From here the entry shares ownership, so the file outlives the Download object. An earlier
    // download of the family is let go.
    entries[family].update_file = download.file;
    cache_log()->debug("Downloaded the update to: {}", QFileInfo(*download.file).absoluteFilePath());
    return RequestResult::Success;
}

const FirmwareUpdateCachePrivate::Entry* FirmwareUpdateCachePrivate::entry_of(const DeviceInfo& info) const
{
    const auto found = entries.constFind(family_of(info));
    return found == entries.cend() ? nullptr : &found.value();
}

} // namespace detail

FirmwareUpdateCache::FirmwareUpdateCache(const QUrl& update_service_url)
    : d(std::make_unique<detail::FirmwareUpdateCachePrivate>(this, update_service_url))
{
}

FirmwareUpdateCache::~FirmwareUpdateCache()
{
    // Replies still under way end without calling back into a catalogue that
    // is being destroyed.
    const auto replies = d->network->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        // The disconnect must come first, since abort emits finished and would run the handlers.
        // Callbacks of downloads still under way are therefore dropped without a result.
        reply->disconnect(this);
        reply->abort();
    }
}

QUrl FirmwareUpdateCache::update_service_url() const
{
    return d->base_url;
}

void FirmwareUpdateCache::set_download_folder(const QString& folder)
{
    d->download_folder = folder;
}

// The limit is read as data arrives, so a change also applies to a download already under way.
void FirmwareUpdateCache::set_package_size_limit(std::int64_t bytes)
{
    d->size_limit = bytes;
}

// Reports through signals alone: cache_updated once the index is merged, cache_update_failed
// otherwise. Both preliminary checks avoid a request that could not be right, and the entries stay
// usable after a failure.
void FirmwareUpdateCache::refresh_infos()
{
    if (d->base_url.isEmpty()) {
        d->fail_refresh_later("no firmware update service address is set (ORV_FIRMWARE_UPDATE_URL)");
        return;
    }
    if (!is_plain_service_path(d->sub_path)) {
        d->fail_refresh_later("the beta-device-updates sub-path is not a plain path");
        return;
    }
    d->send_request(d->service_url(QStringLiteral("/device-updates/") + d->sub_path + QStringLiteral("info.json")),
                    [this](QNetworkReply* reply) { d->read_index(reply); });
}

bool FirmwareUpdateCache::has_values() const
{
    return !d->entries.isEmpty();
}

// Returns copies, so the result stays valid when a later refresh replaces the entry. An empty
// result means that no firmware is known for the device's family.
std::optional<FirmwareUpdateCache::VersionInfo> FirmwareUpdateCache::update_info(const DeviceInfo& info) const
{
    const auto* entry = d->entry_of(info);
    if (!entry)
        return std::nullopt;
    return VersionInfo{entry->version, entry->release_notes};
}

bool FirmwareUpdateCache::has_update_file(const DeviceInfo& info) const
{
    const auto* entry = d->entry_of(info);
    return entry && entry->update_file;
}

// The file behind this address exists while the entry holds it. A refresh that brings another
// version, or a new download, can delete it, so the address should be used promptly and not
// stored.
QUrl FirmwareUpdateCache::update_file(const DeviceInfo& info) const
{
    if (!has_update_file(info))
        return {};
    return QUrl::fromLocalFile(QFileInfo(*d->entry_of(info)->update_file).absoluteFilePath());
}

// Without a known update, done runs before this call returns; otherwise it runs once the download
// ends. Callers must be ready for both, for example by setting their own state before the call.
void FirmwareUpdateCache::request_update_file(const DeviceInfo& info, std::function<void(RequestResult)>&& done)
{
    if (!update_info(info)) {
        done(RequestResult::Unsupported);
        return;
    }
    d->start_download(detail::FirmwareUpdateCachePrivate::family_of(info), std::move(done));
}

QUrl firmware_update_url_from_environment()
{
    // Surrounding spaces or a line break are trimmed because StrictMode would not tolerate them.
    // Blank text counts as unset and gives an empty address, with which a refresh reports failure
    // without sending anything.
    const QString text = qEnvironmentVariable("ORV_FIRMWARE_UPDATE_URL").trimmed();
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

} // namespace orv::foundation::device
