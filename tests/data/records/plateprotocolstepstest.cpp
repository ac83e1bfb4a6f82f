// Every version step of the Kelvant and Fendrix protocols hands on each member
// that the plate protocols share: the stored record holds every one of them
// with a value other than its default, so a member the step leaves to its
// default shows.

#include "fendrixmigrationfixtures.h"
#include "kelvantmigrationfixtures.h"
#include "migrationlogs.h"

#include "data/protocol/fendrix/fendrixprotocolmigrations.h"
#include "data/protocol/kelvant/kelvantprotocolmigrations.h"
#include "foundation/data/module/v1/welldatatablecomponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace plate_protocol_steps_test {

namespace kelvant = orv::test::kelvant_migrations;
namespace fendrix = orv::test::fendrix_migrations;
using kelvant::written;

// The shared members of a plate protocol as written.
struct PlateMembers
{
    bool starred = false;
    bool fresh = false;
    std::string known_components;
    std::string unknown_components;
    std::string control_components;
    std::string plate_layout;

    bool operator==(const PlateMembers&) const = default;
};

void PrintTo(const PlateMembers& members, std::ostream* out)
{
    *out << "starred " << members.starred << ", fresh " << members.fresh << ", known "
         << members.known_components << ", unknown " << members.unknown_components << ", control "
         << members.control_components << ", layout " << members.plate_layout;
}

template <typename Record>
PlateMembers plate_members(const Record& record)
{
    return {.starred = record.starred,
            .fresh = static_cast<bool>(record.fresh),
            .known_components = written(record.known_components),
            .unknown_components = written(record.unknown_components),
            .control_components = written(record.control_components),
            .plate_layout = written(record.plate_layout)};
}

// A stored protocol (starred, with known components and a layout) that also
// is fresh and holds unknown and control components.
template <typename Record>
Record with_every_plate_member(Record record)
{
    const auto component = [&](const char* name, const char* label) {
        auto made = std::make_shared<orv::foundation::data::module::v1::WellDataTableComponent>(
            *record.known_components.front());
        made->name = name;
        made->label = label;
        return made;
    };
    record.fresh = true;
    record.unknown_components = {component("Unknown 1", "U1")};
    record.control_components = {component("Control 1", "C1"), nullptr};
    return record;
}

// The plate members of the stored record and of the record the step makes.
using Lift = std::function<std::pair<PlateMembers, PlateMembers>()>;

template <typename From, typename Step>
Lift lifting(const From& stored, Step step)
{
    return [from = with_every_plate_member(stored), step] {
        return std::pair{plate_members(from), plate_members(step(from))};
    };
}

// The step from the stored fixture protocol of `version`, read as `From`.
template <typename From, typename Step>
Lift kelvant_step(int version, Step step)
{
    return lifting(kelvant::read_protocol<From>(kelvant::protocol_text(version)), step);
}

template <typename From, typename Step>
Lift fendrix_step(int version, Step step)
{
    return lifting(fendrix::read_protocol<From>(fendrix::protocol_text(version)), step);
}

TEST(PlateProtocolSteps, EveryStepKeepsEveryPlateMember)
{
    namespace kelvant_steps = ::data::protocol::kelvant;
    namespace fendrix_steps = ::data::protocol::fendrix;
    struct Case
    {
        const char* step;
        Lift lift;
        // The fresh mark of a Kelvant protocol of version 1 is not handed on.
        bool fresh_kept;
    };
    const Case cases[] = {
        {"Kelvant 1 -> 2", kelvant_step<kelvant::ProtocolV1>(1, kelvant_steps::migrate_kelvant_protocol_v1_step), false},
        {"Kelvant 2 -> 3", kelvant_step<kelvant::ProtocolV2>(2, kelvant_steps::migrate_kelvant_protocol_v2_step), true},
        {"Kelvant 3 -> 4", kelvant_step<kelvant::ProtocolV3>(3, kelvant_steps::migrate_kelvant_protocol_v3_step), true},
        {"Fendrix 1 -> 2", fendrix_step<fendrix::ProtocolV1>(1, fendrix_steps::migrate_fendrix_assay_protocol_v1_step),
         true},
        {"Fendrix 2 -> 3", fendrix_step<fendrix::ProtocolV2>(2, fendrix_steps::migrate_fendrix_protocol_v2_step), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        orv::test::records::MigrationLogs logs;
        const auto [stored, migrated] = c.lift();
        ASSERT_TRUE(stored.starred && stored.fresh);
        ASSERT_NE(stored.unknown_components, "[]");
        ASSERT_NE(stored.control_components, "[]");
        auto expected = stored;
        expected.fresh = c.fresh_kept;
        EXPECT_EQ(migrated, expected);
    }
}

} // namespace plate_protocol_steps_test
