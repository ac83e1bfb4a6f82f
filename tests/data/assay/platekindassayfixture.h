#pragma once

// The two plate reader kinds of assay (Kelvant, Fendrix) as the parameters of
// typed tests: each with its assay, protocol and list classes and the values
// the kind gives a new assay.

#include "data/assay/fendrix/fendrixassay.h"
#include "data/assay/fendrix/fendrixassaymodel.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/kelvant/kelvantassaymodel.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "foundation/data/common/commontypes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plate_kind_assay_test {

using Type = orv::foundation::data::common::v1::Type;

struct KelvantKind
{
    using Assay = data::assay::kelvant::KelvantAssay;
    using Protocol = data::protocol::kelvant::KelvantProtocol;
    using Model = data::assay::kelvant::KelvantAssayModel;
    static constexpr Type type = Type::Kelvant;
    static constexpr const char* key = "orv.pimrose.data.assay.assay";
    static constexpr const char* generator = "Early Access Kelvant";
    static constexpr const char* class_name = "data::assay::kelvant::KelvantAssay";
    static constexpr const char* model_class_name = "data::assay::kelvant::KelvantAssayModel";
    static constexpr const char* store_name = "orv::foundation::data::DataModel<KelvantAssay>";
    // The gradient of a new assay's heat map; none is made.
    static std::optional<std::string> new_gradient() { return std::nullopt; }
    static constexpr const char* values_title = "OD Values";
};

struct FendrixKind
{
    using Assay = data::assay::fendrix::FendrixAssay;
    using Protocol = data::protocol::fendrix::FendrixProtocol;
    using Model = data::assay::fendrix::FendrixAssayModel;
    static constexpr Type type = Type::Fendrix;
    static constexpr const char* key = "orv.fdx.data.assay.assay";
    static constexpr const char* generator = "Fendrix";
    static constexpr const char* class_name = "data::assay::fendrix::FendrixAssay";
    static constexpr const char* model_class_name = "data::assay::fendrix::FendrixAssayModel";
    static constexpr const char* store_name = "orv::foundation::data::DataModel<FendrixAssay>";
    static std::optional<std::string> new_gradient() { return "Radon"; }
    static constexpr const char* values_title = "RFU Values";
};

using PlateKinds = ::testing::Types<KelvantKind, FendrixKind>;

// Names the typed tests' instances by their kind.
struct PlateKindNames
{
    template <typename Kind>
    static std::string GetName(int /*index*/)
    {
        return Kind::type == Type::Kelvant ? "Kelvant" : "Fendrix";
    }
};

} // namespace plate_kind_assay_test
