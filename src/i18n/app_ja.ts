<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>将来のアプリケーションバージョンのデータベースが検出されました。</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>このアプリケーションのプロトコルと結果のデータベースは、より新しいバージョンで使用されました。一部のデータが表示されない場合がありますが、バージョン %1 以降を再インストールすると再び利用できるようになります。</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>データベースが破損していたため、再構築されました。</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>%n 件のドキュメントを読み取れませんでした。破損したデータベースのコピーは %1 に保存されています。</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>データベースのお知らせ</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>データベースが破損しており、復旧できませんでした。</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>ディスクの空き容量が不足しているため復旧できません。復旧には %1 が必要です。読み取れるドキュメントは表示されますが、変更は保存されません。空き容量を確保して Pimrose を再起動してください。</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>復旧に失敗しました: %1。読み取れるドキュメントは表示されますが、変更は保存されません。</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>データベースを開けません</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose はデータベース %1 を開けないため終了します。ファイルは変更されていません。

原因: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>ファイルが破損しているか、データベースではありません</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>ファイルまたはそのフォルダーを読み書きできません</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose はすでに実行中です</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose はすでにこのデータフォルダーで実行中です:
%1

開いている Pimrose のウィンドウをお使いください。この起動は何も変更せずに終了します。</translation>
    </message>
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
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>フィッティング失敗</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>除外</translation>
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
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>無題の結果</translation>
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
    <message id="column-title-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>位置</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>希釈</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>標準濃度</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>補正 #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>補正</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>補正平均</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 値</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>平均 B0 値</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>測定変動</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>濃度変動</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 値</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>測定 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>ブランク補正</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>数式エディター</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>演算子</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>加算</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>減算</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>乗算</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>除算</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>より小さい</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>より大きい</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>以下</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>以上</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>自動ブランク補正</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>すべての測定値はブランク測定で補正されます。</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>手動希釈計算</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>希釈係数は結果に自動的に乗算されません。</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>キュベットがデバイス内にあることを確認し、再試行を押して続行してください。</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>スロットを空にする</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>空のスロットでキャリブレーションを開始できるよう、デバイスにプレートがないことを確認してください。</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>正確な測定のため、デバイスが光学系をキャリブレーションしています。</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>プレートを挿入</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>測定を続けるには、準備したプレートを挿入してください。</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>プレート測定</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>設定されたすべての波長で吸光度を測定しています。</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>信号波長が選択されていません</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>プロトコル設定で信号波長を少なくとも1つ設定してください。</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>デバイスを確認してください。</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>蛍光</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-minutes" numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>分</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>濃度曲線</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>標準</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>アッセイ検証</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>デバイスの向きを確認</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>測定を開始する前に、デバイスの向きが正しいことを確認してください。</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>読み取り</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>設定されたすべてのフィルターセットの蛍光測定を実行中です。</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>プロトコル設定で、デバイスのフィルターセットに一致するフィルターセットを少なくとも1つ設定してください。</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>上面読み取り</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>底面読み取り</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>想定される向き: %1。検出された向き: %2。デバイスの向きを変えて、確認して再試行してください。</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>起動のたびにアプリがアップデートを確認し、ダウンロードを提案します。</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSVオプション</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>ナビゲーションの切り替え</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>プロトコル</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>詳細を表示</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>さあ、始めましょう</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>ソフトウェア アップデートを確認</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>デバイスを接続してください</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>ソフトウェアをお使いの環境に合わせるため、デバイスを USB でコンピューターに接続してください。まだデバイスをお持ちでない場合は、使用予定のデバイスを下のリストから選択してください。</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>デバイスがありませんか?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>ワークフロー</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>ここでは、アッセイを案内するワークフローを作成できます。</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>ワークフローステップを追加</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>ワークフローステップを削除</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>アッセイ検証</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>新しい検証</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>検証を削除</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>日付順に並べ替え</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>最終更新が先頭</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>名前順に並べ替え</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>測定方法</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>カイネティック</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>継続時間</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>無期限に実行</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>カイネティックアッセイは手動で停止するまで実行されます。</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>ブランクを測定</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>読み取り中に、ブランクコントロールキュベットの測定を求められます。</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>サンプルを削除</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>標準を削除</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>アッセイ構成要素</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>既知</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 を計算</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>平均測定値を他のすべての測定値から差し引く</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>結果の名前</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>波長</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>自動測定</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>キュベットをデバイスに挿入すると自動的に測定が始まります。</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>プレートをデバイスに挿入すると自動的に測定が始まります。</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>フィルターセット</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>グリーンチャネル</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>高速</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>高感度</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>超高感度</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>積分時間</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>積分時間 (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>読み取り方向</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>信号波長</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>参照波長</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>サンプル波長と参照波長を同じにすることはできません。そのような測定は常に 0OD になります。</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>デバイスを接続してください</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>プロトコル</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>プロトコルなしで測定</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>プロトコルを選択してください</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>デバイスマネージャーへ</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>キュベットを検出</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>デバイス初期化済み</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>プレートを検出</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>分析パラメーター</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>評価方法</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>フィッティング方法</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>ポイント・トゥ・ポイント</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>線形回帰</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL回帰</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL回帰</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>二次回帰</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>三次回帰</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>自然スプライン</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>フィッティング方法が選択されていないため、検量線をフィットできません。</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>このフィッティング方法には測定値のある標準が少なすぎるため、検量線をフィットできません。</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>スプラインはこれらの標準に沿えません。曲線が標準の間で折り返しています。別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>これらの標準に検量線をフィットできませんでした。別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>5つのパラメータには少なくとも5つの標準が必要です。それより少ないと、曲線は偶然に左右されます。</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>なし（均等な重み）</translation>
    </message>
    <message id="weight-mode-inverse-y">
        <source>1/y</source>
        <translation>1/y</translation>
    </message>
    <message id="weight-mode-inverse-y-squared">
        <source>1/y²</source>
        <translation>1/y²</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>定数項をゼロに固定</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>式の定数項をゼロに固定し、検量線が原点を通るようにします。</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>重み付け</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>定義済みの標準曲線を使用</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>分析方法</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>回帰</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>測定回数</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>希釈倍率</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>測定中に、ユーザーはサンプルごとに希釈倍率を設定できます。</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>標準を測定</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>測定中に、標準校正キュベットの測定を求められます。</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>評価式</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>測定</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>定義済み</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>その他の設定を表示</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>ズームモードを有効にします。グラフ上でクリックしてドラッグすると、選択した領域を拡大します。</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>移動モードを有効にします。グラフ上でクリックしてドラッグすると、表示領域を移動します。</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X 軸</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>対数</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>ヒートマップの設定を表示</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>プレートレイアウト</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>反復</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>次に割り当てる番号</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>待機中</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>測定を開始</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>測定を削除</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>プロトコルのワークフロー</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>キュベットを挿入すると速度論測定が始まります。</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>キュベットを挿入し、実行ボタンを押して速度論測定を開始してください。</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>「%1」を押してから、キュベットを取り出してもう一度挿入してください。挿入時に測定されます。</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>無期限に実行</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>測定を再開</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>測定を一時停止</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>速度論測定を停止</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>タイマーをスキップ</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>測定を終了</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>アプリ設定</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>デバイスマネージャー</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>現在のアプリのバージョン %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>アプリのログをエクスポート</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>圧縮ログファイル</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>製品参照番号</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>デバイス診断</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>診断を実行する前に、デバイスが空で閉じていることを確認してください。処理には最大 1 分かかることがあります。</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>デバイス診断レポートを作成</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>デバイス診断レポートをエクスポート</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>テキストファイル</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>デバイスのファームウェアが破損しています。デバイスを更新してください。</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>デバイスは初期化されていません。通常の動作を再開するには、右側のボタンでデバイスを初期化してください。</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>デバイスを初期化できませんでした。</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>形式</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>CSVにエクスポート</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>アプリ形式で保存</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>アッセイをインポート</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>アッセイをエクスポート</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>「%1」からのインポートに失敗しました。</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>「%1」へのエクスポートに失敗しました。</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>プレート結果</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>グラフ結果</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>表形式の結果</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>プロトコルの詳細</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>検証元</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>プロトコル名</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>サプライヤーのロゴ</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>サプライヤー名</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>プロトコルの説明</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>マニュアルのリンク</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>マニュアルのリンクをブラウザーで開く</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>最終更新</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>測定タイプ</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>容器タイプ</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>編集可能</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>デバイスパラメーター</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>パスワードを空にすることはできません</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>この変更を行うと、プロトコルのロックで保護された設定がリセットされます。変更するにはプロトコルのロックを解除してください。</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>個々のプロトコル設定を変更から保護するか、まとめて非表示にします。非表示の設定はそれぞれの値を保持します。さらに、このダイアログの設定を保護するパスワードを設定できます。</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>プロトコルをロック</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>プロトコルのインポート</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>プロトコルのエクスポート</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>フィルターは非対応です</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>デバイスは使用中です</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>利用可能なデバイス</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>ファームウェアの更新を確認</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>最新</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>更新を適用</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>この更新は、接続されているデバイスがこのデバイスだけの場合にのみ動作します。他の %1 デバイスを取り外してください。</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>ファームウェアの更新に失敗しました。もう一度お試しください。処理中はデバイスを接続したままにし、他のデバイスを接続したり取り外したりしないでください。</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>この更新パッケージには、このデバイス用のファームウェアが含まれていません。デバイスは現在のファームウェアのままです。</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>ファームウェア更新の確認に失敗しました。後でもう一度お試しください。</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>ファームウェアは正常に更新されました。</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>回帰</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>測定開始日時</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>測定終了日時</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>定数項をゼロに固定</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>重み付け 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>重み付け 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>「%1」は完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>プロトコルを削除</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>結果を削除</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>利用可能なアップデートはありません</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>ドキュメントを保存できませんでした。</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>ドキュメントを削除できませんでした。</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>プロトコル「%1」を保存できませんでした: %2。一覧には残り、保存できるようになり次第保存されます。</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>結果「%1」を保存できませんでした: %2。一覧には残り、保存できるようになり次第保存されます。</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>プロトコル「%1」をデータベースから削除できませんでした: %2。保存できるようになり次第削除されます。</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>結果「%1」をデータベースから削除できませんでした: %2。保存できるようになり次第削除されます。</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>%n 件のドキュメントを保存できませんでした。</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>%n 件のドキュメントを削除できませんでした。</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>%1 を保存できませんでした: %2。一覧には残り、保存できるようになり次第保存されます。</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>%1 をデータベースから削除できませんでした: %2。保存できるようになり次第削除されます。</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>データベースファイルに書き込めません（読み取り専用です）</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>別のプログラムがデータベースをロックしています</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>データベースファイルが破損しています</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>データベースがエラーを報告しました（%1）</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>保存されていないドキュメント</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>%n 件のドキュメントを今も保存できません: %1。終了すると最新の変更は失われます。</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>ディスクの空き容量を確保してください。</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>データベースファイルを再び書き込み可能にするか、このコンピューターの管理者に依頼してください。</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>データベースを使用しているプログラムを閉じてください。</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>通知に示された原因を解消してください。</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>その後、もう一度終了してください。</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>それでも終了</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>開いたままにする</translation>
    </message>
</context>
</TS>
