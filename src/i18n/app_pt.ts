<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Fora do intervalo</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Leitura</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Fator de diluição</translation>
    </message>
</context>
</TS>
