#include "foundation/device/firmwareupdater.h"

#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdatestepmodel.h"
#include "foundation/logging/logger.h"

#include "devices/device.h"
#include "devices/valuerecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <array>

namespace orv::foundation::device {

using orv::devices::Device;
using RequestResult = FirmwareUpdateCache::RequestResult;

namespace {

auto updater_log()
{
    return logging::detail::logger(log_c_foundation());
}

// How a failed update of the device ends: its error and the line logged, by
// the result the device gave. The views show each error's text.
struct DeviceUpdateFailure
{
    int result;
    FirmwareUpdater::UpdateError error;
    const char* log_text;
};
constexpr std::array device_update_failures{
    DeviceUpdateFailure{orv::devices::FIRMWARE_UPDATE_NO_FIRMWARE_FOR_DEVICE, FirmwareUpdater::NoFirmwareForDevice,
                        "The update package holds no firmware for the device."},
};
// Any other result.
constexpr DeviceUpdateFailure device_update_failed{-1, FirmwareUpdater::UpdateFailed, "Updating the device failed."};

const DeviceUpdateFailure& device_update_failure(const QVariant& result)
{
    bool ok = false;
    const int number = result.toInt(&ok);
    for (const DeviceUpdateFailure& failure : device_update_failures) {
        if (ok && failure.result == number)
            return failure;
    }
    return device_update_failed;
}

} // namespace

QString firmware_version_text(const QVariant& descriptor)
{
    if (descriptor.typeId() == QMetaType::QString)
        return descriptor.toString();
    bool ok = false;
    const qlonglong number = descriptor.toLongLong(&ok);
    return ok ? QString::number(number) : QString();
}

namespace detail {

class FirmwareUpdaterPrivate
{
public:
    FirmwareUpdaterPrivate(FirmwareUpdater* owner, FirmwareUpdateCache& catalogue, Device& updated)
        : q(owner), cache(catalogue), device(updated), steps(updated)
    {
    }

    QString current_firmware_version() const { return firmware_version_text(device.descriptor(Device::DF_FirmwareInfo)); }
    void update_availability();
    void handle_catalogue_result(bool updated);
    void execute_update();
    void handle_download(RequestResult result);
    void start_device_update();
    void handle_executed(bool ok, const QVariant& result);

    void set_new_version_available(bool available);
    void set_status(FirmwareUpdater::Status value);
    void set_version_no(const QString& value);
    void set_release_note(const QString& value);
    void set_error(FirmwareUpdater::UpdateError value);

