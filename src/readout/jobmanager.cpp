#include "readout/jobmanager.h"

#include "data/assay/fendrix/fendrixassay.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/pimrose/pimroseevaluationgraph.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/datastorage.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/fendrix/fendrixendpointworkflow.h"
#include "readout/fendrix/fendrixkineticworkflow.h"
#include "readout/kelvant/kelvantendpointworkflow.h"
#include "readout/kelvant/kelvantkineticworkflow.h"
#include "readout/pimrose/pimrosedirectworkflow.h"
#include "readout/pimrose/pimrosekineticworkflow.h"
#include "readout/pimrose/pimroseregressionworkflow.h"
#include "readout/runningreadoutmarks.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

namespace readout {

namespace detail {

namespace {

auto job_manager_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// The workflow class of a Pimrose readout: Kinetic whatever the analysis,
// otherwise by analysis; none for an analysis no workflow handles.
std::shared_ptr<BaseWorkflow> make_pimrose_workflow(orv::devices::Device& device,
                                                    const std::shared_ptr<data::assay::pimrose::PimroseAssay>& assay)
{
    const auto protocol = assay->protocol();
    if (protocol->measurement_method() == data::protocol::MeasurementMethod::Kinetic)
        return std::make_shared<pimrose::PimroseKineticWorkflow>(device, assay);
    switch (protocol->analysis()) {
    case data::protocol::Analysis::NoAnalysis:
    case data::protocol::Analysis::Direct: return std::make_shared<pimrose::PimroseDirectWorkflow>(device, assay);
    case data::protocol::Analysis::Regression:
        return std::make_shared<pimrose::PimroseRegressionWorkflow>(device, assay);
    }
    return {};
}

// The workflow class of a plate readout: by measurement method alone, the
// analysis aside; none for a method no workflow handles.
template <typename EndpointWorkflow, typename KineticWorkflow, typename Assay>
std::shared_ptr<BaseWorkflow> make_plate_workflow(orv::devices::Device& device, const std::shared_ptr<Assay>& assay)
{
    switch (assay->protocol()->measurement_method()) {
    case data::protocol::MeasurementMethod::Endpoint: return std::make_shared<EndpointWorkflow>(device, assay);
    case data::protocol::MeasurementMethod::Kinetic: return std::make_shared<KineticWorkflow>(device, assay);
    }
    return {};
}

// Removes the assay's row (and so its stored document) when the manager is registered.
template <typename Manager>
void remove_job_assay_row(const std::shared_ptr<Manager>& manager, const data::assay::BaseAssay& assay)
{
    if (manager)
        manager->data_model().remove_row(assay.id());
}

// The marks of running readouts beside the manager's assays.
template <typename Manager>
std::shared_ptr<RunningReadoutMarks> make_marks(const Manager& manager)
{
    return std::make_shared<RunningReadoutMarks>(manager.storage()->database(), manager.storage()->scope());
}

// Removes the rows of `manager` (when registered) whose readout was marked
// running and never cleared, when they have no measurement, and clears
// every such mark.
template <typename Manager>
void remove_interrupted_assay_rows(const std::shared_ptr<Manager>& manager)
{
    if (!manager)
        return;
    const auto marks = make_marks(*manager);
    auto& model = manager->data_model();
    for (const std::string& id : marks->marked()) {
        const auto assay = std::find_if(model.rows.begin(), model.rows.end(), [&id](const auto& row) {
            return orv::foundation::data::datastorage_detail::id_text(row->id()) == id;
        });
        if (assay != model.rows.end() && (*assay)->is_empty()) {
            job_manager_log()->info("Removing assay '{}' ({}): its readout ended before the first measurement",
                                    (*assay)->name(), id);
            model.remove_row((*assay)->id());
        }
        marks->clear(id);
    }
}

} // namespace

class JobManagerPrivate
{
public:
    using JobMap = std::unordered_map<std::shared_ptr<orv::devices::Device>, std::shared_ptr<Job>>;

    JobManagerPrivate(JobManager* owner, std::shared_ptr<orv::foundation::data::DataManagerRegistry> assay_registry)
        : q(owner)
        , registry(std::move(assay_registry))
    {
    }

    // A key that finds the device's entry: hashed and compared by pointer,
    // it does not own the device.
    static std::shared_ptr<orv::devices::Device> key_of(const orv::devices::Device& device)
    {
        return {std::shared_ptr<orv::devices::Device>(), const_cast<orv::devices::Device*>(&device)};
    }

