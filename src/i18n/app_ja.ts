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
</context>
</TS>
