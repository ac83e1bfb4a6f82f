#pragma once

#include "data/protocol/protocolenums.h"

#include <QString>

#include <array>

namespace assay_test {

// A kinetic duration unit, the x unit text a plot shows for it (in the
// default language) and the seconds one unit holds.
struct DurationUnitCase
{
    data::protocol::TimeUnit unit;
    QString text;
    double divisor;
};

inline std::array<DurationUnitCase, 3> duration_unit_cases()
{
    using data::protocol::TimeUnit;
    return {DurationUnitCase{TimeUnit::Seconds, "seconds", 1}, DurationUnitCase{TimeUnit::Minutes, "minutes", 60},
            DurationUnitCase{TimeUnit::Hours, "hours", 3600}};
}

} // namespace assay_test
