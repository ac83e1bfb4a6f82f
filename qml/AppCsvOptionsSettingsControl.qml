import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import Orvane.Lumivo as L
import Orvane.App

// The separators of CSV exports: the default ones or the user's own decimal
// point and delimiter, one character each. The choice and the characters are
// written as the user makes them; the fields show the stored characters
// whenever they are not being edited.
RowLayout {
    id: control

    property real characterInputWidth: 40
    readonly property ApplicationSettings settings: HomeController.settings
    readonly property var csvOptions: settings ? settings.csvOptions : null
    readonly property alias optionBar: optionBar
    readonly property alias decimalPointField: decimalPointField
    readonly property alias delimiterField: delimiterField

    // A one-character field: right-aligned, showing `storedText` while it
    // does not have the focus; an edit that ends with exactly one character
    // other than a line break is handed on as `characterEdited`. An empty
    // field or a second character never finishes the edit.
    component CharacterField: L.TextField {
        id: field

        property string storedText
        signal characterEdited(string character)

        horizontalAlignment: TextInput.AlignRight
        selectByMouse: true
        validator: RegularExpressionValidator { regularExpression: /[^\r\n]/ }
        onEditingFinished: {
            if (acceptableInput)
                characterEdited(text)
        }

        Binding on text {
            when: !field.activeFocus
            value: field.storedText
            restoreMode: Binding.RestoreNone
        }
    }

    Layout.fillWidth: true
    spacing: L.Theme.spacing

    QQC.Label {
        objectName: "csvOptionLabel"
        bottomPadding: 5
        text: qsTrId("app-csv-option")
    }

    L.SelectionBar {
        id: optionBar
        objectName: "csvOptionBar"
        model: [qsTrId("app-csv-option-default"), qsTrId("app-csv-option-custom")]
        onActivated: index => {
            if (control.csvOptions)
                control.csvOptions.customEnabled = index === 1
        }

        Binding on currentIndex {
            when: control.visible && control.csvOptions !== null
            value: control.csvOptions && control.csvOptions.customEnabled ? 1 : 0
            restoreMode: Binding.RestoreNone
        }
    }

    RowLayout {
        objectName: "decimalPointGroup"
        spacing: L.Theme.padding
        visible: control.csvOptions !== null && control.csvOptions.customEnabled

        QQC.Label {
            objectName: "decimalPointLabel"
            text: qsTrId("app-csv-option-custom-decimal-point")
        }

        CharacterField {
            id: decimalPointField
            objectName: "decimalPointField"
            Layout.preferredWidth: control.characterInputWidth
            storedText: control.csvOptions ? control.csvOptions.decimalPoint : ""
            onCharacterEdited: character => control.csvOptions.decimalPoint = character
        }
    }

    RowLayout {
        objectName: "delimiterGroup"
        spacing: L.Theme.padding
        visible: control.csvOptions !== null && control.csvOptions.customEnabled

        QQC.Label {
            objectName: "delimiterLabel"
            text: qsTrId("app-csv-option-custom-delimiter")
        }

        CharacterField {
            id: delimiterField
            objectName: "delimiterField"
            Layout.preferredWidth: control.characterInputWidth
            storedText: control.csvOptions ? control.csvOptions.delimiter : ""
            onCharacterEdited: character => control.csvOptions.delimiter = character
        }
    }

    L.Spacer {
        objectName: "csvOptionSpacer"
    }
}
