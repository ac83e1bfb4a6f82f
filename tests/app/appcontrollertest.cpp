// The application controller: the newest writer of the database and the
// warning about a database from a newer version, its notifications, the
// feature flags and the customer-edition branding by the reference number of
// a reader listed by the device manager over the test driver plug-in.
#include "app/applog.h"
#include "logcapture.h"
#include "smalldisk.h"
#include "signalwait.h"
#include "tempdir.h"
#include "tests/data/scopedlanguage.h"
#include "tests/device/testdevicelist.h"

#include "appcontroller.h"
#include "data/applicationsettings.h"
#include "foundation/data/database.h"
#include "foundation/data/unstoreddocuments.h"
#include "foundation/device/devicemodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app_controller_test {
namespace {

namespace fdata = orv::foundation::data;
using orv::devices::Device;
using orv::test::TestDeviceList;
using CustomApplication = data::ApplicationSettings::CustomApplication;

// The running application's name and version as start-up sets them, for the
// length of one test.
class ScopedApplicationIdentity
{
public:
    // The initializers read the old name and version before the body replaces them, so the
    // destructor can put back whatever was set before the test.
    ScopedApplicationIdentity()
        : m_name(QCoreApplication::applicationName())
        , m_version(QCoreApplication::applicationVersion())
    {
        QCoreApplication::setApplicationName(QStringLiteral("Pimrose"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2026.6.0.1"));
    }
    ~ScopedApplicationIdentity()
    {
        QCoreApplication::setApplicationName(m_name);
        QCoreApplication::setApplicationVersion(m_version);
    }
    // A copy would restore the saved values a second time, possibly while another object still
    // relies on the replaced ones.
    ScopedApplicationIdentity(const ScopedApplicationIdentity&) = delete;
    ScopedApplicationIdentity& operator=(const ScopedApplicationIdentity&) = delete;

private:
    QString m_name;
    QString m_version;
};

// GoogleTest builds a new fixture object for each test, so the identity, the device list and the
// settings below start afresh every time. The database file lies in the folder `temp`.
class AppControllerTest : public orv::test::TempDirTest
{
protected:
    // Several tests below count messages in the application log, so it is switched on before any
    // test body runs.
    AppControllerTest() { orv::test::enable_app_log(); }

    // Stores one document as the program `name` at `version` into the
    // database file of the test, which then records that writer.
    void write_as(const std::string& name, const std::string& version)
    {
        // The id joins name and version, as in "Pimrose2026.7", so writers that differ in either
        // leave separate documents instead of replacing one another's. The connection is a local
        // and is gone when the function returns.
        fdata::Database writer("pmr_db", fdata::DatabaseModifier{name, version}, temp.fs_path());
        writer.store(nlohmann::json{{"id", name + version}, {"last_modified", 0}}, "protocol", "pmr");
    }

    // Makes a new connection at each call, under the same name and version that
    // ScopedApplicationIdentity gives the application. Keep the two alike: the tests take this
    // connection to be the running version's.
    std::shared_ptr<fdata::Database> database()
    {
        return std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"},
                                                 temp.fs_path());
    }

    // Store the writers a test needs before calling this: the controller reads them while it is
    // constructed, and the tests look at its notifications straight afterwards.
    std::shared_ptr<AppController> make_controller()
    {
        return std::make_shared<AppController>(database(), list.manager, settings);
    }

    // Declared first, so the name and version are in place before the device list and the settings
    // are built, and are put back only after both are destroyed.
    ScopedApplicationIdentity identity;
    TestDeviceList list;
    // Shared with the controller, so a test sees a change of branding by asking this object
    // directly.
    std::shared_ptr<data::ApplicationSettings> settings = std::make_shared<data::ApplicationSettings>();
};

// Works on lists written by hand, so no database file is involved. The cases count on the fixture
// having named the application "Pimrose"; the entry "pimrose" shows that the match is
// case-sensitive.
TEST_F(AppControllerTest, NewestWriterIsTheFirstOfTheGreatestVersionNamedLikeTheApplication)
{
    using Writers = std::vector<fdata::DatabaseModifier>;
    struct Case
    {
        const char* name;
        Writers writers;
        // Empty when no writer bears the application's name, however great the other versions are.
        std::optional<fdata::DatabaseModifier> newest;
    };
    // Versions compare number by number: 2026.6.0.1 beats 2026.5 because 6 is greater than 5, and
    // 2026.6.0.1.1 beats 2026.6.0.1 by its extra number. "nightly" loses to 2020.1 whichever of
    // the two comes first, so the order of the list decides only between equals.
    const std::vector<Case> cases{
        {"no writers", {}, std::nullopt},
        {"other programs only", {{"Kelvant Suite", "9999"}, {"pimrose", "2027"}}, std::nullopt},
        {"other programs ignored", {{"Pimrose", "2026.7"}, {"Other", "9999"}}, fdata::DatabaseModifier{"Pimrose", "2026.7"}},
        {"greater later version wins", {{"Pimrose", "2026.5"}, {"Pimrose", "2026.6.0.1"}},
         fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}},
        {"smaller later version loses", {{"Pimrose", "2026.6.0.1"}, {"Pimrose", "2026.5"}},
         fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}},
        // Equal numbers: the suffix is ignored and the earlier writer stays.
        {"equal versions keep the first", {{"Pimrose", "2026.6-beta"}, {"Pimrose", "2026.6-rc"}},
         fdata::DatabaseModifier{"Pimrose", "2026.6-beta"}},
        {"non-numeric version is replaced", {{"Pimrose", "nightly"}, {"Pimrose", "2020.1"}},
         fdata::DatabaseModifier{"Pimrose", "2020.1"}},
        {"non-numeric version never wins", {{"Pimrose", "2020.1"}, {"Pimrose", "nightly"}},
         fdata::DatabaseModifier{"Pimrose", "2020.1"}},
        {"longer version is greater", {{"Pimrose", "2026.6.0.1"}, {"Pimrose", "2026.6.0.1.1"}},
         fdata::DatabaseModifier{"Pimrose", "2026.6.0.1.1"}},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure message; without it a failure in the loop would not
        // tell which case it belongs to.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detail::newest_modifier(c.writers), c.newest);
    }
}

