import QtQuick
import QtTest
import Orvane.Lumivo.FrostedGlass

// Pixels of the frosted-glass effect, drawn by a real graphics back-end.
Item {
    id: root
    width: 400
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "red"
    }

    // An 8 x 8 checkerboard of 8-pixel squares in two greys.
    Grid {
        id: checker
        columns: 8
        Repeater {
            model: 64
            Rectangle {
                width: 8
                height: 8
                color: (Math.floor(index / 8) + index) % 2 === 0 ? "#202020" : "#d0d0d0"
            }
        }
    }

    // Black on the left half, white on the right.
    Row {
        id: edge
        y: 100
        Rectangle { width: 128; height: 64; color: "black" }
        Rectangle { width: 128; height: 64; color: "white" }
    }

    Rectangle {
        id: white
        y: 200
        width: 64
        height: 64
        color: "white"
    }

    Item {
        id: transparentItem
        x: 100
        y: 200
        width: 64
        height: 64
    }

    // Texture sources as big as their items (the blur levels' sizes follow
    // the source's size), drawn below the window's visible area.
    Item {
        y: root.height
        ShaderEffectSource { id: checkerTexture; sourceItem: checker; hideSource: true; width: 64; height: 64 }
        ShaderEffectSource { id: edgeTexture; sourceItem: edge; hideSource: true; width: 256; height: 64 }
        ShaderEffectSource { id: whiteTexture; sourceItem: white; hideSource: true; width: 64; height: 64 }
        ShaderEffectSource {
            id: transparentTexture
            sourceItem: transparentItem
            hideSource: true
            width: 64
            height: 64
        }
    }

    // Masks: all opaque, and opaque on the left half only.
    Rectangle {
        id: opaqueMask
        width: 64
        height: 64
        color: "black"
        visible: false
        layer.enabled: true
    }

    Item {
        id: leftMask
        width: 64
        height: 64
        visible: false
        layer.enabled: true
        Rectangle { width: 32; height: 64; color: "black" }
    }

    Component {
        id: frostComponent

        FrostedGlass {
            x: 200
            y: 20
            width: 64
            height: 64
            fastBlurAmount: 0
            noiseAmount: 0
            opacityMaskSource: opaqueMask
        }
    }

    TestCase {
        name: "FrostedGlassPixels"
        when: windowShown

        function initTestCase() {
            verify(GraphicsInfo.api !== GraphicsInfo.Software, "needs a real graphics back-end")
        }

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        function grabbed(item) {
            waitForRendering(item)
            return grabImage(root)
        }

        function grey(c) {
            return (c.r + c.g + c.b) / 3
        }

        function near(a, b, tolerance) {
            return Math.abs(a.r - b.r) <= tolerance && Math.abs(a.g - b.g) <= tolerance
                && Math.abs(a.b - b.b) <= tolerance
        }

        // The grain of the shader, computed here with 32-bit unsigned arithmetic.
        function grainAt(x, y, time) {
            const t = (Math.floor(time * 60) * 1920) >>> 0
            const x1 = (x + t) >>> 0
            const x2 = (y + t) >>> 0
            const m = 1103515245
            const q1 = Math.imul(m, (x1 >>> 1) ^ x2) >>> 0
            const q2 = Math.imul(m, (x2 >>> 1) ^ x1) >>> 0
            const h = Math.imul(m, (q1 ^ (q2 >>> 3)) >>> 0) >>> 0
            return h / 4294967296
        }

        function test_no_blur_noise_brightness_or_contrast_returns_the_source() {
            const frost = createTemporaryObject(frostComponent, root, { source: checkerTexture })
            const image = grabbed(frost)
            const sourceImage = grabImage(checker)
            for (let y = 1; y < 64; y += 3) {
                for (let x = 1; x < 64; x += 3) {
                    const shown = image.pixel(frost.x + x, frost.y + y)
                    const expected = (Math.floor(y / 8) + Math.floor(x / 8)) % 2 === 0 ? 0x20 / 255 : 0xd0 / 255
                    verify(Math.abs(grey(shown) - expected) <= 1.5 / 255, "at " + x + "," + y + ": " + shown)
                }
            }
            verify(sourceImage !== null)
        }

        // How many pixels of the middle row lie between black and white.
        function softPixels(amount) {
            const frost = createTemporaryObject(frostComponent, root, {
                x: 100, y: 200, width: 256, source: edgeTexture, fastBlurAmount: amount })
            const image = grabbed(frost)
            let count = 0
            for (let x = 0; x < 256; ++x) {
                const g = grey(image.pixel(frost.x + x, frost.y + 32))
                if (g > 0.05 && g < 0.95)
                    count += 1
            }
            frost.destroy()
            return count
        }

        function test_edge_softens_as_the_amount_grows() {
            const counts = [0, 0.3, 0.6, 0.9].map(softPixels)
            compare(counts[0], 0, "sharp without blur: " + counts)
            for (let i = 1; i < counts.length; ++i)
                verify(counts[i] > counts[i - 1], "softer with more blur: " + counts)
        }

        function test_full_noise_over_white_is_the_grain() {
            const time = 0.5
            const frost = createTemporaryObject(frostComponent, root, {
                source: whiteTexture, noiseAmount: 1, animatedTime: time })
            const image = grabbed(frost)
            for (let y = 0; y < 64; y += 7) {
                for (let x = 0; x < 64; x += 5) {
                    const expected = grainAt(x, y, time) * 255
                    const shown = image.pixel(frost.x + x, frost.y + y).r * 255
                    verify(Math.abs(shown - expected) <= 1, "at " + x + "," + y + ": " + shown + " for " + expected)
                }
            }
        }

        function test_brightness_extremes_data() {
            return [
                { tag: "black", brightness: -1, expected: Qt.rgba(0, 0, 0, 1) },
                { tag: "white", brightness: 1, expected: Qt.rgba(1, 1, 1, 1) },
            ]
        }

        function test_brightness_extremes(data) {
            const frost = createTemporaryObject(frostComponent, root, {
                source: checkerTexture, brightnessContrastBrightness: data.brightness })
            const image = grabbed(frost)
            for (const [x, y] of [[2, 2], [10, 2], [33, 40], [62, 62]])
                verify(near(image.pixel(frost.x + x, frost.y + y), data.expected, 1 / 255), "at " + x + "," + y)
        }

        // Premultiplied grain and brightness leave transparent pixels transparent.
        function test_transparent_source_stays_transparent() {
            const frost = createTemporaryObject(frostComponent, root, {
                source: transparentTexture, noiseAmount: 1, brightnessContrastBrightness: 1 })
            const image = grabbed(frost)
            for (const [x, y] of [[2, 2], [32, 32], [62, 62]])
                verify(near(image.pixel(frost.x + x, frost.y + y), Qt.rgba(1, 0, 0, 1), 1 / 255), "at " + x + "," + y)
        }

        function test_masks_data() {
            return [
                { tag: "mask", mask: leftMask, invert: false, left: true, right: false },
                { tag: "inverted mask", mask: leftMask, invert: true, left: false, right: true },
            ]
        }

        function test_masks(data) {
            const frost = createTemporaryObject(frostComponent, root, {
                source: whiteTexture, opacityMaskSource: data.mask, opacityMaskInvert: data.invert })
            const image = grabbed(frost)
            const white = Qt.rgba(1, 1, 1, 1)
            const red = Qt.rgba(1, 0, 0, 1)
            verify(near(image.pixel(frost.x + 10, frost.y + 32), data.left ? white : red, 1 / 255), "left " + image.pixel(frost.x + 10, frost.y + 32))
            verify(near(image.pixel(frost.x + 54, frost.y + 32), data.right ? white : red, 1 / 255), "right " + image.pixel(frost.x + 54, frost.y + 32))
        }

        // The default mask is the soft disc: the centre shows, the corners do not.
        function test_default_disc_mask() {
            const frost = createTemporaryObject(frostComponent, root, { source: whiteTexture })
            frost.opacityMaskSource = findChild(frost, "defaultMask")
            const image = grabbed(frost)
            verify(near(image.pixel(frost.x + 32, frost.y + 32), Qt.rgba(1, 1, 1, 1), 1 / 255), "centre")
            verify(near(image.pixel(frost.x + 1, frost.y + 1), Qt.rgba(1, 0, 0, 1), 1 / 255), "corner " + image.pixel(frost.x + 1, frost.y + 1))
            const halfway = image.pixel(frost.x + 32 + 23, frost.y + 32)
            verify(halfway.g > 0.2 && halfway.g < 0.8, "soft edge: " + halfway)
        }
    }
}