    std::shared_ptr<Job> make_job(const data::protocol::BaseProtocol& protocol,
                                  const std::shared_ptr<orv::devices::Device>& device)
    {
        namespace protocols = data::protocol;
        namespace assays = data::assay;
        if (const auto* pimrose = dynamic_cast<const protocols::pimrose::PimroseProtocol*>(&protocol)) {
            return build_job<assays::pimrose::PimroseEvaluationGraph>(
                insert_assay<assays::pimrose::PimroseAssay>(data::find_pimrose_assay_data_manager(*registry), *pimrose),
                device, &make_pimrose_workflow);
        }
        if (const auto* kelvant = dynamic_cast<const protocols::kelvant::KelvantProtocol*>(&protocol)) {
            return build_job<assays::PlateEvaluationGraph>(
                insert_assay<assays::kelvant::KelvantAssay>(data::find_kelvant_assay_data_manager(*registry), *kelvant),
                device, &make_plate_workflow<kelvant::KelvantEndpointWorkflow, kelvant::KelvantKineticWorkflow,
                                             assays::kelvant::KelvantAssay>);
        }
        if (const auto* fendrix = dynamic_cast<const protocols::fendrix::FendrixProtocol*>(&protocol)) {
            return build_job<assays::PlateEvaluationGraph>(
                insert_assay<assays::fendrix::FendrixAssay>(data::find_fendrix_assay_data_manager(*registry), *fendrix),
                device, &make_plate_workflow<fendrix::FendrixEndpointWorkflow, fendrix::FendrixKineticWorkflow,
                                             assays::fendrix::FendrixAssay>);
        }
        return {};
    }

    // The job over a new assay: its workflow from `make_workflow`, then an
    // evaluation graph of type Evaluation. No job without an assay; a
    // construction that fails after the assay leaves no empty assay behind.
    template <typename Evaluation, typename Assay, typename MakeWorkflow>
    std::shared_ptr<Job> build_job(const std::shared_ptr<Assay>& assay,
                                   const std::shared_ptr<orv::devices::Device>& device, MakeWorkflow make_workflow)
    {
        if (!assay)
            return {};
        std::shared_ptr<BaseWorkflow> workflow;
        try {
            workflow = make_workflow(*device, assay);
            if (!workflow) {
                job_manager_log()->error("Failed to generate workflow from assay");
                remove_if_empty(*assay);
                return {};
            }
            auto evaluation = std::make_shared<Evaluation>(assay);
            return std::make_shared<Job>(assay, device, std::move(evaluation), std::move(workflow));
        } catch (...) {
            // A running machine is stopped before its assay goes.
            workflow.reset();
            remove_if_empty(*assay);
            throw;
        }
    }

    // The new assay as row 0 of the manager's list, stored at once and
    // marked running; none without a registered manager.
    template <typename Assay, typename Manager, typename Protocol>
    std::shared_ptr<Assay> insert_assay(const std::shared_ptr<Manager>& manager, const Protocol& protocol)
    {
        std::shared_ptr<Assay> assay;
        if (manager) {
            try {
                assay = manager->data_model().emplace_row(0, protocol);
            } catch (const std::exception& error) {
                job_manager_log()->error("{}", error.what());
            }
        }
        if (!assay) {
            job_manager_log()->error("Failed to generate assay from protocol");
            return assay;
        }
        auto& marks = marks_by_manager[manager.get()];
        if (!marks)
            marks = make_marks(*manager);
        follow_readout(*assay, marks);
        return assay;
    }

    // The assay's readout is marked running from now on, until its workflow
    // state tells it ended (finished, failed or stopped); marked again when
    // it runs on after a failure.
    void follow_readout(const data::assay::BaseAssay& assay, const std::shared_ptr<RunningReadoutMarks>& marks)
    {
        using State = data::assay::BaseAssay::WorkflowState;
        marks->mark(assay.id());
        auto marked = std::make_shared<bool>(true);
        QObject::connect(&assay, &data::assay::BaseAssay::workflow_state_changed, q,
                         [marks, marked, id = assay.id()](State state) {
                             const bool running = state == State::Running || state == State::Unknown;
                             if (running == *marked)
                                 return;
                             *marked = running;
                             if (running)
                                 marks->mark(id);
                             else
                                 marks->clear(id);
                         });
    }

    // Removes an assay without measurements from its list and the store,
    // through the data manager of its kind when one is registered.
    void remove_if_empty(const data::assay::BaseAssay& assay) const
    {
        if (!assay.is_empty())
            return;
        if (dynamic_cast<const data::assay::pimrose::PimroseAssay*>(&assay))
            remove_job_assay_row(data::find_pimrose_assay_data_manager(*registry), assay);
        else if (dynamic_cast<const data::assay::kelvant::KelvantAssay*>(&assay))
            remove_job_assay_row(data::find_kelvant_assay_data_manager(*registry), assay);
        else if (dynamic_cast<const data::assay::fendrix::FendrixAssay*>(&assay))
            remove_job_assay_row(data::find_fendrix_assay_data_manager(*registry), assay);
    }

    // The job leaves the manager when its assay finishes.
    void watch_finished(const std::shared_ptr<orv::devices::Device>& device, const Job& job)
    {
        QObject::connect(job.assay(), &data::assay::BaseAssay::finished, q,
                         [this, device, assay = job.assay()] { clean_up_finished(device, assay); });
    }

    // The assay's finished signal no longer reaches the manager.
    void stop_watching(const Job& job) const
    {
        QObject::disconnect(job.assay(), &data::assay::BaseAssay::finished, q, nullptr);
    }

