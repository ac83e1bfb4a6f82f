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
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescencia</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>Placa de 96 pocillos</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Protocolo sin título</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>Falta la longitud de onda</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>Falta el método de ajuste</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>No todos los estándares están definidos.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>No hay estándares definidos.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>No todos los parámetros de ajuste están definidos.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>No hay ningún juego de filtros seleccionado</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Las longitudes de onda del protocolo y del dispositivo difieren</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>El juego de filtros del protocolo y del dispositivo difiere</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blanco</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Estándar</translation>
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
    <message id="device-error">
        <source>Device Error</source>
        <translation>Error del dispositivo</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>No hay más información disponible. Vuelva a intentarlo. Si el error persiste, póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Información adicional</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>El dispositivo ya no está inicializado. Retire la cubeta para inicializar el dispositivo.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>El dispositivo ya no está inicializado. Vaya al Administrador de dispositivos para inicializar el dispositivo.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>El contenido del archivo no es válido.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>El archivo fue creado por otra aplicación o versión (%1).</translation>
    </message>
</context>
</TS>
