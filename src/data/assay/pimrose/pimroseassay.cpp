// Construction, moves, the public operations and the kinetic result of
// PimroseAssay.
#include "data/assay/pimrose/pimroseassay.h"

#include "appversion.h"
#include "data/assay/assayrecordparts.h"
#include "data/assay/pimrose/pimroseassayprivate.h"
#include "data/resulttablehelpers.h"

#include <fmt/format.h>

#include <utility>

namespace data::assay::pimrose {

namespace detail {

// Runs from the initialiser list of PimroseAssay, when the BaseAssay part of the owner already
// exists and can be connected. The owner is kept as a plain back pointer, so one such object
// serves exactly one assay.
PimroseAssayPrivate::PimroseAssayPrivate(PimroseAssay* owner, PimroseAssay::Record initial)
    : assay(owner), record(std::move(initial))
{
    // Every added reading and every relabelling asks for re-evaluation.
    QObject::connect(owner, &PimroseAssay::current_measurement_count_changed, owner,
                     &BaseAssay::evaluable_data_changed);
    QObject::connect(owner, &PimroseAssay::label_changed, owner, &BaseAssay::evaluable_data_changed);
}

} // namespace detail

namespace pimrose_assay_detail {

// The record of a new assay of `protocol`.
PimroseAssay::Record new_assay_record(const protocol::pimrose::PimroseProtocol& protocol)
{
    PimroseAssay::Record record;
    // The common part is written through at once, which relies on a default record already holding
    // one.
    record.common->type = orv::foundation::data::common::v1::Type::Pimrose;
    record.common->generator.name = "Pimrose";
    record.common->generator.version = app_version;
    record.protocol = protocol.data();
    return record;
}

} // namespace pimrose_assay_detail

// The base is initialised before d, so the protocol is built from the record while it is still
// intact; only then is the record moved away.
PimroseAssay::PimroseAssay(Record&& record)
    : BaseAssay(std::make_shared<protocol::pimrose::PimroseProtocol>(record.protocol), assay_key),
      d(std::make_unique<detail::PimroseAssayPrivate>(this, std::move(record)))
{
}

PimroseAssay::PimroseAssay(const protocol::pimrose::PimroseProtocol& protocol)
    : BaseAssay(std::make_shared<protocol::pimrose::PimroseProtocol>(protocol), assay_key),
      d(std::make_unique<detail::PimroseAssayPrivate>(this, pimrose_assay_detail::new_assay_record(protocol)))
{
}

// Moving the base part leaves other.d in place for the next initialiser. A fresh private object is
// made instead of taking over other.d, whose back pointer and connections belong to the other
// assay. The other keeps its private object, which is what lets it be assigned to later.
PimroseAssay::PimroseAssay(PimroseAssay&& other)
    : BaseAssay(std::move(other)),
      d(std::make_unique<detail::PimroseAssayPrivate>(this, std::move(other.d->record)))
{
}

PimroseAssay& PimroseAssay::operator=(PimroseAssay&& other)
{
    if (&other == this)
        return *this;
    // Only the record changes hands; replacing d itself would bring in a back pointer to the other
    // assay.
    d->record = std::move(other.d->record);
    sync_meta_data();
    return *this;
}

// Defined here because the header only declares PimroseAssayPrivate, and unique_ptr needs the
// complete type to delete it.
PimroseAssay::~PimroseAssay() = default;

// --- Readings ----------------------------------------------------------------

void PimroseAssay::add_measurement(WellMeasurement measurement, const data::Label& label)
{
    // The label row comes first because the reading stores the table id and row index it returns.
    // Listeners of the signal below therefore see the label before its reading;
    // d->add_measurement() signals again once the reading is stored.
    const detail::LabelReference reference = d->add_label(label);
    touch();
    emit storable_data_changed();
    d->add_measurement(measurement, 0, reference);
}

void PimroseAssay::add_subsequent_measurement(WellMeasurement measurement, std::size_t readout_no)
{
    // The current count is the index the new reading will get. With 3 entries in readout 0 and 2
    // readings in readout 1, the next reading of readout 1 gets position 2 and shares the label of
    // entry 2. For readout 0 itself the position lies one past the last entry, so the call ends in
    // the error below.
    const std::uint32_t position = measurement_count(readout_no);
    const auto reference = d->label_table_id_and_index(position, 0);
    if (!reference) {
        detail::pimrose_assay_app_log()->error("Failed to find appropriate label in readout 0 for measurement {}. "
                                               "Cannot add subsequent measurrement to readout {}",
                                               position, readout_no);
        return;
    }
    d->add_measurement(measurement, readout_no, *reference);
}

void PimroseAssay::remove_last_measurement(std::size_t readout_no)
{
    d->remove_last_measurement(readout_no);
}

std::optional<WellMeasurement> PimroseAssay::measurement(std::size_t index, std::size_t readout_no) const
{
    return d->measurement(index, readout_no);
}

std::uint32_t PimroseAssay::measurement_count(std::size_t readout_no) const
{
    const auto* readings = d->optional_measurements_table(readout_no);
    // A readout without a table counts as 0, and asking does not create one.
    return readings ? static_cast<std::uint32_t>(readings->items.size()) : 0;
}

std::uint32_t PimroseAssay::measurement_count(data::LabelType type, std::size_t readout_no) const
{
    // Without a label table of this kind no reading can refer to one. Otherwise every row of the
    // readout is compared with the table id.
    const auto table_id = d->label_table_id(type);
    return table_id ? d->get_measurement_count(*table_id, readout_no) : 0;
}

std::uint32_t PimroseAssay::current_readout_count() const
{
    return static_cast<std::uint32_t>(d->readouts_row_count());
}

// --- Labels ------------------------------------------------------------------

std::optional<data::Label> PimroseAssay::label(std::size_t index) const
{
    return d->label(index);
}

void PimroseAssay::update_label(std::size_t index, const data::Label& label)
{
    d->update_label(index, label);
}

// --- BaseAssay ---------------------------------------------------------------

std::vector<LabelledMeasurements> PimroseAssay::measurements() const
{
    // Readout 0 alone decides how many entries there are.
    const auto* entries_table = d->optional_measurements_table(0);
    const std::size_t entry_count = entries_table ? entries_table->items.size() : 0;
    // Fetched before any entry is built, so a missing protocol throws even for an assay without
    // readings.
    const bool with_blank = protocol()->with_blank();

    std::vector<LabelledMeasurements> entries(entry_count);
    for (std::size_t index = 0; index < entry_count; ++index) {
        // An entry whose label cannot be read stays in the list under a default control label,
        // which keeps entry indexes equal to row indexes.
        entries[index].label = label(index).value_or(data::Label{data::ControlLabel{}});
        // label() returns stored blanks as not applied; whether they count is the protocol's
        // choice and is filled in here.
        if (auto* control = std::get_if<data::ControlLabel>(&entries[index].label);
            control && control->type == data::ControlLabelType::Blank)
            control->apply = with_blank;
    }
    const std::size_t readout_count = current_readout_count();
    // Looping over readouts on the outside puts each entry's readings in readout order. With 3
    // rows in readout 0 and 2 in readout 1, entries 0 and 1 get two readings and entry 2 gets one.
    for (std::size_t readout_no = 0; readout_no < readout_count; ++readout_no) {
        const std::size_t rows = measurement_count(readout_no);
        // Rows beyond the entries of readout 0 belong to no entry.
        for (std::size_t row = 0; row < rows && row < entry_count; ++row) {
            // An unreadable row arrives as a NaN reading, not as nothing, so it still takes its
            // place in the entry.
            if (auto reading = measurement(row, readout_no))
                entries[row].measurements.push_back(std::move(*reading));
        }
    }
    return entries;
}

bool PimroseAssay::is_empty() const
{
    // Counts readouts, not readings: a readout whose readings were all removed still makes the
    // assay non-empty.
    return d->readouts_row_count() == 0;
}

std::shared_ptr<data::protocol::BaseProtocol> PimroseAssay::protocol_base() const
{
    return protocol();
}

PimroseAssay::FittingParametersModule& PimroseAssay::assay_fitting_parameters_ref()
{
    return data::assay::detail::ensure_fitting_parameters_module(d->record.fitting_parameters);
}

std::optional<std::reference_wrapper<const PimroseAssay::FittingParametersModule>>
PimroseAssay::assay_fitting_parameters_ref() const
{
    return data::assay::detail::present_fitting_parameters_module(d->record.fitting_parameters);
}

PimroseAssay::CommonAssayData& PimroseAssay::common_data()
{
    // The reference leads into the record, so do not hold it across an assignment to this assay.
    return *d->record.common;
}

const PimroseAssay::CommonAssayData& PimroseAssay::common_data() const
{
    return *d->record.common;
}

// --- Kinetic result ----------------------------------------------------------

PimroseAssay::Points PimroseAssay::kinetic_result() const
{
    const auto* table = d->table_by_urn(detail::pimrose_table_keys().kinetic_result);
    return table ? data::table_to_points(*table) : Points{};
}

void PimroseAssay::set_kinetic_result(const Points& points)
{
    // The points are stored before the signals go out, so a receiver that calls kinetic_result()
    // gets the new ones.
    data::set_table_data(d->kinetic_result_table(), points);
    touch();
    emit storable_data_changed();
    emit kinetic_result_changed();
}

// --- Protocol and record -----------------------------------------------------

std::shared_ptr<protocol::pimrose::PimroseProtocol> PimroseAssay::protocol() const
{
    // The qualified name is needed because this method hides the base's; a plain protocol() would
    // call itself without end. The cast yields null both for no protocol and for one of another
    // type, so both end in the same exception.
    auto pimrose = std::dynamic_pointer_cast<protocol::pimrose::PimroseProtocol>(
        orv::foundation::data::assay::v1::BaseAssay::protocol());
    if (!pimrose)
        throw data::assay::detail::missing_assay_protocol_error();
    return pimrose;
}

const protocol::pimrose::PimroseProtocol* PimroseAssay::protocol_ptr() const
{
    try {
        // The temporary shared pointer ends with this statement, so the raw pointer is valid only
        // while another owner keeps the protocol alive.
        return protocol().get();
    } catch (...) { // the property answers null for any failure
        return nullptr;
    }
}

PimroseAssay::Record PimroseAssay::data() const
{
    return d->record;
}

std::shared_ptr<PimroseAssay> PimroseAssay::shared_ptr()
{
    // A static cast is enough, since the object owned is this one.
    return std::static_pointer_cast<PimroseAssay>(BaseAssay::shared_ptr());
}

std::string format_as(const PimroseAssay& assay)
{
    return data::assay::format_as(static_cast<const BaseAssay&>(assay));
}

} // namespace data::assay::pimrose
