#pragma once

#include "foundation/util/jsonvalue.h"

#include <stdexcept>
#include <string>

namespace orv::foundation::data::record {

// Raised while writing a record that has no stored form (a NaN or infinite
// plain double, a text that is no valid UTF-8); the record writers turn it
// into a failed write.
class RecordWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The compact JSON text of a value: members in their order, strings escaped
// as JSON requires (UTF-8 kept), integers with their sign, reals in real form
// that reads back as the same double. Throws RecordWriteError for a NaN or
// infinite real and for a string or key that is no valid UTF-8, which JSON
// cannot hold.
std::string to_json_text(const util::JsonValue& value);

} // namespace orv::foundation::data::record
