// Times the database writes of a one-cuvette readout on the window's thread,
// as the job makes them through the assay data manager: the new assay listed
// and stored, named, given its device and protocol meta data, started, its
// one reading added, finished. Once on a free database and once while
// another connection holds the database's write lock for the whole readout,
// as another program in the middle of a long write would; the refused writes
// wait in the unstored documents. Each figure is the median of several
// readouts, each on a fresh database.
#include "bench/support/benchmark.h"

#include "appversion.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/documentdatamanagers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/unstoreddocuments.h"
#include "foundation/util/timepoint.h"
#include "runui.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace fdata = orv::foundation::data;
using clock_type = std::chrono::steady_clock;
using seconds = std::chrono::duration<double>;

constexpr int readouts = 5;

// Another connection's write lock on the file while it lives.
class WriteLock
{
public:
    explicit WriteLock(const std::string& file)
    {
        sqlite3_open(file.c_str(), &m_db);
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~WriteLock()
    {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* m_db = nullptr;
};

// One readout's writes; the time they took and how many writes were refused.
std::pair<seconds, std::size_t> one_readout(bool locked)
{
    QTemporaryDir folder;
    const auto database = std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", app_version},
                                                            folder.path().toStdString());
    const auto protocols = std::make_shared<fdata::DataManagerRegistry>();
    const auto assays = std::make_shared<fdata::DataManagerRegistry>();
    const auto unstored = std::make_shared<fdata::UnstoredDocuments>();
    run_ui_register_data_managers(*protocols, *assays, database, unstored);
    data::protocol::pimrose::PimroseProtocol protocol;
    protocol.set_name("One cuvette");
    protocol.set_wavelength(405);
    std::unique_ptr<WriteLock> lock;
    if (locked)
        lock = std::make_unique<WriteLock>(database->file().string());

    const auto start = clock_type::now();
    const auto assay = data::find_pimrose_assay_data_manager(*assays)->data_model().emplace_row(0, protocol);
    assay->set_name(protocol.name());
    assay->add_info_meta_data({{"device-type", "Pimrose (PMR-100-200)"}, {"device-serial-number", "ORV12345"}});
    assay->populate_protocol_meta();
    assay->add_internal_meta_data({{"app-version", app_version}, {"device-firmware-version", "3.1.4"}});
    assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
    assay->add_measurement({.value = 0.25, .timestamp = orv::foundation::util::current_timepoint(), .quantity = {}},
                           data::UnknownLabel{.name = "Sample #1", .short_name = "S1"});
    assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
    const seconds took = clock_type::now() - start;
    return {took, unstored->count()};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    spdlog::set_level(spdlog::level::off);
    for (const bool locked : {false, true}) {
        std::vector<seconds> samples;
        std::size_t waiting = 0;
        for (int run = 0; run < readouts; ++run) {
            const auto [took, unstored] = one_readout(locked);
            samples.push_back(took);
            waiting = unstored;
        }
        orv::bench::report(locked ? "one-cuvette readout, write lock held by another connection"
                                  : "one-cuvette readout, free database",
                           fmt::format("{} (documents waiting afterwards: {})",
                                       orv::bench::format_duration(orv::bench::median(samples)), waiting));
    }
    return 0;
}
