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
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Resultado sin título</translation>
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
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Posición(es)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Concentración estándar</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corregido n.º %1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Media corregida</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valor(es) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valor B0 medio</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variación de medida</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variación de conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valores %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Lectura n.º %1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Corrección del blanco</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Fallido</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Editor de fórmulas</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operadores</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Menor o igual que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Mayor o igual que</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Corrección automática del blanco</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Todas las mediciones se corrigen con la medición del blanco.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Cálculo manual de la dilución</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>El factor de dilución no se multiplica automáticamente por el resultado.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Asegúrese de que la cubeta esté dentro del dispositivo y pulse Reintentar para continuar.</translation>
    </message>
</context>
</TS>
