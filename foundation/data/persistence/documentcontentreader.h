#pragma once

// How the content of a document file becomes a record.

#include "foundation/data/serializer.h"

#include <string>

namespace orv::foundation::data::persistence {

// The stored text's reader, unless a document kind whose records share their
// versions with another kind's specialises it to refuse the other kind's
// records, which that reader would take with their own members ignored.
template <typename T>
struct DocumentContentReader
{
    static T read(const std::string& text) { return Serializer<T>::deserialize(text); }
};

} // namespace orv::foundation::data::persistence
