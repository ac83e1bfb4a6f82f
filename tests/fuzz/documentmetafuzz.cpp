// The meta record of a document file ("meta.json"): a record that reads
// writes back to a text that reads as the same record.

#include "foundation/data/persistence/zipbasepersistor.h"
#include "fuzzinput.h"

#include <cstdlib>

using orv::foundation::data::persistence::ZipBasePersistor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto meta = ZipBasePersistor::meta_from_json(orv::fuzz::as_text(data, size));
    if (!meta)
        return 0;
    const auto again = ZipBasePersistor::meta_from_json(ZipBasePersistor::meta_to_json(*meta));
    if (!again || !(*again == *meta))
        std::abort();
    return 0;
}
