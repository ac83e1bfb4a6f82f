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
</context>
</TS>
