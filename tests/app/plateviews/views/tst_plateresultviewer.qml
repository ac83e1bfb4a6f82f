import QtQuick
import QtTest
import Orvane.App
import Orvane.TestSupport

// The plate heat map over the models of evaluated 96-well absorbance assays:
// the discs, the scale bar, the scale settings written into the model, the
// well popups and a missing model.
Item {
    id: root
    width: 1100
    height: 700

    // Wells A1 to B12 measured, A5 without a value.
    readonly property var readout: [0.1, 0.5, 1.2, 2.3, null, 0.8, 0.4, 0.9, 1.1, 1.5, 0.7, 0.3,
                                    0.2, 0.6, 1.0, 1.3, 1.7, 1.9, 2.1, 0.45, 0.55, 0.65, 0.75, 0.85]

    Component {
        id: viewerComponent
        PlateResultViewer {
            width: 1000
            height: 500
        }
    }

    Component {
        id: scaleComponent
        GradientScaleBar {
            width: 60
        }
    }

    TestCase {
        name: "PlateResultViewer"
        when: windowShown

        property var model: null
        property var viewer: null

        function init() {
            failOnWarning(/.*/)
            model = plateFixtures.evaluatedPlateModel(root.readout)
            verify(model)
        }

        function cleanup() {
            viewer = null
            model = null
            TestSupport.set_default_locale("en_US")
        }

        function makeViewer(heatMap) {
            viewer = createTemporaryObject(viewerComponent, root, { plateResultModel: heatMap })
            verify(viewer)
            if (heatMap)
                tryVerify(() => part("plateWells").count === 96 && part("plateResultWell95").width === 48)
            return viewer
        }

        function part(name, parent) {
            const found = findChild(parent ?? viewer, name)
            verify(found, name)
            return found
        }

        function hasValue(well) {
            return well < root.readout.length && root.readout[well] !== null
        }

        function openSettings() {
            mouseClick(part("heatmapSettingsButton"))
            const popup = part("heatmapSettingsPopup")
            tryCompare(popup, "opened", true)
            return popup
        }

        // Replaces a field's text as typed keys and finishes with `finish`
        // (a key, or "leave" to move the focus to the other field).
        function typeInto(field, keys, finish) {
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            field.selectAll()
            if (keys === "")
                keyClick(Qt.Key_Delete)
            for (const key of keys)
                keyClick(key)
            if (finish === "leave")
                mouseClick(part(field.objectName === "maxOverrideField" ? "minOverrideField" : "maxOverrideField"))
            else
                keyClick(finish)
        }

        function test_oneDiscPerWellWithAValue() {
            makeViewer(model)
            const plate = part("plateView")
            compare(plate.rows, 8)
            compare(plate.cols, 12)
            for (let well = 0; well < 96; ++well) {
                const item = part("plateResultWell" + well)
                compare(item.height, 48)
                compare(part("wellDisc", item).visible, hasValue(well), "disc of well " + well)
                compare(part("wellValue", item).visible, hasValue(well), "value of well " + well)
            }
            const third = part("plateResultWell2")
            compare(part("wellValue", third).text, "1.2")
            const disc = part("wellDisc", third)
            compare(disc.width, 46)
            const stops = disc.data[0].fillGradient.stops
            compare(stops.length, 4)
            compare(stops[0].color, third.heatmapColor)
            compare(stops[1].color, third.heatmapColor)
            verify(Qt.colorEqual(stops[3].color, Qt.rgba(third.heatmapColor.r * 0.6, third.heatmapColor.g * 0.6,
                                                          third.heatmapColor.b * 0.6, third.heatmapColor.a)))
        }

        function test_discsGlowAndTheBarIsRounded() {
            makeViewer(model)
            const plate = part("plateView")
            const glow = part("heatmapGlow")
            const discs = part("heatmapDiscLayer")
            compare(glow.source, discs)
            compare(discs.sourceItem, plate.contentItem)
            // The blur reaches beyond the wells' layer on every side.
            compare(discs.sourceRect, Qt.rect(-16, -16, plate.contentItem.width + 32, plate.contentItem.height + 32))
            compare(glow.x, plate.leftPadding - 16)
            compare(glow.width, plate.contentItem.width + 32)
            verify(plate.contentItem.layer.enabled)
            compare(plate.contentItem.layer.samples, 4)
            verify(plate.background.z < glow.z && glow.z < plate.contentItem.z)
            compare(glow.radius, 16)
            const mask = part("scaleBarMask")
            compare(mask.source, part("scaleBands"))
            const shape = part("scaleBarShape")
            compare(mask.maskSource, shape)
            compare(shape.radius, shape.width)
            compare(shape.width, 10)
        }

        function test_fieldsShowAndTakeTheBounds() {
            makeViewer(model)
            openSettings()
            const maxField = part("maxOverrideField")
            const minField = part("minOverrideField")
            compare(maxField.text, "2.3")
            compare(minField.text, "0.1")
            compare(part("maxOverrideReset").visible, false)
            compare(part("scaleMaxLabel").text, "2.3")

            typeInto(maxField, [Qt.Key_2, Qt.Key_Period, Qt.Key_5], Qt.Key_Return)
            compare(model.hasMaxOverride, true)
            compare(model.maxOverride, 2.5)
            compare(model.effectiveMax, 2.5)
            tryCompare(maxField, "text", "3")
            compare(part("maxOverrideReset").visible, true)
            compare(part("scaleMaxLabel").text, "2.5")

            mouseClick(part("maxOverrideReset"))
            compare(model.hasMaxOverride, false)
            compare(maxField.text, "2.3")
            compare(part("maxOverrideReset").visible, false)
            compare(part("scaleMaxLabel").text, "2.3")
        }

        function test_anEmptiedFieldClearsItsBound_data() {
            return [
                { tag: "return", finish: Qt.Key_Return },
                { tag: "enter", finish: Qt.Key_Enter },
                { tag: "focus leaves", finish: "leave" },
            ]
        }

        function test_anEmptiedFieldClearsItsBound(data) {
            model.minOverride = 0.04
            makeViewer(model)
            openSettings()
            const minField = part("minOverrideField")
            compare(minField.text, "0")
            compare(part("minOverrideReset").visible, true)
            typeInto(minField, "", data.finish)
            compare(model.hasMinOverride, false)
            compare(minField.text, "0.1")
        }

        // A field the user only passes through writes nothing back.
        function test_anUntouchedFieldKeepsTheBound_data() {
            return [
                { tag: "computed bound", override: undefined },
                { tag: "override shown rounded", override: 2.5 },
            ]
        }

        function test_anUntouchedFieldKeepsTheBound(data) {
            if (data.override !== undefined)
                model.maxOverride = data.override
            makeViewer(model)
            openSettings()
            const maxField = part("maxOverrideField")
            for (const finish of ["leave", Qt.Key_Return]) {
                mouseClick(maxField)
                tryCompare(maxField, "activeFocus", true)
                if (finish === "leave")
                    mouseClick(part("minOverrideField"))
                else
                    keyClick(finish)
                compare(model.hasMaxOverride, data.override !== undefined)
                if (data.override !== undefined)
                    compare(model.maxOverride, data.override)
            }
            compare(model.hasMinOverride, false)
            // Retyping the shown text is an edit.
            typeInto(maxField, data.override !== undefined ? [Qt.Key_3] : [Qt.Key_2, Qt.Key_Period, Qt.Key_3], "leave")
            compare(model.hasMaxOverride, true)
            compare(model.maxOverride, data.override !== undefined ? 3 : 2.3)
        }

        function test_refusedTextWritesNothing() {
            makeViewer(model)
            openSettings()
            const maxField = part("maxOverrideField")
            typeInto(maxField, [Qt.Key_Minus], Qt.Key_Return)
            compare(model.hasMaxOverride, false)
            typeInto(maxField, [Qt.Key_A], "leave")
            compare(model.hasMaxOverride, false)
        }

        function test_logBoxWritesAndFollowsTheScaleMode() {
            makeViewer(model)
            openSettings()
            const box = part("scaleSelector")
            compare(box.checked, false)
            const before = String(part("plateResultWell1").heatmapColor)
            mouseClick(box)
            compare(model.scaleMode, PlateResultModel.Logarithmic)
            compare(box.checked, true)
            tryVerify(() => String(part("plateResultWell1").heatmapColor) !== before)
            compare(part("scaleMaxLabel").text, "2.3")
            model.scaleMode = PlateResultModel.Linear
            tryCompare(box, "checked", false)
            model.scaleMode = PlateResultModel.Logarithmic
            tryCompare(box, "checked", true)
            mouseClick(box)
            compare(model.scaleMode, PlateResultModel.Linear)
        }

        function test_bandCountFollowsTheBarHeight_data() {
            return [
                { tag: "100 px", height: 100, bands: 50 },
                { tag: "41 px", height: 41, bands: 20 },
                { tag: "3 px", height: 3, bands: 2 },
            ]
        }

        function test_bandCountFollowsTheBarHeight(data) {
            const scale = createTemporaryObject(scaleComponent, root, { plateResultModel: model, height: data.height })
            verify(scale)
            tryCompare(part("scaleBar", scale), "height", data.height)
            compare(scale.resolution, data.bands)
            const repeater = part("scaleBandRepeater", scale)
            compare(repeater.count, data.bands)
            verify(Qt.colorEqual(repeater.itemAt(0).color, model.sampleGradient(1)))
            verify(Qt.colorEqual(repeater.itemAt(data.bands - 1).color, model.sampleGradient(0)))
            scale.plateResultModel = null
            verify(Qt.colorEqual(repeater.itemAt(0).color, "transparent"))
            compare(part("scaleMaxLabel", scale).text, "")
            compare(part("scaleMinLabel", scale).text, "")
        }

        function test_scaleLabelsUseSiPrefixes() {
            const large = plateFixtures.evaluatedPlateModel([1234567, 2500, 0.5])
            makeViewer(large)
            compare(part("scaleMaxLabel").text, "1.23M")
            compare(part("scaleMinLabel").text, "0.5")
        }

        function test_aClickOnAWellOpensItsPopup_data() {
            return [
                { tag: "A3 with a value", well: 2, opens: true, coordinate: "A3" },
                { tag: "B4 with a value", well: 15, opens: true, coordinate: "B4" },
                { tag: "A5 without a value", well: 4, opens: false },
                { tag: "H12 not measured", well: 95, opens: false },
            ]
        }

        function test_aClickOnAWellOpensItsPopup(data) {
            makeViewer(model)
            const well = part("plateResultWell" + data.well)
            mouseMove(well, 24, 24)
            mouseClick(well, 24, 24)
            const popup = part("wellPopup", well)
            if (data.opens) {
                tryCompare(popup, "opened", true)
                compare(part("wellPopupCoordinate", well).text, data.coordinate)
                compare(part("wellPopupShortName", well).text, well.shortName)
                compare(part("wellPopupName", well).text, well.name)
                verify(well.shortName !== "")
                verify(well.name !== "")
                compare(popup.x, 48 + 10)
            } else {
                for (let other = 0; other < 96; ++other)
                    compare(part("wellPopup", part("plateResultWell" + other)).visible, false, "popup " + other)
            }
        }

        function test_aMissingModelHidesTheViewer() {
            makeViewer(null)
            compare(viewer.visible, false)
            compare(part("plateWells").count, 0)
            viewer.plateResultModel = model
            compare(viewer.visible, true)
            tryCompare(part("plateWells"), "count", 96)
            viewer.plateResultModel = null
            compare(viewer.visible, false)
            compare(part("scaleMaxLabel").text, "")
            compare(part("maxOverrideField").text, "")
        }

        function test_germanLocaleReadsAComma() {
            TestSupport.set_default_locale("de_DE")
            makeViewer(model)
            openSettings()
            const maxField = part("maxOverrideField")
            compare(maxField.text, "2,3")
            typeInto(maxField, [Qt.Key_2, Qt.Key_Comma, Qt.Key_7], Qt.Key_Return)
            compare(model.maxOverride, 2.7)
            compare(part("scaleMaxLabel").text, "2,7")
        }
    }
}
