import QtQuick
import QtQuick.Layouts
import QtQuick.Controls as QQC
import Orvane.Lumivo as L
import Orvane.App

// The user interface language: a box over the offered languages, each shown
// by its own name with the translated name in parentheses and, where the
// translation was made by machine, a note in that language. Choosing one
// writes its locale to the settings; the box follows the stored locale.
ColumnLayout {
    id: control

    readonly property ApplicationSettings settings: HomeController.settings
    readonly property alias languageBox: box
    // Own name, translated name, language code and machine-translation note.
    readonly property var languages: [
        control.language("English", qsTrId("language-english"), "en", ""),
        control.language("Deutsch", qsTrId("language-german"), "de", "Machinell übersetzt"),
        control.language("Español", qsTrId("language-spanish"), "es", "Traducido automáticamente"),
        control.language("Français", qsTrId("language-french"), "fr", "Traduit automatiquement"),
        control.language("Português", qsTrId("language-portuguese"), "pt", "Traduzido automaticamente"),
        control.language("日本語", qsTrId("language-japanese"), "ja", "機械翻訳"),
        control.language("한국어", qsTrId("language-korean"), "ko", "기계 번역"),
        control.language("中文", qsTrId("language-chinese"), "zh", "机器翻译")
    ]

    function language(ownName, translatedName, code, note) {
        return { text: ownName + " (" + translatedName + ")", secondaryText: note, locale: Qt.locale(code) }
    }

    // The first entry whose locale has the stored locale's name; none when
    // the stored language is not offered.
    function showStoredLanguage() {
        const name = control.settings ? control.settings.locale.name : ""
        box.currentIndex = control.languages.findIndex(entry => entry.locale.name === name)
    }

    spacing: L.Theme.spacing

    RowLayout {
        spacing: L.Theme.spacing

        QQC.Label {
            objectName: "languageLabel"
            text: qsTrId("app-language")
        }

        L.ComboBox {
            id: box
            objectName: "languageBox"
            Layout.preferredWidth: 233
            bottomPadding: 0
            bottomInset: 0
            model: control.languages
            textRole: "text"
            secondaryTextRole: "secondaryText"
            onActivated: index => {
                if (control.settings)
                    control.settings.locale = control.languages[index].locale
            }
        }
    }

    // Also after a change of language, once the catalogue has been swapped and
    // the list rebuilt with the new translated names.
    Connections {
        target: control.settings
        function onLocale_changed() { Qt.callLater(control.showStoredLanguage) }
    }

    Component.onCompleted: Qt.callLater(control.showStoredLanguage)
}
