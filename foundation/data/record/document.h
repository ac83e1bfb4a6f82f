#pragma once

#include "foundation/data/record/codec.h"

#include <string>
#include <string_view>
#include <utility>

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

// How the records of one document kind stand apart from those of another
// kind that shares their versions: by a member of the root object that only
// the other kind's records have.
struct DocumentKind
{
    // The member of the other kind.
    std::string_view other_kind_member;
    // The error of a record of the other kind.
    std::string_view other_kind_error;
};

// read_versioned_document() for a document that must be of `kind`: a text
// that reads is refused when its root object holds the other kind's member.
// The text is parsed once.
template <typename Document>
ReadResult<Document> read_versioned_document(std::string_view text, const DocumentKind& kind)
{
    auto parsed = parse_record_text(text);
    if (!parsed)
        return std::unexpected(std::move(parsed.error()));
    auto read = read_value<Document>(*parsed);
    if (read && parsed->find(kind.other_kind_member) != nullptr)
        return std::unexpected(std::string(kind.other_kind_error));
    return read;
}

// The error of a document whose selected version reader failed with `error`.
std::string make_derived_version_alternative_error(std::string_view tag, std::string_view error);

// Throws the failure of a document write: std::runtime_error with
// "An error occured while writing to JSON: " (spelling as logged for years)
// and `reason`.
[[noreturn]] void throw_document_write_error(std::string_view reason);

// The stored text of a whole document; a value without a JSON form (a NaN or
// infinite plain real, a text that is no UTF-8) throws std::runtime_error
// through throw_document_write_error, and no text is made.
template <typename T>
std::string write_document_text(const T& document)
{
    auto text = write_json_text(document);
    if (!text)
        throw_document_write_error(text.error());
    return std::move(*text);
}

} // namespace orv::foundation::data::record
