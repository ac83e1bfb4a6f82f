<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>环境光过强。请减少进入设备的光线。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>校准失败</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>硬件故障。请联系技术支持。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>无法与上部单元通信。请确保设备部件已正确对齐并安装到位。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>设备温度超出规格范围</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>USB 供电不足</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>通信错误。请重试。</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>环境光错误</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>硬件错误</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>光线不足错误</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>噪声限值错误</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>设备提供了无效的读数。请重新测量样品。</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>设备未及时提供读数。请重新测量样品。</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>超时错误</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>不可恢复的错误</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>配置与测量不匹配。</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>请确保初始化时样品槽为空。</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>环境光过强。请减少进入设备的光线。</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>样品槽中有微孔板：请检查样品槽中是否有微孔板，并在设备执行初始化之前将其取出。
如果样品槽内部脏污，请参阅清洁说明。</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>环境温度超出规格：请在规格范围内的温度下重试。</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>设备供电不足。请尝试其他 USB 端口或使用带电源的 USB 集线器。</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>将数据传输到设备</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>初始化设备</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>准备更新</translation>
    </message>
</context>
</TS>