    void clean_up_finished(const std::shared_ptr<orv::devices::Device>& device, const data::assay::BaseAssay* assay)
    {
        const auto entry = jobs.find(device);
        // A finish from an assay whose job is gone (or was replaced) changes nothing.
        if (entry == jobs.end() || entry->second->assay() != assay)
            return;
        auto job = std::move(entry->second);
        jobs.erase(entry);
        stop_watching(*job);
        // Released from the event loop, never inside the emission that
        // finished the readout.
        QMetaObject::invokeMethod(
            q,
            [job = job, device = device]() mutable {
                job_manager_log()->info("Cleaning up finished job: '{}' on {} ({})", job->protocol()->name(),
                                        device->name(), device->serial());
                job.reset();
                device.reset();
            },
            Qt::QueuedConnection);
        emit q->job_finished(device.get());
    }

    JobManager* q;
    std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry;
    JobMap jobs;
    // The marks of running readouts, one set per assay data manager.
    std::unordered_map<const void*, std::shared_ptr<RunningReadoutMarks>> marks_by_manager;
};

void adopt_job_for_tests(JobManager& manager, std::shared_ptr<Job> job)
{
    if (!job || !job->device())
        return;
    const auto device = job->device()->shared_from_this();
    if (const auto existing = manager.job(*device))
        manager.abort(*existing);
    manager.d->jobs.emplace(device, job);
    manager.d->watch_finished(device, *job);
    emit manager.job_created(device.get());
}

} // namespace detail

JobManager::JobManager(std::shared_ptr<orv::foundation::data::DataManagerRegistry> registry)
    : d(std::make_unique<detail::JobManagerPrivate>(this, std::move(registry)))
{
    connect(this, &JobManager::job_created, this, &JobManager::has_job_changed, Qt::DirectConnection);
    connect(this, &JobManager::job_finished, this, &JobManager::has_job_changed, Qt::DirectConnection);
}

JobManager::~JobManager()
{
    // The jobs go before the rest of the manager: their workflows may still
    // touch their assays and devices.
    auto jobs = std::move(d->jobs);
    jobs.clear();
}

std::shared_ptr<Job> JobManager::job(const orv::devices::Device& device) const
{
    const auto entry = d->jobs.find(detail::JobManagerPrivate::key_of(device));
    return entry == d->jobs.end() ? nullptr : entry->second;
}

bool JobManager::has_job(const orv::devices::Device& device) const
{
    return d->jobs.contains(detail::JobManagerPrivate::key_of(device));
}

std::shared_ptr<Job> JobManager::create(const data::protocol::BaseProtocol& protocol,
                                        std::shared_ptr<orv::devices::Device> device)
{
    const auto log = detail::job_manager_log();
    if (!device) {
        log->error("JobManager::create was called with a nullptr device!");
        return {};
    }
    if (const auto existing = job(*device)) {
        log->info("JobManager will replace current job");
        abort(*existing);
    }

    std::shared_ptr<Job> made;
    try {
        made = d->make_job(protocol, device);
    } catch (const std::exception& error) {
        log->error("{}", error.what());
    }
    if (!made) {
        log->error("JobManager failed to generate job from protocol {}", protocol.name());
        return {};
    }
    if (!d->jobs.emplace(device, made).second) {
        log->error("JobManager failed to create new job!");
        d->remove_if_empty(*made->assay());
        return {};
    }

    made->assay()->set_name(protocol.name());
    log->info("JobManager created job for {} on {} ({})", protocol.name(), device->name(), device->serial());
    Job* const job_object = made.get();
    connect(made->assay(), &data::assay::BaseAssay::evaluable_data_changed, job_object,
            [job_object] { job_object->evaluation()->update(); });
    d->watch_finished(device, *made);
    emit job_created(device.get());
    return made;
}

bool JobManager::abort(const Job& job)
{
    const auto entry = d->jobs.find(detail::JobManagerPrivate::key_of(*job.device()));
    if (entry == d->jobs.end()) {
        detail::job_manager_log()->error("JobManager::abort called, but Job does not exist");
        return false;
    }
    d->remove_if_empty(*job.assay());
    const auto device = entry->first;
    d->stop_watching(*entry->second);
    // Dropping the map's reference may destroy the job, whose workflow then
    // marks a running readout Aborted and resets the device.
    d->jobs.erase(entry);
    emit job_finished(device.get());
    return true;
}

void JobManager::remove_interrupted_assays()
{
    detail::remove_interrupted_assay_rows(data::find_pimrose_assay_data_manager(*d->registry));
    detail::remove_interrupted_assay_rows(data::find_kelvant_assay_data_manager(*d->registry));
    detail::remove_interrupted_assay_rows(data::find_fendrix_assay_data_manager(*d->registry));
}

bool JobManager::abort(const orv::devices::Device& device)
{
    const auto found = job(device);
    return found ? abort(*found) : false;
}

} // namespace readout
