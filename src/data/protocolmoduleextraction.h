#pragma once

// Picks the modules that a protocol or assay record holds at most once out of
// the module list of a version-8 common record, for the migrations that move
// them into named record fields.

#include "foundation/data/module/v1/basicmodules.h"
#include "foundation/data/module/v1/kelvantreadoutconfig.h"
#include "foundation/data/module/v1/kineticconfig.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/data/module/v3/cuvettemultireadoutworkflow.h"
#include "foundation/data/module/v3/cuvetteregressionworkflow.h"

#include <optional>

namespace orv::foundation::data::common::v8 {
struct CommonData;
} // namespace orv::foundation::data::common::v8

namespace data {

// Single-sample (Pimrose) protocols.
struct PimroseProtocolModules
{
    std::optional<orv::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<orv::foundation::data::module::v1::PimroseReadoutConfig> readout_config;
    std::optional<orv::foundation::data::module::v1::SimpleWorkflow> simple_workflow;
    std::optional<orv::foundation::data::module::v3::CuvetteMultiReadoutWorkflow> cuvette_multi_readout_workflow;
    std::optional<orv::foundation::data::module::v3::CuvetteRegressionWorkflow> cuvette_regression_workflow;

    bool operator==(const PimroseProtocolModules&) const = default;
};

// 96-well absorbance (Kelvant) protocols.
struct KelvantProtocolModules
{
    std::optional<orv::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<orv::foundation::data::module::v1::KelvantReadoutConfig> readout_config;

    bool operator==(const KelvantProtocolModules&) const = default;
};

// 96-well fluorescence (Fendrix) protocols, whose readout configuration is a
// record field of its own.
struct BaseProtocolModules
{
    std::optional<orv::foundation::data::module::v1::KineticConfig> kinetic_config;

    bool operator==(const BaseProtocolModules&) const = default;
};

// Assays of every device model.
struct AssayModules
{
    std::optional<orv::foundation::data::module::v2::FittingParameters> fitting_parameters;

    bool operator==(const AssayModules&) const = default;
};

// Each member holds a copy of the last module of its type in list order, or
// nothing. Modules match by type alone (ids and urns are not looked at);
// modules of other types are skipped. The record is not changed.
PimroseProtocolModules extract_pimrose_protocol_modules(const orv::foundation::data::common::v8::CommonData& record);
KelvantProtocolModules extract_kelvant_protocol_modules(const orv::foundation::data::common::v8::CommonData& record);
BaseProtocolModules extract_base_protocol_modules(const orv::foundation::data::common::v8::CommonData& record);
AssayModules extract_assay_modules(const orv::foundation::data::common::v8::CommonData& record);

} // namespace data