    FirmwareUpdater* q;
    FirmwareUpdateCache& cache;
    Device& device;
    bool new_version_available = false;
    FirmwareUpdater::Status status = FirmwareUpdater::Status::Idle;
    QString version_no;
    QString release_note;
    FirmwareUpdater::UpdateError error = FirmwareUpdater::NoError;
    FirmwareUpdateStepModel steps;
};

void FirmwareUpdaterPrivate::update_availability()
{
    const auto info = cache.update_info(device.deviceInfo());
    if (info && device.hasFeature(Device::DF_FirmwareInfo)) {
        set_new_version_available(info->version != current_firmware_version());
        return;
    }
    updater_log()->info("No update available for device.");
    set_new_version_available(false);
}

void FirmwareUpdaterPrivate::handle_catalogue_result(bool updated)
{
    using Status = FirmwareUpdater::Status;
    if (status == Status::CheckError || status == Status::UpdateInProgress || status == Status::Success
        || status == Status::Error)
        return;
    update_availability();
    if (status != Status::CheckInProgress)
        return;
    // A failed refresh still counts as a check while an earlier index is held.
    set_status(updated || cache.has_values() ? Status::CheckDone : Status::CheckError);
    if (!new_version_available)
        return;
    if (const auto info = cache.update_info(device.deviceInfo())) {
        set_version_no(info->version);
        set_release_note(info->release_notes);
    }
}

void FirmwareUpdaterPrivate::execute_update()
{
    using Status = FirmwareUpdater::Status;
    if (status != Status::CheckDone && status != Status::Error)
        return;
    if (!device.isOpen()) {
        set_status(Status::Error);
        set_error(FirmwareUpdater::DeviceNotOpen);
        return;
    }
    set_status(Status::UpdateInProgress);
    steps.reset();
    if (cache.has_update_file(device.deviceInfo())) {
        start_device_update();
        return;
    }
    cache.request_update_file(device.deviceInfo(), [updater = QPointer<FirmwareUpdater>(q)](RequestResult result) {
        if (updater)
            updater->d->handle_download(result);
    });
}

void FirmwareUpdaterPrivate::handle_download(RequestResult result)
{
    switch (result) {
    case RequestResult::Success:
        start_device_update();
        return;
    case RequestResult::Network:
        set_error(FirmwareUpdater::Network);
        break;
    case RequestResult::Storage:
        set_error(FirmwareUpdater::Storage);
        break;
    case RequestResult::Unsupported:
        set_error(FirmwareUpdater::Unsupported);
        break;
    }
    set_status(FirmwareUpdater::Status::Error);
}

void FirmwareUpdaterPrivate::start_device_update()
{
    const QUrl package = cache.update_file(device.deviceInfo());
    device.setConfiguration(Device::DF_FirmwareUpdate,
                            QVariant::fromValue(orv::devices::FirmwareUpdate_config{package, false, false}));
    device.execute(Device::DF_FirmwareUpdate);
}

void FirmwareUpdaterPrivate::handle_executed(bool ok, const QVariant& result)
{
    if (ok) {
        steps.finish_last_step();
        set_status(FirmwareUpdater::Status::Success);
        return;
    }
    const DeviceUpdateFailure& failure = device_update_failure(result);
    set_error(failure.error);
    set_status(FirmwareUpdater::Status::Error);
    updater_log()->warn("{}", failure.log_text);
}

void FirmwareUpdaterPrivate::set_new_version_available(bool available)
{
    if (std::exchange(new_version_available, available) != available)
        emit q->new_version_available_changed();
}

void FirmwareUpdaterPrivate::set_status(FirmwareUpdater::Status value)
{
    if (std::exchange(status, value) != value)
        emit q->status_changed();
}

void FirmwareUpdaterPrivate::set_version_no(const QString& value)
{
    if (std::exchange(version_no, value) != value)
        emit q->version_no_changed();
}

void FirmwareUpdaterPrivate::set_release_note(const QString& value)
{
    if (std::exchange(release_note, value) != value)
        emit q->release_note_changed();
}

void FirmwareUpdaterPrivate::set_error(FirmwareUpdater::UpdateError value)
{
    if (std::exchange(error, value) != value)
        emit q->error_changed();
}

} // namespace detail

FirmwareUpdater::FirmwareUpdater(FirmwareUpdateCache& cache, Device& device)
    : d(std::make_unique<detail::FirmwareUpdaterPrivate>(this, cache, device))
{
    connect(&cache, &FirmwareUpdateCache::cache_updated, this, [this] { d->handle_catalogue_result(true); });
    connect(&cache, &FirmwareUpdateCache::cache_update_failed, this, [this] { d->handle_catalogue_result(false); });
    connect(&device, &Device::descriptorChanged, this, [this](Device::DeviceFeature feature) {
        if (feature == Device::DF_FirmwareInfo)
            d->update_availability();
    });
    connect(&device, &Device::executed, this,
            [this](Device::DeviceFeature feature, bool ok, const QVariant& result) {
        if (feature == Device::DF_FirmwareUpdate)
            d->handle_executed(ok, result);
    });
    d->update_availability();
}

FirmwareUpdater::~FirmwareUpdater() = default;

bool FirmwareUpdater::new_version_available() const
{
    return d->new_version_available;
}

FirmwareUpdater::Status FirmwareUpdater::status() const
{
    return d->status;
}

QString FirmwareUpdater::version_no() const
{
    return d->version_no;
}

QString FirmwareUpdater::release_note() const
{
    return d->release_note;
}

FirmwareUpdater::UpdateError FirmwareUpdater::error() const
{
    return d->error;
}

QAbstractListModel* FirmwareUpdater::steps_model_ptr() const
{
    return &d->steps;
}

bool FirmwareUpdater::need_unique_device() const
{
    const QJsonDocument location = QJsonDocument::fromJson(d->device.deviceInfo().location().toUtf8());
    return location.object().value(QStringLiteral("uniqueForReconnect")).toBool(false);
}

void FirmwareUpdater::check()
{
    if (d->status != Status::Idle)
        return;
    d->cache.refresh_infos();
    d->set_status(Status::CheckInProgress);
}

void FirmwareUpdater::execute()
{
    d->execute_update();
}

void FirmwareUpdater::acknowledge()
{
    d->set_status(Status::Idle);
    d->set_release_note(QString());
    d->set_version_no(QString());
    d->set_error(NoError);
    d->steps.reset();
}

} // namespace orv::foundation::device
