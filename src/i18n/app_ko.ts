<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>범위 초과</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. 판독</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>희석</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>희석 배수</translation>
    </message>
</context>
</TS>
