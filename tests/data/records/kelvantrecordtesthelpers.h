#pragma once

#include "pimroserecordtesthelpers.h"

#include "data/assay/kelvant/v1/kelvantassaydata.h"
#include "data/protocol/kelvant/v1/kelvantprotocoldata.h"

namespace orv::test::kelvant_records {

using ProtocolV1 = ::data::protocol::kelvant::v1::KelvantProtocolData;
using AssayV1 = ::data::assay::kelvant::v1::KelvantAssayData;

} // namespace orv::test::kelvant_records
