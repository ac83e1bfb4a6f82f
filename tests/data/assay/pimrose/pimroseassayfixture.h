#pragma once

#include "tests/data/assay/assayfixture.h"

#include "app/applog.h"
#include "app/signalentries.h"
#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/util/timepoint.h"
#include "logcapture.h"

#include <boost/uuid/uuid.hpp>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_test {

using assay_test::Entries;
using orv::test::operator+;
using orv::test::then_marked;
using data::assay::WellMeasurement;
using data::assay::pimrose::PimroseAssay;
using data::protocol::pimrose::PimroseProtocol;
using Table = orv::foundation::data::module::v4::Table;
namespace cell_v1 = orv::foundation::data::v1;
namespace cell_v2 = orv::foundation::data::v2;

// The foundation's category logs too: registered (once) at every level.
inline void enable_foundation_log()
{
    if (!spdlog::get("orv.foundation"))
        spdlog::register_logger(std::make_shared<spdlog::logger>("orv.foundation"));
    spdlog::get("orv.foundation")->set_level(spdlog::level::trace);
}

// 2026-06-01 12:00:00 UTC plus `seconds` and `micros`.
inline orv::foundation::util::timepoint run_time(int seconds, int micros = 0)
{
    const auto day = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1};
    return std::chrono::time_point_cast<std::chrono::microseconds>(day) + std::chrono::hours(12) +
           std::chrono::seconds(seconds) + std::chrono::microseconds(micros);
}

inline WellMeasurement reading(double value, int seconds = 0)
{
    WellMeasurement measured;
    measured.value = value;
    measured.timestamp = run_time(seconds);
    return measured;
}

inline data::Label blank(std::string name, std::string short_name = "B")
{
    data::ControlLabel label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    return label;
}

inline data::Label standard(std::string name, float concentration, std::string short_name = "S")
{
    data::KnownLabel label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    label.concentration = concentration;
    return label;
}

inline data::Label sample(std::string name, float dilution, std::string short_name = "X")
{
    data::UnknownLabel label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    label.dilution = dilution;
    return label;
}

inline std::string key(const char* suffix)
{
    return fmt::format("{}.{}", PimroseAssay::assay_key, suffix);
}

// The first table with that urn in the record's list, or null.
inline Table* table_of(PimroseAssay& assay, const std::string& urn)
{
    auto& tables = assay.common_data().tables;
    if (!tables)
        return nullptr;
    for (auto& table : *tables) {
        if (table.urn == urn)
            return &table;
    }
    return nullptr;
}

inline std::size_t table_count(const PimroseAssay& assay)
{
    const auto& tables = assay.common_data().tables;
    return tables ? tables->size() : 0;
}

// The id that the readouts table names for readout `readout_no`.
inline boost::uuids::uuid measurement_id(PimroseAssay& assay, std::size_t readout_no)
{
    const Table* readouts = table_of(assay, key("readouts"));
    return std::get<cell_v1::UuidValue>(readouts->items.at(readout_no).at(0)->as_variant()).value;
}

// A Pimrose assay of a new protocol (a direct analysis with a blank), with
// the queued construction refresh delivered, a journal of every assay signal
// and a capture of the "app" and "orv.foundation" lines.
class PimroseAssayTest : public ::testing::Test
{
protected:
    PimroseAssayTest()
    {
        orv::test::enable_app_log();
        enable_foundation_log();
        protocol->set_analysis(data::protocol::Analysis::Direct);
        protocol->set_with_blank(true);
        use(std::make_shared<PimroseAssay>(*protocol));
    }

    // Replaces the assay under test, its journal and the captured lines.
    void use(std::shared_ptr<PimroseAssay> replacement)
    {
        journal.reset();
        assay = std::move(replacement);
        assay_test::turn_event_loop();
        journal = std::make_unique<assay_test::AssaySignalJournal>(*assay);
        journal->record(*assay, &PimroseAssay::current_readout_count_changed, "current_readout_count_changed");
        journal->record(*assay, &PimroseAssay::current_measurement_count_changed,
                        "current_measurement_count_changed");
        journal->record(*assay, &PimroseAssay::label_changed, "label_changed");
        log = std::make_unique<orv::test::LogCapture>();
    }

    // A blank, a standard and a sample in readout 0, at seconds 0, 1 and 2.
    void add_three_entries()
    {
        assay->add_measurement(reading(0.05, 0), blank("Blank"));
        assay->add_measurement(reading(0.25, 1), standard("Standard 1", 2.5F));
        assay->add_measurement(reading(0.5, 2), sample("Sample 1", 4.0F));
        journal->clear();
        log->clear();
    }

    Table* table(const char* suffix) { return table_of(*assay, key(suffix)); }

    // Lines at error level of one category containing `needle`.
    int errors(const std::string& category, const std::string& needle) const
    {
        int found = 0;
        for (const auto& message : log->messages()) {
            if (message.logger == category && message.level == spdlog::level::err &&
                message.text.find(needle) != std::string::npos)
                ++found;
        }
        return found;
    }

    int all_errors() const { return log->count(spdlog::level::err, ""); }

    std::shared_ptr<PimroseProtocol> protocol = std::make_shared<PimroseProtocol>();
    std::shared_ptr<PimroseAssay> assay;
    std::unique_ptr<assay_test::AssaySignalJournal> journal;
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace pimrose_assay_test
