#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/baseevaluationgraph.h"
#include "data/protocol/baseprotocol.h"
#include "devices/device.h"
#include "readout/baseworkflow.h"

#include <QMetaType>
#include <QObject>

#include <memory>

// The evaluation graph is no QObject: views only pass the pointer on.
Q_DECLARE_OPAQUE_POINTER(data::assay::BaseEvaluationGraph*)
Q_DECLARE_METATYPE(data::assay::BaseEvaluationGraph*)

namespace readout {

namespace detail {
struct JobPrivate;
}

// One running readout: the device that measures, the assay that collects the
// measurements, the workflow that drives both and the evaluation graph that
// computes the assay's results. The parts are released in reverse order
// (graph, workflow, assay, device), so the workflow's destructor still finds
// its assay and device.
class Job : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::assay::BaseAssay* assay READ assay_ptr CONSTANT FINAL)
    Q_PROPERTY(orv::devices::Device* device READ device_ptr CONSTANT FINAL)
    Q_PROPERTY(data::assay::BaseEvaluationGraph* evaluation READ evaluation_ptr CONSTANT FINAL)
    Q_PROPERTY(const data::protocol::BaseProtocol* protocol READ protocol_ptr CONSTANT FINAL)
    Q_PROPERTY(readout::BaseWorkflow* workflow READ workflow_ptr CONSTANT FINAL)

public:
    Job(std::shared_ptr<data::assay::BaseAssay> assay, std::shared_ptr<orv::devices::Device> device,
        std::shared_ptr<data::assay::BaseEvaluationGraph> evaluation, std::shared_ptr<BaseWorkflow> workflow);
    ~Job() override;

    data::assay::BaseAssay* assay() const;
    data::assay::BaseAssay* assay_ptr() const;
    orv::devices::Device* device() const;
    orv::devices::Device* device_ptr() const;
    BaseWorkflow* workflow() const;
    BaseWorkflow* workflow_ptr() const;
    data::assay::BaseEvaluationGraph* evaluation() const;
    data::assay::BaseEvaluationGraph* evaluation_ptr() const;
    // The assay's own copy of the protocol. Throws std::runtime_error when
    // the assay holds none or one of another kind.
    const data::protocol::BaseProtocol* protocol() const;
    const data::protocol::BaseProtocol* protocol_ptr() const;

private:
    std::unique_ptr<detail::JobPrivate> d;
};

} // namespace readout
