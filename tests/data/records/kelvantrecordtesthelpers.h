#pragma once

#include "pimroserecordtesthelpers.h"

#include "data/assay/kelvant/kelvantassayversions.h"
#include "data/protocol/kelvant/kelvantprotocolversions.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orv::test::kelvant_records {

using ProtocolV1 = ::data::protocol::kelvant::v1::KelvantProtocolData;
using ProtocolV2 = ::data::protocol::kelvant::v2::KelvantProtocolData;
using ProtocolV3 = ::data::protocol::kelvant::v3::KelvantProtocolData;
using ProtocolV4 = ::data::protocol::kelvant::v4::KelvantProtocolData;
using AssayV1 = ::data::assay::kelvant::v1::KelvantAssayData;
using AssayV2 = ::data::assay::kelvant::v2::KelvantAssayData;
using AssayV3 = ::data::assay::kelvant::v3::KelvantAssayData;
using AssayV4 = ::data::assay::kelvant::v4::KelvantAssayData;
using ::data::assay::kelvant::KelvantAssayVersions;
using ::data::protocol::kelvant::KelvantProtocolVersions;

inline std::string field_failure(const std::string& key, const std::string& reason)
{
    return "Failed to parse field '" + key + "': " + reason;
}

inline std::string literal_refusal(const std::string& text, const std::string& allowed)
{
    return "Literal does not support string '" + text + "'. The following strings are supported: '" + allowed + "'.";
}

// The text of a read with `count` failing members, of which `shown` are listed.
inline std::string joined_errors(std::size_t count, const std::vector<std::string>& shown)
{
    std::string text = "Found " + std::to_string(count) + " errors:";
    for (std::size_t i = 0; i < shown.size(); ++i)
        text += "\n" + std::to_string(i + 1) + ") " + shown[i];
    if (count > shown.size())
        text += "\n...\nMore than 10 errors occurred, but I am only showing the first 10.";
    return text;
}

// What a read gives: the reading's error text, or what `describe` says of the record.
template <typename Record>
std::function<std::string()> reading(std::string json, std::function<std::string(const Record&)> describe)
{
    return [json = std::move(json), describe = std::move(describe)] {
        const auto read = pimrose_records::read_text<Record>(json);
        return read ? describe(*read) : read.error();
    };
}

template <typename Record>
std::function<std::string()> failing(std::string json)
{
    return reading<Record>(std::move(json), [](const Record&) { return std::string("(read)"); });
}

// The written text of one member of the record read, "(absent)" when left out.
template <typename Record>
std::function<std::string()> member_written(std::string json, std::string key)
{
    return reading<Record>(std::move(json), [key = std::move(key)](const Record& read) {
        namespace record = orv::foundation::data::record;
        const auto written = record::write_json_text(read);
        if (!written)
            return "write failed: " + written.error();
        const auto root = record::JsonValue::parse(*written);
        const record::JsonValue* member = root ? root->find(key) : nullptr;
        return member ? record::to_json_text(*member) : std::string("(absent)");
    });
}

// One reading rule: what a read gives, against what the rule says.
struct RuleRow
{
    const char* rule;
    std::function<std::string()> outcome;
    std::string expected;
};

inline std::ostream& operator<<(std::ostream& out, const RuleRow& row)
{
    return out << row.rule;
}

// The outcome is the expected one, reached without throwing or logging.
inline void expect_rule_followed(const RuleRow& row)
{
    LogCapture capture;
    std::string outcome;
    EXPECT_NO_THROW(outcome = row.outcome());
    EXPECT_EQ(outcome, row.expected);
    EXPECT_TRUE(capture.messages().empty());
}

// Reads a golden document, writes it back unchanged, and reads the written
// text back into an equal record.
template <typename Record>
Record expect_golden_round_trip(const std::string& name)
{
    namespace record = orv::foundation::data::record;
    const Record read = pimrose_records::read_golden<Record>(name);
    pimrose_records::expect_written_back(read, name);
    const auto again = pimrose_records::read_text<Record>(*record::write_json_text(read));
    EXPECT_TRUE(again.has_value()) << name;
    if (again)
        EXPECT_EQ(*again, read) << name;
    EXPECT_FALSE(read.was_migrated()) << name;
    return read;
}

// The keys of a JSON object text, in the order written.
inline std::vector<std::string> keys_of(const std::string& text)
{
    namespace record = orv::foundation::data::record;
    std::vector<std::string> keys;
    const auto root = record::JsonValue::parse(text);
    if (root && root->is_object()) {
        for (const auto& member : root->as_object())
            keys.push_back(member.first);
    }
    return keys;
}

} // namespace orv::test::kelvant_records
