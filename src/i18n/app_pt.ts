<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Foi detectado um banco de dados de uma versão futura do aplicativo.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>O banco de dados de protocolos e resultados deste aplicativo foi usado por uma versão mais recente. Alguns dados podem estar ausentes, mas voltarão a ficar disponíveis quando a versão %1 ou uma versão mais recente for reinstalada.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>O banco de dados estava danificado e foi reconstruído.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>Não foi possível ler %n documento. Uma cópia do banco de dados danificado foi salva em %1.</numerusform>
            <numerusform>Não foi possível ler %n documentos. Uma cópia do banco de dados danificado foi salva em %1.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>Avisos do banco de dados</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>O banco de dados está danificado e não pôde ser recuperado.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>Não há espaço livre suficiente no disco para recuperá-lo: a recuperação precisa de %1. Os documentos que podem ser lidos são listados, mas nenhuma alteração é salva. Libere espaço e inicie o Pimrose novamente.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>A recuperação falhou: %1. Os documentos que podem ser lidos são listados, mas nenhuma alteração é salva.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>Não é possível abrir o banco de dados</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>O Pimrose não consegue abrir seu banco de dados %1 e precisa ser fechado. O arquivo não foi alterado.

Causa: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>o arquivo está danificado ou não é um banco de dados</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>não é possível ler ou gravar o arquivo ou sua pasta</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>O Pimrose já está em execução</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>O Pimrose já está em execução com esta pasta de dados:
%1

