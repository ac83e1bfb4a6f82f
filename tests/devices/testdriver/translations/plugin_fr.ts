<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="device-update-step-preperation">
        <source>Preparing the update</source>
        <translation>Préparation de la mise à jour</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transferring data</source>
        <translation>Transfert des données</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Preparing further</source>
        <translation>Préparation complémentaire</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialising the device</source>
        <translation>Initialisation de l'appareil</translation>
    </message>
</context>
</TS>
