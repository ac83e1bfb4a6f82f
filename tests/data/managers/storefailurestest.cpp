// Writes that the database refuses, produced for real: a full disk (a small
// file system of the test's own), a database file that is read-only when the
// program opens it, and a database that another connection keeps locked past
// the busy wait. For each, every action a user takes (a
// readout that finishes, a protocol edit, an import, a delete) reports its
// document, keeps it listed, and stores it once the cause is gone, so that
// a restart lists it with its measurements.
#include "data/documentdatamanagers.h"
#include "databaseinterference.h"
#include "data/persistence/protocolpersistencemanager.h"
#include "foundation/data/database.h"
#include "foundation/data/datamanagerregistry.h"
#include "foundation/data/persistence/serializabledatapersistor.h"
#include "foundation/data/unstoreddocuments.h"
#include "logcapture.h"
#include "runui.h"
#include "smalldisk.h"
#include "tempdir.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace store_failures_test {

namespace fdata = orv::foundation::data;
using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using fdata::StoreFailureCause;

using orv::test::SmallDisk;

// The file read-only (a read-only bind mount of it onto itself) while this
// lives, then writable again. The kernel refuses to make a file read-only
// while a program has it open for writing, so the database is opened anew
// under it, as a program started on a write-protected file opens it: SQLite
// then reads it and refuses every write.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(std::string file)
        : m_file(std::move(file))
    {
        EXPECT_EQ(::mount(m_file.c_str(), m_file.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        EXPECT_EQ(::mount(nullptr, m_file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    ~ReadOnlyFile() { ::mount(nullptr, m_file.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
    std::string m_file;
};

// The application's managers on one database, as the start-up makes them.
struct Application
{
    explicit Application(const std::string& folder)
        : database(std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"},
                                                     std::filesystem::path(folder)))
    {
        run_ui_register_data_managers(*protocols, *assays, database, unstored);
        QObject::connect(unstored.get(), &fdata::UnstoredDocuments::document_failed, unstored.get(),
                         [this](const fdata::UnstoredDocument& document) { reported.push_back(document); });
    }

    data::protocol::pimrose::PimroseProtocolModel& protocol_list()
    {
        return data::find_pimrose_protocol_data_manager(*protocols)->data_model();
    }
    data::assay::pimrose::PimroseAssayModel& assay_list()
    {
        return data::find_pimrose_assay_data_manager(*assays)->data_model();
    }

    std::shared_ptr<fdata::Database> database;
    std::shared_ptr<fdata::UnstoredDocuments> unstored = std::make_shared<fdata::UnstoredDocuments>();
    std::shared_ptr<fdata::DataManagerRegistry> protocols = std::make_shared<fdata::DataManagerRegistry>();
    std::shared_ptr<fdata::DataManagerRegistry> assays = std::make_shared<fdata::DataManagerRegistry>();
    std::vector<fdata::UnstoredDocument> reported;
};

// A way the database refuses writes, produced for real while it lasts.
struct Failure
{
    const char* name;
    StoreFailureCause cause;
    // Begins the failure (starting the application anew where it must); it
    // lasts while the answer lives.
    std::function<std::shared_ptr<void>(std::unique_ptr<Application>&, const std::string& folder)> begin;
};

std::string id_of(const fdata::common::v1::CommonBase& document)
{
    return fdata::datastorage_detail::id_text(document.id());
}

// A stored protocol named `name`, appended to the list.
std::shared_ptr<PimroseProtocol> add_protocol(Application& app, const std::string& name)
{
    PimroseProtocol protocol;
    protocol.set_name(name);
    return data::insert_pimrose_protocol_from_data(app.protocol_list(),
                                                   static_cast<int>(app.protocol_list().rows.size()), protocol.data());
}

std::shared_ptr<PimroseProtocol> listed_protocol(Application& app, const std::string& name)
{
    for (const auto& row : app.protocol_list().rows) {
        if (row->name() == name)
            return row;
    }
    return nullptr;
}

// What one user action did, for the checks after the restart.
struct Outcome
{
    std::string id;
    std::string name;
    std::string collection = data::protocol_collection;
    bool removal = false;
};

// One user action, done while the database refuses writes.
struct Action
{
    const char* name;
    // Done while the database still takes writes.
    std::function<void(Application&, const std::string& folder)> prepare;
    std::function<Outcome(Application&, const std::string& folder)> act;
    // Checked in a new application on the same database.
    std::function<void(Application&, const Outcome&)> check_after_restart;
};

data::assay::WellMeasurement reading(double value)
{
    return {.value = value, .timestamp = orv::foundation::util::current_timepoint(), .quantity = {}};
}

std::vector<Action> actions()
{
    return {
        {"a readout that finishes", [](Application& app, const std::string&) { add_protocol(app, "Method"); },
         [](Application& app, const std::string&) {
             // As a job does: the assay is listed at the start, named, filled
             // and finished.
             const auto assay = app.assay_list().emplace_row(0, *listed_protocol(app, "Method"));
             const std::string first_name = assay->name();
             assay->set_name("Readout");
             assay->add_measurement(reading(0.25), data::ControlLabel{.name = "Blank", .short_name = "B"});
             assay->add_measurement(reading(0.5), data::UnknownLabel{.name = "Sample", .short_name = "S"});
             assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
             return Outcome{id_of(*assay), first_name, data::assay_collection, false};
         },
         [](Application& app, const Outcome& outcome) {
             ASSERT_EQ(app.assay_list().rows.size(), 1);
             const auto& assay = *app.assay_list().rows.at(0);
             EXPECT_EQ(id_of(assay), outcome.id);
             EXPECT_EQ(assay.name(), "Readout");
             EXPECT_EQ(assay.measurement_count(0), 2u);
         }},
        {"a protocol edit", [](Application& app, const std::string&) { add_protocol(app, "Before"); },
         [](Application& app, const std::string&) {
             const auto protocol = listed_protocol(app, "Before");
             const std::string stored_before = app.database->load(id_of(*protocol), "protocol", "pmr");
             protocol->set_name("Edited");
             // What was stored before stays as it was.
             EXPECT_EQ(app.database->load(id_of(*protocol), "protocol", "pmr"), stored_before);
             EXPECT_EQ(listed_protocol(app, "Edited"), protocol);
             return Outcome{id_of(*protocol), "Edited"};
         },
         [](Application& app, const Outcome& outcome) {
             const auto protocol = listed_protocol(app, "Edited");
             ASSERT_TRUE(protocol);
             EXPECT_EQ(id_of(*protocol), outcome.id);
         }},
        {"an import",
         [](Application& app, const std::string& folder) {
             PimroseProtocol protocol;
             protocol.set_name("Imported");
             const auto exporter = data::persistence::create_protocol_persistence_manager(app.protocols);
             ASSERT_TRUE(exporter->export_entity(protocol, folder + "/../imported.orv1p"));
         },
         [](Application& app, const std::string& folder) {
             const auto importer = data::persistence::create_protocol_persistence_manager(app.protocols);
             const auto imported =
                 importer->import(folder + "/../imported.orv1p", data::persistence::ImportMode::AsNew);
             EXPECT_TRUE(imported);
             EXPECT_TRUE(listed_protocol(app, "Imported"));
             return Outcome{imported ? id_of(*imported) : std::string(), "Imported"};
         },
         [](Application& app, const Outcome& outcome) {
             const auto protocol = listed_protocol(app, "Imported");
             ASSERT_TRUE(protocol);
             EXPECT_EQ(id_of(*protocol), outcome.id);
         }},
        {"a delete", [](Application& app, const std::string&) { add_protocol(app, "Doomed"); },
         [](Application& app, const std::string&) {
             const auto protocol = listed_protocol(app, "Doomed");
             const Outcome outcome{id_of(*protocol), "Doomed", data::protocol_collection, true};
             app.protocol_list().remove_row(protocol->id());
             EXPECT_FALSE(listed_protocol(app, "Doomed"));
             return outcome;
         },
         [](Application& app, const Outcome& outcome) {
             EXPECT_FALSE(listed_protocol(app, "Doomed"));
             EXPECT_FALSE(app.database->contains(outcome.id, "protocol", "pmr"));
         }},
    };
}

std::vector<Failure> failures()
{
    return {
        // With the program's own busy wait: each refused write waits briefly.
        {"database locked past the busy wait", StoreFailureCause::Locked,
         [](std::unique_ptr<Application>&, const std::string& folder) -> std::shared_ptr<void> {
             return std::make_shared<orv::test::DatabaseWriteLock>(folder + "/pmr_db.sqlite3");
         }},
        // The small disk the database lives on is filled up.
        {"disk full", StoreFailureCause::DiskFull,
         [](std::unique_ptr<Application>&, const std::string&) { return std::shared_ptr<void>(); }},
        {"database file read-only", StoreFailureCause::ReadOnly,
         [](std::unique_ptr<Application>& app, const std::string& folder) -> std::shared_ptr<void> {
             app.reset();
             auto read_only = std::make_shared<ReadOnlyFile>(folder + "/pmr_db.sqlite3");
             app = std::make_unique<Application>(folder);
             return read_only;
         }},
    };
}

class StoreFailuresTest : public orv::test::TempDirTest
{
};

TEST_F(StoreFailuresTest, EachRefusedWriteIsReportedKeptAndDoneOnceTheCauseIsGone)
{
    for (const Failure& failure : failures()) {
        for (const Action& action : actions()) {
            SCOPED_TRACE(std::string(failure.name) + ", " + action.name);
            const std::string folder =
                (temp.fs_path() / (std::string(failure.name) + " " + action.name)).string();
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
            std::unique_ptr<SmallDisk> disk;
            if (failure.cause != StoreFailureCause::Locked) {
                disk = SmallDisk::mount_on(folder);
                if (!disk)
                    GTEST_SKIP() << "no file system of the test's own can be mounted here: " << std::strerror(errno);
            }
            Outcome outcome;
            {
                auto started = std::make_unique<Application>(folder);
                add_protocol(*started, "Bystander");
                action.prepare(*started, folder);
                ASSERT_TRUE(started->reported.empty());

                std::shared_ptr<void> cause = failure.begin(started, folder);
                if (failure.cause == StoreFailureCause::DiskFull)
                    disk->fill();
                Application& app = *started;
                outcome = action.act(app, folder);

                // Reported once, by name and cause; waiting for its write.
                ASSERT_EQ(app.reported.size(), 1u);
                const fdata::UnstoredDocument& reported = app.reported.front();
                EXPECT_EQ(reported.name, outcome.name);
                EXPECT_EQ(reported.id, outcome.id);
                EXPECT_EQ(reported.collection, outcome.collection);
                EXPECT_EQ(reported.removal, outcome.removal);
                EXPECT_EQ(reported.cause, failure.cause) << reported.reason;
                EXPECT_EQ(app.unstored->count(), 1u);

                // The cause goes; the next store of any document writes it.
                cause.reset();
                if (disk)
                    disk->free();
                listed_protocol(app, "Bystander")->set_name("Bystander, edited");
                EXPECT_EQ(app.unstored->count(), 0u);
                EXPECT_EQ(app.reported.size(), 1u);
            }
            Application restarted(folder);
            action.check_after_restart(restarted, outcome);
            EXPECT_TRUE(listed_protocol(restarted, "Bystander, edited"));
        }
    }
}

// A document whose store committed is stored, whatever failed after it: it
// is never reported, and a delete deletes it, also across a restart.
TEST_F(StoreFailuresTest, ACommittedDocumentIsStoredEvenWhenTheModifierRecordFails)
{
    struct Case
    {
        const char* name;
        bool deleted;
    };
    for (const Case& c : {Case{"kept", false}, Case{"deleted", true}}) {
        SCOPED_TRACE(c.name);
        const std::string folder = (temp.fs_path() / c.name).string();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        std::string id;
        {
            Application app(folder);
            orv::test::refuse_modifier_records(folder + "/pmr_db.sqlite3");
            id = id_of(*add_protocol(app, "Committed"));
            EXPECT_TRUE(app.reported.empty());
            EXPECT_EQ(app.unstored->count(), 0u);
            EXPECT_TRUE(app.database->contains(id, "protocol", "pmr"));
            if (c.deleted)
                app.protocol_list().remove_row(listed_protocol(app, "Committed")->id());
            EXPECT_EQ(app.database->contains(id, "protocol", "pmr"), !c.deleted);
        }
        Application restarted(folder);
        EXPECT_EQ(static_cast<bool>(listed_protocol(restarted, "Committed")), !c.deleted);
    }
}

} // namespace store_failures_test
