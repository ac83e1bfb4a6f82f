import QtQuick
import QtTest
import Orvane.Lumivo as L

Item {
    id: root

    QtObject {
        id: firstDevice
    }

    QtObject {
        id: secondDevice
    }

    ListModel {
        id: rows
    }

    Component {
        id: recordComponent
        L.RowRecord {}
    }

    SignalSpy {
        id: spy
        signalName: "record_changed"
    }

    TestCase {
        name: "RowRecord"

        function init() {
            failOnWarning(/.*/)
            rows.clear()
            rows.append({ name: "A", busy: false, device: firstDevice })
            rows.append({ name: "B", busy: false, device: secondDevice })
            rows.append({ name: "C", busy: true, device: firstDevice })
            spy.clear()
        }

        function recordAt(index) {
            const record = createTemporaryObject(recordComponent, root, { model: rows, index: index })
            spy.target = record
            spy.clear()
            return record
        }

        function test_record_by_role_names() {
            const record = recordAt(1)
            compare(record.record.name, "B")
            compare(record.record.busy, false)
            verify(record.record.device === secondDevice)
        }

        function test_no_row_gives_undefined() {
            const record = recordAt(5)
            compare(record.record, undefined)
            record.index = -1
            compare(record.record, undefined)
            compare(spy.count, 0)
            record.index = 0
            compare(record.record.name, "A")
            compare(spy.count, 1)
        }

        function test_another_row_announces_nothing() {
            const record = recordAt(1)
            rows.setProperty(0, "busy", true)
            rows.setProperty(2, "name", "Z")
            rows.append({ name: "D", busy: false, device: secondDevice })
            compare(spy.count, 0)
        }

        function test_changes_of_the_row_announce_once_data() {
            return [
                { tag: "role of the current row", change: () => rows.setProperty(1, "busy", true), name: "B" },
                { tag: "object role by identity", change: () => rows.set(1, { device: firstDevice }),
                  name: "B" },
                { tag: "move puts another row at the index", change: () => rows.move(2, 1, 1), name: "C" },
                { tag: "row inserted before", change: () => rows.insert(0, { name: "N", busy: false,
                                                                             device: firstDevice }), name: "A" },
                { tag: "row removed", change: () => rows.remove(1), name: "C" },
                { tag: "cleared", change: () => rows.clear(), name: undefined },
            ]
        }

        function test_changes_of_the_row_announce_once(data) {
            const record = recordAt(1)
            data.change()
            compare(spy.count, 1)
            compare(record.record === undefined ? undefined : record.record.name, data.name)
        }

        function test_same_values_announce_nothing() {
            const record = recordAt(1)
            rows.setProperty(1, "name", "B")
            rows.set(1, { device: secondDevice })
            // Rows moved elsewhere leave this one where it is.
            rows.append({ name: "D", busy: false, device: secondDevice })
            rows.move(3, 2, 1)
            compare(spy.count, 0)
            compare(record.record.name, "B")
        }

        function test_reset_announces_once() {
            const texts = lumivoTest.string_list_model(["one", "two", "three"])
            const record = createTemporaryObject(recordComponent, root, { model: texts, index: 1 })
            spy.target = record
            spy.clear()
            compare(record.record.display, "two")
            lumivoTest.reset_string_list_model(texts, ["one", "two", "three", "four"])
            compare(spy.count, 0)
            lumivoTest.reset_string_list_model(texts, ["uno", "dos"])
            compare(spy.count, 1)
            compare(record.record.display, "dos")
        }

        function test_array_model_gives_the_element() {
            const record = createTemporaryObject(recordComponent, root, {
                model: [{ name: "first" }, { name: "second" }], index: 1 })
            compare(record.record.name, "second")
            record.index = 2
            compare(record.record, undefined)
        }
    }
}
