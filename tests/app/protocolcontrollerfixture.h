#pragma once

// The protocol controller over the device manager with the test driver
// plug-in, the real data managers and protocol persistence manager on a
// database in a temporary folder, the real job manager and settings from an
// empty store. An extra assay manager lists test assays, so that similar
// assays can be found without running readouts.
#include "app/applog.h"
#include "app/testassay.h"
#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"
#include "tests/device/testdevicelist.h"

#include "data/applicationsettings.h"
#include "data/assay/assaylistmodel.h"
#include "data/documentdatamanagers.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/undecided/undecidedprotocol.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanager.h"
#include "foundation/data/datamanagerregistry.h"
#include "protocolcontroller.h"
#include "readout/jobmanager.h"
#include "runui.h"

#include <QSettings>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace protocol_controller_test {

namespace fdata = orv::foundation::data;
using data::protocol::fendrix::FendrixProtocol;
using data::protocol::kelvant::KelvantProtocol;
using data::protocol::pimrose::PimroseProtocol;
using data::protocol::undecided::UndecidedProtocol;
using orv::devices::Device;
using orv::test::TestDeviceList;
using ProtocolType = ProtocolController::ProtocolType;
using Names = std::vector<std::string>;

// A data manager whose list holds test assays in the assay list's roles.
class TestAssayManager : public fdata::BaseDataManager
{
public:
    QAbstractItemModel* model() override { return &list; }

    void add(const std::shared_ptr<orv::test::TestAssay>& assay, const QString& name)
    {
        auto* item = new QStandardItem;
        item->setData(QVariant::fromValue<data::assay::BaseAssay*>(assay.get()), data::assay::AssayListModel::AssayRole);
        item->setData(name, data::assay::AssayListModel::NameRole);
        list.appendRow(item);
        assays.push_back(assay);
    }

    QStandardItemModel list;
    std::vector<std::shared_ptr<orv::test::TestAssay>> assays;
};

class ProtocolControllerTest : public orv::test::TempDirTest
{
protected:
    ProtocolControllerTest()
    {
        orv::test::enable_app_log();
        QSettings().clear();
        settings = std::make_unique<data::ApplicationSettings>();
        run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
        assay_registry->add_manager(test_assays);
        persistence = data::persistence::create_protocol_persistence_manager(protocol_registry);
    }

    ~ProtocolControllerTest() override
    {
        controller.reset();
        jobs.reset();
    }

    void make_controller()
    {
        controller = std::make_shared<ProtocolController>(list.manager, protocol_registry, assay_registry, jobs,
                                                          persistence, settings.get());
    }

    // The plate kinds' managers, which start-up does not register.
    void register_plate_managers()
    {
        fdata::register_data_manager<data::KelvantProtocolDataManager>(*protocol_registry, database,
                                                                      data::protocol_collection, "kvt");
        fdata::register_data_manager<data::FendrixProtocolDataManager>(*protocol_registry, database,
                                                                      data::protocol_collection, "fdx");
    }

    // The settings know exactly these types (the build itself offers only
    // the single-sample one).
    void know_types(const QList<ProtocolType>& types)
    {
        data::detail::use_available_protocol_types_for_tests(
            *settings, {ProtocolType::Pimrose, ProtocolType::Kelvant, ProtocolType::Brenlo, ProtocolType::Sorvik,
                        ProtocolType::Fendrix, ProtocolType::Undecided});
        for (const ProtocolType type : types)
            settings->add_protocol_type(type);
    }

    template <typename Manager>
    std::shared_ptr<Manager> manager() const
    {
        return fdata::find_data_manager<Manager>(*protocol_registry);
    }

    // A new stored protocol of the manager's kind at the end of its list.
    template <typename Manager>
    auto stored(const std::string& name)
    {
        auto& rows = manager<Manager>()->data_model();
        const int row = rows.rowCount();
        EXPECT_TRUE(rows.insertRows(row, 1));
        auto protocol = rows.rows.at(row);
        protocol->set_name(name);
        return protocol;
    }
    std::shared_ptr<PimroseProtocol> stored_pimrose(const std::string& name, int wavelength = 405)
    {
        auto protocol = stored<data::PimroseProtocolDataManager>(name);
        protocol->set_wavelength(wavelength);
        return protocol;
    }
    std::shared_ptr<UndecidedProtocol> stored_undecided(const std::string& name)
    {
        return stored<data::UndecidedProtocolDataManager>(name);
    }

    // Whether the database holds the document in the scope.
    bool in_database(const boost::uuids::uuid& id, const std::string& scope) const
    {
        return database->contains(fdata::datastorage_detail::id_text(id), data::protocol_collection, scope);
    }

    // The controller's change signals, by name, in emission order.
    void journal_signals()
    {
        const std::vector<std::pair<void (ProtocolController::*)(), std::string>> watched{
            {&ProtocolController::workflow_steps_model_changed, "steps"},
            {&ProtocolController::fitting_parameter_model_changed, "fitting"},
            {&ProtocolController::evaluation_variable_model_changed, "variables"},
            {&ProtocolController::current_protocol_changed, "protocol"},
            {&ProtocolController::validation_model_changed, "validation"},
            {&ProtocolController::protocol_imported, "imported"},
        };
        for (const auto& [signal, name] : watched)
            QObject::connect(controller.get(), signal, controller.get(), [this, name] { emitted.push_back(name); });
    }

    // Lists a single-sample reader offering `wavelengths` and a 96-well
    // absorbance reader.
    void list_readers(const QList<int>& wavelengths = {405, 450})
    {
        ASSERT_TRUE(list.offer_absorbance_readers(wavelengths));
    }

    // The "compatible" values of the compatible devices, row by row.
    std::vector<bool> compatibility() const
    {
        std::vector<bool> values;
        auto* devices = controller->current_compatible_devices();
        for (int row = 0; row < devices->rowCount(); ++row)
            values.push_back(devices->index(row, 0).data(device::CompatibleDeviceModel::CompatibleRole).toBool());
        return values;
    }

    // The names of the protocol list's rows, in its order.
    Names listed_names() const
    {
        Names names;
        auto* protocols = controller->protocols();
        for (int row = 0; row < protocols->rowCount(); ++row)
            names.push_back(protocols->index(row, 0).data(data::protocol::ProtocolListModel::NameRole)
                                .toString()
                                .toStdString());
        return names;
    }

    TestDeviceList list;
    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<fdata::DataManagerRegistry> assay_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<TestAssayManager> test_assays = std::make_shared<TestAssayManager>();
    std::shared_ptr<readout::JobManager> jobs = std::make_shared<readout::JobManager>(assay_registry);
    std::unique_ptr<data::ApplicationSettings> settings;
    std::shared_ptr<data::persistence::ProtocolPersistenceManager> persistence;
    std::shared_ptr<ProtocolController> controller;
    Names emitted;
};

} // namespace protocol_controller_test
