#pragma once

#include "data/labels.h"
#include "readout/workflowclock.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <variant>

namespace data::assay::pimrose {
class PimroseAssay;
}

namespace readout {

namespace detail {
struct ReadoutsModelPrivate;
}

// The entries of a running single-sample readout, newest first: the entry
// about to be measured (the current entry) and the entries already measured
// in the current readout round. Measured rows are read from the assay; only
// the current entry lives here. The single-sample workflows create entries,
// move them through their statuses and store their results through it; the
// view edits the names and dilutions of samples.
class ReadoutsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum WellLabelType {
        Substraction = 0, // the blank
        Standard = 1,
        Sample = 2,
        B0 = 3, // never created here
    };
    Q_ENUM(WellLabelType)

    enum EntryStatus {
        Done = 0,
        WaitingForCuvette = 1,
        WaitingForMeasurementTrigger = 2,
        Measuring = 3,
        // The result is stored; the cuvette is still inside.
        WaitingForCuvetteRemovalOrRemeasure = 4,
    };
    Q_ENUM(EntryStatus)

    enum Roles {
        StatusRole = Qt::UserRole + 1,
        WellTypeRole,
        NameRole,
        WithDilutionRole,
        SampleDilutionRole,
        WithConcentrationRole,
        ConcentrationRole,
        ConcentrationUnitRole,
        MeasurementTimestampRole,
        MeasurementValueRole,
        RemovableRole,
        NumberRole,
    };
    Q_ENUM(Roles)

    using EntryLabel = std::variant<data::ControlLabel, data::KnownLabel, data::UnknownLabel>;

    // Readout 0, no current entry. Results are stamped with `clock`'s time.
    explicit ReadoutsModel(std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                           std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~ReadoutsModel() override;

    // A default label of that kind (nothing for B0) as the current entry.
    void add_new_entry(WellLabelType type);
    // The label as the current entry, waiting for the cuvette. A current
    // entry is replaced in place; one whose result is stored loses it.
    void add_new_entry(const EntryLabel& label);
    // Done ends the entry; nothing without an entry or for the same status.
    void set_status_for_current_entry(EntryStatus status);
    // Stores the value for the current entry, replacing its earlier result in
    // status WaitingForCuvetteRemovalOrRemeasure. No notification: the
    // caller sets the next status.
    void set_measurement_result_for_current_entry(float value);
    // Drops a current entry that has no stored result.
    void remove_unfinished_entries();
    // Drops the current entry and the newest measurement of the readout.
    void remove_last_entry();
    // Drops the current entry and opens the next readout round.
    void set_next_readout();
    // Sample measurements of the current readout round.
    unsigned current_readouts_sample_count() const;
    std::size_t readout_index() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Only sample names and dilution factors are editable. A dilution must
    // be a finite number above 0.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<detail::ReadoutsModelPrivate> d;
};

} // namespace readout
