// The protocol controller's commands with real data managers and the real
// protocol persistence manager on a temporary database: creating by the
// known types and the fallbacks, duplicating, deleting, importing and
// exporting, running on the readout rig and loading fitting parameters.
#include "protocolcontrollerfixture.h"

#include "data/persistence/assaypersistencemanager.h"
#include "filesizelimit.h"
#include "readoutrig/readoutrig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace protocol_controller_test {
namespace {

// Only a single known type with a creatable protocol decides the result. No type, several types
// and the single type Brenlo all lead to Undecided.
TEST_F(ProtocolControllerTest, CreatingFollowsTheOneKnownTypeAndFallsBackToUndecided)
{
    register_plate_managers();
    make_controller();
    struct Case
    {
        QList<ProtocolType> known;
        ProtocolType created;
    };
    const std::vector<Case> cases{
        {{}, ProtocolType::Undecided},
        {{ProtocolType::Pimrose}, ProtocolType::Pimrose},
        {{ProtocolType::Kelvant}, ProtocolType::Kelvant},
        {{ProtocolType::Fendrix}, ProtocolType::Fendrix},
        {{ProtocolType::Brenlo}, ProtocolType::Undecided},
        {{ProtocolType::Pimrose, ProtocolType::Kelvant}, ProtocolType::Undecided},
    };
    for (const Case& c : cases) {
        // A single type is traced by its enum value and a longer list by its negated length, so
        // the row with two types shows -2.
        SCOPED_TRACE(c.known.size() == 1 ? static_cast<int>(c.known.front()) : -c.known.size());
        // Each row begins afresh: the old controller goes first, then the stored settings are
        // emptied before a new settings object is made, and the new controller comes last, once
        // the types are known. In another order a type from the row before could decide this one.
        controller.reset();
        QSettings().clear();
        settings = std::make_unique<data::ApplicationSettings>();
        know_types(c.known);
        make_controller();
        // Protocols created by earlier rows stay in the managers, so the check is for one more
        // than before and not for a fixed count.
        const int listed = controller->protocols()->rowCount();
        controller->create_protocol();
        auto* created = controller->current_protocol();
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->type(), c.created);
        EXPECT_EQ(controller->protocols()->rowCount(), listed + 1);
        // The scope in the database must fit the created type, not the known one: the Brenlo row
        // is looked up under "undecided".
        EXPECT_TRUE(in_database(created->id(), c.created == ProtocolType::Pimrose   ? "pmr"
                                               : c.created == ProtocolType::Kelvant ? "kvt"
                                               : c.created == ProtocolType::Fendrix ? "fdx"
                                                                                    : "undecided"));
        // The cast gives null for the other kinds, so these two checks run in the Fendrix row
        // alone. They show that a new fluorescence protocol comes with one unknown and one control
        // component.
        if (auto* fluorescence = dynamic_cast<FendrixProtocol*>(created)) {
            EXPECT_EQ(fluorescence->unknown_components().size(), 1u);
            EXPECT_EQ(fluorescence->control_components().size(), 1u);
        }
    }
}

TEST_F(ProtocolControllerTest, ANewProtocolGoesToTheTopOfItsList)
{
    know_types({ProtocolType::Pimrose});
    stored_pimrose("Older");
    make_controller();
    controller->protocols()->set_sorting(data::DocumentSortFilterModel::SortByDate);
    controller->create_protocol();
    ASSERT_NE(controller->current_protocol(), nullptr);
    // These are the manager's own rows and not the sorted list the controller offers, so the front
    // entry shows where the protocol was inserted, whatever the sorting makes of it.
    const auto& rows = manager<data::PimroseProtocolDataManager>()->data_model().rows;
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.front().get(), controller->current_protocol());
    // Creating and selecting leave the flag set; the run tests further down show what clears it.
    EXPECT_TRUE(controller->current_protocol()->q_is_new());
}

