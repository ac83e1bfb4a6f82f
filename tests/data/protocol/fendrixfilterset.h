/*
 * Builds a filter set from four plain numbers, inline so that several test sources can include it.
 */
#pragma once

#include "data/protocol/fendrix/fendrixprotocol.h"

#include <cstdint>

namespace orv::test {

// A protocol filter set: excitation band, then measurement band, in nm.
inline data::protocol::fendrix::FendrixProtocol::FilterSet fendrix_filter_set(std::uint16_t ex_low,
                                                                              std::uint16_t ex_high,
                                                                              std::uint16_t em_low,
                                                                              std::uint16_t em_high)
{
    data::protocol::fendrix::FendrixProtocol::FilterSet set;
    // The bounds are taken over unchecked, so a test can also build a band such as 600-540, whose
    // lower bound lies above the upper one.
    set.excitation_wavelength_lower_bound = ex_low;
    set.excitation_wavelength_upper_bound = ex_high;
    set.measurement_wavelength_lower_bound = em_low;
    set.measurement_wavelength_upper_bound = em_high;
    return set;
}

} // namespace orv::test