Use a janela do Pimrose que está aberta. Este início termina sem alterar nada.</translation>
    </message>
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
        <translation>Fora da faixa</translation>
    </message>
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>Falha no ajuste</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>Excluída</translation>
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
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Resultado sem título</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>O comprimento de onda não foi definido</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>O método de ajuste não foi definido</translation>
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
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Posição(ões)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Concentração padrão</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrigido n.º %1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrigido</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Média corrigida</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valor(es) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valor B0 médio</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variação de medição</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variação de conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valores %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Leitura n.º %1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Correção do branco</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Aprovado</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Reprovado</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Ligada</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Desligada</translation>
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
        <translation>Adição</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Maior que</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Menor ou igual a</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Maior ou igual a</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Correção automática do branco</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Todas as medições são corrigidas pela medição do branco.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Cálculo manual da diluição</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>O fator de diluição não é multiplicado automaticamente pelo resultado.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Certifique-se de que a cubeta está dentro do dispositivo e pressione Tentar novamente para continuar.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Compartimento vazio</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Certifique-se de que não há nenhuma placa no dispositivo para que a calibração comece com o compartimento vazio.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>O instrumento está calibrando sua óptica para garantir medições precisas.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Inserir placa</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insira a placa preparada para continuar a medição.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Ler placa</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>A medição de absorbância em todos os comprimentos de onda configurados está em andamento.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Nenhum comprimento de onda de sinal selecionado</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Configure pelo menos um comprimento de onda de sinal no protocolo.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Atenda o dispositivo, por favor.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbância</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescência</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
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
        <translation>Curva de concentração</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Padrões</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validação do ensaio</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>Verificar orientação do dispositivo</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>Certifique-se de que o dispositivo está corretamente orientado antes de iniciar a medição.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>A medição de fluorescência de todos os conjuntos de filtros configurados está em andamento.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>Configure no protocolo pelo menos um conjunto de filtros que corresponda a um conjunto de filtros do dispositivo.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Leitura superior</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Leitura inferior</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>Orientação esperada: %1. Orientação detectada: %2. Altere a orientação do dispositivo e confirme para tentar novamente.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>A cada inicialização, o aplicativo procura uma atualização e sugere baixá-la.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Opção CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Mostrar/ocultar navegação</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>Vamos começar</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Procurar atualização de software</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Conecte seu dispositivo</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>Conecte seu dispositivo ao computador por USB para que possamos adaptar o software. Se você ainda não tiver um dispositivo, selecione na lista abaixo aquele que pretende usar.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Nenhum dispositivo disponível?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Fluxo de trabalho</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Aqui você pode criar um fluxo de trabalho que o guiará pelo seu ensaio.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Adicionar etapa</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Excluir etapa</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validação do ensaio</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nova validação</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Excluir validação</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Ordenar por data</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Modificados recentemente primeiro</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Ordenar por nome</translation>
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
        <translation>Outros</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Método de medição</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Ponto final</translation>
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
        <translation>Duração</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Executar indefinidamente</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>O ensaio cinético é executado até ser interrompido manualmente.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Medir branco</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Durante a leitura, o usuário será solicitado a medir uma cubeta de controle em branco.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Excluir amostra</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Excluir padrão</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Componentes do ensaio</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Conhecidos</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Desconhecidos</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calcular %B0</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>Subtrair o valor médio medido de todas as outras medições</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nome do resultado</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Medição automática</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>A medição inicia automaticamente quando uma cubeta é inserida no dispositivo.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>A medição inicia automaticamente quando uma placa é inserida no dispositivo.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>Conjunto de filtros</translation>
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
        <translation>Sensível</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultrassensível</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>Tempo de integração</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Tempo de integração (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientação da leitura</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbância</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Comprimento de onda do sinal</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Comprimento de onda de referência</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Os comprimentos de onda da amostra e de referência não podem ser iguais. Tal medição resultaria sempre em 0OD.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Conecte um dispositivo</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Leitura sem protocolo</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Escolha um protocolo</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Ir para o gerenciador de dispositivos</translation>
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
        <translation>Parâmetros de análise</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Método de avaliação</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativo</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Método de ajuste</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Ponto a ponto</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Regressão linear</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Regressão 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Regressão 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Regressão quadrática</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Regressão cúbica</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline natural</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>Nenhum método de ajuste foi escolhido: não é possível ajustar a curva padrão.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>Há poucos padrões com leitura para este método de ajuste: não é possível ajustar a curva padrão.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>O spline não consegue seguir estes padrões: sua curva volta para trás entre eles. Escolha outro método de ajuste.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>Não foi possível ajustar a curva padrão a estes padrões. Escolha outro método de ajuste.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>Cinco parâmetros precisam de pelo menos cinco padrões: com menos, a curva depende do acaso.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>Nenhuma (pesos iguais)</translation>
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
        <translation>Forçar o termo constante a zero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Força o termo constante da equação a zero, fazendo a curva de calibração passar pela origem.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Ponderação</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Usar curva padrão predefinida</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Método de análise</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regressão</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Leituras</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Fator de diluição</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Durante a leitura, o usuário poderá definir o fator de diluição de cada amostra.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Medir padrão</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Durante a leitura, o usuário será solicitado a medir uma cubeta de calibração padrão.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Fórmula de avaliação</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>Mostrar configurações adicionais</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Ativar o modo de zoom. Clique e arraste no gráfico para ampliar a região selecionada.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Redefinir zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>Ativar o modo de deslocamento. Clique e arraste no gráfico para mover sua área visível.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Eixo X</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Eixo Y</translation>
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
        <translation>Mostrar configurações do mapa de calor</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Layout da placa</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replicação</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Próximo índice a atribuir</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Aguardando</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Iniciar medição</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Excluir medição</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Fluxo do protocolo</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insira a cubeta para iniciar a medição cinética.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insira a cubeta e pressione o botão executar para iniciar a medição cinética.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>Pressione “%1”, depois retire a cubeta e coloque-a de volta: o leitor a mede quando ela é inserida.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Executar indefinidamente</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continuar medições</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pausar medições</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Parar cinética</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Pular temporizador</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Concluir leitura</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Gerenciador de dispositivos</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Versão atual do aplicativo %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exportar registro do aplicativo</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Arquivo de registro compactado</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Número de referência do produto</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnóstico do dispositivo</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Certifique-se de que o dispositivo está vazio e fechado antes de executar o diagnóstico. O processo pode levar até um minuto.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Gerar relatório de diagnóstico do dispositivo</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exportar relatório de diagnóstico do dispositivo</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>O firmware do dispositivo está corrompido. Atualize o dispositivo.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>O dispositivo não está mais inicializado. Inicialize o dispositivo com o botão à direita para retomar a operação normal.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>Não foi possível inicializar o dispositivo.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>Salvar no formato do aplicativo</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importar ensaio</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Exportar ensaio</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>A importação de '%1' falhou.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>A exportação para '%1' falhou.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Resultados da placa</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Resultados em gráfico</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Resultados em tabela</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Detalhes do protocolo</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nome do protocolo</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marcar como favorito</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logotipo do fornecedor</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nome do fornecedor</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Descrição do protocolo</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Link do manual</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Abrir o link do manual no navegador</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Última alteração</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Tipo de medição</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Tipo de recipiente</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editável</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Senha incorreta</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>A senha não pode estar vazia</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>Esta alteração redefiniria configurações que o bloqueio do protocolo protege. Desbloqueie o protocolo para fazê-la.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Proteja configurações individuais do protocolo contra alterações ou oculte-as por completo. As configurações ocultas mantêm seus valores. Além disso, você pode definir uma senha para proteger as configurações desta caixa de diálogo.</translation>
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
        <translation>Filtro não suportado</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>O dispositivo está ocupado</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Dispositivos disponíveis</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Procurar atualização de firmware</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Atualizado</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Aplicar atualização</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>A atualização só funciona se este for o único dispositivo conectado. Desconecte os outros dispositivos %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>A atualização do firmware falhou. Tente novamente. Mantenha o dispositivo conectado durante todo o processo e não conecte nem desconecte outros dispositivos.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>O pacote de atualização não contém firmware para este dispositivo. O dispositivo mantém seu firmware.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>A procura de atualização de firmware falhou. Tente novamente mais tarde.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>O firmware foi atualizado com sucesso.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regressão</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativo</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>Medições iniciadas em</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>Medições concluídas em</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>Termo constante forçado a zero</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>Ponderação 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>Ponderação 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Não foi possível gravar o arquivo.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>"%1" será excluído permanentemente. Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>Excluir protocolo</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>Excluir resultado</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>Nenhuma atualização disponível</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>Há uma atualização disponível</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>A verificação de atualizações falhou</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>Não foi possível salvar um documento.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>Não foi possível excluir um documento.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Não foi possível salvar o protocolo &apos;%1&apos;: %2. Ele continua na lista e será salvo assim que for possível salvar novamente.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>Não foi possível salvar o resultado &apos;%1&apos;: %2. Ele continua na lista e será salvo assim que for possível salvar novamente.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Não foi possível excluir o protocolo &apos;%1&apos; do banco de dados: %2. Ele será excluído assim que for possível salvar novamente.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>Não foi possível excluir o resultado &apos;%1&apos; do banco de dados: %2. Ele será excluído assim que for possível salvar novamente.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>Não foi possível salvar %n documento.</numerusform>
            <numerusform>Não foi possível salvar %n documentos.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>Não foi possível excluir %n documento.</numerusform>
            <numerusform>Não foi possível excluir %n documentos.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>Não foi possível salvar %1: %2. Continuam na lista e serão salvos assim que for possível salvar novamente.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>Não foi possível excluir %1 do banco de dados: %2. Serão excluídos assim que for possível salvar novamente.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>não é possível gravar no arquivo do banco de dados (ele é somente leitura)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>outro programa mantém o banco de dados bloqueado</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>o arquivo do banco de dados está danificado</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>o banco de dados informou um erro (%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>Documentos não salvos</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>Não foi possível salvar %n documento, nem agora: %1. Se você sair, as últimas alterações serão perdidas.</numerusform>
            <numerusform>Não foi possível salvar %n documentos, nem agora: %1. Se você sair, as últimas alterações serão perdidas.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>Libere espaço em disco.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>Torne o arquivo do banco de dados gravável novamente ou peça isso a quem administra este computador.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>Feche o programa que bloqueia o banco de dados.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>Corrija a causa indicada na notificação.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>Depois, saia novamente.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>Manter aberto</translation>
    </message>
</context>
</TS>
