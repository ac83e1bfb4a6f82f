#pragma once

// The steps that lift a common record from version 1 to version 8. Steps
// 2->3, 3->4 and 5->6 only admit a new module kind and use the generic form;
// the others convert modules whose record changed.

#include "foundation/data/common/commondata.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

template <> struct NextVersion<common::v1::CommonData> { using type = common::v2::CommonData; };
template <> struct NextVersion<common::v2::CommonData> { using type = common::v3::CommonData; };
template <> struct NextVersion<common::v3::CommonData> { using type = common::v4::CommonData; };
template <> struct NextVersion<common::v4::CommonData> { using type = common::v5::CommonData; };
template <> struct NextVersion<common::v5::CommonData> { using type = common::v6::CommonData; };
template <> struct NextVersion<common::v6::CommonData> { using type = common::v7::CommonData; };
template <> struct NextVersion<common::v7::CommonData> { using type = common::v8::CommonData; };

// Multi-readout workflows gain the dilution switch (on: version 1 always
// diluted); tables gain the UUID cell.
template <>
struct Migrator<common::v1::CommonData>
{
    static common::v2::CommonData migrate(const common::v1::CommonData& from);
};

// Formulas become annotated, table cells tagged, fitting parameters bounded;
// the two new time points start at the last modification.
template <>
struct Migrator<common::v4::CommonData>
{
    static common::v5::CommonData migrate(const common::v4::CommonData& from);
};

// Tables gain the number display form.
template <>
struct Migrator<common::v6::CommonData>
{
    static common::v7::CommonData migrate(const common::v6::CommonData& from);
};

// Regression workflows gain the weight mode (unit weights).
template <>
struct Migrator<common::v7::CommonData>
{
    static common::v8::CommonData migrate(const common::v7::CommonData& from);
};

} // namespace orv::foundation::data
