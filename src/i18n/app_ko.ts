<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>향후 애플리케이션 버전의 데이터베이스가 감지되었습니다.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application's protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>이 애플리케이션의 프로토콜 및 결과 데이터베이스가 최신 버전에서 사용되었습니다. 일부 데이터가 누락될 수 있지만 버전 %1 이상을 다시 설치하면 다시 사용할 수 있습니다.</translation>
    </message>
    <message id="notification-title-database-damaged">
        <source>The database was damaged and has been rebuilt.</source>
        <translation>데이터베이스가 손상되어 다시 구성되었습니다.</translation>
    </message>
    <message id="notification-message-database-damaged" numerus="yes">
        <source>%n document(s) could not be read. A copy of the damaged database was kept at %1.</source>
        <translation>
            <numerusform>문서 %n개를 읽을 수 없었습니다. 손상된 데이터베이스의 사본이 %1에 보관되었습니다.</numerusform>
        </translation>
    </message>
    <message id="action-open-folder">
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="database-notices">
        <source>Database notices</source>
        <translation>데이터베이스 알림</translation>
    </message>
    <message id="notification-title-database-not-rescued">
        <source>The database is damaged and could not be rescued.</source>
        <translation>데이터베이스가 손상되어 복구할 수 없었습니다.</translation>
    </message>
    <message id="notification-message-database-not-rescued-no-room">
        <source>There is not enough free room on the disk to rescue it: the rescue needs %1. The documents that can be read are listed, but no change is stored. Make room and start Pimrose again.</source>
        <translation>디스크의 여유 공간이 부족하여 복구할 수 없습니다. 복구에는 %1이(가) 필요합니다. 읽을 수 있는 문서는 표시되지만 변경 사항은 저장되지 않습니다. 공간을 확보한 후 Pimrose를 다시 시작하십시오.</translation>
    </message>
    <message id="notification-message-database-not-rescued">
        <source>The rescue failed: %1. The documents that can be read are listed, but no change is stored.</source>
        <translation>복구에 실패했습니다: %1. 읽을 수 있는 문서는 표시되지만 변경 사항은 저장되지 않습니다.</translation>
    </message>
    <message id="database-open-failed-title">
        <source>The database cannot be opened</source>
        <translation>데이터베이스를 열 수 없습니다</translation>
    </message>
    <message id="database-open-failed-message">
        <source>Pimrose cannot open its database %1 and has to close. The file was left as it is.

Cause: %2</source>
        <translation>Pimrose가 데이터베이스 %1을(를) 열 수 없어 종료됩니다. 파일은 변경되지 않았습니다.

원인: %2</translation>
    </message>
    <message id="database-open-failed-cause-damaged">
        <source>the file is damaged or is not a database</source>
        <translation>파일이 손상되었거나 데이터베이스가 아닙니다</translation>
    </message>
    <message id="database-open-failed-cause-unwritable">
        <source>the file or its folder cannot be read or written</source>
        <translation>파일 또는 해당 폴더를 읽거나 쓸 수 없습니다</translation>
    </message>
    <message id="profile-in-use-title">
        <source>Pimrose is already running</source>
        <translation>Pimrose가 이미 실행 중입니다</translation>
    </message>
    <message id="profile-in-use-message">
        <source>Pimrose is already running with this data folder:
%1

Use the Pimrose window that is open. This start ends without changing anything.</source>
        <translation>Pimrose가 이미 이 데이터 폴더로 실행 중입니다:
%1

