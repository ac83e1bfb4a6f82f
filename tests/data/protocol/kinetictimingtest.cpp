// Kinetic timing of the protocol base: values in their units, unit changes,
// the missing module and damaged or refused units.
#include "protocolfixture.h"

#include <fmt/format.h>

#include <climits>
#include <functional>

namespace protocol_test {
namespace {

using data::protocol::BaseProtocol;
using data::protocol::MeasurementMethod;
using data::protocol::TimeUnit;
using Config = BaseProtocol::KineticConfig;
using StoredUnit = Config::TimeUnit;

// Both numbers are stored seconds, whatever unit stands next to them; the unit says how the value
// is shown. So 90 with Minutes holds 90 s and shows 1 minute, not 90 minutes. Whatever else the
// config holds keeps its default.
Config config_of(std::int64_t interval, StoredUnit interval_unit, std::int64_t duration, StoredUnit duration_unit)
{
    Config config;
    config.urn = "orv.test.protocol.kinetic";
    config.interval_seconds = interval;
    config.preferred_interval_unit = interval_unit;
    config.duration_seconds = duration;
    config.preferred_duration_unit = duration_unit;
    return config;
}

using KineticTest = ProtocolTest;

TEST_F(KineticTest, ANewKineticProtocolShowsTheDefaultTiming)
{
    // This call creates the kinetic module. A new protocol has none, and without it the getters
    // below would log an error and answer zero.
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->kinetic_interval_value(), 30);
    EXPECT_EQ(protocol->kinetic_interval_unit(), TimeUnit::Seconds);
    EXPECT_EQ(protocol->kinetic_duration_value(), 30);
    EXPECT_EQ(protocol->kinetic_duration_unit(), TimeUnit::Minutes);
    EXPECT_FALSE(protocol->kinetic_infinite_duration());
    EXPECT_EQ(protocol->kinetic_interval(), 30);
    // 30 minutes times 60 are 1800 s: the plain getters answer in seconds, the _value getters in
    // the preferred unit.
    EXPECT_EQ(protocol->kinetic_duration(), std::optional<std::int64_t>(1800));
}

// Values are the stored seconds divided by the unit, truncated toward zero.
struct ValueCase
{
    std::int64_t seconds;
    StoredUnit unit;
    // Expected from both the interval and the duration, since the test stores the same seconds and
    // unit in each.
    qint64 shown;
};

class KineticValueTest : public ProtocolTest, public ::testing::WithParamInterface<ValueCase>
{
};

TEST_P(KineticValueTest, ReadsInTheUnitTruncatedTowardZero)
{
    const ValueCase& value = GetParam();
    // The state is written directly, so no setter takes part in storing unusual numbers such as
    // -90 s.
    protocol->state.kinetic = config_of(value.seconds, value.unit, value.seconds, value.unit);
    EXPECT_EQ(protocol->kinetic_interval_value(), value.shown);
    EXPECT_EQ(protocol->kinetic_duration_value(), value.shown);
    // The getter in seconds is not truncated: 7199 s kept in hours read 1 through the value getter
    // and still 7199 here.
    EXPECT_EQ(protocol->kinetic_interval(), value.seconds);
}

// The cases sit where rounding would show: 7199 s are one second short of two hours and read 1, 59
// s read 0 minutes, and -90 s are -1.5 minutes and read -1, where rounding down would give -2.
INSTANTIATE_TEST_SUITE_P(Values, KineticValueTest,
                         ::testing::Values(ValueCase{90, StoredUnit::Seconds, 90},
                                           ValueCase{90, StoredUnit::Minutes, 1},
                                           ValueCase{150, StoredUnit::Minutes, 2},
                                           ValueCase{-90, StoredUnit::Minutes, -1},
                                           ValueCase{7199, StoredUnit::Hours, 1},
                                           ValueCase{59, StoredUnit::Minutes, 0}));

// A setter applied to the interval 90 s (shown in seconds) and the duration
// 1800 s (shown in minutes): the journal and the stored fields afterwards.
struct SetterCase
{
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and hold just letters, digits and underscores.
    const char* name;
    std::function<void(BaseProtocol&)> act;
    Entries changes; // empty: nothing may happen
    // The defaults repeat the starting config, so a case names the fields its setter changes. The
    // values are positional: a case that changes the duration has to spell out 90 and Seconds for
    // the interval first.
    std::int64_t interval_seconds = 90;
    StoredUnit interval_unit = StoredUnit::Seconds;
    std::int64_t duration_seconds = 1800;
    StoredUnit duration_unit = StoredUnit::Minutes;
};

class KineticSetterTest : public ProtocolTest, public ::testing::WithParamInterface<SetterCase>
{
};

TEST_P(KineticSetterTest, ChangesAnnounceThenMarkModified)
{
    const SetterCase& setter = GetParam();
    protocol->state.kinetic = config_of(90, StoredUnit::Seconds, 1800, StoredUnit::Minutes);
    setter.act(*protocol);
    // An unchanged value must leave the journal wholly empty, without even the entries for the
    // modification, so the helper that adds those is passed by for an empty list.
    const Entries expected = setter.changes.empty() ? Entries{} : then_marked_modified(setter.changes);
    EXPECT_EQ(journal->entries(), expected);
    const Config& stored = *protocol->state.kinetic;
    EXPECT_EQ(stored.interval_seconds, setter.interval_seconds);
    EXPECT_EQ(stored.preferred_interval_unit, setter.interval_unit);
    EXPECT_EQ(stored.duration_seconds, setter.duration_seconds);
    EXPECT_EQ(stored.preferred_duration_unit, setter.duration_unit);
    // Neither an accepted change nor a call that changes nothing writes a log line.
    EXPECT_TRUE(log->messages().empty());
}

// A unit setter keeps the shown number and changes the seconds: 90 seconds become 90 minutes, 90 *
// 60 = 5400 s, and 30 minutes become 30 hours, 30 * 3600 = 108000 s. A value setter keeps the
// unit: 45 with the duration in minutes is stored as 2700 s. The number in a unit signal is the
// enumerator's value, 1 for minutes and 2 for hours.
INSTANTIATE_TEST_SUITE_P(
    Setters, KineticSetterTest,
    ::testing::Values(
        SetterCase{"interval_value", [](BaseProtocol& p) { p.set_kinetic_interval_value(45); },
                   {"kinetic_interval_value_changed(45)"}, 45},
        SetterCase{"interval_value_unchanged", [](BaseProtocol& p) { p.set_kinetic_interval_value(90); }, {}},
        SetterCase{"interval_unit_keeps_the_number",
                   [](BaseProtocol& p) { p.set_kinetic_interval_unit(TimeUnit::Minutes); },
                   {"kinetic_interval_unit_changed(1)"}, 5400, StoredUnit::Minutes},
        SetterCase{"interval_unit_unchanged",
                   [](BaseProtocol& p) { p.set_kinetic_interval_unit(TimeUnit::Seconds); }, {}},
        SetterCase{"duration_value_in_minutes", [](BaseProtocol& p) { p.set_kinetic_duration_value(45); },
                   {"kinetic_duration_value_changed(45)"}, 90, StoredUnit::Seconds, 2700},
        // 1800 s are 30 minutes already.
        SetterCase{"duration_value_same_seconds", [](BaseProtocol& p) { p.set_kinetic_duration_value(30); }, {}},
        SetterCase{"duration_unit_keeps_the_number",
                   [](BaseProtocol& p) { p.set_kinetic_duration_unit(TimeUnit::Hours); },
                   {"kinetic_duration_unit_changed(2)"}, 90, StoredUnit::Seconds, 108000, StoredUnit::Hours},
        SetterCase{"duration_unit_unchanged",
                   [](BaseProtocol& p) { p.set_kinetic_duration_unit(TimeUnit::Minutes); }, {}}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST_F(KineticTest, NinetySecondsShownInMinutesBecomeOneHour)
{
    protocol->state.kinetic = config_of(90, StoredUnit::Minutes, 1800, StoredUnit::Minutes);
    EXPECT_EQ(protocol->kinetic_interval_value(), 1);
    // The change starts from the shown, already truncated value and not from the stored seconds:
    // 90 / 60 gives 1, and 1 hour is 3600 s. The 30 s that did not fill a minute are lost.
    protocol->set_kinetic_interval_unit(TimeUnit::Hours);
    EXPECT_EQ(protocol->kinetic_interval(), 3600);
    EXPECT_EQ(protocol->kinetic_interval_value(), 1);
    EXPECT_EQ(journal->entries(), then_marked_modified({"kinetic_interval_unit_changed(2)"}));
}

TEST_F(KineticTest, AnInfiniteDurationKeepsTheStoredValue)
{
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    protocol->set_kinetic_infinite_duration(true);
    // With the flag set the getter in seconds answers 0 in a filled optional, while the value
    // getter still shows 30 minutes: the flag does not overwrite the stored duration.
    EXPECT_EQ(protocol->kinetic_duration(), std::optional<std::int64_t>(0));
    EXPECT_EQ(protocol->kinetic_duration_value(), 30);
    EXPECT_TRUE(protocol->kinetic_infinite_duration());
}

TEST_F(KineticTest, WithoutTheModuleEveryCallLogsAndChangesNothing)
{
    // Each accessor has to cope with the missing module by itself: getters answer 0, Seconds or
    // false, and setters return without creating a module.
    const std::vector<std::function<void(BaseProtocol&)>> calls{
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_interval_value(), 0); },
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_interval_unit(), TimeUnit::Seconds); },
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_duration_value(), 0); },
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_duration_unit(), TimeUnit::Seconds); },
        [](BaseProtocol& p) { EXPECT_FALSE(p.kinetic_infinite_duration()); },
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_interval(), 0); },
        [](BaseProtocol& p) { EXPECT_EQ(p.kinetic_duration(), std::optional<std::int64_t>(0)); },
        [](BaseProtocol& p) { p.set_kinetic_interval_value(5); },
        [](BaseProtocol& p) { p.set_kinetic_interval_unit(TimeUnit::Hours); },
        [](BaseProtocol& p) { p.set_kinetic_duration_value(5); },
        [](BaseProtocol& p) { p.set_kinetic_duration_unit(TimeUnit::Hours); },
        [](BaseProtocol& p) { p.set_kinetic_infinite_duration(true); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Clearing before each call makes the count of 1 hold for that call alone; otherwise the
        // lines of earlier calls would add up.
        log->clear();
        calls[i](*protocol);
        EXPECT_EQ(log->count(spdlog::level::err, "Missing kinetic config module."), 1) << "call " << i;
    }
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_FALSE(protocol->state.kinetic.has_value());
}

