/*
 * Packs an LED effect into one priority report and hands it to the protocol handler with no reply
 * ids to wait for.
 */
#include "devicedrivers/orvane/hid/report/request/ledbareffects.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

LedBarEffects::LedBarEffects(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_LED_BAR_EFFECTS_OUT})
{
}

void LedBarEffects::trigger(led_effects effect, colour_t colour, quint8 effectState, led_flags flags,
                            std::chrono::milliseconds minimumDuration, Callback callback)
{
    led_bar_effects_out_t payload;
    payload.effect = effect;
    payload.colour = colour;
    payload.effect_state = effectState;
    payload.flags = flags;
    // Going through an unsigned type gives long and negative durations a defined result:
    // 4294967297 ms goes out as 1, and -1 ms as 4294967295.
    payload.minimum_duration = quint32(quint64(minimumDuration.count()) & 0xFFFFFFFFu);
    protocolHandler().sendPriorityReport(makeReport(REP_LED_BAR_EFFECTS_OUT, payload), {}, std::move(callback),
                                         true, true);
}

RequestReport::ProcessingResult LedBarEffects::processIncomingReply(const hid_report_t&)
{
    // The default state is NotHandled, so frames are left for other reports.
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
