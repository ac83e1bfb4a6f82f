// Every engine of the test programs that compile this file stores and
// offers the 96-well absorbance and fluorescence protocols besides the
// single-sample ones: a new protocol starts undecided and takes the reader
// model a test chooses, and the real protocol controller creates the plate
// protocols that the plate editors work on.
#include "data/applicationsettings.h"
#include "platereadertypes.h"
#include "viewrig.h"

#include <QQmlEngine>

namespace orv::test {

namespace {

const ViewRigExtension plate_reader_protocols_extension([](QQmlEngine&, ViewRig& rig) {
    using Type = ::data::ApplicationSettings::ProtocolType;
    offer_plate_reader_types(rig, {Type::Kelvant, Type::Fendrix});
});

} // namespace

} // namespace orv::test
