import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: selectorComponent
        L.ImageSelector {
            x: 20
            y: 20
            placeHolderText: "Supplier logo"
            dialogTitle: "Select Image"
            dialogNameFilters: ["Images (*.jpg *.jpeg *.png *.bmp *.gif)"]
        }
    }

    SignalSpy {
        id: fileSpy
        signalName: "selectedFileChanged"
    }

    TestCase {
        name: "ImageSelector"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function makeSelector() {
            const selector = createTemporaryObject(selectorComponent, root)
            fileSpy.target = selector
            fileSpy.clear()
            return selector
        }

        function test_faces() {
            const selector = makeSelector()
            const box = findChild(selector, "imageBox")
            const placeholder = findChild(selector, "imagePlaceholder")
            const item = findChild(selector, "imageItem")
            compare(selector.implicitWidth, 200)
            verify(box.visible)
            verify(placeholder.visible)
            compare(placeholder.text, "Supplier logo")
            verify(!item.has_image)
            selector.image = lumivoTest.solid_image(40, 20, "red")
            verify(item.has_image)
            verify(!box.visible)
            verify(!placeholder.visible)
            const mask = findChild(selector, "imageMask")
            verify(mask.source === item)
            verify(mask.maskSource === box)
            compare(box.radius, 10)
            item.clear_image()
            verify(box.visible)
        }

        function test_placeholder_plain_text() {
            const selector = makeSelector()
            selector.placeHolderText = "<b>x</b>"
            const placeholder = findChild(selector, "imagePlaceholder")
            compare(placeholder.textFormat, Text.PlainText)
            compare(placeholder.text.length, 8)
        }

        function test_accepted_file_as_url_text() {
            const selector = makeSelector()
            const dialog = findChild(selector, "imageFileDialog")
            compare(dialog.title, "Select Image")
            compare(dialog.nameFilters, ["Images (*.jpg *.jpeg *.png *.bmp *.gif)"])
            // The dialog takes only files that exist.
            const first = Qt.resolvedUrl("data/document.txt")
            const second = Qt.resolvedUrl("data/document-copy.txt")
            verify(first.toString().startsWith("file:///"))
            dialog.selectedFile = first
            dialog.accepted()
            compare(selector.selectedFile, first.toString())
            compare(typeof selector.selectedFile, "string")
            compare(fileSpy.count, 1)
            // The same file again notifies nothing.
            dialog.accepted()
            compare(fileSpy.count, 1)
            dialog.selectedFile = second
            dialog.rejected()
            compare(selector.selectedFile, first.toString())
            compare(fileSpy.count, 1)
        }

        function test_disabled_ignores_clicks() {
            const selector = makeSelector()
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'clicked' }", root)
            spy.target = selector
            selector.enabled = false
            mouseClick(selector)
            compare(spy.count, 0)
            verify(!findChild(selector, "ripple").active)
        }
    }
}
