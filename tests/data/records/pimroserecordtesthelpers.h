#pragma once

#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/record/codec.h"
#include "foundation/logging/logger.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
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
