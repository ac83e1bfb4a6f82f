#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The versions of the reader's firmware parts (REP_VERSIONS_IN).
class Versions : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Versions";

    // Each number as the reader sends it.
    struct VersionsResult
    {
        quint32 sys = 0;     // the firmware as a whole; 0 when unknown
        quint32 stm = 0;     // main controller firmware
        quint32 stmDev = 0;  // its development marker; 0 for production firmware
        quint32 esp = 0;     // network module firmware
        quint32 espDev = 0;  // its development marker; 0 for production firmware
        quint32 stmBoot = 0; // main controller bootloader

        bool operator==(const VersionsResult&) const = default;
    };

    explicit Versions(ProtocolHandler& protocolHandler);

    // The completion value is a VersionsResult.
    void request(Callback callback = {});
    void addVersionsChangedCallback(std::function<void(const VersionsResult&)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(const VersionsResult&)>> m_changedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
