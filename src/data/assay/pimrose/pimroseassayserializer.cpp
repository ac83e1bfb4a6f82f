#include "data/assay/pimrose/pimroseassayserializer.h"

#include "data/assay/pimrose/pimroseassaymigrations.h"
#include "data/assay/pimrose/pimroseassayversions.h"

#include <stdexcept>
#include <utility>

namespace data::assay::pimrose {

orv::foundation::data::record::ReadResult<v9::PimroseAssayData> read_pimrose_assay_document(std::string_view text)
{
    // The parsed text is gone once the stored record is read.
    auto stored = read_pimrose_assay_json(text);
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return migrate_pimrose_assay_to_current(*stored);
}

} // namespace data::assay::pimrose

namespace orv::foundation::data {

template <>
std::string Serializer<::data::assay::pimrose::v9::PimroseAssayData>::serialize(
    const ::data::assay::pimrose::v9::PimroseAssayData& record)
{
    return ::data::assay::pimrose::write_pimrose_assay_document(
        ::data::assay::pimrose::PimroseAssayVersions(record));
}

template <>
::data::assay::pimrose::v9::PimroseAssayData
Serializer<::data::assay::pimrose::v9::PimroseAssayData>::deserialize(const std::string& text)
{
    return value_or_throw(::data::assay::pimrose::read_pimrose_assay_document(text));
}

} // namespace orv::foundation::data

namespace orv::foundation::data::persistence {

::data::assay::pimrose::v9::PimroseAssayData
DocumentContentReader<::data::assay::pimrose::v9::PimroseAssayData>::read(const std::string& text)
{
    // Protocol records share the versions and the head of assay records;
    // only a protocol carries its star at the top (an assay's is inside the
    // protocol it embeds).
    static constexpr record::DocumentKind assay_kind{"starred", "the document holds a protocol, not an assay"};
    auto stored = record::read_versioned_document<::data::assay::pimrose::PimroseAssayVersions>(text, assay_kind);
    if (!stored)
        throw std::runtime_error(stored.error());
    return ::data::assay::pimrose::migrate_pimrose_assay_to_current(*stored);
}

} // namespace orv::foundation::data::persistence
