/*
 * Answers the plate protocol's questions straight from `state`, which a test fills in beforehand;
 * nothing is computed or checked here. The const getters and their mutable counterparts hand out
 * references to the same members, so an edit through one shows at once in the other.
 */
#include "app/testplateprotocol.h"

#include <utility>

namespace orv::test {

TestPlateProtocol::TestPlateProtocol(std::string type_key) : TestPlateProtocolBase(std::move(type_key)) {}

TestPlateProtocol::~TestPlateProtocol() = default;

std::shared_ptr<TestPlateProtocol> TestPlateProtocol::create(std::string type_key)
{
    return std::make_shared<TestPlateProtocol>(std::move(type_key));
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

// Read from its own field, not counted from `state.layout`: a test that changes the table must set
// the rows and columns to match.
int TestPlateProtocol::plate_layout_row_count() const
{
    return state.rows;
}

int TestPlateProtocol::plate_layout_column_count() const
{
    return state.columns;
}

// Empty without regression settings. Otherwise the reference points into `state.regression`, so it
// must not be used after that optional is reset.
std::optional<std::reference_wrapper<TestPlateProtocol::RegressionConfig>> TestPlateProtocol::regression_config()
{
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
