<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="liborvdevices-NO_DEVICE_ERROR">
        <location filename="../errorcodes.cpp"/>
        <source>The device is working properly.</source>
        <translation>장치가 정상적으로 작동하고 있습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_UNKNOWN">
        <location filename="../errorcodes.cpp"/>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC">
        <location filename="../errorcodes.cpp"/>
        <source>The device reported an internal error condition.</source>
        <translation>장치에서 내부 오류 상태를 보고했습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_OPEN">
        <location filename="../errorcodes.cpp"/>
        <source>The device cannot be opened.</source>
        <translation>장치를 열 수 없습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_READY">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not ready.</source>
        <translation>장치가 준비되지 않았습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_TIMEOUT">
        <location filename="../errorcodes.cpp"/>
        <source>The device did not respond.</source>
        <translation>장치가 응답하지 않았습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_WRITE">
        <location filename="../errorcodes.cpp"/>
        <source>Error communicating with the device.</source>
        <translation>장치와 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH">
        <location filename="../errorcodes.cpp"/>
        <source>Checksum mismatch in data sent from device.</source>
        <translation>장치에서 보낸 데이터의 체크섬이 일치하지 않습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION">
        <location filename="../errorcodes.cpp"/>
        <source>The operation could not be completed due to an invalid configuration.</source>
        <translation>잘못된 구성으로 인해 작업을 완료할 수 없습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_CALIBRATED">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not calibrated.</source>
        <translation>장치가 보정되지 않았습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_DISCONNECTED">
        <location filename="../errorcodes.cpp"/>
        <source>The device has been disconnected.</source>
        <translation>장치 연결이 끊어졌습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_BOOT_FAIL">
        <location filename="../errorcodes.cpp"/>
        <source>Bootloader can't start the firmwware.</source>
        <translation>부트로더가 펌웨어를 시작할 수 없습니다.</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_API_TOO_NEW">
        <location filename="../errorcodes.cpp"/>
        <source>The device has a unsupported, newer api version.</source>
        <translation>장치의 API 버전이 더 새로워 지원되지 않습니다.</translation>
    </message>
</context>
</TS>
