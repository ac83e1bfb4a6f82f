#pragma once

#include "app/applog.h"
#include "assayfixture.h"
#include "data/assay/baseevaluationgraph.h"
#include "data/resultcell.h"
#include "kinds/testplateassay.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plate_assay_test {

using assay_test::AssaySignalJournal;
using assay_test::Entries;
using data::assay::PlateMeasurement;
using data::assay::WellMeasurement;
using TimePoint = data::assay::PlateAssay::TimePoint;

// A time point `seconds` after a fixed start.
inline TimePoint at_second(int seconds)
{
    return TimePoint{std::chrono::seconds{1'780'000'000 + seconds}};
}

// A readout of `wells` values: well i holds first + i, measured at `time`.
inline PlateMeasurement readout(std::size_t wells, double first, TimePoint time = at_second(0),
                                const std::string& quantity = "OD 450")
{
    PlateMeasurement measurement;
    for (std::size_t well = 0; well < wells; ++well)
        measurement.values.push_back(WellMeasurement{first + static_cast<double>(well), time, quantity});
    return measurement;
}

// The values of one well's readings, in order.
inline std::vector<double> values_of(const data::assay::LabelledMeasurements& entry)
{
    std::vector<double> values;
    for (const auto& reading : entry.measurements)
        values.push_back(reading.value);
    return values;
}

// The stored table of a label as the views show it.
inline std::vector<std::vector<std::string>> shown_rows(const orv::test::TestPlateAssay& assay, data::LabelType type)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : assay.result(type)) {
        auto& texts = rows.emplace_back();
        for (const auto& cell : row)
            texts.push_back(
                data::assay::detail::format_label_result_cell(cell, data::QuantityAffixMode::PrefixAndSuffix)
                    .toStdString());
    }
    return rows;
}

// The names of a graph's nodes in creation order.
inline std::vector<std::string> listed_nodes(data::assay::BaseEvaluationGraph& graph)
{
    std::vector<std::string> names;
    for (const auto& node : graph.evaluation_nodes())
        names.emplace_back(node->name());
    return names;
}

// A test plate assay of 8 by 12 wells (construction refresh delivered), a
// journal of its signals and a capture of the "app" log.
class PlateAssayTest : public ::testing::Test
{
protected:
    PlateAssayTest()
    {
        orv::test::enable_app_log();
        assay_test::turn_event_loop();
        journal = std::make_unique<AssaySignalJournal>(*assay);
        log = std::make_unique<orv::test::LogCapture>();
    }

    // A new assay over the protocol as it is now (the labels are copied when
    // the assay is made), with a fresh journal.
    void remake_assay()
    {
        journal.reset();
        assay = orv::test::TestPlateAssay::create(protocol);
        assay_test::turn_event_loop();
        journal = std::make_unique<AssaySignalJournal>(*assay);
    }

    static std::string key(const char* suffix)
    {
        return std::string(orv::test::TestPlateAssay::default_key) + suffix;
    }

    std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    std::shared_ptr<orv::test::TestPlateAssay> assay = orv::test::TestPlateAssay::create(protocol);
    std::unique_ptr<AssaySignalJournal> journal;
    std::unique_ptr<orv::test::LogCapture> log;
};

} // namespace plate_assay_test
