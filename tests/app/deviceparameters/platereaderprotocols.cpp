// Every engine of the device parameter tests stores and offers the 96-well
// absorbance and fluorescence protocols besides the single-sample ones, so
// that a new protocol starts undecided and takes the reader model a test
// chooses.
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
