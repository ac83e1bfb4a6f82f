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
</context>
</TS>
