#pragma once

#include "foundation/data/record/codec.h"

#include <string>
#include <string_view>

namespace orv::foundation::data::record {

// The discriminator of whole stored documents: the record's own version.
inline constexpr char derived_version_key[] = "derived_version";

// A stored document of several record versions; each alternative declares its
// version text as `static constexpr std::string_view record_tag = "N";`.
// The held record is written alone, its own "derived_version" first.
template <typename... Versions>
using VersionedDocument = TaggedUnion<"derived_version", Versions...>;

// Reads a stored document's text into the record of the version that its
// "derived_version" names.
template <typename Document>
ReadResult<Document> read_versioned_document(std::string_view text)
{
    return read_json_text<Document>(text);
}

// The error of a document whose selected version reader failed with `error`.
std::string make_derived_version_alternative_error(std::string_view tag, std::string_view error);

} // namespace orv::foundation::data::record
