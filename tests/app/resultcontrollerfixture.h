#pragma once

// The result controller over the start-up's data managers on a database in a
// temporary folder, the assay persistence manager and the application
// settings, with single-sample assays (and, where a test asks for one, a
// 96-well absorbance assay) stored in the assay list.
#include "app/applog.h"
#include "app/testassay.h"
#include "tempdir.h"
#include "tests/data/scopedlanguage.h"

#include "data/applicationsettings.h"
#include "data/assay/assaylistmodel.h"
#include "data/assay/kelvant/kelvantassay.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/persistence/assaypersistencemanager.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "resultcontroller.h"
#include "runui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace result_controller_test {

using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using ExportFormat = ResultController::ExportFormat;
namespace fdata = orv::foundation::data;

class ResultControllerTest : public orv::test::TempDirTest
{
protected:
    ResultControllerTest()
    {
        orv::test::enable_app_log();
        run_ui_register_data_managers(*protocol_registry, *assay_registry, database);
        persistence = data::persistence::create_assay_persistence_manager(assay_registry);
        controller = std::make_shared<ResultController>(assay_registry, settings, persistence);
    }

    ~ResultControllerTest() override
    {
        controller.reset();
        // Plots released with deleteLater go before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    data::PimroseAssayDataManager& assay_manager() const
    {
        return *data::find_pimrose_assay_data_manager(*assay_registry);
    }

    // A new single-sample assay listed first and stored, of a 405 nm protocol
    // that `configure` may change first.
    std::shared_ptr<PimroseAssay> stored_assay(const std::string& name,
                                               const std::function<void(PimroseProtocol&)>& configure = {})
    {
        PimroseProtocol protocol;
        protocol.set_name(name + " protocol");
        protocol.set_wavelength(405);
        if (configure)
            configure(protocol);
        auto assay = assay_manager().data_model().emplace_row(0, protocol);
        assay->set_name(name);
        return assay;
    }

    // A 96-well absorbance assay listed first and stored, in a plate assay
    // manager registered with the controller's registry.
    std::shared_ptr<data::assay::kelvant::KelvantAssay> stored_plate_assay(const std::string& name)
    {
        fdata::register_data_manager<data::KelvantAssayDataManager>(*assay_registry, database, data::assay_collection,
                                                                    "kvt");
        data::protocol::kelvant::KelvantProtocol protocol;
        protocol.set_name(name + " protocol");
        auto assay = data::find_kelvant_assay_data_manager(*assay_registry)->data_model().emplace_row(0, protocol);
        assay->set_name(name);
        return assay;
    }

    // The assay the controller's assay list offers under `name`, as a view
    // picks it; null when none is listed.
    data::assay::BaseAssay* listed_assay(const QString& name) const
    {
        const auto* list = controller->assays();
        for (int row = 0; row < list->rowCount(); ++row) {
            const QModelIndex index = list->index(row, 0);
            if (index.data(data::assay::AssayListModel::NameRole).toString() == name) {
                return qobject_cast<data::assay::BaseAssay*>(
                    index.data(data::assay::AssayListModel::AssayRole).value<QObject*>());
            }
        }
        return nullptr;
    }

    QUrl url_of(const QString& name) const { return QUrl::fromLocalFile(temp.file(name)); }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    orv::test::ScopedLanguage language{"en_US"};
    std::shared_ptr<fdata::Database> database = std::make_shared<fdata::Database>(
        "pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, temp.fs_path());
    std::shared_ptr<fdata::DataManagerRegistry> protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<fdata::DataManagerRegistry> assay_registry = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<data::persistence::AssayPersistenceManager> persistence;
    std::shared_ptr<data::ApplicationSettings> settings = std::make_shared<data::ApplicationSettings>();
    std::shared_ptr<ResultController> controller;
};

} // namespace result_controller_test
