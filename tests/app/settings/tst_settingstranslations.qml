import QtQuick
import QtQuick.Layouts
import QtTest
import Orvane.App

Item {
    id: root
    width: 1000
    height: 600

    Component {
        id: columnComponent
        ColumnLayout {
            property alias autoUpdate: autoUpdate
            property alias language: language
            property alias csv: csv
            property alias theme: theme
            width: 1000
            AppAutoUpdateSettingControl { id: autoUpdate }
            AppLanguageSettingsControl { id: language }
            AppCsvOptionsSettingsControl { id: csv }
            AppThemeSettingsControl { id: theme }
        }
    }

    TestCase {
        name: "SettingsTranslations"
        when: windowShown

        readonly property ApplicationSettings settings: HomeController.settings
        property string storedLanguage

        function initTestCase() {
            storedLanguage = settings.locale.name
        }

        function cleanupTestCase() {
            settings.locale = Qt.locale(storedLanguage)
        }

        function init() {
            failOnWarning(/.*/)
        }

        // Each id and its text in the running catalogue, as the controls show them.
        function shownTexts(column) {
            const label = name => findChild(column, name).text
            const entries = column.language.languageBox.model
            const translatedName = i => entries[i].text.replace(/^.* \((.*)\)$/, "$1")
            return {
                "app-auto-update-check": label("autoUpdateLabel"),
                "app-auto-update-check-info": label("autoUpdateHelp"),
                "app-language": label("languageLabel"),
                "language-english": translatedName(0),
                "language-german": translatedName(1),
                "language-spanish": translatedName(2),
                "language-french": translatedName(3),
                "language-portuguese": translatedName(4),
                "language-japanese": translatedName(5),
                "language-korean": translatedName(6),
                "language-chinese": translatedName(7),
                "app-csv-option": label("csvOptionLabel"),
                "app-csv-option-default": column.csv.optionBar.model[0],
                "app-csv-option-custom": column.csv.optionBar.model[1],
                "app-csv-option-custom-decimal-point": label("decimalPointLabel"),
                "app-csv-option-custom-delimiter": label("delimiterLabel"),
                "color-theme": label("themeLabel")
            }
        }

        function test_every_id_resolves_in_each_catalogue_data() {
            // The code, and the catalogue's word for "Language".
            return [
                { tag: "en", language: "Language" },
                { tag: "de", language: "Sprache" },
                { tag: "es", language: "Idioma" },
                { tag: "fr", language: "Langue" },
                { tag: "pt", language: "Idioma" },
                { tag: "ja", language: "言語" },
                { tag: "ko", language: "언어" },
                { tag: "zh", language: "语言" }
            ]
        }

        function test_every_id_resolves_in_each_catalogue(data) {
            const column = createTemporaryObject(columnComponent, root)
            settings.locale = Qt.locale(data.tag)
            const texts = shownTexts(column)
            compare(texts["app-language"], data.language)
            for (const id in texts) {
                verify(texts[id] !== "", id)
                verify(texts[id] !== id, id + " shows as itself")
            }
            compare(Object.keys(texts).length, 17)
        }
    }
}
