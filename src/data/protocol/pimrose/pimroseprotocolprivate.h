#pragma once

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/standardsmodel.h"

#include <spdlog/logger.h>

#include <any>
#include <memory>
#include <vector>

namespace data::protocol::pimrose::detail {

namespace pimrose_modules = orv::foundation::data::module;
using ReadoutConfig = pimrose_modules::v1::PimroseReadoutConfig;
using SimpleWorkflow = pimrose_modules::v1::SimpleWorkflow;
using MultiReadoutWorkflow = pimrose_modules::v3::CuvetteMultiReadoutWorkflow;
using RegressionWorkflow = pimrose_modules::v3::CuvetteRegressionWorkflow;

// The modules a protocol receives when it needs one, built once per run: every
// module made from one of them during a run carries the same id.
struct PimroseDefaultModules
{
    ReadoutConfig readout;
    SimpleWorkflow simple;
    MultiReadoutWorkflow multi;
    RegressionWorkflow regression;
};
const PimroseDefaultModules& pimrose_default_modules();

// Where a workflow value lives under each analysis; a null member is a value
// the analysis does not have.
template <typename T>
struct WorkflowField
{
    T SimpleWorkflow::*simple;
    T MultiReadoutWorkflow::*direct;
    T RegressionWorkflow::*regression;
};

inline constexpr WorkflowField<bool> blank_field{&SimpleWorkflow::with_blank, &MultiReadoutWorkflow::with_blank,
                                                 &RegressionWorkflow::with_blank};
inline constexpr WorkflowField<bool> standard_field{nullptr, &MultiReadoutWorkflow::with_standard,
                                                    &RegressionWorkflow::with_standards};
inline constexpr WorkflowField<bool> dilution_field{nullptr, &MultiReadoutWorkflow::with_dilution,
                                                    &RegressionWorkflow::with_dilution};
inline constexpr WorkflowField<std::int32_t> readout_count_field{nullptr, &MultiReadoutWorkflow::readout_count,
                                                                 nullptr};
inline constexpr WorkflowField<std::string> unit_field{nullptr, &MultiReadoutWorkflow::evaluation_unit,
                                                       &RegressionWorkflow::concentration_unit};

// The "app" logger, to which the protocol writes every line.
std::shared_ptr<spdlog::logger> pimrose_protocol_log();

// The state of a PimroseProtocol: its record, its standards table and the
// formula object of the formula editor.
struct PimroseProtocolPrivate
{
    PimroseProtocolPrivate(PimroseProtocol* owner, PimroseProtocol::Record initial);

    // Formula object to protocol, and the protocol's reaction to its own
    // analysis change (connected after the base's).
    void connect_formula();
    void connect_analysis_reaction();
    // Under Direct: the formula object takes the stored formula, flags and unit.
    void synchronise_formula();
    // The same for a protocol being built, without writing anything back.
    void load_formula();
    // The workflow module of the current analysis, moved out; the record is
    // left without any workflow module.
    std::any take_workflow_module();
    // The readout and timer steps of the protocol's current state.
    std::vector<BaseProtocol::Step> base_steps() const;

    // The stored value of `field` under the current analysis, or null after
    // the error line of an access the analysis does not allow (named
    // `operation`) or of a missing module.
    template <typename T>
    T* field(const WorkflowField<T>& where, const char* operation)
    {
        switch (protocol->analysis()) {
        case Analysis::Direct:
            if (where.direct)
                return &(*record.cuvette_multi_readout_workflow.*where.direct);
            break;
        case Analysis::Regression:
            if (where.regression)
                return &(*record.cuvette_regression_workflow.*where.regression);
            break;
        case Analysis::NoAnalysis:
            if (!where.simple)
                break;
            if (!record.simple_workflow) {
                log_missing_module();
                return nullptr;
            }
            return &(*record.simple_workflow.*where.simple);
        }
        log_invalid_access(operation);
        return nullptr;
    }

    // Stores a switch under the access rule; true when it changed, after
    // the debug line `message` (filled with "En" or "Dis" and the protocol).
    bool store_switch(const WorkflowField<bool>& where, const char* operation, bool on, const char* message);

    // Stores a value of the regression module; false when it was equal or
    // the analysis is another one (with the error line).
    template <typename T>
    bool store_in_regression(T RegressionWorkflow::*member, T value, const char* operation)
    {
        auto* module = regression_module(operation);
        if (!module || (*module).*member == value)
            return false;
        (*module).*member = value;
        return true;
    }

    // The module of a direct or a regression analysis, or null after the
    // error line when the analysis is another one.
    MultiReadoutWorkflow* direct_module(const char* operation);
    RegressionWorkflow* regression_module(const char* operation);
    ReadoutConfig& ensure_readout_config();

    void log_invalid_access(const char* operation) const;
    static void log_missing_module();

    PimroseProtocol* protocol;
    PimroseProtocol::Record record;
    StandardsModel standards_model;
    std::shared_ptr<formula::Formula> formula;
};

} // namespace data::protocol::pimrose::detail
