#include "kinds/testplateassay.h"

#include "foundation/plot/plot.h"
#include "kinds/testfittingmodule.h"

#include <utility>

namespace orv::test {

// The base class is initialised first and gets a copy of the pointer, so moving the parameter into
// m_protocol afterwards does not leave the base with null.
TestPlateAssay::TestPlateAssay(std::shared_ptr<TestPlateProtocol> protocol, std::string key)
    : PlateAssay(protocol, std::move(key)), m_protocol(std::move(protocol))
{
    record_data.type = orv::foundation::data::common::v1::Type::Kelvant;
}

// The protocol pointers are copied rather than moved, so test_protocol() still has an object to
// return on the moved-from assay.
TestPlateAssay::TestPlateAssay(TestPlateAssay&& other)
    : PlateAssay(std::move(other)),
      record_data(std::move(other.record_data)),
      heatmap_config(std::move(other.heatmap_config)),
      endpoint(std::move(other.endpoint)),
      kinetic(std::move(other.kinetic)),
      fitting_parameters_module(std::move(other.fitting_parameters_module)),
      m_protocol(other.m_protocol),
      m_protocol_lost(other.m_protocol_lost),
      m_stand_in(other.m_stand_in)
{
}

TestPlateAssay::~TestPlateAssay() = default;

std::shared_ptr<TestPlateAssay> TestPlateAssay::create(std::shared_ptr<TestPlateProtocol> protocol, std::string key)
{
    return std::make_shared<TestPlateAssay>(std::move(protocol), std::move(key));
}

void TestPlateAssay::lose_protocol(std::shared_ptr<data::protocol::BaseProtocol> stand_in)
{
    m_protocol_lost = true;
    m_stand_in = std::move(stand_in);
}

bool TestPlateAssay::is_empty() const
{
    // An endpoint record without measurements still counts as empty, so creating the optional
    // alone changes nothing.
    if (endpoint && !endpoint->measurement.empty())
        return false;
    return !kinetic || kinetic->measurements.empty();
}

std::shared_ptr<data::protocol::BaseProtocol> TestPlateAssay::protocol_base() const
{
    if (m_protocol_lost)
        return m_stand_in;
    return m_protocol;
}

// Constness picks the overload: even a plain read through a non-const assay creates the module.
TestPlateAssay::FittingParametersModule& TestPlateAssay::assay_fitting_parameters_ref()
{
    return ensure_fitting_module(fitting_parameters_module);
}

std::optional<std::reference_wrapper<const TestPlateAssay::FittingParametersModule>>
TestPlateAssay::assay_fitting_parameters_ref() const
{
    return optional_fitting_module(fitting_parameters_module);
}

std::unique_ptr<orv::foundation::plot::Plot> TestPlateAssay::make_kinetic_plot() const
{
    return nullptr;
}

std::unique_ptr<orv::foundation::plot::Plot> TestPlateAssay::make_regression_plot() const
{
    return nullptr;
}

} // namespace orv::test
