#pragma once

#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/record/codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

} // namespace orv::test::pimrose_records
