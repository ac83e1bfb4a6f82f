<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="device-update-step-preperation">
        <source>Preparing the update</source>
        <translation>Update wird vorbereitet</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transferring data</source>
        <translation>Daten werden übertragen</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Preparing further</source>
        <translation>Weitere Vorbereitung</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialising the device</source>
        <translation>Gerät wird initialisiert</translation>
    </message>
</context>
</TS>
