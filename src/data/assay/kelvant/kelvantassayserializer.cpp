/*
 * Converts between document text and the version 4 record. Reading accepts every stored version
 * and lifts the result, while the Serializer functions wrap the same two routines for callers that
 * expect exceptions.
 */
#include "data/assay/kelvant/kelvantassayserializer.h"

#include "data/assay/kelvant/kelvantassaymigrations.h"
#include "foundation/data/record/document.h"

#include <stdexcept>
#include <utility>

namespace data::assay::kelvant {

orv::foundation::data::record::ReadResult<v4::KelvantAssayData>
read_kelvant_assay_document(std::string_view text)
{
    auto stored = orv::foundation::data::record::read_versioned_document<KelvantAssayVersions>(text);
    // A read error is returned before any migration starts, so the chain only sees a complete
    // record.
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return run_kelvant_assay_migration_chain(*stored);
}

std::string write_kelvant_assay_document(const KelvantAssayVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::assay::kelvant

namespace orv::foundation::data {

template <>
std::string Serializer<::data::assay::kelvant::v4::KelvantAssayData>::serialize(
    const ::data::assay::kelvant::v4::KelvantAssayData& record)
{
    // The record is put into the version union first, so it is written in the form the reader
    // expects.
    return ::data::assay::kelvant::write_kelvant_assay_document(::data::assay::kelvant::KelvantAssayVersions(record));
}

template <>
::data::assay::kelvant::v4::KelvantAssayData
Serializer<::data::assay::kelvant::v4::KelvantAssayData>::deserialize(const std::string& text)
{
    return value_or_throw(::data::assay::kelvant::read_kelvant_assay_document(text));
}

} // namespace orv::foundation::data
