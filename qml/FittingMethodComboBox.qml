import QtQuick
import Orvane.Lumivo as L
import Orvane.App

// The fitting methods of a protocol in the order of their values, so the row
// index is the `FittingMode` value; no fitting shows no selection. It shows
// and writes the protocol's method only while `bound` holds.
L.ComboBox {
    id: control
    objectName: "fittingMethodComboBox"

    property BaseProtocol protocol: null
    property bool bound: true

    implicitWidth: 233
    model: [
        //% "Point-to-Point"
        { name: qsTrId("evaluation-fitting-method-point-to-point") },
        //% "Linear Regression"
        { name: qsTrId("evaluation-fitting-method-linear") },
        //% "4PL Regression"
        { name: qsTrId("evaluation-fitting-method-4pl") },
        //% "5PL Regression"
        { name: qsTrId("evaluation-fitting-method-5pl") },
        //% "Quadratic Regression"
        { name: qsTrId("evaluation-fitting-method-quadratic") },
        //% "Cubic Regression"
        { name: qsTrId("evaluation-fitting-method-cubic") },
        //% "Natural Spline"
        { name: qsTrId("evaluation-fitting-method-natural-spline") }
    ]
    textRole: "name"
    // Read again when the list is rebuilt (a switch of the language makes
    // new texts): the box then falls back to its first entry.
    currentIndex: {
        void model
        // Only a regression analysis has a fitting method.
        return bound && protocol !== null && protocol.analysis === Protocol.Regression ? protocol.fittingMode : -1
    }
    onActivated: index => {
        if (bound && protocol)
            protocol.fittingMode = index
    }
}
