// Stores numbered documents into a database one after the other and reports
// each committed store on stdout, until it has stored the asked number or is
// killed. Used by the database test that kills a writer mid-way.

#include "foundation/data/database.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// The payload of document `index`: long enough that a write spans pages.
std::string payload(int index)
{
    std::string text;
    while (text.size() < 3000)
        text += "doc " + std::to_string(index) + " payload; ";
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <count>\n", argv[0]);
        return 2;
    }
    try {
        orv::foundation::data::Database db("pmr_db", {"StoreChild", "1"}, std::filesystem::path(argv[1]));
        const int count = std::atoi(argv[2]);
        for (int index = 0; index < count; ++index) {
            db.store({{"id", "doc-" + std::to_string(index)},
                      {"last_modified", ""},
                      {"index", index},
                      {"payload", payload(index)}},
                     "protocols", "pimrose");
            std::printf("%d\n", index);
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
