<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>Es war zu viel Umgebungslicht vorhanden. Bitte verringern Sie das Licht, das in das Gerät fällt.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>Hardwaredefekt. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>Keine Kommunikation mit dem Oberteil möglich. Bitte stellen Sie sicher, dass die Geräteteile richtig ausgerichtet und eingesetzt sind.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>Die Gerätetemperatur liegt außerhalb des spezifizierten Bereichs</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>Unzureichende USB-Stromversorgung</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>Kommunikationsfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>Umgebungslichtfehler</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>Hardwarefehler</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>Fehler: zu wenig Licht</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>Rauschgrenzfehler</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>Das Gerät hat einen ungültigen Messwert geliefert. Bitte messen Sie die Probe erneut.</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>Das Gerät hat den Messwert nicht rechtzeitig geliefert. Bitte messen Sie die Probe erneut.</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>Nicht behebbarer Fehler</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>Konfiguration und Messung stimmen nicht überein.</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>Bitte stellen Sie sicher, dass der Schacht für die Initialisierung leer ist.</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>Es war zu viel Umgebungslicht vorhanden. Bitte verringern Sie das Licht, das in das Gerät fällt.</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>Im Schacht befand sich eine Mikrotiterplatte: Prüfen Sie, ob sich eine Mikrotiterplatte im Schacht befindet, und entfernen Sie sie, bevor das Gerät die Initialisierung durchführt.
Wenn der Schacht innen verschmutzt ist, beachten Sie bitte die Reinigungsanleitung.</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>Umgebungstemperatur außerhalb der Spezifikation: Bitte versuchen Sie es bei Temperaturen innerhalb der Spezifikation erneut.</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>Die Stromversorgung des Geräts ist unzureichend. Bitte verwenden Sie einen anderen USB-Anschluss oder einen USB-Hub mit eigener Stromversorgung.</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>Daten auf das Gerät übertragen</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>Update vorbereiten</translation>
    </message>
</context>
</TS>