TEST_F(KineticTest, AStoredUnitOutsideTheThreeCountsAsSecondsWithOneWarning)
{
    protocol->state.kinetic = config_of(90, static_cast<StoredUnit>(7), 600, static_cast<StoredUnit>(7));
    EXPECT_EQ(protocol->kinetic_interval_unit(), TimeUnit::Seconds);
    EXPECT_EQ(protocol->kinetic_interval_value(), 90);
    EXPECT_EQ(protocol->kinetic_duration_unit(), TimeUnit::Seconds);
    EXPECT_EQ(protocol->kinetic_duration_value(), 600);
    EXPECT_EQ(protocol->kinetic_interval(), 90);

    // The value setter counts in seconds and leaves the damaged unit.
    protocol->set_kinetic_interval_value(120);
    EXPECT_EQ(protocol->state.kinetic->interval_seconds, 120);
    EXPECT_EQ(static_cast<int>(protocol->state.kinetic->preferred_interval_unit), 7);

    // A unit change carries the number over from seconds.
    protocol->set_kinetic_duration_unit(TimeUnit::Minutes);
    // 600 was shown as 600 s, so it becomes 600 minutes, 600 * 60 = 36000 s.
    EXPECT_EQ(protocol->state.kinetic->duration_seconds, 36000);
    EXPECT_EQ(protocol->state.kinetic->preferred_duration_unit, StoredUnit::Minutes);

    // Writing Seconds repairs the damaged unit; the seconds stay.
    protocol->set_kinetic_interval_unit(TimeUnit::Seconds);
    EXPECT_EQ(protocol->state.kinetic->interval_seconds, 120);
    EXPECT_EQ(protocol->state.kinetic->preferred_interval_unit, StoredUnit::Seconds);

    // The last entry appears although kinetic_interval_unit() answered Seconds before: what counts
    // for the setter is the stored 7, not what the getter makes of it. Otherwise writing Seconds
    // could not repair the field.
    EXPECT_EQ(journal->changes(), (Entries{"kinetic_interval_value_changed(120)", "kinetic_duration_unit_changed(1)",
                                           "kinetic_interval_unit_changed(0)"}));
    // Both fields held 7 and were read several times, yet a single warning covers them all.
    EXPECT_EQ(log->count(spdlog::level::warn, "holds the unknown time unit 7; it counts as seconds."), 1);
    EXPECT_EQ(log->messages().size(), 1U);
}

