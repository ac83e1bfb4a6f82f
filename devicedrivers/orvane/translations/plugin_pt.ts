<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="com.orvane-Kvt-ERROR_AMBIENT">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>Havia luz ambiente excessiva. Reduza a quantidade de luz que entra no dispositivo.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_CALIB">
        <source>Calibration failed</source>
        <translation>Falha na calibração</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_HARDWARE">
        <source>Hardware defect. Please contact support.</source>
        <translation>Defeito de hardware. Entre em contato com o suporte.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT">
        <source>No communication with the upper section possible. Please ensure that the device parts are properly aligned and seated.</source>
        <translation>Não é possível a comunicação com a seção superior. Certifique-se de que as peças do dispositivo estejam corretamente alinhadas e encaixadas.</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_TEMPERATURE">
        <source>Device temperature is out of specification range</source>
        <translation>A temperatura do dispositivo está fora da faixa especificada</translation>
    </message>
    <message id="com.orvane-Kvt-ERROR_USB">
        <source>Insufficient USB power supply</source>
        <translation>Alimentação USB insuficiente</translation>
    </message>
    <message id="com.orvane-Kvt-mismatched-absorbance-measurement-report">
        <source>Communication error. Please try again.</source>
        <translation>Erro de comunicação. Tente novamente.</translation>
    </message>
    <message id="com.orvane-Pimrose-AMBIENT_LIGHT_ERROR">
        <source>Ambient light error</source>
        <translation>Erro de luz ambiente</translation>
    </message>
    <message id="com.orvane-Pimrose-HARDWARE_ERROR">
        <source>Hardware error</source>
        <translation>Erro de hardware</translation>
    </message>
    <message id="com.orvane-Pimrose-MIN_LIGHT_ERROR">
        <source>Insufficient light error</source>
        <translation>Erro de luz insuficiente</translation>
    </message>
    <message id="com.orvane-Pimrose-NOISE_LIMIT_ERROR">
        <source>Noise limit error</source>
        <translation>Erro de limite de ruído</translation>
    </message>
    <message id="com.orvane-Pimrose-INVALID_READING_ERROR">
        <source>The reader delivered an invalid reading. Please measure the sample again.</source>
        <translation>O dispositivo forneceu uma leitura inválida. Meça a amostra novamente.</translation>
    </message>
    <message id="com.orvane-Pimrose-READING_MISSING_ERROR">
        <source>The reader did not deliver the reading in time. Please measure the sample again.</source>
        <translation>O dispositivo não forneceu a leitura a tempo. Meça a amostra novamente.</translation>
    </message>
    <message id="com.orvane-Pimrose-TIMEOUT_ERROR">
        <source>Timeout error</source>
        <translation>Erro de tempo limite</translation>
    </message>
    <message id="com.orvane-Pimrose-UNRECOVERABLE_ERROR">
        <source>Unrecoverable error</source>
        <translation>Erro irrecuperável</translation>
    </message>
    <message id="com.orvane-Brn-mismatched-luminescence-measurement-report">
        <source>Mismatch between configuration and measurement.</source>
        <translation>A configuração e a medição não correspondem.</translation>
    </message>
    <message id="com.orvane-UNKNOWN_ERROR">
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message id="com.orvane-action-ensure-empty-slot">
        <source>Please ensure that the slot is empty for initialization.</source>
        <translation>Certifique-se de que o compartimento esteja vazio para a inicialização.</translation>
    </message>
    <message id="com.orvane-ambient-error">
        <source>There was excessive ambient light. Please reduce the amount of light entering the device.</source>
        <translation>Havia luz ambiente excessiva. Reduza a quantidade de luz que entra no dispositivo.</translation>
    </message>
    <message id="com.orvane-calibration-error">
        <source>There was a microtiter plate in the slot: Check if there is a microtiter plate in the slot and remove it before the instrument performs the initialization.
If the inside of the slot is dirty please refer to the cleaning instructions.</source>
        <translation>Havia uma microplaca no compartimento: verifique se há uma microplaca no compartimento e remova-a antes que o instrumento execute a inicialização.
Se o interior do compartimento estiver sujo, consulte as instruções de limpeza.</translation>
    </message>
    <message id="com.orvane-temperature-error">
        <source>Ambient temperature outside of specification: Please retry at temperatures within specification.</source>
        <translation>Temperatura ambiente fora da especificação: tente novamente em temperaturas dentro da especificação.</translation>
    </message>
    <message id="com.orvane-usb-power-error">
        <source>The power supplied to the device is insufficient. Please try a different USB port or use a powered USB hub.</source>
        <translation>A energia fornecida ao dispositivo é insuficiente. Tente outra porta USB ou use um hub USB com alimentação própria.</translation>
    </message>
    <message id="device-update-step-data-transfer">
        <source>Transfer Data To Device</source>
        <translation>Transferir dados para o dispositivo</translation>
    </message>
    <message id="device-update-step-further-preperation">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="device-update-step-init-device">
        <source>Initialize device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message id="device-update-step-preperation">
        <source>Prepare Update</source>
        <translation>Preparar atualização</translation>
    </message>
</context>
</TS>
