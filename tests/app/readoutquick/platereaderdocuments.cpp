// Every engine of the quick setup tests stores and offers the 96-well
// absorbance protocols and assays besides the single-sample ones, so that a
// test can make a plate protocol current on the readout page.
#include "data/applicationsettings.h"
#include "platereadertypes.h"
#include "viewrig.h"

#include <QQmlEngine>

namespace orv::test {

namespace {

const ViewRigExtension plate_reader_documents_extension([](QQmlEngine&, ViewRig& rig) {
    using Type = ::data::ApplicationSettings::ProtocolType;
    offer_plate_reader_types(rig, {Type::Kelvant}, PlateDocuments::ProtocolsAndAssays);
});

} // namespace

} // namespace orv::test
