// The database file: a sound database of the program's own, with or without
// a journal left by a program that ended while writing, is overwritten by the
// input's patches (or stands as the input itself) and then opened, loaded,
// stored into and removed from through the program's own Database class,
// which rescues it where it meets damage. Whatever the file holds, every call
// ends with its result or the database's own error, and a document that a
// store took reads back, unless damage met afterwards cost it (the notice of
// that damage then counts unreadable documents).
//
// Input: a first byte of flags (1: the rest is the whole file; 2: the journal
// is left over), then patches of a 3-byte offset into the file and its
// journal taken as one, a length byte and that many bytes.

#include "foundation/data/database.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using orv::foundation::data::Database;
using orv::foundation::data::DatabaseError;
using orv::foundation::data::DatabaseModifier;
using orv::foundation::data::DBEntryNotFound;

namespace {

const DatabaseModifier modifier{"Pimrose", "2026.6.0.1"};

struct Place
{
    const char* collection;
    const char* scope;
};
constexpr Place places[] = {{"protocol", "pmr"}, {"assay", "pmr"}, {"protocol", "undecided"},
                            {"meta_modifier", "_default"}};

nlohmann::json document(int number)
{
    return {{"id", "doc-" + std::to_string(number)},
            {"last_modified", ""},
            {"last_user_modified", "2026-01-" + std::to_string(10 + number)},
            {"text", std::string(static_cast<std::size_t>(200 + 97 * number), 'x')}};
}

std::vector<char> contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::vector<char>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The sound files the inputs damage: a closed database, and one whose
// program still had stores in its journal.
struct Base
{
    Base()
    {
        const fs::path folder = fs::path(root.path().toStdString()) / "base";
        {
            Database database("pmr_db", modifier, folder);
            for (int number = 0; number < 12; ++number)
                database.store(document(number), number % 3 == 0 ? "assay" : "protocol", "pmr");
            database.store(document(20), "protocol", "undecided");
        }
        closed = contents(folder / "pmr_db.sqlite3");
        Database database("pmr_db", modifier, folder);
        for (int number = 12; number < 16; ++number)
            database.store(document(number), "protocol", "pmr");
        database.remove("doc-4", "protocol", "pmr");
        open = contents(folder / "pmr_db.sqlite3");
        journal = contents(folder / "pmr_db.sqlite3-wal");
    }

    QTemporaryDir root;
    fs::path run = fs::path(root.path().toStdString()) / "run";
    std::vector<char> closed;
    std::vector<char> open;
    std::vector<char> journal;
};

Base& base()
{
    static Base made;
    return made;
}

void patch(std::vector<char>& file, std::vector<char>& journal, const std::uint8_t* data, std::size_t size)
{
    const std::size_t total = file.size() + journal.size();
    std::size_t at = 0;
    while (total > 0 && at + 4 <= size) {
        std::size_t offset = (std::size_t{data[at]} << 16 | std::size_t{data[at + 1]} << 8 | data[at + 2]) % total;
        const std::size_t length = data[at + 3];
        at += 4;
        for (std::size_t i = 0; i < length && at < size; ++i, ++at, ++offset) {
            std::vector<char>& target = offset % total < file.size() ? file : journal;
            const std::size_t place = offset % total < file.size() ? offset % total : offset % total - file.size();
            target[place] = static_cast<char>(data[at]);
        }
    }
}

// Runs a call; the database may refuse it with its own error, and a load by
// id may find nothing.
template <typename Call>
bool attempt(Call&& call)
{
    try {
        call();
        return true;
    } catch (const DatabaseError&) {
        return false;
    } catch (const DBEntryNotFound&) {
        return false;
    }
}

// Uses the database; `damages` counts the damage it reported.
void use(Database& database, const int& damages)
{
    for (const Place& place : places) {
        attempt([&] { database.load(std::numeric_limits<std::size_t>::max(), place.collection, place.scope,
                                    "last_user_modified"); });
        attempt([&] { database.count(place.collection, place.scope); });
    }
    attempt([&] { database.modifiers(); });
    const bool stored = attempt([&] {
        database.store(nlohmann::json{{"id", "doc-new"}, {"last_modified", ""}, {"text", "new"}}, "protocol", "pmr");
    });
    // What a store took reads back, unless damage met afterwards cost it,
    // which the notice of the damage counts.
    const int damages_before_reading = damages;
    if (stored) {
        std::string text;
        try {
            text = database.load("doc-new", "protocol", "pmr");
        } catch (const std::runtime_error& error) {
            const bool damage_met = damages > damages_before_reading && database.damage()->unreadable_documents > 0;
            if (damage_met && dynamic_cast<const DBEntryNotFound*>(&error))
                return;
            std::fprintf(stderr, "The stored document does not read back: %s\n", error.what());
            std::abort();
        }
        if (nlohmann::json::parse(text, nullptr, false).value("text", "") != "new") {
            std::fprintf(stderr, "The stored document reads back as %s\n", text.c_str());
            std::abort();
        }
    }
    attempt([&] { database.remove("doc-1", "protocol", "pmr"); });
    attempt([&] { database.load(10, "protocol", "pmr", "last_modified"); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Base& sound = base();
    const bool whole_file = (data[0] & 1) != 0;
    const bool left_over_journal = (data[0] & 2) != 0;
    std::vector<char> file;
    std::vector<char> journal;
    if (whole_file) {
        file.assign(data + 1, data + size);
    } else {
        file = left_over_journal ? sound.open : sound.closed;
        if (left_over_journal)
            journal = sound.journal;
        patch(file, journal, data + 1, size - 1);
    }

    fs::remove_all(sound.run);
    fs::create_directories(sound.run);
    write(sound.run / "pmr_db.sqlite3", file);
    if (left_over_journal)
        write(sound.run / "pmr_db.sqlite3-wal", journal);
    {
        std::unique_ptr<Database> database;
        int damages = 0;
        if (attempt([&] { database = std::make_unique<Database>("pmr_db", modifier, sound.run); })) {
            database->on_damage([&damages](const auto&) { ++damages; });
            use(*database, damages);
        }
    }
    // The next start on what this one left.
    std::unique_ptr<Database> again;
    int damages = 0;
    if (attempt([&] { again = std::make_unique<Database>("pmr_db", modifier, sound.run); })) {
        again->on_damage([&damages](const auto&) { ++damages; });
        use(*again, damages);
    }
    return 0;
}
