import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Orvane.Lumivo as L
import Orvane.App
import Orvane.TestSupport

// The formula field in its states, a box with the warning sign and the
// formula editor over a busy backdrop on a real graphics back-end, where
// the editor's veil frosts what lies behind it; saved as screenshots when
// ORV_SCREENSHOT_DIR is set.
Item {
    id: root
    width: 1000
    height: 700

    // Red on the left, blue on the right, black stripes every 8 pixels.
    Item {
        id: backdrop
        anchors.fill: parent
        Rectangle { width: 500; height: 700; color: "#e03030" }
        Rectangle { x: 500; width: 500; height: 700; color: "#3030e0" }
        Repeater {
            model: 125
            Rectangle { x: index * 8; width: 3; height: 700; color: "black" }
        }
    }

    TestCase {
        name: "FormulaShots"
        when: windowShown

        function initTestCase() {
            verify(GraphicsInfo.api !== GraphicsInfo.Software, "needs a real graphics back-end")
        }

        function init() {
            failOnWarning(/.*/)
        }

        function test_fields_and_box() {
            const page = createTemporaryQmlObject('
                import QtQuick
                import QtQuick.Layouts
                import Orvane.Lumivo as L
                import Orvane.App
                Rectangle {
                    property alias focused: focusedField
                    property alias variables: withVariables
                    width: 1000; height: 700; color: L.Theme.background
                    ColumnLayout {
                        x: 30; y: 30; spacing: 25
                        FormulaField { objectName: "empty" }
                        FormulaField { id: focusedField; minFormulaWidth: 340 }
                        FormulaField { id: withVariables }
                        FormulaField { objectName: "bare"; withBackground: false }
                        FormulaBox { objectName: "box" }
                    }
                }', root)
            page.focused.formula = formulaTest.formula("(12.5+3)*4")
            const withVariables = formulaTest.formula("OD[0]-BK[0]")
            withVariables.blankAutoProcessing = false
            page.variables.variablesModel = formulaTest.variables(1, withVariables)
            page.variables.formula = withVariables
            findChild(page, "bare").formula = formulaTest.formula("1<=2")
            findChild(page, "box").formula = formulaTest.formula("1+")
            page.focused.forceActiveFocus()
            page.focused.controller.select_index(1)
            tryVerify(() => findChild(page.focused, "selectionMarker").width > 0)
            verify(findChild(page, "box").field.tokenRow.footerItem.visible)
            // The floating labels have reached the top border.
            for (const field of [page.focused, page.variables, findChild(page, "box").field]) {
                const label = findChild(field, "placeholder")
                tryCompare(label, "y", -label.height / 2)
            }
            waitForRendering(page)
            verify(TestSupport.save_screenshot(page, "formula-fields-and-box"))
        }

        function test_editor_over_a_busy_backdrop() {
            const box = createTemporaryQmlObject('
                import QtQuick
                import Orvane.App
                FormulaBox { x: 40; y: 40; withUnit: true; withBlank: true; withDilution: true }', root)
            const formula = formulaTest.formula("OD[0]*2")
            formula.dilutionManualProcessing = true
            box.variablesModel = formulaTest.variables(2, formula)
            box.formula = formula
            waitForRendering(root)
            const before = grabImage(root).pixel(17, 650)
            mouseClick(box)
            tryCompare(box.editor, "opened", true)
            waitForRendering(root)
            // The veil frosts the stripes: a stripe pixel is no longer black.
            const frosted = grabImage(root).pixel(17, 650)
            verify(before.r < 0.1 && before.g < 0.1, "stripe before: " + before)
            verify(frosted.r > 0.1 || frosted.g > 0.1 || frosted.b > 0.1, "frosted: " + frosted)
            verify(TestSupport.save_screenshot(root, "formula-editor"))
            box.editor.close()
            tryCompare(box.editor, "visible", false)
        }
    }
}
