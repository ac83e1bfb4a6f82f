/*
 * Keeps the device, assay, workflow and evaluation graph of one readout alive together and lends
 * them out as raw pointers. Callers do not own what they get, and a part that was passed in as
 * null comes back as null. The protocol is the exception: it is looked up through the assay on
 * each call, and a failure throws.
 */
#include "readout/job.h"

#include <stdexcept>
#include <utility>

namespace readout {

namespace detail {

// Members are destroyed in reverse order of declaration: the graph first,
// then the workflow, the assay and the device.
struct JobPrivate
{
    std::shared_ptr<orv::devices::Device> device;
    std::shared_ptr<data::assay::BaseAssay> assay;
    std::shared_ptr<BaseWorkflow> workflow;
    std::shared_ptr<data::assay::BaseEvaluationGraph> evaluation;
};

} // namespace detail

// The braces fill the private struct in its field order, which differs from the order of the
// parameters.
Job::Job(std::shared_ptr<data::assay::BaseAssay> assay, std::shared_ptr<orv::devices::Device> device,
         std::shared_ptr<data::assay::BaseEvaluationGraph> evaluation, std::shared_ptr<BaseWorkflow> workflow)
    : d(std::make_unique<detail::JobPrivate>(
          detail::JobPrivate{std::move(device), std::move(assay), std::move(workflow), std::move(evaluation)}))
{
}

Job::~Job() = default;

data::assay::BaseAssay* Job::assay() const
{
    return d->assay.get();
}

data::assay::BaseAssay* Job::assay_ptr() const
{
    return assay();
}

orv::devices::Device* Job::device() const
{
    return d->device.get();
}

orv::devices::Device* Job::device_ptr() const
{
    return device();
}

BaseWorkflow* Job::workflow() const
{
    return d->workflow.get();
}

BaseWorkflow* Job::workflow_ptr() const
{
    return workflow();
}

data::assay::BaseEvaluationGraph* Job::evaluation() const
{
    return d->evaluation.get();
}

data::assay::BaseEvaluationGraph* Job::evaluation_ptr() const
{
    return evaluation();
}

const data::protocol::BaseProtocol* Job::protocol() const
{
    // A missing assay, an empty protocol and one of another type all end up as null here, since
    // dynamic_cast passes null through, so the single check below covers all three.
    const auto* protocol =
        d->assay ? dynamic_cast<const data::protocol::BaseProtocol*>(d->assay->protocol().get()) : nullptr;
    if (!protocol)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return protocol;
}

const data::protocol::BaseProtocol* Job::protocol_ptr() const
{
    return protocol();
}

} // namespace readout
