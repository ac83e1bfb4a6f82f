import QtQuick
import QtTest
import Orvane.Lumivo

// A file of its own: its engine creates the Theme singleton afresh, and no
// test here assigns a theme text.
TestCase {
    name: "ThemeDefault"

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    function test_light_roles_and_style_without_an_assignment() {
        compare(Theme.themeData, Theme.lightThemeData)
        compare(Theme.style, "Light")
        const light = JSON.parse(Theme.lightThemeData).theme
        compare(Object.keys(light).length, 19)
        for (const role in light) {
            if (role !== "style")
                verify(Qt.colorEqual(Theme[role], light[role]), role + " is " + Theme[role])
        }
        compare(JSON.parse(Theme.darkThemeData), { theme: { style: "Dark" } })
    }

    function test_metrics() {
        compare(Theme.horizontalMargin, 30)
        compare(Theme.verticalMargin, 20)
        compare(Theme.spacing, 15)
        compare(Theme.padding, 10)
        compare(Theme.radiusSmall, 8)
        compare(Theme.radiusMedium, 12)
        compare(Theme.font.heading.pixelSize, 30)
        compare(Theme.font.body.pixelSize, 13)
        compare(Theme.font.small.pixelSize, 10)
        compare(Theme.font.body.family, "Reader")
    }
}