TEST_F(AppControllerTest, DatabaseFromANewerVersionRaisesOneWarningNamingThatVersion)
{
    // 2026.7 exceeds the running 2026.6.0.1 at the second number. "Other" carries a far greater
    // version, yet it must neither add a warning nor be the version the message names.
    write_as("Pimrose", "2026.7");
    write_as("Other", "9999");
    // Set before the controller is made, because the warning is raised during construction and
    // then already holds its finished text.
    const orv::test::ScopedLanguage english("en_US");
    const auto controller = make_controller();
    const QList<AppNotification> notifications = controller->notifications();
    // ASSERT and not EXPECT: calling first() on an empty list is invalid, so the test has to stop
    // here if there is no warning.
    ASSERT_EQ(notifications.size(), 1);
    EXPECT_EQ(notifications.first().type, AppNotification::Type::Warning);
    EXPECT_EQ(notifications.first().title, qtTrId("notification-title-database-from-future-version"));
    EXPECT_EQ(notifications.first().message,
              qtTrId("notification-message-database-from-future-version").arg(QStringLiteral("2026.7")));
    // The literal English is compared as well because qtTrId() returns the id itself when no
    // translation is loaded: the lookups above would then match on both sides and prove nothing
    // about the wording.
    EXPECT_EQ(notifications.first().title,
              QStringLiteral("A database from a future application version has been detected."));
    EXPECT_EQ(notifications.first().message,
              QStringLiteral("This application's protocol and result database was used by a newer version. Some "
                             "data may be missing, but will become available again when version 2026.7 or a newer "
                             "version is reinstalled."));
}

