#pragma once

#include "kelvantrecordtesthelpers.h"

#include "data/assay/fendrix/v1/fendrixassaydata.h"
#include "data/assay/fendrix/v2/fendrixassaydata.h"
#include "data/assay/fendrix/v3/fendrixassaydata.h"
#include "data/protocol/fendrix/v1/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v2/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v3/fendrixprotocoldata.h"
#include "foundation/data/record/codec.h"

namespace orv::test::fendrix_records {

using ProtocolV1 = ::data::protocol::fendrix::v1::FendrixProtocolData;
using ProtocolV2 = ::data::protocol::fendrix::v2::FendrixProtocolData;
using ProtocolV3 = ::data::protocol::fendrix::v3::FendrixProtocolData;
using AssayV1 = ::data::assay::fendrix::v1::FendrixAssayData;
using AssayV2 = ::data::assay::fendrix::v2::FendrixAssayData;
using AssayV3 = ::data::assay::fendrix::v3::FendrixAssayData;
using kelvant_records::expect_golden_round_trip;
using kelvant_records::keys_of;

} // namespace orv::test::fendrix_records
