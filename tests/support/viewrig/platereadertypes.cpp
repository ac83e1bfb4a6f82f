/*
 * Makes further plate reader types available to a view test besides Pimrose. For each supported
 * type it first registers the data managers on the rig's database and then tells the settings
 * about the type, so documents of a type have a manager by the time it is announced.
 */
#include "platereadertypes.h"

#include "app/appservices.h"
#include "data/documentdatamanagers.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "viewrig.h"

namespace orv::test {

void offer_plate_reader_types(ViewRig& rig, const QList<::data::ApplicationSettings::ProtocolType>& types,
                              PlateDocuments documents)
{
    using Type = ::data::ApplicationSettings::ProtocolType;
    using orv::foundation::data::register_data_manager;
    AppServices& services = rig.services();
    // Protocol managers are registered in either case; this decides only about the assay managers.
    const bool assays = documents == PlateDocuments::ProtocolsAndAssays;
    // Pimrose leads the list whatever the caller passes, and no manager is registered for it here.
    QList<Type> offered{Type::Pimrose};
    for (const Type type : types) {
        if (type == Type::Kelvant) {
            register_data_manager<::data::KelvantProtocolDataManager>(*services.protocol_registry, services.database,
                                                                      ::data::protocol_collection, "kvt");
            if (assays)
                register_data_manager<::data::KelvantAssayDataManager>(*services.assay_registry, services.database,
                                                                       ::data::assay_collection, "kvt");
        } else if (type == Type::Fendrix) {
            register_data_manager<::data::FendrixProtocolDataManager>(*services.protocol_registry, services.database,
                                                                      ::data::protocol_collection, "fdx");
            if (assays)
                register_data_manager<::data::FendrixAssayDataManager>(*services.assay_registry, services.database,
                                                                       ::data::assay_collection, "fdx");
        } else {
            // Skips Pimrose and types without a branch above, so Pimrose is not listed twice:
            // {Kelvant, Pimrose, Fendrix} ends as {Pimrose, Kelvant, Fendrix}.
            continue;
        }
        offered.append(type);
    }
    ::data::detail::use_available_protocol_types_for_tests(*services.settings, offered);
    // mid(1) leaves out the leading Pimrose, so only the added types are registered; with none
    // added the loop does not run.
    for (const Type type : offered.mid(1))
        services.settings->register_protocol_type(static_cast<int>(type));
}

} // namespace orv::test
