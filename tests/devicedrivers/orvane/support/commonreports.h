#pragma once

// The report set the driver's devices build, for fixtures that stand up a
// protocol handler of their own: the common reports come from the driver's
// own registration, so a fixture never runs on a set the product lacks.
#include "devicedrivers/orvane/hid/device/hiddevice_p.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include <QString>

#include <memory>

namespace orv::test::orvane {

inline void registerCommonReports(devices::orvane::hid::report::ProtocolHandler& handler)
{
    devices::orvane::hid::device::HidDevicePrivate::registerCommonReports(handler);
}

// The registered request report of type R, shared; null when none is.
template <typename R>
std::shared_ptr<R> registeredReport(const devices::orvane::hid::report::ProtocolHandler& handler)
{
    return std::dynamic_pointer_cast<R>(handler.requestHandler().reportByName(QString::fromLatin1(R::INTERFACE)));
}

} // namespace orv::test::orvane
