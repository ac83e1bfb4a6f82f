import QtQuick
import QtTest
import Orvane.Lumivo
import Orvane.TestSupport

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

        // Names that users give their documents draw in every font of the
        // kit with an installed font (fallback included): none shows as
        // empty boxes. The kit's own fonts cover Latin only; Debian's DejaVu,
        // Noto CJK and Noto Color Emoji fonts cover the rest.
        function test_document_names_draw_with_a_font_data() {
            const names = [
                { tag: "Latin", text: "Protokoll Übersicht 3" },
                { tag: "Arabic", text: "بروتوكول التجربة" },
                { tag: "Japanese", text: "タンパク質の定量" },
                { tag: "Chinese", text: "蛋白质定量" },
                { tag: "Korean", text: "단백질 정량" },
                { tag: "emoji", text: "Assay 🧪🔬😀 ✅" },
                { tag: "emoji and Arabic", text: "🧪 تجربة 🧫" },
            ]
            const rows = []
            for (const name of names) {
                for (const font of [{ role: "heading", item: heading }, { role: "body", item: body },
                                    { role: "small", item: small }])
                    rows.push({ tag: name.tag + ", " + font.role, text: name.text, item: font.item })
            }
            return rows
        }

        function test_document_names_draw_with_a_font(data) {
            compare(TestSupport.characters_without_glyph(data.text, data.item.font), "")
        }
    }
}
