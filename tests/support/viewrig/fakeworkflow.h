#pragma once

// A readout workflow whose state a view test sets by hand: the fakes' answer
// for the running readout page's states that no simulated Pimrose reader
// reaches (a confirmation request, sub-steps, plate assays). It installs no
// state machine, so it never talks to its device; every property the page
// reads is set through set(name, value), and the requests the page makes
// are counted.
#include "readout/baseworkflow.h"

#include <QVariant>

namespace orv::test {

class FakeWorkflow : public readout::BaseWorkflow
{
    Q_OBJECT
    Q_PROPERTY(int confirmCount READ confirm_count NOTIFY requests_changed FINAL)
    Q_PROPERTY(int measureCount READ measure_count NOTIFY requests_changed FINAL)
    Q_PROPERTY(int retryCount READ retry_count NOTIFY requests_changed FINAL)
    Q_PROPERTY(int nextStepCount READ next_step_count NOTIFY requests_changed FINAL)

public:
    FakeWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay);
    ~FakeWorkflow() override;

    int confirm_count() const { return m_confirms; }
    int measure_count() const { return m_measures; }
    int retry_count() const { return m_retries; }
    int next_step_count() const { return m_next_steps; }

    // Sets a property of the workflow by its QML name ("step",
    // "currentSubStep", "subSteps", "currentSubStepDescription",
    // "nextStepAvailable", "progress", "needsConfirmation", "timerStartTime",
    // "timerEndTime", "timerTotalSeconds", "isKineticStartable", "error",
    // "errorTitle", "errorDescription", "errorRecoverable", "isTimerInfinite");
    // false, with a warning, for any other name.
    Q_INVOKABLE bool set(const QString& name, const QVariant& value);

signals:
    void requests_changed();

protected:
    void reset_device_configuration() override {}
    void set_initial_device_configuration() override {}
    QString meta_device_configuration() const override { return {}; }
    void update_error_message() override {}

private:
    int m_confirms = 0;
    int m_measures = 0;
    int m_retries = 0;
    int m_next_steps = 0;
};

} // namespace orv::test