TEST_F(AppControllerTest, DatabaseOfThisOrOlderVersionsRaisesNothing)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> writers;
        qsizetype warnings;
    };
    // The last case is the counter-check: a single extra number makes 2026.6.0.1.1 newer than the
    // running version, which shows that this set-up can raise a warning and that the zeros above
    // it mean something.
    const std::vector<Case> cases{
        {"same and older", {{"Pimrose", "2026.6.0.1"}, {"Pimrose", "2026.5"}}, 0},
        {"other program newer", {{"Morlace Lab", "9999"}}, 0},
        {"non-numeric", {{"Pimrose", "future"}}, 0},
        {"longer", {{"Pimrose", "2026.6.0.1.1"}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a folder of its own, since in the fixture's folder the writers of the
        // earlier cases would still be recorded.
        const orv::test::TempDir folder;
        // Opened under the running version before the listed writers and kept open to the end of
        // the case, so they join a database that is already in use.
        fdata::Database fresh("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, folder.fs_path());
        for (const auto& [name, version] : c.writers) {
            fdata::Database writer("pmr_db", fdata::DatabaseModifier{name, version}, folder.fs_path());
            writer.store(nlohmann::json{{"id", name + version}, {"last_modified", 0}}, "protocol", "pmr");
        }
        // Built by hand because make_controller() would open the database in the fixture's folder
        // and not the one of this case.
        const auto controller = std::make_shared<AppController>(
            std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"},
                                              folder.fs_path()),
            list.manager, settings);
        EXPECT_EQ(controller->notifications().size(), c.warnings);
    }
}

TEST_F(AppControllerTest, UnreadableWritersAreLoggedAndRaiseNothing)
{
    // A newer writer is stored on purpose: were the writers readable, a warning would be due. The
    // empty list further down is therefore the result of the failed reading and not of an old
    // database.
    write_as("Pimrose", "2026.7");
    // Opened before the table is replaced, so what fails later is the query on this connection and
    // not the opening of the file.
    const auto opened = database();
    // Another connection replaces the documents table by one the writer query
    // cannot read, so reading the writers throws.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((temp.fs_path() / "pmr_db.sqlite3").c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "DROP TABLE documents; CREATE TABLE documents (other TEXT);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    // Confirms the premise: if reading the writers still worked, the checks below would say
    // nothing about the failure.
    ASSERT_ANY_THROW(opened->modifiers());

    // The capture starts after the direct call above, so the one message counted is the
    // controller's own.
    orv::test::LogCapture logs;
    const auto controller = std::make_shared<AppController>(opened, list.manager, settings);
    EXPECT_TRUE(controller->notifications().isEmpty());
    EXPECT_EQ(logs.count(spdlog::level::err, "Reading the database's writers failed: "), 1);
}

TEST_F(AppControllerTest, ClosingRemovesOneNotificationAndIgnoresIndicesOutsideTheList)
{
    const auto controller = make_controller();
    QSignalSpy changes(controller.get(), &AppController::notifications_changed);
    const AppNotification first{.title = "one", .message = "first", .type = AppNotification::Type::Error};
    const AppNotification second{.title = "two", .message = "second", .type = AppNotification::Type::Info};
    controller->add_notification(first);
    // The first notification is passed as a named object and this one as a temporary, so both ways
    // of calling are covered.
    controller->add_notification(AppNotification(second));
    EXPECT_EQ(changes.size(), 2);
    // With two entries the valid indices are 0 and 1, so 2 is the first one past the end. It must
    // leave the list as it is and emit no change signal.
    controller->close_notification(2);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(controller->notifications(), (QList<AppNotification>{first, second}));
    controller->close_notification(0);
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(controller->notifications(), QList<AppNotification>{second});
    // Reads through the meta-object system, as QML does, so the declared property has to give the
    // same list as the getter.
    EXPECT_EQ(controller->property("notifications").value<QList<AppNotification>>(), QList<AppNotification>{second});
}

TEST_F(AppControllerTest, AddingLogsTheNotificationAtDebugLevel)
{
    const auto controller = make_controller();
    orv::test::LogCapture logs;
    controller->add_notification(AppNotification{.title = "T", .message = "M", .type = AppNotification::Type::Warning});
    // The value 7 is converted to the enumeration without having been given a name here, and the
    // log is expected to show the number where the call above shows "Warning".
    controller->add_notification(AppNotification{.title = "U", .message = "N", .type = AppNotification::Type(7)});
    EXPECT_EQ(logs.count(spdlog::level::debug, "Adding AppNotification:\nTitle: \tT\nMessage:\tM\nType:\tWarning"), 1);
    EXPECT_EQ(logs.count(spdlog::level::debug, "Adding AppNotification:\nTitle: \tU\nMessage:\tN\nType:\t7"), 1);
}

TEST_F(AppControllerTest, FeatureFlagsAnswerAsASet)
{
    using Feature = AppController::Feature;
    const auto controller = make_controller();
    struct Step
    {
        const char* name;
        // Without a change the step only looks at the flags, which is how the initial state is
        // checked.
        std::optional<std::pair<Feature, bool>> change;
        bool none;
        bool protocols;
        bool all;
    };
    // The order matters, as each step starts from the flags the one before has left. With
    // Protocols alone enabled, None is false because something is set, and All is false because
    // not everything is. Enabling None adds no flag, so the fourth step expects the same three
    // answers as the third.
    const std::vector<Step> steps{
        {"initially all", std::nullopt, false, true, true},
        {"all cleared", std::pair{Feature::All, false}, true, false, false},
        {"protocols enabled", std::pair{Feature::Protocols, true}, false, true, false},
        {"none enabled changes nothing", std::pair{Feature::None, true}, false, true, false},
        {"protocols cleared", std::pair{Feature::Protocols, false}, true, false, false},
        {"all enabled", std::pair{Feature::All, true}, false, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.change)
            controller->setFeatureEnabled(step.change->first, step.change->second);
        EXPECT_EQ(controller->hasFeature(Feature::None), step.none);
        EXPECT_EQ(controller->hasFeature(Feature::Protocols), step.protocols);
        EXPECT_EQ(controller->hasFeature(Feature::All), step.all);
    }
    // -1 is the integer with every bit set. The last step has to bring all of them back after the
    // earlier ones cleared them, not just the bits that have names.
    EXPECT_EQ(controller->features(), -1);
}

TEST_F(AppControllerTest, BrandingFollowsTheReferenceNumberALaterReaderReports)
{
    // The steps below act on the scripts of both readers, so the test cannot go on unless both
    // were offered.
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1")),
                            TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-2"))},
                           2));
    // Starts from a known value, so the first step is a real switch from None to Morlace.
    settings->set_custom_application(CustomApplication::None);
    const auto controller = make_controller();
    // Changes what the test reader reports and leaves the settings alone: the new number has to
    // come through the device list and the controller to have any effect.
    auto set_reference = [&](const char* serial, const QVariant& reference) {
        list.script(QString::fromLatin1(serial))->setFeatureDescriptor(Device::DF_ReferenceNumber, reference);
    };
    struct Step
    {
        const char* name;
        const char* serial;
        QVariant reference;
        CustomApplication expected;
    };
    // The reader that reported last decides, not any reader present: in the second step ORV-1
    // still has 417, but the 416 of ORV-2 switches to None. Each step expects a different value
    // from the step before, so the wait below cannot be satisfied by what was already there. Keep
    // that alternation when adding a step.
    const std::vector<Step> steps{
        {"customer edition", "ORV-1", QStringLiteral("XR KTV 417"), CustomApplication::Morlace},
        {"another reader's other number", "ORV-2", QStringLiteral("XR KTV 416"), CustomApplication::None},
        {"customer edition again", "ORV-2", QStringLiteral("XR KTV 417"), CustomApplication::Morlace},
        {"case matters", "ORV-1", QStringLiteral("xr ktv 417"), CustomApplication::None},
        {"back", "ORV-1", QStringLiteral("XR KTV 417"), CustomApplication::Morlace},
        {"no number", "ORV-1", QVariant(), CustomApplication::None},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        set_reference(step.serial, step.reference);
        // Polls for the value, since the change need not have reached the settings when the
        // descriptor's setter returns.
        EXPECT_TRUE(orv::test::wait_for([&] { return settings->custom_application() == step.expected; }));
    }
}

