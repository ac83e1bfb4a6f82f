// The editing lock of the protocol base: the password digest in the stored
// restriction record, the hidden and read-only marks, and the restriction
// objects of the views, which refuse changes while the protocol is locked.
#include "protocolfixture.h"

#include <QCryptographicHash>
#include <QJSEngine>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace protocol_test {
namespace {

using data::protocol::RestrictionKey;
using data::protocol::RestrictionPolicy;
using orv::test::TestProtocol;
using RestrictionRecord = orv::foundation::data::module::v1::RestrictionPolicy;

// The urn by which a protocol finds its own record among the stored ones. A record with another
// urn is ignored, even if it holds a password.
constexpr const char* policy_urn = "orv.test.protocol.restriction_policy";

// Adds views of the stored record and of the log to the protocol fixture. The tests drive the
// protocol and then compare three things: the stored state, the journal of announcements and the
// logged lines.
class RestrictionTest : public ProtocolTest
{
protected:
    // Expects exactly one stored record and returns a reference into the protocol's state, which
    // shows later changes. A test that compares before and after must therefore take a copy.
    const RestrictionRecord& record() const
    {
        const auto& policies = protocol->state.common.restriction_policies;
        EXPECT_TRUE(policies.has_value());
        EXPECT_EQ(policies->size(), 1U);
        return policies->front();
    }

    // False means that no list of records was created at all, which is how the tests show that
    // reading or a refused call stores nothing.
    bool has_record() const { return protocol->state.common.restriction_policies.has_value(); }

    // Tells a created record from a reused one: the count stays 1 when a second mark or a lock
    // finds the record, and 0 when a matching one was loaded.
    int added_lines() const
    {
        return log->count(spdlog::level::debug,
                          fmt::format("Adding initial restriction policy to protocol {}", *protocol));
    }

