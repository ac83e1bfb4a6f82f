// Every engine of the plate layout tests stores and offers the 96-well
// absorbance and fluorescence protocols, so that the real protocol
// controller creates the plate protocols the editor works on.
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
