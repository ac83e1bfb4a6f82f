#pragma once

#include <string>
#include <vector>

namespace orv::test {

// A journal of a document's signals: "name(arguments)" in emission order.
using SignalEntries = std::vector<std::string>;

// `changes` followed by the entries of marking the document modified.
inline SignalEntries then_marked(SignalEntries changes)
{
    changes.push_back("last_modified_changed()");
    changes.push_back("storable_data_changed()");
    return changes;
}

// Two lists joined. Found through a using-declaration where it is used.
inline SignalEntries operator+(SignalEntries first, const SignalEntries& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace orv::test
