#pragma once

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// Sets an effect on the reader's LED bar. Sent ahead of everything else and
// dropped rather than repeated when it times out: a late effect is useless.
class LedBarEffects : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "LedBarEffects";

    explicit LedBarEffects(ProtocolHandler& protocolHandler);

    // The duration goes out as its low 32 bits of milliseconds.
    void trigger(led_effects effect, colour_t colour, quint8 effectState, led_flags flags,
                 std::chrono::milliseconds minimumDuration, Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
