<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. 読み取り</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>希釈</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>カイネティック</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>キュベット</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>蛍光</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>96ウェルプレート</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>無題のプロトコル</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>波長が指定されていません</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>フィッティング方法が指定されていません</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>すべての標準が定義されていません。</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>標準が定義されていません。</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>すべてのフィッティングパラメータが定義されていません。</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>フィルターセットが選択されていません</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>プロトコルとデバイスの波長が異なります</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>プロトコルとデバイスのフィルターセットが異なります</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>ブランク</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>希釈倍率</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>デバイスエラー</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>詳細情報はありません。もう一度お試しください。エラーが解決しない場合は、サポートにお問い合わせください。</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>追加情報</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>デバイスが初期化されていません。キュベットを取り外してデバイスを初期化してください。</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>デバイスが初期化されていません。デバイスマネージャーに移動してデバイスを初期化してください。</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>ファイルの内容が無効です。</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>このファイルは別のアプリケーションまたはバージョン (%1) で作成されました。</translation>
    </message>
</context>
</TS>
