import QtQuick
import QtTest
import Orvane.Lumivo.FrostedGlass

Item {
    id: root
    width: 300
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Rectangle {
        id: sourceItem
        width: 100
        height: 60
        color: "blue"
        visible: false
    }

    FrostedGlass {
        id: frost
        anchors.fill: parent
        source: sourceItem
    }

    FrameAnimation {
        id: frameCounter
        running: true
    }

    TestCase {
        name: "FrostedGlass"
        when: windowShown

        // Warning patterns hold for one test function at a time.
        function init() {
            failOnWarning(/.*/)
        }

        // Shader effects draw nothing on the software back-end, and say nothing.
        function test_shader_effect_draws_nothing_here() {
            compare(GraphicsInfo.api, GraphicsInfo.Software)
            waitForRendering(frost)
            const image = grabImage(root)
            for (const [x, y] of [[5, 5], [150, 100], [295, 195]])
                verify(Qt.colorEqual(image.pixel(x, y), "white"), "at " + x + "," + y)
        }

        function test_level_sizes_data() {
            return [
                { tag: "100 x 60", width: 100, height: 60, level1: [56, 32] },
                { tag: "16 x 16", width: 16, height: 16, level1: [8, 8] },
                { tag: "17 x 1", width: 17, height: 1, level1: [16, 8] },
                { tag: "640 x 480", width: 640, height: 480, level1: [320, 240] },
            ]
        }

        // Level 1 about half the source in multiples of 8, each next level half.
        function test_level_sizes(data) {
            sourceItem.width = data.width
            sourceItem.height = data.height
            const helper = findChild(frost, "blurHelper")
            compare(helper.blurMax, 64)
            const levels = [helper.blurSrc1, helper.blurSrc2, helper.blurSrc3, helper.blurSrc4, helper.blurSrc5]
            let expected = data.level1
            for (let i = 0; i < levels.length; ++i) {
                compare(levels[i].width, expected[0], "level " + (i + 1) + " width")
                compare(levels[i].height, expected[1], "level " + (i + 1) + " height")
                expected = [expected[0] / 2, expected[1] / 2]
            }
            for (const level of levels) {
                verify(!level.visible)
                verify(level.layer.enabled)
            }
            compare(levels[0].iSource, sourceItem)
            compare(levels[1].iSource, helper.blurSrc1)
            compare(levels[4].iSource, helper.blurSrc4)
        }

        function test_default_mask_is_the_hidden_disc() {
            const mask = findChild(frost, "defaultMask")
            compare(frost.opacityMaskSource, mask)
            verify(!mask.visible)
            verify(String(mask.source).endsWith("blackcircle.png"))
            tryCompare(mask, "status", Image.Ready)
            compare(mask.sourceSize, Qt.size(512, 512))
            compare(mask.width, frost.width)
            compare(mask.height, frost.height)
        }

        function test_shader_packs_and_inputs() {
            const effect = findChild(frost, "frostEffect")
            verify(String(effect.vertexShader).endsWith("frostedglass.vert.qsb"), effect.vertexShader)
            verify(String(effect.fragmentShader).endsWith("frostedglass.frag.qsb"), effect.fragmentShader)
            compare(effect.iSource, sourceItem)
            compare(effect.fastBlurAmount, 0.9)
            compare(effect.noiseAmount, 0.2)
        }

        // The time moves only while it runs; stopped, it stays for frames.
        function test_animated_time_follows_the_frame_animation_while_running() {
            const start = frost.animatedTime
            let frames = frameCounter.currentFrame
            tryVerify(() => frameCounter.currentFrame >= frames + 3)
            compare(frost.animatedTime, start)

            frost.timeRunning = true
            tryVerify(() => frost.animatedTime > start)
            frost.timeRunning = false
            const stopped = frost.animatedTime
            frames = frameCounter.currentFrame
            tryVerify(() => frameCounter.currentFrame >= frames + 3)
            compare(frost.animatedTime, stopped)
        }
    }
}
