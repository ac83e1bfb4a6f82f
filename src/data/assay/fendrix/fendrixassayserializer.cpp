/*
 * Turns stored text into the current Fendrix assay record and back. Reading parses the text in its
 * own version and then runs the migration chain, so callers get version 3 whatever was stored; the
 * Serializer specialisations wrap these two functions.
 */
#include "data/assay/fendrix/fendrixassayserializer.h"

#include "data/assay/fendrix/fendrixassaymigrations.h"
#include "foundation/data/record/document.h"

#include <stdexcept>
#include <utility>

namespace data::assay::fendrix {

orv::foundation::data::record::ReadResult<v3::FendrixAssayData>
read_fendrix_assay_document(std::string_view text)
{
    auto stored = orv::foundation::data::record::read_versioned_document<FendrixAssayVersions>(text);
    // Has to return before the migration, which needs a document to work on.
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return run_fendrix_assay_migration_chain(*stored);
}

std::string write_fendrix_assay_document(const FendrixAssayVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::assay::fendrix

namespace orv::foundation::data {

template <>
std::string Serializer<::data::assay::fendrix::v3::FendrixAssayData>::serialize(
    const ::data::assay::fendrix::v3::FendrixAssayData& record)
{
    return ::data::assay::fendrix::write_fendrix_assay_document(::data::assay::fendrix::FendrixAssayVersions(record));
}

template <>
::data::assay::fendrix::v3::FendrixAssayData
Serializer<::data::assay::fendrix::v3::FendrixAssayData>::deserialize(const std::string& text)
{
    // This signature has no place for an error text, so a failed read leaves as an exception.
    return value_or_throw(::data::assay::fendrix::read_fendrix_assay_document(text));
}

} // namespace orv::foundation::data
