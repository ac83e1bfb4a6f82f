#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <memory>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Pushes a named piece of content to the reader: a header, the name and the
// content as bulk data, and, when asked for, the reader's receipt.
class FileNotification : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "FileNotification";

    explicit FileNotification(ProtocolHandler& protocolHandler);

    // `kind` is passed through to the reader as the file channel. With
    // `wantReceipt` the notification completes with the receipt: Ok when the
    // reader accepted it, Failed when not.
    void send(quint16 kind, std::string&& name, std::vector<quint8>&& content, Callback callback = {},
              bool wantReceipt = false);
    void send(quint16 kind, std::string&& name, std::string&& content, Callback callback = {},
              bool wantReceipt = false);

    template <typename T>
    void sendWithSharedContent(quint16 kind, std::string&& name, std::shared_ptr<T> content, Callback callback,
                               bool wantReceipt);

    void sendFile(quint32 requestId, quint16, std::shared_ptr<std::vector<quint8>> content, Callback callback,
                  bool wantReceipt);
    void sendFile(quint32 requestId, quint16, std::shared_ptr<std::string> content, Callback callback,
                  bool wantReceipt);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

extern template void FileNotification::sendWithSharedContent<std::vector<quint8>>(
    quint16, std::string&&, std::shared_ptr<std::vector<quint8>>, Callback, bool);
extern template void FileNotification::sendWithSharedContent<std::string>(quint16, std::string&&,
                                                                          std::shared_ptr<std::string>, Callback,
                                                                          bool);

} // namespace orv::devices::orvane::hid::report::request
