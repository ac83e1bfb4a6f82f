#pragma once

// What the assays of the plate reader models (Kelvant, Fendrix) do alike over
// their stored records, written once over the record type: the private part
// of PlateKindAssay.

#include "data/assay/assayrecordparts.h"
#include "data/assay/plateassay.h"
#include "data/assay/plateassayplots.h"
#include "foundation/data/common/commontypes.h"

#include <optional>
#include <string>
#include <utility>

namespace data::assay::detail {

// True unless an endpoint readout or a kinetic cycle is stored.
bool plate_kind_is_empty(const std::optional<PlateAssay::EndpointData>& endpoint,
                         const std::optional<PlateAssay::KineticData>& kinetic);

// The version written into the generator of a new assay: the application's.
std::string plate_kind_generator_version();

// The record of a new assay of a protocol whose record is `protocol`: a
// fresh id and time stamps, the kind's document type and generator, the
// protocol's record; every optional member empty.
template <typename Record, typename ProtocolRecord>
Record new_plate_kind_record(orv::foundation::data::common::v1::Type type, const std::string& generator_name,
                             ProtocolRecord protocol)
{
    Record record;
    record.common->type = type;
    record.common->generator.name = generator_name;
    record.common->generator.version = plate_kind_generator_version();
    record.protocol = std::move(protocol);
    return record;
}

// The stored record of a plate kind's assay and the assay it belongs to.
template <typename Record>
struct PlateKindAssayPrivate
{
    PlateKindAssayPrivate(PlateAssay* owner, Record initial) : assay(owner), record(std::move(initial)) {}

    bool is_empty() const { return plate_kind_is_empty(record.endpoint, record.kinetic); }

    PlateAssay* assay;
    Record record;
};

} // namespace data::assay::detail