TEST_F(AppControllerTest, OtherRolesOrAnEmptyRoleListLeaveTheBrandingAlone)
{
    ASSERT_TRUE(list.offer({TestDeviceList::info(orv::test::testPimroseDriverUri, QStringLiteral("ORV-1"))}, 1));
    // The matching number is in place before the controller exists, so from here on only the lack
    // of a suitable signal keeps the branding at None.
    list.script(QStringLiteral("ORV-1"))->setFeatureDescriptor(Device::DF_ReferenceNumber,
                                                               QStringLiteral("XR KTV 417"));
    settings->set_custom_application(CustomApplication::None);
    const auto controller = make_controller();
    // Nothing is looked at on construction.
    EXPECT_EQ(settings->custom_application(), CustomApplication::None);
    // Counts switches as well as checking the value, so a change to Morlace and back again would
    // not go unnoticed.
    QSignalSpy switches(settings.get(), &data::ApplicationSettings::custom_application_changed);
    auto* model = list.manager->device_model();
    const QModelIndex row = model->index(0, 0);
    // Emitted by hand on the model, which gives control over the exact roles: the data of the row
    // stays the same throughout.
    emit model->dataChanged(row, row, {orv::foundation::device::DeviceModel::NameRole});
    // By Qt's convention an empty role list means that any role may have changed; the controller
    // is nevertheless expected not to switch on it.
    emit model->dataChanged(row, row, {});
    EXPECT_EQ(switches.size(), 0);
    // The row and its number are the same as before and only the role differs, which shows that
    // the two signals above were ignored for their roles and not for want of a matching number.
    // The setting is checked as soon as the emission returns, without a wait.
    emit model->dataChanged(row, row, {orv::foundation::device::DeviceModel::RefNoRole});
    EXPECT_EQ(settings->custom_application(), CustomApplication::Morlace);
}

