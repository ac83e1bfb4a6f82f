<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Fora do intervalo</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Leitura</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Leitura</translation>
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
        <translation>Absorbância</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cubeta</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescência</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>Placa de 96 poços</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Protocolo sem título</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>O comprimento de onda está em falta</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>O método de ajuste está em falta</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Nem todos os padrões estão definidos.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Não há padrões definidos.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Nem todos os parâmetros de ajuste estão definidos.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Nenhum conjunto de filtros selecionado</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Os comprimentos de onda do protocolo e do dispositivo diferem</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>O conjunto de filtros do protocolo e do dispositivo difere</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Branco</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Fator de diluição</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Erro do dispositivo</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>Nenhuma informação adicional disponível. Tente novamente. Se o erro persistir, entre em contato com o suporte.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Informações adicionais</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>O dispositivo não está mais inicializado. Remova a cubeta para inicializar o dispositivo.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>O dispositivo não está mais inicializado. Acesse o Gerenciador de dispositivos para inicializar o dispositivo.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>O conteúdo do arquivo é inválido.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>O arquivo foi criado por outro aplicativo ou versão (%1).</translation>
    </message>
</context>
</TS>
