<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>周囲光が強すぎます。デバイスに入る光の量を減らしてください。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>キャリブレーションに失敗しました</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>ハードウェアの故障です。サポートにお問い合わせください。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>上部ユニットと通信できません。デバイスの各部品が正しく位置合わせされ、装着されていることを確認してください。</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>デバイスの温度が仕様範囲外です</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>USB の電力供給が不足しています</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>通信エラーです。もう一度お試しください。</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>周囲光エラー</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>ハードウェアエラー</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>光量不足エラー</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>ノイズ限界エラー</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>デバイスから無効な測定値が送られました。サンプルをもう一度測定してください。</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>デバイスから測定値が時間内に届きませんでした。サンプルをもう一度測定してください。</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>タイムアウトエラー</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>回復不能なエラー</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>設定と測定が一致しません。</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>初期化のため、スロットが空であることを確認してください。</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>周囲光が強すぎます。デバイスに入る光の量を減らしてください。</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>スロットにマイクロプレートがありました: スロットにマイクロプレートがないか確認し、デバイスが初期化を行う前に取り除いてください。
スロットの内部が汚れている場合は、清掃手順を参照してください。</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>周囲温度が仕様外です: 仕様範囲内の温度で再度お試しください。</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>デバイスへの電力供給が不足しています。別の USB ポートを使用するか、電源付き USB ハブを使用してください。</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>デバイスへデータを転送</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>アップデートを準備</translation>
    </message>
</context>
</TS>