TEST_F(AppControllerTest, SingletonHandsOutTheRegisteredInstanceWhileItLives)
{
    auto controller = make_controller();
    controller->register_qml_instance();
    QJSEngine engine;
    // The QML engine argument is null, so the instance must come from the registration above.
    EXPECT_EQ(AppController::create(nullptr, &engine), controller.get());
    // With C++ ownership the JavaScript engine never deletes the object, which the shared pointer
    // here would otherwise delete a second time.
    EXPECT_EQ(QJSEngine::objectOwnership(controller.get()), QJSEngine::CppOwnership);
    EXPECT_EQ(controller->property("settings").value<data::ApplicationSettings*>(), settings.get());
    // Drops the test's reference. The null answer that follows shows that the registration neither
    // keeps the controller alive nor hands out a pointer to a destroyed one.
    controller.reset();
    EXPECT_EQ(AppController::create(nullptr, &engine), nullptr);
}

// A refused write raises one error banner that names the document and the
// cause in the user's words, in every language; asking to store again
// answers whether everything is stored.
TEST_F(AppControllerTest, RefusedWritesRaiseAnErrorNamingTheDocumentAndTheCause)
{
    struct Case
    {
        const char* name;
        fdata::UnstoredDocument document;
        QString title;
        QString message;
    };
    // The reason text is the same in all the cases, but only the message for the cause Other
    // quotes it, in brackets; the other causes have wording of their own.
    const auto document = [](std::string collection, bool removal, fdata::StoreFailureCause cause) {
        return fdata::UnstoredDocument{.scope = "pmr", .collection = std::move(collection), .id = "id-1",
                                       .name = "Lactate", .removal = removal, .never_stored = false,
                                       .cause = cause, .reason = "database or disk is full"};
    };
    // The title depends on whether a store or a deletion was refused, not on the cause, so three
    // of the cases share this one.
    const QString not_stored = QStringLiteral("A document could not be stored.");
    const QString stored_later = QStringLiteral(". It stays listed and is stored as soon as storing works again.");
    const std::vector<Case> cases{
        {"assay, disk full", document("assay", false, fdata::StoreFailureCause::DiskFull), not_stored,
         "The result 'Lactate' could not be stored: the disk is full" + stored_later},
        {"protocol, read-only", document("protocol", false, fdata::StoreFailureCause::ReadOnly), not_stored,
         "The protocol 'Lactate' could not be stored: the database file cannot be written (it is read-only)"
             + stored_later},
        {"protocol deleted, locked", document("protocol", true, fdata::StoreFailureCause::Locked),
         QStringLiteral("A document could not be deleted."),
         QStringLiteral("The protocol 'Lactate' could not be deleted from the database: another program keeps the "
                        "database locked. It is deleted as soon as storing works again.")},
        {"assay, other cause", document("assay", false, fdata::StoreFailureCause::Other), not_stored,
         "The result 'Lactate' could not be stored: the database reported an error (database or disk is full)"
             + stored_later},
    };
    // Stays in force for the whole loop, as the expected titles and messages in the table are
    // English.
    const orv::test::ScopedLanguage english("en_US");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto controller = make_controller();
        const auto unstored = std::make_shared<fdata::UnstoredDocuments>();
        controller->watch_unstored_documents(unstored);
        // The callback given to failed() is the next attempt to store. It holds this flag by
        // reference, so setting the flag to true later makes that attempt succeed.
        bool database_takes_it = false;
        unstored->failed(c.document, [&database_takes_it] { return database_takes_it; });
        EXPECT_TRUE(controller->notifications().isEmpty()) << "raised once the action is over";
        // The banner is raised by a posted event, after the code that caused the refusal has
        // finished. This delivers the event at once, without running an event loop.
        QCoreApplication::sendPostedEvents();
        const QList<AppNotification> notifications = controller->notifications();
        ASSERT_EQ(notifications.size(), 1);
        EXPECT_EQ(notifications.first().type, AppNotification::Type::Error);
        EXPECT_EQ(notifications.first().title, c.title);
        EXPECT_EQ(notifications.first().message, c.message);
        EXPECT_EQ(controller->unstored_documents(), 1);

        // A second refusal of the same write raises nothing more.
        unstored->failed(c.document, [&database_takes_it] { return database_takes_it; });
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(controller->notifications().size(), 1);
        // Tries the waiting write again through its callback: false while the flag is false, then
        // true once it is set, and with that the count falls from 1 to 0.
        EXPECT_FALSE(controller->store_unstored_documents());
        database_takes_it = true;
        EXPECT_TRUE(controller->store_unstored_documents());
        EXPECT_EQ(controller->unstored_documents(), 0);
    }
    // Every catalogue words the banner itself.
    for (const char* language : {"de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pt_PT", "zh_CN"}) {
        SCOPED_TRACE(language);
        const orv::test::ScopedLanguage translated(language);
        const auto controller = make_controller();
        const auto unstored = std::make_shared<fdata::UnstoredDocuments>();
        controller->watch_unstored_documents(unstored);
        // Reuses the first case, a result on a full disk; the attempt never succeeds, so the
        // banner stays up for the checks.
        unstored->failed(cases.front().document, [] { return false; });
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(controller->notifications().size(), 1);
        // A title equal to the English one would mean that the catalogue lacks it. The document's
        // name is the user's own and must appear unchanged in whatever language.
        EXPECT_NE(controller->notifications().first().title, cases.front().title);
        EXPECT_TRUE(controller->notifications().first().message.contains(QStringLiteral("Lactate")));
    }
}

