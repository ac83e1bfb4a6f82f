import QtQuick
import Orvane.Lumivo as L
import Orvane.App

// A warning pane for one error type of the current protocol's error object,
// shown while `allowed` holds (a protocol that is not new) and the error is
// reported, with the error's own text; with `warning` set, for the object's
// warning of that type instead. It follows every refresh of the error
// object.
L.WarningPane {
    id: pane

    required property int errorType
    property bool allowed: true
    property bool warning: false

    readonly property var errorObject: ProtocolController.currentProtocolError
    property int revision: 0
    readonly property string errorText: {
        revision // re-read after each refresh
        if (!errorObject)
            return ""
        if (warning)
            return errorObject.has_warning(errorType) ? errorObject.warning_text(errorType) : ""
        return errorObject.has_error(errorType) ? errorObject.error_text(errorType) : ""
    }

    visible: allowed && errorText !== ""
    text: errorText

    Connections {
        target: pane.errorObject
        function onError_updated() { ++pane.revision }
    }
}
