<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>检测到来自未来应用程序版本的数据库。</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>此应用程序的协议和结果数据库已被较新版本使用。部分数据可能缺失，但在重新安装版本 %1 或更新版本后将再次可用。</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>数据库已损坏，现已重建。</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>有 %n 个文档无法读取。损坏数据库的副本已保存在 %1。</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>数据库通知</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>数据库已损坏，无法恢复。</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>磁盘可用空间不足，无法恢复：恢复需要 %1。可读取的文档会列出，但不会保存任何更改。请腾出空间后重新启动 Pimrose。</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>恢复失败：%1。可读取的文档会列出，但不会保存任何更改。</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>无法打开数据库</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose 无法打开其数据库 %1，必须关闭。该文件未被更改。

原因：%2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>文件已损坏或不是数据库</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>无法读取或写入该文件或其文件夹</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose 已在运行</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose 已在使用此数据文件夹运行：
%1

请使用已打开的 Pimrose 窗口。本次启动将结束，不做任何更改。</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>拟合失败</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>已排除</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. 读数</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>稀释</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>动力学</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>比色皿</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>96孔板</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>未命名协议</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>未命名结果</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>缺少波长</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>缺少拟合方法</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>并非所有标准品都已定义。</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>未定义标准品。</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>并非所有拟合参数都已定义。</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>未选择滤光片组</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>协议与设备的波长不同</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>协议与设备的滤光片组不同</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>稀释倍数</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>设备错误</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>没有更多信息。请重试。如果此错误仍然存在，请联系技术支持。</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>附加信息</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>设备不再处于初始化状态。请取出比色皿以初始化设备。</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>设备不再处于初始化状态。请前往设备管理器初始化设备。</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>文件内容无效。</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>该文件由其他应用程序或版本 (%1) 创建。</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>位置</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>稀释</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>标准浓度</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>校正 #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>校正</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>校正平均值</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 值</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>平均 B0 值</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>测量变异</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>浓度变异</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 值</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>读数 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>空白校正</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>公式编辑器</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>运算符</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>小于</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>大于</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>小于或等于</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>大于或等于</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>自动空白校正</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>所有测量值均按空白测量进行校正。</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>手动稀释计算</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>稀释系数不会自动与结果相乘。</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>请确认比色皿已放入设备中，然后按“重试”继续。</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>清空槽位</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>请确保设备中没有微孔板，以便在槽位为空时开始校准。</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>设备正在校准其光学系统，以确保测量准确。</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>插入微孔板</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>请插入准备好的微孔板以继续测量。</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>读取微孔板</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>正在对所有已配置的波长进行吸光度测量。</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>未选择信号波长</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>请在协议设置中至少配置一个信号波长。</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>请处理设备。</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>小时</translation>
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
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>浓度曲线</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>标准品</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>检测验证</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>检查设备方向</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>开始测量前，请确保设备方向正确。</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>正在对所有已配置的滤光片组进行荧光测量。</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>请在协议设置中至少配置一个与设备滤光片组匹配的滤光片组。</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>顶部读数</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>底部读数</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>预期方向：%1。检测到的方向：%2。请更改设备方向并确认以重试。</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>每次启动时，应用都会检查更新并建议下载。</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV 选项</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>切换导航</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>协议</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>显示更少</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>让我们开始吧</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>检查软件更新</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>连接您的设备</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>请通过 USB 将设备连接到计算机，以便我们为您提供定制的软件体验。如果您还没有设备，请从下面的列表中选择您计划使用的设备。</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>没有可用的设备？</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>工作流程</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>您可以在此设计工作流程，引导您完成检测。</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>添加工作流程步骤</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>标题</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>选择图像</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>删除工作流程步骤</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>检测验证</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>新建验证</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>删除验证</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>按日期排序</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>最近修改的在前</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>按名称排序</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>测量方法</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>终点</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>动力学</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>无限期运行</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>动力学检测将一直运行，直到手动停止。</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>测量空白</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>读数过程中将提示用户测量空白对照比色皿。</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>删除样品</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>删除标准品</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>检测组分</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>已知</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>对照</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>计算 %B0</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>从所有其他测量值中减去平均测量值</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>结果名称</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>自动测量</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>将比色皿插入设备后自动开始测量。</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>将微孔板插入设备后自动开始测量。</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>滤光片组</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>绿色通道</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>快速</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>灵敏</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>超灵敏</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>积分时间</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>积分时间 (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>读数方向</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>信号波长</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>参比波长</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>样品波长与参比波长不能相同。这样的测量结果总是 0OD。</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>请连接设备</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>协议</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>无协议测量</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>请选择协议</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>前往设备管理器</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>已检测到比色皿</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>设备已初始化</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>已检测到微孔板</translation>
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
        <translation>无线网络</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>分析参数</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>评估方法</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>拟合方法</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>点对点</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>线性回归</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL 回归</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL 回归</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>二次回归</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>三次回归</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>自然样条</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>未选择拟合方法：无法拟合标准曲线。</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>对于此拟合方法，有读数的标准品太少：无法拟合标准曲线。</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>样条无法拟合这些标准品：其曲线在标准品之间折返。请选择其他拟合方法。</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>无法将标准曲线拟合到这些标准品。请选择其他拟合方法。</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>五个参数至少需要五个标准品：少于五个时，曲线取决于偶然。</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>无（等权重）</translation>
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
        <translation>将常数项强制为零</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>将方程的常数项强制为零，使校准曲线通过原点。</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>加权</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>使用预定义标准曲线</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>结果</translation>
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
        <translation>回归</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>读数次数</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>稀释因子</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>读数过程中，用户可以为每个样品设置稀释因子。</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>测量标准品</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>读数过程中将提示用户测量标准校准比色皿。</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>评估公式</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>测量</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>预定义</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>显示更多设置</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>启用缩放模式。在图上单击并拖动以放大所选区域。</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>启用平移模式。在图上单击并拖动以移动图的可见区域。</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X 轴</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>对数</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>显示热图设置</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>板布局</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>重复</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>下一个要分配的编号</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>等待</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>删除测量</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>协议流程</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>插入比色皿以开始动力学测量。</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>插入比色皿并按运行按钮以开始动力学测量。</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>请按“%1”，然后取出比色皿并重新放入：设备会在放入时进行测量。</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>无限运行</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>继续测量</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>暂停测量</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>停止动力学</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>跳过计时器</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>完成读数</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>应用设置</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>设备管理器</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>当前应用版本 %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>导出应用日志</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>压缩日志文件</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>产品参考编号</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>初始化设备</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>设备诊断</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>运行诊断功能前，请确保设备为空且已关闭。该过程最多可能需要一分钟。</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>生成设备诊断报告</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>导出设备诊断报告</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>文本文件</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>设备固件已损坏。请更新设备。</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>设备已不再处于初始化状态。请使用右侧按钮初始化设备以恢复正常运行。</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>无法初始化设备。</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>格式</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>以应用格式保存</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>导入检测</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>导出检测</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>从“%1”导入失败。</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>导出到“%1”失败。</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>板结果</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>图表结果</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>表格结果</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>协议详情</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>验证方</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>协议名称</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>标记为收藏</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>供应商徽标</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>供应商名称</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>协议说明</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>手册链接</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>在浏览器中打开手册链接</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>上次更改</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>测量类型</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>容器类型</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>设备参数</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>密码错误</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>此更改会重置受协议锁定保护的设置。请解锁协议后再进行更改。</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>保护单个协议设置不被更改，或将其全部隐藏。隐藏的设置保留各自的值。此外，您可以设置密码来保护此对话框中的设置。</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>锁定协议</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>导入协议</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>导出协议</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>不支持该滤光片</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>设备忙</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>可用设备</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>检查固件更新</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>已是最新</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>应用更新</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>仅当这是唯一连接的设备时才能更新。请断开其他 %1 设备。</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>固件更新失败。请重试。在整个过程中保持设备连接，不要连接或断开任何其他设备。</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>此更新包不包含适用于此设备的固件。设备保留其现有固件。</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>检查固件更新失败。请稍后重试。</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>固件已成功更新。</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>回归</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>测量开始时间</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>测量结束时间</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>常数项强制为零</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>加权 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>加权 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>“%1”将被永久删除。此操作无法撤销。</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>删除协议</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>删除结果</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>没有可用的更新</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>有可用的更新</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>无法保存文档。</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>无法删除文档。</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>无法保存协议“%1”：%2。它仍保留在列表中，一旦可以保存便会立即保存。</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>无法保存结果“%1”：%2。它仍保留在列表中，一旦可以保存便会立即保存。</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>无法从数据库中删除协议“%1”：%2。一旦可以保存便会立即删除。</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>无法从数据库中删除结果“%1”：%2。一旦可以保存便会立即删除。</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>无法保存 %n 个文档。</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>无法删除 %n 个文档。</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>无法保存 %1：%2。它们仍保留在列表中，一旦可以保存便会立即保存。</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>无法从数据库中删除 %1：%2。一旦可以保存便会立即删除。</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>无法写入数据库文件（文件为只读）</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>另一个程序锁定了数据库</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>数据库文件已损坏</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>数据库报告了错误（%1）</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>未保存的文档</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>仍有 %n 个文档无法保存：%1。如果现在退出，其最新更改将会丢失。</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>请释放磁盘空间。</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>请让数据库文件重新可写，或请这台计算机的管理员处理。</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>请关闭锁定数据库的程序。</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>请排除通知中所述的原因。</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>然后再次退出。</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>仍然退出</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>保持打开</translation>
    </message>
</context>
</TS>
