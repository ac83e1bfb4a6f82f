#pragma once

// The steps that change a stored Pimrose assay's data on its way to the
// current version, each declared together with its next version: the
// generic step of the record kit would drop the flattened common record.

#include "data/assay/pimrose/v1/pimroseassaydata.h"
#include "data/assay/pimrose/v2/pimroseassaydata.h"
#include "data/assay/pimrose/v6/pimroseassaydata.h"
#include "data/assay/pimrose/v7/pimroseassaydata.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

// Version 1 to 2: labels and measurements move from the lists of tables with
// a describing table into label tables, one measurement table per readout
// and the readouts table that lists them; the embedded protocol is lifted to
// version 2. Contents that cannot be restructured (a label row without a
// 32-bit integer first, a measurement row without a number and a time text)
// log the error with the stored record, its password digests and salts
// masked, and throw std::runtime_error naming the assay and the reason: no
// record is made, so nothing is lost by storing a half-lifted one.
template <>
struct NextVersion<::data::assay::pimrose::v1::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v2::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v1::PimroseAssayData>
{
    static ::data::assay::pimrose::v2::PimroseAssayData
    migrate(const ::data::assay::pimrose::v1::PimroseAssayData& from);
};

// Version 6 to 7: result texts become numbers with their display form,
// validation formulas use the short tokens, label tables gain short names
// (data::assay::pimrose::v7::pimrose_assay_migration). The embedded protocol
// stays as it is.
template <>
struct NextVersion<::data::assay::pimrose::v6::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v7::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v6::PimroseAssayData>
{
    static ::data::assay::pimrose::v7::PimroseAssayData
    migrate(const ::data::assay::pimrose::v6::PimroseAssayData& from);
};

} // namespace orv::foundation::data
