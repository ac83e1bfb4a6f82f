#pragma once

// Actions the driver asks the user to take, by the translation id that the
// application shows for them.

namespace orv::devices::orvane::actions {

// The measuring slot must be empty before the reader calibrates.
inline constexpr const char* ACTION_ENSURE_EMPTY_SLOT = "com.orvane-action-ensure-empty-slot";

} // namespace orv::devices::orvane::actions
