#pragma once

#include "data/protocol/plateprotocol.h"
#include "kinds/testprotocolkind.h"

#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::test {

// Everything a test plate protocol stores; tests set it directly.
struct TestPlateProtocolState : TestKindState
{
    int rows = 8;
    int columns = 12;
    data::protocol::PlateProtocol::Components known;
    data::protocol::PlateProtocol::Components unknown;
    data::protocol::PlateProtocol::Components control;
    data::protocol::PlateProtocol::Table layout;
    std::optional<data::protocol::PlateProtocol::RegressionConfig> regression;
};

class TestPlateProtocol;
using TestPlateProtocolBase = TestProtocolKind<TestPlateProtocol, data::protocol::PlateProtocol, TestPlateProtocolState>;

// A plate protocol kind for tests, 8 by 12 wells unless a test sets another
// size before the layout model is made. Meant to be owned by a shared pointer.
class TestPlateProtocol : public TestPlateProtocolBase
{
public:
    static constexpr const char* default_type_key = "orv.test.plate_protocol";

    explicit TestPlateProtocol(std::string type_key = default_type_key);
    ~TestPlateProtocol() override;

    static std::shared_ptr<TestPlateProtocol> create(std::string type_key = default_type_key);

    // Appends a component to the list of its kind (standards to the known,
    // samples to the unknown, blanks and B0 controls to the control list),
    // its table made of `headers` and `rows`.
    std::shared_ptr<Component> add_test_component(std::string name, std::string label,
                                                  orv::foundation::data::module::v1::WellDataTableConfig config,
                                                  std::vector<std::string> headers = {},
                                                  std::vector<std::vector<Table::Cell>> rows = {});
    // Points well `well` of the layout at row `row` of the component `id`,
    // giving the layout its "component_id" and "row" columns when it has none.
    void assign_well(std::size_t well, const boost::uuids::uuid& id, int row);

    const Components& known_components() const override;
    const Components& unknown_components() const override;
    const Components& control_components() const override;
    int plate_layout_row_count() const override;
    int plate_layout_column_count() const override;
    std::optional<std::reference_wrapper<RegressionConfig>> regression_config() override;
    std::optional<std::reference_wrapper<const RegressionConfig>> regression_config() const override;
    Components& mutable_known_components() override;
    Components& mutable_unknown_components() override;
    Components& mutable_control_components() override;
    Table& mutable_plate_layout() override;
    const Table& plate_layout() const override;
};

} // namespace orv::test
