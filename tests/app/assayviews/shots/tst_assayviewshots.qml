import QtQuick
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// Screenshots of the assay views (saved when ORV_SCREENSHOT_DIR is set): the
// components editor with a sample selected and its table, and the synopsis
// of a verified protocol's result with a logo, collapsed and open.
Item {
    id: root
    width: 900
    height: 620

    Component {
        id: setupComponent
        Rectangle {
            property alias setup: setup
            width: 860
            height: 560
            color: L.Theme.background
            AssayComponentsSetup {
                id: setup
                x: 20
                y: 20
                width: 820
                height: 500
            }
        }
    }

    Component {
        id: synopsisComponent
        Rectangle {
            property alias synopsis: synopsis
            width: 800
            height: 560
            color: L.Theme.background
            AssaySynopsis {
                id: synopsis
                x: 20
                y: 20
                width: 760
                assay: null
            }
        }
    }

    TestCase {
        name: "AssayViewShots"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function test_components_editor_with_a_table() {
            const protocol = assayFixtures.kelvant_protocol("Plate protocol")
            assayFixtures.add_b0_control(protocol, "Zero")
            const table = protocol.unknownComponentsModel.data(protocol.unknownComponentsModel.index(0, 0), 263)
            for (let i = table.rowCount(); i < 3; ++i)
                table.append()
            const host = createTemporaryObject(setupComponent, root)
            verify(host)
            host.setup.protocol = protocol
            const editor = findChild(host.setup, "assayComponentsEditor")
            const view = findChild(editor, "unknownComponentsList").listView
            view.forceLayout()
            waitForRendering(host)
            mouseClick(view.itemAtIndex(0))
            tryCompare(findChild(editor, "tableLoader"), "visible", true)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "assay-components-editor"))
        }

        function test_synopsis_with_a_logo() {
            const protocol = assayFixtures.kelvant_protocol("Verified protocol")
            assayFixtures.set_logo(protocol, "#2060d0")
            const assay = assayFixtures.kelvant_assay(protocol, true)
            assay.name = "Plate 7"
            assayFixtures.add_meta_row(assay, "parameters", "assay-components-known", "450 nm", 0)
            assayFixtures.add_meta_row(assay, "analysis", "assay-components-unknown", "", 1)
            assayFixtures.add_meta_row(assay, "info", "assay-components-control", "", 2)
            tryVerify(() => assay.metaData.rowCount() >= 3)
            const host = createTemporaryObject(synopsisComponent, root)
            verify(host)
            host.synopsis.assay = assay
            tryCompare(host.synopsis, "showProtocolLogo", true)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "assay-synopsis-collapsed"))
            host.synopsis.collapsed = false
            const information = findChild(host.synopsis, "informationColumn")
            tryVerify(() => information.opacity === 1 && information.height > 0)
            const list = findChild(host.synopsis, "synopsisList")
            tryVerify(() => list.height === list.contentHeight && list.height > 0)
            waitForRendering(host)
            verify(TestSupport.save_screenshot(host, "assay-synopsis-open"))
        }
    }
}
