<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="liborvdevices-NO_DEVICE_ERROR">
        <location filename="../errorcodes.cpp"/>
        <source>The device is working properly.</source>
        <translation>デバイスは正常に動作しています。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_UNKNOWN">
        <location filename="../errorcodes.cpp"/>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_VENDOR_SPECIFIC">
        <location filename="../errorcodes.cpp"/>
        <source>The device reported an internal error condition.</source>
        <translation>デバイスが内部エラーを報告しました。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_OPEN">
        <location filename="../errorcodes.cpp"/>
        <source>The device cannot be opened.</source>
        <translation>デバイスを開けません。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_READY">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not ready.</source>
        <translation>デバイスの準備ができていません。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_TIMEOUT">
        <location filename="../errorcodes.cpp"/>
        <source>The device did not respond.</source>
        <translation>デバイスが応答しませんでした。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CANT_WRITE">
        <location filename="../errorcodes.cpp"/>
        <source>Error communicating with the device.</source>
        <translation>デバイスとの通信中にエラーが発生しました。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_CHECKSUM_MISMATCH">
        <location filename="../errorcodes.cpp"/>
        <source>Checksum mismatch in data sent from device.</source>
        <translation>デバイスから送信されたデータのチェックサムが一致しません。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_INVALID_CONFIGURATION">
        <location filename="../errorcodes.cpp"/>
        <source>The operation could not be completed due to an invalid configuration.</source>
        <translation>無効な設定のため、操作を完了できませんでした。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_NOT_CALIBRATED">
        <location filename="../errorcodes.cpp"/>
        <source>The device is not calibrated.</source>
        <translation>デバイスはキャリブレーションされていません。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_DISCONNECTED">
        <location filename="../errorcodes.cpp"/>
        <source>The device has been disconnected.</source>
        <translation>デバイスが切断されました。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_BOOT_FAIL">
        <location filename="../errorcodes.cpp"/>
        <source>Bootloader can't start the firmwware.</source>
        <translation>ブートローダーがファームウェアを起動できません。</translation>
    </message>
    <message id="liborvdevices-ERROR_DEVICE_API_TOO_NEW">
        <location filename="../errorcodes.cpp"/>
        <source>The device has a unsupported, newer api version.</source>
        <translation>デバイスのAPIバージョンが新しすぎるため、サポートされていません。</translation>
    </message>
</context>
</TS>
