import QtQuick
import Orvane.Lumivo as L
import Orvane.App

// Says why a choice was refused: it would reset the analysis of a locked
// protocol, and with it settings the lock keeps read-only or hidden. Shown
// for the protocol that refused the choice while it stays locked.
L.WarningPane {
    id: warning

    property BaseProtocol protocol: null
    property BaseProtocol refusedBy: null

    // Whether `protocol` may reset its analysis now; when it may not, the
    // warning shows.
    function allowsReset() {
        refusedBy = protocol !== null && protocol.analysis_reset_locked() ? protocol : null
        return refusedBy === null
    }

    objectName: "lockedResetWarning"
    visible: refusedBy !== null && refusedBy === protocol && protocol.locked
    //% "This change would reset settings that the protocol's lock keeps. Unlock the protocol to make it."
    text: qsTrId("prompt-locked-analysis-reset")
}
