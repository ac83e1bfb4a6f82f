#pragma once

// The JSON text of a stored document record and back. The foundation declares
// only the form: each current document record of the application specialises
// the members it offers, and a member without a specialisation has no body.

#include <expected>
#include <stdexcept>
#include <string>
#include <utility>

namespace orv::foundation::data {

template <typename T>
struct Serializer
{
    // The record's stored JSON text; throws std::runtime_error when it has none.
    static std::string serialize(const T& record);
    // The current record read from a stored text of any of its versions;
    // throws std::runtime_error with the reader's text when it cannot be read.
    static T deserialize(const std::string& text);
};

// The record a document reader gave, or std::runtime_error with the reader's
// error text: how each `deserialize` hands a failed read to its caller.
template <typename T>
T value_or_throw(std::expected<T, std::string>&& read)
{
    if (!read)
        throw std::runtime_error(read.error());
    return std::move(*read);
}

} // namespace orv::foundation::data