TEST_F(KineticTest, AUnitOutsideTheThreeIsRefused)
{
    protocol->state.kinetic = config_of(90, StoredUnit::Seconds, 1800, StoredUnit::Minutes);
    // A copy and not a reference, since the setters work on the very object it is compared with.
    const Config before = *protocol->state.kinetic;
    // 3 and -1 lie just outside the values 0 to 2, one on either side, so both ends of the range
    // are met.
    protocol->set_kinetic_interval_unit(static_cast<TimeUnit>(3));
    protocol->set_kinetic_duration_unit(static_cast<TimeUnit>(-1));
    EXPECT_EQ(*protocol->state.kinetic, before);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err,
                         fmt::format("Unknown time unit 3 for the kinetic interval of protocol {}. Nothing changed!",
                                     *protocol)),
              1);
    EXPECT_EQ(log->count(spdlog::level::err, "Unknown time unit -1 for the kinetic duration"), 1);
    EXPECT_EQ(log->messages().size(), 2U);
}

TEST_F(KineticTest, ValuesBeyondTheSecondsRangeAreRefused)
{
    protocol->state.kinetic = config_of(90, StoredUnit::Hours, 1800, StoredUnit::Minutes);
    const Config before = *protocol->state.kinetic;
    // With a 64-bit long the seconds do not fit: LONG_MAX / 100 hours times 3600 is about 36 times
    // LONG_MAX, and LONG_MIN minutes times 60 leaves the range at the lower end.
    protocol->set_kinetic_interval_value(LONG_MAX / 100);
    protocol->set_kinetic_duration_value(LONG_MIN);
    EXPECT_EQ(*protocol->state.kinetic, before);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::err, "is out of range. Nothing changed!"), 2);

    // A unit change multiplies too: the shown number LONG_MAX / 2 would be kept and taken times
    // 60, so the setter has to refuse it and leave Seconds in place.
    protocol->state.kinetic->interval_seconds = LONG_MAX / 2;
    protocol->state.kinetic->preferred_interval_unit = StoredUnit::Seconds;
    protocol->set_kinetic_interval_unit(TimeUnit::Minutes);
    EXPECT_EQ(protocol->state.kinetic->preferred_interval_unit, StoredUnit::Seconds);
    // The log is not cleared in between: two refused values and one refused unit make 3.
    EXPECT_EQ(log->count(spdlog::level::err, "is out of range. Nothing changed!"), 3);
}

} // namespace
} // namespace protocol_test
