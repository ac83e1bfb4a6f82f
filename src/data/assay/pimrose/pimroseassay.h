#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/labelledmeasurements.h"
#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "data/assay/wellmeasurement.h"
#include "data/labels.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/math/point2d.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::pimrose {

namespace detail {
struct PimroseAssayPrivate;
}

// The assay of the single-sample (cuvette) absorbance reader: one run of a
// Pimrose protocol with every cuvette reading of the run.
//
// Its whole state is one stored record. Labels and readings live as tables
// in the record's table list: one label table per kind (blanks, standards,
// samples), a readouts table with one row per readout naming that readout's
// measurement table, and one measurement table per readout. Row i of readout
// 0 is entry i; row k of a later readout repeats entry k. Tables are looked
// up by urn or id on every call; a missing one is created where an operation
// writes and answered as empty where it reads. Failures are logged and never
// reach the caller, except a missing protocol (see protocol()). Meant to be
// owned by a shared pointer.
class PimroseAssay : public BaseAssay
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The base's `protocol` property already hands out this assay's
    // single-sample protocol; redeclaring the final property made the QML
    // engine warn on every assay it met and ignore the redeclaration.

public:
    using Record = v9::PimroseAssayData;
    using Points = std::vector<orv::foundation::math::Point2D>;

    // The key every assay of this kind names its tables by.
    static constexpr const char* assay_key = "orv.pimrose.data.assay.assay";

    // An assay over a stored record, with a new protocol object built from
    // the protocol record it embeds.
    explicit PimroseAssay(Record&& record);
    // A new, empty assay of a copy of `protocol`; no table exists until an
    // operation needs one.
    explicit PimroseAssay(const protocol::pimrose::PimroseProtocol& protocol);
    // A new Qt object with the other's record and protocol; the other may
    // only be destroyed or assigned to afterwards.
    PimroseAssay(PimroseAssay&& other);
    // Takes over the other's record only: this object's protocol, identity,
    // connections and fitting-parameter accessor stay, so holders of this
    // object see the new content. The meta data is refreshed afterwards.
    PimroseAssay& operator=(PimroseAssay&& other);
    ~PimroseAssay() override;

    // --- Readings ---------------------------------------------------------

    // A new entry: its label row, then its reading as the next row of readout 0.
    void add_measurement(WellMeasurement measurement, const data::Label& label);
    // The reading of the next entry of readout `readout_no` (which is created,
    // with every readout before it, when missing), labelled like that entry
    // in readout 0. Nothing, with an error line, when readout 0 has no such
    // entry.
    void add_subsequent_measurement(WellMeasurement measurement, std::size_t readout_no);
    // Removes the last reading of the readout, and for readout 0 also its
    // label row. Nothing for a readout that does not exist.
    void remove_last_measurement(std::size_t readout_no);
    // Reading `index` of the readout; the value is stored in double but
    // measured in single precision and read back as such. Beyond the
    // readout's readings: NaN at the epoch. Nothing without the readout.
    std::optional<WellMeasurement> measurement(std::size_t index, std::size_t readout_no) const;
    std::uint32_t measurement_count(std::size_t readout_no) const;
    // The readings of the readout whose label is of that kind; blank and B0
    // share the blanks table.
    std::uint32_t measurement_count(data::LabelType type, std::size_t readout_no) const;
    std::uint32_t current_readout_count() const;

    // --- Labels -------------------------------------------------------------

    // The label of entry `index`: a blank (control, not applied), a standard
    // or a sample as stored.
    std::optional<data::Label> label(std::size_t index) const;
    // Writes the names of entry `index` (and a sample's dilution; a standard's
    // concentration stays). A label of another kind than the entry's, or a
    // label table lacking a column to write, is refused with an error line
    // and changes nothing.
    void update_label(std::size_t index, const data::Label& label);

    // --- BaseAssay ----------------------------------------------------------

    // Every entry with its label and its readings in readout order. Throws
    // like protocol() when the assay has no Pimrose protocol.
    std::vector<LabelledMeasurements> measurements() const override;
    // True until a readouts row exists, and only then.
    bool is_empty() const override;
    std::shared_ptr<data::protocol::BaseProtocol> protocol_base() const override;
    FittingParametersModule& assay_fitting_parameters_ref() override;
    std::optional<std::reference_wrapper<const FittingParametersModule>>
    assay_fitting_parameters_ref() const override;
    CommonAssayData& common_data() override;
    const CommonAssayData& common_data() const override;
    // The kinetic result over time in the protocol's duration unit; empty for
    // an endpoint protocol. Follows kinetic_result_changed().
    std::unique_ptr<orv::foundation::plot::Plot> make_kinetic_plot() const override;
    // The fitted curve, the samples' and (with standards) the standards'
    // fitting results over the evaluation unit; empty without regression.
    std::unique_ptr<orv::foundation::plot::Plot> make_regression_plot() const override;

    // --- Kinetic result -----------------------------------------------------

    // The points (elapsed seconds, absorbance) last stored; empty before.
    Points kinetic_result() const;
    // Replaces the stored points, then marks the assay modified and emits
    // kinetic_result_changed().
    void set_kinetic_result(const Points& points);

    // --- Protocol and record ------------------------------------------------

    // Throws std::runtime_error when the assay holds no Pimrose protocol.
    std::shared_ptr<protocol::pimrose::PimroseProtocol> protocol() const;
    // The same object, or null on any failure.
    const protocol::pimrose::PimroseProtocol* protocol_ptr() const;
    // A copy of the whole stored record.
    Record data() const;
    // Throws std::bad_weak_ptr when no shared pointer owns the assay.
    std::shared_ptr<PimroseAssay> shared_ptr();

signals:
    void current_readout_count_changed();
    void current_measurement_count_changed(size_t readout_no);
    void label_changed();

private:
    friend struct detail::PimroseAssayPrivate;
    std::unique_ptr<detail::PimroseAssayPrivate> d;
};

// "<name> {<id>}", as every assay is written in log lines (the assays'
// fmt::formatter of baseassay.h writes the same text).
std::string format_as(const PimroseAssay& assay);

} // namespace data::assay::pimrose
