import QtQuick
import QtQuick.Layouts
import Orvane.Lumivo as L
import Orvane.App

// The analysis editor of a single-sample protocol: the method selector over
// the settings page of the protocol's current analysis. Hidden while the
// protocol's lock hides the evaluation method, disabled while it is
// read-only.
ColumnLayout {
    id: editor
    objectName: "pmrAnalysisEditor"

    property PimroseProtocol protocol: null
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(Protocol.EvaluationMethod) : null
    readonly property bool shown: protocol !== null && !(policy !== null && policy.hidden)
    readonly property bool editable: !(policy !== null && policy.read_only)

    Layout.fillWidth: true
    spacing: L.Theme.spacing

    PmrAnalysisSelector {
        Layout.fillWidth: true
        protocol: editor.protocol
        visible: editor.shown
        enabled: editor.editable
    }

    // The page of the protocol's analysis. A column of pages shown one at a
    // time rather than a stack layout: a stack layout keeps the size a page
    // had when it was last laid out hidden, so a page filled while it shows
    // (rows added, options shown) would keep too little room.
    ColumnLayout {
        id: pages
        objectName: "analysisPages"
        Layout.fillWidth: true
        visible: editor.shown
        enabled: editor.editable
        spacing: 0
        readonly property int currentIndex: {
            if (editor.protocol === null)
                return -1
            switch (editor.protocol.analysis) {
            case Protocol.NoAnalysis: return 0
            case Protocol.Direct: return 1
            case Protocol.Regression: return 2
            default: return -1
            }
        }

        PmrNoAnalysisWorkflowEditor {
            Layout.fillWidth: true
            visible: pages.currentIndex === 0
            protocol: editor.protocol
        }

        PmrDirectAnalysisWorkflowEditor {
            Layout.fillWidth: true
            visible: pages.currentIndex === 1
            protocol: editor.protocol
        }

        PmrRegressionAnalysisWorkflowEditor {
            Layout.fillWidth: true
            visible: pages.currentIndex === 2
            protocol: editor.protocol
        }
    }
}
