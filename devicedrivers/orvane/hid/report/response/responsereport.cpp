#include "devicedrivers/orvane/hid/report/response/responsereport.h"

#include "devicedrivers/orvane/hid/report/bulktransfer.h"

namespace orv::devices::orvane::hid::report::response {

ResponseReport::ResponseReport(ProtocolHandler& protocolHandler, QList<quint16> involvedReportIds)
    : Report(protocolHandler)
    , m_involvedReportIds(std::move(involvedReportIds))
{
}

ResponseReport::~ResponseReport() = default;

const QList<quint16>& ResponseReport::involvedReportIds() const
{
    return m_involvedReportIds;
}

bool ResponseReport::disabled() const
{
    return m_disabled;
}

void ResponseReport::setDisabled(bool disabled)
{
    m_disabled = disabled;
}

quint16 ResponseReport::nextResponseRequesterInfo(quint16 requestInfo)
{
    if ((requestInfo & FLAG_REQUEST_MESSAGE_ID_MASK) != FLAG_REQUEST_MESSAGE_ID_MASK)
        return quint16(requestInfo + 1);
    return quint16(requestInfo & 0xFF80);
}

void ResponseReport::writeBulkData(quint16 requestInfo, const std::vector<quint8>& data, quint64 offset) const
{
    sendBulkDataBatched(requestInfo, std::make_shared<const std::vector<quint8>>(data), offset, 0);
}

void ResponseReport::writeBulkData(quint16 requestInfo, std::vector<quint8>&& data, quint64 offset) const
{
    sendBulkDataBatched(requestInfo, std::make_shared<const std::vector<quint8>>(std::move(data)), offset, 0);
}

void ResponseReport::sendBulkDataBatched(quint16 requestInfo, std::shared_ptr<const std::vector<quint8>> data,
                                         quint64 offset, quint64 start) const
{
    if (!data)
        return;
    const auto bytes = data->data();
    const auto size = data->size();
    detail::startResponseBulkTransfer(protocolHandler(), requestInfo, detail::BulkSource{std::move(data), bytes, size},
                                      offset, start);
}

} // namespace orv::devices::orvane::hid::report::response
