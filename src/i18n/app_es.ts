<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Lectura</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cubeta</translation>
    </message>
</context>
</TS>