// Refusals of one kind and cause share one banner that names their number
// and every document; it follows the documents still waiting and is
// withdrawn once they are all stored.
TEST_F(AppControllerTest, RefusalsOfOneCauseShareABannerWithdrawnOnceStored)
{
    const orv::test::ScopedLanguage english("en_US");
    const auto controller = make_controller();
    const auto unstored = std::make_shared<fdata::UnstoredDocuments>();
    controller->watch_unstored_documents(unstored);
    // One flag for each document, so the test can choose which of the waiting writes the next
    // attempt lets through.
    std::map<std::string, bool> writable;
    const auto refuse = [&](const std::string& name, fdata::StoreFailureCause cause) {
        writable[name] = false;
        // The callback outlives this call, so it copies `name`, while it holds `writable` by
        // reference to see the flags change later.
        unstored->failed(fdata::UnstoredDocument{.scope = "pmr", .collection = "protocol", .id = name,
                                                 .name = name, .removal = false, .never_stored = false,
                                                 .cause = cause, .reason = "disk I/O error"},
                         [&writable, name] { return writable[name]; });
    };
    // All three are refused before any event is delivered, so a single banner covers them and
    // lists them in the order of refusal.
    for (const char* name : {"Lactate", "Glucose", "Urea"})
        refuse(name, fdata::StoreFailureCause::DiskFull);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(controller->notifications().size(), 1);
    EXPECT_EQ(controller->notifications().first().title, QStringLiteral("3 documents could not be stored."));
    EXPECT_EQ(controller->notifications().first().message,
              QStringLiteral("'Lactate', 'Glucose', 'Urea' could not be stored: the disk is full. They stay listed "
                             "and are stored as soon as storing works again."));

    // Another cause gets a banner of its own behind the first one, and with a single document in
    // it the title falls back to the singular.
    refuse("Creatinine", fdata::StoreFailureCause::Locked);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(controller->notifications().size(), 2);
    EXPECT_EQ(controller->notifications().last().title, QStringLiteral("A document could not be stored."));

    // One of three disk-full documents gets through: its banner now counts 2, the one for the
    // locked document is unchanged, and the answer is false because three documents still wait. No
    // events are delivered here, so the banners have to be up to date when the call returns.
    writable["Lactate"] = true;
    EXPECT_FALSE(controller->store_unstored_documents());
    ASSERT_EQ(controller->notifications().size(), 2);
    EXPECT_EQ(controller->notifications().first().title, QStringLiteral("2 documents could not be stored."));

    // With its last two documents stored the disk-full banner goes, and the one for Creatinine
    // moves up to be the first. The answer remains false on account of that document alone.
    writable["Glucose"] = writable["Urea"] = true;
    EXPECT_FALSE(controller->store_unstored_documents());
    ASSERT_EQ(controller->notifications().size(), 1);
    EXPECT_TRUE(controller->notifications().first().message.contains(QStringLiteral("'Creatinine'")));

    writable["Creatinine"] = true;
    EXPECT_TRUE(controller->store_unstored_documents());
    EXPECT_TRUE(controller->notifications().isEmpty());
}

