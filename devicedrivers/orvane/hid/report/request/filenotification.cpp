#include "devicedrivers/orvane/hid/report/request/filenotification.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

namespace {
// The reader checks the content before it answers.
constexpr int RECEIPT_TIMEOUT_S = 10;
} // namespace

FileNotification::FileNotification(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FILE_NOTIFICATION_IN, REP_FILE_NOTIFICATION_RECEIPT_OUT})
{
    setDataTimeout(REP_FILE_NOTIFICATION_RECEIPT_OUT, RECEIPT_TIMEOUT_S);
}

void FileNotification::send(quint16 kind, std::string&& name, std::vector<quint8>&& content, Callback callback,
                            bool wantReceipt)
{
    sendWithSharedContent(kind, std::move(name), std::make_shared<std::vector<quint8>>(std::move(content)),
                          std::move(callback), wantReceipt);
}

void FileNotification::send(quint16 kind, std::string&& name, std::string&& content, Callback callback,
                            bool wantReceipt)
{
    sendWithSharedContent(kind, std::move(name), std::make_shared<std::string>(std::move(content)),
                          std::move(callback), wantReceipt);
}

template <typename T>
void FileNotification::sendWithSharedContent(quint16 kind, std::string&& name, std::shared_ptr<T> content,
                                             Callback callback, bool wantReceipt)
{
    file_notification_in_t header;
    header.file_channel = kind;
    header.name_size = quint32(name.size());
    header.file_size = quint32(content->size());
    header.receipt_required = wantReceipt ? 1 : 0;
    auto sharedName = std::make_shared<std::string>(std::move(name));

    CompletionCallback afterHeader = [this, sharedName, content, callback = std::move(callback),
                                      wantReceipt](ReturnCode code, const std::any&, quint32 requestId) {
        if (code != ReturnCode::Ok) {
            callIfValid(callback, code, {}, requestId);
            return;
        }
        if (sharedName->empty()) {
            sendFile(requestId, 0, content, callback, wantReceipt);
            return;
        }
        CompletionCallback afterName = [this, content, callback, wantReceipt](ReturnCode nameCode, const std::any&,
                                                                              quint32 nameRequestId) {
            if (nameCode != ReturnCode::Ok) {
                callIfValid(callback, nameCode, {}, nameRequestId);
                return;
            }
            sendFile(nameRequestId, 0, content, callback, wantReceipt);
        };
        sendBulkData(requestId, sharedName, std::move(afterName));
    };
    protocolHandler().sendReport(makeReport(REP_FILE_NOTIFICATION_IN, header), {}, std::move(afterHeader));
}

template void FileNotification::sendWithSharedContent<std::vector<quint8>>(quint16, std::string&&,
                                                                           std::shared_ptr<std::vector<quint8>>,
                                                                           Callback, bool);
template void FileNotification::sendWithSharedContent<std::string>(quint16, std::string&&,
                                                                   std::shared_ptr<std::string>, Callback, bool);

void FileNotification::sendFile(quint32 requestId, quint16, std::shared_ptr<std::vector<quint8>> content,
                                Callback callback, bool wantReceipt)
{
    const QList<quint16> expected = wantReceipt ? QList<quint16>{REP_FILE_NOTIFICATION_RECEIPT_OUT} : QList<quint16>{};
    sendBulkData(requestId, std::move(content), std::move(callback), {}, expected);
}

void FileNotification::sendFile(quint32 requestId, quint16, std::shared_ptr<std::string> content, Callback callback,
                                bool wantReceipt)
{
    const QList<quint16> expected = wantReceipt ? QList<quint16>{REP_FILE_NOTIFICATION_RECEIPT_OUT} : QList<quint16>{};
    sendBulkData(requestId, std::move(content), std::move(callback), {}, expected);
}

RequestReport::ProcessingResult FileNotification::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_FILE_NOTIFICATION_RECEIPT_OUT)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const bool accepted = payloadOf<file_notification_receipt_out_t>(frame).success != 0;
    result.code = accepted ? ReturnCode::Ok : ReturnCode::Failed;
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
