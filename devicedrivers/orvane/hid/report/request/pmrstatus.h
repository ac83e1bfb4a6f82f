#pragma once

#include "devicedrivers/orvane/hid/report/request/status.h"

namespace orv::devices::orvane::hid::report::request {

// The Pimrose reader's status: firmware errors are named by the translation
// ids of the plug-in's catalogue, so views show them in the user's language.
class PmrStatus : public Status
{
public:
    explicit PmrStatus(ProtocolHandler& protocolHandler);

    // One id per single-bit code; any other value is an unknown error.
    std::string firmwareErrorId(quint8 code) const override;
};

} // namespace orv::devices::orvane::hid::report::request