// The quit question names the documents and gives the advice of each cause
// among them, and only that.
TEST_F(AppControllerTest, QuitAdviceFollowsTheCausesOfTheDocuments)
{
    using Cause = fdata::StoreFailureCause;
    // The words are searched for as parts of the message, so the read-only entry can stop before
    // the end of its sentence. The cause Other has no entry and no case below.
    const std::map<Cause, QString> advice{
        {Cause::ReadOnly, QStringLiteral("Make the database file writable again")},
        {Cause::DiskFull, QStringLiteral("Free some disk space.")},
        {Cause::Locked, QStringLiteral("Close the program that holds the database.")},
    };
    struct Case
    {
        const char* name;
        std::vector<Cause> causes;
        QString opening;
    };
    // The last case has the disk-full cause twice: its advice must still appear once and not once
    // for each document. The names in the openings are the ones the loop makes from the index, D0
    // for the first.
    const std::vector<Case> cases{
        {"read-only", {Cause::ReadOnly}, QStringLiteral("1 document could not be stored, even now: 'D0'.")},
        {"full", {Cause::DiskFull}, QStringLiteral("1 document could not be stored, even now: 'D0'.")},
        {"locked", {Cause::Locked}, QStringLiteral("1 document could not be stored, even now: 'D0'.")},
        {"full and locked", {Cause::DiskFull, Cause::Locked, Cause::DiskFull},
         QStringLiteral("3 documents could not be stored, even now: 'D0', 'D1', 'D2'.")},
    };
    const orv::test::ScopedLanguage english("en_US");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto controller = make_controller();
        const auto unstored = std::make_shared<fdata::UnstoredDocuments>();
        controller->watch_unstored_documents(unstored);
        for (std::size_t i = 0; i < c.causes.size(); ++i) {
            const std::string name = "D" + std::to_string(i);
            unstored->failed(fdata::UnstoredDocument{.scope = "pmr", .collection = "protocol", .id = name,
                                                     .name = name, .cause = c.causes[i]},
                             [] { return false; });
        }
        // Asked for without delivering the posted events first: the message is built from the
        // documents waiting, so it does not depend on a banner having been raised.
        const QString message = controller->unstored_documents_message();
        EXPECT_TRUE(message.startsWith(c.opening)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Then quit again."))) << message.toStdString();
        for (const auto& [cause, words] : advice) {
            // Checks the advice that must be absent too: for a locked database alone, the words
            // about disk space and about making the file writable have to occur 0 times.
            const bool among = std::find(c.causes.begin(), c.causes.end(), cause) != c.causes.end();
            EXPECT_EQ(message.count(words), among ? 1 : 0) << message.toStdString();
        }
    }
}

