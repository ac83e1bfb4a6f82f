// The firmware catalogue against an HTTPS service on 127.0.0.1.
#include "devicefixtures.h"
#include "httpsserver.h"

#include "foundation/device/firmwareupdatecache.h"

#include "logcapture.h"
#include "scopedenv.h"
#include "signalwait.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::devices::DeviceInfo;
using orv::foundation::device::FirmwareUpdateCache;
using RequestResult = FirmwareUpdateCache::RequestResult;
using orv::updateservice::HttpsServer;

class FirmwareCatalogueTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ready()) << "no TLS test server (openssl missing?)";
        // The catalogue reads "beta-device-updates" from the working folder.
        previous_folder = QDir::currentPath();
        QDir::setCurrent(temp.path());
    }
    void TearDown() override { QDir::setCurrent(previous_folder); }

    void write_beta_file(const QByteArray& content)
    {
        QFile file(temp.file(QStringLiteral("beta-device-updates")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<FirmwareUpdateCache> make_cache()
    {
        return std::make_unique<FirmwareUpdateCache>(server.origin());
    }

    // Refreshes and waits for the outcome: true for cache_updated().
    static bool refresh(FirmwareUpdateCache& cache)
    {
        QSignalSpy updated(&cache, &FirmwareUpdateCache::cache_updated);
        QSignalSpy failed(&cache, &FirmwareUpdateCache::cache_update_failed);
        cache.refresh_infos();
        EXPECT_EQ(updated.size() + failed.size(), 0); // never before returning
        EXPECT_TRUE(orv::test::pump_until([&] { return updated.size() + failed.size() > 0; }));
        orv::test::settle_quietly(std::chrono::milliseconds(0));
        EXPECT_EQ(updated.size() + failed.size(), 1);
        return updated.size() == 1;
    }

    static RequestResult download(FirmwareUpdateCache& cache, const DeviceInfo& info)
    {
        std::optional<RequestResult> result;
        int calls = 0;
        cache.request_update_file(info, [&](RequestResult r) {
            result = r;
            ++calls;
        });
        EXPECT_TRUE(orv::test::pump_until([&] { return result.has_value(); }));
        EXPECT_EQ(calls, 1);
        return result.value_or(RequestResult::Unsupported);
    }

    HttpsServer server;
    QString previous_folder;
};

TEST_F(FirmwareCatalogueTest, ReadsOneEntryPerFamily)
{
    const DeviceInfo kelvant(DeviceInfo::UsbHid, QStringLiteral("com.orvane.kelvant.x"), QStringLiteral("usb-2"),
                             QStringLiteral("Orvane"), QStringLiteral("Kelvant"), QStringLiteral("ORV-2"));
    server.route(QStringLiteral("/device-updates/info.json"),
                 orv::test::index_json(QStringLiteral("1.2.3"), QStringLiteral("pimrose/fw-1.2.3.bin"),
                                       QStringLiteral("Faster"),
                                       {{QStringLiteral("kvt"), QJsonObject{{QStringLiteral("version"), 4},
                                                                            {QStringLiteral("file"), QStringLiteral("k.bin")}}},
                                        {QStringLiteral("other"), QStringLiteral("ignored")}}));
    auto cache = make_cache();
    EXPECT_FALSE(cache->has_values());
    EXPECT_FALSE(cache->update_info(orv::test::pimrose_info()));

    ASSERT_TRUE(refresh(*cache));
    EXPECT_EQ(server.requests(), QStringList{"/device-updates/info.json"});
    EXPECT_TRUE(cache->has_values());
    const auto pimrose = cache->update_info(orv::test::pimrose_info());
    ASSERT_TRUE(pimrose);
    EXPECT_EQ(pimrose->version, "1.2.3");
    EXPECT_EQ(pimrose->release_notes, "Faster");
    // A member that is not a string reads as an empty text.
    const auto kvt = cache->update_info(kelvant);
    ASSERT_TRUE(kvt);
    EXPECT_EQ(kvt->version, "");

    // Network readers and unknown drivers have no family.
    EXPECT_FALSE(cache->update_info(orv::test::pimrose_info(QStringLiteral("10.0.0.2"), DeviceInfo::Network)));
    EXPECT_FALSE(cache->update_info(orv::test::fake_info(QStringLiteral("ORV-3"), QStringLiteral("usb-3"))));
    // Driver ids are matched case-sensitively.
    const DeviceInfo shouting(DeviceInfo::UsbHid, QStringLiteral("com.orvane.PIMROSE"), QStringLiteral("usb-4"),
                              QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-4"));
    EXPECT_FALSE(cache->update_info(shouting));
}

TEST_F(FirmwareCatalogueTest, TheBetaFileNamesASubPathTakenUntrimmed)
{
    struct Case
    {
        QByteArray content;
        QString path;
    };
    const Case cases[] = {
        {"beta/", "/device-updates/beta/info.json"},
        {"beta/\n", "/device-updates/beta/%0Ainfo.json"},
    };
    for (const auto& c : cases) {
        write_beta_file(c.content);
        HttpsServer fresh;
        FirmwareUpdateCache cache(fresh.origin());
        EXPECT_FALSE(refresh(cache));
        EXPECT_EQ(fresh.requests(), QStringList{c.path}) << c.content.constData();
    }
}

TEST_F(FirmwareCatalogueTest, UnsafeSubPathsAreRefusedWithoutARequest)
{
    for (const QByteArray content : {"../secret/", "https://elsewhere.example/", "beta?x=", "beta#"}) {
        write_beta_file(content);
        orv::test::LogCapture log;
        auto cache = make_cache();
        EXPECT_FALSE(refresh(*cache)) << content.constData();
        EXPECT_EQ(log.count(spdlog::level::warn, "Downloading the device-updates json failed"), 1);
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(FirmwareCatalogueTest, WithoutAServiceAddressNothingIsSent)
{
    for (const QUrl& url : {QUrl(), QUrl(QStringLiteral("http://localhost:1")),
                            QUrl(QStringLiteral("https://localhost/updates"))}) {
        orv::test::LogCapture log;
        FirmwareUpdateCache cache(url);
        EXPECT_TRUE(cache.update_service_url().isEmpty());
        EXPECT_FALSE(refresh(cache));
        EXPECT_EQ(log.count(spdlog::level::warn, "no firmware update service address is set"), 1);
    }
}

TEST(FirmwareServiceAddressTest, ComesFromTheEnvironment)
{
    {
        orv::test::ScopedEnv unset("ORV_FIRMWARE_UPDATE_URL", std::nullopt);
        EXPECT_TRUE(orv::foundation::device::firmware_update_url_from_environment().isEmpty());
    }
    orv::test::ScopedEnv set("ORV_FIRMWARE_UPDATE_URL", " https://updates.example:8443 ");
    const QUrl url = orv::foundation::device::firmware_update_url_from_environment();
    EXPECT_EQ(url, QUrl(QStringLiteral("https://updates.example:8443")));
    EXPECT_EQ(FirmwareUpdateCache(url).update_service_url(), url);
    EXPECT_EQ(FirmwareUpdateCache(QUrl(QStringLiteral("https://updates.example/"))).update_service_url(),
              QUrl(QStringLiteral("https://updates.example")));
}

TEST_F(FirmwareCatalogueTest, FailedRefreshesKeepTheEntries)
{
    struct Case
    {
        HttpsServer::Response response;
        const char* warning;
    };
    const Case cases[] = {
        {{404, "gone", -1}, "Downloading the device-updates json failed"},
        {{200, "{ not json", -1}, "Parsing the device-updates json failed"},
        {{200, "[1, 2]", -1}, "Parsing the device-updates json failed"},
        {{200, orv::test::index_json("2.0", "../../etc/passwd", "x"), -1}, "Refusing the device-updates json"},
        {{200, orv::test::index_json("2.0", "https://elsewhere.example/fw", "x"), -1}, "Refusing"},
        {{200, orv::test::index_json("2.0", "fw.bin?x", "x"), -1}, "Refusing"},
    };
    auto cache = make_cache();
    for (const auto& c : cases) {
        server.route(QStringLiteral("/device-updates/info.json"), c.response);
        orv::test::LogCapture log;
        EXPECT_FALSE(refresh(*cache)) << c.warning;
        EXPECT_EQ(log.count(spdlog::level::warn, c.warning), 1) << c.warning;
        EXPECT_FALSE(cache->has_values());
    }

    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("1.0", "fw.bin", "notes"));
    ASSERT_TRUE(refresh(*cache));
    for (const auto& c : cases) {
        server.route(QStringLiteral("/device-updates/info.json"), c.response);
        EXPECT_FALSE(refresh(*cache));
        EXPECT_TRUE(cache->has_values());
        EXPECT_EQ(cache->update_info(orv::test::pimrose_info())->version, "1.0");
    }
}

TEST_F(FirmwareCatalogueTest, PackagesAreStoredPerFamilyInTemporaryFiles)
{
    write_beta_file("beta/"); // the sub-path is not part of package addresses
    server.route(QStringLiteral("/device-updates/beta/info.json"),
                 orv::test::index_json("1.2.3", "pimrose/fw.bin", "first notes"));
    server.route(QStringLiteral("/device-updates/pimrose/fw.bin"), QByteArray("firmware-bytes"));
    auto cache = make_cache();
    ASSERT_TRUE(refresh(*cache));
    const auto first = orv::test::pimrose_info(QStringLiteral("usb-1"));
    const auto second = orv::test::pimrose_info(QStringLiteral("usb-2"));
    EXPECT_FALSE(cache->has_update_file(first));
    EXPECT_TRUE(cache->update_file(first).isEmpty());

    ASSERT_EQ(download(*cache, first), RequestResult::Success);
    EXPECT_EQ(server.requests().last(), "/device-updates/pimrose/fw.bin");
    ASSERT_TRUE(cache->has_update_file(second)); // one entry per family
    const QUrl file = cache->update_file(first);
    EXPECT_EQ(cache->update_file(second), file);
    ASSERT_TRUE(file.isLocalFile());
    QFile stored(file.toLocalFile());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "firmware-bytes");

    // The same version and file keep the package and the old notes.
    server.route(QStringLiteral("/device-updates/beta/info.json"),
                 orv::test::index_json("1.2.3", "pimrose/fw.bin", "new notes"));
    ASSERT_TRUE(refresh(*cache));
    EXPECT_TRUE(cache->has_update_file(first));
    EXPECT_EQ(cache->update_info(first)->release_notes, "first notes");

    // Another version drops the package, and with it the file.
    server.route(QStringLiteral("/device-updates/beta/info.json"),
                 orv::test::index_json("1.2.4", "pimrose/fw.bin", "newer"));
    ASSERT_TRUE(refresh(*cache));
    EXPECT_FALSE(cache->has_update_file(first));
    EXPECT_FALSE(QFile::exists(file.toLocalFile()));
    EXPECT_EQ(cache->update_info(first)->release_notes, "newer");
}

TEST_F(FirmwareCatalogueTest, FailedDownloadsReportTheirCause)
{
    const QString spool = temp.file(QStringLiteral("spool"));
    ASSERT_TRUE(QDir().mkpath(spool));
    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("1.2.3", "fw.bin", ""));
    auto cache = make_cache();
    cache->set_download_folder(spool);
    ASSERT_TRUE(refresh(*cache));
    const auto info = orv::test::pimrose_info();

    struct Case
    {
        const char* name;
        HttpsServer::Response response;
        RequestResult expected;
    };
    // Announced sizes are checked against the real limit; streamed bodies
    // against a small one, so the test need not move 64 MiB.
    constexpr std::int64_t small_limit = 4096;
    const QByteArray oversized(int(small_limit) + 1, 'x');
    const Case cases[] = {
        {"not found", {404, "missing", -1}, RequestResult::Network},
        {"announced too large", {200, "x", FirmwareUpdateCache::max_package_size + 1}, RequestResult::Storage},
        {"announced at the limit", {200, "x", FirmwareUpdateCache::max_package_size}, RequestResult::Network},
        {"streamed too large", {200, oversized, -2}, RequestResult::Storage},
        {"just fits", {200, oversized.left(small_limit), -2}, RequestResult::Success},
    };
    for (const auto& c : cases) {
        cache->set_package_size_limit(c.response.content_length == -2 ? small_limit
                                                                      : FirmwareUpdateCache::max_package_size);
        server.route(QStringLiteral("/device-updates/fw.bin"), c.response);
        EXPECT_EQ(download(*cache, info), c.expected) << c.name;
        EXPECT_EQ(cache->has_update_file(info), c.expected == RequestResult::Success) << c.name;
        // A refused or failed package leaves no file behind.
        if (c.expected != RequestResult::Success)
            EXPECT_TRUE(QDir(spool).isEmpty()) << c.name;
    }
}

TEST_F(FirmwareCatalogueTest, AnUnwritableTemporaryFolderIsAStorageFailureThatKeepsTheFormerPackage)
{
    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("1.2.3", "fw.bin", ""));
    server.route(QStringLiteral("/device-updates/fw.bin"), QByteArray("package"));
    auto cache = make_cache();
    ASSERT_TRUE(refresh(*cache));
    const auto info = orv::test::pimrose_info();
    ASSERT_EQ(download(*cache, info), RequestResult::Success);
    const QUrl former = cache->update_file(info);

    QFile blocker(temp.file(QStringLiteral("regular-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    cache->set_download_folder(temp.file(QStringLiteral("regular-file/below")));
    EXPECT_EQ(download(*cache, info), RequestResult::Storage);
    EXPECT_EQ(cache->update_file(info), former);
}

TEST_F(FirmwareCatalogueTest, DevicesWithoutEntryAreUnsupportedAtOnce)
{
    auto cache = make_cache();
    std::optional<RequestResult> result;
    cache->request_update_file(orv::test::pimrose_info(), [&](RequestResult r) { result = r; });
    EXPECT_EQ(result, RequestResult::Unsupported); // no index read yet

    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("1.2.3", "fw.bin", ""));
    ASSERT_TRUE(refresh(*cache));
    result.reset();
    cache->request_update_file(orv::test::pimrose_info(QStringLiteral("10.0.0.2"), DeviceInfo::Network),
                               [&](RequestResult r) { result = r; });
    EXPECT_EQ(result, RequestResult::Unsupported);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(FirmwareCatalogueTest, ARefreshAndADownloadRunningTogetherEachGetTheirReply)
{
    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("1.2.3", "fw.bin", ""));
    server.route(QStringLiteral("/device-updates/fw.bin"), QByteArray("package"));
    auto cache = make_cache();
    ASSERT_TRUE(refresh(*cache));

    QSignalSpy updated(cache.get(), &FirmwareUpdateCache::cache_updated);
    std::optional<RequestResult> result;
    cache->request_update_file(orv::test::pimrose_info(), [&](RequestResult r) { result = r; });
    cache->refresh_infos();
    ASSERT_TRUE(orv::test::pump_until([&] { return result.has_value() && updated.size() == 1; }));
    EXPECT_EQ(result, RequestResult::Success);
    EXPECT_TRUE(cache->has_update_file(orv::test::pimrose_info()));
}

} // namespace
