#pragma once

#include "foundation/device/devicemodel.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <memory>

namespace orv::foundation::device {

namespace detail {
class DeviceManagerPrivate;
}

// Finds the readers the user can work with: polls the device broker at a fixed
// interval and hands every device of an accepted driver that two consecutive
// polls offered, unchanged, to its device list model.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orv::foundation::device::DeviceModel* device_model READ device_model CONSTANT)

public:
    struct Configuration
    {
        std::int64_t poll_interval_seconds = 2;
        // Driver-id prefixes the poll admits (case-sensitive); empty admits all.
        QStringList accepted_driver_ids;
        // Expected serial-number prefix, for the device list's "serial" role.
        QString serial_prefix;
        // The firmware update service's https origin; empty for none.
        QUrl update_service_url;
    };

    // Polls once before returning; the timer starts with start_polling().
    explicit DeviceManager(Configuration&& configuration);
    ~DeviceManager() override;

    // Polls at once, then (re)starts the repeating poll timer.
    void start_polling();
    // Overrides the configured interval, so tests can poll in milliseconds.
    void set_poll_interval(std::chrono::milliseconds interval);
    DeviceModel* device_model() const;

private:
    std::unique_ptr<detail::DeviceManagerPrivate> d;
};

} // namespace orv::foundation::device
