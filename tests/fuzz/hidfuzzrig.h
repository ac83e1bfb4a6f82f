#pragma once

// A protocol handler set up as the driver's devices set it up (host
// requester, protocol generation 1, the common reports), talking to the
// fuzzer instead of a reader: every 64 bytes of the input are one frame the
// reader sends. A frame's request_info is taken relative to the last request
// the handler let out (XOR), so that the zeros a fuzzer starts from answer the
// pending request and other values test stray and stale answers.

#include "devicedrivers/orvane/hid/device/hiddevice_p.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "fuzzinput.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace orv::fuzz {

namespace hid = orv::devices::orvane::hid;

class HidFuzzRig
{
public:
    HidFuzzRig()
        : m_handler(std::make_unique<hid::report::ProtocolHandler::RequestReportHandler>(),
                    std::make_unique<hid::report::ProtocolHandler::ResponseReportHandler>(),
                    hid::report::ProtocolHandler::RequesterPc, hid::report::SupportedApiVersion::Version1, true)
    {
        hid::device::HidDevicePrivate::registerCommonReports(m_handler);
    }

    hid::report::ProtocolHandler& handler() { return m_handler; }

    template <typename R>
    R& report()
    {
        return m_handler.requestHandler().report<R>();
    }

    // Lets out what the handler queued, remembering the last request.
    void drain()
    {
        m_handler.processReports();
        while (!m_handler.sendQueueEmpty())
            m_lastRequestInfo = m_handler.takeFromSendQueue().request_info;
    }

    // Every whole frame of `input` in turn, each followed by processing.
    void receive(std::span<const std::uint8_t> input)
    {
        drain();
        for (std::size_t offset = 0; offset + hid::REPORT_SIZE <= input.size(); offset += hid::REPORT_SIZE) {
            std::array<quint8, hid::REPORT_SIZE> bytes{};
            std::copy_n(input.begin() + std::ptrdiff_t(offset), hid::REPORT_SIZE, bytes.begin());
            auto frame = hid::hid_report_t::fromBytes(bytes);
            frame.request_info = quint16(frame.request_info ^ m_lastRequestInfo);
            m_handler.addToRecieveQueue(frame);
            drain();
        }
        m_handler.checkForTimeouts();
        drain();
    }

private:
    hid::report::ProtocolHandler m_handler;
    quint16 m_lastRequestInfo = 0;
};

} // namespace orv::fuzz