열려 있는 Pimrose 창을 사용하십시오. 이 실행은 아무것도 변경하지 않고 종료됩니다.</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>범위 초과</translation>
    </message>
    <message id="quantity-fit-failed">
        <source>Fit failed</source>
        <translation>피팅 실패</translation>
    </message>
    <message id="reading-left-out">
        <source>Left out</source>
        <translation>제외됨</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. 판독</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>희석</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>키네틱</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>큐벳</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message id="container-type-plate-96">
        <source>96-well plate</source>
        <translation>96웰 플레이트</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>제목 없는 프로토콜</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>제목 없는 결과</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>파장이 없습니다</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>피팅 방법이 없습니다</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>모든 표준이 정의되지 않았습니다.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>정의된 표준이 없습니다.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>모든 피팅 매개변수가 정의되지 않았습니다.</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>선택된 필터 세트가 없습니다</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>프로토콜과 장치의 파장이 다릅니다</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>프로토콜과 장치의 필터 세트가 다릅니다</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>희석 배수</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>장치 오류</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further information available. Please retry. If this error persists, please contact support.</source>
        <translation>추가 정보가 없습니다. 다시 시도하십시오. 오류가 계속되면 지원팀에 문의하십시오.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>추가 정보</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The device is no longer initialized. Please remove the cuvette to initialize the device.</source>
        <translation>장치가 더 이상 초기화되어 있지 않습니다. 장치를 초기화하려면 큐벳을 제거하십시오.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The device is no longer initialized. Please navigate to Device Manager to initialize the device.</source>
        <translation>장치가 더 이상 초기화되어 있지 않습니다. 장치를 초기화하려면 장치 관리자로 이동하십시오.</translation>
    </message>
    <message id="device-type">
        <source>Device type</source>
        <translation>장치 유형</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>일련 번호</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is invalid.</source>
        <translation>파일 내용이 올바르지 않습니다.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was made by another application or version (%1).</source>
        <translation>이 파일은 다른 애플리케이션 또는 버전(%1)에서 만들어졌습니다.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>위치</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>희석</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>표준 농도</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>보정 #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>보정</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>보정 평균</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 값</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>평균 B0 값</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>측정 변동</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>농도 변동</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 값</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>측정 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>블랭크 보정</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>통과</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>수식 편집기</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>기호</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>연산자</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>미만</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>초과</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>이하</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>이상</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>자동 블랭크 보정</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>모든 측정값은 블랭크 측정으로 보정됩니다.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>수동 희석 계산</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>희석 계수는 결과에 자동으로 곱해지지 않습니다.</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>큐벳이 장치 안에 있는지 확인하고 다시 시도를 눌러 계속하십시오.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>슬롯 비우기</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>빈 슬롯에서 보정을 시작할 수 있도록 장치에 플레이트가 없는지 확인하십시오.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>정확한 측정을 위해 장비가 광학계를 보정하고 있습니다.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>플레이트 삽입</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>측정을 계속하려면 준비된 플레이트를 삽입하십시오.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>플레이트 측정</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>설정된 모든 파장에서 흡광도를 측정하고 있습니다.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>선택된 신호 파장 없음</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>프로토콜 설정에서 신호 파장을 하나 이상 설정하십시오.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>장치를 확인하십시오.</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message id="synopsis-time-seconds" numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>초</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-minutes" numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>분</numerusform>
        </translation>
    </message>
    <message id="synopsis-time-hours" numerus="yes">
        <source>hour(s)</source>
        <translation>
            <numerusform>시간</numerusform>
        </translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>농도 곡선</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>표준</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>분석 검증</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Device Orientation</source>
        <translation>장치 방향 확인</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>Ensure the device is correctly oriented before starting the measurement.</source>
        <translation>측정을 시작하기 전에 장치의 방향이 올바른지 확인하십시오.</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>판독</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>Fluorescence measurement for all configured filter sets is now in progress.</source>
        <translation>구성된 모든 필터 세트에 대한 형광 측정이 진행 중입니다.</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Please configure at least one filter set in protocol setup that matches a device filter set.</source>
        <translation>프로토콜 설정에서 장치 필터 세트와 일치하는 필터 세트를 하나 이상 구성하십시오.</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>상단 판독</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>하단 판독</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry.</source>
        <translation>예상 방향: %1. 감지된 방향: %2. 장치 방향을 변경한 후 확인을 눌러 다시 시도하십시오.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>앱을 실행할 때마다 업데이트를 확인하고 다운로드를 제안합니다.</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV 옵션</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>소수점</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>탐색 표시/숨기기</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>프로토콜</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let's Get You Started</source>
        <translation>시작해 볼까요</translation>
    </message>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>소프트웨어 업데이트 확인</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>장치를 연결하세요</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below.</source>
        <translation>맞춤형 소프트웨어 환경을 제공할 수 있도록 장치를 USB로 컴퓨터에 연결하세요. 아직 장치가 없다면 아래 목록에서 사용할 장치를 선택하세요.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>사용 가능한 장치가 없나요?</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>워크플로</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>여기에서 분석 과정을 안내하는 워크플로를 설계할 수 있습니다.</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>워크플로 단계 추가</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>제목</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>워크플로 단계 삭제</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>분석 검증</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>새 검증</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>검증 삭제</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>날짜순 정렬</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>최근 수정 항목 먼저</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>측정 방법</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>엔드포인트</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>키네틱</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>무기한 실행</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>키네틱 분석은 수동으로 중지할 때까지 실행됩니다.</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>블랭크 측정</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>판독 중에 사용자에게 블랭크 대조 큐벳을 측정하라는 메시지가 표시됩니다.</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>샘플 삭제</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>표준 삭제</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>분석 구성 요소</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>알려진 항목</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>알 수 없는 항목</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>대조군</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 계산</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all other measurements</source>
        <translation>평균 측정값을 다른 모든 측정값에서 빼기</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>결과 이름</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>파장</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>추천</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>자동 측정</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>큐벳을 장치에 넣으면 측정이 자동으로 시작됩니다.</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>플레이트를 장치에 넣으면 측정이 자동으로 시작됩니다.</translation>
    </message>
    <message id="flu-filter-set">
        <source>Filter Set</source>
        <translation>필터 세트</translation>
    </message>
    <message id="flu-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>녹색 채널</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>빠름</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>고감도</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>초고감도</translation>
    </message>
    <message id="flu-integration-time-custom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="flu-integration-time">
        <source>Integration Time</source>
        <translation>적분 시간</translation>
    </message>
    <message id="flu-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>적분 시간 (ms)</translation>
    </message>
    <message id="flu-readout-orientation">
        <source>Readout Orientation</source>
        <translation>판독 방향</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>신호 파장</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>기준 파장</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>샘플 파장과 기준 파장은 같을 수 없습니다. 그런 측정은 항상 0OD가 됩니다.</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>장치를 연결하세요</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>프로토콜</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>프로토콜 없이 측정</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>프로토콜을 선택하세요</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>장치 관리자로 이동</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>큐벳 감지됨</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>장치 초기화됨</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>플레이트 감지됨</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>온도</translation>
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
        <translation>분석 매개변수</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>평가 방법</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>정량</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>피팅 방법</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>포인트 투 포인트</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>선형 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>2차 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>3차 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>자연 스플라인</translation>
    </message>
    <message id="fitting-error-no-method">
        <source>No fitting method is chosen: the standard curve cannot be fitted.</source>
        <translation>피팅 방법이 선택되지 않아 표준 곡선을 피팅할 수 없습니다.</translation>
    </message>
    <message id="fitting-error-too-few-standards">
        <source>Too few standards with a reading for this fitting method: the standard curve cannot be fitted.</source>
        <translation>이 피팅 방법에 측정값이 있는 표준이 너무 적어 표준 곡선을 피팅할 수 없습니다.</translation>
    </message>
    <message id="fitting-error-spline-not-a-function">
        <source>The spline cannot follow these standards: its curve turns back between them. Choose another fitting method.</source>
        <translation>스플라인이 이 표준들을 따를 수 없습니다. 곡선이 표준 사이에서 되돌아갑니다. 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fitting-error-failed">
        <source>The standard curve could not be fitted to these standards. Choose another fitting method.</source>
        <translation>이 표준들에 표준 곡선을 피팅할 수 없습니다. 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fitting-warning-five-parameters-few-standards">
        <source>Five parameters need at least five standards: with fewer, the curve depends on chance.</source>
        <translation>다섯 개의 매개변수에는 최소 다섯 개의 표준이 필요합니다. 그보다 적으면 곡선이 우연에 좌우됩니다.</translation>
    </message>
    <message id="weight-mode-unit">
        <source>None (equal weights)</source>
        <translation>없음(동일 가중치)</translation>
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
        <translation>상수항을 0으로 고정</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>방정식의 상수항을 0으로 고정하여 검량선이 원점을 지나도록 합니다.</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>가중치</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>미리 정의된 표준 곡선 사용</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>분석 방법</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>직접</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>회귀</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>측정 횟수</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>희석 배수</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>측정 중에 사용자가 각 샘플의 희석 배수를 설정할 수 있습니다.</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>표준 측정</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>측정 중에 사용자에게 표준 교정 큐벳을 측정하라는 안내가 표시됩니다.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>평가 수식</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>측정</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>사전 정의</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>추가 설정 표시</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>확대 모드를 켭니다. 그래프에서 클릭하고 끌어 선택한 영역을 확대합니다.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>확대/축소 초기화</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot's visible area.</source>
        <translation>이동 모드를 켭니다. 그래프에서 클릭하고 끌어 보이는 영역을 이동합니다.</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X축</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y축</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>로그</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>히트맵 설정 표시</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>척도</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>플레이트 레이아웃</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>반복</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>다음에 지정할 번호</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>대기 중</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>측정 시작</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>측정 삭제</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>프로토콜 워크플로</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>큐벳을 넣으면 동역학 측정이 시작됩니다.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>큐벳을 넣고 실행 버튼을 눌러 동역학 측정을 시작하십시오.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="workflow-error-reinsert-cuvette">
        <source>Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in.</source>
        <translation>&apos;%1&apos;을(를) 누른 다음 큐벳을 꺼냈다가 다시 넣으십시오. 넣을 때 측정됩니다.</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>무기한 실행</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>측정 계속</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>측정 일시 중지</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>동역학 중지</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>타이머 건너뛰기</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>판독 완료</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>앱 설정</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>장치 관리자</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>현재 앱 버전 %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>앱 로그 내보내기</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>압축된 로그 파일</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>제품 참조 번호</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>장치 진단</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>진단을 실행하기 전에 장치가 비어 있고 닫혀 있는지 확인하십시오. 이 과정은 최대 1분이 걸릴 수 있습니다.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>장치 진단 보고서 생성</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>장치 진단 보고서 내보내기</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>텍스트 파일</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>장치의 펌웨어가 손상되었습니다. 장치를 업데이트하십시오.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>장치가 더 이상 초기화되어 있지 않습니다. 정상 작동을 재개하려면 오른쪽 버튼으로 장치를 초기화하십시오.</translation>
    </message>
    <message id="device-initialize-failed">
        <source>The device could not be initialized.</source>
        <translation>장치를 초기화할 수 없습니다.</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>형식</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message id="action-save-app-format">
        <source>Save in App Format</source>
        <translation>앱 형식으로 저장</translation>
    </message>
    <message id="file-dialog-filter-result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>분석 가져오기</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>분석 내보내기</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from '%1' failed.</source>
        <translation>'%1'에서 가져오지 못했습니다.</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to '%1' failed.</source>
        <translation>'%1'(으)로 내보내지 못했습니다.</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>플레이트 결과</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>그래프 결과</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>표 형식 결과</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>프로토콜 세부 정보</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>검증 기관</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>프로토콜 이름</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>즐겨찾기로 표시</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>공급업체 로고</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>공급업체 이름</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>프로토콜 설명</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>매뉴얼 링크</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>브라우저에서 매뉴얼 링크 열기</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>마지막 변경</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>측정 유형</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>용기 유형</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>비밀번호는 비워 둘 수 없습니다</translation>
    </message>
    <message id="prompt-locked-analysis-reset">
        <source>This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it.</source>
        <translation>이 변경은 프로토콜 잠금으로 보호되는 설정을 초기화합니다. 변경하려면 프로토콜의 잠금을 해제하십시오.</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>개별 프로토콜 설정을 변경으로부터 보호하거나 모두 숨깁니다. 숨겨진 설정은 각자의 값을 유지합니다. 또한 이 대화 상자의 설정을 보호하는 비밀번호를 설정할 수 있습니다.</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>프로토콜 잠금</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>프로토콜 가져오기</translation>
    </message>
    <message id="file-dialog-filter-protocol">
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>프로토콜 내보내기</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>필터가 지원되지 않습니다</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>장치가 사용 중입니다</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>사용 가능한 장치</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>최신</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>업데이트 적용</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>이 장치가 유일하게 연결된 장치일 때만 업데이트가 가능합니다. 다른 %1 장치의 연결을 해제하십시오.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>펌웨어 업데이트에 실패했습니다. 다시 시도하십시오. 진행 중에는 장치를 연결된 상태로 유지하고 다른 장치를 연결하거나 분리하지 마십시오.</translation>
    </message>
    <message id="device-fw-update-no-firmware">
        <source>The update package holds no firmware for this device. The device keeps its firmware.</source>
        <translation>업데이트 패키지에 이 장치용 펌웨어가 없습니다. 장치는 기존 펌웨어를 유지합니다.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>펌웨어 업데이트 확인에 실패했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>펌웨어가 업데이트되었습니다.</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>직접</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>회귀</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>정량</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurements started at</source>
        <translation>측정 시작 시각</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurements finished at</source>
        <translation>측정 종료 시각</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>Constant term forced to zero</source>
        <translation>상수항을 0으로 고정</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>Weighting 1/y</source>
        <translation>가중치 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>Weighting 1/y²</source>
        <translation>가중치 1/y²</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message id="delete-confirmation-message">
        <source>'%1' will be deleted permanently. This cannot be undone.</source>
        <translation>'%1'이(가) 영구적으로 삭제됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="delete-protocol-confirmation-title">
        <source>Delete Protocol</source>
        <translation>프로토콜 삭제</translation>
    </message>
    <message id="delete-result-confirmation-title">
        <source>Delete Result</source>
        <translation>결과 삭제</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="software-update-checking">
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message id="software-update-none-available">
        <source>No update available</source>
        <translation>사용 가능한 업데이트가 없습니다</translation>
    </message>
    <message id="software-update-available">
        <source>An update is available</source>
        <translation>업데이트를 사용할 수 있습니다</translation>
    </message>
    <message id="software-update-check-failed">
        <source>The update check failed</source>
        <translation>업데이트 확인에 실패했습니다</translation>
    </message>
    <message id="notification-title-document-not-stored">
        <source>A document could not be stored.</source>
        <translation>문서를 저장할 수 없습니다.</translation>
    </message>
    <message id="notification-title-document-not-deleted">
        <source>A document could not be deleted.</source>
        <translation>문서를 삭제할 수 없습니다.</translation>
    </message>
    <message id="notification-message-protocol-not-stored">
        <source>The protocol '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>프로토콜 '%1'을(를) 저장할 수 없습니다: %2. 목록에 남아 있으며 다시 저장할 수 있게 되면 바로 저장됩니다.</translation>
    </message>
    <message id="notification-message-assay-not-stored">
        <source>The result '%1' could not be stored: %2. It stays listed and is stored as soon as storing works again.</source>
        <translation>결과 '%1'을(를) 저장할 수 없습니다: %2. 목록에 남아 있으며 다시 저장할 수 있게 되면 바로 저장됩니다.</translation>
    </message>
    <message id="notification-message-protocol-not-deleted">
        <source>The protocol '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>프로토콜 '%1'을(를) 데이터베이스에서 삭제할 수 없습니다: %2. 다시 저장할 수 있게 되면 바로 삭제됩니다.</translation>
    </message>
    <message id="notification-message-assay-not-deleted">
        <source>The result '%1' could not be deleted from the database: %2. It is deleted as soon as storing works again.</source>
        <translation>결과 '%1'을(를) 데이터베이스에서 삭제할 수 없습니다: %2. 다시 저장할 수 있게 되면 바로 삭제됩니다.</translation>
    </message>
    <message id="notification-title-documents-not-stored" numerus="yes">
        <source>%n document(s) could not be stored.</source>
        <translation>
            <numerusform>문서 %n개를 저장할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message id="notification-title-documents-not-deleted" numerus="yes">
        <source>%n document(s) could not be deleted.</source>
        <translation>
            <numerusform>문서 %n개를 삭제할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message id="notification-message-documents-not-stored">
        <source>%1 could not be stored: %2. They stay listed and are stored as soon as storing works again.</source>
        <translation>%1을(를) 저장할 수 없습니다: %2. 목록에 남아 있으며 다시 저장할 수 있게 되면 바로 저장됩니다.</translation>
    </message>
    <message id="notification-message-documents-not-deleted">
        <source>%1 could not be deleted from the database: %2. They are deleted as soon as storing works again.</source>
        <translation>%1을(를) 데이터베이스에서 삭제할 수 없습니다: %2. 다시 저장할 수 있게 되면 바로 삭제됩니다.</translation>
    </message>
    <message id="store-failure-cause-disk-full">
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message id="store-failure-cause-read-only">
        <source>the database file cannot be written (it is read-only)</source>
        <translation>데이터베이스 파일에 쓸 수 없습니다(읽기 전용)</translation>
    </message>
    <message id="store-failure-cause-locked">
        <source>another program keeps the database locked</source>
        <translation>다른 프로그램이 데이터베이스를 잠그고 있습니다</translation>
    </message>
    <message id="store-failure-cause-damaged">
        <source>the database file is damaged</source>
        <translation>데이터베이스 파일이 손상되었습니다</translation>
    </message>
    <message id="store-failure-cause-other">
        <source>the database reported an error (%1)</source>
        <translation>데이터베이스에서 오류를 보고했습니다(%1)</translation>
    </message>
    <message id="unstored-documents-dialog-title">
        <source>Documents not stored</source>
        <translation>저장되지 않은 문서</translation>
    </message>
    <message id="unstored-documents-dialog-message" numerus="yes">
        <source>%n document(s) could not be stored, even now: %1. If you quit, their latest changes are lost.</source>
        <translation>
            <numerusform>문서 %n개를 지금도 저장할 수 없습니다: %1. 종료하면 최근 변경 내용이 손실됩니다.</numerusform>
        </translation>
    </message>
    <message id="unstored-documents-advice-disk-full">
        <source>Free some disk space.</source>
        <translation>디스크 공간을 확보하십시오.</translation>
    </message>
    <message id="unstored-documents-advice-read-only">
        <source>Make the database file writable again, or ask whoever looks after this computer to do so.</source>
        <translation>데이터베이스 파일을 다시 쓸 수 있게 하거나 이 컴퓨터의 관리자에게 요청하십시오.</translation>
    </message>
    <message id="unstored-documents-advice-locked">
        <source>Close the program that holds the database.</source>
        <translation>데이터베이스를 잠근 프로그램을 닫으십시오.</translation>
    </message>
    <message id="unstored-documents-advice-other">
        <source>Put right the cause that the notification names.</source>
        <translation>알림에 표시된 원인을 해결하십시오.</translation>
    </message>
    <message id="unstored-documents-dialog-then-quit">
        <source>Then quit again.</source>
        <translation>그런 다음 다시 종료하십시오.</translation>
    </message>
    <message id="action-quit-anyway">
        <source>Quit anyway</source>
        <translation>그래도 종료</translation>
    </message>
    <message id="action-keep-open">
        <source>Keep open</source>
        <translation>열어 두기</translation>
    </message>
</context>
</TS>
