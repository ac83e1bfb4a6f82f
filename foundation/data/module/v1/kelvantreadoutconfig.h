#pragma once

#include "foundation/data/record/uuidtext.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orv::foundation::data::module::v1 {

// Readout configuration of the 96-well absorbance reader: several
// wavelengths, or one wavelength with its reference (-1 for none).
struct KelvantReadoutConfig
{
    boost::uuids::uuid id = record::random_uuid();
    std::string urn;
    std::variant<std::vector<int>, std::pair<int, int>> wavelengths;
    bool autostart = false;
    bool rapid_measurement = false;
    bool operator==(const KelvantReadoutConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(KelvantReadoutConfig, (), (id, urn, wavelengths, autostart, rapid_measurement))

} // namespace orv::foundation::data::module::v1