// Overwrites the root page of the documents table of the closed file: nothing
// stored in it can be read any more.
void damage_documents_table(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    // A failing ASSERT leaves only this function, which has to return void for that, and the
    // calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = 'documents'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const int page = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    // The connection is closed before the file is changed behind SQLite's back, so no cached page
    // of this connection can hide the damage.
    sqlite3_close(raw);
    QFile damaged(QString::fromStdString(file.string()));
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so page 5 starts at (5 - 1) * 4096 = 16384. The calculation holds
    // for SQLite's default page size of 4096 bytes.
    ASSERT_TRUE(damaged.seek(qint64{page - 1} * 4096));
    // The first byte of a table page states its kind, and 0x5a is none of the kinds SQLite knows,
    // so the page is refused. The overwrite stays within the page and leaves the file's size as it
    // was; the file is closed when `damaged` goes out of scope.
    damaged.write(QByteArray(4096, '\x5a'));
}

// A damaged database on a full disk: the banner says that it could not be
// rescued and how much room the rescue needs, in every catalogue's words.
TEST_F(AppControllerTest, DamagedDatabaseWithoutRoomForItsRescueSaysHowMuchRoomItNeeds)
{
    const std::filesystem::path folder = temp.fs_path() / "disk";
    std::filesystem::create_directories(folder);
    // A small file system of its own lets the test run out of space without filling the machine's
    // disk. Where none can be mounted, the test is skipped and does not fail.
    const auto disk = orv::test::SmallDisk::mount_on(folder.string());
    if (!disk)
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    {
        // The inner block ends the writer's life before the damage is done, since
        // damage_documents_table() needs a closed file.
        fdata::Database writer("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, folder);
        for (int number = 0; number < 12; ++number)
            writer.store(nlohmann::json{{"id", "doc-" + std::to_string(number)}, {"last_modified", ""},
                                        {"text", std::string(1500, 'x')}},
                         "protocol", "pmr");
    }
    damage_documents_table(folder / "pmr_db.sqlite3");
    // The message has to name twice this size: a file of 40960 bytes would need 81920. It is
    // measured here, while no connection of the test is open.
    const std::uintmax_t size = std::filesystem::file_size(folder / "pmr_db.sqlite3");
    // Room for the shared-memory index that opening the file makes, no more.
    disk->fill_leaving(64 * 1024);

    // All the languages open the same damaged file, so each round relies on the one before not
    // having rescued it: a repaired database would leave nothing to report.
    for (const char* language : {"en_US", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR", "pt_PT", "zh_CN"}) {
        SCOPED_TRACE(language);
        const orv::test::ScopedLanguage translated(language);
        const auto database =
            std::make_shared<fdata::Database>("pmr_db", fdata::DatabaseModifier{"Pimrose", "2026.6.0.1"}, folder);
        const auto controller = std::make_shared<AppController>(database, list.manager, settings);
        // Goes to the damaged table, and is expected to answer with no documents instead of
        // throwing. The notifications are fetched only after it, when the controller must have
        // heard of the failure.
        EXPECT_TRUE(database->load(100, "protocol", "pmr", "last_user_modified").empty());
        const QList<AppNotification> notifications = controller->notifications();
        ASSERT_EQ(notifications.size(), 1);
        EXPECT_EQ(notifications.first().type, AppNotification::Type::Error);
        // QLocale() is the default locale of the moment, so the expected size is written by the
        // rules in force for this round; 81920 bytes read "80.00 KiB" in English.
        EXPECT_TRUE(notifications.first().message.contains(QLocale().formattedDataSize(static_cast<qint64>(2 * size))))
            << notifications.first().message.toStdString();
        if (std::string(language) == "en_US") {
            EXPECT_EQ(notifications.first().title, QStringLiteral("The database is damaged and could not be rescued."));
            EXPECT_TRUE(notifications.first().message.startsWith(
                QStringLiteral("There is not enough free room on the disk to rescue it")))
                << notifications.first().message.toStdString();
        } else {
            // For the other languages it is enough that the title differs from the English one,
            // which fails if a catalogue has no translation for it.
            EXPECT_NE(notifications.first().title, QStringLiteral("The database is damaged and could not be rescued."));
        }
    }
}

} // namespace
} // namespace app_controller_test
