import QtQuick
import QtTest
import Orvane.App

// The plate layout editor over new 96-well fluorescence and absorbance
// protocols of the real protocol controller, driven with the mouse on the
// plate: assigning, dragging and deleting, the next index, selection and
// delete mode, the protocol's lock and a change of protocol. A new
// fluorescence protocol holds a sample and a blank; a regression analysis
// adds a standard to either kind.
Item {
    id: root
    width: 900
    height: 800

    readonly property int kelvant: 1
    readonly property int fendrix: 4
    // Well-data tables stop growing at this many rows.
    readonly property int rowCap: 10000

    FocusScope {
        id: focusSink
        width: 10
        height: 10
    }

    Component {
        id: editorComponent
        PlateLayoutEditor {
            x: 20
            y: 20
        }
    }

    TestCase {
        id: testCase
        name: "PlateLayoutEditor"
        when: windowShown

        property var protocol: null

        function makeProtocol(type) {
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(type)
            const made = ProtocolController.current_protocol
            verify(made)
            return made
        }

        function init() {
            failOnWarning(/.*/)
            protocol = makeProtocol(fendrix)
        }

        function cleanup() {
            // Away from the plate, so that the next editor starts with no pointer on it.
            mouseMove(root, 2, 2)
            protocol = null
        }

        function makeEditor(over) {
            const editor = createTemporaryObject(editorComponent, root,
                                                 {protocol: over === undefined ? protocol : over})
            verify(editor)
            tryVerify(() => !isPolishScheduled(editor))
            waitForRendering(editor)
            return editor
        }

        function part(editor, name) {
            const found = findChild(editor, name)
            verify(found, name)
            return found
        }

        function well(editor, number) {
            return part(editor, "plateWell-" + number)
        }

        // The id of the first component of a model.
        function firstId(model) {
            verify(model.rowCount() > 0)
            return model.data(model.index(0, 0), WellDataComponentModel.IdRole)
        }

        function componentId(editor, kind) {
            if (kind === "known") {
                if (protocol.knownComponentsModel.rowCount() === 0)
                    protocol.analysis = Protocol.Regression
                return firstId(editor.knownComponentsModel)
            }
            return firstId(kind === "control" ? editor.controlComponentsModel : editor.unknownComponentsModel)
        }

        function tableRows(model, uuid) {
            for (let row = 0; row < model.rowCount(); ++row) {
                const index = model.index(row, 0)
                if (model.data(index, WellDataComponentModel.IdRole) === uuid)
                    return model.data(index, WellDataComponentModel.TableRole).rowCount()
            }
            fail("no component " + uuid)
        }

        function buttonsSideBySide(editor) {
            const row = part(editor, "plateLayoutComponentRow")
            const buttons = []
            for (let i = 0; i < row.children.length; ++i)
                if (String(row.children[i].objectName).startsWith("plateLayoutComponent-"))
                    buttons.push(row.children[i])
            buttons.sort((a, b) => a.x - b.x)
            for (let i = 1; i < buttons.length; ++i)
                if (buttons[i].x < buttons[i - 1].x + buttons[i - 1].width)
                    return false
            return true
        }

        function clickButton(editor, name) {
            const button = part(editor, name)
            verify(button.enabled, name + " enabled")
            // A button just added takes its place at the row's next layout.
            tryVerify(() => buttonsSideBySide(editor), 5000, "component buttons laid out")
            mouseClick(button)
        }

        function choose(editor, kind) {
            const uuid = componentId(editor, kind)
            clickButton(editor, "plateLayoutComponent-" + uuid)
            tryCompare(editor, "selectedComponentUuid", uuid)
            return uuid
        }

        // Well -> shown index of every well showing a component.
        function shownLayout(editor) {
            const shown = {}
            for (let number = 0; number < 96; ++number) {
                const item = well(editor, number)
                if (item.hasContent)
                    shown[number] = item.identifierIndex
            }
            return shown
        }

        // Wells a pending drag covers.
        function covered(editor) {
            const wells = []
            for (let number = 0; number < 96; ++number)
                if (well(editor, number).isOverlayed)
                    wells.push(number)
            return wells
        }

        function hover(editor, number) {
            mouseMove(well(editor, number), 24, 24)
            tryCompare(part(editor, "plateLayoutPlate"), "currentCell", number)
        }

        function moveHeld(editor, step) {
            if (step === "out") {
                mouseMove(root, 2, 2, -1, Qt.LeftButton)
                tryCompare(part(editor, "plateLayoutPlate"), "currentCell", -1)
            } else {
                mouseMove(well(editor, step), 24, 24, -1, Qt.LeftButton)
                tryCompare(part(editor, "plateLayoutPlate"), "currentCell", step)
            }
        }

        // One gesture: the pointer comes from outside the plate to the first
        // well, presses there, moves through the path with the button held
        // and releases at the last step; `whileHeld` sees the editor before
        // the release.
        function drag(editor, path, whileHeld) {
            mouseMove(root, 2, 2)
            tryCompare(part(editor, "plateLayoutPlate"), "currentCell", -1)
            hover(editor, path[0])
            mousePress(well(editor, path[0]), 24, 24)
            for (const step of path.slice(1))
                moveHeld(editor, step)
            if (whileHeld)
                whileHeld()
            const last = path[path.length - 1]
            if (last === "out")
                mouseRelease(root, 2, 2)
            else
                mouseRelease(well(editor, last), 24, 24)
            tryCompare(part(editor, "plateLayoutPlate"), "pressed", false)
        }

        function blocks(list) {
            const shown = {}
            for (const [wells, index] of list)
                for (const number of wells)
                    shown[number] = index
            return shown
        }

        function test_gestures_on_the_plate_data() {
            return [
                {tag: "a click assigns one well", kind: "unknown", gestures: [[0]], shown: blocks([[[0], 1]]),
                 field: "2"},
                {tag: "a click assigns one 2x2 block", kind: "unknown", replication: [2, 2], gestures: [[14]],
                 shown: blocks([[[14, 15, 26, 27], 1]]), field: "2"},
                {tag: "a block at the right edge fits the plate", kind: "unknown", replication: [3, 1],
                 gestures: [[11]], shown: blocks([[[9, 10, 11], 1]]), field: "2"},
                {tag: "a block at the bottom right corner fits the plate", kind: "unknown", replication: [2, 2],
                 gestures: [[95]], shown: blocks([[[82, 83, 94, 95], 1]]), field: "2"},
                {tag: "2x1 blocks along a row", kind: "unknown", replication: [2, 1], gestures: [[0, 1, 2, 3, 4, 5]],
                 shown: blocks([[[0, 1], 1], [[2, 3], 2], [[4, 5], 3]]), field: "4"},
                {tag: "down first: numbered down each column", kind: "unknown", gestures: [[0, 12, 24, 26]],
                 shown: blocks([[[0], 1], [[12], 2], [[24], 3], [[1], 4], [[13], 5], [[25], 6], [[2], 7],
                                [[14], 8], [[26], 9]]), field: "10"},
                {tag: "right first: numbered along each row", kind: "unknown", gestures: [[0, 1, 2, 26]],
                 shown: blocks([[[0], 1], [[1], 2], [[2], 3], [[12], 4], [[13], 5], [[14], 6], [[24], 7],
                                [[25], 8], [[26], 9]]), field: "10"},
                {tag: "leftwards and upwards", kind: "unknown", gestures: [[27, 26, 14]],
                 shown: blocks([[[27], 1], [[26], 2], [[15], 3], [[14], 4]]), field: "5"},
                {tag: "consecutive clicks number on", kind: "unknown", gestures: [[0], [1], [2]],
                 shown: blocks([[[0], 1], [[1], 2], [[2], 3]]), field: "4"},
                {tag: "a standard", kind: "known", gestures: [[0, 1, 2]],
                 shown: blocks([[[0], 1], [[1], 2], [[2], 3]]), field: "4"},
                {tag: "released outside the plate", kind: "unknown", gestures: [[0, 1, 2, "out"]], shown: {},
                 field: "1"},
                {tag: "dragged out and back in", kind: "unknown", gestures: [[0, 1, "out", 2]],
                 shown: blocks([[[0], 1], [[1], 2], [[2], 3]]), field: "4"},
                {tag: "a control starts at its first row each time", kind: "control", replication: [2, 1],
                 gestures: [[0, 2], [24]], shown: blocks([[[0, 1, 24, 25], 1], [[2, 3], 2]]), field: null},
                {tag: "delete clears the covered wells and renumbers", kind: "unknown",
                 gestures: [[0, 1, 2, 3]], deleting: [[1, 2]], shown: blocks([[[0], 1], [[3], 2]]), field: null,
                 tableRows: 2},
                {tag: "delete ignores the replication", kind: "unknown", replication: [2, 2],
                 gestures: [[0, 2]], deleting: [[12]], shown: blocks([[[0, 1, 13], 1], [[2, 3, 14, 15], 2]]),
                 field: null, tableRows: 2},
                {tag: "delete keeps the rows of a control", kind: "control", gestures: [[5], [6]],
                 deleting: [[5]], shown: blocks([[[6], 1]]), field: null, tableRows: 1},
                {tag: "a delete drag released outside clears nothing", kind: "unknown", gestures: [[0, 1]],
                 deleting: [[0, 1, "out"]], shown: blocks([[[0], 1], [[1], 2]]), field: null, tableRows: 2},
            ]
        }

        // Covered wells show faded until the release and one joined group
        // after it; the field shows the index after the highest assigned.
        function test_gestures_on_the_plate(data) {
            const editor = makeEditor()
            const uuid = choose(editor, data.kind)
            if (data.replication) {
                editor.assignmentReplicationX = data.replication[0]
                editor.assignmentReplicationY = data.replication[1]
            }
            for (const path of data.gestures) {
                drag(editor, path, () => {
                    const wells = covered(editor)
                    verify(wells.length > 0, "a preview while held")
                    for (const number of wells)
                        compare(well(editor, number).opacity, 0.7, "faded well " + number)
                })
                compare(covered(editor), [], "no preview after the release")
            }
            if (data.deleting) {
                clickButton(editor, "plateLayoutDelete")
                tryCompare(editor, "assignmentDeleteMode", true)
                compare(part(editor, "plateLayoutReplicationRow").visible, false)
                compare(part(editor, "plateLayoutNextIndexRow").visible, false)
                for (const path of data.deleting) {
                    drag(editor, path, () => {
                        for (const number of path.filter(step => step !== "out")) {
                            const item = well(editor, number)
                            verify(item.markedForDeletion, "trash mark on " + number)
                            verify(part(item, "wellTrash").visible)
                            verify(!item.hasContent)
                        }
                    })
                }
                const model = data.kind === "control" ? editor.controlComponentsModel : editor.unknownComponentsModel
                compare(tableRows(model, uuid), data.tableRows)
            }
            compare(shownLayout(editor), data.shown)
            for (let number = 0; number < 96; ++number)
                compare(well(editor, number).opacity, 1)
            if (data.field !== null) {
                compare(part(editor, "plateLayoutNextIndexRow").visible, true)
                compare(part(editor, "plateLayoutNextIndex").text, data.field)
            } else if (!data.deleting) {
                compare(part(editor, "plateLayoutNextIndexRow").visible, false)
                compare(editor.nextIndex, 0)
            }
        }

        // Neighbours of one block and index join; different indices do not.
        function test_assigned_blocks_join_as_groups() {
            const editor = makeEditor()
            choose(editor, "unknown")
            editor.assignmentReplicationX = 2
            editor.assignmentReplicationY = 2
            drag(editor, [0, 2])
            compare(well(editor, 0).neighborMask, Data.RightNeighbor | Data.BottomNeighbor)
            compare(well(editor, 13).neighborMask, Data.TopNeighbor | Data.LeftNeighbor)
            // Wells 1 and 2 hold different indices: no joint between them.
            compare(well(editor, 1).neighborMask, Data.BottomNeighbor | Data.LeftNeighbor)
            compare(well(editor, 2).neighborMask, Data.RightNeighbor | Data.BottomNeighbor)
            verify(part(well(editor, 0), "rightJoint").visible)
            verify(!part(well(editor, 1), "rightJoint").visible)
            compare(well(editor, 0).identifier, "SP")
            compare(well(editor, 0).identifierIndex, 1)
            compare(well(editor, 3).identifierIndex, 2)
        }

        // Hovering previews one block at the pointer, renewed at each well
        // and dropped when the pointer leaves the plate.
        function test_hovering_previews_one_block() {
            const editor = makeEditor()
            choose(editor, "unknown")
            editor.assignmentReplicationX = 3
            hover(editor, 11)
            compare(covered(editor), [9, 10, 11])
            compare(well(editor, 9).identifierIndex, 1)
            hover(editor, 30)
            compare(covered(editor), [30, 31, 32])
            mouseMove(root, 2, 2)
            tryCompare(part(editor, "plateLayoutPlate"), "currentCell", -1)
            compare(covered(editor), [])
            compare(shownLayout(editor), {})
        }

        function test_next_index_field() {
            const editor = makeEditor()
            choose(editor, "unknown")
            const field = part(editor, "plateLayoutNextIndex")
            compare(field.text, "1")
            compare(field.horizontalAlignment, TextInput.AlignRight)
            // Each edit writes.
            mouseClick(field)
            field.selectAll()
            keyClick("7")
            compare(editor.nextIndex, 6)
            keyClick("5")
            compare(editor.nextIndex, 74)
            // Every edit writes; an empty text keeps the index, and leaving
            // the field shows it again.
            keyClick(Qt.Key_Backspace)
            compare(editor.nextIndex, 6)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            compare(editor.nextIndex, 6)
            focusSink.forceActiveFocus()
            compare(field.text, "7")
            // A click then assigns from the typed index.
            drag(editor, [40])
            compare(shownLayout(editor), {40: 7})
            compare(field.text, "8")
            // Neither 0 nor a number past the row cap can be typed.
            mouseClick(field)
            field.selectAll()
            keyClick("0")
            compare(field.text, "8")
            field.selectAll()
            for (const key of ["1", "0", "0", "0", "1"])
                keyClick(key)
            compare(field.text, "1000")
            compare(editor.nextIndex, 999)
            keyClick("0")
            compare(field.text, "10000")
            compare(editor.nextIndex, 9999)
            keyClick("0")
            compare(field.text, "10000")
            focusSink.forceActiveFocus()
        }

        // A drag whose blocks would pass the row cap is refused whole; one
        // that ends exactly at the cap is written.
        function test_assignments_stop_at_the_row_cap() {
            const editor = makeEditor()
            const uuid = choose(editor, "unknown")
            editor.nextIndex = rowCap - 1
            compare(part(editor, "plateLayoutNextIndex").text, "10000")
            drag(editor, [0, 1, 2])
            compare(shownLayout(editor), {})
            compare(tableRows(editor.unknownComponentsModel, uuid), 0)

            editor.nextIndex = rowCap - 3
            drag(editor, [0, 1, 2])
            compare(shownLayout(editor), {0: rowCap - 2, 1: rowCap - 1, 2: rowCap})
            compare(tableRows(editor.unknownComponentsModel, uuid), rowCap)
            compare(editor.nextIndex, rowCap)
            // At the cap nothing more fits.
            drag(editor, [3])
            compare(shownLayout(editor), {0: rowCap - 2, 1: rowCap - 1, 2: rowCap})
            compare(tableRows(editor.unknownComponentsModel, uuid), rowCap)
        }

        function test_selection() {
            const editor = makeEditor()
            const sample = componentId(editor, "unknown")
            const blank = componentId(editor, "control")
            const sampleButton = part(editor, "plateLayoutComponent-" + sample)
            compare(editor.nextIndex, 1)
            compare(part(editor, "plateLayoutReplicationRow").visible, false)
            compare(part(editor, "plateLayoutNextIndexRow").visible, false)

            choose(editor, "unknown")
            verify(sampleButton.selected)
            compare(editor.nextIndex, 0)
            compare(editor.selectedComponentData.name, "Sample")
            compare(editor.selectedComponentData.label, "SP")
            compare(editor.selectedComponentData.category, WellDataComponentModel.Unknown)
            compare(part(editor, "plateLayoutReplicationRow").visible, true)
            compare(part(editor, "plateLayoutNextIndexRow").visible, true)

            // Selecting again resets the shown index.
            editor.nextIndex = 6
            clickButton(editor, "plateLayoutComponent-" + blank)
            compare(editor.selectedComponentUuid, blank)
            compare(editor.nextIndex, 0)
            compare(part(editor, "plateLayoutNextIndexRow").visible, false)
            compare(part(editor, "plateLayoutReplicationRow").visible, true)
            clickButton(editor, "plateLayoutComponent-" + sample)
            compare(part(editor, "plateLayoutNextIndex").text, "1")

            // Clicking the selected component deselects it.
            clickButton(editor, "plateLayoutComponent-" + sample)
            compare(editor.selectedComponentUuid, "")
            verify(!sampleButton.selected)
            compare(editor.selectedComponentData, null)
            compare(part(editor, "plateLayoutReplicationRow").visible, false)
            compare(part(editor, "plateLayoutNextIndexRow").visible, false)
            // Without a selection the plate only shows the layout.
            hover(editor, 5)
            compare(covered(editor), [])
        }

        function test_delete_toggles_and_clears_the_selection() {
            const editor = makeEditor()
            const sample = choose(editor, "unknown")
            editor.assignmentReplicationX = 3
            editor.nextIndex = 4
            const deleteButton = part(editor, "plateLayoutDelete")
            clickButton(editor, "plateLayoutDelete")
            compare(editor.assignmentDeleteMode, true)
            compare(editor.selectedComponentUuid, "")
            compare(editor.nextIndex, 0)
            verify(deleteButton.highlighted)
            // Delete previews single wells whatever the replication.
            hover(editor, 11)
            compare(covered(editor), [11])
            verify(well(editor, 11).markedForDeletion)
            clickButton(editor, "plateLayoutDelete")
            compare(editor.assignmentDeleteMode, false)
            verify(!deleteButton.highlighted)
            compare(editor.selectedComponentUuid, "")
            // A selection ends delete mode; the replication stayed.
            clickButton(editor, "plateLayoutDelete")
            clickButton(editor, "plateLayoutComponent-" + sample)
            compare(editor.assignmentDeleteMode, false)
            compare(editor.selectedComponentUuid, sample)
            compare(editor.assignmentReplicationX, 3)
        }

        function test_select_component_from_outside() {
            const editor = makeEditor()
            const sample = componentId(editor, "unknown")
            const blank = componentId(editor, "control")
            const seen = []
            editor.selectedComponentUuidChanged.connect(() => seen.push(editor.selectedComponentUuid))
            editor.selectComponent(sample)
            compare(editor.selectedComponentUuid, sample)
            // The current id changes nothing: no toggle, no reset.
            editor.nextIndex = 5
            editor.selectComponent(sample)
            compare(editor.selectedComponentUuid, sample)
            compare(editor.nextIndex, 5)
            editor.assignmentDeleteMode = false
            editor.selectComponent(blank)
            compare(editor.nextIndex, 0)
            editor.selectComponent("")
            compare(editor.selectedComponentUuid, "")
            // Delete mode and the empty id: the selection is empty already.
            clickButton(editor, "plateLayoutDelete")
            editor.selectComponent("")
            compare(editor.assignmentDeleteMode, true)
            clickButton(editor, "plateLayoutComponent-" + blank)
            compare(seen, [sample, blank, "", blank])
        }

        // A component removed after it was selected shows no preview and
        // stays selected.
        function test_removed_component_stays_selected_without_preview() {
            const editor = makeEditor()
            const standard = choose(editor, "known")
            hover(editor, 3)
            compare(covered(editor), [3])
            mouseMove(root, 2, 2)
            protocol.analysis = Protocol.NoAnalysis
            tryVerify(() => editor.knownComponentsModel.rowCount() === 0)
            compare(editor.selectedComponentUuid, standard)
            hover(editor, 4)
            compare(covered(editor), [])
            drag(editor, [5, 6])
            compare(shownLayout(editor), {})
            compare(editor.selectedComponentUuid, standard)
        }

        // A new protocol drops the preview and keeps the editor's choices.
        function test_a_new_protocol_keeps_the_choices() {
            const editor = makeEditor()
            const sample = choose(editor, "unknown")
            editor.assignmentReplicationX = 2
            editor.assignmentReplicationY = 3
            editor.nextIndex = 7
            hover(editor, 0)
            compare(covered(editor).length, 6)
            const other = makeProtocol(kelvant)
            editor.protocol = other
            compare(covered(editor), [])
            compare(editor.selectedComponentUuid, sample)
            compare(editor.assignmentReplicationX, 2)
            compare(editor.assignmentReplicationY, 3)
            compare(editor.nextIndex, 7)
            compare(editor.model.sourceModel, other.plateLayoutModel)
            compare(editor.rows, 8)
            compare(editor.cols, 12)
            editor.assignmentDeleteMode = true
            editor.protocol = protocol
            compare(editor.assignmentDeleteMode, true)
            compare(editor.model.sourceModel, protocol.plateLayoutModel)
        }

        // Read-only: disabled buttons, no rows, no preview; a preview that
        // was showing goes at the next move.
        function test_read_only_lock() {
            const editor = makeEditor()
            const sample = choose(editor, "unknown")
            hover(editor, 0)
            compare(covered(editor), [0])
            protocol.restriction_policy(Protocol.PlateLayout).read_only = true
            compare(editor.layoutEditingEnabled, false)
            compare(editor.overlayInteractionAvailable, false)
            verify(!part(editor, "plateLayoutDelete").enabled)
            verify(!part(editor, "plateLayoutComponent-" + sample).enabled)
            compare(part(editor, "plateLayoutReplicationRow").visible, false)
            compare(part(editor, "plateLayoutNextIndexRow").visible, false)
            verify(part(editor, "plateLayoutNextIndex").readOnly)
            verify(!part(editor, "replicationSelector").enabled)
            hover(editor, 1)
            compare(covered(editor), [])
            drag(editor, [2, 3])
            compare(shownLayout(editor), {})
            // A release that wrote nothing leaves no next index ...
            compare(editor.nextIndex, -1)
            protocol.restriction_policy(Protocol.PlateLayout).read_only = false
            verify(part(editor, "plateLayoutDelete").enabled)
            compare(part(editor, "plateLayoutNextIndex").text, "0")
            hover(editor, 4)
            compare(covered(editor), [])
            // ... until the next selection starts again at the first row.
            clickButton(editor, "plateLayoutComponent-" + sample)
            clickButton(editor, "plateLayoutComponent-" + sample)
            compare(editor.nextIndex, 0)
            hover(editor, 5)
            compare(covered(editor), [5])
        }

        function test_no_protocol_shows_an_empty_plate() {
            const editor = makeEditor(null)
            compare(editor.rows, 0)
            compare(editor.cols, 0)
            compare(editor.knownComponentsModel, null)
            compare(editor.layoutEditingEnabled, false)
            compare(findChild(editor, "plateWell-0"), null)
            compare(part(editor, "plateLayoutUnknownButtons").count, 0)
            verify(!part(editor, "plateLayoutDelete").enabled)
            compare(editor.findComponentByUuid("x"), null)
        }

        function test_both_plate_protocols() {
            for (const type of [kelvant, fendrix]) {
                protocol = makeProtocol(type)
                const editor = makeEditor()
                compare(editor.rows, 8)
                compare(editor.cols, 12)
                verify(findChild(editor, "plateWell-95"))
                choose(editor, "known")
                drag(editor, [95])
                compare(shownLayout(editor), {95: 1})
                editor.destroy()
            }
        }

        // The block picked in the replication popup is the editor's
        // replication; the popup offers the plate's grid.
        function test_replication_popup_sets_the_block() {
            const editor = makeEditor()
            choose(editor, "unknown")
            const selector = part(editor, "replicationSelector")
            compare(selector.displayText, "1x1")
            mouseMove(selector)
            mouseClick(selector)
            tryCompare(selector.popup, "opened", true)
            compare(selector.popup.width, 12 * 24)
            compare(selector.popup.height, 8 * 24)
            const cell = findChild(selector.popup.contentItem, "replicationCell-2-1")
            mouseMove(cell, 12, 12)
            tryCompare(selector, "displayText", "3x2")
            compare(editor.assignmentReplicationX, 1)
            mouseClick(cell, 12, 12)
            tryCompare(selector.popup, "visible", false)
            compare(editor.assignmentReplicationX, 3)
            compare(editor.assignmentReplicationY, 2)
            hover(editor, 0)
            compare(covered(editor), [0, 1, 2, 12, 13, 14])
            // Set on the editor, the choice shows in the box.
            editor.assignmentReplicationX = 4
            compare(selector.displayText, "4x2")
        }

        // Known, then unknown, then control components, "Delete" at the end.
        function test_component_row_order() {
            const editor = makeEditor()
            const standard = componentId(editor, "known")
            const sample = componentId(editor, "unknown")
            const blank = componentId(editor, "control")
            tryVerify(() => buttonsSideBySide(editor), 5000, "component buttons laid out")
            const row = part(editor, "plateLayoutComponentRow")
            const xOf = uuid => part(editor, "plateLayoutComponent-" + uuid).x
            verify(xOf(standard) < xOf(sample))
            verify(xOf(sample) < xOf(blank))
            const deleteButton = part(editor, "plateLayoutDelete")
            fuzzyCompare(deleteButton.x + deleteButton.width, row.width, 1)
            fuzzyCompare(row.width, part(editor, "plateLayoutPlate").implicitWidth, 1)
            compare(part(editor, "plateLayoutComponent-" + blank).name, "Blank")
            compare(part(editor, "plateLayoutComponent-" + blank).label, "BK")
        }

        function test_component_lookup() {
            const editor = makeEditor()
            const blank = componentId(editor, "control")
            const found = editor.findComponentByUuid(blank)
            compare(found.name, "Blank")
            compare(found.label, "BK")
            compare(found.category, WellDataComponentModel.Control)
            compare(editor.findComponentInModel(editor.unknownComponentsModel, blank), null)
            compare(editor.findComponentInModel(null, blank), null)
            compare(editor.findComponentInModel(editor.controlComponentsModel, ""), null)
            compare(editor.findComponentByUuid("no such id"), null)
        }
    }
}
