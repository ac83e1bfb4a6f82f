import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The plate layout of a plate protocol: the plate with one well per layout
// row, the protocol's components as buttons, "Delete", the replication block
// and the next index to be assigned. Hovering previews a block of the chosen
// component at the pointer, dragging stretches the preview over a rectangle
// of blocks numbered on from the next index, releasing over the plate
// writes it, releasing outside discards it. Every change goes through the
// editor's own overlay model over the protocol's layout.
Item {
    id: editor
    objectName: "plateLayoutEditor"

    required property PlateProtocol protocol
    // 0-based component row of the next assignment; shown 1-based.
    property int nextIndex: 1
    property string selectedComponentUuid: ""
    property bool assignmentDeleteMode: false
    property int assignmentReplicationX: 1
    property int assignmentReplicationY: 1

    readonly property int rows: protocol?.plateLayoutRowCount ?? 0
    readonly property int cols: protocol?.plateLayoutColumnCount ?? 0
    readonly property real pitchPx: 48
    readonly property PlateLayoutOverlayModel model: overlayModel
    readonly property var knownComponentsModel: protocol?.knownComponentsModel ?? null
    readonly property var unknownComponentsModel: protocol?.unknownComponentsModel ?? null
    readonly property var controlComponentsModel: protocol?.controlComponentsModel ?? null
    // Re-read when the id or a components model changes, not on row changes.
    readonly property var selectedComponentData: findComponentInModels(selectedComponentUuid, knownComponentsModel,
                                                                       unknownComponentsModel,
                                                                       controlComponentsModel)
    readonly property bool selectedIsControl: selectedComponentData?.category === WellDataComponentModel.Control
    readonly property bool layoutEditingEnabled: protocol !== null
                                                 && !protocol.restriction_policy(Protocol.PlateLayout).read_only
    readonly property bool overlayInteractionAvailable: layoutEditingEnabled
                                                        && (selectedComponentUuid !== "" || assignmentDeleteMode)

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    // {name, label, color, category} of the component with the id in one
    // model, or null.
    function findComponentInModel(sourceModel, componentUuid) {
        if (!sourceModel || !componentUuid)
            return null
        const count = typeof sourceModel.rowCount === "function" ? sourceModel.rowCount() : 0
        for (let row = 0; row < count; ++row) {
            const index = sourceModel.index(row, 0)
            if (sourceModel.data(index, WellDataComponentModel.IdRole) === componentUuid) {
                return {
                    name: sourceModel.data(index, WellDataComponentModel.NameRole),
                    label: sourceModel.data(index, WellDataComponentModel.LabelRole),
                    color: sourceModel.data(index, WellDataComponentModel.ColorRole),
                    category: sourceModel.data(index, WellDataComponentModel.CategoryRole)
                }
            }
        }
        return null
    }

    function findComponentInModels(componentUuid, known, unknown, control) {
        return findComponentInModel(known, componentUuid) ?? findComponentInModel(unknown, componentUuid)
            ?? findComponentInModel(control, componentUuid)
    }

    function findComponentByUuid(componentUuid) {
        return findComponentInModels(componentUuid, knownComponentsModel, unknownComponentsModel,
                                     controlComponentsModel)
    }

    // An outside selection: the selected id again changes nothing, so it
    // never toggles the selection off; the empty id clears it.
    function selectComponent(componentUuid) {
        if (componentUuid !== selectedComponentUuid)
            componentRow.select(componentUuid)
    }

    // The pointer entered a well, or left the plate (-1).
    function pointerMoved() {
        const cell = plate.currentCell
        if (cell < 0) {
            // A drag dragged outside keeps its preview until the release.
            if (!plate.pressed)
                overlayModel.discard_overlay()
            return
        }
        if (!layoutEditingEnabled) {
            overlayModel.discard_overlay()
            return
        }
        if (!overlayInteractionAvailable)
            return
        if (plate.pressed) {
            overlayModel.update_overlay(cell)
        } else {
            const single = assignmentDeleteMode
            overlayModel.begin_overlay(cell, selectedComponentUuid, nextIndex, assignmentDeleteMode,
                                       single ? 1 : assignmentReplicationX, single ? 1 : assignmentReplicationY)
        }
    }

    // The press only holds the hovered preview; the release writes or drops it.
    function pressChanged() {
        if (plate.pressed)
            return
        if (plate.currentCell < 0) {
            overlayModel.discard_overlay()
            return
        }
        const next = overlayModel.commit_overlay()
        // A control's wells always start at its first row.
        if (!selectedIsControl)
            nextIndex = next
    }

    PlateLayoutOverlayModel {
        id: overlayModel
        sourceModel: editor.protocol?.plateLayoutModel ?? null
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        PlateView {
            id: plate
            objectName: "plateLayoutPlate"
            pitchPx: editor.pitchPx
            rows: editor.rows
            cols: editor.cols
            model: overlayModel
            delegate: PlateLayoutDelegate {
                required property bool assigned
                required property string label
                required property string component_name
                required property int row_index
                required property int neighbor_mask
                required property bool marked_for_deletion
                required property bool is_overlayed

                identifier: label !== "" ? label : component_name
                identifierIndex: assigned ? row_index + 1 : -1
                hasContent: assigned
                neighborMask: neighbor_mask
                markedForDeletion: marked_for_deletion
                isOverlayed: is_overlayed
                width: editor.pitchPx
                height: editor.pitchPx
            }

            onCurrentCellChanged: editor.pointerMoved()
            onPressedChanged: editor.pressChanged()
        }

        RowLayout {
            id: componentRow
            objectName: "plateLayoutComponentRow"
            Layout.fillWidth: false
            Layout.preferredWidth: plate.implicitWidth
            spacing: L.Theme.spacing

            // A click on the selected component deselects it; any selection
            // ends delete mode and starts again at the component's first row.
            function select(componentUuid) {
                const uuid = componentUuid === editor.selectedComponentUuid ? "" : componentUuid
                editor.assignmentDeleteMode = false
                editor.selectedComponentUuid = uuid
                editor.nextIndex = 0
            }

            Component {
                id: componentButton

                AssayComponentButton {
                    id: button
                    required property string component_id

                    objectName: "plateLayoutComponent-" + component_id
                    selected: editor.selectedComponentUuid === component_id
                    enabled: editor.layoutEditingEnabled
                    Material.accent: button.color
                    Material.foreground: L.Theme.textColor(button.color)
                    onClicked: componentRow.select(component_id)
                }
            }

            Repeater {
                objectName: "plateLayoutKnownButtons"
                model: editor.knownComponentsModel
                delegate: componentButton
            }
            Repeater {
                objectName: "plateLayoutUnknownButtons"
                model: editor.unknownComponentsModel
                delegate: componentButton
            }
            Repeater {
                objectName: "plateLayoutControlButtons"
                model: editor.controlComponentsModel
                delegate: componentButton
            }

            L.Spacer {}

            L.Button {
                objectName: "plateLayoutDelete"
                //% "Delete"
                text: qsTrId("action-delete")
                icon.name: "trash"
                radius: 10
                Material.accent: L.Theme.foreground
                highlighted: editor.assignmentDeleteMode
                enabled: editor.layoutEditingEnabled
                onClicked: {
                    const deleting = !editor.assignmentDeleteMode
                    componentRow.select("")
                    editor.assignmentDeleteMode = deleting
                }
            }
        }

        RowLayout {
            objectName: "plateLayoutReplicationRow"
            Layout.topMargin: L.Theme.spacing
            visible: editor.overlayInteractionAvailable && !editor.assignmentDeleteMode
            spacing: L.Theme.spacing

            Label {
                //% "Replication"
                text: qsTrId("well-replication")
            }

            ReplicationSelector {
                id: replication
                columns: editor.cols
                rows: editor.rows
                enabled: editor.layoutEditingEnabled
                onSelectedColumnsChanged: editor.assignmentReplicationX = selectedColumns
                onSelectedRowsChanged: editor.assignmentReplicationY = selectedRows

                // Binding elements: they outlive the box's own writes of its choice.
                Binding on selectedColumns {
                    value: editor.assignmentReplicationX
                }
                Binding on selectedRows {
                    value: editor.assignmentReplicationY
                }
            }
        }

        RowLayout {
            objectName: "plateLayoutNextIndexRow"
            Layout.topMargin: L.Theme.spacing
            visible: editor.overlayInteractionAvailable && !editor.assignmentDeleteMode && !editor.selectedIsControl
            spacing: L.Theme.spacing

            Label {
                //% "Next index to be assigned"
                text: qsTrId("next-assay-component-index")
            }

            L.TextField {
                id: nextIndexField
                objectName: "plateLayoutNextIndex"

                function showNextIndex() {
                    text = Qt.binding(() => String(editor.nextIndex + 1))
                }

                Layout.preferredWidth: 60
                horizontalAlignment: TextInput.AlignRight
                readOnly: !editor.layoutEditingEnabled
                // Whole numbers from 1 to the component tables' row cap:
                // a larger number cannot be typed.
                validator: RegularExpressionValidator {
                    regularExpression: /[1-9][0-9]{0,3}|10000/
                }
                inputMethodHints: Qt.ImhDigitsOnly
                Component.onCompleted: showNextIndex()
                // An empty text leaves the index as it was.
                onTextEdited: {
                    if (acceptableInput)
                        editor.nextIndex = Math.max(0, parseInt(text, 10) - 1)
                }
                onActiveFocusChanged: {
                    if (!activeFocus)
                        showNextIndex()
                }
            }
        }
    }
}
