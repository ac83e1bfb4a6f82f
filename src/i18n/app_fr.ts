<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Une base de données d'une version future de l'application a été détectée.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>La base de données des protocoles et des résultats de cette application a été utilisée par une version plus récente. Certaines données peuvent manquer, mais elles seront de nouveau disponibles lorsque la version %1 ou une version plus récente sera réinstallée.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>La base de données était endommagée et a été reconstruite.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>%n document n&apos;a pas pu être lu. Une copie de la base de données endommagée a été conservée sous %1.</numerusform>
            <numerusform>%n documents n&apos;ont pas pu être lus. Une copie de la base de données endommagée a été conservée sous %1.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>Avis sur la base de données</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>La base de données est endommagée et n'a pas pu être récupérée.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>Il n'y a pas assez d'espace libre sur le disque pour la récupérer : la récupération nécessite %1. Les documents lisibles sont affichés, mais aucune modification n'est enregistrée. Libérez de l'espace et redémarrez Pimrose.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>La récupération a échoué : %1. Les documents lisibles sont affichés, mais aucune modification n'est enregistrée.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>Impossible d'ouvrir la base de données</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose ne peut pas ouvrir sa base de données %1 et doit se fermer. Le fichier n'a pas été modifié.

Cause : %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>le fichier est endommagé ou n'est pas une base de données</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>le fichier ou son dossier ne peut pas être lu ou écrit</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose est déjà en cours d’exécution</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose est déjà en cours d’exécution avec ce dossier de données :
%1

