// Assay documents: the content of an assay file of every kind and stored
// version, read and lifted to the current record of its kind.

#include "data/assay/fendrix/fendrixassayserializer.h"
#include "data/assay/kelvant/kelvantassayserializer.h"
#include "data/assay/pimrose/pimroseassayserializer.h"
#include "documentrecordfuzz.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orv::fuzz::as_text(data, size));
    orv::fuzz::read_document_as<data::assay::pimrose::v9::PimroseAssayData>(text);
    orv::fuzz::read_document_as<data::assay::kelvant::v4::KelvantAssayData>(text);
    orv::fuzz::read_document_as<data::assay::fendrix::v3::FendrixAssayData>(text);
    return 0;
}
