#pragma once

#include "devicedrivers/orvane/hid/report/reporthandler.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace orv::devices::orvane::hid::device {

class DataFieldsAndRpcModel;
class DataFieldsAndRpcModelProviderPrivate;

// Keeps one DataFieldsAndRpcModel in step with what a device's data-field
// report learns, and writes a value that a view edits on a writeable data
// field back to the device (one write, then the read-back that the report
// sends after every write). Its own model updates never echo to the device.
class DataFieldsAndRpcModelProvider : public QObject
{
    Q_OBJECT

public:
    explicit DataFieldsAndRpcModelProvider(report::ReportHandler<report::request::RequestReport>& handler);
    ~DataFieldsAndRpcModelProvider() override;

    // The model; owned by the provider.
    DataFieldsAndRpcModel* model_raw() const;

    // Shows RPC endpoints (id -> name) as executable nodes, as the provider
    // does with each complete list of the RPC report; an empty list changes
    // nothing, and endpoints that disappeared stay until the model is cleared.
    void updateRpcEndpoints(const QHash<unsigned short, QString>& rpcs);

private:
    std::unique_ptr<DataFieldsAndRpcModelProviderPrivate> d;
};

} // namespace orv::devices::orvane::hid::device
