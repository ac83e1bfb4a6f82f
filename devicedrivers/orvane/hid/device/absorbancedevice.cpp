/*
 * Assembles an absorbance reader on top of the generic HID device. The constructor registers the
 * wavelength report and then the features, and update() later requests that report by its type, so
 * the registration has to stay in the constructor. Protocol handling and the two registries come
 * from the base class.
 */
#include "devicedrivers/orvane/hid/device/absorbancedevice.h"

#include "devicedrivers/orvane/hid/feature/abscalibration.h"
#include "devicedrivers/orvane/hid/feature/absmeasurement.h"
#include "devicedrivers/orvane/hid/feature/ambienttemperature.h"
#include "devicedrivers/orvane/hid/feature/diagnostics.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/feature/platedetecton.h"
#include "devicedrivers/orvane/hid/report/request/abswavelength.h"

namespace orv::devices::orvane::hid::device {

AbsorbanceDevice::AbsorbanceDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent)
    // Protocol generation 1 accepts readers with a device API up to 3.
    : HidDevice(io, info, report::SupportedApiVersion::Version1, false, parent)
{
    requestHandler().registerReport<report::request::AbsWavelength>(protocolHandler());

    auto& features = featureHandler();
    // Features are handed the general device interface rather than this class, so the cast picks
    // the type that registerFeature passes on.
    auto& device = static_cast<orv::devices::Device&>(*this);
    features.registerFeature<feature::AmbientTemperature>(device);
    features.registerFeature<feature::PlateDetecton>(device);
    features.registerFeature<feature::AbsMeasurement>(device);
    features.registerFeature<feature::AbsCalibration>(device);
    features.registerFeature<feature::Diagnostics>(device);
}

AbsorbanceDevice::~AbsorbanceDevice() = default;

void AbsorbanceDevice::update()
{
    // The base refresh is started first, and the wavelengths are requested on top of it.
    HidDevice::update();
    // The measurement and calibration features take the wavelengths from
    // the report once they arrive.
    requestHandler().report<report::request::AbsWavelength>().request();
}

} // namespace orv::devices::orvane::hid::device
