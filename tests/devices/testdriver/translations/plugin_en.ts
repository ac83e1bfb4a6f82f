<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="device-update-step-preperation">
        <source>Preparing the update</source>
        <translation>Preparing the update</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transferring data</source>
        <translation>Transferring data</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Preparing further</source>
        <translation>Preparing further</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialising the device</source>
        <translation>Initialising the device</translation>
    </message>
</context>
</TS>