// Takes the managers away step by step: first only the typed one is missing, then all of them, and
// last the known type goes too. The controller receives its registry when it is made, so a
// replaced registry takes effect only with a new controller.
TEST_F(ProtocolControllerTest, MissingManagersGiveTheFallbackLines)
{
    // A registry with only the undecided manager: the typed path fails.
    protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    run_ui_register_undecided_protocol_manager(*protocol_registry, database);
    know_types({ProtocolType::Pimrose});
    make_controller();
    orv::test::LogCapture log;
    controller->create_protocol();
    // Type 0 is Pimrose. The line names the type that failed, not the one that was created in its
    // place.
    EXPECT_EQ(log.count(spdlog::level::err, "Failed to create protocol of type 0, falling back to Undecided: "), 1);
    ASSERT_NE(controller->current_protocol(), nullptr);
    EXPECT_EQ(controller->current_protocol()->type(), ProtocolType::Undecided);

    // No protocol manager at all: nothing is created.
    protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    controller.reset();
    make_controller();
    // The capture spans several steps, so it is emptied here; otherwise the same line from the
    // first step would make the count 2.
    log.clear();
    controller->create_protocol();
    // Both attempts fail now: the typed one logs the fallback line, and the fallback then logs
    // that it found no manager either.
    EXPECT_EQ(log.count(spdlog::level::err, "Failed to create protocol of type 0, falling back to Undecided: "), 1);
    EXPECT_EQ(log.count(spdlog::level::err, "No manager found to create a new protocol for: "), 1);
    EXPECT_EQ(controller->current_protocol(), nullptr);

    // Without a known type the undecided path is the first one.
    controller.reset();
    // Clearing the settings forgets Pimrose, so the controller starts with Undecided, which is
    // type 5 in the line below. The fallback is still tried after that and fails as well, hence
    // both lines again.
    QSettings().clear();
    settings = std::make_unique<data::ApplicationSettings>();
    make_controller();
    log.clear();
    controller->create_protocol();
    EXPECT_EQ(log.count(spdlog::level::err, "Failed to create protocol of type 5, falling back to Undecided: "), 1);
    EXPECT_EQ(log.count(spdlog::level::err, "No manager found to create a new protocol for: "), 1);
}

TEST_F(ProtocolControllerTest, DuplicatingStoresANamedCopyWithANewIdAtTheTop)
{
    const auto original = stored_pimrose("Lactate", 450);
    original->q_set_supplier(QStringLiteral("ABC Labs"));
    make_controller();
    controller->duplicate_current_protocol(); // nothing current: nothing happens
    EXPECT_EQ(manager<data::PimroseProtocolDataManager>()->data_model().rowCount(), 1);

    // From here there is a current protocol. Each successful duplication makes the copy current,
    // which the later steps build on.
    controller->set_current_protocol(original);
    controller->duplicate_current_protocol();
    auto* copy = dynamic_cast<PimroseProtocol*>(controller->current_protocol());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Copy of Lactate");
    // The copy is a document of its own. With the original's id it would stand for the same record
    // in the database.
    EXPECT_NE(copy->id(), original->id());
    EXPECT_EQ(copy->wavelength(), 450);
    EXPECT_EQ(copy->q_supplier(), QStringLiteral("ABC Labs"));
    EXPECT_EQ(manager<data::PimroseProtocolDataManager>()->data_model().rows.front().get(), copy);
    EXPECT_TRUE(in_database(copy->id(), "pmr"));

    // The copy is the current protocol now, so it is the one copied, and the prefix is added a
    // second time.
    controller->duplicate_current_protocol();
    EXPECT_EQ(controller->current_protocol()->name(), "Copy of Copy of Lactate");

    // Undecided protocols are copied in their own list.
    controller->set_current_protocol(stored_undecided("Draft"));
    controller->duplicate_current_protocol();
    EXPECT_EQ(controller->current_protocol()->name(), "Copy of Draft");
    EXPECT_TRUE(in_database(controller->current_protocol()->id(), "undecided"));

    // A kind without a list of its own is not copied.
    orv::test::LogCapture log;
    // This test protocol is none of the kinds the controller has a list for. It can be made
    // current like any other, but duplicating ends with a warning and leaves the selection as it
    // was.
    auto other = orv::test::TestProtocol::create();
    controller->set_current_protocol(std::static_pointer_cast<data::protocol::BaseProtocol>(other));
    controller->duplicate_current_protocol();
    EXPECT_EQ(log.count(spdlog::level::warn, "Unsupported protocol type for duplication."), 1);
    EXPECT_EQ(controller->current_protocol(), other.get());
}