Utilisez la fenêtre de Pimrose déjà ouverte. Ce démarrage se termine sans rien modifier.</translation>
    </message>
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
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>Échec de l’ajustement</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>Écartée</translation>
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
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Emplacement vide</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Assurez-vous qu'aucune plaque ne se trouve dans l'appareil afin que l'étalonnage commence avec un emplacement vide.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>L'instrument étalonne son optique pour garantir des mesures précises.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insérer la plaque</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insérez la plaque préparée pour poursuivre la mesure.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Lire la plaque</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>La mesure d'absorbance pour toutes les longueurs d'onde configurées est en cours.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Aucune longueur d'onde de signal sélectionnée</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Veuillez configurer au moins une longueur d'onde de signal dans le protocole.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Veuillez vous occuper de l'appareil.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Temps</translation>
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
        <translation>secondes</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>seconde</numerusform>
            <numerusform>secondes</numerusform>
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
            <numerusform>heure</numerusform>
            <numerusform>heures</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Courbe de concentration</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Étalons</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validation de l&apos;essai</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>Vérifier l’orientation de l’appareil</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>Assurez-vous que l’appareil est correctement orienté avant de lancer la mesure.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>La mesure de fluorescence de tous les jeux de filtres configurés est en cours.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>Veuillez configurer dans le protocole au moins un jeu de filtres correspondant à un jeu de filtres de l’appareil.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Lecture par le haut</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Lecture par le bas</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>Orientation attendue : %1. Orientation détectée : %2. Veuillez changer l’orientation de l’appareil et confirmer pour réessayer.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>À chaque lancement, l’application recherche une mise à jour et propose de la télécharger.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Option CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Afficher/masquer la navigation</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocoles</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>C'est parti</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Rechercher une mise à jour du logiciel</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Connectez votre appareil</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>Connectez votre appareil à votre ordinateur par USB afin que nous puissions adapter le logiciel. Si vous n'avez pas encore d'appareil, choisissez dans la liste ci-dessous celui que vous prévoyez d'utiliser.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Aucun appareil disponible ?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Déroulement</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Ici, vous pouvez concevoir un déroulement qui vous guidera tout au long de votre essai.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Ajouter une étape</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Supprimer l'étape</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validation de l'essai</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nouvelle validation</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Supprimer la validation</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Trier par date</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Derniers modifiés en premier</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Méthode de mesure</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Point final</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Cinétique</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Exécuter sans fin</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>Le test cinétique s'exécute jusqu'à son arrêt manuel.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Mesurer le blanc</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Pendant la lecture, l'utilisateur sera invité à mesurer une cuvette de contrôle à blanc.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Supprimer l'échantillon</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Supprimer l'étalon</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Composants de l’essai</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Connus</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Inconnus</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calculer %B0</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>Soustraire la valeur moyenne mesurée de toutes les autres mesures</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nom du résultat</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Longueur d'onde</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Mesure automatique</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>La mesure démarre automatiquement dès qu'une cuvette est insérée dans l'appareil.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>La mesure démarre automatiquement dès qu'une plaque est insérée dans l'appareil.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>Jeu de filtres</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Canal vert</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rapide</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>Temps d'intégration</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Temps d'intégration (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientation de lecture</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Longueur d'onde du signal</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Longueur d'onde de référence</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Les longueurs d'onde d'échantillon et de référence ne doivent pas être identiques. Une telle mesure donnerait toujours 0OD.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Branchez un appareil</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocoles</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Lecture sans protocole</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Choisissez un protocole</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Aller au gestionnaire d'appareils</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cuvette détectée</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Appareil initialisé</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Plaque détectée</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Paramètres d'analyse</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Méthode d'évaluation</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Méthode d'ajustement</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Point à point</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Régression linéaire</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Régression 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Régression 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Régression quadratique</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Régression cubique</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline naturelle</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>Aucune méthode d’ajustement n’est choisie : la courbe d’étalonnage ne peut pas être ajustée.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>Trop peu d’étalons mesurés pour cette méthode d’ajustement : la courbe d’étalonnage ne peut pas être ajustée.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>La spline ne peut pas suivre ces étalons : sa courbe revient en arrière entre eux. Choisissez une autre méthode d’ajustement.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>La courbe d’étalonnage n’a pas pu être ajustée à ces étalons. Choisissez une autre méthode d’ajustement.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>Cinq paramètres demandent au moins cinq étalons : avec moins, la courbe dépend du hasard.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>Aucune (poids égaux)</translation>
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
        <translation>Forcer le terme constant à zéro</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Force le terme constant de l'équation à zéro, de sorte que la courbe d'étalonnage passe par l'origine.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Pondération</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Utiliser une courbe d'étalonnage prédéfinie</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Méthode d'analyse</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Lectures</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Facteur de dilution</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Pendant la lecture, l'utilisateur pourra définir le facteur de dilution de chaque échantillon.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Mesurer l'étalon</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Pendant la lecture, l'utilisateur sera invité à mesurer une cuvette d'étalonnage standard.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Formule d'évaluation</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Prédéfini</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Afficher plus de paramètres</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activer le mode zoom. Cliquez et faites glisser sur le graphique pour zoomer sur la zone sélectionnée.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>Activer le mode déplacement. Cliquez et faites glisser sur le graphique pour déplacer sa zone visible.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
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
        <translation>Logarithmique</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Afficher les paramètres de la carte thermique</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Échelle</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plan de plaque</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Réplication</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Prochain index à attribuer</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>En attente de</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Démarrer la mesure</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Déroulement du protocole</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insérez la cuvette pour démarrer la mesure cinétique.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insérez la cuvette et appuyez sur le bouton d'exécution pour démarrer la mesure cinétique.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>Appuyez sur « %1 », puis retirez la cuvette et remettez-la en place : le lecteur la mesure à son insertion.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Exécuter indéfiniment</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Reprendre les mesures</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Suspendre les mesures</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Arrêter la cinétique</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Passer le minuteur</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Terminer la lecture</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Gestionnaire d'appareils</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Version actuelle de l'application %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exporter le journal de l'application</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Fichier journal compressé</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Référence du produit</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Version du firmware</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Initialiser l'appareil</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnostic de l'appareil</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Assurez-vous que l'appareil est vide et fermé avant de lancer le diagnostic. L'opération peut durer jusqu'à une minute.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Générer le rapport de diagnostic de l'appareil</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exporter le rapport de diagnostic de l'appareil</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>Le firmware de l'appareil est corrompu. Veuillez mettre à jour l'appareil.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>L'appareil n'est plus initialisé. Veuillez l'initialiser avec le bouton à droite pour reprendre le fonctionnement normal.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>L&apos;appareil n&apos;a pas pu être initialisé.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>Enregistrer au format de l'application</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importer un essai</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Exporter l'essai</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>L'importation depuis « %1 » a échoué.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>L'exportation vers « %1 » a échoué.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Résultats de la plaque</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Résultats graphiques</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Résultats sous forme de tableau</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Détails du protocole</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Vérifié par</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nom du protocole</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marquer comme favori</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logo du fournisseur</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Description du protocole</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Lien vers le manuel</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Ouvrir le lien du manuel dans le navigateur</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Type de mesure</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Type de contenant</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Paramètres de l’appareil</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Le mot de passe ne doit pas être vide</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>Cette modification réinitialiserait des paramètres que le verrouillage du protocole protège. Déverrouillez le protocole pour l’effectuer.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Protégez certains réglages du protocole contre toute modification ou masquez-les entièrement. Les réglages masqués conservent leurs valeurs. Vous pouvez en outre définir un mot de passe pour protéger les réglages de cette boîte de dialogue.</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Verrouiller le protocole</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Importer un protocole</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Exporter le protocole</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filtre non pris en charge</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>L’appareil est occupé</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Appareils disponibles</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>À jour</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>La mise à jour ne fonctionne que si cet appareil est le seul connecté. Veuillez déconnecter les autres appareils %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>La mise à jour du firmware a échoué. Veuillez réessayer. Gardez l’appareil connecté pendant toute l’opération et ne connectez ni ne déconnectez aucun autre appareil.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>Le paquet de mise à jour ne contient aucun firmware pour cet appareil. L&apos;appareil conserve son firmware.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>La recherche de mise à jour du firmware a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>Le firmware a été mis à jour avec succès.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>Mesures commencées le</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>Mesures terminées le</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>Terme constant forcé à zéro</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>Pondération 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>Pondération 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Le fichier n’a pas pu être lu.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>« %1 » sera supprimé définitivement. Cette action est irréversible.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>Supprimer le protocole</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>Supprimer le résultat</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>Une mise à jour est disponible</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>La recherche de mises à jour a échoué</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>Un document n'a pas pu être enregistré.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>Un document n'a pas pu être supprimé.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Le protocole '%1' n'a pas pu être enregistré : %2. Il reste dans la liste et sera enregistré dès que l'enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Le résultat '%1' n'a pas pu être enregistré : %2. Il reste dans la liste et sera enregistré dès que l'enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Le protocole '%1' n'a pas pu être supprimé de la base de données : %2. Il sera supprimé dès que l'enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Le résultat '%1' n'a pas pu être supprimé de la base de données : %2. Il sera supprimé dès que l'enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>%n document n&apos;a pas pu être enregistré.</numerusform>
            <numerusform>%n documents n&apos;ont pas pu être enregistrés.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>%n document n&apos;a pas pu être supprimé.</numerusform>
            <numerusform>%n documents n&apos;ont pas pu être supprimés.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>%1 n&apos;ont pas pu être enregistrés : %2. Ils restent dans la liste et seront enregistrés dès que l&apos;enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>%1 n&apos;ont pas pu être supprimés de la base de données : %2. Ils seront supprimés dès que l&apos;enregistrement fonctionnera à nouveau.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>le fichier de la base de données ne peut pas être écrit (il est en lecture seule)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>un autre programme garde la base de données verrouillée</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>le fichier de la base de données est endommagé</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>la base de données a signalé une erreur (%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>Documents non enregistrés</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>%n document n&apos;a toujours pas pu être enregistré : %1. Si vous quittez, ses dernières modifications seront perdues.</numerusform>
            <numerusform>%n documents n&apos;ont toujours pas pu être enregistrés : %1. Si vous quittez, leurs dernières modifications seront perdues.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>Libérez de l&apos;espace disque.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>Rendez le fichier de la base de données à nouveau accessible en écriture, ou demandez-le à la personne qui gère cet ordinateur.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>Fermez le programme qui verrouille la base de données.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>Corrigez la cause indiquée dans la notification.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>Puis quittez à nouveau.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>Garder ouvert</translation>
    </message>
</context>
</TS>
