// The JSON reader under every stored record (JsonValue::parse): any text gives
// a value or the reader's error, and a value read writes to a text that reads
// and writes again to the same text.

#include "foundation/data/record/jsontext.h"
#include "foundation/data/record/readresult.h"
#include "foundation/util/jsonvalue.h"
#include "fuzzinput.h"

#include <cstdlib>

using orv::foundation::util::JsonValue;
namespace record = orv::foundation::data::record;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto value = JsonValue::parse(orv::fuzz::as_text(data, size));
    if (!value)
        return 0;
    std::string written;
    try {
        written = record::to_json_text(*value);
    } catch (const record::RecordWriteError&) {
        // A number too large for a double reads as infinity, which JSON cannot hold.
        return 0;
    }
    const auto again = JsonValue::parse(written);
    if (!again || record::to_json_text(*again) != written)
        std::abort();
    return 0;
}
