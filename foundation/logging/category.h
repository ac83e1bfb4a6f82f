#pragma once

#include <string>

namespace orv::foundation::logging {

// A named log category. Each category has one logger, registered under its
// name; names are matched whole and case-sensitively.
struct Category
{
    std::string name;
};

} // namespace orv::foundation::logging

// The categories of libtessal. Each returns a reference to a static constant.
const orv::foundation::logging::Category& log_c_default();
const orv::foundation::logging::Category& log_c_foundation();
const orv::foundation::logging::Category& log_c_qt();
