<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="liborvdevices-NO_DEVICE_ERROR">
        <location filename="../errorcodes.cpp"/>
        <source>The device is working properly.</source>
        <translation>El dispositivo funciona correctamente.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_UNKNOWN">
        <location filename="../errorcodes.cpp"/>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC">
        <location filename="../errorcodes.cpp"/>
        <source>The device reported an internal error condition.</source>
        <translation>El dispositivo ha notificado un error interno.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_OPEN">
        <location filename="../errorcodes.cpp"/>
        <source>The device cannot be opened.</source>
        <translation>No se puede abrir el dispositivo.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_READY">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not ready.</source>
        <translation>El dispositivo no está listo.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_TIMEOUT">
        <location filename="../errorcodes.cpp"/>
        <source>The device did not respond.</source>
        <translation>El dispositivo no ha respondido.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_WRITE">
        <location filename="../errorcodes.cpp"/>
        <source>Error communicating with the device.</source>
        <translation>Error de comunicación con el dispositivo.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH">
        <location filename="../errorcodes.cpp"/>
        <source>Checksum mismatch in data sent from device.</source>
        <translation>Error de suma de comprobación en los datos enviados por el dispositivo.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION">
        <location filename="../errorcodes.cpp"/>
        <source>The operation could not be completed due to an invalid configuration.</source>
        <translation>No se ha podido completar la operación debido a una configuración no válida.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_CALIBRATED">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not calibrated.</source>
        <translation>El dispositivo no está calibrado.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_DISCONNECTED">
        <location filename="../errorcodes.cpp"/>
        <source>The device has been disconnected.</source>
        <translation>El dispositivo se ha desconectado.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_BOOT_FAIL">
        <location filename="../errorcodes.cpp"/>
        <source>Bootloader can't start the firmwware.</source>
        <translation>El cargador de arranque no puede iniciar el firmware.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_API_TOO_NEW">
        <location filename="../errorcodes.cpp"/>
        <source>The device has a unsupported, newer api version.</source>
        <translation>El dispositivo tiene una versión de API más reciente no compatible.</translation>
    </message>
</context>
</TS>
