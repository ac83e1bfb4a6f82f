<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Se ha detectado una base de datos de una versión futura de la aplicación.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>La base de datos de protocolos y resultados de esta aplicación fue utilizada por una versión más reciente. Es posible que falten algunos datos, pero volverán a estar disponibles cuando se reinstale la versión %1 o una más reciente.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>La base de datos estaba dañada y se ha reconstruido.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>No se pudo leer %n documento. Se guardó una copia de la base de datos dañada en %1.</numerusform>
            <numerusform>No se pudieron leer %n documentos. Se guardó una copia de la base de datos dañada en %1.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>Avisos de la base de datos</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>La base de datos está dañada y no se pudo rescatar.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>No hay suficiente espacio libre en el disco para rescatarla: el rescate necesita %1. Se muestran los documentos que se pueden leer, pero no se guarda ningún cambio. Libere espacio y vuelva a iniciar Pimrose.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>El rescate falló: %1. Se muestran los documentos que se pueden leer, pero no se guarda ningún cambio.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose no puede abrir su base de datos %1 y debe cerrarse. El archivo no se ha modificado.

Causa: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>el archivo está dañado o no es una base de datos</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>no se puede leer o escribir el archivo o su carpeta</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose ya se está ejecutando</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose ya se está ejecutando con esta carpeta de datos:
%1

