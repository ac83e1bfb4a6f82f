#pragma once

// Reads one stored document text as the record R, the way opening a document
// file reads its content: a text that is no document of R's kind is refused
// with std::runtime_error (the error shown to the user), never with another
// exception. A record that reads writes a text that reads again.

#include "foundation/data/serializer.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orv::fuzz {

template <typename R>
void read_document_as(const std::string& text)
{
    using orv::foundation::data::Serializer;
    std::string written;
    try {
        written = Serializer<R>::serialize(Serializer<R>::deserialize(text));
    } catch (const std::runtime_error&) {
        return;
    }
    try {
        (void)Serializer<R>::deserialize(written);
    } catch (const std::runtime_error&) {
        std::abort();
    }
}

} // namespace orv::fuzz
