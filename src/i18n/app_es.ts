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
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Factor de dilución</translation>
    </message>
</context>
</TS>
