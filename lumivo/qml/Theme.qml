pragma Singleton
import QtQuick
import QtQuick.Controls.Material
import Orvane.Lumivo

// Colours, fonts and spacings of every control and view. The colour roles are
// filled by applying a theme text (JSON): its "theme" map laid over the map of
// its base theme ("Light" unless "base" names "Dark").
QtObject {
    id: theme

    readonly property QtObject font: QtObject {
        readonly property string family: "Reader"
        readonly property font heading: Qt.font({ family: family, pixelSize: 30 })
        readonly property font body: Qt.font({ family: family, pixelSize: 13 })
        readonly property font small: Qt.font({ family: family, pixelSize: 10 })
    }

    property string themeData: lightThemeData
    readonly property string lightThemeData: internal.lightLoader.text
    readonly property string darkThemeData: internal.darkLoader.text
    property string style

    readonly property real horizontalMargin: 30
    readonly property real verticalMargin: 20
    readonly property real spacing: 15
    readonly property real padding: 10
    // Corner radii of the small and medium rounded shapes (buttons, fields;
    // panes, popups and warning panes).
    readonly property real radiusSmall: 8
    readonly property real radiusMedium: 12

    property color accent
    property color foreground
    property color background
    property color shadedForeground
    property color shadedBackground
    property color semiShadedBackground
    property color inputBorder
    property color subtleBorder
    property color shadow
    property color separator
    property color selection
    property color errorForeground
    property color errorBackground
    property color warningForeground
    property color warningBackground
    property color goodForeground
    property color goodBackground
    property color formulaOperator

    // The first application sets the accent at once; later ones animate it.
    Behavior on accent {
        enabled: internal.applied
        ColorAnimation { duration: 250; easing.type: Easing.Linear }
    }

    property QtObject internal: QtObject {
        property bool applied: false
        readonly property TextLoader lightLoader: TextLoader {
            source: "qrc:/qt/qml/Orvane/Lumivo/themes/Light.theme"
        }
        readonly property TextLoader darkLoader: TextLoader {
            source: "qrc:/qt/qml/Orvane/Lumivo/themes/Dark.theme"
        }
        // The base themes by name, parsed once from the kit's theme files.
        readonly property var baseThemes: ({
            "Light": JSON.parse(lightLoader.text),
            "Dark": JSON.parse(darkLoader.text)
        })

        // Throws, before anything is assigned, for a text that is no JSON
        // and for an unknown base; a key that names no property throws when
        // it is reached, after the keys before it were assigned.
        function apply(text) {
            const data = JSON.parse(text)
            const baseName = data.base === undefined ? "Light" : data.base
            if (!Object.prototype.hasOwnProperty.call(baseThemes, baseName))
                throw new Error("Unknown base theme: " + baseName)
            const values = Object.assign({}, baseThemes[baseName].theme, data.theme)
            for (const key in values)
                theme[key] = values[key]
        }

        // Colour names and "#rrggbb" texts as colours, colours as they are.
        function rgbaOf(color) {
            return typeof color === "string" ? Qt.color(color) : color
        }

        // The brightness of a background, lying over the opaque `base` where
        // one is given.
        function backgroundLuma(background, base) {
            const c = rgbaOf(background)
            const own = theme.luma(c)
            if (base === null || base === undefined)
                return own
            return own * c.a + theme.luma(base) * (1 - c.a)
        }
    }

    onThemeDataChanged: internal.apply(themeData)

    Component.onCompleted: {
        internal.apply(themeData)
        internal.applied = true
    }

    function luma(color) {
        const c = internal.rgbaOf(color)
        return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b
    }

    function themeFromBackgroundColor(background, base = null) {
        return internal.backgroundLuma(background, base) > 0.6 ? Material.Light : Material.Dark
    }

    function textColor(background, base = null) {
        return internal.backgroundLuma(background, base) > 0.6 ? Qt.color("black") : Qt.color("white")
    }

    function subtleShade(color, factor = 0.8) {
        const c = internal.rgbaOf(color)
        return Qt.rgba(c.r, c.g, c.b, c.a * factor)
    }

    function withAlpha(baseColor, alpha) {
        const c = internal.rgbaOf(baseColor)
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    function mix(a, b, fac = 0.5) {
        const f = Math.min(1, Math.max(0, fac))
        const ca = internal.rgbaOf(a)
        const cb = internal.rgbaOf(b)
        return Qt.rgba(ca.r * f + cb.r * (1 - f), ca.g * f + cb.g * (1 - f),
                       ca.b * f + cb.b * (1 - f), ca.a * f + cb.a * (1 - f))
    }

    function blend(a, b) {
        const ca = internal.rgbaOf(a)
        const cb = internal.rgbaOf(b)
        return Qt.rgba(ca.r * ca.a + cb.r * (1 - ca.a), ca.g * ca.a + cb.g * (1 - ca.a),
                       ca.b * ca.a + cb.b * (1 - ca.a), 1)
    }
}
