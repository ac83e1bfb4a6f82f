<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Eine Datenbank aus einer zukünftigen Anwendungsversion wurde erkannt.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>Die Protokoll- und Ergebnisdatenbank dieser Anwendung wurde von einer neueren Version verwendet. Einige Daten fehlen möglicherweise, sind aber wieder verfügbar, sobald Version %1 oder eine neuere Version erneut installiert wird.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>Die Datenbank war beschädigt und wurde neu aufgebaut.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gelesen werden. Eine Kopie der beschädigten Datenbank liegt unter %1.</numerusform>
            <numerusform>%n Dokumente konnten nicht gelesen werden. Eine Kopie der beschädigten Datenbank liegt unter %1.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>Hinweise zur Datenbank</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>Die Datenbank ist beschädigt und konnte nicht gerettet werden.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz frei, um sie zu retten: Die Rettung braucht %1. Die lesbaren Dokumente werden angezeigt, aber keine Änderung wird gespeichert. Schaffen Sie Platz und starten Sie Pimrose erneut.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>Die Rettung ist fehlgeschlagen: %1. Die lesbaren Dokumente werden angezeigt, aber keine Änderung wird gespeichert.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>Die Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose kann seine Datenbank %1 nicht öffnen und wird beendet. Die Datei wurde nicht verändert.

Ursache: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>die Datei ist beschädigt oder keine Datenbank</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>die Datei oder ihr Ordner kann nicht gelesen oder beschrieben werden</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose läuft bereits</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose läuft bereits mit diesem Datenordner:
%1

