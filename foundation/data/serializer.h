#pragma once

// The JSON text of a stored document record and back. The foundation declares
// only the form: each current document record of the application specialises
// the members it offers, and a member without a specialisation has no body.

#include <string>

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

} // namespace orv::foundation::data