    // Keeps the order and drops the other levels, so the debug line about a new record does not
    // disturb the comparison of unlock messages.
    std::vector<std::string> info_lines() const
    {
        std::vector<std::string> lines;
        for (const auto& message : log->messages()) {
            if (message.level == spdlog::level::info)
                lines.push_back(message.text);
        }
        return lines;
    }
};

// An independent SHA-256 of the password bytes followed by the salt text.
std::string expected_digest(const std::string& password, const std::string& salt)
{
    // The salt goes in as its text with hyphens, not as 16 raw bytes: for the password "a" the
    // hash covers "a" and then the 36 characters of the UUID. The result is lower-case hex, which
    // the stored digest must match exactly.
    const QByteArray bytes = QByteArray::fromStdString(password + salt);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// Accepts the 36-character form in lower case. The braces that QUuid::toString() adds by default
// would fail the match.
bool is_uuid_text(const std::string& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

TEST_F(RestrictionTest, ANewProtocolIsUnlockedWithoutMarks)
{
    EXPECT_FALSE(protocol->locked());
    // 0 to 17 are the 18 named keys, the same range that the RestrictionKeyName test lists.
    for (int key = 0; key <= 17; ++key) {
        EXPECT_FALSE(protocol->is_hidden_restriction(static_cast<RestrictionKey>(key)));
        EXPECT_FALSE(protocol->is_read_only_restriction(static_cast<RestrictionKey>(key)));
    }
    // An unlocked protocol answers true to whatever password it is given, even an empty one, and
    // does not log an attempt.
    EXPECT_TRUE(protocol->unlock("anything"));
    EXPECT_TRUE(protocol->unlock(""));
    // Asking for marks and unlocking must not create a record, or merely viewing a protocol would
    // change what is stored.
    EXPECT_FALSE(has_record());
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(RestrictionTest, AnEmptyPasswordIsRefusedAndStoresNothing)
{
    EXPECT_FALSE(protocol->lock(""));
    // The QString entry point has to refuse as well; a null QString becomes an empty password.
    EXPECT_FALSE(protocol->q_lock(QString()));
    EXPECT_FALSE(protocol->locked());
    EXPECT_FALSE(has_record());
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(RestrictionTest, TheFirstLockCreatesTheRecordAndStoresASaltedDigest)
{
    // One character is enough: apart from the empty password, no minimum length applies here.
    EXPECT_TRUE(protocol->lock("a"));
    EXPECT_TRUE(protocol->locked());
    const auto& stored = record();
    EXPECT_EQ(stored.urn, policy_urn);
    EXPECT_FALSE(stored.id.is_nil());
    EXPECT_TRUE(stored.policy_map.empty());
    EXPECT_TRUE(is_uuid_text(stored.salt)) << stored.salt;
    EXPECT_EQ(stored.password_sha256, expected_digest("a", stored.salt));
    // Locking is announced with the new value and also marks the protocol as modified, because the
    // stored record has changed.
    EXPECT_EQ(journal->entries(), then_marked_modified({"locked_changed(true)"}));
    EXPECT_EQ(added_lines(), 1);
}

TEST_F(RestrictionTest, AnExistingRecordIsLockedInPlace)
{
    // The mark creates the record before any password exists. The lock must then fill in this
    // record: a new one would change the id and lose the Logo entry.
    protocol->set_read_only_restriction(RestrictionKey::Logo, true);
    const auto id = record().id;
    ASSERT_TRUE(protocol->lock("a"));
    EXPECT_EQ(record().id, id);
    EXPECT_TRUE(record().policy_map.at("Logo").read_only);
    EXPECT_EQ(added_lines(), 1);
}

TEST_F(RestrictionTest, OnlyTheFirstRecordWithTheProtocolsUrnCounts)
{
    // Three records are set up: a foreign one with a password, the protocol's own without one, and
    // a second with the same urn and a password. Only the middle one may decide, so the protocol
    // counts as unlocked although both neighbours hold a digest.
    RestrictionRecord foreign;
    foreign.urn = "orv.other.protocol.restriction_policy";
    foreign.set_password("foreign");
    RestrictionRecord first;
    first.urn = policy_urn;
    RestrictionRecord second;
    second.urn = policy_urn;
    second.set_password("second");
    protocol->state.common.restriction_policies.emplace(std::vector<RestrictionRecord>{foreign, first, second});

    EXPECT_FALSE(protocol->locked());
    protocol->set_hidden_restriction(RestrictionKey::Supplier, true);
    // The mark lands in the record at index 1. The later record with the same urn stays empty, and
    // no new one is added.
    EXPECT_TRUE((*protocol->state.common.restriction_policies)[1].is_value_hidden("Supplier"));
    EXPECT_TRUE((*protocol->state.common.restriction_policies)[2].policy_map.empty());
    EXPECT_EQ(added_lines(), 0);
}

TEST_F(RestrictionTest, EachLockDrawsANewSalt)
{
    ASSERT_TRUE(protocol->lock("secret"));
    // A copy is needed, since record() refers to the live state that the next two calls overwrite.
    const RestrictionRecord first = record();
    ASSERT_TRUE(protocol->unlock("secret"));
    ASSERT_TRUE(protocol->lock("secret"));
    // The password is the same, so the different digest comes from the new salt alone.
    EXPECT_NE(record().salt, first.salt);
    EXPECT_NE(record().password_sha256, first.password_sha256);
    EXPECT_EQ(record().password_sha256, expected_digest("secret", record().salt));
}

TEST_F(RestrictionTest, ALockedProtocolCannotBeRelocked)
{
    ASSERT_TRUE(protocol->lock("secret"));
    const RestrictionRecord before = record();
    journal->clear();
    log->clear();
    // Even the right password is refused: a second lock would draw a new salt and replace the
    // stored digest. The comparison of whole records below covers both fields.
    EXPECT_FALSE(protocol->lock("secret"));
    EXPECT_FALSE(protocol->lock("other"));
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(RestrictionTest, TheRightPasswordUnlocks)
{
    ASSERT_TRUE(protocol->lock("secret"));
    journal->clear();
    log->clear();
    EXPECT_TRUE(protocol->unlock("secret"));
    EXPECT_FALSE(protocol->locked());
    // An empty digest is what makes the protocol unlocked. The record itself stays, with its salt
    // cleared too.
    EXPECT_TRUE(record().password_sha256.empty());
    EXPECT_TRUE(record().salt.empty());
    EXPECT_EQ(journal->entries(), then_marked_modified({"locked_changed(false)"}));
    EXPECT_EQ(info_lines(), (std::vector<std::string>{"Trying to unlock protocol...", "Unlock: success"}));
}

TEST_F(RestrictionTest, AWrongPasswordChangesNothing)
{
    ASSERT_TRUE(protocol->lock("secret"));
    const RestrictionRecord before = record();
    journal->clear();
    log->clear();
    // A different case, a trailing space, an empty text and a missing last letter: the password is
    // neither trimmed nor folded, and a matching beginning is not enough.
    for (const char* wrong : {"Secret", "secret ", "", "secre"}) {
        EXPECT_FALSE(protocol->unlock(wrong)) << wrong;
        EXPECT_EQ(info_lines(), (std::vector<std::string>{"Trying to unlock protocol...", "Unlock: password wrong"}));
        // Cleared in each round, so that the next comparison again finds exactly two lines.
        log->clear();
    }
    EXPECT_TRUE(protocol->locked());
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(RestrictionTest, PasswordsAreComparedAsUtf8Bytes)
{
    // Both texts look the same on screen but differ in bytes: the composed form has 5, ending in
    // c3 a9, the decomposed one 6, ending in cc 81. No Unicode normalisation takes place, so their
    // digests differ.
    const std::string composed = "caf\xc3\xa9";     // "café" with U+00E9
    const std::string decomposed = "cafe\xcc\x81"; // "cafe" followed by U+0301
    ASSERT_TRUE(protocol->q_lock(QString::fromUtf8(composed.c_str())));
    // q_lock hashes the UTF-8 bytes of the QString, so a protocol locked through one entry point
    // can be unlocked through the other.
    EXPECT_EQ(record().password_sha256, expected_digest(composed, record().salt));
    EXPECT_FALSE(protocol->unlock(decomposed));
    EXPECT_FALSE(protocol->q_unlock(QString::fromUtf8(decomposed.c_str())));
    EXPECT_TRUE(protocol->locked());
    EXPECT_TRUE(protocol->q_unlock(QString::fromUtf8(composed.c_str())));
    EXPECT_FALSE(protocol->locked());
}

TEST_F(RestrictionTest, TheLockTravelsWithTheStoredRecord)
{
    ASSERT_TRUE(protocol->lock("secret"));
    const auto loaded = TestProtocol::create();
    // Only the common state is copied. The lock has to follow from the digest and salt in it; a
    // flag kept beside the state would be lost here.
    loaded->state.common = protocol->state.common;
    EXPECT_TRUE(loaded->locked());
    EXPECT_FALSE(loaded->unlock("wrong"));
    EXPECT_TRUE(loaded->unlock("secret"));
}

TEST_F(RestrictionTest, AFirstMarkCreatesTheRecordAndItsEntry)
{
    protocol->set_read_only_restriction(RestrictionKey::Logo, true);
    EXPECT_EQ(record().urn, policy_urn);
    // The value lists hidden first and read-only second, so this entry is read-only but visible.
    // Marking one key adds one entry, not one for each known key.
    EXPECT_EQ(record().policy_map.at("Logo"), (RestrictionRecord::Value{false, true}));
    EXPECT_EQ(record().policy_map.size(), 1U);
    EXPECT_TRUE(protocol->is_read_only_restriction(RestrictionKey::Logo));
    EXPECT_FALSE(protocol->is_hidden_restriction(RestrictionKey::Logo));
    EXPECT_FALSE(protocol->locked());
    EXPECT_EQ(journal->entries(), marked_modified());
    EXPECT_EQ(added_lines(), 1);

    protocol->set_hidden_restriction(RestrictionKey::Logo, true);
    // The second mark changes its own half of the entry and keeps the read-only half.
    EXPECT_EQ(record().policy_map.at("Logo"), (RestrictionRecord::Value{true, true}));
    EXPECT_EQ(added_lines(), 1);
}

TEST_F(RestrictionTest, AnEqualMarkIsWrittenAndStoredAgain)
{
    protocol->set_hidden_restriction(RestrictionKey::Supplier, false);
    // Setting false on a key without an entry still writes one, {false, false}, and counts as a
    // modification.
    EXPECT_EQ(record().policy_map.at("Supplier"), (RestrictionRecord::Value{false, false}));
    protocol->set_hidden_restriction(RestrictionKey::Supplier, false);
    // The protocol's setters do not compare with the old value, so two equal calls mark it
    // modified twice. The RestrictionPolicy objects do filter equal values.
    EXPECT_EQ(journal->entries(), marked_modified() + marked_modified());
}

TEST_F(RestrictionTest, MarksChangeWhileLockedAndOutliveTheLock)
{
    protocol->set_hidden_restriction(RestrictionKey::PlateLayout, true);
    ASSERT_TRUE(protocol->lock("secret"));
    journal->clear();
    // The protocol's own setters work while it is locked; the refusal sits in the objects handed
    // to the views.
    protocol->set_read_only_restriction(RestrictionKey::Wavelength, true);
    EXPECT_TRUE(protocol->is_read_only_restriction(RestrictionKey::Wavelength));
    EXPECT_TRUE(protocol->locked());
    EXPECT_EQ(journal->entries(), marked_modified());
    ASSERT_TRUE(protocol->unlock("secret"));
    // Unlocking clears the digest and the salt but leaves the policy map, so marks made before and
    // during the lock both remain.
    EXPECT_TRUE(protocol->is_hidden_restriction(RestrictionKey::PlateLayout));
    EXPECT_TRUE(protocol->is_read_only_restriction(RestrictionKey::Wavelength));
}

TEST(RestrictionKeyName, IsTheEnumeratorNameOrTheNumber)
{
    // Position is the key's number, so Logo is 4. These texts are also the keys of the stored
    // policy map: after a renaming, marks stored under the old name would no longer be found.
    const std::vector<std::string> names{"ProtocolName",
                                         "ProtocolDescription",
                                         "ManualLink",
                                         "Supplier",
                                         "Logo",
                                         "Wavelength",
                                         "MeasurementMethod",
                                         "AutomaticMeasurement",
                                         "EvaluationMethod",
                                         "AssayValidation",
                                         "CustomWorkflow",
                                         "FilterSet",
                                         "FluorescenceIntegrationTime",
                                         "ReadoutOrientation",
                                         "PlateLayout",
                                         "AssayKnownComponents",
                                         "AssayUnknownComponents",
                                         "AssayControlComponents"};
    for (int key = 0; key < static_cast<int>(names.size()); ++key)
        EXPECT_EQ(data::protocol::restriction_key_name(static_cast<RestrictionKey>(key)), names[key]);
    // 18 is the first number past the named keys. Numbers outside the range become decimal text,
    // with the sign kept.
    EXPECT_EQ(data::protocol::restriction_key_name(static_cast<RestrictionKey>(18)), "18");
    EXPECT_EQ(data::protocol::restriction_key_name(static_cast<RestrictionKey>(-1)), "-1");
}

TEST_F(RestrictionTest, AKeyOutsideTheRangeIsStoredUnderItsNumber)
{
    const auto unknown = static_cast<RestrictionKey>(18);
    // A key without a name is still written and read back under the same text, "18", so its mark
    // is not lost.
    protocol->set_hidden_restriction(unknown, true);
    EXPECT_TRUE(record().policy_map.at("18").hidden);
    EXPECT_TRUE(protocol->is_hidden_restriction(unknown));
    EXPECT_FALSE(protocol->is_read_only_restriction(unknown));
}

using RestrictionObjectTest = RestrictionTest;

TEST_F(RestrictionObjectTest, OneObjectPerKeyOwnedByTheProtocol)
{
    RestrictionPolicy* supplier = protocol->restriction_policy(RestrictionKey::Supplier);
    ASSERT_NE(supplier, nullptr);
    EXPECT_EQ(protocol->restriction_policy(RestrictionKey::Supplier), supplier);
    EXPECT_NE(protocol->restriction_policy(RestrictionKey::Logo), supplier);
    EXPECT_EQ(supplier->key(), RestrictionKey::Supplier);
    // Without a parent, ownership must be set explicitly: otherwise the QML engine could take over
    // an object handed to it and delete it while the protocol still uses it.
    EXPECT_EQ(supplier->parent(), nullptr);
    EXPECT_EQ(QJSEngine::objectOwnership(supplier), QJSEngine::CppOwnership);
    // Building the objects stores nothing.
    EXPECT_FALSE(has_record());
    EXPECT_TRUE(journal->entries().empty());

    // QPointer turns null when its object is destroyed, so the check after the reset shows that
    // the object went with the protocol without touching freed memory.
    const QPointer<RestrictionPolicy> watched(supplier);
    journal.reset();
    protocol.reset();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(RestrictionObjectTest, ChangesGoThroughTheProtocolAndAreAnnouncedOnce)
{
    RestrictionPolicy* policy = protocol->restriction_policy(RestrictionKey::EvaluationMethod);
    QSignalSpy hidden_spy(policy, &RestrictionPolicy::hidden_changed);
    QSignalSpy read_only_spy(policy, &RestrictionPolicy::read_only_changed);

    // The call passes through to the protocol's setter, which stores the mark and marks the
    // protocol modified once; the object then emits its own signal.
    policy->set_hidden(true);
    EXPECT_TRUE(policy->hidden());
    EXPECT_TRUE(protocol->is_hidden_restriction(RestrictionKey::EvaluationMethod));
    EXPECT_EQ(hidden_spy.count(), 1);
    EXPECT_EQ(journal->entries(), marked_modified());

    policy->set_read_only(true);
    EXPECT_TRUE(protocol->is_read_only_restriction(RestrictionKey::EvaluationMethod));
    EXPECT_EQ(read_only_spy.count(), 1);

    // Equal values call nothing and emit nothing.
    journal->clear();
    // The object compares with the current value first. If these calls reached the protocol, the
    // journal would show two more modifications.
    policy->set_hidden(true);
    policy->set_read_only(true);
    EXPECT_EQ(hidden_spy.count(), 1);
    EXPECT_EQ(read_only_spy.count(), 1);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(RestrictionObjectTest, ReadsThroughWithoutAnnouncingChangesMadeElsewhere)
{
    RestrictionPolicy* policy = protocol->restriction_policy(RestrictionKey::ManualLink);
    QSignalSpy hidden_spy(policy, &RestrictionPolicy::hidden_changed);
    EXPECT_FALSE(policy->hidden());
    protocol->set_hidden_restriction(RestrictionKey::ManualLink, true);
    // The object keeps no copy of the mark and asks the protocol on each read, so the change is
    // visible although no signal was sent.
    EXPECT_TRUE(policy->hidden());
    EXPECT_FALSE(policy->read_only());
    EXPECT_EQ(hidden_spy.count(), 0);
}

TEST_F(RestrictionObjectTest, ALockedProtocolRefusesChangesFromTheObject)
{
    RestrictionPolicy* policy = protocol->restriction_policy(RestrictionKey::Supplier);
    // Set before the lock so that set_read_only(false) below is a real change; an equal value
    // would cause no refusal and no warning.
    policy->set_read_only(true);
    ASSERT_TRUE(protocol->lock("secret"));
    QSignalSpy hidden_spy(policy, &RestrictionPolicy::hidden_changed);
    QSignalSpy read_only_spy(policy, &RestrictionPolicy::read_only_changed);
    journal->clear();
    log->clear();

    policy->set_hidden(true);
    policy->set_read_only(false);
    EXPECT_FALSE(protocol->is_hidden_restriction(RestrictionKey::Supplier));
    EXPECT_TRUE(protocol->is_read_only_restriction(RestrictionKey::Supplier));
    EXPECT_TRUE(policy->read_only());
    // A refused change must not be announced, since the value that a view would read again is
    // still the old one.
    EXPECT_EQ(hidden_spy.count() + read_only_spy.count(), 0);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::warn, "The protocol is locked: the hidden mark of Supplier stays unchanged."),
              1);
    EXPECT_EQ(log->count(spdlog::level::warn, "The protocol is locked: the read-only mark of Supplier stays unchanged."),
              1);
    // One warning for each refused call, and nothing else in the log.
    EXPECT_EQ(log->messages().size(), 2U);

    // The protocol's own setters keep working, and unlocking frees the object.
    protocol->set_hidden_restriction(RestrictionKey::Supplier, true);
    EXPECT_TRUE(policy->hidden());
    ASSERT_TRUE(protocol->unlock("secret"));
    policy->set_hidden(false);
    EXPECT_FALSE(protocol->is_hidden_restriction(RestrictionKey::Supplier));
    // The count is 1, not 2: setting the mark to true went through the protocol and was not
    // announced, while setting it to false went through the object.
    EXPECT_EQ(hidden_spy.count(), 1);
}

TEST(RestrictionPolicyObject, WithoutCallablesReadsFalseAndChangesNothing)
{
    // With no callables the getters fall back to false. set_hidden(true) therefore differs from
    // the current value and gets as far as the missing setter, which must be tolerated.
    RestrictionPolicy empty({}, RestrictionKey::Logo);
    QSignalSpy hidden_spy(&empty, &RestrictionPolicy::hidden_changed);
    EXPECT_FALSE(empty.hidden());
    EXPECT_FALSE(empty.read_only());
    empty.set_hidden(true);
    EXPECT_EQ(hidden_spy.count(), 0);

    // Getters without setters: a different value still changes nothing.
    bool stored = false;
    // The first of the five callables reads the hidden mark; the others stay empty. The lambda
    // holds a reference to stored, which is declared earlier and so outlives the object.
    RestrictionPolicy read_only_view({[&stored](RestrictionKey) { return stored; }, {}, {}, {}, {}},
                                     RestrictionKey::Logo);
    QSignalSpy view_spy(&read_only_view, &RestrictionPolicy::hidden_changed);
    read_only_view.set_hidden(true);
    EXPECT_FALSE(read_only_view.hidden());
    // With no setter to carry out the change, the value stays false and no signal may claim
    // otherwise.
    EXPECT_EQ(view_spy.count(), 0);
}

} // namespace
} // namespace protocol_test
