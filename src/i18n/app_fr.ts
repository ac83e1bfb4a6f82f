<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Hors plage</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Lecture</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Cinétique</translation>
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
        <translation>Plaque 96 puits</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Protocole sans titre</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Résultat sans titre</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>La longueur d'onde manque</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>La méthode d'ajustement manque</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Tous les étalons ne sont pas définis.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Aucun étalon n'est défini.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Tous les paramètres d'ajustement ne sont pas définis.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Aucun jeu de filtres sélectionné</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Les longueurs d'onde du protocole et de l'appareil diffèrent</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>Le jeu de filtres du protocole et de l'appareil diffère</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blanc</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Facteur de dilution</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Erreur de l'appareil</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>Aucune information supplémentaire disponible. Veuillez réessayer. Si l'erreur persiste, veuillez contacter le support.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Informations supplémentaires</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>L'appareil n'est plus initialisé. Veuillez retirer la cuvette pour initialiser l'appareil.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>L'appareil n'est plus initialisé. Veuillez ouvrir le gestionnaire d'appareils pour initialiser l'appareil.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>Type d'appareil</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>Le contenu du fichier n'est pas valide.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>Le fichier a été créé par une autre application ou version (%1).</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(s)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Résultat</translation>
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
        <translation>Concentration standard</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrigé n° %1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Moyenne corrigée</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valeur(s) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valeur B0 moyenne</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variation de mesure</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variation de conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valeurs %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Lecture n° %1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Correction du blanc</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Éditeur de formules</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Opérateurs</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Soustraction</translation>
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
        <translation>Inférieur à</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Inférieur ou égal à</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Supérieur ou égal à</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Correction automatique du blanc</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Toutes les mesures sont corrigées par la mesure du blanc.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Calcul manuel de la dilution</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>Le facteur de dilution n'est pas multiplié automatiquement par le résultat.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Assurez-vous que la cuvette se trouve dans l'appareil et appuyez sur Réessayer pour continuer.</translation>
    </message>
</context>
</TS>
