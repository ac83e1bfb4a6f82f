#pragma once

// The firmware update feature of a Pimrose over the fake HID back end, with
// the plug-in's English catalogue installed: a package is configured, the
// feature executed, and what the device emitted is collected.
#include "directflashfixture.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"
#include "devices/valuerecords.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTranslator>
#include <QUrl>

#include <stdexcept>

namespace orv::test::orvane {

namespace wire = sim::wire;
using devices::Device;
using devices::FirmwareUpdate_config;
using devices::FirmwareUpdate_transient;

// The manifest of a Pimrose package with `images`, for the reference number
// the simulated reader reports unless another is given.
inline nlohmann::json pimroseManifest(nlohmann::json images, std::uint32_t version = 7,
                                      const std::string& referenceNumber = "PMR-100-200")
{
    return {{"productName", "Pimrose"},
            {"supportedRefNumbers", {referenceNumber}},
            {"version", version},
            {"releaseDate", "2026-03-01"},
            {"images", std::move(images)}};
}

// What one execution of the feature delivered.
struct FeatureRun
{
    std::vector<std::pair<bool, QVariant>> executed;
    std::vector<FirmwareUpdate_transient> steps;

    std::vector<QString> stepNames() const
    {
        std::vector<QString> names;
        for (const auto& step : steps) {
            if (names.empty() || names.back() != step.stepName())
                names.push_back(step.stepName());
        }
        return names;
    }
};

class FirmwareUpdateFeatureTest : public DirectFlashTest
{
public:
    static void SetUpTestSuite()
    {
        // The step names come from the plug-in's catalogue, which loading
        // the plug-in registers as resources.
        plugin = std::make_unique<QLibrary>(QStringLiteral(ORVANE_PLUGIN_FILE));
        ASSERT_TRUE(plugin->load()) << plugin->errorString().toStdString();
    }

    void SetUp() override
    {
        ASSERT_TRUE(translator.load(QStringLiteral(":/orv/devices/com.orvane/plugin_en.qm")));
        QCoreApplication::installTranslator(&translator);
        arrangeReader();
        openDevice<devices::orvane::hid::device::PimroseDevice>();
        // The reader's reference number is listed by the packages below.
        feature().engine().setFinishingPause(1ms);
        feature().engine().setBootPollInterval(5ms);
        ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));
        // The firmware information asks for the versions once the device is
        // open; a fault injected for the update's request must not meet that one.
        ASSERT_TRUE(wait_for([&] { return device->descriptor(Device::DF_FirmwareInfo).isValid(); }));
    }

    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // What the reader is before the device opens it.
    virtual void arrangeReader() {}

    fw::FirmwareUpdate& feature() const
    {
        for (const auto& candidate : device->featureHandler().features()) {
            if (auto* update = dynamic_cast<fw::FirmwareUpdate*>(candidate.get()))
                return *update;
        }
        throw std::runtime_error("no firmware update feature");
    }

    // A package with one main controller image for each revision, by
    // default the reader's. The image names its version, which the reader
    // reports once it runs it, unless `imageNamesVersion` is false.
    std::filesystem::path writePackage(std::uint32_t version = 7, const std::string& name = "update.zip",
                                       const std::vector<std::string>& revisions = {Revision},
                                       bool imageNamesVersion = true)
    {
        const PackageBytes image = imageNamesVersion ? versionedImage(version, 900) : directImageBytes(900);
        nlohmann::json images = nlohmann::json::array();
        for (const auto& revision : revisions)
            images.push_back(stmImage("STM", revision, version, "stm.bin", packageCrc32(image)));
        FirmwarePackage package;
        package.manifest(pimroseManifest(images, version));
        package.file("stm.bin", image);
        const auto path = temp.fs_path() / name;
        EXPECT_TRUE(package.write(path));
        return path;
    }

    std::shared_ptr<FeatureRun> execute(const QVariant& configuration)
    {
        auto run = std::make_shared<FeatureRun>();
        QObject::connect(device.get(), &Device::executed, device.get(),
                         [run](Device::DeviceFeature f, bool ok, const QVariant& result) {
                             if (f == Device::DF_FirmwareUpdate)
                                 run->executed.emplace_back(ok, result);
                         });
        QObject::connect(device.get(), &Device::transientValue, device.get(),
                         [run](Device::DeviceFeature f, const QVariant& value) {
                             if (f == Device::DF_FirmwareUpdate)
                                 run->steps.push_back(value.value<FirmwareUpdate_transient>());
                         });
        device->setConfiguration(Device::DF_FirmwareUpdate, configuration);
        device->execute(Device::DF_FirmwareUpdate);
        EXPECT_TRUE(wait_for([&] { return !run->executed.empty(); }, 30s));
        settle_quietly(50ms);
        QObject::disconnect(device.get(), &Device::executed, device.get(), nullptr);
        QObject::disconnect(device.get(), &Device::transientValue, device.get(), nullptr);
        return run;
    }

    static QVariant configFor(const std::filesystem::path& package)
    {
        return QVariant::fromValue(
            FirmwareUpdate_config{QUrl::fromLocalFile(QString::fromStdString(package.string())), false, false});
    }

    static inline std::unique_ptr<QLibrary> plugin;
    QTranslator translator;
    TempDir temp;
};


} // namespace orv::test::orvane
