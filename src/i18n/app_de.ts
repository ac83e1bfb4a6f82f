<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Messung</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorption</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Küvette</translation>
    </message>
</context>
</TS>
