/*
 * Builds the default sample, blank and standard components and puts them into a plate protocol.
 * The three makers share make_component() for ids, texts and settings, then shape the table
 * themselves. The regression pair finds its component by name alone, so adding twice in a row
 * leaves one standard, and removing when there is none does nothing.
 */
#include "defaultplatecomponents.h"

#include "data/protocol/plateprotocol.h"
#include "foundation/data/record/uuidtext.h"

namespace detail {

namespace default_components_detail {

namespace module = orv::foundation::data::module;

// Has to equal the name given in make_default_standard_component(); if they differed,
// add_regression_components() would add another standard on each call.
constexpr std::string_view standard_name = "Standard";

// The component and its table get separate random ids, so two calls with equal arguments still
// make distinct components.
module::v1::WellDataTableComponent make_component(std::string name, std::string label, std::string color,
                                                   module::v1::WellDataTableConfig config)
{
    module::v1::WellDataTableComponent component;
    component.id = orv::foundation::data::record::random_uuid();
    component.name = std::move(name);
    component.label = std::move(label);
    component.color_hex = std::move(color);
    component.config = std::move(config);
    component.table.id = orv::foundation::data::record::random_uuid();
    return component;
}

} // namespace default_components_detail

orv::foundation::data::module::v1::WellDataTableComponent make_default_sample_component()
{
    namespace dc = default_components_detail;
    auto component = dc::make_component("Sample", "SP", "#9F9F9F",
                                        dc::module::v1::SampleWellDataTableConfig{.allow_override = false});
    component.table.headers = {"id", "dilution"};
    return component;
}

orv::foundation::data::module::v1::WellDataTableComponent make_default_blank_component()
{
    namespace dc = default_components_detail;
    auto component = dc::make_component("Blank", "BK", "#343B6F",
                                        dc::module::v1::SubtractionWellDataTableConfig{.subtract = true});
    // Appends a row without cells, in keeping with a table that gets no headers here.
    component.table.items.emplace_back();
    return component;
}

orv::foundation::data::module::v1::WellDataTableComponent make_default_standard_component()
{
    namespace dc = default_components_detail;
    auto component =
        dc::make_component("Standard", "ST", "#7C8BFF", dc::module::v1::StandardDataTableConfig{.unit = {}});
    component.table.headers = {"concentration"};
    return component;
}

void ensure_default_plate_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol)
{
    // One component of either category keeps both defaults out: a protocol with a sample but no
    // control stays without a blank. Known components are not looked at.
    if (!protocol || !protocol->unknown_components().empty() || !protocol->control_components().empty())
        return;
    protocol->add_unknown_component(make_default_sample_component());
    protocol->add_control_component(make_default_blank_component());
}

void add_regression_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol)
{
    if (!protocol || protocol->find_known_component(default_components_detail::standard_name))
        return;
    protocol->add_known_component(make_default_standard_component());
}

void remove_regression_components(const std::shared_ptr<data::protocol::PlateProtocol>& protocol)
{
    if (!protocol)
        return;
    // Tests whether a component was found, not its position, so a standard at index 0 is removed
    // as well.
    if (const auto index = protocol->find_known_component(default_components_detail::standard_name))
        protocol->remove_known_component(*index);
}

} // namespace detail
