// orv-update-service and the firmware catalogue's extra trusted certificates:
// the service runs as a child process with a throwaway certificate for
// "localhost" made by openssl; the catalogue trusts it only when
// ORV_FIRMWARE_UPDATE_CA names it, and nothing else in the process does.
#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"
#include "tools/readersim/package/firmwarepackage.h"

#include "fakedevice.h"
#include "localhostcertificate.h"
#include "logcapture.h"
#include "scopedenv.h"
#include "signalwait.h"
#include "updateserviceprocess.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using orv::devices::Device;
using orv::devices::DeviceInfo;
using orv::foundation::device::FirmwareUpdateCache;
using orv::foundation::device::FirmwareUpdater;
using orv::test::ScopedEnv;
using orv::test::UpdateServiceProcess;
using RequestResult = FirmwareUpdateCache::RequestResult;

// The markup is there on purpose: the tests compare the note character by character, so escaping
// or stripping it on the way would show.
const QString ReleaseNote = QStringLiteral("Quieter fan <b>and</b> steadier readings");

// The cache lookups and the fake device all use this one description, so they speak of the same
// reader.
DeviceInfo pimroseInfo()
{
    return DeviceInfo(DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), QStringLiteral("usb-1"),
                      QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-1"));
}

QByteArray readFile(const QString& path)
{
    // A file that can't be opened reads as empty, the same as a file without content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UpdateServiceTest : public ::testing::Test
{
protected:
    // One certificate and one package for all tests: openssl takes a while.
    static void SetUpTestSuite()
    {
        // The folder comes first because the certificate files and the package are written into
        // it. Failures are not asserted here but kept in `certificate` and `packageWritten`, where
        // SetUp() turns them into a failure of each test.
        folder = std::make_unique<QTemporaryDir>();
        certificate = orv::test::makeLocalhostCertificate(folder->path());
        packagePath = folder->filePath(QStringLiteral("package.zip"));
        // The version equals the one passed as --firmware-version, so the package and the
        // service's announcement agree.
        const auto package = orv::tools::readersim::readerPackage(
            {.version = 9, .referenceNumber = "PMR-100-200", .revision = "rev-C"});
        packageWritten = package.write(packagePath.toStdString());
    }

    // Destroying the QTemporaryDir removes the certificate, the key and the package from disk,
    // after the last test that uses them.
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the bodies can
        // dereference `certificate` without asking again.
        ASSERT_TRUE(certificate) << "openssl could not make a certificate";
        ASSERT_TRUE(packageWritten);
    }

    static QStringList serviceArguments()
    {
        // Each option is followed directly by its value. The table of refused starts relies on
        // this when it removes or replaces an option together with the entry after it.
        return {QStringLiteral("--certificate"), certificate->certificatePath,
                QStringLiteral("--key"), certificate->keyPath,
                QStringLiteral("--package"), packagePath,
                QStringLiteral("--firmware-version"), QStringLiteral("9"),
                QStringLiteral("--release-note"), ReleaseNote};
    }

    // The default argument is evaluated at each call, so it sees the paths that SetUpTestSuite()
    // filled in. No port is passed, so tests learn the address from the service's origin().
    static std::unique_ptr<UpdateServiceProcess> startService(const QStringList& arguments = serviceArguments())
    {
        return std::make_unique<UpdateServiceProcess>(QStringLiteral(ORV_UPDATE_SERVICE_PATH), arguments);
    }

    // Refreshes and waits for the outcome: true for cache_updated().
    static bool refresh(FirmwareUpdateCache& cache)
    {
        // Both spies are connected before the refresh starts, so an outcome signalled at once is
        // not missed.
        QSignalSpy updated(&cache, &FirmwareUpdateCache::cache_updated);
        QSignalSpy failed(&cache, &FirmwareUpdateCache::cache_update_failed);
        cache.refresh_infos();
        EXPECT_TRUE(orv::test::wait_for([&] { return updated.size() + failed.size() > 0; }));
        // A failure, a timeout and a repeated update signal all give false; the timeout is also
        // reported by the expectation above.
        return updated.size() == 1;
    }

    static RequestResult download(FirmwareUpdateCache& cache)
    {
        std::optional<RequestResult> result;
        cache.request_update_file(pimroseInfo(), [&](RequestResult r) { result = r; });
        EXPECT_TRUE(orv::test::wait_for([&] { return result.has_value(); }));
        // If no callback came, the caller gets a result other than Success, so its comparison
        // fails as well.
        return result.value_or(RequestResult::Unsupported);
    }

    // An updater over a reader that runs firmware 1, checked once.
    struct CheckedUpdater
    {
        // Members are destroyed in reverse order, so the updater goes before the device it was
        // built over.
        orv::test::FakeDevice device{pimroseInfo()};
        std::unique_ptr<FirmwareUpdater> updater;
    };
    static std::unique_ptr<CheckedUpdater> check(FirmwareUpdateCache& cache)
    {
        // The pair lives on the heap, so the device keeps its address when the result is handed to
        // the test.
        auto checked = std::make_unique<CheckedUpdater>();
        // Version 1 is below the 9 that the service offers, which is what makes
        // new_version_available() true after a successful check.
        checked->device.offer(Device::DF_FirmwareInfo, QVariant(1u));
        EXPECT_TRUE(checked->device.open());
        checked->updater = std::make_unique<FirmwareUpdater>(cache, checked->device);
        checked->updater->check();
        // Both a finished check and a failed one end this wait; the tests then tell CheckDone from
        // CheckError.
        EXPECT_TRUE(orv::test::wait_for(
            [&] { return checked->updater->status() != FirmwareUpdater::Status::CheckInProgress; }));
        return checked;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::optional<orv::test::LocalhostCertificate> certificate;
    static inline QString packagePath;
    static inline bool packageWritten = false;
};

// ---- The program ----

struct RefusedStart
{
    const char* name;
    // A function rather than a finished list: the loop calls it when its row is due.
    std::function<QStringList()> arguments;
    // Every one of these texts must appear somewhere in the error output; their order doesn't
    // matter.
    std::vector<QString> mentioned;
};

TEST_F(UpdateServiceTest, WithoutItsPemFilesTheServiceRefusesToStartAndSaysWhatIsMissing)
{
    // Removes two entries, the option and its value, so the rest still forms complete pairs. The
    // option must be in the list.
    const auto without = [](const QString& option) {
        QStringList arguments = serviceArguments();
        const auto at = arguments.indexOf(option);
        arguments.remove(at, 2);
        return arguments;
    };
    // Keeps the option and swaps the entry after it, so the service finds the argument but not
    // usable content behind it.
    const auto with = [](const QString& option, const QString& value) {
        QStringList arguments = serviceArguments();
        arguments[arguments.indexOf(option) + 1] = value;
        return arguments;
    };
    // The rows go from missing options to unreadable files to files of the wrong kind. The zip
    // package serves as a readable file that isn't PEM, and the certificate as a PEM file that
    // holds no private key.
    const RefusedStart rows[] = {
        {"nothing given", [] { return QStringList(); },
         {"--certificate FILE", "--key FILE", "--package FILE", "--firmware-version VERSION"}},
        {"no certificate", [&] { return without("--certificate"); }, {"missing --certificate FILE"}},
        {"no key", [&] { return without("--key"); }, {"missing --key FILE"}},
        {"certificate file absent", [&] { return with("--certificate", folder->filePath("absent.pem")); },
         {"cannot read the certificate", "absent.pem"}},
        {"certificate file not PEM", [&] { return with("--certificate", packagePath); },
         {"holds no PEM certificate"}},
        {"key file absent", [&] { return with("--key", folder->filePath("absent-key.pem")); },
         {"cannot read the key", "absent-key.pem"}},
        {"key file holding the certificate", [&] { return with("--key", certificate->certificatePath); },
         {"no unencrypted PEM private key"}},
        {"package absent", [&] { return with("--package", folder->filePath("absent.zip")); },
         {"cannot read the package", "absent.zip"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto service = startService(row.arguments());
        ASSERT_TRUE(service->waitForEnd());
        // A crash would also give a failed start. Asking for a normal exit with a code other than
        // 0 shows that the service ended by its own decision.
        EXPECT_EQ(service->process().exitStatus(), QProcess::NormalExit);
        EXPECT_NE(service->process().exitCode(), 0);
        // A refused start must not print an origin, since that first line is what tells a caller
        // that the service is up.
        EXPECT_TRUE(service->firstLine().isEmpty()) << service->firstLine().toStdString();
        const std::string error = service->errorOutput();
        for (const QString& text : row.mentioned)
            EXPECT_NE(error.find(text.toStdString()), std::string::npos) << text.toStdString() << " in " << error;
    }
}

TEST_F(UpdateServiceTest, WithItsPemFilesTheFirstLineIsTheOriginAndSignalsEndIt)
{
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        auto service = startService();
        // An empty origin means that the service didn't come up, so its error output is added to
        // the message. This has to hold before a signal is sent to the process.
        ASSERT_FALSE(service->origin().isEmpty()) << service->errorOutput();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^https://localhost:\\d+$")).match(service->firstLine()).hasMatch())
            << service->firstLine().toStdString();
        EXPECT_GT(service->origin().port(), 0);
        ::kill(pid_t(service->process().processId()), signalNumber);
        ASSERT_TRUE(service->waitForEnd());
        // QProcess reports a process that died from a signal's default action as CrashExit. A
        // normal exit with code 0 thus shows that the service catches the signal and shuts down
        // itself.
        EXPECT_EQ(service->process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(service->process().exitCode(), 0);
    }
}

// ---- The catalogue's extra certificates ----

TEST_F(UpdateServiceTest, CatalogueTrustingTheCaFileRefreshesChecksAndDownloads)
{
    auto service = startService();
    ASSERT_FALSE(service->origin().isEmpty()) << service->errorOutput();
    // The variable must be set, and the log capture running, before the cache is constructed: the
    // messages checked below are already there right after construction.
    ScopedEnv trust("ORV_FIRMWARE_UPDATE_CA", certificate->certificatePath.toStdString());
    orv::test::LogCapture log;
    FirmwareUpdateCache cache(service->origin());
    EXPECT_EQ(log.count(spdlog::level::info, "ORV_FIRMWARE_UPDATE_CA"), 1);
    EXPECT_EQ(log.count(spdlog::level::info, "1 certificates of '" + certificate->certificatePath.toStdString() + "'"),
              1);
    // The empty text matches any message, so this rules out every warning and not a particular
    // one.
    EXPECT_EQ(log.count(spdlog::level::warn, ""), 0);

    // The offer and the download below come from what this refresh loaded, so it has to succeed
    // first.
    ASSERT_TRUE(refresh(cache));
    const auto offered = cache.update_info(pimroseInfo());
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->version, "9");
    EXPECT_EQ(offered->release_notes, ReleaseNote);

    ASSERT_EQ(download(cache), RequestResult::Success);
    // The bytes on disk are compared with the package the service was given, so a truncated or
    // altered download would show.
    EXPECT_EQ(readFile(cache.update_file(pimroseInfo()).toLocalFile()), readFile(packagePath));

    const auto checked = check(cache);
    EXPECT_EQ(checked->updater->status(), FirmwareUpdater::Status::CheckDone);
    EXPECT_TRUE(checked->updater->new_version_available());
    EXPECT_EQ(checked->updater->release_note(), ReleaseNote);
}

TEST_F(UpdateServiceTest, RequestsOfTheProcessThatAreNotTheCataloguesStillRefuseTheCertificate)
{
    auto service = startService();
    ASSERT_FALSE(service->origin().isEmpty()) << service->errorOutput();
    // The same setting as in the test above, so the refusal below can't come from a missing
    // variable.
    ScopedEnv trust("ORV_FIRMWARE_UPDATE_CA", certificate->certificatePath.toStdString());
    FirmwareUpdateCache cache(service->origin());

    // A plain manager with Qt's default TLS configuration. It would accept the certificate if the
    // cache had added it for the whole process instead of for its own requests.
    QNetworkAccessManager network;
    QUrl index = service->origin();
    index.setPath(QStringLiteral("/device-updates/info.json"));
    // Declared after the manager, the reply is destroyed before it.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(index)));
    ASSERT_TRUE(orv::test::wait_for([&] { return reply->isFinished(); }));
    // The error is specifically the failed handshake; a wrong path or a service that isn't running
    // would give another one.
    EXPECT_EQ(reply->error(), QNetworkReply::SslHandshakeFailedError) << reply->errorString().toStdString();

    // The catalogue of the same process, at the same time, is served.
    EXPECT_TRUE(refresh(cache));
}

struct UntrustedCase
{
    const char* name;
    // An empty string is a case of its own: the variable is then set but has no content, and must
    // behave as if it were unset, without a warning.
    std::optional<QString> caFile; // none: the variable is unset
    const char* warning;           // the one warning of the construction, if any
};

TEST_F(UpdateServiceTest, WithoutUsableCertificatesTheServiceCertificateIsRefusedAndTheCheckFails)
{
    QFile noCertificate(folder->filePath(QStringLiteral("no-certificate.pem")));
    ASSERT_TRUE(noCertificate.open(QIODevice::WriteOnly));
    // The file has the outer shape of PEM but no certificate block, so it can be read and still
    // adds nothing.
    noCertificate.write("-----BEGIN NOTHING-----\nbm90aGluZw==\n-----END NOTHING-----\n");
    // Closing writes the buffered content to disk, so the cache finds the complete file when it
    // opens it by name.
    noCertificate.close();
    const UntrustedCase rows[] = {
        {"no variable", std::nullopt, nullptr},
        {"empty variable", QString(), nullptr},
        {"file without a certificate", noCertificate.fileName(), "holds no PEM certificate; no certificate is added"},
        {"unreadable file", folder->filePath(QStringLiteral("absent-ca.pem")), "Cannot read the certificate file"},
    };
    // One service serves all rows, while each row builds its own cache, because the variable takes
    // effect at construction.
    auto service = startService();
    ASSERT_FALSE(service->origin().isEmpty()) << service->errorOutput();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without a value the variable is removed for this row, so a setting from the surrounding
        // environment can't make the certificate trusted.
        ScopedEnv trust("ORV_FIRMWARE_UPDATE_CA",
                        row.caFile ? std::optional<std::string>(row.caFile->toStdString()) : std::nullopt);
        orv::test::LogCapture log;
        FirmwareUpdateCache cache(service->origin());
        // First the total of warnings, then the text: together they show that the expected warning
        // is there and that no other accompanies it.
        EXPECT_EQ(log.count(spdlog::level::warn, ""), row.warning ? 1 : 0);
        if (row.warning)
            EXPECT_EQ(log.count(spdlog::level::warn, row.warning), 1);
        EXPECT_EQ(log.count(spdlog::level::info, "ORV_FIRMWARE_UPDATE_CA"), 0);
        // Drops the messages of the construction, so the count after the refresh covers the
        // refresh alone.
        log.clear();

        EXPECT_FALSE(refresh(cache));
        EXPECT_EQ(log.count(spdlog::level::warn, "Downloading the device-updates json failed"), 1);
        EXPECT_FALSE(cache.has_values());

        // The check runs on the cache whose refresh has just failed. It must end in an error, so
        // that the user isn't told the reader is up to date when nothing could be loaded.
        const auto checked = check(cache);
        EXPECT_EQ(checked->updater->status(), FirmwareUpdater::Status::CheckError);
        EXPECT_FALSE(checked->updater->new_version_available());
    }
}

} // namespace
