#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <string>
#include <unordered_map>

namespace orv::devices::orvane::hid::report::request {

// The remote procedures (RPC endpoints) a reader offers: listed one reply per
// endpoint, kept as a map from endpoint id to name, and run by id.
class SupportedRpcs : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "SupportedRpcs";

    using Endpoints = std::unordered_map<quint16, std::string>;

    explicit SupportedRpcs(ProtocolHandler& protocolHandler);

    // Reads the endpoint list; the completion value is a copy of the map.
    // Replies add to the map; clearState() empties it.
    void sendRead(Callback callback = {});
    // Asks the reader to run one endpoint; settled by its acknowledgement.
    void sendExecute(quint16 id, Callback callback = {});

    const Endpoints& supportedRpcs() const;
    bool enumerated() const;
    void addSupportedRpcsChangedCallback(std::function<void(const Endpoints&)> callback);

    void clearState() override;
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    void notifyChanged();

    bool m_enumerated = false;
    Endpoints m_endpoints;
    QList<std::function<void(const Endpoints&)>> m_changedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
