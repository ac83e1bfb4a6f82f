import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Item {
        id: page
        objectName: "page"
        width: 200
        height: 200

        Rectangle {
            id: button
            x: 20
            y: 30
            width: 80
            height: 30
            color: "red"
        }
    }

    Item {
        id: otherPage
        objectName: "otherPage"
        x: 200
        width: 200
        height: 200

        Rectangle {
            id: otherButton
            width: 50
            height: 50
        }
    }

    Item {
        id: holder
        objectName: "holder"
        y: 200
        width: 400
        height: 100
    }

    Component {
        id: paneComponent

        L.GlassPane {
            width: 120
            height: 40
        }
    }

    Component {
        id: popupComponent

        L.GlassPopup {
            width: 100
            height: 60
        }
    }

    TestCase {
        name: "GlassPane"
        when: windowShown

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function sourceRectOf(pane) {
            return findChild(pane, "backdropTexture").sourceRect
        }

        function test_effective_backdrop_data() {
            return [
                { tag: "sibling subtree", parent: holder, start: button, expected: page },
                { tag: "ancestor start item", parent: page, start: page, expected: page },
                { tag: "start item beside the pane", parent: page, start: button, expected: button },
                { tag: "other page", parent: holder, start: otherButton, expected: otherPage },
            ]
        }

        function test_effective_backdrop(data) {
            const pane = createTemporaryObject(paneComponent, data.parent, { backdropSource: data.start })
            compare(pane.effectiveBackdropSource, data.expected)
            const mapped = pane.mapToItem(data.expected, 0, 0, pane.width, pane.height)
            compare(sourceRectOf(pane), mapped)
        }

        function test_found_anew_after_reparenting_or_a_new_backdrop() {
            const pane = createTemporaryObject(paneComponent, holder, { backdropSource: button })
            compare(pane.effectiveBackdropSource, page)
            pane.parent = page
            compare(pane.effectiveBackdropSource, button)
            pane.backdropSource = otherButton
            compare(pane.effectiveBackdropSource, otherPage)
            pane.x = 30
            compare(sourceRectOf(pane), pane.mapToItem(otherPage, 0, 0, pane.width, pane.height))
        }

        // Without a backdrop only the fill shows.
        function test_without_backdrop() {
            const pane = createTemporaryObject(paneComponent, holder)
            compare(pane.effectiveBackdropSource, null)
            compare(sourceRectOf(pane), Qt.rect(0, 0, 0, 0))
            waitForRendering(pane)
            const image = grabImage(root)
            const centre = pane.mapToItem(root, pane.width / 2, pane.height / 2)
            const shown = image.pixel(centre.x, centre.y)
            verify(near(shown, findChild(pane, "fill").color), shown + " for " + findChild(pane, "fill").color)
        }

        function near(colour, expected) {
            const c = Qt.tint(colour, "transparent")
            const e = Qt.tint(expected, "transparent")
            return Math.abs(c.r - e.r) < 2 / 255 && Math.abs(c.g - e.g) < 2 / 255 && Math.abs(c.b - e.b) < 2 / 255
        }

        function test_fill_and_border_colours_data() {
            return [
                { tag: "0", darken: 0, fill: L.Theme.shadedBackground, border: L.Theme.shadedBackground },
                { tag: "0.02", darken: 0.02, fill: "#EEEEEE", border: "#E6E6E6" },
                { tag: "0.1", darken: 0.1, fill: "#D8D8D8", border: L.Theme.shadedForeground },
            ]
        }

        function test_fill_and_border_colours(data) {
            const pane = createTemporaryObject(paneComponent, holder, { darken: data.darken })
            const fill = findChild(pane, "fill")
            verify(near(fill.color, data.fill), fill.color + " for " + data.fill)
            verify(near(fill.border.color, data.border), fill.border.color + " for " + data.border)
            compare(fill.border.width, 1)
            compare(findChild(pane, "frost").brightnessContrastBrightness, -data.darken)
        }

        function test_defaults() {
            const pane = createTemporaryObject(paneComponent, holder)
            compare(pane.radius, 10)
            compare(pane.translucency, 0.7)
            compare(pane.blur, 0.9)
            compare(pane.darken, 0.02)
            const frost = findChild(pane, "frost")
            compare(frost.noiseAmount, 0.02)
            compare(frost.opacityMaskSource, findChild(pane, "maskShape"))
            compare(findChild(pane, "maskShape").radius, 10)
        }

        function veilsInOverlay() {
            const children = root.Overlay.overlay.children
            const veils = []
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "glassPopupVeil" && children[i].visible)
                    veils.push(children[i])
            }
            return veils
        }

        // The popup lies in the overlay; its pane frosts the page under it.
        function test_popup_captures_the_page_not_the_popup_layer() {
            const popup = createTemporaryObject(popupComponent, button)
            compare(popup.backdropSource, button)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.effectiveBackdropSource, root)
        }

        function test_popup_veil_data() {
            return [
                { tag: "modal and dimming", modal: true, dim: true, veils: 1 },
                { tag: "modal without dimming", modal: true, dim: false, veils: 0 },
                { tag: "modeless and dimming", modal: false, dim: true, veils: 0 },
            ]
        }

        function test_popup_veil(data) {
            const popup = createTemporaryObject(popupComponent, button, { modal: data.modal, dim: data.dim })
            popup.open()
            tryCompare(popup, "opened", true)
            compare(veilsInOverlay().length, data.veils)
            if (data.veils > 0) {
                const veil = veilsInOverlay()[0]
                compare(veil.translucency, 0.9)
                compare(veil.darken, 0.1)
                compare(veil.radius, 0)
                compare(veil.backdropSource, button)
            }
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_popup_pane_follows_moves() {
            const popup = createTemporaryObject(popupComponent, button)
            popup.open()
            tryCompare(popup, "opened", true)
            const pane = popup.background
            compare(pane.translucency, 0.3)
            compare(pane.darken, 0)
            popup.x = 60
            popup.y = 70
            compare(sourceRectOf(pane), pane.mapToItem(root, 0, 0, pane.width, pane.height))
            compare(sourceRectOf(pane).x, button.x + 60)
        }
    }
}
