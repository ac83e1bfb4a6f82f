#pragma once

#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/report.h"

#include <QList>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report {
class AwaitingReplyQueue;
}

namespace orv::devices::orvane::hid::report::request {

// A report the driver sends and whose replies it processes. The protocol
// handler offers every received reply to the registered request reports in
// registration order; the first that handles it decides what happens to the
// awaited request.
class RequestReport : public Report
{
public:
    // What a report class made of one received frame.
    struct ProcessingResult
    {
        enum State : qint32 {
            AwaitMoreReplies = 0,   // the frame was for this report; more frames follow
            Finished = 1,           // the request is settled
            NotHandled = 2,         // the frame is not for this report
            SendAgain = 3,          // the request is to be sent again
        };

        qint32 state = NotHandled;
        std::optional<qint32> replyId;                    // the awaiting entry the frame answers
        std::optional<QList<quint16>> furtherExpectedIds; // with AwaitMoreReplies
        std::any result;                                  // with Finished: the completion value
        ReturnCode code = ReturnCode::Ok;                 // with Finished: the completion code
    };

    RequestReport(ProtocolHandler& protocolHandler, QList<quint16> handledReportIds);
    ~RequestReport() override;

    virtual ProcessingResult processIncomingReply(const hid_report_t& frame) = 0;
    // Whether the reader lists every report id this class handles.
    virtual bool supported() const;
    void setSupported(bool supported);
    void addSupportedChangedCallback(std::function<void(bool)> callback);

    AwaitingReplyQueue& awaitingReplyQueue() const;
    void acknowledgeReply(qint32 replyId);
    bool incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected);
    // Time-outs of one report id in whole seconds.
    void setAckTimeout(quint16 reportId, int seconds);
    void setDataTimeout(quint16 reportId, int seconds);

    static void callIfValid(const Callback& callback, ReturnCode code, const std::any& result, quint32 requestId);

    // A completion that a multi-step exchange may reach from several
    // continuations but that calls its callback only the first time.
    struct OnceCallback
    {
        Callback callback;
        bool done = false;

        void finish(ReturnCode code, const std::any& result, quint32 requestId);
    };

    // Sends `data` as bulk chunks of 52 bytes under an existing request id, in
    // batches of at most 1000 chunks; `callback` gets Ok or the first error
    // once the last chunk settled. `offset` is added to every chunk's offset
    // and to the total; the last chunk carries `expectedReplyIds`.
    void sendBulkData(quint32 requestId, const std::vector<quint8>& data, Callback callback = {},
                      std::optional<quint64> offset = {}, QList<quint16> expectedReplyIds = {}) const;
    void sendBulkData(quint32 requestId, std::vector<quint8>&& data, Callback callback = {},
                      std::optional<quint64> offset = {}, QList<quint16> expectedReplyIds = {}) const;
    void sendBulkData(quint32 requestId, std::string&& data, Callback callback = {},
                      std::optional<quint64> offset = {}, QList<quint16> expectedReplyIds = {}) const;
    void sendBulkData(quint32 requestId, std::shared_ptr<std::vector<quint8>> data, Callback callback = {},
                      std::optional<quint64> offset = {}, QList<quint16> expectedReplyIds = {}) const;
    void sendBulkData(quint32 requestId, std::shared_ptr<std::string> data, Callback callback = {},
                      std::optional<quint64> offset = {}, QList<quint16> expectedReplyIds = {}) const;

private:
    bool computeSupported() const;

    QList<quint16> m_handledReportIds;
    bool m_supported = false;
    QList<std::function<void(bool)>> m_supportedChangedCallbacks;
    // Lets the protocol handler's subscription outlive this report safely.
    std::shared_ptr<RequestReport*> m_self;
};

} // namespace orv::devices::orvane::hid::report::request
