<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>La lumière ambiante était trop forte. Veuillez réduire la quantité de lumière qui pénètre dans l&apos;appareil.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>Échec de l&apos;étalonnage</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>Défaut matériel. Veuillez contacter l&apos;assistance.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>Aucune communication possible avec la partie supérieure. Veuillez vérifier que les éléments de l&apos;appareil sont correctement alignés et en place.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>La température de l&apos;appareil est hors de la plage spécifiée</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>Alimentation USB insuffisante</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>Erreur de communication. Veuillez réessayer.</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>Erreur de lumière ambiante</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>Erreur matérielle</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>Erreur de lumière insuffisante</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>Erreur de limite de bruit</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>L&apos;appareil a fourni une mesure non valide. Veuillez mesurer l&apos;échantillon à nouveau.</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>L&apos;appareil n&apos;a pas fourni la mesure à temps. Veuillez mesurer l&apos;échantillon à nouveau.</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>Erreur de délai d&apos;attente</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>Erreur irrécupérable</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>La configuration et la mesure ne correspondent pas.</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>Veuillez vous assurer que le logement est vide pour l&apos;initialisation.</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>La lumière ambiante était trop forte. Veuillez réduire la quantité de lumière qui pénètre dans l&apos;appareil.</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>Une microplaque se trouvait dans le logement : vérifiez si une microplaque se trouve dans le logement et retirez-la avant que l&apos;instrument n&apos;effectue l&apos;initialisation.
Si l&apos;intérieur du logement est sale, veuillez consulter les instructions de nettoyage.</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>Température ambiante hors spécification : veuillez réessayer à une température conforme à la spécification.</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>L&apos;alimentation électrique de l&apos;appareil est insuffisante. Veuillez essayer un autre port USB ou utiliser un concentrateur USB alimenté.</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>Transférer les données vers l&apos;appareil</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>Initialiser l&apos;appareil</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>Préparer la mise à jour</translation>
    </message>
</context>
</TS>
