#pragma once

#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/report.h"

#include <QList>

#include <memory>
#include <vector>

namespace orv::devices::orvane::hid::report::response {

// A report the reader starts and the driver answers. The protocol handler
// offers every device-initiated frame to the registered response reports in
// registration order.
class ResponseReport : public Report
{
public:
    ResponseReport(ProtocolHandler& protocolHandler, QList<quint16> involvedReportIds);
    ~ResponseReport() override;

    // 0: handled, more frames follow; 1: handled and finished; 2: not handled.
    virtual qint32 processIncomingRequest(const hid_report_t& frame) = 0;

    const QList<quint16>& involvedReportIds() const;
    bool disabled() const;
    void setDisabled(bool disabled);

    // The request_info of the next frame of a multi-frame answer: the next
    // message id, wrapping from 127 to 0 with requester and request kept.
    static quint16 nextResponseRequesterInfo(quint16 requestInfo);

    // Sends bytes as bulk chunks answering a device request.
    void writeBulkData(quint16 requestInfo, const std::vector<quint8>& data, quint64 offset) const;
    void writeBulkData(quint16 requestInfo, std::vector<quint8>&& data, quint64 offset) const;
    void sendBulkDataBatched(quint16 requestInfo, std::shared_ptr<const std::vector<quint8>> data, quint64 offset,
                             quint64 start) const;

private:
    QList<quint16> m_involvedReportIds;
    bool m_disabled = false;
};

} // namespace orv::devices::orvane::hid::report::response
