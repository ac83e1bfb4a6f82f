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
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>96-Well-Platte</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Unbenanntes Protokoll</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>Die Wellenlänge fehlt</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>Die Anpassungsmethode fehlt</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Nicht alle Standards sind definiert.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Es sind keine Standards definiert.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Nicht alle Anpassungsparameter sind definiert.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Kein Filtersatz ausgewählt</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Die Wellenlängen von Protokoll und Gerät unterscheiden sich</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>Die Filtersätze von Protokoll und Gerät unterscheiden sich</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Leerwert</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Verdünnungsfaktor</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Gerätefehler</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>Keine weiteren Informationen verfügbar. Bitte versuchen Sie es erneut. Wenn der Fehler weiterhin auftritt, wenden Sie sich bitte an den Support.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>Das Gerät ist nicht mehr initialisiert. Bitte entfernen Sie die Küvette, um das Gerät zu initialisieren.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>Das Gerät ist nicht mehr initialisiert. Bitte öffnen Sie den Gerätemanager, um das Gerät zu initialisieren.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>Der Dateiinhalt ist ungültig.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>Die Datei wurde von einer anderen Anwendung oder Version erstellt (%1).</translation>
    </message>
</context>
</TS>
