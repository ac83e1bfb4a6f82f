/*
 * Filters the broker's device offers down to those steady enough to be listed. Each poll fetches
 * the whole offer, drops drivers that match no accepted prefix, and passes on the devices that the
 * previous poll offered too; the others are logged and wait for the next round. The offer then
 * replaces the remembered one, and the admitted devices go to the model. The repeating timer runs
 * this same poll once start_polling has been called.
 */
#include "foundation/device/devicemanager.h"

#include "foundation/logging/logger.h"

#include "devices/devicebroker.h"

#include <QTimer>

#include <algorithm>

namespace orv::foundation::device {

using orv::devices::DeviceInfo;

namespace detail {

class DeviceManagerPrivate
{
public:
    // The later initialisers read this->configuration because settings has been moved from by
    // then. This relies on configuration being declared before model and interval.
    explicit DeviceManagerPrivate(DeviceManager::Configuration&& settings)
        : configuration(std::move(settings))
        , model(this->configuration.serial_prefix, this->configuration.update_service_url)
        , interval(std::chrono::seconds(this->configuration.poll_interval_seconds))
    {
        timer.setTimerType(Qt::CoarseTimer);
    }

    bool accepted(const DeviceInfo& info) const;
    void poll();

    // Destroyed in reverse order: the timer first, then the model, then the
    // remembered list and the configuration.
    DeviceManager::Configuration configuration;
    QList<DeviceInfo> previous;
    DeviceModel model;
    std::chrono::milliseconds interval;
    QTimer timer;
};

bool DeviceManagerPrivate::accepted(const DeviceInfo& info) const
{
    const auto& prefixes = configuration.accepted_driver_ids;
    const QString driver = info.driver();
    return prefixes.isEmpty() || std::any_of(prefixes.begin(), prefixes.end(), [&driver](const QString& prefix) {
               return driver.startsWith(prefix, Qt::CaseSensitive);
           });
}

void DeviceManagerPrivate::poll()
{
    const QList<DeviceInfo> offered = orv::devices::DeviceBroker::availableDevices();
    std::vector<DeviceInfo> admitted;
    for (const DeviceInfo& info : offered) {
        if (!accepted(info))
            continue;
        if (previous.contains(info)) {
            admitted.push_back(info);
            continue;
        }
        logging::detail::logger(log_c_foundation())
            ->info("Ignoring device once, because it was not seen previously {}:{} @ {}:{}", info.name(),
                   info.serial(), int(info.interface()), info.location());
    }
    // The unfiltered offer is remembered, so a device missing from one poll must be seen twice
    // again before it is admitted.
    previous = offered;
    model.update_devices(admitted);
}

} // namespace detail

DeviceManager::DeviceManager(Configuration&& configuration)
    : d(std::make_unique<detail::DeviceManagerPrivate>(std::move(configuration)))
{
    // The remembered list is still empty here, so this poll admits nothing and just fills it; the
    // poll in start_polling can then admit devices at once.
    d->poll();
    connect(&d->timer, &QTimer::timeout, this, [this] { d->poll(); });
}

DeviceManager::~DeviceManager() = default;

void DeviceManager::start_polling()
{
    d->poll();
    d->timer.start(d->interval);
}

void DeviceManager::set_poll_interval(std::chrono::milliseconds interval)
{
    d->interval = interval;
    if (d->timer.isActive())
        d->timer.start(interval);
}

DeviceModel* DeviceManager::device_model() const
{
    return &d->model;
}

} // namespace orv::foundation::device
