#pragma once

#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/wire.h"

#include "readoutrig/readerrig.h"
#include "signalwait.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv::test::orvane {

using namespace std::chrono_literals;
namespace sim = tools::readersim;
using devices::Device;
using devices::DeviceInfo;
using devices::orvane::hid::device::PimroseDevice;

// A Pimrose device on a simulated single-sample reader: the reader rig,
// made anew before each test.
class PimroseDeviceTest : public ::testing::Test, public ReaderRig
{
protected:
    void SetUp() override { create(); }
};

} // namespace orv::test::orvane
