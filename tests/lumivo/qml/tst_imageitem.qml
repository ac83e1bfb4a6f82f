import QtQuick
import QtTest
import Orvane.Lumivo

Item {
    id: root
    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ImageItem {
        id: imageItem
        anchors.fill: parent
    }

    SignalSpy {
        id: imageSpy
        target: imageItem
        signalName: "image_changed"
    }

    SignalSpy {
        id: hasImageSpy
        target: imageItem
        signalName: "has_image_changed"
    }

    TestCase {
        name: "ImageItem"
        when: windowShown


        function init() {
            // Patterns hold for one test function at a time.
            failOnWarning(/.*/)
            imageItem.clear_image()
            imageSpy.clear()
            hasImageSpy.clear()
        }

        function isRed(c) {
            return c.r > 0.9 && c.g < 0.1 && c.b < 0.1
        }

        function isWhite(c) {
            return c.r > 0.9 && c.g > 0.9 && c.b > 0.9
        }

        // A 100 x 50 image in the 200 x 200 item shows as 200 x 100 at (0, 50).
        function test_image_is_scaled_to_fit_and_centred() {
            imageItem.image = lumivoTest.solid_image(100, 50, "red")
            verify(imageItem.has_image)
            waitForRendering(imageItem)
            const image = grabImage(root)
            for (const [x, y] of [[2, 52], [100, 100], [197, 147], [2, 147], [197, 52]])
                verify(isRed(image.pixel(x, y)), "inside at " + x + "," + y)
            for (const [x, y] of [[100, 2], [100, 47], [2, 2], [100, 153], [197, 197]])
                verify(isWhite(image.pixel(x, y)), "outside at " + x + "," + y)
        }

        function test_null_image_draws_nothing() {
            verify(!imageItem.has_image)
            waitForRendering(imageItem)
            const image = grabImage(root)
            for (let y = 5; y < 200; y += 20)
                for (let x = 5; x < 200; x += 20)
                    verify(isWhite(image.pixel(x, y)), "at " + x + "," + y)
        }

        // Images are not compared: every set and every clear notifies both.
        function test_both_signals_on_every_set_and_clear() {
            const image = lumivoTest.solid_image(10, 10, "red")
            imageItem.image = image
            imageItem.image = image
            compare(imageSpy.count, 2)
            compare(hasImageSpy.count, 2)
            verify(imageItem.has_image)
            imageItem.clear_image()
            imageItem.clear_image()
            compare(imageSpy.count, 4)
            compare(hasImageSpy.count, 4)
            verify(!imageItem.has_image)
        }
    }
}
