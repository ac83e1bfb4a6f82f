import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.App
import Orvane.Lumivo as L
import Orvane.TestSupport

// The protocol details over new protocols of the real protocol controller:
// fields that write their whole text when editing finishes, the favourite
// mark, the logo, the manual link handed to the desktop (web addresses
// only), the last-change label, the verified line and the editing lock.
Item {
    id: root
    width: 1000
    height: 600

    readonly property int pimrose: 0

    FocusScope {
        id: focusSink
        width: 10
        height: 10
    }

    Component {
        id: detailsComponent
        ProtocolDetailsSetup {
            width: 900
        }
    }

    TestCase {
        id: testCase
        name: "ProtocolDetailsSetup"
        when: windowShown

        property var protocol: null

        function init() {
            failOnWarning(/.*/)
            urlRecorder.clear()
            ProtocolController.create_protocol()
            ProtocolController.set_current_protocol_type(pimrose)
            protocol = ProtocolController.current_protocol
            verify(protocol)
        }

        function cleanup() {
            protocol = null
            TestSupport.stop_log_capture()
        }

        function makeDetails(over) {
            const details = createTemporaryObject(detailsComponent, root,
                                                  {protocol: over === undefined ? protocol : over})
            verify(details)
            tryVerify(() => !isPolishScheduled(details))
            return details
        }

        function part(item, name) {
            const found = findChild(item, name)
            verify(found, name)
            return found
        }

        // The accept button of the open dialog that holds `inside`.
        function acceptButton(inside) {
            const search = node => {
                const children = node.children ?? []
                for (let i = 0; i < children.length; ++i) {
                    const child = children[i]
                    if (child instanceof DialogButtonBox)
                        return child
                    const inner = search(child)
                    if (inner)
                        return inner
                }
                return null
            }
            let box = null
            for (let node = inside; node && !box; node = node.parent)
                box = search(node)
            verify(box, "the dialog's buttons")
            const buttons = box.contentChildren
            for (let i = 0; i < buttons.length; ++i)
                if (buttons[i].DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole)
                    return buttons[i]
            fail("no accept button")
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        // Replaces the field's text by typing and leaves it by `leave`.
        function typeInto(field, text, leave) {
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            field.selectAll()
            typeText(text)
            if (leave === "return")
                keyClick(Qt.Key_Return)
            else
                focusSink.forceActiveFocus()
        }

        function test_one_line_fields_write_their_text_when_editing_finished_data() {
            return [
                {tag: "name by Return", field: "detailsNameField", member: "name", leave: "return"},
                {tag: "name by focus loss", field: "detailsNameField", member: "name", leave: "focus"},
                {tag: "supplier by Return", field: "detailsSupplierField", member: "supplier", leave: "return"},
                {tag: "supplier by focus loss", field: "detailsSupplierField", member: "supplier", leave: "focus"},
                {tag: "link by Return", field: "detailsManualLinkField", member: "manual_link", leave: "return"},
                {tag: "link by focus loss", field: "detailsManualLinkField", member: "manual_link", leave: "focus"},
            ]
        }

        function test_one_line_fields_write_their_text_when_editing_finished(data) {
            const details = makeDetails()
            const field = part(details, data.field)
            mouseClick(field)
            tryVerify(() => field.activeFocus)
            field.selectAll()
            typeText("abc")
            // Typing alone writes nothing.
            verify(String(protocol[data.member]) !== "abc")
            if (data.leave === "return")
                keyClick(Qt.Key_Return)
            else
                focusSink.forceActiveFocus()
            tryVerify(() => String(protocol[data.member]) === "abc")
            // Shown again after another protocol was shown.
            details.protocol = null
            compare(field.text, "")
            details.protocol = protocol
            compare(field.text, "abc")
        }

        function test_the_description_is_written_on_focus_loss_only() {
            const details = makeDetails()
            const area = part(details, "detailsDescriptionArea")
            mouseClick(area)
            tryVerify(() => area.activeFocus)
            typeText("first")
            keyClick(Qt.Key_Return)
            typeText("second")
            compare(protocol.description, "")
            verify(area.activeFocus)
            focusSink.forceActiveFocus()
            tryCompare(protocol, "description", "first\nsecond")
            details.protocol = null
            details.protocol = protocol
            compare(area.text, "first\nsecond")
        }

        // Tab leaves the description for the next field and Shift+Tab comes
        // back; no tab character lands in the stored text.
        function test_tab_moves_the_focus_out_of_the_description() {
            const details = makeDetails()
            const area = part(details, "detailsDescriptionArea")
            const link = part(details, "detailsManualLinkField")
            mouseClick(area)
            tryVerify(() => area.activeFocus)
            typeText("about")
            keyClick(Qt.Key_Tab)
            verify(link.activeFocus)
            tryCompare(protocol, "description", "about")
            compare(area.text, "about")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(area.activeFocus)
            compare(area.text, "about")
        }

        function test_a_name_changed_elsewhere_replaces_the_field() {
            const details = makeDetails()
            const field = part(details, "detailsNameField")
            typeInto(field, "Typed", "return")
            tryCompare(protocol, "name", "Typed")
            protocol.name = "From elsewhere"
            compare(field.text, "From elsewhere")
        }

        function test_the_star_toggles_starred() {
            const details = makeDetails()
            const star = part(details, "detailsFavoriteButton")
            compare(protocol.starred, false)
            mouseClick(star)
            tryCompare(protocol, "starred", true)
            verify(star.checked)
            mouseClick(star)
            tryCompare(protocol, "starred", false)
            verify(!star.checked)
            protocol.starred = true
            verify(star.checked)
        }

        function test_a_chosen_picture_shows_as_the_logo() {
            const details = makeDetails()
            const selector = part(details, "detailsLogoSelector")
            const image = part(selector, "imageItem")
            verify(!image.has_image)
            const logo = String(documentFixtures.logo_file("chosen", "#20a040"))
            const folder = logo.substring(0, logo.lastIndexOf("/"))
            const dialog = part(selector, "imageFileDialog")
            dialog.currentFolder = folder
            mouseClick(selector)
            tryCompare(dialog, "visible", true)
            dialog.currentFolder = folder
            const overlay = selector.Overlay.overlay
            let entry = null
            tryVerify(() => {
                const list = findChild(overlay, "fileDialogListView")
                if (!list)
                    return false
                for (let i = 0; i < list.count; ++i) {
                    const candidate = list.itemAtIndex(i)
                    if (candidate && String(candidate.file) === logo)
                        entry = candidate
                }
                return entry !== null
            }, 5000, "the picture is listed")
            mouseClick(entry)
            mouseClick(acceptButton(part(overlay, "fileDialogListView")))
            tryCompare(dialog, "visible", false)
            compare(selector.selectedFile, logo)
            tryVerify(() => image.has_image)
            verify(!part(selector, "imagePlaceholder").visible)
        }

        function test_the_link_opens_by_the_prefix_rule_data() {
            return [
                {tag: "no scheme", link: "example.org/manual", opened: "http://example.org/manual"},
                {tag: "https", link: "https://example.org/manual.pdf", opened: "https://example.org/manual.pdf"},
                {tag: "http", link: "http://example.org/a", opened: "http://example.org/a"},
                {tag: "read-only https", link: "https://example.org/locked", opened: "https://example.org/locked",
                 readOnly: true},
            ]
        }

        function test_the_link_opens_by_the_prefix_rule(data) {
            protocol.manual_link = data.link
            if (data.readOnly)
                protocol.restriction_policy(Protocol.ManualLink).read_only = true
            const details = makeDetails()
            verify(part(details, "detailsManualLinkField").enabled === !data.readOnly)
            const button = part(details, "detailsOpenManualLink")
            verify(button.enabled)
            mouseClick(button)
            tryCompare(urlRecorder, "urls", [data.opened])
            compare(String(protocol.manual_link), data.link)
        }

        function test_links_of_other_schemes_open_nothing_data() {
            return [
                {tag: "file", link: "file:///etc/hosts", scheme: "file"},
                {tag: "smb", link: "smb://server/share/run.exe", scheme: "smb"},
                {tag: "program", link: "vnd.app:open?x=1://", scheme: "vnd.app"},
            ]
        }

        function test_links_of_other_schemes_open_nothing(data) {
            protocol.manual_link = data.link
            const details = makeDetails()
            const warning = "Refusing to open the manual link with the scheme \"" + data.scheme
                          + "\"; only http and https links are opened."
            ignoreWarning(warning)
            TestSupport.start_log_capture()
            mouseClick(part(details, "detailsOpenManualLink"))
            tryVerify(() => TestSupport.log_lines().some(line => line.level === "warning"
                                                          && line.text.indexOf(warning) >= 0))
            // A link that would open reaches the recorder: nothing came.
            protocol.manual_link = "https://example.org/after"
            mouseClick(part(details, "detailsOpenManualLink"))
            tryCompare(urlRecorder, "urls", ["https://example.org/after"])
            protocol.manual_link = data.link
            compare(String(protocol.manual_link), data.link)
        }

        function test_the_last_change_label_is_local_time() {
            const details = makeDetails()
            const label = part(details, "lastChangedLabel")
            protocol.name = "Changed now"
            const expected = "Last changed " + Qt.formatDateTime(protocol.last_modified, "yyyy-MM-dd hh:mm")
            tryCompare(label, "text", expected)
            verify(label.text.indexOf(Qt.formatDate(new Date(), "yyyy-MM-dd")) > 0)
            compare(part(makeDetails(null), "lastChangedLabel").text, "")
        }

        function test_without_protocol_the_fields_are_hidden() {
            const details = makeDetails(null)
            for (const name of ["detailsNameField", "detailsSupplierField", "detailsDescriptionArea",
                                "manualLinkRow", "detailsLogoSelector", "verifiedLine"])
                verify(!part(details, name).visible, name)
        }

        function test_the_lock_hides_or_disables_each_field_data() {
            return [
                {tag: "name", key: Protocol.ProtocolName, item: "detailsNameField"},
                {tag: "supplier", key: Protocol.Supplier, item: "detailsSupplierField"},
                {tag: "description", key: Protocol.ProtocolDescription, item: "detailsDescriptionArea"},
                {tag: "logo", key: Protocol.Logo, item: "detailsLogoSelector"},
                {tag: "link", key: Protocol.ManualLink, item: "manualLinkRow", disabled: "detailsManualLinkField"},
            ]
        }

        function test_the_lock_hides_or_disables_each_field(data) {
            const details = makeDetails()
            const item = part(details, data.item)
            const input = part(details, data.disabled ?? data.item)
            verify(item.visible && input.enabled)
            const policy = protocol.restriction_policy(data.key)
            policy.read_only = true
            verify(item.visible)
            verify(!input.enabled)
            policy.hidden = true
            verify(!item.visible)
            policy.hidden = false
            policy.read_only = false
            verify(item.visible && input.enabled)
        }

        // A stored protocol named `name` with a logo, imported from a file
        // signed with `color` (empty: no seal colour); it becomes current.
        function verifiedProtocol(name, color) {
            const original = ProtocolController.current_protocol
            original.name = name
            original.supplier = "Acme Diagnostics"
            original.q_set_logo(documentFixtures.logo_file(name, "#d02020"))
            const exported = documentFixtures.file_url(name + ".orv1p")
            verify(ProtocolController.export_current_protocol(exported))
            const signedFile = documentFixtures.signed_copy(exported, color)
            verify(signedFile.toString() !== "")
            verify(ProtocolController.import_protocol(signedFile))
            const imported = ProtocolController.current_protocol
            verify(imported !== original)
            verify(imported.verified)
            return imported
        }

        function test_a_verified_line_names_the_supplier_data() {
            return [
                {tag: "seal colour", color: "#00aa00"},
                {tag: "no seal colour", color: ""},
            ]
        }

        function test_a_verified_line_names_the_supplier(data) {
            const verified = verifiedProtocol("Sealed", data.color)
            verified.restriction_policy(Protocol.Supplier).hidden = true
            const details = makeDetails(verified)
            verify(part(details, "verifiedLine").visible)
            verify(part(details, "verifiedGap").visible)
            verify(!part(details, "detailsSupplierField").visible)
            compare(part(details, "verifiedSupplierLabel").text, "Acme Diagnostics")
            const seal = part(details, "verifiedSeal")
            verify(Qt.colorEqual(seal.color, data.color === "" ? L.Theme.accent : data.color))
            verify(part(details, "imageItem").has_image)
        }

        function test_the_content_gap_follows_logo_and_seal() {
            const details = makeDetails()
            const container = part(details, "protocolDetailsContainer")
            compare(container.topContentPadding, -45)
            protocol.restriction_policy(Protocol.Logo).hidden = true
            compare(container.topContentPadding, 30)
            const verified = verifiedProtocol("Gap", "#00aa00")
            verified.restriction_policy(Protocol.Logo).hidden = true
            details.protocol = verified
            compare(container.topContentPadding, 10)
            verified.restriction_policy(Protocol.Logo).hidden = false
            compare(container.topContentPadding, -45)
        }
    }
}
