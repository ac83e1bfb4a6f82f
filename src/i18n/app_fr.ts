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
</context>
</TS>
