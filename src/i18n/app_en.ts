<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Out of Range</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Readout</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Dilution Factor</translation>
    </message>
</context>
</TS>
