/*
 * Presents the current round of readouts as a flat list, newest first, and writes results and
 * label edits through to the assay. The assay holds the stored results; the model adds at most one
 * entry, the measurement in progress, at row 0. A usual cycle is add_new_entry(), status changes,
 * set_measurement_result_for_current_entry() and then the status Done, which drops the entry and
 * leaves its result. set_next_readout() opens a further round that measures the labels of round 0
 * again in their order. Rows are worked out from the assay, the entry and the round index at each
 * call, so a change to these needs the matching model signals.
 */
#include "readout/readoutsmodel.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/numberdisplayspec.h"

#include <cmath>
#include <string>
#include <utility>

namespace readout {

namespace detail {

using EntryStatus = ReadoutsModel::EntryStatus;

// The measurement in progress. Its label counts in round 0 only; in later rounds it is a
// placeholder, and the assay's label is shown and edited instead.
struct ReadoutsEntry
{
    EntryStatus status = ReadoutsModel::WaitingForCuvette;
    ReadoutsModel::EntryLabel label;
    // Its result is stored in the assay (as the newest measurement).
    bool stored = false;
};

// Holds the model's state and maps rows to assay positions. The two run in opposite directions:
// row 0 is the newest, position 0 the oldest.
struct ReadoutsModelPrivate
{
    std::shared_ptr<data::assay::pimrose::PimroseAssay> assay;
    std::shared_ptr<const WorkflowClock> clock;
    // Index of the current round, from 0; it selects which measurements are counted, shown and
    // removed.
    std::size_t readout = 0;
    // Empty between measurements. While it is set, row 0 belongs to it, as a row of its own or
    // through its stored result.
    std::optional<ReadoutsEntry> entry;

    std::size_t stored_count() const { return assay->measurement_count(readout); }
    bool kinetic() const { return assay->is_kinetic(); }
    // The entry has a row of its own until its result is stored; from then
    // on it shows through that result, the newest measured row. So storing
    // a result never changes the row count, and a remeasurement replaces
    // the stored result, whatever status the workflow sets in between.
    bool entry_shown() const { return entry && !entry->stored; }
    // This and entry_shown() exclude each other, and without an entry both are false.
    bool entry_holds_result() const { return entry && entry->stored; }
    int measured_rows() const
    {
        const std::size_t n = stored_count();
        // A kinetic round with 12 results still counts as one row.
        if (kinetic())
            return n > 0 ? 1 : 0;
        return static_cast<int>(n);
    }
    int row_count() const { return (entry_shown() ? 1 : 0) + measured_rows(); }
    bool is_entry_row(int row) const { return row == 0 && entry_shown(); }
    bool is_row(const QAbstractItemModel* model, const QModelIndex& index) const
    {
        // Besides foreign and nested indexes this turns away rows past the end, for which the
        // unsigned subtraction in position_of() would wrap around.
        return index.isValid() && index.model() == model && !index.parent().isValid() && index.column() == 0 &&
               index.row() < row_count();
    }

    // The assay position a measured row shows.
    std::size_t position_of(int row) const
    {
        if (kinetic())
            return 0;
        const std::size_t n = stored_count();
        // With 3 results and an entry row, rows 1, 2 and 3 show positions 2, 1 and 0; without the
        // entry row, rows 0, 1 and 2 do. The row has to be a measured one.
        return entry_shown() ? n - static_cast<std::size_t>(row) : n - 1 - static_cast<std::size_t>(row);
    }

    // The label the row shows: the entry's own in readout 0, in later
    // readouts the label measured next in that round.
    std::optional<data::Label> label_of(int row) const
    {
        if (!is_entry_row(row))
            return assay->label(position_of(row));
        if (readout == 0)
            return entry->label;
        // Rounds go through the labels in order, so with 2 results stored in this round the label
        // at position 2 is next.
        return assay->label(stored_count());
    }

    // Where an edit of row 0 goes in the assay while the entry exists.
    std::size_t entry_position() const { return entry_holds_result() ? stored_count() - 1 : stored_count(); }

