#pragma once

#include "readout/pimrose/pimrosedirectworkflow.h"

#include <QAbstractState>
#include <QState>
#include <QStateMachine>

#include <memory>
#include <utility>

namespace readout::pimrose::detail {

// The machine of the direct workflow and the row count that the current
// readout round is expected to reach.
class PimroseDirectWorkflowPrivate
{
public:
    // What every readout step of one machine measures.
    struct InputConfiguration
    {
        bool blank = false;
        bool standard = false;
        // The protocol's automatic measurement: cuvette detection.
        bool automatic = false;
    };

    explicit PimroseDirectWorkflowPrivate(PimroseDirectWorkflow* owner);

    std::unique_ptr<QStateMachine> create_workflow(const data::protocol::pimrose::PimroseProtocol& protocol);

    QState* make_initial_measurement_step(const InputConfiguration& configuration);
    QState* make_aditional_measurement_step(const InputConfiguration& configuration);
    // Blank and standard groups in front of the sample group `first_sample_group`;
    // gives the first group and its waiting state.
    std::pair<QState*, QState*> make_standard_blank_chain(QState* parent, QState* first_sample_group,
                                                          QState* first_sample_waiting,
                                                          const InputConfiguration& configuration);
    void update_progress();
    void add_update_progress_on_enter(QState* state);
    void add_reset_progress_on_enter(QAbstractState* state);

    PimroseDirectWorkflow* q;
    int expected_row_count = 0;
};

} // namespace readout::pimrose::detail