Verwenden Sie das geöffnete Pimrose-Fenster. Dieser Start endet, ohne etwas zu verändern.</translation>
    </message>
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
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>Anpassung fehlgeschlagen</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>Ausgelassen</translation>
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
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Unbenanntes Ergebnis</translation>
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
    <message id="column-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(en)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Standardkonzentration</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Korrigiert #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Mittelwert korrigiert</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0-Wert(e)</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Mittlerer B0-Wert</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Messvariation</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Konz.-Variation</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1-Werte</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Messung #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Blindwertkorrektur</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Formeleditor</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operatoren</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Kleiner als oder gleich</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Größer als oder gleich</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Automatische Leerwertkorrektur</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Alle Messungen werden um die Leerwertmessung korrigiert.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Manuelle Verdünnungsberechnung</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>Der Verdünnungsfaktor wird nicht automatisch mit dem Ergebnis multipliziert.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Stellen Sie sicher, dass sich die Küvette im Gerät befindet, und drücken Sie „Wiederholen“, um fortzufahren.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Leerer Schacht</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Stellen Sie sicher, dass sich keine Platte im Gerät befindet, damit die Kalibrierung mit leerem Schacht beginnen kann.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>Das Gerät kalibriert seine Optik, um genaue Messungen sicherzustellen.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Platte einsetzen</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Setzen Sie die vorbereitete Platte ein, um mit der Messung fortzufahren.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Platte messen</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>Die Absorptionsmessung für alle eingestellten Wellenlängen läuft.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Keine Signalwellenlänge ausgewählt</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Bitte stellen Sie im Protokoll mindestens eine Signalwellenlänge ein.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Bitte kümmern Sie sich um das Gerät.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorption</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>Sekunde</numerusform>
            <numerusform>Sekunden</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-minutes" numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minuten</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>Stunde</numerusform>
            <numerusform>Stunden</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Konzentrationskurve</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Assay-Validierung</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>Geräteausrichtung prüfen</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>Stellen Sie vor Beginn der Messung sicher, dass das Gerät richtig ausgerichtet ist.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>Die Fluoreszenzmessung für alle eingestellten Filtersätze läuft.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>Bitte stellen Sie im Protokoll mindestens einen Filtersatz ein, der einem Filtersatz des Geräts entspricht.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Messung von oben</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Messung von unten</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>Erwartete Ausrichtung: %1. Erkannte Ausrichtung: %2. Bitte ändern Sie die Ausrichtung des Geräts und bestätigen Sie, um es erneut zu versuchen.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>Bei jedem Start sucht die App nach einem Update und schlägt vor, es herunterzuladen.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV-Option</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Navigation ein-/ausblenden</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>Los geht's</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Nach Software-Update suchen</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Gerät anschließen</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>Schließen Sie Ihr Gerät per USB an Ihren Computer an, damit wir die Software darauf abstimmen können. Wenn Sie noch kein Gerät haben, wählen Sie das geplante Gerät aus der Liste unten.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Kein Gerät zur Hand?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Arbeitsablauf</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Hier können Sie einen Arbeitsablauf gestalten, der Sie durch Ihren Assay führt.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Arbeitsschritt hinzufügen</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Arbeitsschritt löschen</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Assay-Validierung</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Neue Validierung</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Validierung löschen</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Zuletzt geändert zuerst</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Messmethode</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Unbegrenzt ausführen</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>Der kinetische Test läuft, bis er manuell gestoppt wird.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Leerwert messen</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Während der Messung wird der Benutzer aufgefordert, eine Leerwert-Kontrollküvette zu messen.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Probe löschen</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Standard löschen</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Assay-Komponenten</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Kontrolle</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 berechnen</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>Mittleren Messwert von allen anderen Messungen abziehen</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Name des Ergebnisses</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Automatische Messung</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>Die Messung startet automatisch, sobald eine Küvette in das Gerät eingesetzt wird.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>Die Messung startet automatisch, sobald eine Platte in das Gerät eingesetzt wird.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>Filtersatz</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Grüner Kanal</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Schnell</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Empfindlich</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Hochempfindlich</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>Integrationszeit</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Integrationszeit (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Messrichtung</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbanz</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Signalwellenlänge</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Referenzwellenlänge</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Proben- und Referenzwellenlänge dürfen nicht gleich sein. Eine solche Messung ergäbe immer 0OD.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Gerät anschließen</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Messung ohne Protokoll</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Protokoll wählen</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Zur Geräteverwaltung</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Küvette erkannt</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Gerät initialisiert</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Platte erkannt</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Analyseparameter</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Auswertungsmethode</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativ</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Anpassungsmethode</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Punkt-zu-Punkt</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Lineare Regression</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL-Regression</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL-Regression</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Quadratische Regression</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Kubische Regression</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Natürlicher Spline</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>Es ist keine Anpassungsmethode gewählt: Die Standardkurve kann nicht angepasst werden.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>Für diese Anpassungsmethode gibt es zu wenige Standards mit Messwert: Die Standardkurve kann nicht angepasst werden.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>Der Spline kann diesen Standards nicht folgen: Seine Kurve läuft zwischen ihnen zurück. Wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>Die Standardkurve konnte nicht an diese Standards angepasst werden. Wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>Fünf Parameter brauchen mindestens fünf Standards: Mit weniger hängt die Kurve vom Zufall ab.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>Keine (gleiche Gewichte)</translation>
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
        <translation>Konstantes Glied auf null setzen</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Setzt das konstante Glied der Gleichung auf null, sodass die Kalibrierkurve durch den Ursprung verläuft.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Vordefinierte Standardkurve verwenden</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Analysemethode</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Messungen</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Verdünnungsfaktor</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Während der Messung kann der Benutzer für jede Probe den Verdünnungsfaktor festlegen.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Standard messen</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Während der Messung wird der Benutzer aufgefordert, eine Standard-Kalibrierküvette zu messen.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Auswertungsformel</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Vordefiniert</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Weitere Einstellungen anzeigen</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Zoommodus aktivieren. Klicken und ziehen Sie im Diagramm, um in den gewählten Bereich zu zoomen.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>Verschiebemodus aktivieren. Klicken und ziehen Sie im Diagramm, um den sichtbaren Bereich zu verschieben.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X-Achse</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Heatmap-Einstellungen anzeigen</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plattenbelegung</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replikation</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Nächster zu vergebender Index</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Warten auf</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Messung löschen</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Protokollablauf</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Setzen Sie die Küvette ein, um die kinetische Messung zu starten.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Setzen Sie die Küvette ein und drücken Sie die Start-Taste, um die kinetische Messung zu starten.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>Drücken Sie „%1“, nehmen Sie dann die Küvette heraus und setzen Sie sie wieder ein: Das Gerät misst sie beim Einsetzen.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Unbegrenzt laufen</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Messungen fortsetzen</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Messungen pausieren</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Kinetik beenden</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Timer überspringen</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Messung abschließen</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>App-Einstellungen</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Aktuelle App-Version %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>App-Protokoll exportieren</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Komprimierte Protokolldatei</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Produkt-Referenznummer</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät leer und geschlossen ist, bevor Sie die Diagnose starten. Der Vorgang kann bis zu einer Minute dauern.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Gerätediagnosebericht erstellen</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Gerätediagnosebericht exportieren</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>Die Firmware des Geräts ist beschädigt. Bitte aktualisieren Sie das Gerät.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>Das Gerät ist nicht mehr initialisiert. Bitte initialisieren Sie das Gerät mit der Schaltfläche rechts, um den normalen Betrieb fortzusetzen.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>Das Gerät konnte nicht initialisiert werden.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>Im App-Format speichern</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Assay importieren</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Assay exportieren</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>Import aus „%1“ fehlgeschlagen.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>Export nach „%1“ fehlgeschlagen.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Plattenergebnisse</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Grafische Ergebnisse</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Tabellarische Ergebnisse</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Protokolldetails</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verifiziert von</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Protokollname</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Als Favorit markieren</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Herstellerlogo</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Herstellername</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Protokollbeschreibung</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Link zur Anleitung</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Anleitung im Browser öffnen</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Messart</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Gefäßart</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Passwort falsch</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>Diese Änderung würde Einstellungen zurücksetzen, die die Sperre des Protokolls schützt. Entsperren Sie das Protokoll, um sie vorzunehmen.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Schützen Sie einzelne Protokolleinstellungen vor Änderungen oder blenden Sie sie ganz aus. Ausgeblendete Einstellungen behalten ihre Werte. Zusätzlich können Sie ein Passwort festlegen, das die Einstellungen in diesem Dialog schützt.</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Protokoll sperren</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Protokoll importieren</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filter nicht unterstützt</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>Gerät ist beschäftigt</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Verfügbare Geräte</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Nach Firmware-Update suchen</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Aktuell</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Update anwenden</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>Das Update funktioniert nur, wenn dies das einzige angeschlossene Gerät ist. Bitte trennen Sie die anderen %1-Geräte.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. Bitte versuchen Sie es erneut. Lassen Sie das Gerät während des gesamten Vorgangs angeschlossen und schließen Sie keine anderen Geräte an oder trennen Sie sie.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>Das Update-Paket enthält keine Firmware für dieses Gerät. Das Gerät behält seine Firmware.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>Die Suche nach einem Firmware-Update ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativ</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>Messungen gestartet um</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>Messungen beendet um</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>Konstantes Glied auf null gesetzt</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>Gewichtung 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>Gewichtung 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>„%1“ wird endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>Ein Update ist verfügbar</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>Ein Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>Ein Dokument konnte nicht gelöscht werden.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Das Protokoll '%1' konnte nicht gespeichert werden: %2. Es bleibt in der Liste und wird gespeichert, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Das Ergebnis '%1' konnte nicht gespeichert werden: %2. Es bleibt in der Liste und wird gespeichert, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Das Protokoll '%1' konnte nicht aus der Datenbank gelöscht werden: %2. Es wird gelöscht, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Das Ergebnis '%1' konnte nicht aus der Datenbank gelöscht werden: %2. Es wird gelöscht, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gespeichert werden.</numerusform>
            <numerusform>%n Dokumente konnten nicht gespeichert werden.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n Dokumente konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>%1 konnten nicht gespeichert werden: %2. Sie bleiben in der Liste und werden gespeichert, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>%1 konnten nicht aus der Datenbank gelöscht werden: %2. Sie werden gelöscht, sobald das Speichern wieder möglich ist.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>die Datenbankdatei kann nicht beschrieben werden (sie ist schreibgeschützt)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>ein anderes Programm hält die Datenbank gesperrt</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>die Datenbankdatei ist beschädigt</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>die Datenbank meldete einen Fehler (%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>Nicht gespeicherte Dokumente</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>%n Dokument konnte auch jetzt nicht gespeichert werden: %1. Wenn Sie beenden, gehen seine letzten Änderungen verloren.</numerusform>
            <numerusform>%n Dokumente konnten auch jetzt nicht gespeichert werden: %1. Wenn Sie beenden, gehen ihre letzten Änderungen verloren.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>Geben Sie Speicherplatz frei.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>Machen Sie die Datenbankdatei wieder beschreibbar oder bitten Sie die für diesen Computer zuständige Person darum.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>Schließen Sie das Programm, das die Datenbank sperrt.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>Beheben Sie die Ursache, die die Meldung nennt.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>Beenden Sie dann erneut.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>Geöffnet lassen</translation>
    </message>
</context>
</TS>
