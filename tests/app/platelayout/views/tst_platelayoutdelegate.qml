import QtQuick
import QtTest
import Orvane.Lumivo as L
import Orvane.App

// One plate layout well from plain values, looked at in grabs: rounded and
// square corners, joints and seams by the neighbour bits, the text's colour
// and size, the trash mark, an empty well, and the fading well as one layer.
Item {
    id: root
    width: 200
    height: 200

    readonly property color page: "white"
    readonly property color dark: "#204080"
    readonly property color light: "#f0e8a0"
    // Where the well lies, with room around it for the joints.
    readonly property int wellX: 60
    readonly property int wellY: 60

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: root.page
    }

    Component {
        id: wellComponent
        PlateLayoutDelegate {
            x: root.wellX
            y: root.wellY
            width: 48
            height: 48
            index: 7
            identifier: "ST"
            identifierIndex: 3
            color: root.dark
            hasContent: true
            neighborMask: Data.NoNeighbors
            markedForDeletion: false
            isOverlayed: false
        }
    }

    TestCase {
        id: testCase
        name: "PlateLayoutDelegate"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            backdrop.color = root.page
        }

        function makeWell(properties) {
            const well = createTemporaryObject(wellComponent, root, properties ?? {})
            verify(well)
            waitForRendering(well)
            return well
        }

        function near(actual, expected, what) {
            const close = Math.abs(actual.r - expected.r) < 0.04 && Math.abs(actual.g - expected.g) < 0.04
                && Math.abs(actual.b - expected.b) < 0.04
            verify(close, what + ": " + actual + " is not " + expected)
        }

        // `front` laid over `back` at `alpha`.
        function over(front, back, alpha) {
            return Qt.rgba(front.r * alpha + back.r * (1 - alpha), front.g * alpha + back.g * (1 - alpha),
                           front.b * alpha + back.b * (1 - alpha), 1)
        }

        // A pixel of the grab, in the well's own coordinates.
        function at(image, x, y) {
            return image.pixel(root.wellX + x, root.wellY + y)
        }

        function part(well, name) {
            const found = findChild(well, name)
            verify(found, name)
            return found
        }

        function test_corners_and_joints_follow_the_neighbour_bits_data() {
            const rows = []
            for (let mask = 0; mask < 16; ++mask)
                rows.push({tag: "mask " + mask, mask: mask})
            return rows
        }

        // Each corner is square exactly where one of its two sides has a
        // neighbour; each side with a neighbour carries a joint whose ends
        // are the fill colour and whose middle is the seam, half outside the
        // well; a side without one shows the page beyond the well.
        function test_corners_and_joints_follow_the_neighbour_bits(data) {
            const well = makeWell({neighborMask: data.mask})
            const image = grabImage(root)
            const border = Qt.darker(root.dark)
            const top = (data.mask & Data.TopNeighbor) !== 0
            const right = (data.mask & Data.RightNeighbor) !== 0
            const bottom = (data.mask & Data.BottomNeighbor) !== 0
            const leftSide = (data.mask & Data.LeftNeighbor) !== 0

            // A corner's outermost pixel: the border where the corner is
            // square, the page outside a rounded one.
            const corners = [
                {name: "top left", x: 0, y: 0, square: top || leftSide},
                {name: "top right", x: 47, y: 0, square: top || right},
                {name: "bottom right", x: 47, y: 47, square: bottom || right},
                {name: "bottom left", x: 0, y: 47, square: bottom || leftSide},
            ]
            for (const corner of corners)
                near(at(image, corner.x, corner.y), corner.square ? border : root.page, corner.name)

            // Beyond each edge, along the joint: its ends in the fill colour
            // (pixels 1 to 4 and 43 to 46), the seam between them (5 to 42).
            const sides = [
                {name: "top", shown: top, point: along => [along, -1]},
                {name: "bottom", shown: bottom, point: along => [along, 48]},
                {name: "left", shown: leftSide, point: along => [-1, along]},
                {name: "right", shown: right, point: along => [48, along]},
            ]
            for (const side of sides) {
                for (const along of [1, 4, 43, 46]) {
                    const p = side.point(along)
                    near(at(image, p[0], p[1]), side.shown ? root.dark : root.page, side.name + " end " + along)
                }
                for (const along of [5, 24, 42]) {
                    const p = side.point(along)
                    near(at(image, p[0], p[1]), side.shown ? border : root.page, side.name + " seam " + along)
                }
                for (const along of [0, 47]) {
                    const p = side.point(along)
                    near(at(image, p[0], p[1]), root.page, side.name + " beyond the joint " + along)
                }
                compare(part(well, side.name + "Joint").visible, side.shown, side.name)
            }
            // The fill's own border lies inside the well, in the darker colour.
            near(at(image, 24, 47), border, "bottom border or seam")
            near(at(image, 20, 20), root.dark, "the fill")
        }

        function test_text_reads_on_its_fill_data() {
            return [
                {tag: "dark fill", color: "#204080", text: "white"},
                {tag: "light fill", color: "#f0e8a0", text: "black"},
                {tag: "grey below the threshold", color: "#949494", text: "white"},
                {tag: "light grey", color: "#a0a0a0", text: "black"},
            ]
        }

        function test_text_reads_on_its_fill(data) {
            const well = makeWell({color: data.color})
            const text = part(well, "wellText")
            compare(text.color, Qt.color(data.text))
            compare(text.text, "ST\n3")
            compare(text.textFormat, Text.PlainText)
            near(grabImage(root).pixel(root.wellX + 24, root.wellY + 2), Qt.color(data.color), "fill")
            compare(well.borderColor, Qt.darker(data.color))
        }

        function test_text_lines_and_size_data() {
            return [
                {tag: "label and index", identifier: "ST", index: 3, size: 48, text: "ST\n3", pixelSize: 14},
                {tag: "no index", identifier: "Blank", index: -1, size: 48, text: "Blank", pixelSize: 14},
                {tag: "index without label", identifier: "", index: 12, size: 48, text: "\n12", pixelSize: 14},
                {tag: "markup stays text", identifier: "<b>S</b>", index: 0, size: 48, text: "<b>S</b>\n0",
                 pixelSize: 14},
                {tag: "small well: minimum size", identifier: "ST", index: 1, size: 20, text: "ST\n1", pixelSize: 8},
                {tag: "large well", identifier: "ST", index: 1, size: 100, text: "ST\n1", pixelSize: 30},
            ]
        }

        function test_text_lines_and_size(data) {
            const well = makeWell({identifier: data.identifier, identifierIndex: data.index, width: data.size,
                                   height: data.size})
            const text = part(well, "wellText")
            compare(text.text, data.text)
            compare(text.font.pixelSize, data.pixelSize)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            // Centred in the well.
            fuzzyCompare(text.x + text.width / 2, data.size / 2, 1)
            fuzzyCompare(text.y + text.height / 2, data.size / 2, 1)
        }

        // An empty well draws nothing, whatever its mask says.
        function test_an_empty_well_draws_nothing() {
            makeWell({hasContent: false, identifier: "", identifierIndex: -1, color: "transparent",
                      neighborMask: 15})
            const image = grabImage(root)
            for (let y = -3; y < 52; y += 3)
                for (let x = -3; x < 52; x += 3)
                    near(at(image, x, y), root.page, "at " + x + "," + y)
        }

        // Light pixels of the well's middle, on a dark page.
        function lightPixels(image) {
            let count = 0
            for (let y = 12; y < 36; ++y)
                for (let x = 12; x < 36; ++x) {
                    const c = at(image, x, y)
                    if (c.r > 0.3 && c.g > 0.3 && c.b > 0.3)
                        ++count
                }
            return count
        }

        // A well a delete drag covers shows only the trash mark, in the
        // theme's background colour, faded over the plate.
        function test_trash_mark_in_delete_previews() {
            backdrop.color = "black"
            const well = makeWell({hasContent: false, identifier: "", identifierIndex: -1, color: "transparent",
                                   markedForDeletion: true, isOverlayed: true})
            const mark = part(well, "wellTrash")
            compare(mark.width, 24)
            compare(mark.height, 24)
            compare(mark.x, 12)
            compare(well.opacity, 0.7)
            let image = grabImage(root)
            verify(lightPixels(image) > 20, "the mark draws")
            // Its colour: the theme's background at 70 % over the black page.
            let brightest = Qt.rgba(0, 0, 0, 1)
            for (let y = 12; y < 36; ++y)
                for (let x = 12; x < 36; ++x) {
                    const c = at(image, x, y)
                    if (c.r + c.g + c.b > brightest.r + brightest.g + brightest.b)
                        brightest = c
                }
            near(brightest, over(L.Theme.background, Qt.color("black"), 0.7), "mark colour")
            // Nothing outside its square.
            near(at(image, 6, 24), Qt.color("black"), "left of the mark")

            well.markedForDeletion = false
            waitForRendering(well)
            compare(lightPixels(grabImage(root)), 0)
        }

        // While a drag covers it the whole well fades as one layer: where a
        // joint lies over the fill's border, the faded joint shows alone.
        function test_a_covered_well_fades_as_one_layer() {
            const well = makeWell({neighborMask: Data.TopNeighbor, isOverlayed: true})
            compare(well.opacity, 0.7)
            verify(well.layer.enabled)
            const image = grabImage(root)
            near(at(image, 20, 20), over(root.dark, root.page, 0.7), "faded fill")
            near(at(image, 2, 0), over(root.dark, root.page, 0.7), "faded joint over the border")
            near(at(image, 24, 0), over(Qt.darker(root.dark), root.page, 0.7), "faded seam")
            well.isOverlayed = false
            compare(well.opacity, 1)
            verify(!well.layer.enabled)
        }

        // A joint's seam stops short of the outline: with the neighbour's
        // joint beside it, two wells make one shape with a line inside.
        function test_two_joined_wells_make_one_shape() {
            const upper = makeWell({neighborMask: Data.BottomNeighbor})
            const lower = makeWell({neighborMask: Data.TopNeighbor})
            // Placed below the first: the component binds its place.
            lower.y = root.wellY + 48
            waitForRendering(lower)
            const image = grabImage(root)
            const border = Qt.darker(root.dark)
            // The seam on the shared edge, two pixels thick.
            near(at(image, 24, 47), border, "seam above the edge")
            near(at(image, 24, 48), border, "seam below the edge")
            // Its ends leave the fill colour up to the outline.
            for (const x of [1, 4, 43, 46]) {
                near(at(image, x, 47), root.dark, "joint end above the edge at " + x)
                near(at(image, x, 48), root.dark, "joint end below the edge at " + x)
            }
            // The outline is drawn once, down the left side across the edge.
            near(at(image, 0, 47), border, "outline on the left")
            near(at(image, 0, 48), border, "outline on the left below")
            // The outer corners stay rounded.
            near(at(image, 0, 0), root.page, "top left of the pair")
            near(at(image, 47, 48 + 47), root.page, "bottom right of the pair")
        }
    }
}
