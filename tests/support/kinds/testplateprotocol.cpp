/*
 * Answers the plate accessors from the public `state` member that the kind template provides.
 * Tests fill it through add_test_component() and assign_well(), or by writing the fields; a well
 * then refers to a component by its id and a row number. The component and layout accessors return
 * references into that state, so a change made through a mutable one shows in its const
 * counterpart at once.
 */
#include "kinds/testplateprotocol.h"

#include <utility>
#include <variant>

namespace orv::test {

TestPlateProtocol::TestPlateProtocol(std::string type_key) : TestPlateProtocolBase(std::move(type_key)) {}

TestPlateProtocol::~TestPlateProtocol() = default;

std::shared_ptr<TestPlateProtocol> TestPlateProtocol::create(std::string type_key)
{
    return std::make_shared<TestPlateProtocol>(std::move(type_key));
}

std::shared_ptr<TestPlateProtocol::Component>
TestPlateProtocol::add_test_component(std::string name, std::string label,
                                      orv::foundation::data::module::v1::WellDataTableConfig config,
                                      std::vector<std::string> headers, std::vector<std::vector<Table::Cell>> rows)
{
    namespace module_v1 = orv::foundation::data::module::v1;
    auto component = std::make_shared<Component>();
    component->name = std::move(name);
    component->label = std::move(label);
    component->table.headers = std::move(headers);
    component->table.items = std::move(rows);
    // The alternative held by the config picks the list, so this has to run before the config is
    // moved away below. Whatever is neither a standard nor a sample config lands in the control
    // list.
    if (std::holds_alternative<module_v1::StandardDataTableConfig>(config.as_variant()))
        state.known.push_back(component);
    else if (std::holds_alternative<module_v1::SampleWellDataTableConfig>(config.as_variant()))
        state.unknown.push_back(component);
    else
        state.control.push_back(component);
    // The list shares this component with the caller, so a config set after the insertion still
    // reaches the stored entry, as do later changes through the returned pointer.
    component->config = std::move(config);
    return component;
}

// The id and row are stored as given, without a lookup, so a well may be assigned before its
// component is added.
void TestPlateProtocol::assign_well(std::size_t well, const boost::uuids::uuid& id, int row)
{
    namespace values_v1 = orv::foundation::data::v1;
    auto& layout = state.layout;
    if (layout.headers.empty())
        layout.headers = {"component_id", "row"};
    // The layout grows and never shrinks here: well 5 in an empty layout makes six rows, of which
    // 0 to 4 have no cells until they are assigned.
    if (layout.items.size() <= well)
        layout.items.resize(well + 1);
    // Replaces the whole row, so a second assignment of the same well wins. The cells follow the
    // order of the headers set above: id first, then row.
    layout.items[well] = {Table::Value{values_v1::UuidValue{id}}, Table::Value{values_v1::Int32Value{row}}};
}

const TestPlateProtocol::Components& TestPlateProtocol::known_components() const
{
    return state.known;
}

const TestPlateProtocol::Components& TestPlateProtocol::unknown_components() const
{
    return state.unknown;
}

const TestPlateProtocol::Components& TestPlateProtocol::control_components() const
{
    return state.control;
}

int TestPlateProtocol::plate_layout_row_count() const
{
    return state.rows;
}

int TestPlateProtocol::plate_layout_column_count() const
{
    return state.columns;
}

std::optional<std::reference_wrapper<TestPlateProtocol::RegressionConfig>> TestPlateProtocol::regression_config()
{
    // The reference handed out points inside the optional, so it must not be kept once
    // `state.regression` is reset.
    if (!state.regression)
        return std::nullopt;
    return std::ref(*state.regression);
}

std::optional<std::reference_wrapper<const TestPlateProtocol::RegressionConfig>>
TestPlateProtocol::regression_config() const
{
    if (!state.regression)
        return std::nullopt;
    return std::cref(*state.regression);
}

TestPlateProtocol::Components& TestPlateProtocol::mutable_known_components()
{
    return state.known;
}

TestPlateProtocol::Components& TestPlateProtocol::mutable_unknown_components()
{
    return state.unknown;
}

TestPlateProtocol::Components& TestPlateProtocol::mutable_control_components()
{
    return state.control;
}

TestPlateProtocol::Table& TestPlateProtocol::mutable_plate_layout()
{
    return state.layout;
}

const TestPlateProtocol::Table& TestPlateProtocol::plate_layout() const
{
    return state.layout;
}

} // namespace orv::test
