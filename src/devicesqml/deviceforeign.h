#pragma once

#include "devices/device.h"

#include <QObject>
#include <QtQml/qqml.h>

// The QML declaration of the device library's `Device` in the module
// "Orvane.Devices" 1.0: uncreatable, with an empty reason. The device library
// links no QML, so the application declares the type on its behalf; the build
// generates from this declaration both the registration and the module's type
// information for the QML tools.
struct DeviceForeign
{
    Q_GADGET
    QML_FOREIGN(orv::devices::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("")
};

// Registers the module's types (generated from the declaration above); start-up
// calls it once the device library is initialised.
void qml_register_types_Orvane_Devices();
