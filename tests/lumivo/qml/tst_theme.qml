import QtQuick
import QtTest
import QtQuick.Controls.Material
import Orvane.Lumivo

TestCase {
    id: testCase
    name: "Theme"

    readonly property var roles: ["accent", "foreground", "background", "shadedForeground", "shadedBackground",
        "semiShadedBackground", "inputBorder", "subtleBorder", "shadow", "separator", "selection",
        "errorForeground", "errorBackground", "warningForeground", "warningBackground", "goodForeground",
        "goodBackground", "formulaOperator"]

    // Warning patterns hold for one test function at a time.
    function init() {
        failOnWarning(/.*/)
    }

    // Back to the light theme, the accent settled.
    function cleanup() {
        Theme.themeData = Theme.lightThemeData
        tryVerify(() => Qt.colorEqual(Theme.accent, "#000FA0"))
    }

    function roleValues() {
        const values = {}
        for (const role of roles)
            values[role] = Theme[role].toString()
        return values
    }

    function test_dark_text_changes_only_the_style() {
        const before = roleValues()
        Theme.themeData = Theme.darkThemeData
        compare(Theme.style, "Dark")
        compare(roleValues(), before)
    }

    function test_overlay_after_the_dark_text_animates_its_accent() {
        const before = roleValues()
        Theme.themeData = Theme.darkThemeData
        Theme.themeData = '{"base": "Light", "theme": {"accent": "#8a0035"}}'
        compare(Theme.style, "Light")
        verify(!Qt.colorEqual(Theme.accent, "#8a0035"), "the accent moves over time")
        tryVerify(() => Qt.colorEqual(Theme.accent, "#8a0035"))
        const after = roleValues()
        for (const role of roles.slice(1))
            compare(after[role], before[role], role)
    }

    // The engine reports the script error; the theme in force stays.
    function test_text_rejected_before_any_assignment_data() {
        return [
            { tag: "not JSON", text: "not a theme", error: /SyntaxError/ },
            { tag: "empty text", text: "", error: /SyntaxError/ },
            { tag: "unknown base", text: '{"base": "Sepia", "theme": {"accent": "#ff0000", "style": "Sepia"}}',
              error: /Unknown base theme: Sepia/ },
        ]
    }

    function test_text_rejected_before_any_assignment(data) {
        Theme.themeData = Theme.darkThemeData
        const before = roleValues()
        ignoreWarning(data.error)
        Theme.themeData = data.text
        compare(Theme.style, "Dark")
        compare(roleValues(), before)
    }

    // Keys are applied in map order: the base's keys, then the overlay's own.
    function test_unknown_key_stops_there() {
        ignoreWarning(/Cannot assign to non-existent property "noSuchRole"/)
        Theme.themeData = '{"base": "Dark", "theme": {"foreground": "#ff0000", "noSuchRole": "#00ff00", '
            + '"separator": "#123456"}}'
        compare(Theme.style, "Dark")
        verify(Qt.colorEqual(Theme.foreground, "#ff0000"))
        verify(Qt.colorEqual(Theme.separator, "#CECECE"))
    }

    // With the base "Dark" only the text's own keys and "style" are set.
    function test_dark_base_keeps_every_other_role() {
        const before = roleValues()
        Theme.themeData = '{"base": "Dark", "theme": {"selection": "#101010"}}'
        compare(Theme.style, "Dark")
        const after = roleValues()
        verify(Qt.colorEqual(Theme.selection, "#101010"))
        for (const role of roles) {
            if (role !== "selection")
                compare(after[role], before[role], role)
        }
    }

    function test_colour_functions_data() {
        return [
            { tag: "luma of white", result: Theme.luma("white"), expected: 1 },
            { tag: "luma ignores alpha", result: Theme.luma("#00ff0000"), expected: 0.299 },
            { tag: "text on white", result: Theme.textColor("white"), expected: "black" },
            { tag: "text on accent", result: Theme.textColor("#000FA0"), expected: "white" },
            { tag: "text on error background over white",
              result: Theme.textColor("#1AF44336", "white"), expected: "black" },
            { tag: "text on error background alone", result: Theme.textColor("#1AF44336"), expected: "white" },
            { tag: "just above 0.6", result: Theme.textColor(Qt.rgba(0.61, 0.61, 0.61, 1)), expected: "black" },
            { tag: "just below 0.6", result: Theme.textColor(Qt.rgba(0.59, 0.59, 0.59, 1)), expected: "white" },
            { tag: "material theme on white", result: Theme.themeFromBackgroundColor("white"),
              expected: Material.Light },
            { tag: "material theme on black", result: Theme.themeFromBackgroundColor("black"),
              expected: Material.Dark },
            { tag: "material theme over a base", result: Theme.themeFromBackgroundColor("#00000000", "white"),
              expected: Material.Light },
            { tag: "subtle shade", result: Theme.subtleShade("#ff0000"), expected: Qt.rgba(1, 0, 0, 0.8) },
            { tag: "subtle shade with factor", result: Theme.subtleShade(Qt.rgba(1, 0, 0, 0.5), 0.5),
              expected: Qt.rgba(1, 0, 0, 0.25) },
            { tag: "with alpha", result: Theme.withAlpha("#ff0000", 0.25), expected: Qt.rgba(1, 0, 0, 0.25) },
            { tag: "mix half", result: Theme.mix("black", "white"), expected: Qt.rgba(0.5, 0.5, 0.5, 1) },
            { tag: "mix alpha too", result: Theme.mix(Qt.rgba(1, 0, 0, 1), Qt.rgba(0, 0, 1, 0), 0.25),
              expected: Qt.rgba(0.25, 0, 0.75, 0.25) },
            { tag: "mix factor above one", result: Theme.mix("red", "blue", 2), expected: "red" },
            { tag: "mix factor below zero", result: Theme.mix("red", "blue", -1), expected: "blue" },
            { tag: "blend", result: Theme.blend(Qt.rgba(1, 0, 0, 0.5), "blue"),
              expected: Qt.rgba(0.5, 0, 0.5, 1) },
            { tag: "blend is opaque", result: Theme.blend("#00000000", "white"), expected: "white" },
        ]
    }

    // Channels agree within the 16-bit storage of a colour.
    function colourNear(a, b) {
        const ca = Qt.tint(a, "transparent")
        const cb = Qt.tint(b, "transparent")
        return ["r", "g", "b", "a"].every(channel => Math.abs(ca[channel] - cb[channel]) < 1e-4)
    }

    function test_colour_functions(data) {
        if (typeof data.expected === "number")
            fuzzyCompare(data.result, data.expected, 1e-9)
        else
            verify(colourNear(data.result, data.expected), data.result + " is not " + data.expected)
    }
}