    const data::protocol::pimrose::PimroseProtocol* protocol() const { return assay->protocol_ptr(); }

    QVariant role_value(int row, int role) const;
    QVariant label_role_value(const data::Label& label, int role) const;
    QVariant measurement_role_value(int row, int role) const;
    unsigned number_of(int row, const data::Label& label) const;
};

namespace {

// Blank and B0 share the blanks table; their ordinals count together.
data::LabelType readouts_counted_kind(const data::Label& label)
{
    const data::LabelType type = data::label_type(label);
    return type == data::LabelType::B0 ? data::LabelType::Blank : type;
}

// A label that is neither unknown nor known has to be a control, or std::get throws. Controls
// other than B0 count as Substraction.
ReadoutsModel::WellLabelType readouts_well_type(const data::Label& label)
{
    if (std::holds_alternative<data::UnknownLabel>(label))
        return ReadoutsModel::Sample;
    if (std::holds_alternative<data::KnownLabel>(label))
        return ReadoutsModel::Standard;
    return std::get<data::ControlLabel>(label).type == data::ControlLabelType::B0 ? ReadoutsModel::B0
                                                                                 : ReadoutsModel::Substraction;
}

QString readouts_value_text(double value)
{
    data::NumberDisplaySpec number_spec;
    number_spec.format = 'f';
    number_spec.precision = 3;
    number_spec.truncate = false;
    return data::number_to_string(value, number_spec);
}

// The reference points into `label`, so it must not be kept longer than the label.
const std::string& readouts_label_name(const data::Label& label)
{
    return std::visit([](const auto& alternative) -> const std::string& { return alternative.name; }, label);
}

} // namespace

// Numbers a row among labels of its own kind, from 1. For the labels sample, blank, B0, the row at
// position 2 gets number 2, since the blank before it counts too. The entry has no stored result
// yet, so it takes the number after those counted in this round.
unsigned ReadoutsModelPrivate::number_of(int row, const data::Label& label) const
{
    const data::LabelType kind = readouts_counted_kind(label);
    if (is_entry_row(row))
        return assay->measurement_count(kind, readout) + 1;
    const std::size_t position = position_of(row);
    unsigned ordinal = 0;
    for (std::size_t i = 0; i <= position; ++i) {
        const auto other = assay->label(i);
        if (other && readouts_counted_kind(*other) == kind)
            ++ordinal;
    }
    return ordinal;
}

// A role that does not fit the label's kind gives false for the with_ roles and an empty value for
// the others, so one delegate can serve all kinds of row. The protocol may be null and is checked
// before each use.
QVariant ReadoutsModelPrivate::label_role_value(const data::Label& label, int role) const
{
    const auto* unknown = std::get_if<data::UnknownLabel>(&label);
    const auto* known = std::get_if<data::KnownLabel>(&label);
    const auto* protocol_object = protocol();
    switch (role) {
    case ReadoutsModel::WellTypeRole: return readouts_well_type(label);
    case ReadoutsModel::NameRole: return QString::fromStdString(readouts_label_name(label));
    case ReadoutsModel::WithDilutionRole: return unknown && protocol_object && protocol_object->with_dilution();
    case ReadoutsModel::SampleDilutionRole: return unknown ? QVariant(unknown->dilution) : QVariant();
    case ReadoutsModel::WithConcentrationRole:
        return known && protocol_object && protocol_object->analysis() == data::protocol::Analysis::Regression;
    case ReadoutsModel::ConcentrationRole: return known ? QVariant(known->concentration) : QVariant();
    case ReadoutsModel::ConcentrationUnitRole:
        if (known && protocol_object)
            return QString::fromStdString(protocol_object->evaluation_unit());
        return {};
    default: return {};
    }
}

QVariant ReadoutsModelPrivate::measurement_role_value(int row, int role) const
{
    // The entry has nothing measured yet: the value shows a placeholder and the timestamp stays
    // empty.
    if (is_entry_row(row))
        return role == ReadoutsModel::MeasurementValueRole ? QVariant(QStringLiteral("---")) : QVariant();
    const auto measured = assay->measurement(position_of(row), readout);
    if (!measured)
        return {};
    if (role == ReadoutsModel::MeasurementTimestampRole)
        return to_utc_date_time(measured->timestamp);
    return readouts_value_text(measured->value);
}

QVariant ReadoutsModelPrivate::role_value(int row, int role) const
{
    switch (role) {
    case ReadoutsModel::StatusRole:
        // The entry's status also covers row 0 after its result is stored, so a remeasurement
        // shows its progress on that row.
        return static_cast<int>(row == 0 && entry ? entry->status : ReadoutsModel::Done);
    case ReadoutsModel::RemovableRole:
        // Only the newest finished result can be removed. It sits in row 1 below an entry row and
        // in row 0 without an entry; while the entry holds a stored result, no row is removable.
        return !entry_holds_result() && !is_entry_row(row) && row == (entry_shown() ? 1 : 0);
    case ReadoutsModel::MeasurementTimestampRole:
    case ReadoutsModel::MeasurementValueRole: return measurement_role_value(row, role);
    default: break;
    }
    // The remaining roles describe the label, so without one they are all empty.
    const auto label = label_of(row);
    if (!label)
        return {};
    if (role == ReadoutsModel::NumberRole)
        return number_of(row, *label);
    return label_role_value(*label, role);
}

} // namespace detail

ReadoutsModel::ReadoutsModel(std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                             std::shared_ptr<const WorkflowClock> clock)
    : d(std::make_unique<detail::ReadoutsModelPrivate>())
{
    d->assay = std::move(assay);
    // Results are stamped through this pointer without a check, so a null clock is replaced here.
    d->clock = clock ? std::move(clock) : WorkflowClock::system();
}

ReadoutsModel::~ReadoutsModel() = default;

void ReadoutsModel::add_new_entry(WellLabelType type)
{
    // B0 gets no entry from this overload. Returning first keeps the stored result of the current
    // entry.
    if (type == B0)
        return;
    // The entry is measured again: its stored result goes first, so the
    // default label counts only the results that stay.
    if (d->entry_holds_result()) {
        d->assay->remove_last_measurement(d->readout);
        // Without this, the overload called below would take the entry as still stored and remove
        // a second measurement.
        d->entry->stored = false;
    }
    switch (type) {
    case Substraction: {
        data::ControlLabel blank;
        //: Name of the blank entry of a single-sample readout.
        //% "Blank"
        blank.name = qtTrId("well-label-blank").toStdString();
        blank.short_name = "BK";
        add_new_entry(EntryLabel(blank));
        return;
    }
    case Standard: {
        const auto k = d->assay->measurement_count(data::LabelType::Standard, d->readout);
        data::KnownLabel standard;
        //: Name of a standard entry of a single-sample readout.
        //% "Standard"
        standard.name = qtTrId("well-label-standard").toStdString();
        standard.short_name = "ST_" + std::to_string(k);
        // No concentration is known here. NaN cannot pass for a real value, but it has to be
        // tested with isnan, as it compares unequal even to itself.
        standard.concentration = std::nanf("");
        add_new_entry(EntryLabel(standard));
        return;
    }
    case Sample: {
        const auto k = d->assay->measurement_count(data::LabelType::Sample, d->readout);
        data::UnknownLabel sample;
        //: Name of a sample entry of a single-sample readout, followed by its number.
        //% "Sample"
        sample.name = (qtTrId("well-label-sample") + QStringLiteral(" #%1").arg(k + 1)).toStdString();
        // The name counts from 1 and the short name from 0: with 2 samples stored, the next is
        // "#3" and "SP_2".
        sample.short_name = "SP_" + std::to_string(k);
        sample.dilution = 1.0F;
        add_new_entry(EntryLabel(sample));
        return;
    }
    case B0: return;
    }
}

// Makes `label` the entry in row 0, waiting for its cuvette. An entry that exists already is
// replaced, and its stored result, if there is one, leaves the assay first.
void ReadoutsModel::add_new_entry(const EntryLabel& label)
{
    if (d->entry_holds_result())
        d->assay->remove_last_measurement(d->readout);
    if (d->entry) {
        // Row 0 belongs to the old entry already, so it changes content and no row is inserted.
        d->entry = detail::ReadoutsEntry{WaitingForCuvette, label, false};
    } else {
        beginInsertRows(QModelIndex(), 0, 0);
        d->entry = detail::ReadoutsEntry{WaitingForCuvette, label, false};
        endInsertRows();
    }
    // An empty role list tells views that every role may have changed.
    emit dataChanged(index(0), index(0), {});
}

void ReadoutsModel::set_status_for_current_entry(EntryStatus status)
{
    if (!d->entry || d->entry->status == status)
        return;
    const QList<int> result_roles{MeasurementValueRole, MeasurementTimestampRole, StatusRole};
    // These statuses leave the entry in place and do not affect which row is removable.
    if (status != Done && status != WaitingForCuvetteRemovalOrRemeasure) {
        d->entry->status = status;
        emit dataChanged(index(0), index(0), result_roles);
        return;
    }
    // An entry that ends without a stored result leaves the list.
    if (status == Done && !d->entry->stored) {
        beginRemoveRows(QModelIndex(), 0, 0);
        d->entry.reset();
        endRemoveRows();
        return;
    }
    // The entry goes but its stored result keeps row 0, so no row removal is announced.
    if (status == Done)
        d->entry.reset();
    else
        d->entry->status = status;
    if (rowCount() == 0)
        return;
    // The removable row moves during a measurement: row 1 while the entry waits for its result,
    // none once it is stored, row 0 after Done. Both rows are therefore refreshed.
    emit dataChanged(index(0), index(0), {RemovableRole});
    if (rowCount() > 1)
        emit dataChanged(index(1), index(1), {RemovableRole});
    emit dataChanged(index(0), index(0), result_roles);
}

void ReadoutsModel::set_measurement_result_for_current_entry(float value)
{
    if (!d->entry)
        return;
    // A repeated measurement replaces the earlier result, so the round keeps one value for this
    // entry.
    if (d->entry_holds_result())
        d->assay->remove_last_measurement(d->readout);
    // Read before `stored` is set below, because entry_shown() turns false from then on.
    const bool shown = d->entry_shown();
    data::assay::WellMeasurement measurement;
    measurement.value = static_cast<double>(value);
    measurement.timestamp = d->clock->now();
    // Round 0 adds the label together with its value. Later rounds pass no label, since the labels
    // exist from round 0.
    if (d->readout == 0)
        d->assay->add_measurement(measurement, d->entry->label);
    else
        d->assay->add_subsequent_measurement(measurement, d->readout);
    d->entry->stored = true;
    // The entry's row is now its stored result: same row, new content.
    if (shown)
        emit dataChanged(index(0), index(0), {MeasurementValueRole, MeasurementTimestampRole});
}

void ReadoutsModel::remove_unfinished_entries()
{
    if (!d->entry)
        return;
    // The stored result stays in the assay and keeps showing in row 0; only the link to the entry
    // ends.
    if (d->entry_holds_result()) {
        d->entry.reset();
        return;
    }
    beginRemoveRows(QModelIndex(), 0, 0);
    d->entry.reset();
    endRemoveRows();
}

// An unstored entry and the newest stored result both go: an entry above 2 results leaves 1 row.
// The entry has to go first, so that row 0 is the measured row removed afterwards.
void ReadoutsModel::remove_last_entry()
{
    remove_unfinished_entries();
    const std::size_t n = d->stored_count();
    if (n == 0)
        return;
    if (d->kinetic() && n > 1) {
        // A kinetic round shows one row whatever it holds.
        d->assay->remove_last_measurement(d->readout);
        emit dataChanged(index(0), index(0), {});
        return;
    }
    beginRemoveRows(QModelIndex(), 0, 0);
    d->assay->remove_last_measurement(d->readout);
    endRemoveRows();
    // The next older result has moved up to row 0 and is now the removable one.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(0), {RemovableRole});
}

void ReadoutsModel::set_next_readout()
{
    // The round index changes what every row shows, so views are told to read everything again.
    // The entry is dropped, but results already stored remain in the assay.
    beginResetModel();
    d->entry.reset();
    ++d->readout;
    endResetModel();
}

unsigned ReadoutsModel::current_readouts_sample_count() const
{
    // An entry whose result is not stored yet is not included.
    return d->assay->measurement_count(data::LabelType::Sample, d->readout);
}

std::size_t ReadoutsModel::readout_index() const
{
    return d->readout;
}

int ReadoutsModel::rowCount(const QModelIndex& parent) const
{
    // Items of a flat list have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : d->row_count();
}

QVariant ReadoutsModel::data(const QModelIndex& index, int role) const
{
    if (!d->is_row(this, index))
        return {};
    return d->role_value(index.row(), role);
}

// Takes a new name or dilution for a sample and returns false, changing nothing, for other roles,
// other kinds of label or an unusable dilution. The value is checked before a label is touched, so
// "abc", 0 or -2 as a dilution leaves the sample as it was.
bool ReadoutsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!d->is_row(this, index))
        return false;
    if (role != NameRole && role != SampleDilutionRole)
        return false;
    float dilution = 1.0F;
    if (role == SampleDilutionRole) {
        bool converted = false;
        dilution = value.toFloat(&converted);
        // A dilution that is no positive number would spoil every result of the sample.
        if (!converted || !std::isfinite(dilution) || dilution <= 0.0F)
            return false;
    }
    const auto edit = [&](data::UnknownLabel& label) {
        if (role == NameRole)
            label.name = value.toString().toStdString();
        else
            label.dilution = dilution;
    };
    // Edits a copy of the assay's label and writes it back whole, which keeps the fields not
    // edited. It fails for a position without a label and for labels that are not samples.
    const auto edit_stored = [&](std::size_t position) {
        auto label = d->assay->label(position);
        auto* unknown = label ? std::get_if<data::UnknownLabel>(&*label) : nullptr;
        if (!unknown)
            return false;
        edit(*unknown);
        d->assay->update_label(position, *label);
        return true;
    };

    const int row = index.row();
    if (row == 0 && d->entry) {
        if (d->readout == 0) {
            auto* unknown = std::get_if<data::UnknownLabel>(&d->entry->label);
            if (!unknown)
                return false;
            edit(*unknown);
            // A remeasurement stores the entry's label again, so the entry and the assay must both
            // carry the edit, or the new name or dilution would be lost.
            if (d->entry_holds_result())
                d->assay->update_label(d->entry_position(), *unknown);
        } else if (!edit_stored(d->entry_position())) {
            // A later round edits the stored label it measures, never the
            // entry's placeholder, so the sample's other fields stay.
            return false;
        }
    } else if (!edit_stored(d->position_of(row))) {
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags ReadoutsModel::flags(const QModelIndex& index) const
{
    if (!d->is_row(this, index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = QAbstractListModel::flags(index);
    // Editing is offered for the entry of round 0 alone, and only when it is a sample; other rows
    // keep the base flags.
    if (index.row() == 0 && d->readout == 0 && d->entry &&
        std::holds_alternative<data::UnknownLabel>(d->entry->label))
        result |= Qt::ItemIsEditable;
    return result;
}

QHash<int, QByteArray> ReadoutsModel::roleNames() const
{
    // QML delegates reach the roles by these names, so renaming one breaks the bindings that use
    // it.
    return {
        {StatusRole, "status"},
        {WellTypeRole, "well_type"},
        {NameRole, "name"},
        {WithDilutionRole, "with_dilution"},
        {SampleDilutionRole, "sample_dilution"},
        {WithConcentrationRole, "with_concentration"},
        {ConcentrationRole, "concentration"},
        {ConcentrationUnitRole, "concentration_unit"},
        {MeasurementTimestampRole, "measurement_timestamp"},
        {MeasurementValueRole, "measurement_value"},
        {RemovableRole, "removable"},
        {NumberRole, "number"},
    };
}

} // namespace readout
