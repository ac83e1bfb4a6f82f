import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The protocol setup's first section: the protocol's name, favourite mark,
// supplier with logo, description, manual link and last-change time, and the
// verified line of a signed protocol. Each field follows the protocol and
// writes its whole text back when editing finishes; the editing lock hides
// or disables each field by its key.
Item {
    id: control
    objectName: "protocolDetailsSetup"

    property BaseProtocol protocol: null

    readonly property RestrictionPolicy namePolicy: policyOf(Protocol.ProtocolName)
    readonly property RestrictionPolicy logoPolicy: policyOf(Protocol.Logo)
    readonly property RestrictionPolicy supplierPolicy: policyOf(Protocol.Supplier)
    readonly property RestrictionPolicy descriptionPolicy: policyOf(Protocol.ProtocolDescription)
    readonly property RestrictionPolicy manualLinkPolicy: policyOf(Protocol.ManualLink)
    readonly property bool verified: protocol !== null && protocol.verified

    // Schemes the manual link may open: the link is document text (it may
    // come from an imported file), so anything but a web address is refused.
    readonly property var openableSchemes: ["http", "https"]

    function policyOf(key) {
        return protocol ? protocol.restriction_policy(key) : null
    }

    function shown(policy) {
        return protocol !== null && !(policy !== null && policy.hidden)
    }

    function editable(policy) {
        return !(policy !== null && policy.read_only)
    }

    // The link as it is opened: a text without "://" is taken as a web
    // address. Returns the address, or "" when its scheme is refused.
    function manualLinkAddress() {
        let link = protocol ? String(protocol.manual_link) : ""
        if (link.indexOf("://") < 0)
            link = "http://" + link
        const scheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(link)
        const name = scheme ? scheme[1].toLowerCase() : ""
        if (openableSchemes.indexOf(name) < 0) {
            console.warn("Refusing to open the manual link with the scheme \"" + (scheme ? scheme[1] : "")
                         + "\"; only http and https links are opened.")
            return ""
        }
        return link
    }

    function openManualLink() {
        const address = manualLinkAddress()
        if (address !== "")
            Qt.openUrlExternally(address)
    }

    // Gives the name field the keyboard focus, its text selected, so that a
    // new protocol is named by typing.
    function focusName() {
        if (!nameField.visible || !nameField.enabled)
            return
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    implicitWidth: container.implicitWidth
    implicitHeight: container.implicitHeight
    Layout.fillWidth: true

    // The logo rises beside the title; a verified protocol's line needs
    // a small gap.
    Binding {
        target: container
        property: "topContentPadding"
        value: logoSelector.visible ? -45 : 10
        when: logoSelector.visible || control.verified
    }

    ViewContainer {
        id: container
        objectName: "protocolDetailsContainer"
        anchors.fill: parent
        //% "Protocol Details"
        title: qsTrId("protocol-details")

        ColumnLayout {
            objectName: "protocolDetailsContent"
            spacing: L.Theme.spacing

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                    spacing: 0

                    RowLayout {
                        id: verifiedLine
                        objectName: "verifiedLine"
                        visible: control.verified
                        spacing: 0

                        Label {
                            objectName: "verifiedByLabel"
                            //% "Verified by"
                            text: qsTrId("protocol-verified-by") + " "
                            color: L.Theme.shadedForeground
                        }
                        Label {
                            objectName: "verifiedSupplierLabel"
                            text: control.protocol ? control.protocol.supplier : ""
                            textFormat: Text.PlainText
                            color: L.Theme.shadedForeground
                        }
                        Item {
                            implicitWidth: L.Theme.padding
                        }
                        L.Icon {
                            objectName: "verifiedSeal"
                            name: "seal-check"
                            weight: L.Icon.Fill
                            size: 18
                            color: control.protocol && control.protocol.verificationColor !== ""
                                   ? control.protocol.verificationColor : L.Theme.accent
                        }
                    }

                    Item {
                        objectName: "verifiedGap"
                        visible: control.verified
                        implicitHeight: 38
                    }

                    RowLayout {
                        spacing: L.Theme.spacing

                        L.TextField {
                            id: nameField
                            objectName: "detailsNameField"
                            visible: control.shown(control.namePolicy)
                            enabled: control.editable(control.namePolicy)
                            Layout.preferredWidth: 300
                            Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                            //% "Protocol Name"
                            placeholderText: qsTrId("protocol-name")
                            text: control.protocol ? control.protocol.name : ""
                            onEditingFinished: {
                                if (control.protocol)
                                    control.protocol.name = text
                            }
                        }

                        L.Button {
                            objectName: "detailsFavoriteButton"
                            visible: control.protocol !== null
                            checkable: true
                            flat: true
                            icon.name: "star"
                            icon.width: 18
                            icon.height: 18
                            checked: control.protocol !== null && control.protocol.starred
                            Material.accent: checked ? L.Theme.accent : L.Theme.foreground
                            //% "Mark as Favorite"
                            toolTip.text: qsTrId("action-mark-as-favorite")
                            onClicked: {
                                if (control.protocol)
                                    control.protocol.starred = !control.protocol.starred
                                checked = Qt.binding(() => control.protocol !== null && control.protocol.starred)
                            }
                        }
                    }
                }

                L.Spacer {}

                ColumnLayout {
                    Layout.alignment: Qt.AlignBottom | Qt.AlignLeft
                    spacing: L.Theme.spacing

                    L.ImageSelector {
                        id: logoSelector
                        objectName: "detailsLogoSelector"
                        visible: control.shown(control.logoPolicy)
                        enabled: control.editable(control.logoPolicy)
                        //% "Supplier logo"
                        placeHolderText: qsTrId("protocol-supplier-logo")
                        //% "Select Image"
                        dialogTitle: qsTrId("file-dialog-title-open-image")
                        //% "Images"
                        dialogNameFilters: [qsTrId("file-dialog-filter-images") + " (*.jpg *.jpeg *.png *.bmp *.gif)"]
                        Binding on image {
                            when: control.protocol !== null
                            value: control.protocol ? control.protocol.logo : undefined
                        }
                        onSelectedFileChanged: {
                            if (control.protocol && selectedFile !== "")
                                control.protocol.q_set_logo(selectedFile)
                        }
                    }

                    L.TextField {
                        objectName: "detailsSupplierField"
                        visible: control.shown(control.supplierPolicy)
                        enabled: control.editable(control.supplierPolicy)
                        Layout.preferredWidth: logoSelector.implicitWidth
                        //% "Supplier Name"
                        placeholderText: qsTrId("protocol-supplier-name")
                        text: control.protocol ? control.protocol.supplier : ""
                        onEditingFinished: {
                            if (control.protocol)
                                control.protocol.supplier = text
                        }
                    }
                }
            }

            L.TextArea {
                objectName: "detailsDescriptionArea"
                visible: control.shown(control.descriptionPolicy)
                enabled: control.editable(control.descriptionPolicy)
                Layout.fillWidth: true
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.PlainText
                tabChangesFocus: true
                //% "Protocol Description"
                placeholderText: qsTrId("protocol-description")
                text: control.protocol ? control.protocol.description : ""
                onActiveFocusChanged: {
                    if (!activeFocus && control.protocol)
                        control.protocol.description = text
                }
            }

            RowLayout {
                objectName: "manualLinkRow"
                visible: control.shown(control.manualLinkPolicy)
                Layout.fillWidth: true
                spacing: L.Theme.spacing

                L.TextField {
                    objectName: "detailsManualLinkField"
                    enabled: control.editable(control.manualLinkPolicy)
                    Layout.fillWidth: true
                    //% "Manual Link"
                    placeholderText: qsTrId("protocol-manual-link")
                    text: control.protocol ? String(control.protocol.manual_link) : ""
                    onEditingFinished: {
                        if (control.protocol)
                            control.protocol.manual_link = text
                    }
                }

                L.Button {
                    objectName: "detailsOpenManualLink"
                    flat: true
                    icon.name: "arrow-square-out"
                    //% "Open Manual Link in Browser"
                    toolTip.text: qsTrId("action-open-in-browser")
                    onClicked: control.openManualLink()
                }
            }

            RowLayout {
                Layout.fillWidth: true

                L.Spacer {}

                Label {
                    objectName: "lastChangedLabel"
                    color: L.Theme.shadedForeground
                    textFormat: Text.PlainText
                    //% "Last changed"
                    text: control.protocol && control.protocol.last_modified
                          && !isNaN(control.protocol.last_modified.getTime())
                          ? qsTrId("last-changed") + " "
                            + Qt.formatDateTime(control.protocol.last_modified, "yyyy-MM-dd hh:mm")
                          : ""
                }
            }
        }
    }
}
