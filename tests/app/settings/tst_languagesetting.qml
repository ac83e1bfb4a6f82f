import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: controlComponent
        AppLanguageSettingsControl {
            width: 400
        }
    }

    TestCase {
        name: "AppLanguageSettingsControl"
        when: windowShown

        readonly property ApplicationSettings settings: HomeController.settings
        property string storedLanguage

        function initTestCase() {
            storedLanguage = settings.locale.name
        }

        function init() {
            failOnWarning(/.*/)
        }

        // A changed locale swaps the catalogue: back to the stored one.
        function cleanup() {
            settings.locale = Qt.locale(storedLanguage)
        }

        function makeBox() {
            const box = createTemporaryObject(controlComponent, root).languageBox
            // The stored entry is shown once the current event is handled.
            wait(0)
            return box
        }

        function openPopup(box) {
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            const list = box.popup.contentItem
            tryVerify(() => list.count === box.count)
            return list
        }

        function test_entries_in_order_with_their_notes() {
            const box = makeBox()
            compare(box.width, 233)
            const expected = [
                ["English (English)", "", "en_US"],
                ["Deutsch (German)", "Machinell übersetzt", "de_DE"],
                ["Español (Spanish)", "Traducido automáticamente", "es_ES"],
                ["Français (French)", "Traduit automatiquement", "fr_FR"],
                ["Português (Portuguese)", "Traduzido automaticamente", "pt_BR"],
                ["日本語 (Japanese)", "機械翻訳", "ja_JP"],
                ["한국어 (Korean)", "기계 번역", "ko_KR"],
                ["中文 (Chinese)", "机器翻译", "zh_CN"]
            ]
            compare(box.count, expected.length)
            const list = openPopup(box)
            for (let i = 0; i < expected.length; ++i) {
                const row = list.itemAtIndex(i)
                compare(row.primaryLabel.text, expected[i][0])
                compare(row.secondaryLabel.text, expected[i][1])
                compare(row.hasSecondaryText, i !== 0)
                compare(box.model[i].locale.name, expected[i][2])
            }
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }

        // Each entry's own name, translated name and note draw with an
        // installed font: none shows as empty boxes.
        function test_every_entry_draws_with_a_font() {
            const box = makeBox()
            const list = openPopup(box)
            for (let i = 0; i < box.count; ++i) {
                const row = list.itemAtIndex(i)
                for (const label of [row.primaryLabel, row.secondaryLabel])
                    compare(TestSupport.characters_without_glyph(label.text, label.font), "", label.text)
            }
            box.popup.close()
            tryCompare(box.popup, "visible", false)
        }

        function test_shows_the_stored_language() {
            compare(makeBox().currentIndex, 0)
            settings.locale = Qt.locale("fr")
            const box = makeBox()
            compare(box.currentIndex, 3)
            compare(box.displayText, "Français (Français)")
        }

        function test_choosing_german_writes_its_locale_and_stays_selected() {
            const box = makeBox()
            const list = openPopup(box)
            mouseClick(list.itemAtIndex(1))
            compare(settings.locale.name, Qt.locale("de").name)
            tryCompare(box.popup, "visible", false)
            // The German catalogue replaced the list; the entry is shown again.
            tryCompare(box, "displayText", "Deutsch (Deutsch)")
            compare(box.currentIndex, 1)
            wait(0)
            compare(box.currentIndex, 1)
        }

        function test_unlisted_language_shows_no_selection() {
            settings.locale = Qt.locale("it")
            const box = makeBox()
            compare(box.currentIndex, -1)
            compare(box.displayText, "")
            settings.locale = Qt.locale("en")
            tryCompare(box, "currentIndex", 0)
            settings.locale = Qt.locale("it")
            tryCompare(box, "currentIndex", -1)
        }

        function test_locale_written_elsewhere_moves_the_selection() {
            const box = makeBox()
            settings.locale = Qt.locale("ja")
            tryCompare(box, "currentIndex", 5)
            settings.locale = Qt.locale("zh")
            tryCompare(box, "currentIndex", 7)
            settings.locale = Qt.locale("pt")
            tryCompare(box, "currentIndex", 4)
        }

        function test_two_instances_stay_in_step() {
            const first = makeBox()
            const second = makeBox()
            const list = openPopup(first)
            mouseClick(list.itemAtIndex(2))
            tryCompare(second, "currentIndex", 2)
            tryCompare(first, "currentIndex", 2)
            compare(settings.locale.name, "es_ES")
        }
    }
}
