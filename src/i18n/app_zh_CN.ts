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
</context>
</TS>
