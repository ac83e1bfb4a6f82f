#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/labelledmeasurements.h"
#include "data/assay/platemeasurement.h"
#include "data/labels.h"
#include "data/protocol/plateprotocol.h"
#include "data/resultcell.h"
#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/util/timepoint.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay {

namespace detail {
struct PlateAssayPrivate;
}

// The stored form of one plate readout: every value as a number without
// display format, time stamps and quantities copied.
orv::foundation::data::module::v1::PlateMeasurement to_plate_measurement_record(const PlateMeasurement& measurement);
// The readout of a stored plate readout; the values' display specs are dropped.
PlateMeasurement to_plate_measurement(const orv::foundation::data::module::v1::PlateMeasurement& record);

// The name of plate well `well` (counted row by row from 0) on a plate with
// `columns` columns: the row letter from 'A', the column number from 1 (A1,
// A2, ..., B1, ...). Without columns every well is in row A: A1, A2, ...
std::string plate_well_name(std::size_t well, std::size_t columns);

// The base of the plate readers' assays. Besides the base assay it holds the
// plate readouts taken so far (endpoint readouts or kinetic cycles, which the
// kind stores, and one transient readout of a running readout, which is never
// stored), the labels the protocol's layout gave the wells when the assay was
// made, the per-well result tables of the plate evaluation and the heat-map
// settings of the plate view. measurements() regroups the readouts into one
// labelled series per well: the input of the plate evaluation graph.
class PlateAssay : public BaseAssay
{
public:
    using HeatmapConfig = orv::foundation::data::module::v1::HeatmapConfig;
    using EndpointData = orv::foundation::data::module::v1::EndpointData;
    using KineticData = orv::foundation::data::module::v1::KineticData;
    using ScaleMode = HeatmapConfig::ScaleMode;
    using TimePoint = orv::foundation::util::timepoint;
    using WellLabel = data::protocol::PlateProtocol::WellLabel;

    // Throws std::runtime_error without a protocol (as the base assay does).
    PlateAssay(std::shared_ptr<data::protocol::PlateProtocol> protocol, std::string key);
    // Takes over the other's base state and plate state; the other may only
    // be destroyed or assigned to afterwards.
    PlateAssay(PlateAssay&& other);
    ~PlateAssay() override;

    // The assay's protocol as a plate protocol. Throws std::runtime_error when
    // protocol_base() answers none or another kind.
    std::shared_ptr<data::protocol::PlateProtocol> plate_protocol() const;
    // One entry per well of the layout at construction, empty where no
    // component was assigned.
    const std::vector<WellLabel>& assigned_labels() const;

    // --- Readouts ----------------------------------------------------------

    // Replaces the endpoint readouts (also by none) and drops the transient
    // readout; emits evaluable_data_changed() only: the workflows reset the
    // plate with it before a readout, which is no change of the document.
    void set_endpoint_measurements(const std::vector<PlateMeasurement>& measurements);
    // Appends an endpoint readout and drops the transient readout; marks the
    // assay modified, then emits evaluable_data_changed().
    void add_endpoint_measurement(const PlateMeasurement& measurement);
    // Appends the readout to the last kinetic cycle when that cycle has the
    // scheduled start `start`, else opens a new cycle with it; drops the
    // transient readout, marks the assay modified, then emits
    // kinetic_result_changed() and evaluable_data_changed().
    void add_kinetic_measurement(TimePoint start, const PlateMeasurement& measurement);
    // The readout a running readout shows; never stored. Emits evaluable_data_changed().
    void set_transient_measurement(PlateMeasurement measurement);
    // Emits evaluable_data_changed() when a transient readout was dropped.
    void clear_transient_measurement();

    std::vector<PlateMeasurement> endpoint_measurements() const;
    // Per kinetic cycle its readouts, in stored order.
    std::vector<std::vector<PlateMeasurement>> kinetic_measurements() const;
    // The scheduled start of each kinetic cycle, in stored order.
    std::vector<TimePoint> kinetic_measurement_schedule() const;

    // One entry per well up to the longest readout: the well's assigned
    // label (or an unassigned control named after the well) and its value
    // of each readout that has one. The readouts are the endpoint ones when
    // there are any, else those of every kinetic cycle, each followed by the
    // transient readout. Without readouts the protocol is not consulted;
    // with readouts a lost protocol throws as plate_protocol() does.
    std::vector<LabelledMeasurements> measurements() const override;

    // --- Per-well results --------------------------------------------------

    // Writes the raw and the processed per-well tables (one row per well,
    // `headers` for both), then marks the assay modified once.
    void set_plate_well_result(const std::vector<std::string>& headers, const ResultRows& raw,
                               const ResultRows& processed);
    // The headers of the raw table; empty without it.
    std::vector<std::string> plate_well_result_headers() const;
    std::size_t plate_well_result_measurement_count() const;
    // One number per row of the table; NaN where the row has no number in
    // `column`; empty without the table.
    std::vector<double> plate_raw_well_values(std::size_t column) const;
    std::vector<double> plate_processed_well_values(std::size_t column) const;

    // --- Heat-map settings -------------------------------------------------

    // Each setter makes the settings present (no gradient, no overrides,
    // Linear), changes its field, marks the assay modified and emits
    // storable_data_changed(), even for the value already set.
    std::string heatmap_gradient_type() const;
    void set_heatmap_gradient_type(const std::string& gradient);
    void set_heatmap_gradient_type(std::string_view gradient);
    // Text literals would fit both overloads above.
    void set_heatmap_gradient_type(const char* gradient);
    ScaleMode heatmap_scale_mode() const;
    void set_heatmap_scale_mode(ScaleMode mode);
    std::optional<double> heatmap_min_override() const;
    std::optional<double> heatmap_max_override() const;
    // A stored override is a plain JSON number, which cannot be NaN or
    // infinite: such a value is refused with a warning, changing and
    // emitting nothing, and the answer is false.
    bool set_heatmap_min_override(double value);
    bool set_heatmap_max_override(double value);
    // Clear the override; mark and emit only when one was set.
    void reset_heatmap_min_override();
    void reset_heatmap_max_override();

    // --- The kind's record -------------------------------------------------

    virtual std::optional<HeatmapConfig>& heatmap_config_data() = 0;
    virtual const std::optional<HeatmapConfig>& heatmap_config_data() const = 0;
    // The endpoint readouts are its "measurement" list.
    virtual std::optional<EndpointData>& endpoint_data() = 0;
    virtual const std::optional<EndpointData>& endpoint_data() const = 0;
    // The kinetic cycles are its "measurements" list.
    virtual std::optional<KineticData>& kinetic_data() = 0;
    virtual const std::optional<KineticData>& kinetic_data() const = 0;

private:
    friend struct detail::PlateAssayPrivate;
    std::unique_ptr<detail::PlateAssayPrivate> d;
};

} // namespace data::assay
