import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// The card of every page section: where its heading row and content sit,
// how collapsing folds it, its overflow popup and the wheel passing through.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: cardComponent
        ViewContainer {
            width: 500
            Rectangle {
                objectName: "body"
                implicitWidth: 200
                implicitHeight: 100
                color: "steelblue"
            }
        }
    }

    // A card sized by anchors to its parent rather than by its own width.
    Component {
        id: anchoredCardComponent
        Item {
            width: 500
            height: 400
            ViewContainer {
                objectName: "card"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                Rectangle {
                    objectName: "body"
                    implicitWidth: 200
                    implicitHeight: 100
                    color: "steelblue"
                }
            }
        }
    }

    // A card whose collapse target is the lower half of its content.
    Component {
        id: innerTargetComponent
        ViewContainer {
            width: 500
            collapseTarget: lower
            ColumnLayout {
                spacing: 0
                Rectangle {
                    objectName: "upper"
                    Layout.fillWidth: true
                    implicitHeight: 60
                }
                Rectangle {
                    id: lower
                    objectName: "lower"
                    Layout.fillWidth: true
                    implicitHeight: 80
                }
            }
        }
    }

    Component {
        id: scrollingPageComponent
        Flickable {
            anchors.fill: parent
            contentHeight: column.implicitHeight
            ColumnLayout {
                id: column
                width: parent.width
                ViewContainer {
                    objectName: "card"
                    Layout.fillWidth: true
                    title: "Wheel"
                    Item { implicitHeight: 400 }
                }
                Item { implicitHeight: 2000 }
            }
        }
    }

    TestCase {
        name: "ViewContainer"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        // Where the content item starts inside the card, and how wide it is.
        function contentGeometry(card) {
            const body = findChild(card, "body")
            const origin = body.mapToItem(card, 0, 0)
            return { x: origin.x, y: origin.y, width: body.width }
        }

        // Makes the card of a table row: its own component, or the plain
        // card with a fixed width.
        function createCard(row) {
            if (!row.component)
                return createTemporaryObject(cardComponent, root, row.properties)
            const card = findChild(createTemporaryObject(row.component, root), "card")
            for (const name in row.properties)
                card[name] = row.properties[name]
            return card
        }

        function test_layout_data() {
            // Heading height 0 stands for the title label's own height.
            return [
                { tag: "no heading: content right below the top padding",
                  properties: {}, header: false, contentGap: 0, left: 0, right: 0 },
                { tag: "title only: heading font, content 30 below",
                  properties: { title: "Devices" }, header: true, contentGap: 30, left: 0, right: 0 },
                { tag: "overflow only: heading row shown",
                  properties: { overflow: true }, header: true, contentGap: 30, left: 0, right: 0 },
                { tag: "collapsible only: heading row shown",
                  properties: { collapsible: true }, header: true, contentGap: 30, left: 0, right: 0 },
                { tag: "own top padding wins with a heading",
                  properties: { title: "Devices", topContentPadding: 25 }, header: true, contentGap: 25,
                  left: 0, right: 0 },
                { tag: "own top padding wins without a heading",
                  properties: { topContentPadding: 12 }, header: false, contentGap: 12, left: 0, right: 0 },
                { tag: "zero top padding under a heading",
                  properties: { title: "Entry", topContentPadding: 0 }, header: true, contentGap: 0,
                  left: 0, right: 0 },
                { tag: "negative side paddings reach into the card's padding",
                  properties: { leftContentPadding: -20, rightContentPadding: -20 }, header: false,
                  contentGap: 0, left: -20, right: -20 },
                { tag: "title with both buttons",
                  properties: { title: "Devices", overflow: true, collapsible: true }, header: true,
                  contentGap: 30, left: 0, right: 0 },
                { tag: "anchored in its parent: title only",
                  component: anchoredCardComponent, properties: { title: "Devices" }, header: true,
                  contentGap: 30, left: 0, right: 0 },
                { tag: "anchored in its parent: title with both buttons",
                  component: anchoredCardComponent, properties: { title: "Devices", overflow: true, collapsible: true },
                  header: true, contentGap: 30, left: 0, right: 0 },
            ]
        }

        function test_layout(row) {
            const card = createCard(row)
            verify(card)
            const headerRow = findChild(card, "headerRow")
            const titleLabel = findChild(card, "titleLabel")
            compare(headerRow.visible, row.header)
            compare(titleLabel.font.pixelSize, 30)
            compare(titleLabel.font.family, "Reader")
            const top = L.Theme.spacing + (row.header ? titleLabel.implicitHeight : 0) + row.contentGap
            tryVerify(() => contentGeometry(card).y === top, 5000, "content at " + contentGeometry(card).y)
            compare(contentGeometry(card).x, L.Theme.horizontalMargin + row.left)
            compare(contentGeometry(card).width, card.width - 2 * L.Theme.horizontalMargin - row.left - row.right)
            compare(card.implicitHeight, top + 100 + L.Theme.verticalMargin)
            // A title that fits is shown whole, at its own width.
            verify(!titleLabel.truncated)
            verify(titleLabel.width >= titleLabel.implicitWidth,
                   "title " + titleLabel.width + " wide of " + titleLabel.implicitWidth)
        }

        function test_long_title_elides_data() {
            const title = "A title far too long for its card ".repeat(4)
            return [
                { tag: "fixed width, title only", properties: { title: title } },
                { tag: "fixed width, with both buttons",
                  properties: { title: title, overflow: true, collapsible: true } },
                { tag: "anchored, title only", component: anchoredCardComponent, properties: { title: title } },
                { tag: "anchored, with the toggle", component: anchoredCardComponent,
                  properties: { title: title, collapsible: true } },
            ]
        }

        // A title wider than the card elides within the card's padding and
        // still shows its start; the toggle keeps its place, reaching 15 px
        // into the card's right padding.
        function test_long_title_elides(row) {
            const card = createCard(row)
            const titleLabel = findChild(card, "titleLabel")
            tryVerify(() => titleLabel.truncated)
            const titleRight = titleLabel.mapToItem(card, titleLabel.width, 0).x
            verify(titleRight <= card.width - L.Theme.horizontalMargin, "title reaches " + titleRight)
            verify(titleLabel.width > card.width / 2, "title only " + titleLabel.width + " wide")
            const button = findChild(card, "collapseButton")
            if (card.collapsible)
                compare(button.mapToItem(card, button.width, 0).x, card.width - L.Theme.horizontalMargin + 15)
        }

        // The default target: the content area drops to zero height at once,
        // unclipped, while its content fades; expanding restores both.
        function test_collapse_the_whole_content() {
            const card = createTemporaryObject(cardComponent, root, { title: "Devices", collapsible: true })
            const holder = findChild(card, "contentHolder")
            const button = findChild(card, "collapseButton")
            const expandedHeight = card.implicitHeight
            const clipSpy = createTemporaryObject(signalSpyComponent, root, { target: holder, signalName: "clipChanged" })
            compare(button.icon.name, "caret-up")
            compare(button.toolTip.text, "Show less")

            mouseClick(button)
            verify(card.collapsed)
            tryCompare(card, "implicitHeight", expandedHeight - 100)
            tryCompare(holder, "opacity", 0)
            compare(button.icon.name, "caret-down")
            compare(button.toolTip.text, "Show more")

            mouseClick(button)
            verify(!card.collapsed)
            tryCompare(card, "implicitHeight", expandedHeight)
            tryCompare(holder, "opacity", 1)
            compare(clipSpy.count, 0)
        }

        // An inner target fades while the card's content height shrinks by
        // an animation, clipped while it runs, to the rest of the content.
        function test_collapse_a_part_of_the_content() {
            const card = createTemporaryObject(innerTargetComponent, root, { collapsible: true })
            const holder = findChild(card, "contentHolder")
            const lower = findChild(card, "lower")
            tryCompare(holder, "implicitHeight", 140)
            const clipSpy = createTemporaryObject(signalSpyComponent, root, { target: holder, signalName: "clipChanged" })

            card.collapsed = true
            tryCompare(lower, "opacity", 0)
            tryCompare(holder, "implicitHeight", 60)
            tryCompare(holder, "clip", false)
            // Clipped on, then off again.
            compare(clipSpy.count, 2)
            compare(card.clipContent, false)

            card.collapsed = false
            tryCompare(holder, "implicitHeight", 140)
            tryCompare(lower, "opacity", 1)
        }

        function test_a_user_choice_of_clipping_stays() {
            const card = createTemporaryObject(innerTargetComponent, root, { clipContent: true })
            const holder = findChild(card, "contentHolder")
            card.collapsed = true
            tryCompare(holder, "implicitHeight", 60)
            verify(card.clipContent)
        }

        function test_overflow_popup_opens_under_its_button() {
            const card = createTemporaryObject(cardComponent, root, { title: "Menu", overflow: true })
            const button = findChild(card, "overflowButton")
            const popup = findChild(card, "overflowPopup")
            verify(button.visible)
            mouseClick(button)
            tryCompare(popup, "opened", true)
            const corner = button.mapToItem(card, 0, button.height)
            compare(popup.x, corner.x)
            compare(popup.y, corner.y)
            compare(popup.background.radius, L.Theme.radiusMedium)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        function test_wheel_over_a_card_scrolls_the_page() {
            const page = createTemporaryObject(scrollingPageComponent, root)
            const card = findChild(page, "card")
            tryVerify(() => card.height > 0)
            mouseWheel(card, card.width / 2, card.height / 2, 0, -120)
            tryVerify(() => page.contentY > 0)
        }

        function test_fill_follows_the_material_background() {
            const card = createTemporaryObject(cardComponent, root)
            compare(findChild(card, "backdrop").color, L.Theme.background)
            card.Material.background = "#123456"
            compare(findChild(card, "backdrop").color, Qt.color("#123456"))
            compare(card.shadow.blurRadius, 20)
            compare(card.shadow.opacity, 0.05)
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
