/*
 * Implements the assay base over plain state that tests set, with switches that make single
 * accessors throw so that callers' error paths can be run.
 */
#include "app/testassay.h"

#include "foundation/plot/plot.h"
#include "kinds/testfittingmodule.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orv::test {

// The base is initialised first and gets a copy of the pointer; moving it there would leave
// m_protocol empty.
TestAssay::TestAssay(std::shared_ptr<TestProtocol> protocol, std::string key)
    : BaseAssay(protocol, std::move(key)), m_protocol(std::move(protocol))
{
}

// The base constructor takes over just the base part, so the members of other are still intact
// when they are moved below. The protocol pointer is copied, which keeps test_protocol() usable on
// the moved-from assay.
TestAssay::TestAssay(TestAssay&& other)
    : BaseAssay(std::move(other)),
      record_data(std::move(other.record_data)),
      fitting_parameters_module(std::move(other.fitting_parameters_module)),
      protocol_fails(other.protocol_fails),
      record_fails(other.record_fails),
      m_protocol(other.m_protocol),
      m_entries(std::move(other.m_entries))
{
}

TestAssay::~TestAssay() = default;

std::shared_ptr<TestAssay> TestAssay::create(std::shared_ptr<TestProtocol> protocol, std::string key)
{
    return std::make_shared<TestAssay>(std::move(protocol), std::move(key));
}

TestAssay::CommonAssayData& TestAssay::common_data()
{
    // The const overload does not look at this switch, so reading the record still works.
    if (record_fails)
        throw std::runtime_error("The test assay's record cannot be written.");
    return record_data;
}

void TestAssay::set_measurements(std::vector<data::assay::LabelledMeasurements> entries)
{
    // The readings are replaced before the signal, so a directly connected slot already sees the
    // new ones.
    m_entries = std::move(entries);
    emit evaluable_data_changed();
}

bool TestAssay::is_empty() const
{
    // Also true for an empty list of entries.
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [](const data::assay::LabelledMeasurements& entry) { return entry.measurements.empty(); });
}

std::shared_ptr<data::protocol::BaseProtocol> TestAssay::protocol_base() const
{
    if (protocol_fails)
        throw std::runtime_error("The test assay's protocol is broken.");
    return m_protocol;
}

TestAssay::FittingParametersModule& TestAssay::assay_fitting_parameters_ref()
{
    return ensure_fitting_module(fitting_parameters_module);
}

std::optional<std::reference_wrapper<const TestAssay::FittingParametersModule>>
TestAssay::assay_fitting_parameters_ref() const
{
    return optional_fitting_module(fitting_parameters_module);
}

std::unique_ptr<orv::foundation::plot::Plot> TestAssay::make_kinetic_plot() const
{
    return nullptr;
}

std::unique_ptr<orv::foundation::plot::Plot> TestAssay::make_regression_plot() const
{
    return nullptr;
}

} // namespace orv::test
