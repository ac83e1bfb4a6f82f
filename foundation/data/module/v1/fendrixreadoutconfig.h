#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace orv::foundation::data::module::v1 {

// One excitation and emission band pair of the fluorescence reader, in
// nanometres, each band upper bound first.
struct FluorescenceFilterSet
{
    std::uint16_t excitation_wavelength_upper_bound = 0;
    std::uint16_t excitation_wavelength_lower_bound = 0;
    std::uint16_t measurement_wavelength_upper_bound = 0;
    std::uint16_t measurement_wavelength_lower_bound = 0;

    bool operator==(const FluorescenceFilterSet&) const = default;
};
BOOST_DESCRIBE_STRUCT(FluorescenceFilterSet, (), (excitation_wavelength_upper_bound,
                                                  excitation_wavelength_lower_bound,
                                                  measurement_wavelength_upper_bound,
                                                  measurement_wavelength_lower_bound))

// Readout configuration of the 96-well fluorescence reader: its filter sets,
// the integration time and from which side of the plate it reads.
struct FendrixReadoutConfig
{
    enum class Orientation : std::int32_t { Auto = 0, Top = 1, Bottom = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Orientation, Auto, Top, Bottom)

    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::vector<FluorescenceFilterSet> filter_sets;
    std::uint16_t integrationtime_milliseconds = 0;
    bool autostart = false;
    Orientation orientation = Orientation::Auto;

    bool operator==(const FendrixReadoutConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(FendrixReadoutConfig, (), (id, urn, filter_sets, integrationtime_milliseconds, autostart,
                                                 orientation))

} // namespace orv::foundation::data::module::v1