// Checks the order inside a deletion: views have to let go of the protocol before its row and its
// record disappear.
TEST_F(ProtocolControllerTest, DeletingDeselectsFirstThenRemovesTheDocument)
{
    const auto protocol = stored_pimrose("Lactate");
    const auto id = protocol->id();
    make_controller();
    controller->set_current_protocol(protocol);
    ASSERT_TRUE(in_database(id, "pmr"));
    journal_signals();
    bool listed_while_deselecting = false;
    // This slot runs while the deselection is being announced and asks whether the row is still
    // there. row_of() gives -1 for an unknown id, so the flag becomes true only if the removal
    // comes later.
    QObject::connect(controller.get(), &ProtocolController::current_protocol_changed, controller.get(), [&] {
        listed_while_deselecting = manager<data::PimroseProtocolDataManager>()->data_model().row_of(id) >= 0;
    });
    controller->delete_current_protocol();
    // One deselection emits exactly these five signals in this order. A second change of the
    // current protocol during the deletion would make the list longer.
    const Names order{"steps", "fitting", "variables", "protocol", "validation"};
    EXPECT_EQ(emitted, order);
    EXPECT_TRUE(listed_while_deselecting);
    EXPECT_EQ(controller->current_protocol(), nullptr);
    EXPECT_EQ(manager<data::PimroseProtocolDataManager>()->data_model().row_of(id), -1);
    EXPECT_FALSE(in_database(id, "pmr"));

    // An undecided protocol goes from its own list.
    const auto undecided = stored_undecided("Draft");
    // Deleting left nothing selected, so the next protocol has to be chosen before it can be
    // deleted.
    controller->set_current_protocol(undecided);
    controller->delete_current_protocol();
    EXPECT_FALSE(in_database(undecided->id(), "undecided"));

    // A protocol whose list is missing stays deselected.
    register_plate_managers();
    // The plate protocol is stored while its manager still exists, and then the registry is
    // replaced by an empty one. This leaves a valid current protocol that no manager can remove.
    const auto plate = stored<data::KelvantProtocolDataManager>("Plate");
    protocol_registry = std::make_shared<fdata::DataManagerRegistry>();
    controller.reset();
    make_controller();
    controller->set_current_protocol(plate);
    orv::test::LogCapture log;
    controller->delete_current_protocol();
    EXPECT_EQ(log.count(spdlog::level::err, "Now manager found to delete protocol from."), 1);
    // Deselecting comes before the search for a manager, so the selection is gone even though the
    // deletion could not be carried out.
    EXPECT_EQ(controller->current_protocol(), nullptr);
}

TEST_F(ProtocolControllerTest, AnExportedProtocolImportsAsANewCurrentProtocol)
{
    const auto protocol = stored_pimrose("Lactate", 450);
    make_controller();
    const QString file = temp.file(QStringLiteral("lactate.orv1p"));
    EXPECT_FALSE(controller->export_current_protocol(QUrl::fromLocalFile(file))); // nothing current
    controller->set_current_protocol(protocol);
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(file)));
    ASSERT_TRUE(QFile::exists(file));

    // The journal starts after the export, so it holds the signals of the import alone.
    journal_signals();
    ASSERT_TRUE(controller->import_protocol(QUrl::fromLocalFile(file)));
    auto* imported = dynamic_cast<PimroseProtocol*>(controller->current_protocol());
    ASSERT_NE(imported, nullptr);
    EXPECT_NE(imported, protocol.get());
    // The file comes from a protocol that is still in the list, so the import needs a new id to
    // exist beside it. Unlike a duplicate, it keeps the name unchanged.
    EXPECT_NE(imported->id(), protocol->id());
    EXPECT_EQ(imported->name(), "Lactate");
    EXPECT_EQ(imported->wavelength(), 450);
    // The import is announced last, when the new protocol is already current, so a listener can
    // take it from the controller.
    EXPECT_EQ(emitted.back(), "imported");
    EXPECT_EQ(manager<data::PimroseProtocolDataManager>()->data_model().rows.front().get(), imported);
}

