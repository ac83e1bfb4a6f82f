import QtQuick
import QtTest
import Orvane.Lumivo
import Orvane.TestSupport

// The theme's colour roles as labelled swatches over the page background,
// saved as "lumivo-theme-light" and "lumivo-theme-overlay".
Rectangle {
    id: page
    width: 6 * 130 + 2 * Theme.padding
    height: 3 * 70 + 2 * Theme.padding
    color: Theme.background

    readonly property var roles: ["accent", "foreground", "background", "shadedForeground", "shadedBackground",
        "semiShadedBackground", "inputBorder", "subtleBorder", "shadow", "separator", "selection",
        "errorForeground", "errorBackground", "warningForeground", "warningBackground", "goodForeground",
        "goodBackground", "formulaOperator"]

    Grid {
        x: Theme.padding
        y: Theme.padding
        columns: 6

        Repeater {
            id: swatches
            model: page.roles

            Rectangle {
                required property string modelData
                width: 130
                height: 70
                color: Theme[modelData]
                border.color: Theme.separator

                Text {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.margins: 4
                    font: Theme.font.small
                    color: Theme.textColor(parent.color, page.color)
                    text: parent.modelData
                }
            }
        }
    }

    TestCase {
        name: "ThemeSwatches"
        when: windowShown

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function accentShown() {
            const swatch = swatches.itemAt(0)
            const centre = swatch.mapToItem(page, swatch.width / 2, 10)
            return grabImage(page).pixel(centre.x, centre.y)
        }

        function test_light_and_overlay() {
            waitForRendering(page)
            verify(Qt.colorEqual(accentShown(), "#000FA0"), "accent shown as " + accentShown())
            verify(TestSupport.save_screenshot(page, "lumivo-theme-light"))

            Theme.themeData = '{"base": "Light", "theme": {"accent": "#8a0035"}}'
            tryVerify(() => Qt.colorEqual(Theme.accent, "#8a0035"))
            waitForRendering(page)
            tryVerify(() => Qt.colorEqual(accentShown(), "#8a0035"))
            verify(TestSupport.save_screenshot(page, "lumivo-theme-overlay"))
        }
    }
}
