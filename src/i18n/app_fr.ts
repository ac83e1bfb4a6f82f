<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Hors plage</translation>
    </message>
</context>
</TS>