// On a full file system a protocol export fails, to a new name and over an
// earlier file alike; the earlier file keeps every byte and nothing is left
// beside it. With room again the export is whole and imports.
TEST_F(ProtocolControllerTest, ExportToAFullFileSystemFailsAndKeepsTheEarlierFile)
{
    make_controller();
    controller->set_current_protocol(stored_pimrose("Lactate", 450));
    const QString earlier_file = temp.file(QStringLiteral("earlier.orv1p"));
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(earlier_file)));
    // The helper gets the export as a function from target path to success, which lets it try the
    // new name and the earlier file in the same way.
    orv::test::expect_full_file_system_keeps_earlier_file(
        temp.path(), temp.file(QStringLiteral("new.orv1p")), earlier_file,
        [&](const QString& target) { return controller->export_current_protocol(QUrl::fromLocalFile(target)); });
    // This is the name that failed on the full file system, so the success also shows that the
    // failed attempt does not block a later one.
    ASSERT_TRUE(controller->export_current_protocol(QUrl::fromLocalFile(temp.file(QStringLiteral("new.orv1p")))));
    EXPECT_TRUE(controller->import_protocol(QUrl::fromLocalFile(temp.file(QStringLiteral("new.orv1p")))));
}

TEST_F(ProtocolControllerTest, AFileThatIsNoProtocolDocumentImportsNothing)
{
    const auto protocol = stored_pimrose("Lactate");
    make_controller();
    controller->set_current_protocol(protocol);
    const QString file = temp.file(QStringLiteral("notes.orv1p"));
    {
        // The block closes the file, so the import below reads the finished text and not an empty
        // file.
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no archive");
    }
    journal_signals();
    const int listed = controller->protocols()->rowCount();
    // Two ways to fail: a file whose content is no archive, and a path where there is no file.
    // Both must return false without throwing.
    EXPECT_FALSE(controller->import_protocol(QUrl::fromLocalFile(file)));
    EXPECT_FALSE(controller->import_protocol(QUrl::fromLocalFile(temp.file(QStringLiteral("missing.orv1p")))));
    // The selection must not flicker: an import that cleared the current protocol and restored it
    // afterwards would leave signals here.
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(controller->current_protocol(), protocol.get());
    EXPECT_EQ(controller->protocols()->rowCount(), listed);
}

TEST_F(ProtocolControllerTest, ExportingToAUrlThatIsNoLocalFileWritesNothing)
{
    make_controller();
    controller->set_current_protocol(stored_pimrose("Lactate"));
    // A URL that is no local file has an empty local path. With only the file suffix added, that
    // would become ".orv1p" in the working directory, so this is where a stray export would turn
    // up.
    const QString bare = QDir::current().filePath(QStringLiteral(".orv1p"));
    // A file left by an earlier run would make the last check fail for no reason of this one.
    QFile::remove(bare);
    orv::test::LogCapture log;
    EXPECT_FALSE(controller->export_current_protocol(QUrl(QStringLiteral("https://example.org/lactate.orv1p"))));
    EXPECT_FALSE(controller->export_current_protocol(QUrl()));
    // One warning for each call: the web address and the empty URL are refused in the same way.
    EXPECT_EQ(log.count(spdlog::level::warn, "is not a local file"), 2);
    EXPECT_FALSE(QFile::exists(bare));
}

TEST_F(ProtocolControllerTest, LoadingFittingParametersNeedsAnAssayAndAProtocol)
{
    make_controller();
    const auto assay = orv::test::TestAssay::create();
    orv::test::LogCapture log;
    // The first call has an assay but no protocol, the second a protocol but no assay. Each logs
    // the same line, which gives the count of 2.
    controller->load_fitting_parameters_into_current_protocol(assay.get());
    controller->set_current_protocol(stored_pimrose("Lactate"));
    controller->load_fitting_parameters_into_current_protocol(nullptr);
    EXPECT_EQ(log.count(spdlog::level::warn,
                        "Cannot set fitting parameters in protocol, because assay or protocol is null."),
              2);
}

