// Every engine of the device parameter tests stores and offers the 96-well
// absorbance and fluorescence protocols besides the single-sample ones, so
// that a new protocol starts undecided and takes the reader model a test
// chooses.
#include "app/appservices.h"
#include "data/applicationsettings.h"
#include "data/documentdatamanagers.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "viewrig.h"

#include <QQmlEngine>

namespace orv::test {

namespace {

const ViewRigExtension plate_reader_protocols_extension([](QQmlEngine&, ViewRig& rig) {
    using Type = ::data::ApplicationSettings::ProtocolType;
    AppServices& services = rig.services();
    orv::foundation::data::register_data_manager<::data::KelvantProtocolDataManager>(
        *services.protocol_registry, services.database, ::data::protocol_collection, "kvt");
    orv::foundation::data::register_data_manager<::data::FendrixProtocolDataManager>(
        *services.protocol_registry, services.database, ::data::protocol_collection, "fdx");
    ::data::detail::use_available_protocol_types_for_tests(*services.settings,
                                                           {Type::Pimrose, Type::Kelvant, Type::Fendrix});
    services.settings->register_protocol_type(static_cast<int>(Type::Kelvant));
    services.settings->register_protocol_type(static_cast<int>(Type::Fendrix));
});

} // namespace

} // namespace orv::test
