#pragma once

#include "kelvantrecordtesthelpers.h"

#include "data/assay/fendrix/v1/fendrixassaydata.h"
#include "data/assay/fendrix/v2/fendrixassaydata.h"
#include "data/assay/fendrix/v3/fendrixassaydata.h"
#include "data/protocol/fendrix/v1/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v2/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v3/fendrixprotocoldata.h"
#include "foundation/data/record/codec.h"

#include <string>
#include <vector>

namespace orv::test::fendrix_records {

using ProtocolV1 = ::data::protocol::fendrix::v1::FendrixProtocolData;
using ProtocolV2 = ::data::protocol::fendrix::v2::FendrixProtocolData;
using ProtocolV3 = ::data::protocol::fendrix::v3::FendrixProtocolData;
using AssayV1 = ::data::assay::fendrix::v1::FendrixAssayData;
using AssayV2 = ::data::assay::fendrix::v2::FendrixAssayData;
using AssayV3 = ::data::assay::fendrix::v3::FendrixAssayData;

// The keys of a JSON object text, in the order written.
inline std::vector<std::string> object_keys(const std::string& text)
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

} // namespace orv::test::fendrix_records
