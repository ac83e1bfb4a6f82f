// Giving an undecided protocol its reader model: the refused calls as a
// table, the record migration per kind, a single-sample conversion end to end
// and a conversion whose store fails.
#include "protocolcontrollerfixture.h"

#include "undecidedprotocolmigration.h"

#include <sqlite3.h>

namespace protocol_controller_test {
namespace {

namespace module = orv::foundation::data::module;

// A text module with its own id and the urn.
module::v1::Text text_module(const std::string& urn)
{
    module::v1::Text text;
    text.id = orv::foundation::data::record::random_uuid();
    text.urn = urn;
    return text;
}

module::v1::WorkflowSteps steps_module(const std::string& urn)
{
    module::v1::WorkflowSteps steps;
    steps.id = orv::foundation::data::record::random_uuid();
    steps.urn = urn;
    return steps;
}

// An undecided record with three workflow-step modules, an empty blob list
// and no tables.
UndecidedProtocol::Record undecided_record()
{
    // The record covers three states of an optional list: filled, present but empty, and absent.
    // The migration treats them differently, and the checks below rely on each of them.
    UndecidedProtocol::Record record = UndecidedProtocol().data();
    record.common->workflow_steps = std::vector{steps_module("one"), steps_module("two"), steps_module("three")};
    record.common->texts = std::vector{text_module("draft.text")};
    record.common->blobs.emplace();
    record.common->tables.reset();
    return record;
}

// Reduces a module list to its urns in order, as the ids are random and can't be compared with
// fixed values. An absent list and an empty one both give an empty result, so callers check
// presence separately.
template <typename Entry>
std::vector<std::string> urns_of(const std::optional<std::vector<Entry>>& list)
{
    std::vector<std::string> urns;
    if (list)
        for (const Entry& entry : *list)
            urns.push_back(entry.urn);
    return urns;
}

// The order matters as well as the content: with a default list of "a", the migrated steps must
// read "a", "one", "two", "three". The defaults come from a separately built protocol, so the
// checks hold whatever modules a kind starts with.
template <typename Record>
void expect_appended_after_defaults(const Record& migrated, const Record& defaults,
                                    const UndecidedProtocol::Record& undecided)
{
    const auto& to = *migrated.common;
    const auto& from = *undecided.common;
    const auto& own = *defaults.common;
    auto expected_steps = urns_of(own.workflow_steps);
    for (const auto& urn : urns_of(from.workflow_steps))
        expected_steps.push_back(urn);
    EXPECT_EQ(urns_of(to.workflow_steps), expected_steps);
    auto expected_texts = urns_of(own.texts);
    expected_texts.push_back("draft.text");
    EXPECT_EQ(urns_of(to.texts), expected_texts);
    // Present though empty: the target's list is made present.
    ASSERT_TRUE(to.blobs.has_value());
    // Nothing was there to append, so the size stays that of the default list, or 0 where the
    // default record has none.
    EXPECT_EQ(to.blobs->size(), own.blobs ? own.blobs->size() : 0u);
    // Absent: the target keeps what its default record has.
    EXPECT_EQ(to.tables.has_value(), own.tables.has_value());
    EXPECT_EQ(to.assay_validations, own.assay_validations);
    EXPECT_TRUE(migrated.was_migrated());
    // The migrated record is a new document. With the undecided id it would collide with the one
    // it replaces, which is still stored when the conversion begins.
    EXPECT_NE(to.id, from.id);
    EXPECT_NE(to.id, own.id); // a default record of its own
}

TEST(UndecidedProtocolMigration, TheListsAreAppendedAfterTheDefaultRecordsOwn)
{
    const auto undecided = undecided_record();
    orv::test::enable_app_log();
    orv::test::LogCapture log;
    expect_appended_after_defaults(detail::migrate_undecided_to_pimrose(undecided), PimroseProtocol().data(),
                                   undecided);
    expect_appended_after_defaults(detail::migrate_undecided_to_kelvant(undecided), KelvantProtocol().data(),
                                   undecided);
    expect_appended_after_defaults(detail::migrate_undecided_to_fendrix(undecided), FendrixProtocol().data(),
                                   undecided);
    // Each migration logs the id of its source, not of its result, so the three calls give three
    // equal lines.
    EXPECT_EQ(log.count(spdlog::level::info,
                        "Migrating undecided protocol " + orv::foundation::data::record::uuid_text(undecided.common->id)
                            + " to target protocol type"),
              3);
}

TEST_F(ProtocolControllerTest, OnlyAnUndecidedProtocolIsConvertedAndOnlyToAModelWithAManager)
{
    const auto undecided = stored_undecided("Draft");
    make_controller();
    struct Case
    {
        bool undecided_current;
        int type;
        spdlog::level::level_enum level;
        std::string line; // empty: no line at all
    };
    // Types 2, 3 and 5 have no migration at all. Types 1 and 4 have one and lack just the manager,
    // because this test does not register the plate managers. Type 9 is no known type and is
    // ignored without a line, so the level in its row plays no part.
    const std::vector<Case> cases{
        {false, 0, spdlog::level::info, "Current protocol is not an UndecidedProtocol, skipping migration to type 0"},
        {true, 2, spdlog::level::warn, "No migration from Undecided to type 2"},
        {true, 3, spdlog::level::warn, "No migration from Undecided to type 3"},
        {true, 5, spdlog::level::warn, "No migration from Undecided to type 5"},
        {true, 1, spdlog::level::warn, "No manager available for protocol of type 1"},
        {true, 4, spdlog::level::warn, "No manager available for protocol of type 4"},
        {true, 9, spdlog::level::trace, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Selecting the protocol emits signals of its own, so it has to happen before the journal
        // starts.
        controller->set_current_protocol(c.undecided_current
                                             ? std::static_pointer_cast<data::protocol::BaseProtocol>(undecided)
                                             : nullptr);
        journal_signals();
        orv::test::LogCapture log;
        controller->set_current_protocol_type(c.type);
        if (c.line.empty())
            EXPECT_TRUE(log.messages().empty());
        else
            EXPECT_EQ(log.count(c.level, c.line), 1);
        // A refused conversion must go unnoticed: no signal, the same selection, and the undecided
        // document still in the database.
        EXPECT_TRUE(emitted.empty());
        EXPECT_EQ(controller->current_protocol(), c.undecided_current ? undecided.get() : nullptr);
        EXPECT_TRUE(in_database(undecided->id(), "undecided"));
        // Drops this round's journal connections from the controller. Left in place, they would
        // pile up, and a later round would record each signal more than once.
        QObject::disconnect(controller.get(), nullptr, controller.get(), nullptr);
    }

    // A single-sample protocol is not converted.
    controller->set_current_protocol(stored_pimrose("Lactate"));
    orv::test::LogCapture log;
    controller->set_current_protocol_type(ProtocolType::Kelvant);
    EXPECT_EQ(log.count(spdlog::level::info,
                        "Current protocol is not an UndecidedProtocol, skipping migration to type 1"),
              1);
}

TEST_F(ProtocolControllerTest, AConvertedProtocolReplacesTheUndecidedOneInListAndDatabase)
{
    stored_pimrose("Older");
    const auto undecided = stored_undecided("Draft");
    // The id is kept apart because the checks at the end look for it after the document has left
    // both list and database.
    const auto undecided_id = undecided->id();
    make_controller();
    controller->set_current_protocol(undecided);
    journal_signals();
    controller->set_current_protocol_type(ProtocolType::Pimrose);

    auto* converted = dynamic_cast<PimroseProtocol*>(controller->current_protocol());
    ASSERT_NE(converted, nullptr);
    EXPECT_NE(converted->id(), undecided_id);
    EXPECT_TRUE(converted->data().was_migrated());
    // These are the signals of a single change of the current protocol. A conversion that first
    // deselected the old protocol and then selected the new one would emit them twice.
    EXPECT_EQ(emitted, (Names{"steps", "fitting", "variables", "protocol", "validation"}));
    const auto& pimrose_rows = manager<data::PimroseProtocolDataManager>()->data_model().rows;
    ASSERT_EQ(pimrose_rows.size(), 2);
    // The new protocol stands before "Older", so a conversion inserts at the top just as creating
    // does.
    EXPECT_EQ(pimrose_rows.front().get(), converted);
    EXPECT_TRUE(in_database(converted->id(), "pmr"));
    EXPECT_EQ(manager<data::UndecidedProtocolDataManager>()->data_model().row_of(undecided_id), -1);
    EXPECT_FALSE(in_database(undecided_id, "undecided"));
    // "Older" and the converted protocol remain. A count of 3 would mean that the undecided one
    // was still listed.
    EXPECT_EQ(controller->protocols()->rowCount(), 2);
}

TEST_F(ProtocolControllerTest, AFluorescenceConversionGetsTheDefaultComponents)
{
    // The managers have to be registered before the controller is made; without the one for
    // fluorescence the conversion would be refused, as in the table test above.
    register_plate_managers();
    const auto undecided = stored_undecided("Draft");
    make_controller();
    controller->set_current_protocol(undecided);
    controller->set_current_protocol_type(static_cast<int>(ProtocolType::Fendrix));
    auto* converted = dynamic_cast<FendrixProtocol*>(controller->current_protocol());
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->unknown_components().size(), 1u);
    EXPECT_EQ(converted->control_components().size(), 1u);
    EXPECT_FALSE(in_database(undecided->id(), "undecided"));

    // A 96-well absorbance conversion gets none.
    const auto second = stored_undecided("Second");
    controller->set_current_protocol(second);
    controller->set_current_protocol_type(ProtocolType::Kelvant);
    auto* absorbance = dynamic_cast<KelvantProtocol*>(controller->current_protocol());
    ASSERT_NE(absorbance, nullptr);
    EXPECT_TRUE(absorbance->unknown_components().empty());
    EXPECT_TRUE(absorbance->control_components().empty());
}

TEST_F(ProtocolControllerTest, AConversionWhoseStoreFailsKeepsTheUndecidedProtocol)
{
    const auto undecided = stored_undecided("Draft");
    make_controller();
    controller->set_current_protocol(undecided);
    ASSERT_TRUE(in_database(undecided->id(), "undecided"));
    {
        // Behind the database's back, every single-sample protocol store fails.
        sqlite3* raw = nullptr;
        // This second connection opens the same database file. A trigger is stored in the file
        // itself, so it also applies to inserts made through the data manager's connection.
        ASSERT_EQ(sqlite3_open(temp.file(QStringLiteral("pmr_db.sqlite3")).toUtf8().constData(), &raw), SQLITE_OK);
        // The condition limits the refusal to the scope 'pmr', so the undecided document is left
        // alone. ABORT undoes the insert and reports an error, which reaches the controller as a
        // failed store.
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse_pmr BEFORE INSERT ON documents WHEN NEW.scope = 'pmr'"
                               " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    journal_signals();
    orv::test::LogCapture log;
    controller->set_current_protocol_type(ProtocolType::Pimrose);

    EXPECT_EQ(log.count(spdlog::level::err, "Failed to migrate protocol to type 0: "), 1);
    // No signal at all means that the new protocol was never made current, not even for a moment
    // before the failure.
    EXPECT_TRUE(emitted.empty());
    EXPECT_EQ(controller->current_protocol(), undecided.get());
    // The list must not keep a row for a protocol that is missing from the database.
    EXPECT_EQ(manager<data::PimroseProtocolDataManager>()->data_model().rowCount(), 0);
    // Row 0 and the stored record show that the undecided protocol is given up only after its
    // replacement has been stored.
    EXPECT_EQ(manager<data::UndecidedProtocolDataManager>()->data_model().row_of(undecided->id()), 0);
    EXPECT_TRUE(in_database(undecided->id(), "undecided"));
}

TEST_F(ProtocolControllerTest, TheStoredQueryOfADataManagerCountsAFailureAsNotStored)
{
    const auto protocol = stored_pimrose("Lactate");
    const auto pimrose = manager<data::PimroseProtocolDataManager>();
    EXPECT_TRUE(pimrose->is_stored(protocol->id()));
    EXPECT_FALSE(pimrose->is_stored(orv::foundation::data::record::random_uuid()));
    // Another kind's manager does not hold the document.
    EXPECT_FALSE(manager<data::UndecidedProtocolDataManager>()->is_stored(protocol->id()));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(temp.file(QStringLiteral("pmr_db.sqlite3")).toUtf8().constData(), &raw), SQLITE_OK);
    // With the table gone the query itself fails, which differs from a query that finds no row.
    ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE documents;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // The same id gave true above. The error comes back as false and not as an exception, so a
    // caller can't tell it from a document that was never stored.
    EXPECT_FALSE(pimrose->is_stored(protocol->id()));
}

} // namespace
} // namespace protocol_controller_test
