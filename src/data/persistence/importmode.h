#pragma once

namespace data::persistence {

// How an imported document file joins its list.
enum class ImportMode : int {
    // A new identity, listed first: every import the user starts.
    AsNew = 0,
    // The file's identity: listed first when unknown, put in place of the
    // listed document when the file's last user change is later, else
    // ignored. Any value other than AsNew behaves as this one.
    UpdateIfNewer = 1,
};

} // namespace data::persistence
