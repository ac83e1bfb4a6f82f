<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name></name>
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
</context>
</TS>
