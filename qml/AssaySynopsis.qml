import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The head of one result: its protocol's name as title, the protocol's logo
// for verified protocols, the editable result name and the result's synopsis
// rows grouped by section. Collapsible; it starts collapsed, hiding the rows.
ViewContainer {
    id: container
    objectName: "assaySynopsis"

    required property BaseAssay assay

    readonly property real defaultTopContentPadding: 30
    readonly property real protocolLogoTopContentPadding: -40
    readonly property real protocolLogoHeight: 50
    readonly property real protocolLogoWidth: 2 * protocolLogoHeight
    readonly property var protocol: assay ? assay.protocol : null
    readonly property RestrictionPolicy logoPolicy: protocol ? protocol.restriction_policy(Protocol.Logo) : null
    readonly property bool showProtocolLogo: protocol !== null && protocol.verified
                                             && !(logoPolicy !== null && logoPolicy.hidden)
                                             && logoImage.has_image

    Layout.fillWidth: true
    collapsible: true
    collapsed: true
    collapseTarget: informationColumn
    //% "Untitled Result"
    title: assay ? (protocol ? protocol.name : "") : qsTrId("untitled-result-name")

    ColumnLayout {
        objectName: "synopsisContent"
        spacing: container.defaultTopContentPadding - container.protocolLogoTopContentPadding
                 - container.protocolLogoHeight

        // The logo moves up into the height of the heading row.
        Binding {
            target: container
            property: "topContentPadding"
            value: container.protocolLogoTopContentPadding
            when: container.showProtocolLogo
        }

        RowLayout {
            objectName: "logoRow"
            visible: container.showProtocolLogo
            Layout.fillWidth: true
            spacing: 0

            L.Spacer {}
            L.ImageItem {
                id: logoImage
                objectName: "protocolLogo"
                Binding on image {
                    when: container.protocol !== null
                    value: container.protocol ? container.protocol.logo : undefined
                }
                Layout.preferredWidth: container.protocolLogoWidth
                Layout.preferredHeight: container.protocolLogoHeight
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
            Item {
                implicitWidth: 2 * L.Theme.spacing
                Layout.fillWidth: false
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 25

            L.TextField {
                objectName: "synopsisResultName"
                Layout.topMargin: 10
                Layout.fillWidth: true
                //% "Result Name"
                placeholderText: qsTrId("assay-name")
                text: container.assay ? container.assay.name : ""
                onTextEdited: if (container.assay) container.assay.name = text
            }

            ColumnLayout {
                id: informationColumn
                objectName: "informationColumn"
                Layout.fillWidth: true
                spacing: 30
                clip: true

                ListView {
                    id: synopsisList
                    objectName: "synopsisList"
                    Layout.preferredWidth: 600
                    Layout.fillWidth: false
                    Layout.preferredHeight: contentHeight
                    interactive: false
                    spacing: L.Theme.padding
                    model: container.assay ? container.assay.metaData : null
                    section.property: "section"
                    section.criteria: ViewSection.FullString
                    section.delegate: Item {
                        objectName: "synopsisSection"
                        width: ListView.view ? ListView.view.width : 0
                        height: L.Theme.padding
                        L.Divider {
                            objectName: "sectionDivider"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            gradiated: true
                        }
                    }
                    delegate: RowLayout {
                        id: synopsisRow
                        objectName: "synopsisRow"
                        required property string name
                        required property string value
                        required property int kind
                        width: ListView.view ? ListView.view.width : 0
                        spacing: L.Theme.spacing

                        Label {
                            objectName: "synopsisRowName"
                            text: qsTrId(synopsisRow.name)
                            textFormat: Text.PlainText
                            color: L.Theme.shadedForeground
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "synopsisRowValue"
                            visible: synopsisRow.kind === MetaDataModel.Text
                            // Each part of the value as the model splits it
                            // is looked up as a translation id (a part
                            // without one stays as it is), a time unit after
                            // a whole number in the form of that count.
                            text: container.assay ? container.assay.metaData.value_parts(synopsisRow.value)
                                                    .map(part => qsTrId(part.id, part.count)).join("")
                                                  : ""
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignRight
                        }
                        L.Icon {
                            objectName: "synopsisRowCheck"
                            visible: synopsisRow.kind === MetaDataModel.Check
                            name: "check-circle"
                        }
                        L.Icon {
                            objectName: "synopsisRowInfinity"
                            visible: synopsisRow.kind === MetaDataModel.Infinity
                            name: "infinity"
                        }
                    }
                }
            }
        }
    }
}