TEST_F(ProtocolControllerTest, RunningNeedsADeviceAndAProtocol)
{
    make_controller();
    orv::test::LogCapture log;
    // Device and protocol are both missing here, and the device is what gets reported. The missing
    // protocol is reported only by the next call, which has a device.
    controller->run_current_protocol(nullptr);
    EXPECT_EQ(log.count(spdlog::level::err,
                        "ProtocolController::run_current_protocol was called with a nullptr device"),
              1);
    orv::test::FakeDevice device(orv::test::fakeInfo());
    controller->run_current_protocol(&device);
    EXPECT_EQ(log.count(spdlog::level::err,
                        "A request to run the current protocol failed because there is no current protocol."),
              1);

    // A device that no list owns gets no job, and nothing is thrown at the caller.
    controller->set_current_protocol(stored_pimrose("Lactate"));
    // The spy is set up before the call, so a job announced during it could not be missed.
    QSignalSpy started(controller.get(), &ProtocolController::job_started);
    controller->run_current_protocol(&device);
    EXPECT_EQ(log.count(spdlog::level::err, "the device is not a listed device"), 1);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(controller->current_protocol()->q_is_new());
}

// The readout rig's real single-sample reader with the controller over the
// rig's registries and job manager.
class ProtocolControllerRunTest : public ::testing::Test, public orv::test::ReadoutRig
{
protected:
    // The reader is opened before the controller is made, so the controller starts with the rig's
    // device already there.
    void SetUp() override
    {
        orv::test::enable_app_log();
        openReader();
        controller = std::make_shared<ProtocolController>(devices.manager, protocol_registry, assay_registry,
                                                          job_manager, nullptr, nullptr);
    }
    // Lets go of the controller while the device list, the registries and the job manager it was
    // given still exist.
    void TearDown() override { controller.reset(); }

    orv::test::TestDeviceList devices;
    std::shared_ptr<ProtocolController> controller;
};

TEST_F(ProtocolControllerRunTest, RunningStartsAJobAndClearsTheNewFlag)
{
    auto& rows = protocol_manager()->data_model();
    // The row is inserted through the model and not through the controller, which gives a default
    // protocol that still carries the new flag.
    ASSERT_TRUE(rows.insertRows(0, 1));
    const auto protocol = rows.rows.front();
    protocol->set_name("Lactate");
    protocol->set_wavelength(405);
    ASSERT_TRUE(protocol->q_is_new());
    controller->set_current_protocol(protocol);

    QSignalSpy started(controller.get(), &ProtocolController::job_started);
    controller->run_current_protocol(device.get());
    // Asserted, not just expected, because the first entry is read below and would not exist in an
    // empty spy.
    ASSERT_EQ(started.size(), 1);
    const auto job = job_manager->job(*device);
    ASSERT_NE(job, nullptr);
    // The signal has to carry the very job the manager keeps for this device, not a second one.
    EXPECT_EQ(started.front().front().value<readout::Job*>(), job.get());
    EXPECT_FALSE(protocol->q_is_new());
}

TEST_F(ProtocolControllerRunTest, TheNewFlagIsClearedEvenWhenNoJobIsMade)
{
    auto& rows = fdata::find_data_manager<data::UndecidedProtocolDataManager>(*protocol_registry)->data_model();
    ASSERT_TRUE(rows.insertRows(0, 1));
    const auto protocol = rows.rows.front();
    // The flag is checked as set first; otherwise finding it cleared at the end would prove
    // nothing.
    ASSERT_TRUE(protocol->q_is_new());
    controller->set_current_protocol(protocol);
    QSignalSpy started(controller.get(), &ProtocolController::job_started);
    // The device is a listed one this time, so it is the undecided protocol that no job can be
    // made for. The flag goes all the same, which shows that clearing it does not depend on
    // success.
    controller->run_current_protocol(device.get());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(job_manager->job(*device), nullptr);
    EXPECT_FALSE(protocol->q_is_new());
}

} // namespace
} // namespace protocol_controller_test
