import QtQuick
import QtTest
import Orvane.Lumivo

Item {
    Text { id: heading; text: "Heading"; font: Theme.font.heading }
    Text { id: body; text: "Body"; font: Theme.font.body }
    Text { id: small; text: "Small"; font: Theme.font.small }

    TestCase {
        name: "ThemeFonts"

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        // The family resolved from the registered font files, not the one asked for.
        function test_fonts_resolve_to_the_kit_family_data() {
            return [
                { tag: "heading", item: heading, pixelSize: 30 },
                { tag: "body", item: body, pixelSize: 13 },
                { tag: "small", item: small, pixelSize: 10 },
            ]
        }

        function test_fonts_resolve_to_the_kit_family(data) {
            compare(Theme.font.family, "Reader")
            compare(data.item.fontInfo.family, "Reader")
            compare(data.item.fontInfo.pixelSize, data.pixelSize)
        }
    }
}
