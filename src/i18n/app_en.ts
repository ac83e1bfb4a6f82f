<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>A database from a future application version has been detected.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>The database was damaged and has been rebuilt.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>%n document could not be read. A copy of the damaged database was kept at %1.</numerusform>
            <numerusform>%n documents could not be read. A copy of the damaged database was kept at %1.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>Database notices</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>The database is damaged and could not be rescued.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>The database cannot be opened</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>the file is damaged or is not a database</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>the file or its folder cannot be read or written</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose is already running</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Out of Range</translation>
    </message>
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>Fit failed</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>Left out</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Readout</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Kinetic</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cuvette</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>96-well plate</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Untitled Protocol</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Untitled Result</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>The wavelength is missing</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>The fitting method is missing</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Not all standards are defined.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>No standards are defined.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Not all fitting parameter are defined.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>No Filter Set Selected</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>The wavelengths of the protocol and the device differ</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>The filter set of the protocol and the device differ</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Dilution Factor</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Device Error</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>No further information available. Please retry. If this error persists, please contact support.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Additional Information</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>The device is no longer initialized. Please remove the cuvette to initialize the device.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>The file content is invalid.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>The file was made by another application or version (%1).</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(s)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Standard Concentration</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrected #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Mean corrected</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 value(s)</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Mean B0 value</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Meas Variation</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Conc. Variation</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 Values</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Readout #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Readout</translation>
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
        <translation>Formula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Blank correction</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Formula Editor</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operators</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtraction</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Less than</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Greater than</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Less than or equal</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Greater than or equal</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Automatic Blank Correction</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>All measurements are corrected by the blank measurement.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Manual Dilution Calculation</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>The dilution factor is not automatically multiplied with the result.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Ensure the cuvette is inside the device and press retry to continue.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Empty Slot</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Make sure there is no plate in the device so calibration can start with an empty slot.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>The instrument is calibrating its optics to ensure accurate measurements.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insert Plate</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insert the prepared plate to continue with the measurement.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Read Plate</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>Absorbance measurement for all configured wavelengths is now in progress.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>No Signal Wavelength Selected</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Please configure at least one signal wavelength in protocol setup.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Please attend to the device.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-minutes" numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>hour</numerusform>
            <numerusform>hours</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Concentration Curve</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Assay Validation</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>Check Device Orientation</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>Ensure the device is correctly oriented before starting the measurement.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>Fluorescence measurement for all configured filter sets is now in progress.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>Please configure at least one filter set in protocol setup that matches a device filter set.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Top Readout</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Bottom Readout</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Check for Update</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>On each launch, the app checks for an update and suggests downloading it.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV Option</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Decimal point</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Delimiter</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Toggle navigation</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocols</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>Let's Get You Started</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Check for Software Update</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Connect Your Device</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>No device available?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Here you can design a workflow, which will guide you through your assay.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Add Workflow Step</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Headline</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Select Image</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Delete Workflow Step</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Assay Validation</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>New Validation</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Delete validation</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Sort By Date</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Last Modfied First</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Sort By Name</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Measurement Method</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Kinetic</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Run Indefinitely</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>The kinetic assay runs until it is manually stopped.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Measure Blank</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>During the readout process the user will be prompted to measure a blank control cuvette.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Delete Sample</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Delete Standard</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Assay Components</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Known</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calculate %B0</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>Subtract average measured value from all other measurements</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Result Name</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Wavelength</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Automatic Measurement</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>The measurement triggers automatically when a cuvette is inserted into the device.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>The measurement triggers automatically when a plate is inserted into the device.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>Filter Set</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Green Channel</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rapid</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensitive</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultra-sensitive</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>Integration Time</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Integration Time (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Readout Orientation</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Signal Wavelength</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Reference Wavelength</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Attach Device</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocols</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Readout without Protocol</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Choose Protocol</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Go to Device Manager</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cuvette detected</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Device initialized</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Plate detected</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Analysis Parameters</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Evaluation Method</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Fitting Method</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Point-to-Point</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Linear Regression</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL Regression</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL Regression</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Quadratic Regression</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Cubic Regression</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Natural Spline</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>No fitting method is chosen: the standard curve cannot be fitted.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>The standard curve could not be fitted to these standards. Choose another fitting method.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>Five parameters need at least five standards: with fewer, the curve depends on chance.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>None (equal weights)</translation>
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
        <translation>Force constant term to zero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Weighting</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Use Predefined Standard Curve</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Analysis Method</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Readouts</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Dilution Factor</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>During the readout process the user will be able to set the dilution factor for each sample.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Measure Standard</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>During the readout process the user will be prompted to measure a standard calibration cuvette.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Evaluation Formula</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Predefined</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Show additional settings</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Reset zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>Activate pan mode. Click and drag on the plot to move the plot's visible area.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X-Axis</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y-Axis</translation>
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
        <translation>Logarithmic</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Show heatmap settings</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Scale</translation>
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
        <translation>Reset</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plate Layout</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replication</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Next index to be assigned</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Waiting for</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Start measurement</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Delete measurement</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Protocol Workflow</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insert the cuvette to start the kinetic measurement.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insert the cuvette and press the run button to start the kinetic measurement.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Run Indefinitely</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continue Measurements</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pause Measurements</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Stop Kinetic</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Skip Timer</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Finish Readout</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>App Settings</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Device Manager</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Current App Version %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Export App Log</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Compressed Log File</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Product Reference Number</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Initialize Device</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Device Diagnostics</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Generate Device Diagnostics Report</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Export Device Diagnostic Report</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Text files</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>The firmware of the the device is corrupted. Please update the device.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>The device could not be initialized.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>Save in App Format</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Import Assay</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Export Assay</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>Import from '%1' failed.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>Export to '%1' failed.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Plate Results</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Graph Results</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Tabular Results</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Protocol Details</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verified by</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Protocol Name</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Mark as Favorite</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Supplier logo</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Supplier Name</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Protocol Description</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Manual Link</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Open Manual Link in Browser</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Last changed</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Measurement Type</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Container Type</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Device Parameters</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Password incorrect</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Password must not be empty</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Lock Protocol</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Import Protocol</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Export Protocol</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filter not supported</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>Device is busy</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Available Devices</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Check for Firmware Update</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Up-to-date</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Apply Update</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>The update can only work if this is the only connected device. Please disconnect other %1 devices.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>The update package holds no firmware for this device. The device keeps its firmware.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>Checking for firmware update failed. Please try again later.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>The firmware was successfully updated.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>Measurements started at</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>Measurements finished at</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>Constant term forced to zero</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>Weighting 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>Weighting 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>'%1' will be deleted permanently. This cannot be undone.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>Delete Protocol</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>Delete Result</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>No update available</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>An update is available</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>The update check failed</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>A document could not be stored.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>A document could not be deleted.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>%n document could not be stored.</numerusform>
            <numerusform>%n documents could not be stored.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>%n document could not be deleted.</numerusform>
            <numerusform>%n documents could not be deleted.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>the database file cannot be written (it is read-only)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>another program keeps the database locked</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>the database file is damaged</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>the database reported an error (%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>Documents not stored</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>%n document could not be stored, even now: %1. If you quit, its latest changes are lost.</numerusform>
            <numerusform>%n documents could not be stored, even now: %1. If you quit, their latest changes are lost.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>Free some disk space.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>Make the database file writable again, or ask whoever looks after this computer to do so.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>Close the program that holds the database.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>Put right the cause that the notification names.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>Then quit again.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>Quit anyway</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>Keep open</translation>
    </message>
</context>
</TS>
