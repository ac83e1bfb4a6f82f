#pragma once

// Firmware update packages for the driver's tests: the simulator's package
// writer, with the manifest pieces and the hostile changes of a package from
// outside, under this namespace.
#include "tools/readersim/package/firmwarepackage.h"

namespace orv::test::orvane {

using tools::readersim::dropCentralDirectory;
using tools::readersim::espFile;
using tools::readersim::espImage;
using tools::readersim::FirmwarePackage;
using tools::readersim::PackageBytes;
using tools::readersim::packageBytes;
using tools::readersim::packageCrc32;
using tools::readersim::patchStatedSize;
using tools::readersim::readerPackage;
using tools::readersim::ReaderPackage;
using tools::readersim::stmImage;
using tools::readersim::truncatePackage;
using tools::readersim::versionedImage;

} // namespace orv::test::orvane
