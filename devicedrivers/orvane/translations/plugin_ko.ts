<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>주변광이 너무 강합니다. 장치로 들어오는 빛의 양을 줄여 주십시오.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>보정 실패</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>하드웨어 결함입니다. 지원팀에 문의해 주십시오.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>상부와 통신할 수 없습니다. 장치 부품이 올바르게 정렬되고 장착되었는지 확인해 주십시오.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>장치 온도가 사양 범위를 벗어났습니다</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>USB 전원 공급이 부족합니다</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>통신 오류입니다. 다시 시도해 주십시오.</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>주변광 오류</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>하드웨어 오류</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>광량 부족 오류</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>노이즈 한계 오류</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>장치가 잘못된 측정값을 보냈습니다. 샘플을 다시 측정하십시오.</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>장치가 제시간에 측정값을 보내지 않았습니다. 샘플을 다시 측정하십시오.</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>시간 초과 오류</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>복구할 수 없는 오류</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>구성과 측정이 일치하지 않습니다.</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>초기화를 위해 슬롯이 비어 있는지 확인해 주십시오.</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>주변광이 너무 강합니다. 장치로 들어오는 빛의 양을 줄여 주십시오.</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>슬롯에 마이크로플레이트가 있었습니다: 슬롯에 마이크로플레이트가 있는지 확인하고 기기가 초기화를 수행하기 전에 제거해 주십시오.
슬롯 내부가 더러우면 세척 지침을 참조해 주십시오.</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>주변 온도가 사양을 벗어났습니다: 사양 범위 내의 온도에서 다시 시도해 주십시오.</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>장치에 공급되는 전원이 부족합니다. 다른 USB 포트를 사용하거나 전원이 공급되는 USB 허브를 사용해 주십시오.</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>장치로 데이터 전송</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>장치 초기화</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>업데이트 준비</translation>
    </message>
</context>
</TS>
