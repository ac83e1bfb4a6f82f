#pragma once

#include "data/assay/fendrix/v3/fendrixassaydata.h"
#include "data/assay/platekindassay.h"
#include "data/protocol/fendrix/fendrixprotocol.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data::assay::fendrix {

// The assay of the 96-well fluorescence reader (Fendrix): one run of a
// Fendrix protocol with its plate readouts, kept in one stored record. A new
// assay shows its heat map with the "Radon" gradient. Failures are logged
// and never reach the caller, except a missing protocol (see protocol()).
// Meant to be owned by a shared pointer.
class FendrixAssay : public PlateKindAssay<FendrixAssay, v3::FendrixAssayData, protocol::fendrix::FendrixProtocol>
{
    Q_OBJECT

public:
    using Record = v3::FendrixAssayData;

    // The key every assay of this kind names its tables by.
    static constexpr const char* assay_key = "orv.fdx.data.assay.assay";
    // The generator name of a new assay.
    static constexpr const char* generator_name = "Fendrix";

    // A new, empty assay of a copy of `protocol`, its heat-map settings
    // made with the gradient "Radon" (which touches the new assay and emits
    // storable_data_changed()).
    explicit FendrixAssay(const protocol::fendrix::FendrixProtocol& protocol);
    // Over a stored record, moved as PlateKindAssay says.
    using PlateKindAssay::PlateKindAssay;
};

// "<name> {<id>}", as every assay is written in log lines (the assays'
// fmt::formatter of baseassay.h writes the same text).
std::string format_as(const FendrixAssay& assay);

} // namespace data::assay::fendrix
