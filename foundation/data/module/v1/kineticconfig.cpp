#include "foundation/data/module/v1/kineticconfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orv::foundation::data::module::v1 {

std::int64_t KineticConfig::time_unit_in_sec(TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::Seconds: return 1;
    case TimeUnit::Minutes: return 60;
    case TimeUnit::Hours: return 3600;
    }
    throw std::runtime_error(fmt::format("Unknown time unit step: {}", static_cast<std::int32_t>(unit)));
}

} // namespace orv::foundation::data::module::v1
