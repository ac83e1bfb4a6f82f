import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Orvane.Lumivo as L
import Orvane.App

// The searchable, sortable list of stored protocols or assays at the side of
// the protocol, readout and results pages. It filters, sorts and changes
// nothing itself: its user hands it a sorted and filtered document list, ties
// `filterText` and `sortingValue` to that list's `filter` and `sorting` in
// both directions and acts on the click signals.
Item {
    id: control

    property alias title: container.title
    property alias model: documentList.model
    property alias delegate: documentList.delegate
    property alias topButton: topButton
    property string defaultName
    property bool newVisible: true
    property bool importVisible: true
    property alias filterVisible: filterField.visible
    // Whether the sort button shows. A plain flag rather than the chooser's
    // own visibility, which is false while the page is hidden: the row would
    // then first lay out the button when the page shows, and it stayed over
    // the search field.
    property bool sortingVisible: true
    property string filterText
    property int sortingValue: DocumentSortFilterModel.SortByDate
    required property var currentDocument
    property var documentFromModelData: function (modelData) { return null }

    signal newClicked()
    signal importClicked()
    signal itemClicked(var modelData)
    signal topButtonClicked()

    objectName: "documentSelector"

    ViewContainer {
        id: container
        objectName: "container"

        anchors.fill: parent
        anchors.topMargin: L.Theme.spacing
        anchors.bottomMargin: -L.Theme.spacing
        Material.background: L.Theme.semiShadedBackground
        leftContentPadding: -20
        rightContentPadding: -20

        ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 0

                L.SearchField {
                    id: filterField
                    objectName: "filterField"
                    Layout.fillWidth: true
                    Material.background: L.Theme.background
                    text: control.filterText
                    placeholderText: text === "" && !activeFocus
                                     //% "Search"
                                     ? qsTrId("placeholder-search") : ""
                    onTextChanged: control.filterText = text
                }

                L.Spacer {
                    Layout.fillWidth: false
                    Layout.fillHeight: false
                    Layout.preferredWidth: L.Theme.padding
                }

                L.ComboBox {
                    id: sortingComboBox
                    objectName: "sortingComboBox"

                    // The entry of a sorting value; -1 for a value no entry has.
                    function entryOf(value) {
                        for (let i = 0; i < entries.length; ++i) {
                            if (entries[i].value === value)
                                return i
                        }
                        return -1
                    }

                    readonly property var entries: [
                        {
                            //% "Sort By Date"
                            text: qsTrId("sorting-by-date"),
                            //% "Last Modfied First"
                            secondary: qsTrId("sorting-by-date-orientation"),
                            value: DocumentSortFilterModel.SortByDate
                        },
                        {
                            //% "Sort By Name"
                            text: qsTrId("sort-by-name"),
                            //% "A - Z"
                            secondary: qsTrId("sort-by-name-orientation"),
                            value: DocumentSortFilterModel.SortByName
                        }
                    ]

                    Layout.preferredWidth: 0
                    visible: control.sortingVisible
                    opacity: 0
                    // Only the holder of the popup, which the sort button
                    // opens: an unseen chooser is no Tab stop.
                    focusPolicy: Qt.NoFocus
                    model: entries
                    textRole: "text"
                    valueRole: "value"
                    secondaryTextRole: "secondary"
                    withIndexIcon: true
                    horizontalPopupAlignment: Qt.AlignRight

                    // Delayed, so that the write-back below settles first.
                    Binding on currentIndex {
                        value: sortingComboBox.entryOf(control.sortingValue)
                        delayed: true
                    }

                    onCurrentValueChanged: {
                        if (currentValue !== undefined)
                            control.sortingValue = currentValue
                    }
                }

                L.Button {
                    id: sortButton
                    objectName: "sortButton"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    visible: control.sortingVisible
                    icon.name: "sort-ascending"
                    Material.accent: L.Theme.foreground
                    //% "Sort"
                    toolTip.text: qsTrId("action-open-sort")
                    onClicked: sortingComboBox.popup.open()
                }
            }

            Item {
                Layout.preferredHeight: 3
            }

            L.Button {
                id: topButton
                objectName: "topButton"
                Layout.topMargin: 15
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                radius: 10
                labelItem.horizontalAlignment: Text.AlignLeft
                visible: false
                onClicked: control.topButtonClicked()
            }

            // The list scrolls itself, so it makes entries only for the
            // rows in view: a thousand stored documents cost a screenful
            // of entries, not a thousand.
            ListView {
                id: documentList
                objectName: "documentList"

                property int currentHoveredIndex: -1

                // The entry that has the keyboard focus; -1 for none.
                function focusedIndex() {
                    for (let row = 0; row < count; ++row) {
                        const entry = itemAtIndex(row)
                        if (entry && entry.activeFocus)
                            return row
                    }
                    return -1
                }

                // Gives the keyboard focus to entry `index`, framed as Tab
                // frames it, and scrolls it into view clear of the floating
                // bar. The current entry (the marked document) stays.
                function focusEntry(index) {
                    positionViewAtIndex(index, ListView.Contain)
                    const entry = itemAtIndex(index)
                    if (!entry)
                        return
                    const barTop = actionPane.visible ? actionPane.mapToItem(documentList, 0, 0).y - L.Theme.padding
                                                      : height
                    const bottom = entry.mapToItem(documentList, 0, entry.height).y
                    if (bottom > barTop)
                        contentY += bottom - barTop
                    entry.forceActiveFocus(Qt.TabFocusReason)
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                // Up, Down, Home and End move the keyboard focus from entry
                // to entry; Return then opens the entry framed.
                Keys.onPressed: event => {
                    const focused = focusedIndex()
                    if (focused < 0)
                        return
                    let target = -1
                    switch (event.key) {
                    case Qt.Key_Up: target = Math.max(0, focused - 1); break
                    case Qt.Key_Down: target = Math.min(count - 1, focused + 1); break
                    case Qt.Key_Home: target = 0; break
                    case Qt.Key_End: target = count - 1; break
                    default: return
                    }
                    event.accepted = true
                    focusEntry(target)
                }
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: L.ScrollBar {
                    view: documentList
                }

                section.property: model && model.groupFavorites ? "starred" : ""
                section.criteria: ViewSection.FullString
                section.delegate: Item {
                    id: sectionHeader
                    required property string section

                    objectName: "sectionHeader"
                    width: ListView.view.width
                    height: sectionLabel.implicitHeight + 2 * L.Theme.padding

                    Label {
                        id: sectionLabel
                        objectName: "sectionLabel"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        font: L.Theme.font.small
                        color: L.Theme.shadedForeground
                        text: sectionHeader.section === "true"
                              //% "Favorites"
                              ? qsTrId("list-section-favorites")
                              //% "Others"
                              : qsTrId("list-section-others")
                    }
                }

                footer: Item {
                    objectName: "listFooter"
                    width: ListView.view ? ListView.view.width : 0
                    height: actionPane.height + 2 * L.Theme.spacing
                }

                delegate: L.ListSelectorDelegate {
                    id: entry

                    required property var model
                    readonly property var document: control.documentFromModelData(model)
                    readonly property var protocol: document instanceof BaseProtocol ? document : null
                    readonly property bool logoHidden: protocol !== null
                        && protocol.restriction_policy(Protocol.Logo).hidden

                    // The protocol's logo into the image item, or none.
                    function syncProtocolLogo() {
                        if (protocol)
                            rightImage.image = protocol.logo
                        else
                            rightImage.clear_image()
                    }

                    objectName: "documentEntry" + index
                    height: 55
                    leftPadding: 20
                    leftRulerPadding: 10
                    rightRulerPadding: 10
                    current: document !== null && document !== undefined && document === control.currentDocument
                    showTopRuler: !topButton.visible
                    primaryLabel.text: (model.name ?? "") !== "" ? model.name : control.defaultName
                    secondaryLabel.text: Qt.formatDateTime(model.last_modified, "yyyy-MM-dd hh:mm")
                    secondaryLabel.font: L.Theme.font.small
                    innerRightIcon.name: "warning-circle"
                    innerRightIcon.weight: L.Icon.Fill
                    innerRightIcon.color: L.Theme.warningForeground
                    innerRightIcon.visible: model.error === true
                    rightImage.visible: protocol !== null && protocol.verified && !logoHidden
                                        && rightImage.has_image

                    onProtocolChanged: syncProtocolLogo()
                    onModelChanged: syncProtocolLogo()
                    Component.onCompleted: syncProtocolLogo()
                    onClicked: control.itemClicked(model)

                    Connections {
                        target: entry.protocol
                        function onLogo_changed() { entry.syncProtocolLogo() }
                    }
                }
            }
        }
    }

    L.GlassPane {
        id: actionPane
        objectName: "actionPane"

        anchors.left: control.left
        anchors.right: control.right
        anchors.bottom: control.bottom
        anchors.leftMargin: L.Theme.padding
        anchors.rightMargin: L.Theme.padding
        anchors.bottomMargin: L.Theme.spacing
        radius: height
        backdropSource: container
        visible: control.newVisible || control.importVisible

        // A narrow bar takes its width from the buttons' shares beyond their
        // captions, never from the captions themselves.
        RowLayout {
            spacing: L.Theme.spacing

            L.Button {
                id: newButton
                objectName: "newButton"
                Layout.fillWidth: true
                Layout.minimumWidth: leftPadding + contentItem.implicitWidth + rightPadding
                visible: control.newVisible
                //% "New"
                text: qsTrId("action-new")
                icon.name: "plus"
                onClicked: control.newClicked()
            }

            L.Button {
                id: importButton
                objectName: "importButton"
                Layout.fillWidth: control.newVisible
                Layout.minimumWidth: leftPadding + contentItem.implicitWidth + rightPadding
                Layout.alignment: Qt.AlignHCenter
                visible: control.importVisible
                //% "Import"
                text: qsTrId("action-import")
                icon.name: "download-simple"
                onClicked: control.importClicked()
            }
        }
    }
}
