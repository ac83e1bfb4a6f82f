import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.TestSupport

// The document selector as the pages place it: over the protocol controller's
// list with its search text and sorting tied both ways to the list, and over
// the result controller's assays.
Item {
    id: root
    width: 420
    height: 700

    readonly property int pimrose: 0

    Component {
        id: protocolSelectorComponent

        DocumentSelector {
            id: selector
            anchors.fill: parent
            model: ProtocolController.protocols
            documentFromModelData: modelData => modelData.protocol
            currentDocument: ProtocolController.current_protocol
            onFilterTextChanged: ProtocolController.protocols.filter = filterText
            onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue

            Binding {
                target: selector
                property: "filterText"
                value: ProtocolController.protocols.filter
            }
            Binding {
                target: selector
                property: "sortingValue"
                value: ProtocolController.protocols.sorting
            }
        }
    }

    Component {
        id: assaySelectorComponent

        DocumentSelector {
            id: selector
            anchors.fill: parent
            model: ResultController.assays
            documentFromModelData: modelData => modelData.assay
            currentDocument: ResultController.current_assay
            newVisible: false
            onFilterTextChanged: ResultController.assays.filter = filterText
            onSortingValueChanged: ResultController.assays.sorting = sortingValue

            Binding {
                target: selector
                property: "filterText"
                value: ResultController.assays.filter
            }
            Binding {
                target: selector
                property: "sortingValue"
                value: ResultController.assays.sorting
            }
        }
    }

    SignalSpy {
        id: spy
    }

    // As wide as the pages make the selector.
    Item {
        id: pageColumn
        width: 300
        height: 700
    }

    TestCase {
        id: testCase
        name: "DocumentSelector"
        when: windowShown

        property string storedLanguage: ""

        function initTestCase() {
            storedLanguage = HomeController.settings.locale.name
        }

        function init() {
            failOnWarning(/.*/)
        }

        function cleanup() {
            HomeController.settings.locale = Qt.locale(storedLanguage)
            ProtocolController.protocols.filter = ""
            ProtocolController.protocols.sorting = DocumentSortFilterModel.SortByDate
            while (ProtocolController.protocols.rowCount() > 0) {
                ProtocolController.current_protocol = listedProtocol(0)
                ProtocolController.delete_current_protocol()
            }
            ProtocolController.current_protocol = null
        }

        function listedProtocol(row) {
            const list = ProtocolController.protocols
            return list.data(list.index(row, 0), 258)
        }

        // A stored single-sample protocol named `name`, made current.
        function newProtocol(name) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(pimrose)
            const protocol = ProtocolController.current_protocol
            verify(protocol instanceof PimroseProtocol)
            protocol.name = name
            return protocol
        }

        function protocolSelector() {
            const selector = createTemporaryObject(protocolSelectorComponent, root)
            verify(selector)
            return selector
        }

        function list(selector) {
            return findChild(selector, "documentList")
        }

        // The names the list shows, top to bottom, once it shows `count`.
        function shownNames(selector, count) {
            const view = list(selector)
            tryCompare(view, "count", count)
            view.forceLayout()
            const names = []
            for (let i = 0; i < view.count; ++i)
                names.push(view.itemAtIndex(i).primaryLabel.text)
            return names
        }

        function entryOf(selector, name) {
            const view = list(selector)
            view.forceLayout()
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item && item.primaryLabel.text === name)
                    return item
            }
            return null
        }

        function sectionLabels(selector) {
            const view = list(selector)
            view.forceLayout()
            const labels = []
            const items = view.contentItem.children
            const found = []
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === "sectionHeader" && items[i].visible)
                    found.push(items[i])
            }
            found.sort((a, b) => a.y - b.y)
            for (const header of found)
                labels.push(findChild(header, "sectionLabel").text)
            return labels
        }

        function test_a_long_list_makes_entries_only_for_the_rows_in_view() {
            const selector = protocolSelector()
            const view = list(selector)
            for (let i = 0; i < 30; ++i)
                newProtocol("Protocol " + i)
            tryCompare(view, "count", 30)
            // A few frames, so that the list has laid out all it will.
            for (let frame = 0; frame < 3; ++frame) {
                view.forceLayout()
                waitForRendering(view)
            }
            verify(view.height < selector.height, "the list stays inside the selector")
            verify(view.contentHeight > view.height, "thirty entries are longer than the view")
            verify(view.itemAtIndex(0) !== null)
            compare(view.itemAtIndex(29), null, "an entry far below the view is not made")

            // Scrolled down by the wheel, the last entry is made and shown.
            for (let turns = 0; turns < 20 && !view.atYEnd; ++turns)
                mouseWheel(view, view.width / 2, view.height / 2, 0, -360)
            tryVerify(() => view.atYEnd)
            const last = view.itemAtIndex(29)
            verify(last !== null)
            verify(last.y + last.height > view.contentY && last.y < view.contentY + view.height)
        }

        function test_typing_filters_the_model_and_clearing_shows_all() {
            newProtocol("Albumin")
            newProtocol("Bradford")
            newProtocol("Lowry")
            const selector = protocolSelector()
            compare(shownNames(selector, 3).length, 3)
            const field = findChild(selector, "filterField")
            compare(field.placeholderText, "Search")
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            compare(field.placeholderText, "")
            keyClick(Qt.Key_B)
            compare(ProtocolController.protocols.filter, "b")
            compare(shownNames(selector, 2).sort(), ["Albumin", "Bradford"])
            keyClick(Qt.Key_R)
            compare(ProtocolController.protocols.filter, "br")
            compare(shownNames(selector, 1), ["Bradford"])
            mouseClick(findChild(field, "clearButton"))
            compare(ProtocolController.protocols.filter, "")
            compare(shownNames(selector, 3).length, 3)
        }

        function test_filter_set_on_the_model_shows_in_the_field() {
            const selector = protocolSelector()
            ProtocolController.protocols.filter = "lab"
            compare(findChild(selector, "filterField").text, "lab")
            compare(selector.filterText, "lab")
        }

        function test_both_sort_orders_follow_the_chooser() {
            newProtocol("Beta")
            newProtocol("alpha")
            newProtocol("Gamma")
            const selector = protocolSelector()
            compare(shownNames(selector, 3), ["Gamma", "alpha", "Beta"])
            const chooser = findChild(selector, "sortingComboBox")
            tryCompare(chooser, "currentIndex", 0)

            mouseClick(findChild(selector, "sortButton"))
            tryCompare(chooser.popup, "opened", true)
            const popupList = findChild(chooser.popup.contentItem, "comboList") ?? chooser.popup.contentItem
            tryVerify(() => popupList.itemAtIndex(1) !== null)
            compare(popupList.itemAtIndex(0).leftIcon.name, "check-circle")
            compare(popupList.itemAtIndex(1).leftIcon.name, "")
            compare(popupList.itemAtIndex(1).secondaryLabel.text, "A - Z")
            mouseClick(popupList.itemAtIndex(1))
            tryCompare(chooser.popup, "visible", false)
            compare(ProtocolController.protocols.sorting, DocumentSortFilterModel.SortByName)
            compare(shownNames(selector, 3), ["alpha", "Beta", "Gamma"])

            mouseClick(findChild(selector, "sortButton"))
            tryCompare(chooser.popup, "opened", true)
            tryVerify(() => popupList.itemAtIndex(1) !== null)
            compare(popupList.itemAtIndex(1).leftIcon.name, "check-circle")
            compare(popupList.itemAtIndex(0).leftIcon.name, "")
            mouseClick(popupList.itemAtIndex(0))
            tryCompare(chooser.popup, "visible", false)
            compare(ProtocolController.protocols.sorting, DocumentSortFilterModel.SortByDate)
            compare(shownNames(selector, 3), ["Gamma", "alpha", "Beta"])
        }

        function test_sorting_set_on_the_model_moves_the_mark() {
            const selector = protocolSelector()
            const chooser = findChild(selector, "sortingComboBox")
            ProtocolController.protocols.sorting = DocumentSortFilterModel.SortByName
            compare(selector.sortingValue, DocumentSortFilterModel.SortByName)
            tryCompare(chooser, "currentIndex", 1)
        }

        function test_hidden_sorting_hides_the_sort_button() {
            const selector = protocolSelector()
            verify(findChild(selector, "sortButton").visible)
            selector.sortingVisible = false
            verify(!findChild(selector, "sortButton").visible)
        }

        function test_starred_protocols_are_grouped() {
            const starred = newProtocol("Starred")
            newProtocol("Plain")
            const selector = protocolSelector()
            compare(shownNames(selector, 2), ["Plain", "Starred"])
            compare(sectionLabels(selector), [])
            starred.starred = true
            tryVerify(() => ProtocolController.protocols.groupFavorites)
            compare(shownNames(selector, 2), ["Starred", "Plain"])
            tryVerify(() => sectionLabels(selector).join("|") === "Favorites|Others", 5000,
                      "headers: " + sectionLabels(selector).join("|"))
        }

        function test_no_sections_without_grouping() {
            newProtocol("One")
            newProtocol("Two")
            const selector = protocolSelector()
            compare(shownNames(selector, 2).length, 2)
            verify(!ProtocolController.protocols.groupFavorites)
            compare(list(selector).section.property, "")
            compare(sectionLabels(selector), [])
        }

        function test_current_entry_is_marked_by_identity() {
            const first = newProtocol("First")
            const second = newProtocol("Second")
            const selector = protocolSelector()
            shownNames(selector, 2)
            tryVerify(() => entryOf(selector, "Second").current)
            verify(!entryOf(selector, "First").current)
            ProtocolController.current_protocol = first
            tryVerify(() => entryOf(selector, "First").current)
            verify(!entryOf(selector, "Second").current)
            selector.currentDocument = undefined
            verify(!entryOf(selector, "First").current)
            verify(!entryOf(selector, "Second").current)
        }

        function test_click_emits_the_entry_model_data() {
            const protocol = newProtocol("Clicked")
            const selector = protocolSelector()
            shownNames(selector, 1)
            spy.clear()
            spy.target = selector
            spy.signalName = "itemClicked"
            mouseClick(entryOf(selector, "Clicked"))
            compare(spy.count, 1)
            verify(spy.signalArguments[0][0].protocol === protocol)
            compare(spy.signalArguments[0][0].name, "Clicked")
        }

        // Whether `item` and all its ancestors are drawn (visible, not
        // transparent).
        function drawn(item) {
            for (let node = item; node; node = node.parent) {
                if (!node.visible || node.opacity <= 0)
                    return false
            }
            return true
        }

        // From the search field the Tab key goes only to stops a person
        // sees; on a list entry, Return chooses it as a click does.
        function test_tab_stops_are_seen_and_return_chooses_an_entry() {
            const protocol = newProtocol("By keyboard")
            const selector = protocolSelector()
            shownNames(selector, 1)
            spy.clear()
            spy.target = selector
            spy.signalName = "itemClicked"
            mouseClick(findChild(selector, "filterField"))
            const entry = entryOf(selector, "By keyboard")
            let reached = false
            for (let stop = 0; stop < 8 && !reached; ++stop) {
                keyClick(Qt.Key_Tab)
                const focused = selector.Window.activeFocusItem
                verify(focused, "a Tab stop has the focus")
                verify(drawn(focused), "Tab stop " + stop + " is seen: " + focused)
                reached = focused === entry
            }
            verify(reached, "Tab reaches the entry")
            verify(findChild(entry, "focusFrame").visible)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            verify(spy.signalArguments[0][0].protocol === protocol)
        }

        // Up, Down, Home and End from the entry Tab reached, in the list of
        // each page (the setup page's with New and Import, the readout
        // page's with its top button and no bar, the results page's with
        // Import alone): the entry reached carries the focus frame, lies
        // clear of the floating bar, and Return opens it.
        function test_arrow_keys_keep_the_focus_frame_and_return_opens_data() {
            const pages = [
                {page: "setup", topButton: false, newVisible: true, importVisible: true},
                {page: "readout", topButton: true, newVisible: false, importVisible: false},
                {page: "results", topButton: false, newVisible: false, importVisible: true}
            ]
            const moves = [
                {move: "Down", keys: [Qt.Key_Down], reached: count => 1},
                {move: "Up", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Up], reached: count => 1},
                {move: "Home", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Home], reached: count => 0},
                {move: "End", keys: [Qt.Key_End], reached: count => count - 1}
            ]
            const rows = []
            for (const page of pages) {
                for (const move of moves)
                    rows.push(Object.assign({tag: page.page + ", " + move.move}, page, move))
            }
            return rows
        }

        function test_arrow_keys_keep_the_focus_frame_and_return_opens(data) {
            const protocols = []
            for (let i = 0; i < 16; ++i)
                protocols.push(newProtocol("Keyed " + (i < 10 ? "0" : "") + i))
            ProtocolController.protocols.sorting = DocumentSortFilterModel.SortByName
            const selector = createTemporaryObject(protocolSelectorComponent, pageColumn,
                                                   {newVisible: data.newVisible, importVisible: data.importVisible})
            selector.topButton.visible = data.topButton
            const view = list(selector)
            tryCompare(view, "count", protocols.length)
            waitForRendering(selector)
            spy.clear()
            spy.target = selector
            spy.signalName = "itemClicked"

            // A person clicks into the search field and tabs to the list.
            mouseClick(findChild(selector, "filterField"))
            const first = view.itemAtIndex(0)
            for (let stop = 0; stop < 8 && selector.Window.activeFocusItem !== first; ++stop)
                keyClick(Qt.Key_Tab)
            compare(selector.Window.activeFocusItem, first, "Tab reaches the first entry")
            verify(findChild(first, "focusFrame").visible)

            for (const key of data.keys)
                keyClick(key)
            const index = data.reached(view.count)
            const entry = view.itemAtIndex(index)
            verify(entry, "entry " + index + " is made")
            compare(selector.Window.activeFocusItem, entry, "the focus is on entry " + index)
            verify(findChild(entry, "focusFrame").visible, "entry " + index + " is framed")
            for (let other = 0; other < view.count; ++other) {
                const item = view.itemAtIndex(other)
                if (item && other !== index)
                    verify(!findChild(item, "focusFrame").visible, "entry " + other + " is not framed")
            }
            const top = entry.mapToItem(view, 0, 0).y
            const bottom = top + entry.height
            verify(top >= 0 && bottom <= view.height, "the entry lies inside the list")
            const bar = findChild(selector, "actionPane")
            if (bar.visible)
                verify(bottom <= bar.mapToItem(view, 0, 0).y, "the entry lies clear of the floating bar")

            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            verify(spy.signalArguments[0][0].protocol === protocols[index], "Return opens entry " + index)
        }

        function test_empty_protocol_name_shows_the_list_name_and_time() {
            newProtocol("")
            const selector = protocolSelector()
            compare(shownNames(selector, 1), ["Untitled Protocol"])
            const entry = list(selector).itemAtIndex(0)
            verify(entry.secondaryLabel.text.match(/^\d{4}-\d\d-\d\d \d\d:\d\d$/), entry.secondaryLabel.text)
        }

        function test_protocol_with_errors_shows_the_warning_icon() {
            // A new single-sample protocol lacks its wavelength; its errors
            // count once another protocol became current.
            newProtocol("Faulty")
            newProtocol("Current")
            const selector = protocolSelector()
            shownNames(selector, 2)
            const list = ProtocolController.protocols
            let faultyRow = 0
            if (list.data(list.index(0, 0), 260) !== "Faulty")
                faultyRow = 1
            verify(list.data(list.index(faultyRow, 0), 262))
            const icon = entryOf(selector, "Faulty").innerRightIcon
            tryVerify(() => icon.visible)
            compare(icon.name, "warning-circle")
            compare(icon.weight, 4) // L.Icon.Fill
            verify(!entryOf(selector, "Current").innerRightIcon.visible)
        }

        function test_warning_icon_follows_the_edits_of_a_listed_protocol() {
            const edited = newProtocol("Edited")
            newProtocol("Current")
            const selector = protocolSelector()
            shownNames(selector, 2)
            const icon = () => entryOf(selector, "Edited").innerRightIcon
            tryVerify(() => icon().visible, 5000, "no wavelength yet")

            edited.wavelength = 450
            tryVerify(() => !icon().visible, 5000, "wavelength chosen")
            edited.analysis = Protocol.Regression
            tryVerify(() => icon().visible, 5000, "regression without fitting method")
            edited.fittingMode = Protocol.LinearRegression
            tryVerify(() => icon().visible, 5000, "no standards")
            edited.standardsModel.append()
            tryVerify(() => !icon().visible, 5000, "one standard")
            edited.standardsModel.remove(0)
            tryVerify(() => icon().visible, 5000, "standard removed")
            edited.standardsModel.append()
            tryVerify(() => !icon().visible, 5000, "standard added again")
            edited.wavelength = 0
            tryVerify(() => icon().visible, 5000, "wavelength cleared")
            verify(!entryOf(selector, "Current").innerRightIcon.visible)
        }

        // A stored protocol named `name` with a logo in `color`, imported
        // from a signed file: verified. It becomes current.
        function verifiedProtocol(name, color) {
            const original = newProtocol(name)
            original.q_set_logo(documentFixtures.logo_file(name, color))
            const exported = documentFixtures.file_url(name + ".orv1p")
            verify(ProtocolController.export_current_protocol(exported))
            const signedFile = documentFixtures.signed_copy(exported, "#00aa00")
            verify(signedFile.toString() !== "")
            verify(ProtocolController.import_protocol(signedFile))
            const imported = ProtocolController.current_protocol
            verify(imported !== original)
            verify(imported.verified)
            ProtocolController.current_protocol = original
            ProtocolController.delete_current_protocol()
            ProtocolController.current_protocol = imported
            return imported
        }

        // Whether the entry shows a logo whose centre has the colour.
        function logoShows(entry, color) {
            const logo = entry.rightImage
            if (!logo.visible || logo.width <= 0)
                return false
            const centre = logo.mapToItem(root, logo.width / 2, logo.height / 2)
            return Qt.colorEqual(grabImage(root).pixel(centre.x, centre.y), color)
        }

        function test_logo_shows_for_a_verified_protocol_only() {
            const plain = newProtocol("Plain")
            plain.q_set_logo(documentFixtures.logo_file("plain", "#d02020"))
            const verified = verifiedProtocol("Sealed", "#d02020")
            const selector = protocolSelector()
            shownNames(selector, 2)
            verify(!entryOf(selector, "Plain").rightImage.visible)
            verify(entryOf(selector, "Sealed").rightImage.has_image)
            tryVerify(() => logoShows(entryOf(selector, "Sealed"), "#d02020"), 5000, "the verified logo shows")
        }

        function test_lock_hides_the_logo() {
            const verified = verifiedProtocol("Locked", "#d02020")
            const selector = protocolSelector()
            shownNames(selector, 1)
            tryVerify(() => entryOf(selector, "Locked").rightImage.visible)
            verified.restriction_policy(Protocol.Logo).hidden = true
            tryVerify(() => !entryOf(selector, "Locked").rightImage.visible)
            verified.restriction_policy(Protocol.Logo).hidden = false
            tryVerify(() => entryOf(selector, "Locked").rightImage.visible)
        }

        function test_new_logo_shows_at_once() {
            const verified = verifiedProtocol("Changing", "#d02020")
            const selector = protocolSelector()
            shownNames(selector, 1)
            tryVerify(() => logoShows(entryOf(selector, "Changing"), "#d02020"), 5000, "the first logo shows")
            verified.q_set_logo(documentFixtures.logo_file("changing-blue", "#2040d0"))
            tryVerify(() => logoShows(entryOf(selector, "Changing"), "#2040d0"), 5000, "the new logo shows")
        }

        function test_buttons_emit_their_signals() {
            const selector = protocolSelector()
            spy.clear()
            spy.target = selector
            spy.signalName = "newClicked"
            mouseClick(findChild(selector, "newButton"))
            compare(spy.count, 1)
            spy.clear()
            spy.signalName = "importClicked"
            mouseClick(findChild(selector, "importButton"))
            compare(spy.count, 1)
        }

        function test_import_alone_stands_centred_at_its_natural_width() {
            const selector = protocolSelector()
            selector.newVisible = false
            const button = findChild(selector, "importButton")
            const pane = findChild(selector, "actionPane")
            verify(pane.visible)
            tryCompare(button, "width", button.implicitWidth)
            const centre = button.mapToItem(pane, button.width / 2, 0).x
            fuzzyCompare(centre, pane.width / 2, 1)
        }

        // The language is switched while the selector shows at the pages'
        // width: both buttons show their whole caption.
        function test_buttons_show_their_whole_caption_in_every_language_data() {
            return ["de_DE", "en_US", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pt_PT", "zh_CN"].map(
                        language => ({ tag: language, language: language }))
        }

        function test_buttons_show_their_whole_caption_in_every_language(data) {
            const selector = createTemporaryObject(protocolSelectorComponent, pageColumn)
            verify(selector)
            const pane = findChild(selector, "actionPane")
            waitForRendering(pane)
            HomeController.settings.locale = Qt.locale(data.language)
            tryCompare(Qt.locale(), "name", HomeController.settings.locale.name)
            waitForRendering(pane)
            for (const name of ["newButton", "importButton"]) {
                const button = findChild(selector, name)
                const label = findChild(button, "buttonLabel")
                tryVerify(() => !isPolishScheduled(button.parent) && !isPolishScheduled(button.contentItem))
                verify(!label.truncated, name + " shows " + button.text + " cut off at " + label.width + " px")
                verify(label.implicitWidth <= label.width, name + ": " + label.implicitWidth + " > " + label.width)
                const right = button.mapToItem(pane, button.width, 0).x
                verify(right <= pane.width, name + " ends at " + right + " in a pane of " + pane.width)
            }
        }

        function test_no_buttons_remove_the_bar_and_keep_the_footer() {
            const selector = protocolSelector()
            selector.newVisible = false
            selector.importVisible = false
            verify(!findChild(selector, "actionPane").visible)
            const footer = list(selector).footerItem
            verify(footer)
            verify(footer.height > 2 * 15)
        }

        function test_top_button_emits_and_hides_the_first_ruler() {
            newProtocol("Ruled")
            const selector = protocolSelector()
            shownNames(selector, 1)
            const entry = entryOf(selector, "Ruled")
            verify(entry.showTopRuler)
            selector.topButton.visible = true
            selector.topButton.text = "Readout without Protocol"
            verify(!entry.showTopRuler)
            spy.clear()
            spy.target = selector
            spy.signalName = "topButtonClicked"
            mouseClick(findChild(selector, "topButton"))
            compare(spy.count, 1)
        }

        function importedAssay(name) {
            verify(ResultController.import_assay(documentFixtures.assay_file("assay-" + name)))
            const assay = ResultController.current_assay
            verify(assay)
            assay.name = name
            return assay
        }

        function test_assay_list_has_no_sections_no_warning_and_the_default_name() {
            const named = importedAssay("Result B")
            const unnamed = importedAssay("")
            const selector = createTemporaryObject(assaySelectorComponent, root)
            verify(selector)
            selector.defaultName = "Untitled Result"
            compare(shownNames(selector, 2).sort(), ["Result B", "Untitled Result"])
            compare(list(selector).section.property, "")
            compare(sectionLabels(selector), [])
            verify(!entryOf(selector, "Result B").innerRightIcon.visible)
            verify(!entryOf(selector, "Untitled Result").innerRightIcon.visible)
            verify(!entryOf(selector, "Result B").rightImage.visible)
            verify(!findChild(selector, "newButton").visible)
            verify(findChild(selector, "importButton").visible)
            tryVerify(() => entryOf(selector, "Untitled Result").current)
            ResultController.current_assay = named
            tryVerify(() => entryOf(selector, "Result B").current)
            verify(!entryOf(selector, "Untitled Result").current)
            ResultController.current_assay = null
            ResultController.delete_current_assay()
            for (const assay of [named, unnamed]) {
                ResultController.current_assay = assay
                ResultController.delete_current_assay()
            }
        }
    }
}
