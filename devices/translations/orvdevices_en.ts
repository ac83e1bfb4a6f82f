<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="liborvdevices-NO_DEVICE_ERROR">
        <location filename="../errorcodes.cpp"/>
        <source>The device is working properly.</source>
        <translation>The device is working properly.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_UNKNOWN">
        <location filename="../errorcodes.cpp"/>
        <source>An unknown error occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC">
        <location filename="../errorcodes.cpp"/>
        <source>The device reported an internal error condition.</source>
        <translation>The device reported an internal error condition.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_OPEN">
        <location filename="../errorcodes.cpp"/>
        <source>The device cannot be opened.</source>
        <translation>The device cannot be opened.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_READY">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not ready.</source>
        <translation>The device is not ready.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_TIMEOUT">
        <location filename="../errorcodes.cpp"/>
        <source>The device did not respond.</source>
        <translation>The device did not respond.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_WRITE">
        <location filename="../errorcodes.cpp"/>
        <source>Error communicating with the device.</source>
        <translation>Error communicating with the device.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH">
        <location filename="../errorcodes.cpp"/>
        <source>Checksum mismatch in data sent from device.</source>
        <translation>Checksum mismatch in data sent from device.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION">
        <location filename="../errorcodes.cpp"/>
        <source>The operation could not be completed due to an invalid configuration.</source>
        <translation>The operation could not be completed due to an invalid configuration.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_CALIBRATED">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not calibrated.</source>
        <translation>The device is not calibrated.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_DISCONNECTED">
        <location filename="../errorcodes.cpp"/>
        <source>The device has been disconnected.</source>
        <translation>The device has been disconnected.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_BOOT_FAIL">
        <location filename="../errorcodes.cpp"/>
        <source>Bootloader can't start the firmwware.</source>
        <translation>Bootloader can't start the firmwware.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_API_TOO_NEW">
        <location filename="../errorcodes.cpp"/>
        <source>The device has a unsupported, newer api version.</source>
        <translation>The device has a unsupported, newer api version.</translation>
    </message>
</context>
</TS>
