import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Orvane.Lumivo as L
import Orvane.App

// The workspace's results page: the stored assays on the left; on the right
// the current assay as a scrollable column of sections (synopsis, plate heat
// map, regression and kinetic graphs, validation verdicts, result tables)
// under a floating bar that saves the assay as CSV or as an assay document,
// or deletes it after a confirmation. Every section reads what the result controller rebuilds
// for the current assay and hides itself when that is missing or empty.
RowLayout {
    id: viewLayout
    objectName: "resultView"
    // Fills the page stack also while only the list shows.
    Layout.maximumWidth: Number.POSITIVE_INFINITY

    readonly property BaseAssay assay: ResultController.current_assay
    readonly property var protocol: assay ? assay.protocol : null
    readonly property bool regressionAnalysis: protocol !== null && protocol.analysis === Protocol.Regression
    // Taken when the controller hands out another model, not on later row
    // changes of the same model.
    readonly property bool hasFittedParameters: hasRows(ResultController.fitting_parameter_model)
    readonly property bool hasValidationResults: hasRows(ResultController.validation_result_model)
    // A kinetic assay without blank has no blank to tell its samples from.
    readonly property bool samplesLabelled: !(assay !== null && assay.isKinetic === true
                                              && protocol !== null && protocol.withBlank === false)

    readonly property var resultTables: [
        {
            resultModel: ResultController.blanks_result_model,
            type: ReadoutsModel.Substraction,
            showLabel: true
        },
        {
            resultModel: ResultController.standards_result_model,
            type: ReadoutsModel.Standard,
            showLabel: true
        },
        {
            resultModel: ResultController.samples_result_model,
            type: ReadoutsModel.Sample,
            showLabel: viewLayout.samplesLabelled
        }
    ]

    readonly property var exportFormats: [
        {
            //% "Export to CSV"
            title: qsTrId("action-export-csv"),
            extension: "csv",
            format: ResultController.CSV,
            nameFilters: ["CSV (*.csv)"]
        },
        {
            //% "Save in App Format"
            title: qsTrId("action-save-app-format"),
            extension: ResultController.assayFileExtension,
            format: ResultController.ORVX,
            //% "Result"
            nameFilters: [qsTrId("file-dialog-filter-result") + " (*." + ResultController.assayFileExtension + ")"]
        }
    ]

    // Why the standard curve could not be fitted, by the fit's error code;
    // empty for none.
    function fittingErrorText(code) {
        switch (code) {
        case 0:
            //% "No fitting method is chosen: the standard curve cannot be fitted."
            return qsTrId("fitting-error-no-method")
        case 1:
            //% "Too few standards with a reading for this fitting method: the standard curve cannot be fitted."
            return qsTrId("fitting-error-too-few-standards")
        case 3:
            //% "The spline cannot follow these standards: its curve turns back between them. Choose another fitting method."
            return qsTrId("fitting-error-spline-not-a-function")
        default:
            if (code < 0)
                return ""
            //% "The standard curve could not be fitted to these standards. Choose another fitting method."
            return qsTrId("fitting-error-failed")
        }
    }

    function hasRows(model) {
        return model !== null && model !== undefined && model.rowCount() > 0
    }

    // Opens the save dialog for one export format, on a file named after the
    // assay in the dialog's current folder.
    function saveAs(entry) {
        fileExportDialog.nameFilters = entry.nameFilters
        fileExportDialog.format = entry.format
        const folder = fileExportDialog.currentFolder.toString().replace(/\/+$/, "")
        // One path segment, whatever the name holds.
        fileExportDialog.currentFile = folder + "/" + encodeURIComponent(exportPopup.currentName + "." + entry.extension)
        fileExportDialog.open()
        exportPopup.close()
    }

    spacing: 0

    DocumentSelector {
        id: assaySelector
        objectName: "assaySelector"
        Layout.fillHeight: true
        Layout.minimumWidth: 300
        Layout.preferredWidth: 300
        //% "Results"
        title: qsTrId("results-title")
        model: ResultController.assays
        newVisible: false
        documentFromModelData: modelData => modelData.assay
        currentDocument: ResultController.current_assay
        onFilterTextChanged: ResultController.assays.filter = filterText
        onSortingValueChanged: ResultController.assays.sorting = sortingValue
        onItemClicked: modelData => ResultController.current_assay = modelData.assay
        onImportClicked: fileImportDialog.open()

        Binding {
            target: assaySelector
            property: "filterText"
            value: ResultController.assays.filter
        }
        Binding {
            target: assaySelector
            property: "sortingValue"
            value: ResultController.assays.sorting
        }

        FileDialog {
            id: fileImportDialog
            objectName: "fileImportDialog"
            //% "Import Assay"
            title: qsTrId("file-dialog-title-import-assay")
            // Each pattern once: the controller's extension is "orv1a".
            nameFilters: [qsTrId("file-dialog-filter-result") + " (*." + ResultController.assayFileExtension + ")"]
            onAccepted: {
                const file = FileNames.chosenFileUrl(selectedFile)
                if (ResultController.import_assay(file))
                    return
                //% "Import from '%1' failed."
                importError.text = qsTrId("file-dialog-title-import-failed").arg(file.toString())
                importError.open()
            }
        }

        // Titled like the file dialog it follows: without a title the
        // dialog's header stays an empty band above the message.
        MessageDialog {
            id: importError
            objectName: "importError"
            //% "Import Assay"
            title: qsTrId("file-dialog-title-import-assay")
            buttons: MessageDialog.Ok
        }
    }

    Item {
        id: resultArea
        objectName: "resultArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: viewLayout.assay !== null

        ScrollView {
            id: resultViewContent
            objectName: "resultViewContent"
            anchors.fill: parent
            clip: true
            contentWidth: contentLayout.width + 2 * L.Theme.spacing
            contentHeight: contentLayout.implicitHeight + 2 * L.Theme.spacing + actionPane.height
                           + actionPane.anchors.bottomMargin + L.Theme.padding
            ScrollBar.vertical: L.ScrollBar {
                view: resultViewContent
            }
            ScrollBar.horizontal: L.ScrollBar {
                view: resultViewContent
            }

            Item {
                implicitWidth: resultViewContent.contentWidth
                implicitHeight: resultViewContent.contentHeight

                ColumnLayout {
                    id: contentLayout
                    objectName: "contentLayout"
                    x: L.Theme.spacing
                    y: L.Theme.spacing
                    spacing: L.Theme.spacing

                    // A table wider than the page widens the column, which
                    // then scrolls sideways instead of squeezing the table.
                    // Delayed: the tables' sizes settle in the column's own
                    // layout pass.
                    Binding on width {
                        value: Math.max(resultViewContent.width - 2 * L.Theme.spacing, tablesSection.implicitWidth)
                        delayed: true
                    }

                    AssaySynopsis {
                        objectName: "resultSynopsis"
                        Layout.fillWidth: true
                        assay: viewLayout.assay
                    }

                    ViewContainer {
                        id: plateSection
                        objectName: "plateSection"
                        Layout.fillWidth: true
                        //% "Plate Results"
                        title: qsTrId("plate-result-title")
                        visible: viewLayout.protocol instanceof PlateProtocol
                                 && plateResultViewer.plateResultModel !== null
                                 && plateResultViewer.plateResultModel.measurementCount > 0

                        PlateResultViewer {
                            id: plateResultViewer
                            objectName: "plateResultViewer"
                            plateResultModel: ResultController.plate_result_model
                        }
                    }

                    ViewContainer {
                        id: regressionSection
                        objectName: "regressionSection"
                        Layout.fillWidth: true
                        //% "Graph Results"
                        title: qsTrId("regression-result-title")
                        visible: viewLayout.regressionAnalysis

                        ColumnLayout {
                            spacing: L.Theme.spacing

                            L.WarningPane {
                                objectName: "fittingErrorWarning"
                                Layout.fillWidth: true
                                text: viewLayout.fittingErrorText(viewLayout.assay ? viewLayout.assay.fittingError : -1)
                                visible: text !== ""
                            }

                            Loader {
                                id: regressionPlotLoader
                                objectName: "regressionPlotLoader"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 300
                                active: regressionSection.visible && ResultController.regressionPlot !== null
                                sourceComponent: PlotViewer {
                                    objectName: "regressionPlotViewer"
                                    implicitWidth: 400
                                    implicitHeight: 300
                                    plot: ResultController.regressionPlot
                                }
                            }

                            RowLayout {
                                objectName: "fittedParametersRow"
                                Layout.fillWidth: true
                                visible: viewLayout.hasFittedParameters

                                FittingParameter {
                                    objectName: "resultFittingParameter"
                                    Layout.fillHeight: true
                                    model: ResultController.fitting_parameter_model
                                    // The analysis is asked with the value, as the
                                    // protocol of the next assay may come first.
                                    formula_source: {
                                        const shown = viewLayout.protocol
                                        return shown !== null && shown.analysis === Protocol.Regression
                                               ? shown.fittingFormulaSource : ""
                                    }
                                    editable: false
                                }

                                L.Spacer {}
                            }
                        }
                    }

                    ViewContainer {
                        id: kineticSection
                        objectName: "kineticSection"
                        Layout.fillWidth: true
                        title: qsTrId("regression-result-title")
                        visible: viewLayout.assay !== null && viewLayout.assay.isKinetic

                        Loader {
                            id: kineticPlotLoader
                            objectName: "kineticPlotLoader"
                            active: kineticSection.visible && ResultController.kineticPlot !== null
                            sourceComponent: PlotViewer {
                                objectName: "kineticPlotViewer"
                                implicitWidth: 400
                                implicitHeight: 300
                                plot: ResultController.kineticPlot
                                showCurveList: false
                                showLogXOption: false
                                showLogYOption: false
                            }
                        }
                    }

                    ViewContainer {
                        id: validationSection
                        objectName: "validationSection"
                        Layout.fillWidth: true
                        //% "Assay Validation"
                        title: qsTrId("validation-result-table-title")
                        visible: viewLayout.hasValidationResults

                        RowLayout {
                            ValidationResultTableView {
                                id: validationTable
                                objectName: "validationResultTable"
                                Layout.fillHeight: true
                                visible: viewLayout.hasValidationResults
                                model: ResultController.validation_result_model
                            }

                            L.Spacer {}
                        }
                    }

                    ViewContainer {
                        id: tablesSection
                        objectName: "tablesSection"
                        Layout.fillWidth: true
                        //% "Tabular Results"
                        title: qsTrId("result-table-title")

                        ColumnLayout {
                            spacing: 32

                            Repeater {
                                objectName: "resultTables"
                                model: viewLayout.resultTables

                                ResultTableView {
                                    required property var modelData
                                    required property int index
                                    objectName: "resultTable" + index
                                    Layout.minimumWidth: implicitWidth
                                    // Its rows' height, also while they grow.
                                    Layout.minimumHeight: implicitHeight
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    visible: rows > 0
                                    wellType: modelData.type
                                    model: modelData.resultModel
                                    withLabel: modelData.showLabel
                                }
                            }
                        }
                    }
                }
            }
        }

        L.GlassPane {
            id: actionPane
            objectName: "actionPane"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: L.Theme.spacing + L.Theme.padding
            anchors.rightMargin: L.Theme.spacing + L.Theme.padding
            anchors.bottomMargin: L.Theme.spacing
            Material.background: L.Theme.shadedBackground
            backdropSource: contentLayout
            radius: height

            RowLayout {
                spacing: L.Theme.spacing

                L.Button {
                    id: saveAsButton
                    objectName: "resultSaveAs"
                    //% "Save As"
                    text: qsTrId("action-save-as")
                    icon.name: "export"
                    rightPadding: caret.width + 2 * L.Theme.spacing
                    onClicked: exportPopup.open()

                    L.Icon {
                        id: caret
                        objectName: "saveAsCaret"
                        anchors.right: parent.right
                        anchors.rightMargin: L.Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        name: "caret-down"
                        size: saveAsButton.icon.height
                        color: saveAsButton.icon.color
                    }

                    L.GlassPopup {
                        id: exportPopup
                        objectName: "exportPopup"

                        readonly property string currentName: {
                            const assay = viewLayout.assay
                            const assayName = assay ? assay.name : ""
                            const protocolName = viewLayout.protocol ? viewLayout.protocol.name : ""
                            //% "Untitled Result"
                            return FileNames.proposedBaseName(assayName !== "" ? assayName : protocolName,
                                                              qsTrId("untitled-result-name"))
                        }

                        y: -height - L.Theme.spacing
                        padding: 0
                        clip: true
                        modal: true
                        dim: false
                        // Takes the keys, so that Escape closes it.
                        focus: true

                        // The popup's glass is as light as the page behind
                        // it: a frame sets the formats off from the page.
                        Binding {
                            target: exportPopup.background ? exportPopup.background.border : null
                            property: "color"
                            value: L.Theme.mix(L.Theme.shadedBackground, L.Theme.shadedForeground, 0.8)
                        }

                        contentItem: ListView {
                            id: exportList
                            objectName: "exportList"

                            property real maxDelegateWidth: 0
                            property int currentHoveredIndex: -1

                            interactive: false
                            // Whole pixels: a fraction less elides the widest entry.
                            implicitWidth: Math.ceil(Math.max(maxDelegateWidth, headerItem ? headerItem.implicitWidth : 0))
                            implicitHeight: contentHeight
                            model: viewLayout.exportFormats

                            header: Label {
                                objectName: "exportFormatsTitle"
                                topPadding: 15
                                leftPadding: 20
                                rightPadding: 20
                                font: L.Theme.font.small
                                color: L.Theme.shadedForeground
                                //% "Formats"
                                text: qsTrId("export-formats")
                            }

                            delegate: L.ListSelectorDelegate {
                                required property var modelData
                                objectName: "exportFormat" + index
                                topRadius: 0
                                bottomRadius: isLast ? 10 : 0
                                leftRulerPadding: 20
                                rightRulerPadding: 0
                                leftPadding: 20
                                rightPadding: L.Theme.padding
                                bottomPadding: L.Theme.padding
                                primaryLabel.text: modelData.title
                                secondaryLabel.text: "." + modelData.extension.toUpperCase()
                                onClicked: viewLayout.saveAs(modelData)
                            }
                        }
                    }
                }

                L.Button {
                    objectName: "resultDelete"
                    flat: true
                    Material.accent: L.Theme.errorForeground
                    icon.name: "trash"
                    //% "Delete"
                    text: qsTrId("action-delete")
                    onClicked: deleteDialog.open()
                }

                L.Spacer {}
            }
        }

        FileDialog {
            id: fileExportDialog
            objectName: "fileExportDialog"

            property int format: ResultController.ORVX

            fileMode: FileDialog.SaveFile
            //% "Export Assay"
            title: qsTrId("file-dialog-title-export-assay")
            onAccepted: {
                const file = FileNames.chosenFileUrl(selectedFile)
                if (ResultController.export_current_assay(file, format))
                    return
                //% "Export to '%1' failed."
                exportError.text = qsTrId("file-dialog-title-export-failed").arg(file.toString())
                exportError.open()
            }
        }

        // Titled like the file dialog it follows: without a title the
        // dialog's header stays an empty band above the message.
        MessageDialog {
            id: exportError
            objectName: "exportError"
            //% "Export Assay"
            title: qsTrId("file-dialog-title-export-assay")
            buttons: MessageDialog.Ok
        }

        DeleteConfirmationDialog {
            id: deleteDialog
            objectName: "deleteResultDialog"
            //% "Delete Result"
            title: qsTrId("delete-result-confirmation-title")
            // The name the result shows under in the list.
            documentName: {
                const assay = viewLayout.assay
                if (assay && assay.name !== "")
                    return assay.name
                if (viewLayout.protocol && viewLayout.protocol.name !== "")
                    return viewLayout.protocol.name
                //% "Untitled Result"
                return qsTrId("untitled-result-name")
            }
            onConfirmed: ResultController.delete_current_assay()
        }
    }

    // Holds the page's full width while the right side is hidden.
    Item {
        objectName: "resultAreaPlaceholder"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !resultArea.visible
    }
}