Utilice la ventana de Pimrose que está abierta. Este inicio termina sin cambiar nada.</translation>
    </message>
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
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>Ajuste fallido</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>Excluida</translation>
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
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Ranura vacía</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Asegúrese de que no haya ninguna placa en el dispositivo para que la calibración empiece con la ranura vacía.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>El instrumento está calibrando su óptica para garantizar mediciones precisas.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insertar placa</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Inserte la placa preparada para continuar con la medición.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Leer placa</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>La medición de absorbancia en todas las longitudes de onda configuradas está en curso.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Ninguna longitud de onda de señal seleccionada</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Configure al menos una longitud de onda de señal en el protocolo.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Atienda el dispositivo, por favor.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescencia</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>segundo</numerusform>
            <numerusform>segundos</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-minutes" numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minuto</numerusform>
            <numerusform>minutos</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>hora</numerusform>
            <numerusform>horas</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Curva de concentración</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Estándares</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validación del ensayo</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>Comprobar orientación del dispositivo</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>Asegúrese de que el dispositivo esté bien orientado antes de iniciar la medición.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>La medición de fluorescencia de todos los conjuntos de filtros configurados está en curso.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>Configure en el protocolo al menos un conjunto de filtros que coincida con un conjunto de filtros del dispositivo.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Lectura superior</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Lectura inferior</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>Orientación esperada: %1. Orientación detectada: %2. Cambie la orientación del dispositivo y confirme para reintentar.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>En cada inicio, la aplicación busca una actualización y propone descargarla.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Opción CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Mostrar/ocultar navegación</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>Empecemos</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Buscar actualización de software</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Conecte su dispositivo</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>Conecte su dispositivo al ordenador mediante USB para que podamos adaptar el software a él. Si aún no tiene un dispositivo, seleccione en la lista de abajo el que piensa usar.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>¿No tiene ningún dispositivo?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Aquí puede diseñar un flujo de trabajo que le guiará a través de su ensayo.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Añadir paso</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Eliminar paso</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validación del ensayo</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nueva validación</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Eliminar validación</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Últimos modificados primero</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Método de medición</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Punto final</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Ejecutar indefinidamente</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>El ensayo cinético se ejecuta hasta que se detiene manualmente.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Medir blanco</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Durante la lectura se pedirá al usuario que mida una cubeta de control en blanco.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Eliminar muestra</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Eliminar estándar</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Componentes del ensayo</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Conocidos</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Desconocidos</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calcular %B0</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>Restar el valor medio medido de todas las demás mediciones</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nombre del resultado</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Medición automática</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>La medición se inicia automáticamente al insertar una cubeta en el dispositivo.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>La medición se inicia automáticamente al insertar una placa en el dispositivo.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>Juego de filtros</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Canal verde</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultrasensible</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>Tiempo de integración</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Tiempo de integración (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientación de lectura</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Longitud de onda de señal</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Longitud de onda de referencia</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>La longitud de onda de muestra y de referencia no pueden ser iguales. Una medición así daría siempre 0OD.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Conecte un dispositivo</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Lectura sin protocolo</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Elija un protocolo</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Ir al administrador de dispositivos</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cubeta detectada</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Dispositivo inicializado</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Placa detectada</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Parámetros de análisis</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Método de evaluación</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Cuantitativo</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Método de ajuste</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Punto a punto</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Regresión lineal</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Regresión 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Regresión 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Regresión cuadrática</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Regresión cúbica</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline natural</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>No se ha elegido ningún método de ajuste: no se puede ajustar la curva estándar.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>Hay demasiado pocos estándares con lectura para este método de ajuste: no se puede ajustar la curva estándar.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>El spline no puede seguir estos estándares: su curva retrocede entre ellos. Elija otro método de ajuste.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>No se pudo ajustar la curva estándar a estos estándares. Elija otro método de ajuste.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>Cinco parámetros necesitan al menos cinco estándares: con menos, la curva depende del azar.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>Ninguna (pesos iguales)</translation>
    </message>
    <message id="weight-mode-inverse-y">
        <source>1/y</source>
        <translation>1/y</translation>
    </message>
    <message id="weight-mode-inverse-y-squared">
        <source>1/y²</source>
        <translation>1/y²</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Forzar el término constante a cero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Fuerza el término constante de la ecuación a cero, de modo que la curva de calibración pasa por el origen.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Ponderación</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Usar curva estándar predefinida</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Método de análisis</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regresión</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Lecturas</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Factor de dilución</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Durante la lectura, el usuario podrá establecer el factor de dilución de cada muestra.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Medir estándar</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Durante la lectura se pedirá al usuario que mida una cubeta de calibración estándar.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Fórmula de evaluación</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Predefinido</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Mostrar más ajustes</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activar el modo de zoom. Haga clic y arrastre sobre el gráfico para ampliar la región seleccionada.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>Activar el modo de desplazamiento. Haga clic y arrastre sobre el gráfico para mover su área visible.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Eje X</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>Logarítmico</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Mostrar ajustes del mapa de calor</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Distribución de la placa</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replicación</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Siguiente índice a asignar</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Esperando</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Iniciar medición</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Eliminar medición</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Flujo del protocolo</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Inserte la cubeta para iniciar la medición cinética.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Inserte la cubeta y pulse el botón de ejecutar para iniciar la medición cinética.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>Pulse «%1» y, después, saque la cubeta y vuelva a introducirla: el lector la mide al introducirla.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Ejecutar indefinidamente</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continuar mediciones</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pausar mediciones</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Detener cinética</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Omitir temporizador</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Finalizar lectura</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Versión actual de la aplicación %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exportar registro de la aplicación</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Archivo de registro comprimido</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Número de referencia del producto</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnóstico del dispositivo</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Asegúrese de que el dispositivo esté vacío y cerrado antes de ejecutar el diagnóstico. El proceso puede tardar hasta un minuto.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Generar informe de diagnóstico del dispositivo</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exportar informe de diagnóstico del dispositivo</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>El firmware del dispositivo está dañado. Actualice el dispositivo.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>El dispositivo ya no está inicializado. Inicialícelo con el botón de la derecha para reanudar el funcionamiento normal.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>No se pudo inicializar el dispositivo.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>Guardar en formato de la aplicación</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importar ensayo</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Exportar ensayo</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>La importación desde '%1' ha fallado.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>La exportación a '%1' ha fallado.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Resultados de la placa</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Resultados gráficos</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Resultados en tabla</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Detalles del protocolo</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nombre del protocolo</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marcar como favorito</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logotipo del proveedor</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Descripción del protocolo</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Enlace al manual</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Abrir el enlace del manual en el navegador</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Último cambio</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Tipo de medición</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Tipo de recipiente</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>Este cambio restablecería ajustes que el bloqueo del protocolo protege. Desbloquee el protocolo para realizarlo.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Proteja ajustes concretos del protocolo contra cambios u ocúltelos por completo. Los ajustes ocultos conservan sus valores. Además, puede establecer una contraseña para proteger los ajustes de este diálogo.</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Bloquear protocolo</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Importar protocolo</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Exportar protocolo</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filtro no compatible</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>El dispositivo está ocupado</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Dispositivos disponibles</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Buscar actualización de firmware</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Actualizado</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>La actualización solo funciona si este es el único dispositivo conectado. Desconecte los demás dispositivos %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>La actualización del firmware ha fallado. Inténtelo de nuevo. Mantenga el dispositivo conectado durante todo el proceso y no conecte ni desconecte ningún otro dispositivo.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>El paquete de actualización no contiene firmware para este dispositivo. El dispositivo conserva su firmware.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>No se pudo buscar una actualización de firmware. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>El firmware se ha actualizado correctamente.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regresión</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Cuantitativo</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>Mediciones iniciadas el</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>Mediciones finalizadas el</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>Término constante forzado a cero</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>Ponderación 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>Ponderación 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>«%1» se eliminará definitivamente. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>Eliminar protocolo</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>Eliminar resultado</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>Hay una actualización disponible</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>La búsqueda de actualizaciones ha fallado</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>No se pudo guardar un documento.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>No se pudo eliminar un documento.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>No se pudo guardar el protocolo '%1': %2. Sigue en la lista y se guardará en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>No se pudo guardar el resultado '%1': %2. Sigue en la lista y se guardará en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>No se pudo eliminar el protocolo '%1' de la base de datos: %2. Se eliminará en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>No se pudo eliminar el resultado '%1' de la base de datos: %2. Se eliminará en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>No se pudo guardar %n documento.</numerusform>
            <numerusform>No se pudieron guardar %n documentos.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>No se pudo eliminar %n documento.</numerusform>
            <numerusform>No se pudieron eliminar %n documentos.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>No se pudieron guardar %1: %2. Siguen en la lista y se guardarán en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>No se pudieron eliminar %1 de la base de datos: %2. Se eliminarán en cuanto sea posible guardar de nuevo.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>no se puede escribir en el archivo de la base de datos (es de solo lectura)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>otro programa mantiene bloqueada la base de datos</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>el archivo de la base de datos está dañado</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>la base de datos informó de un error (%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>Documentos sin guardar</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>%n documento no se pudo guardar, ni siquiera ahora: %1. Si sale, se perderán sus últimos cambios.</numerusform>
            <numerusform>%n documentos no se pudieron guardar, ni siquiera ahora: %1. Si sale, se perderán sus últimos cambios.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>Libere espacio en disco.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>Vuelva a permitir la escritura en el archivo de la base de datos o pídaselo a quien administre este equipo.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>Cierre el programa que bloquea la base de datos.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>Corrija la causa que indica la notificación.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>Después, vuelva a salir.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>Mantener abierto</translation>
    </message>
</context>
</TS>
