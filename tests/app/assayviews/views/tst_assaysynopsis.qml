import QtQuick
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// The assay synopsis over results made from 96-well absorbance protocols:
// title, logo, result name and the synopsis rows.
Item {
    id: root
    width: 800
    height: 700

    readonly property int textKind: 0
    readonly property int checkKind: 1
    readonly property int infinityKind: 2

    Component {
        id: synopsisComponent
        AssaySynopsis {
            width: 760
        }
    }

    TestCase {
        id: testCase
        name: "AssaySynopsis"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function synopsisOf(assay) {
            const synopsis = createTemporaryObject(synopsisComponent, root, {assay: assay})
            verify(synopsis)
            return synopsis
        }

        function assayNamed(protocolName) {
            return assayFixtures.kelvant_assay(assayFixtures.kelvant_protocol(protocolName), false)
        }

        // The synopsis opened, with its rows laid out.
        function openSynopsis(assay) {
            const synopsis = synopsisOf(assay)
            synopsis.collapsed = false
            const list = findChild(synopsis, "synopsisList")
            tryVerify(() => list.count === assay.metaData.rowCount())
            tryVerify(() => list.height === list.contentHeight && list.height > 0)
            return synopsis
        }

        function rowsOf(synopsis) {
            const list = findChild(synopsis, "synopsisList")
            list.forceLayout()
            const rows = []
            for (let i = 0; i < list.count; ++i)
                rows.push(list.itemAtIndex(i))
            return rows
        }

        function rowNamed(synopsis, translatedName) {
            for (const row of rowsOf(synopsis)) {
                if (row && findChild(row, "synopsisRowName").text === translatedName)
                    return row
            }
            fail("no row " + translatedName)
        }

        function test_title_follows_the_protocol() {
            compare(synopsisOf(assayNamed("Alpha assay")).title, "Alpha assay")
            compare(synopsisOf(assayNamed("<b>x</b>")).title, "<b>x</b>")
            compare(synopsisOf(null).title, "Untitled Result")
        }

        function test_logo_shows_under_three_conditions_data() {
            return [
                {tag: "verified, shown, image", verified: true, hidden: false, image: true, shows: true},
                {tag: "not verified", verified: false, hidden: false, image: true, shows: false},
                {tag: "key hidden", verified: true, hidden: true, image: true, shows: false},
                {tag: "no image", verified: true, hidden: false, image: false, shows: false},
            ]
        }

        function test_logo_shows_under_three_conditions(data) {
            const protocol = assayFixtures.kelvant_protocol("Logo")
            assayFixtures.set_logo(protocol, data.image ? "#2060d0" : "")
            protocol.restriction_policy(Protocol.Logo).hidden = data.hidden
            const synopsis = synopsisOf(assayFixtures.kelvant_assay(protocol, data.verified))
            compare(synopsis.showProtocolLogo, data.shows)
            compare(findChild(synopsis, "logoRow").visible, data.shows)
            compare(synopsis.topContentPadding, data.shows ? -40 : 30)
            if (data.shows) {
                const logo = findChild(synopsis, "protocolLogo")
                compare(logo.width, 100)
                compare(logo.height, 50)
            }
        }

        function test_typing_writes_each_keystroke() {
            const assay = assayNamed("Typing")
            assay.name = ""
            const field = findChild(synopsisOf(assay), "synopsisResultName")
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            keyClick(Qt.Key_A)
            compare(assay.name, "a")
            keyClick(Qt.Key_B)
            compare(assay.name, "ab")
            keyClick(Qt.Key_Backspace)
            compare(assay.name, "a")
        }

        function test_without_a_result_nothing_is_written() {
            const synopsis = synopsisOf(null)
            const field = findChild(synopsis, "synopsisResultName")
            compare(field.text, "")
            compare(synopsis.showProtocolLogo, false)
            compare(findChild(synopsis, "synopsisList").count, 0)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
        }

        function test_text_values_are_looked_up_part_by_part_data() {
            return [
                {tag: "two ids", value: "assay-components-known\u001fassay-components-unknown", shown: "KnownUnknown"},
                {tag: "unknown part", value: "no-such-id\u001fassay-components-control", shown: "no-such-idControl"},
                {tag: "digits", value: "12345", shown: "12345"},
                {tag: "empty parts", value: "\u001f42\u001f\u001f", shown: "42"},
                {tag: "markup", value: "<b>x</b>", shown: "<b>x</b>"},
            ]
        }

        function test_text_values_are_looked_up_part_by_part(data) {
            const assay = assayNamed("Values")
            assayFixtures.add_meta_row(assay, "info", "assay-name", data.value, textKind)
            tryVerify(() => assay.metaData.rowCount() > 0)
            const synopsis = openSynopsis(assay)
            const value = findChild(rowNamed(synopsis, "Result Name"), "synopsisRowValue")
            compare(value.text, data.shown)
            compare(value.textFormat, Text.PlainText)
            verify(value.visible)
        }

        function test_check_and_infinity_rows_show_their_icons() {
            const assay = assayNamed("Icons")
            assayFixtures.add_meta_row(assay, "info", "assay-components-known", "", checkKind)
            assayFixtures.add_meta_row(assay, "info", "assay-components-unknown", "", infinityKind)
            tryVerify(() => assay.metaData.rowCount() >= 2)
            const synopsis = openSynopsis(assay)
            const check = rowNamed(synopsis, "Known")
            const infinity = rowNamed(synopsis, "Unknown")
            verify(findChild(check, "synopsisRowCheck").visible)
            compare(findChild(check, "synopsisRowCheck").name, "check-circle")
            verify(!findChild(check, "synopsisRowInfinity").visible)
            verify(!findChild(check, "synopsisRowValue").visible)
            verify(findChild(infinity, "synopsisRowInfinity").visible)
            compare(findChild(infinity, "synopsisRowInfinity").name, "infinity")
            verify(!findChild(infinity, "synopsisRowCheck").visible)
        }

        function test_one_divider_per_section() {
            const assay = assayNamed("Sections")
            assayFixtures.add_meta_row(assay, "parameters", "assay-components-known", "1", textKind)
            assayFixtures.add_meta_row(assay, "analysis", "assay-components-unknown", "2", textKind)
            assayFixtures.add_meta_row(assay, "info", "assay-components-control", "3", textKind)
            tryVerify(() => assay.metaData.rowCount() >= 3)
            const synopsis = openSynopsis(assay)
            const model = assay.metaData
            const sections = new Set()
            for (let i = 0; i < model.rowCount(); ++i)
                sections.add(model.data(model.index(i, 0), 257))
            verify(sections.size >= 3)
            const list = findChild(synopsis, "synopsisList")
            list.forceLayout()
            let dividers = 0
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.objectName === "synopsisSection" && child.visible) {
                    ++dividers
                    verify(findChild(child, "sectionDivider").gradiated)
                }
            }
            compare(dividers, sections.size)
        }

        // The ids the protocol and the readout write into a synopsis show as
        // texts of the running language, and follow a switch of it.
        function test_protocol_and_readout_ids_show_in_the_running_language() {
            const settings = HomeController.settings
            const regression = assayNamed("Regression ids")
            const direct = assayNamed("Direct ids")
            const rows = [
                [regression, "analysis", "evaluation-method", "evaluation-quantitative"],
                [regression, "analysis", "analysis-method", "analysis-regression"],
                [regression, "info", "measurements-start-time", "2026-12-18 09:00:00"],
                [regression, "info", "measurements-end-time", "2026-12-18 09:05:00"],
                [direct, "analysis", "evaluation-method", "evaluation-none"],
                [direct, "analysis", "analysis-method", "analysis-direct"],
            ]
            for (const [assay, section, name, value] of rows)
                assayFixtures.add_meta_row(assay, section, name, value, textKind)
            const shown = [openSynopsis(regression), openSynopsis(direct)]
            const languages = [
                {locale: "en_US", texts: [
                    [0, "Evaluation Method", "Quantitative"], [0, "Analysis Method", "Regression"],
                    [0, "Measurements started at", "2026-12-18 09:00:00"],
                    [0, "Measurements finished at", "2026-12-18 09:05:00"],
                    [1, "Evaluation Method", "None"], [1, "Analysis Method", "Direct"]]},
                {locale: "de_DE", texts: [
                    [0, "Auswertungsmethode", "Quantitativ"], [0, "Analysemethode", "Regression"],
                    [0, "Messungen gestartet um", "2026-12-18 09:00:00"],
                    [0, "Messungen beendet um", "2026-12-18 09:05:00"],
                    [1, "Auswertungsmethode", "Keine"], [1, "Analysemethode", "Direkt"]]},
            ]
            try {
                for (const language of languages) {
                    settings.locale = Qt.locale(language.locale)
                    for (const [index, name, value] of language.texts) {
                        const row = rowNamed(shown[index], name)
                        compare(findChild(row, "synopsisRowValue").text, value, language.locale + " " + name)
                    }
                }
            } finally {
                settings.locale = Qt.locale("en_US")
            }
        }

        // A kinetic result's duration names its unit in the singular or the
        // plural form of the running language for its count: French counts
        // 0 as singular, English as plural; Japanese has one form.
        function test_the_duration_unit_follows_the_count_in_each_language_data() {
            return [
                {tag: "en 0", locale: "en_US", count: 0, unit: Protocol.Minutes, name: "Duration", shown: "0 minutes"},
                {tag: "en 1", locale: "en_US", count: 1, unit: Protocol.Minutes, name: "Duration", shown: "1 minute"},
                {tag: "en 2", locale: "en_US", count: 2, unit: Protocol.Minutes, name: "Duration", shown: "2 minutes"},
                {tag: "en 5", locale: "en_US", count: 5, unit: Protocol.Minutes, name: "Duration", shown: "5 minutes"},
                {tag: "en 1 h", locale: "en_US", count: 1, unit: Protocol.Hours, name: "Duration", shown: "1 hour"},
                {tag: "en 21 s", locale: "en_US", count: 21, unit: Protocol.Seconds, name: "Duration",
                 shown: "21 seconds"},
                {tag: "fr 0", locale: "fr_FR", count: 0, unit: Protocol.Minutes, name: "Durée", shown: "0 minute"},
                {tag: "fr 1", locale: "fr_FR", count: 1, unit: Protocol.Minutes, name: "Durée", shown: "1 minute"},
                {tag: "fr 2", locale: "fr_FR", count: 2, unit: Protocol.Minutes, name: "Durée", shown: "2 minutes"},
                {tag: "fr 5", locale: "fr_FR", count: 5, unit: Protocol.Minutes, name: "Durée", shown: "5 minutes"},
                {tag: "fr 1 h", locale: "fr_FR", count: 1, unit: Protocol.Hours, name: "Durée", shown: "1 heure"},
                {tag: "de 1", locale: "de_DE", count: 1, unit: Protocol.Minutes, name: "Dauer", shown: "1 Minute"},
                {tag: "de 5", locale: "de_DE", count: 5, unit: Protocol.Minutes, name: "Dauer", shown: "5 Minuten"},
                {tag: "ja 1", locale: "ja_JP", count: 1, unit: Protocol.Minutes, name: "継続時間", shown: "1 分"},
                {tag: "ja 5", locale: "ja_JP", count: 5, unit: Protocol.Minutes, name: "継続時間", shown: "5 分"},
            ]
        }

        function test_the_duration_unit_follows_the_count_in_each_language(data) {
            const protocol = assayFixtures.kelvant_protocol("Kinetic count")
            protocol.measurementMethod = Protocol.Kinetic
            protocol.kineticDurationUnit = data.unit
            protocol.kineticDurationValue = data.count
            const assay = assayFixtures.kelvant_assay(protocol, false)
            assayFixtures.add_protocol_meta(assay)
            tryVerify(() => assay.metaData.rowCount() > 0)
            const synopsis = openSynopsis(assay)
            const settings = HomeController.settings
            try {
                settings.locale = Qt.locale(data.locale)
                const value = findChild(rowNamed(synopsis, data.name), "synopsisRowValue")
                compare(value.text, data.shown)
            } finally {
                settings.locale = Qt.locale("en_US")
            }
        }

        function test_collapsing_hides_the_rows_and_keeps_the_name() {
            const assay = assayNamed("Collapse")
            assayFixtures.add_meta_row(assay, "info", "assay-name", "1", textKind)
            tryVerify(() => assay.metaData.rowCount() > 0)
            const synopsis = synopsisOf(assay)
            const information = findChild(synopsis, "informationColumn")
            compare(synopsis.collapsed, true)
            tryCompare(information, "height", 0)
            synopsis.collapsed = false
            tryVerify(() => information.height > 0 && information.opacity === 1)
            mouseClick(findChild(synopsis, "collapseButton"))
            compare(synopsis.collapsed, true)
            tryCompare(information, "height", 0)
            tryCompare(information, "opacity", 0)
            const field = findChild(synopsis, "synopsisResultName")
            verify(field.visible && field.height > 0)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Z)
            verify(assay.name.endsWith("z"))
        }
    }
}
