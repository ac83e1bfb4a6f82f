import QtQuick
import QtQuick.Controls
import Orvane.Lumivo as L
import Orvane.App

// A modal list of the stored results made with protocols like the current
// one; a click on a result loads its fitting parameters into the current
// protocol and closes the popup. The list's search text and sorting are
// those of the controller's list model, in both directions.
L.GlassPopup {
    id: popup
    objectName: "fittingParameterLoadPopup"

    readonly property var resultsModel: ProtocolController.assays_similar_to_current_protocol

    modal: true
    dim: true
    anchors.centerIn: Overlay.overlay
    width: Math.max(300, implicitWidth)
    height: Math.max(300, implicitHeight)
    implicitWidth: 400
    implicitHeight: 500
    padding: 0

    Binding {
        target: popup.background
        property: "radius"
        value: L.Theme.radiusMedium
    }

    // Binding elements, as the selector writes these properties itself.
    Binding {
        target: selector
        property: "filterText"
        value: popup.resultsModel ? popup.resultsModel.filter : ""
    }
    Binding {
        target: selector
        property: "sortingValue"
        value: popup.resultsModel ? popup.resultsModel.sorting : DocumentSortFilterModel.SortByDate
    }

    DocumentSelector {
        id: selector
        objectName: "resultsSelector"
        anchors.fill: parent
        //% "Results"
        title: qsTrId("results-title")
        model: popup.resultsModel
        currentDocument: null
        newVisible: false
        importVisible: false
        //% "Untitled Result"
        defaultName: qsTrId("untitled-result-name")
        documentFromModelData: modelData => modelData.assay
        onFilterTextChanged: {
            if (popup.resultsModel && popup.resultsModel.filter !== filterText)
                popup.resultsModel.filter = filterText
        }
        onSortingValueChanged: {
            if (popup.resultsModel && popup.resultsModel.sorting !== sortingValue)
                popup.resultsModel.sorting = sortingValue
        }
        onItemClicked: modelData => {
            ProtocolController.load_fitting_parameters_into_current_protocol(modelData.assay)
            popup.close()
        }
    }
}
