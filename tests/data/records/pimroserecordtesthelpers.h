#pragma once

#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/record/codec.h"
#include "foundation/logging/logger.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace orv::test::pimrose_records {

using Protocol = ::data::protocol::pimrose::v8::PimroseProtocolData;
using Assay = ::data::assay::pimrose::v9::PimroseAssayData;

inline std::string golden_text(const std::string& name)
{
    std::ifstream file(std::string(ORV_PIMROSE_RECORDS_GOLDEN_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// The text without the white space that lays it out (outside strings), as
// the writer produces it.
inline std::string without_layout(const std::string& text)
{
    std::string out;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        } else if (c == '"') {
            in_string = true;
        }
        out += c;
    }
    return out;
}

template <typename Record>
orv::foundation::data::record::ReadResult<Record> read_text(const std::string& text)
{
    return orv::foundation::data::record::read_json_text<Record>(text);
}

template <typename Record>
Record read_golden(const std::string& name)
{
    const auto result = read_text<Record>(golden_text(name));
    EXPECT_TRUE(result.has_value()) << name << ": " << (result ? "" : result.error());
    return result ? *result : Record{};
}

// Where the written text from `at` on first differs from `expected`.
inline ::testing::AssertionResult first_difference(const std::string& written, std::size_t at,
                                                   const std::string& expected)
{
    std::size_t i = 0;
    while (i < expected.size() && at + i < written.size() && written[at + i] == expected[i])
        ++i;
    return ::testing::AssertionFailure() << "differs at " << at + i << ": " << written.substr(at + i, 100)
                                         << "\nexpected: " << expected.substr(i, 100);
}

// Whether `written` is the `expected` current document, where every
// "@fresh-N@" text of `expected` stands for an id the lift drew: there a
// version-4 UUID text that `stored` does not hold, the same for the same N and
// different for different N. Everything else compares byte for byte; the
// first difference is reported.
inline ::testing::AssertionResult matches_with_fresh_ids(const std::string& written, const std::string& expected,
                                                          const std::string& stored)
{
    static const std::regex placeholder(R"("@fresh-([0-9]+)@")");
    static const std::regex uuid_v4(R"("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")");
    std::map<std::string, std::string> drawn;
    std::size_t at = 0;
    auto rest = expected.cbegin();
    for (std::sregex_iterator it(expected.cbegin(), expected.cend(), placeholder), end; it != end; ++it) {
        const auto literal = std::string(rest, (*it)[0].first);
        if (written.compare(at, literal.size(), literal) != 0)
            return first_difference(written, at, literal);
        at += literal.size();
        const std::string id = written.substr(at, 38);
        if (!std::regex_match(id, uuid_v4) || stored.find(id.substr(1, 36)) != std::string::npos)
            return ::testing::AssertionFailure() << "no fresh id at " << at << ": " << id;
        const auto [known, added] = drawn.emplace((*it)[1].str(), id);
        if (!added && known->second != id)
            return ::testing::AssertionFailure() << "fresh id " << (*it)[1] << " differs: " << id;
        for (const auto& [number, other] : drawn)
            if (number != (*it)[1].str() && other == id)
                return ::testing::AssertionFailure() << "fresh ids " << number << " and " << (*it)[1] << " agree";
        at += id.size();
        rest = (*it)[0].second;
    }
    const std::string tail(rest, expected.cend());
    if (written.substr(at) != tail)
        return first_difference(written, at, tail);
    return ::testing::AssertionSuccess();
}

// The record written is the golden document as the writer lays it out.
template <typename Record>
void expect_written_back(const Record& read, const std::string& name)
{
    const auto written = orv::foundation::data::record::write_json_text(read);
    ASSERT_TRUE(written.has_value()) << written.error();
    EXPECT_EQ(*written, without_layout(golden_text(name))) << name;
}

// An assay counts as migrated when its own head or its protocol's is; the
// flags are never written.
template <typename Assay>
void expect_migrated_flag_of_either_part()
{
    Assay assay;
    EXPECT_FALSE(assay.was_migrated());
    assay.protocol.common->migrated = true;
    EXPECT_TRUE(assay.protocol.was_migrated());
    EXPECT_TRUE(assay.was_migrated());

    Assay own;
    own.common->migrated = true;
    EXPECT_TRUE(own.was_migrated());
    EXPECT_FALSE(own.protocol.was_migrated());

    assay.protocol.fresh = true;
    const auto written = orv::foundation::data::record::write_json_text(assay);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->find("migrated"), std::string::npos);
    EXPECT_EQ(written->find("fresh"), std::string::npos);
}

// While it lives, every foundation log line is captured; at its end none may
// have been written.
class NoLogScope
{
public:
    NoLogScope()
        : m_logger(orv::foundation::logging::detail::logger(log_c_foundation())), m_level(m_logger->level())
    {
        m_logger->set_level(spdlog::level::trace);
    }
    ~NoLogScope()
    {
        EXPECT_TRUE(m_capture.messages().empty());
        EXPECT_TRUE(m_capture.qt_messages().empty());
        m_logger->set_level(m_level);
    }
    NoLogScope(const NoLogScope&) = delete;
    NoLogScope& operator=(const NoLogScope&) = delete;

private:
    std::shared_ptr<spdlog::logger> m_logger;
    spdlog::level::level_enum m_level;
    orv::test::LogCapture m_capture;
};

// Each text fails to read as a Record with one error text, and nothing throws.
template <typename Record>
void expect_read_failures(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        EXPECT_NO_THROW({
            const auto result = read_text<Record>(text);
            ASSERT_FALSE(result.has_value()) << text;
            EXPECT_FALSE(result.error().empty()) << text;
        });
    }
}

} // namespace orv::test::pimrose_records
