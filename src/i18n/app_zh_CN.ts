<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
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
</context>
</TS>
