import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: shapeComponent
        L.RoundedRectangle {
            x: 20
            y: 20
            width: 120
            height: 80
            color: "#0000ff"
        }
    }

    TestCase {
        name: "RoundedRectangle"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function isWhite(c) {
            return c.r > 0.95 && c.g > 0.95 && c.b > 0.95
        }

        function isBlue(c) {
            return c.b > 0.9 && c.r < 0.1 && c.g < 0.1
        }

        function isRed(c) {
            return c.r > 0.9 && c.g < 0.1 && c.b < 0.1
        }

        // A pixel just inside the corner's bounding square, on its diagonal:
        // outside the shape when the corner is rounded by at least `radius`.
        function cornerPixel(image, shape, corner, inset) {
            const left = corner === "topLeft" || corner === "bottomLeft"
            const top = corner === "topLeft" || corner === "topRight"
            const x = left ? shape.x + inset : shape.x + shape.width - 1 - inset
            const y = top ? shape.y + inset : shape.y + shape.height - 1 - inset
            return image.pixel(x, y)
        }

        function test_each_corner_its_own_radius() {
            const shape = createTemporaryObject(shapeComponent, root, {
                topLeftRadius: 0, topRightRadius: 30, bottomLeftRadius: 10, bottomRightRadius: 40 })
            waitForRendering(shape)
            const image = grabImage(root)
            verify(isBlue(cornerPixel(image, shape, "topLeft", 0)), "square top left")
            verify(isWhite(cornerPixel(image, shape, "topRight", 3)), "round top right")
            verify(isBlue(cornerPixel(image, shape, "topRight", 12)), "inside past the top right arc")
            verify(isWhite(cornerPixel(image, shape, "bottomLeft", 1)), "round bottom left")
            verify(isBlue(cornerPixel(image, shape, "bottomLeft", 5)), "small bottom left radius")
            verify(isWhite(cornerPixel(image, shape, "bottomRight", 10)), "large bottom right radius")
            verify(isBlue(image.pixel(80, 60)), "filled middle")
        }

        function test_unset_corners_follow_radius() {
            const shape = createTemporaryObject(shapeComponent, root, { radius: 20, bottomRightRadius: 0 })
            compare(shape.topLeftRadius, 20)
            shape.radius = 25
            compare(shape.topRightRadius, 25)
            compare(shape.bottomRightRadius, 0)
            shape.bottomRightRadius = undefined
            compare(shape.bottomRightRadius, 25)
        }

        function test_border_inside_and_fill_within() {
            const shape = createTemporaryObject(shapeComponent, root, { radius: 10 })
            shape.border.width = 4
            shape.border.color = "#ff0000"
            waitForRendering(shape)
            const image = grabImage(root)
            verify(isRed(image.pixel(80, 21)), "top border")
            verify(isRed(image.pixel(21, 60)), "left border")
            verify(isRed(image.pixel(139, 60)), "right border")
            verify(isRed(image.pixel(80, 98)), "bottom border")
            verify(isBlue(image.pixel(80, 26)), "fill under the top border")
            verify(isBlue(image.pixel(80, 60)), "fill")
            verify(isWhite(image.pixel(20, 20)), "rounded outer corner")
        }

        // A transparent fill leaves the inside see-through; the border stays.
        function test_transparent_fill_keeps_border_ring() {
            const shape = createTemporaryObject(shapeComponent, root, { color: "transparent" })
            shape.border.width = 2
            shape.border.color = "#ff0000"
            waitForRendering(shape)
            const image = grabImage(root)
            verify(isRed(image.pixel(80, 20)), "border")
            verify(isWhite(image.pixel(80, 60)), "see-through inside")
        }

        function test_radii_limited_to_half_the_shorter_side() {
            const shape = createTemporaryObject(shapeComponent, root, { radius: 500 })
            waitForRendering(shape)
            const image = grabImage(root)
            // A pill: the middle of each short side is filled, and the long
            // sides are straight between the half circles.
            verify(isBlue(image.pixel(21, 60)), "left end of the pill")
            verify(isBlue(image.pixel(138, 60)), "right end of the pill")
            verify(isBlue(image.pixel(80, 21)), "straight top")
            verify(isWhite(image.pixel(22, 22)), "round corner")
        }
    }
}
