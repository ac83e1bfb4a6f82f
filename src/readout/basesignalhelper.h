#pragma once

#include <QObject>

namespace readout::detail {

// The triggers of a workflow's user-driven transitions. The workflow's slots
// and some of its states emit them; the states' signal transitions listen.
class BaseSignalHelper : public QObject
{
    Q_OBJECT

public:
    BaseSignalHelper() = default;
    ~BaseSignalHelper() override = default;

signals:
    // Leave an error state for the state it watches.
    void retry();
    // Advance past a step that waits for the user.
    void next_step();
    // Start a measurement the user asked for.
    void measure();
    // Acknowledge a confirmation request.
    void confirm();
    void need_more_samples();
    // Remove the last readout entry, by the kind of that entry.
    void delete_subsequent_sample();
    void delete_first_sample();
    void delete_non_sample();
};

} // namespace readout::detail
