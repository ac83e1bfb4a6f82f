#pragma once

#include "readout/job.h"

#include <QObject>

#include <memory>

namespace orv::foundation::data {
class DataManagerRegistry;
}

namespace readout {

class JobManager;

namespace detail {
class JobManagerPrivate;

// Makes `job` the job of its device, replacing the device's job, and watches
// its assay as create() does with the jobs it builds: for tests whose
// workflow no protocol gives.
void adopt_job_for_tests(JobManager& manager, std::shared_ptr<Job> job);
} // namespace detail

// The owner of the running readouts: at most one job per device. It builds a
// job from a protocol (assay, workflow and evaluation graph chosen by the
// protocol's device model, measurement method and analysis), replaces a
// device's job when a new one starts, aborts jobs on request and drops a job
// once its assay finished.
class JobManager : public QObject
{
    Q_OBJECT

public:
    explicit JobManager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry);
    ~JobManager() override;

    // The device's job, or an empty pointer.
    std::shared_ptr<Job> job(const orv::devices::Device& device) const;
    bool has_job(const orv::devices::Device& device) const;

    // A new job for the device, replacing its current one; the workflow's
    // machine already runs when it returns. An empty pointer on any failure
    // (logged); a failure leaves no assay behind.
    std::shared_ptr<Job> create(const data::protocol::BaseProtocol& protocol,
                                std::shared_ptr<orv::devices::Device> device);
    // Removes the job of the job's device (true when it had one). An assay
    // without measurements goes from the document store too.
    bool abort(const Job& job);
    bool abort(const orv::devices::Device& device);

    // Removes every listed assay, with its stored document, whose readout
    // is still marked running and that has no measurement: what a readout
    // leaves that was killed before its first measurement (an abort would
    // have removed it). Imported assays, and assays whose readout ended,
    // carry no mark and stay. Called once at start, before any job, while
    // no other program uses the database.
    void remove_interrupted_assays();

signals:
    void job_created(orv::devices::Device* device);
    void job_finished(orv::devices::Device* device);
    // Follows every job_created and job_finished.
    void has_job_changed(orv::devices::Device* device);

private:
    friend class detail::JobManagerPrivate;
    friend void detail::adopt_job_for_tests(JobManager&, std::shared_ptr<Job>);
    std::unique_ptr<detail::JobManagerPrivate> d;
};

} // namespace readout
