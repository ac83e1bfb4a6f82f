/*
 * Keeps a reference to the protocol handler, which must therefore outlive the report; the base has
 * no other state.
 */
#include "devicedrivers/orvane/hid/report/report.h"

namespace orv::devices::orvane::hid::report {

Report::Report(ProtocolHandler& protocolHandler)
    : m_protocolHandler(protocolHandler)
{
}

Report::~Report() = default;

ProtocolHandler& Report::protocolHandler() const
{
    return m_protocolHandler;
}

void Report::clearState() {}

} // namespace orv::devices::orvane::hid::report
