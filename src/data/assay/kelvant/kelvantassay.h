#pragma once

#include "data/assay/kelvant/v4/kelvantassaydata.h"
#include "data/assay/platekindassay.h"
#include "data/protocol/kelvant/kelvantprotocol.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace data::assay::kelvant {

// The assay of the 96-well absorbance reader (Kelvant): one run of a Kelvant
// protocol with its plate readouts, kept in one stored record. Its tables
// are named after the single-sample assay's key, on which stored Kelvant
// documents rely. Failures are logged and never reach the caller, except a
// missing protocol (see protocol()). Meant to be owned by a shared pointer.
class KelvantAssay : public PlateKindAssay<KelvantAssay, v4::KelvantAssayData, protocol::kelvant::KelvantProtocol>
{
    Q_OBJECT

public:
    using Record = v4::KelvantAssayData;

    // The key every assay of this kind names its tables by.
    static constexpr const char* assay_key = "orv.pimrose.data.assay.assay";
    // The generator name of a new assay.
    static constexpr const char* generator_name = "Early Access Kelvant";

    // A new, empty assay of a copy of `protocol`.
    explicit KelvantAssay(const protocol::kelvant::KelvantProtocol& protocol);
    // Over a stored record, moved as PlateKindAssay says.
    using PlateKindAssay::PlateKindAssay;
};

// "<name> {<id>}", as every assay is written in log lines (the assays'
// fmt::formatter of baseassay.h writes the same text).
std::string format_as(const KelvantAssay& assay);

} // namespace data::assay::kelvant
