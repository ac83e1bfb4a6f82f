/*
 * Judges from the stored readouts whether an assay is empty and supplies the application version
 * for the generator of new records.
 */
#include "data/assay/platekindassayprivate.h"

#include "appversion.h"

namespace data::assay::detail {

bool plate_kind_is_empty(const std::optional<PlateAssay::EndpointData>& endpoint,
                         const std::optional<PlateAssay::KineticData>& kinetic)
{
    // An endpoint part without readouts does not settle the answer; the kinetic part then decides.
    if (endpoint && !endpoint->measurement.empty())
        return false;
    return !kinetic || kinetic->measurements.empty();
}

std::string plate_kind_generator_version()
{
    return app_version;
}

} // namespace data::assay::detail
