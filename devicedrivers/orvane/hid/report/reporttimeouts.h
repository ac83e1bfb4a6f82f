#pragma once

#include <chrono>

namespace orv::devices::orvane::hid::report {

// The acknowledgement and data time-outs of the report ids that no report
// class configures its own for. The defaults are those of the product.
struct ReportTimeouts
{
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{5000};

    std::chrono::milliseconds acknowledgement{DEFAULT_TIMEOUT};
    std::chrono::milliseconds data{DEFAULT_TIMEOUT};

    friend bool operator==(const ReportTimeouts&, const ReportTimeouts&) = default;
};

} // namespace orv::devices::orvane::hid::report
