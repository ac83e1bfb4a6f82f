/*
 * Supplies typed table cells, ready-made components and a fixture for tests of plate protocols. A
 * test builds components from the cells, points wells at their rows through the fixture's assign,
 * and then checks the journal of signals and the captured log. The layout refers to a component by
 * its uuid and to a row by its number, so both have to match the component that the test adds.
 */
#pragma once

#include "app/applog.h"
#include "app/protocolsignaljournal.h"
#include "kinds/testplateprotocol.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <boost/uuid/uuid.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plate_test {

namespace module = orv::foundation::data::module;
namespace values = orv::foundation::data::v1;
using Component = data::protocol::PlateProtocol::Component;
using Table = data::protocol::PlateProtocol::Table;
using Cell = Table::Cell;
using Row = std::vector<Cell>;

inline Cell uuid_cell(const boost::uuids::uuid& id)
{
    return Table::Value{values::UuidValue{id}};
}

inline Cell int_cell(int value)
{
    return Table::Value{values::Int32Value{value}};
}

inline Cell double_cell(double value)
{
    return Table::Value{values::DoubleValue{value}};
}

inline Cell text_cell(const std::string& text)
{
    return Table::Value{values::StringValue{text}};
}

// A component with `rows` rows, each holding `row` (or made by `fill`).
inline std::shared_ptr<Component> component(std::string name, std::string label,
                                            std::optional<module::v1::WellDataTableConfig> config,
                                            std::vector<std::string> headers = {}, std::vector<Row> rows = {})
{
    auto made = std::make_shared<Component>();
    made->name = std::move(name);
    made->label = std::move(label);
    made->config = std::move(config);
    made->table.headers = std::move(headers);
    made->table.items = std::move(rows);
    return made;
}

// A plate protocol with a journal of its signals and a capture of the "app"
// log lines.
class PlateProtocolTest : public ::testing::Test
{
protected:
    // The log has to be enabled before the capture is made, which is why `log` is filled here and
    // not by a member initializer.
    PlateProtocolTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    // A layout of the standard headers whose well `well` points at `id`, `row`.
    void assign(std::size_t well, const boost::uuids::uuid& id, int row)
    {
        // Writes straight into the protocol's state. Headers that are already there are kept, even
        // if they differ from the two used here.
        auto& layout = protocol->state.layout;
        if (layout.headers.empty())
            layout.headers = {"component_id", "row"};
        // Grows the layout just far enough: well 5 in an empty layout gives six rows, the first
        // five without cells.
        if (layout.items.size() <= well)
            layout.items.resize(well + 1);
        layout.items[well] = {uuid_cell(id), int_cell(row)};
    }

    // Must stay declared before the journal, whose initializer dereferences it. Members are
    // destroyed in reverse order, so the journal also goes first.
    std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    std::unique_ptr<orv::test::ProtocolSignalJournal> journal =
        std::make_unique<orv::test::ProtocolSignalJournal>(*protocol);
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace plate_test
