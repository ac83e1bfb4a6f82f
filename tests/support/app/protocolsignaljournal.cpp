/*
 * Subscribes to the signals of a protocol and keeps each emission as a text, which tests then read
 * whole, filtered or counted. The constructor makes the connections, first for the base signals
 * and then for those of the more specific kinds the object turns out to be. From there the slots
 * fill the shared entry list in the order they run, and the queries work on that list without
 * altering it.
 */
#include "app/protocolsignaljournal.h"

#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/plateprotocol.h"

#include <algorithm>

namespace orv::test {

// Emissions from before this point are not recorded, and a signal without a record line here goes
// unnoticed. The text is written by hand next to the signal, and tests compare against it, so the
// two have to be kept in step when a signal is renamed. An enum argument appears as its number: a
// value of 2 gives "name(2)".
ProtocolSignalJournal::ProtocolSignalJournal(data::protocol::BaseProtocol& protocol)
{
    using data::protocol::BaseProtocol;
    using orv::foundation::data::common::v1::CommonBase;
    record(protocol, &BaseProtocol::starred_changed, "starred_changed");
    record(protocol, &BaseProtocol::measurement_method_changed, "measurement_method_changed");
    record(protocol, &BaseProtocol::evaluation_changed, "evaluation_changed");
    record(protocol, &BaseProtocol::analysis_changed, "analysis_changed");
    record(protocol, &BaseProtocol::workflow_step_changed, "workflow_step_changed");
    record(protocol, &BaseProtocol::workflow_step_added, "workflow_step_added");
    record(protocol, &BaseProtocol::workflow_step_removed, "workflow_step_removed");
    record(protocol, &BaseProtocol::workflow_steps_moved, "workflow_steps_moved");
    record(protocol, &BaseProtocol::validation_criteria_added, "validation_criteria_added");
    record(protocol, &BaseProtocol::validation_criteria_removed, "validation_criteria_removed");
    record(protocol, &BaseProtocol::validation_criteria_updated, "validation_criteria_updated");
    record(protocol, &BaseProtocol::kinetic_interval_value_changed, "kinetic_interval_value_changed");
    record(protocol, &BaseProtocol::kinetic_interval_unit_changed, "kinetic_interval_unit_changed");
    record(protocol, &BaseProtocol::kinetic_duration_value_changed, "kinetic_duration_value_changed");
    record(protocol, &BaseProtocol::kinetic_duration_unit_changed, "kinetic_duration_unit_changed");
    record(protocol, &BaseProtocol::kinetic_infinite_duration_changed, "kinetic_infinite_duration_changed");
    record(protocol, &BaseProtocol::is_new_changed, "is_new_changed");
    record(protocol, &BaseProtocol::locked_changed, "locked_changed");
    record(protocol, &BaseProtocol::use_blank_correction_changed, "use_blank_correction_changed");
    record(protocol, &BaseProtocol::fitting_mode_changed, "fitting_mode_changed");
    record(protocol, &BaseProtocol::fitting_formula_source_changed, "fitting_formula_source_changed");
    record(protocol, &BaseProtocol::force_zero_intercept_changed, "force_zero_intercept_changed");
    record(protocol, &BaseProtocol::fitting_weight_mode_changed, "fitting_weight_mode_changed");
    record(protocol, &BaseProtocol::analysis_trid_changed, "analysis_trid_changed");
    record(protocol, &BaseProtocol::evaluation_trid_changed, "evaluation_trid_changed");
    // These two are declared further up, in CommonBase, and record() casts the protocol to that
    // class for the connection. Their texts must match the ones changes() filters out.
    record(protocol, &CommonBase::storable_data_changed, "storable_data_changed");
    record(protocol, &CommonBase::last_modified_changed, "last_modified_changed");
    // The cast goes by the object's runtime type and yields null for other kinds, which then keep
    // just the base signals. The protocol must be fully constructed by now, or the cast would not
    // recognise its final type.
    if (const auto* plate = qobject_cast<const data::protocol::PlateProtocol*>(&protocol)) {
        using data::protocol::PlateProtocol;
        record(*plate, &PlateProtocol::predefined_parameters_changed, "predefined_parameters_changed");
        record(*plate, &PlateProtocol::known_components_changed, "known_components_changed");
        record(*plate, &PlateProtocol::unknown_components_changed, "unknown_components_changed");
        record(*plate, &PlateProtocol::control_components_changed, "control_components_changed");
    }
    // This is a test of its own and not an else branch, so a protocol that passes both casts has
    // both groups recorded.
    if (const auto* pimrose = qobject_cast<const data::protocol::pimrose::PimroseProtocol*>(&protocol)) {
        using data::protocol::pimrose::PimroseProtocol;
        record(*pimrose, &PimroseProtocol::wavelength_changed, "wavelength_changed");
        record(*pimrose, &PimroseProtocol::automatic_measurement_changed, "automatic_measurement_changed");
        record(*pimrose, &PimroseProtocol::with_blank_changed, "with_blank_changed");
        record(*pimrose, &PimroseProtocol::with_standard_changed, "with_standard_changed");
        record(*pimrose, &PimroseProtocol::with_dilution_changed, "with_dilution_changed");
        record(*pimrose, &PimroseProtocol::readout_count_changed, "readout_count_changed");
        record(*pimrose, &PimroseProtocol::wait_time_changed, "wait_time_changed");
        record(*pimrose, &PimroseProtocol::evaluation_formula_changed, "evaluation_formula_changed");
        record(*pimrose, &PimroseProtocol::evaluation_unit_changed, "evaluation_unit_changed");
        record(*pimrose, &PimroseProtocol::standards_reset, "standards_reset");
        record(*pimrose, &PimroseProtocol::standard_added, "standard_added");
        record(*pimrose, &PimroseProtocol::standard_removed, "standard_removed");
        record(*pimrose, &PimroseProtocol::evaluation_formula_with_auto_blank_changed,
               "evaluation_formula_with_auto_blank_changed");
        record(*pimrose, &PimroseProtocol::evaluation_formula_with_auto_dilution_changed,
               "evaluation_formula_with_auto_dilution_changed");
    }
}

// Returns a copy in recorded order, which a later clear() does not affect. Entries A,
// "last_modified_changed()", "storable_data_changed()" and B give A and B.
std::vector<std::string> ProtocolSignalJournal::changes() const
{
    std::vector<std::string> result;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(result), [](const std::string& entry) {
        // The comparison is with the full text, including the empty parentheses. If one of these
        // signals gained an argument, its entries would no longer be dropped.
        return entry != "storable_data_changed()" && entry != "last_modified_changed()";
    });
    return result;
}

// Counts whole entries, arguments included, so "last_modified_changed" without parentheses gives
// 0. It looks at the unfiltered list since the last clear(), and so also finds the entries that
// changes() leaves out.
int ProtocolSignalJournal::count(const std::string& entry) const
{
    return static_cast<int>(std::count(m_entries.begin(), m_entries.end(), entry));
}

} // namespace orv::test
