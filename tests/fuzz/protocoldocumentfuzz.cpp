// Protocol documents: the content of a protocol file of every kind and stored
// version, read and lifted to the current record of its kind.

#include "data/protocol/fendrix/fendrixprotocolserializer.h"
#include "data/protocol/kelvant/kelvantprotocolserializer.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "data/protocol/undecided/undecidedprotocolserializer.h"
#include "documentrecordfuzz.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orv::fuzz::as_text(data, size));
    orv::fuzz::read_document_as<data::protocol::pimrose::v8::PimroseProtocolData>(text);
    orv::fuzz::read_document_as<data::protocol::kelvant::v4::KelvantProtocolData>(text);
    orv::fuzz::read_document_as<data::protocol::fendrix::v3::FendrixProtocolData>(text);
    orv::fuzz::read_document_as<data::protocol::undecided::v3::UndecidedProtocolData>(text);
    return 0;
}
