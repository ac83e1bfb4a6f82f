<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="liborvdevices-NO_DEVICE_ERROR">
        <location filename="../errorcodes.cpp"/>
        <source>The device is working properly.</source>
        <translation>设备工作正常。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_UNKNOWN">
        <location filename="../errorcodes.cpp"/>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC">
        <location filename="../errorcodes.cpp"/>
        <source>The device reported an internal error condition.</source>
        <translation>设备报告了内部错误状态。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_OPEN">
        <location filename="../errorcodes.cpp"/>
        <source>The device cannot be opened.</source>
        <translation>无法打开设备。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_READY">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not ready.</source>
        <translation>设备未就绪。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_TIMEOUT">
        <location filename="../errorcodes.cpp"/>
        <source>The device did not respond.</source>
        <translation>设备没有响应。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_WRITE">
        <location filename="../errorcodes.cpp"/>
        <source>Error communicating with the device.</source>
        <translation>与设备通信时出错。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH">
        <location filename="../errorcodes.cpp"/>
        <source>Checksum mismatch in data sent from device.</source>
        <translation>设备发送的数据校验和不匹配。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION">
        <location filename="../errorcodes.cpp"/>
        <source>The operation could not be completed due to an invalid configuration.</source>
        <translation>由于配置无效，无法完成操作。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_CALIBRATED">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not calibrated.</source>
        <translation>设备未校准。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_DISCONNECTED">
        <location filename="../errorcodes.cpp"/>
        <source>The device has been disconnected.</source>
        <translation>设备已断开连接。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_BOOT_FAIL">
        <location filename="../errorcodes.cpp"/>
        <source>Bootloader can't start the firmwware.</source>
        <translation>引导加载程序无法启动固件。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_API_TOO_NEW">
        <location filename="../errorcodes.cpp"/>
        <source>The device has a unsupported, newer api version.</source>
        <translation>设备的 API 版本较新，不受支持。</translation>
    </message>
</context>
</TS>
