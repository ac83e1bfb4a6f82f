#pragma once

// Texts that every reader of versioned documents refuses alike, with the
// messages it refuses them with, for the document serializer tests.

#include "migrationlogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::test::records {

inline std::string missing_tag_message()
{
    return "Could not parse tagged union: Could not find field 'derived_version' or type of field was not a "
           "string.";
}

// `allowed` lists the tags joined by ", ".
inline std::string unmatched_tag_message(const std::string& tag, const std::string& allowed)
{
    return "Could not parse tagged union, could not match derived_version '" + tag
           + "'. The following tags are allowed: " + allowed;
}

inline std::string failed_branch_message(const std::string& tag, const std::string& error)
{
    return "Could not parse tagged union with discrimininator derived_version '" + tag + "': " + error;
}

inline std::string failed_field_message(const std::string& key, const std::string& reason)
{
    return "Failed to parse field '" + key + "': " + reason;
}

struct RefusedDocument
{
    const char* name;
    std::string text;
    std::string message;         // the whole message, or empty when only the prefix is fixed
    std::string message_prefix;
};

inline std::ostream& operator<<(std::ostream& out, const RefusedDocument& c)
{
    return out << c.name;
}

// The refusals of every document family whose newest tag is `current` (one
// digit) and whose tags are `allowed`.
inline std::vector<RefusedDocument> common_refused_documents(const std::string& current, const std::string& allowed)
{
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const std::string unknown = std::to_string(std::stoi(current) + 1);
    return {
        {"empty text", "", "", "Could not parse document: "},
        {"not JSON", "derived_version: " + current, "", "Could not parse document: "},
        {"a trailing comma", R"({"derived_version":")" + current + R"(",})", "", "Could not parse document: "},
        {"nesting far too deep", deep, "", "Could not parse document: "},
        {"a root array", "[]", "Could not cast to object!", ""},
        {"a root string", R"(")" + current + R"(")", "Could not cast to object!", ""},
        {"no version", R"({"id":"00000000-0000-4000-8000-000000000001"})", missing_tag_message(), ""},
        {"a numeric version", R"({"derived_version":)" + current + "}", missing_tag_message(), ""},
        {"a null version", R"({"derived_version":null})", missing_tag_message(), ""},
        {"an unknown version", R"({"derived_version":")" + unknown + R"("})", unmatched_tag_message(unknown, allowed),
         ""},
        {"an empty version", R"({"derived_version":""})", unmatched_tag_message("", allowed), ""},
        {"a leading zero", R"({"derived_version":"0)" + current + R"("})", unmatched_tag_message("0" + current, allowed),
         ""},
        {"a blank before the digit", R"({"derived_version":" )" + current + R"("})",
         unmatched_tag_message(" " + current, allowed), ""},
        {"a decimal version", R"({"derived_version":")" + current + R"(.0"})",
         unmatched_tag_message(current + ".0", allowed), ""},
        {"a wrong head value", R"({"derived_version":")" + current + R"(","id":5})",
         failed_branch_message(current, failed_field_message("id", "Could not cast to string.")), ""},
    };
}

// Each read refuses the text with its message, hands back no record and
// writes no migration line.
inline void expect_refused(const RefusedDocument& c, const std::vector<std::function<void()>>& reads)
{
    for (const auto& read : reads) {
        MigrationLogs logs;
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            if (!c.message.empty())
                EXPECT_EQ(error.what(), c.message);
            else
                EXPECT_TRUE(std::string(error.what()).starts_with(c.message_prefix)) << error.what();
        }
        EXPECT_TRUE(logs.capture().messages().empty());
    }
}

} // namespace orv::test::records
