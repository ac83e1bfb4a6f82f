/*
 * Stores an assay's results, fitting error and metadata as tables in its common record, each found
 * by a urn derived from the assay's key. Setters fill the table first, then call mark_modified()
 * and emit their own signal last, so listeners read the new content. The private part `d` holds
 * the keys, the metadata model and the lazily built parameter accessor; it changes owner when an
 * assay is moved, and repoint() then updates its back pointers. Metadata refreshes are queued
 * rather than run at once, and those of the application's thread are gathered into one event.
 */
#include "data/assay/baseassay.h"

#include "data/assay/baseassayprivate.h"
#include "data/assay/metadatatable.h"
#include "data/fittingsparametersaccessor.h"
#include "data/resulttablehelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace data::assay {

// The meta-object base that moc is shown (see the class declaration).
static_assert([](const QMetaObject& inherited, const QMetaObject& shown) { return &inherited == &shown; }(
    detail::BaseAssayFoundation::staticMetaObject, orv::foundation::data::common::v1::CommonBase::staticMetaObject));

namespace detail {

namespace {

using AssayTable = BaseAssayPrivate::Table;

// The urn is what lookups compare, while the id is random and differs for each table made, even
// under the same urn.
AssayTable assay_table_template(const std::string& urn, std::vector<std::string> headers)
{
    AssayTable table;
    table.id = orv::foundation::data::record::random_uuid();
    table.urn = urn;
    table.headers = std::move(headers);
    return table;
}

const std::vector<std::string>& fitting_curve_table_headers()
{
    static const std::vector<std::string> headers{"x", "y"};
    return headers;
}

// The units the accessor shows: the protocol's measurement and evaluation
// units (none for an analysis without an evaluation unit), or none when the
// protocol cannot be had.
std::pair<std::string, std::string> fitting_accessor_units(const BaseAssay& assay)
{
    // A null protocol and a throwing one end alike, in two empty strings, so building the accessor
    // does not fail for want of units.
    try {
        if (const auto protocol = assay.protocol_base())
            return {protocol->measurement_unit(),
                    protocol->has_evaluation_unit() ? protocol->evaluation_unit() : std::string()};
    } catch (...) { // any failure of the kind's protocol means: no units
    }
    return {};
}

} // namespace

// The parameter is moved into `key`, so the other names must be formatted from the member. Members
// are initialised in their order of declaration, which therefore has to put `key` before the
// derived keys and those before the templates. A key "k" gives "k.meta_data", "k.b0_result" and so
// on.
BaseAssayPrivate::BaseAssayPrivate(BaseAssay* owner, std::string assay_key)
    : assay(owner),
      key(std::move(assay_key)),
      meta_data_key(fmt::format("{}.meta_data", key)),
      internal_meta_data_key(fmt::format("{}.internal_meta_data", key)),
      blanks_result_key(fmt::format("{}.blanks_result", key)),
      b0_result_key(fmt::format("{}.b0_result", key)),
      standards_result_key(fmt::format("{}.standards_result", key)),
      samples_result_key(fmt::format("{}.samples_result", key)),
      validation_result_key(fmt::format("{}.validation_result", key)),
      fitting_error_key(fmt::format("{}.fitting_error", key)),
      meta_data_template(assay_table_template(meta_data_key, meta_table::meta_headers())),
      internal_meta_data_template(assay_table_template(internal_meta_data_key, {"name", "value"})),
      meta_data_model(std::make_unique<MetaDataModel>(owner))
{
}

BaseAssayPrivate::~BaseAssayPrivate() = default;

// Both back pointers have to change together. The accessor's callbacks reach the record through
// `assay`, so a stale pointer would make them edit the assay that was moved from.
void BaseAssayPrivate::repoint(BaseAssay* owner)
{
    assay = owner;
    meta_data_model->set_assay(owner);
}

std::string BaseAssayPrivate::result_key(data::LabelType label) const
{
    switch (label) {
    case data::LabelType::Blank: return blanks_result_key;
    case data::LabelType::B0: return b0_result_key;
    case data::LabelType::Standard: return standards_result_key;
    case data::LabelType::Sample: return samples_result_key;
    // The empty key means that the label has no table: find_keyed_table() answers null for it and
    // the setters return without a change.
    default: return {};
    }
}

std::string BaseAssayPrivate::fitting_result_key(data::LabelType label) const
{
    // Blank and B0 share one table of fitted points, so points stored for one are read back for
    // the other. Their measured results have separate keys in result_key().
    switch (label) {
    case data::LabelType::Blank:
    case data::LabelType::B0: return fmt::format("{}.blanks_fitting_result", key);
    case data::LabelType::Standard: return fmt::format("{}.standards_fitting_result", key);
    case data::LabelType::Sample: return fmt::format("{}.samples_fitting_result", key);
    default: return {};
    }
}

const AssayTable* BaseAssayPrivate::find_keyed_table(const std::string& table_key) const
{
    // An empty key must not reach the search, where it would match a table whose urn happens to be
    // empty.
    return table_key.empty() ? nullptr : find_table(table_key);
}

const AssayTable* BaseAssayPrivate::find_table(const std::string& table_key) const
{
    const auto& tables = assay->common_data().tables;
    if (!tables)
        return nullptr;
    const auto found = std::find_if(tables->begin(), tables->end(),
                                    [&](const AssayTable& table) { return table.urn == table_key; });
    // The pointer leads into the record's vector, so a later ensure_table() that appends a table
    // may invalidate it.
    return found == tables->end() ? nullptr : &*found;
}

// The headers serve a newly added table only; one found by its urn is returned with the headers it
// has. Use the returned reference before the next call that may append, since growth of the vector
// can move the tables.
AssayTable& BaseAssayPrivate::ensure_table(const std::string& table_key, const std::vector<std::string>& headers)
{
    auto& tables = assay->common_data().tables;
    if (tables) {
        const auto found = std::find_if(tables->begin(), tables->end(),
                                        [&](const AssayTable& table) { return table.urn == table_key; });
        if (found != tables->end())
            return *found;
    } else {
        tables.emplace();
    }
    tables->push_back(assay_table_template(table_key, headers));
    return tables->back();
}

AssayTable& BaseAssayPrivate::meta_data_table()
{
    return ensure_table(meta_data_key, meta_data_template.headers);
}

AssayTable& BaseAssayPrivate::internal_meta_data_table()
{
    return ensure_table(internal_meta_data_key, internal_meta_data_template.headers);
}

const AssayTable* BaseAssayPrivate::optional_meta_data_table() const
{
    return find_table(meta_data_key);
}

std::vector<data::MetaRow> BaseAssayPrivate::meta_rows() const
{
    // Reading goes through the lookup that never adds a table, so asking for the rows leaves the
    // record unchanged.
    const AssayTable* table = optional_meta_data_table();
    return table ? meta_table::read_meta_rows(*table) : std::vector<data::MetaRow>{};
}

const std::shared_ptr<FittingsParametersAccessor>& BaseAssayPrivate::ensure_fitting_parameters_accessor()
{
    if (fitting_parameters)
        return fitting_parameters;
    // The units are read once, when the accessor is first asked for, and handed to it; later calls
    // return the same accessor without looking at the protocol again.
    auto [measurement_unit, concentration_unit] = fitting_accessor_units(*assay);
    // The source and the handlers reach the assay through this part, so they
    // serve whichever assay holds it now. The accessor may outlive the part:
    // the model dies with the part, and with it the guard and the connections.
    QPointer<MetaDataModel> guard(meta_data_model.get());
    BaseAssayPrivate* self = this;
    fitting_parameters = std::make_shared<FittingsParametersAccessor>(
        [guard, self]() -> std::optional<std::reference_wrapper<FittingsParametersAccessor::ParameterList>> {
            if (!guard)
                return std::nullopt;
            return std::ref(self->assay->assay_fitting_parameters_ref().parameters);
        },
        measurement_unit, concentration_unit);
    // Edits made through the accessor bypass the assay's setters, so these connections are what
    // marks the assay as modified.
    const auto mark_owner_modified = [self] { self->assay->mark_modified(); };
    QObject::connect(fitting_parameters.get(), &FittingsParametersAccessor::parameter_changed,
                     meta_data_model.get(), mark_owner_modified);
    QObject::connect(fitting_parameters.get(), &FittingsParametersAccessor::parameters_reset,
                     meta_data_model.get(), mark_owner_modified);
    return fitting_parameters;
}

// The meta refreshes that the assays of the application's thread ask for
// until its event loop turns, run in that order by one posted event: a start
// that builds thousands of assays posts one event, not one per assay (each
// of which a destroyed assay would have had to find in the whole queue).
class MetaRefreshBurst final : public QObject
{
public:
    // False, and nothing kept, outside the application's thread.
    static bool add(QObject* assay, std::function<void()> refresh)
    {
        auto* application = QCoreApplication::instance();
        // The burst and its list have no lock, so just the application's thread may use them. On
        // false the caller has to queue the refresh itself.
        if (!application || QThread::currentThread() != application->thread())
            return false;
        // The burst is a child of the application and dies with it. The guarded pointer then turns
        // null, so a later application object gets a new burst instead of a dangling one.
        static QPointer<MetaRefreshBurst> burst;
        if (!burst)
            burst = new MetaRefreshBurst(application);
        burst->m_pending.push_back({assay, std::move(refresh)});
        // Three requests before the event loop turns give one event: the first posts it, the other
        // two just add to the list, and the event runs all three.
        if (!burst->m_posted) {
            burst->m_posted = true;
            QCoreApplication::postEvent(burst, new QEvent(run_event_type()));
        }
        return true;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != run_event_type())
            return QObject::event(event);
        // Refreshes asked for meanwhile go into the next burst.
        m_posted = false;
        // Emptying the member first keeps the loop valid when a refresh calls add(). As the flag
        // is already cleared, such a request also posts its own event and is not left waiting.
        const auto pending = std::exchange(m_pending, {});
        // The check comes right before each call because the refresh captured a plain pointer, and
        // an earlier refresh in the same loop may have destroyed a later assay.
        for (const auto& entry : pending)
            if (entry.assay)
                entry.refresh();
        return true;
    }

private:
    struct Pending
    {
        QPointer<QObject> assay;
        std::function<void()> refresh;
    };

    explicit MetaRefreshBurst(QObject* parent) : QObject(parent) {}

    static QEvent::Type run_event_type()
    {
        // Registered once, on first use, so that posting and receiving compare the same type
        // number.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::vector<Pending> m_pending;
    // True from the posting of an event until event() starts on it.
    bool m_posted = false;
};

} // namespace detail

BaseAssay::BaseAssay(std::shared_ptr<data::protocol::BaseProtocol> protocol, std::string key)
    : detail::BaseAssayFoundation(std::move(protocol)),
      d(std::make_unique<detail::BaseAssayPrivate>(this, std::move(key)))
{
    // Queued because the constructor of a derived class has not run yet; by the time the event
    // loop turns, the assay is complete.
    queue_meta_refresh();
}

// The base is copied, but the private part is taken over, which leaves `other` without one.
// Methods that use `d` must not be called on it afterwards.
BaseAssay::BaseAssay(BaseAssay&& other)
    : detail::BaseAssayFoundation(static_cast<const detail::BaseAssayFoundation&>(other)),
      d(std::move(other.d))
{
    if (d)
        d->repoint(this);
    queue_meta_refresh();
}

BaseAssay& BaseAssay::operator=(BaseAssay&& other)
{
    // Assigning an assay to itself must leave its private part and pending work untouched.
    if (&other == this)
        return *this;
    d = std::move(other.d);
    if (d)
        d->repoint(this);
    queue_meta_refresh();
    return *this;
}

BaseAssay::~BaseAssay() = default;

BaseAssay::CommonAssayData& BaseAssay::edit_record()
{
    return common_data();
}

const BaseAssay::CommonAssayData& BaseAssay::record() const
{
    return common_data();
}

void BaseAssay::mark_modified()
{
    // touch() precedes the signal so that listeners already see its effect on the assay.
    touch();
    emit storable_data_changed();
}

const BaseAssay::Table* BaseAssay::find_table(const std::string& urn) const
{
    return d->find_table(urn);
}

BaseAssay::Table& BaseAssay::ensure_table(const std::string& urn)
{
    // A table added here starts without headers, and the caller has to fill them in; an existing
    // table keeps its own.
    return d->ensure_table(urn, {});
}

void BaseAssay::queue_meta_refresh()
{
    // Dropped for an assay destroyed before the event loop turns.
    const auto refresh = [this] { refresh_meta_now(); };
    // Outside the application's thread, or without an application, the call is queued for the
    // assay's own thread instead. Qt discards it if the assay is destroyed first.
    if (!detail::MetaRefreshBurst::add(this, refresh))
        QMetaObject::invokeMethod(this, refresh, Qt::QueuedConnection);
}

void BaseAssay::refresh_meta_now()
{
    // A refresh queued before the assay was moved from still arrives here and finds no private
    // part.
    if (!d)
        return;
    d->meta_data_model->refresh();
    emit meta_data_changed();
}

void BaseAssay::sync_meta_data()
{
    queue_meta_refresh();
}

std::shared_ptr<BaseAssay> BaseAssay::shared_ptr()
{
    // The assay must already be held by a shared pointer; for one on the stack, shared_from_this()
    // throws.
    return std::static_pointer_cast<BaseAssay>(shared_from_this());
}

LabelResultRows BaseAssay::result(data::LabelType label) const
{
    const auto* table = d->find_keyed_table(d->result_key(label));
    return table ? data::label_result_table_from(*table) : LabelResultRows{};
}

BaseAssay::ResultHeaders BaseAssay::result_header(data::LabelType label) const
{
    const auto* table = d->find_keyed_table(d->result_key(label));
    return table ? table->headers : ResultHeaders{};
}

void BaseAssay::set_result(data::LabelType label, const ResultHeaders& headers, const ResultRows& rows)
{
    // A label without a table is ignored: nothing is stored, marked or signalled. For the others
    // there is no comparison with the old rows, so setting equal content still marks the assay and
    // emits the signal.
    const std::string key = d->result_key(label);
    if (key.empty())
        return;
    auto& table = d->ensure_table(key, {});
    table.headers = headers;
    data::set_table_data(table, rows);
    mark_modified();
    emit result_changed(label);
}

BaseAssay::TextRows BaseAssay::validation_result() const
{
    const auto* table = d->find_table(d->validation_result_key);
    return table ? data::stringify_table(*table) : TextRows{};
}

BaseAssay::ResultHeaders BaseAssay::validation_result_header() const
{
    const auto* table = d->find_table(d->validation_result_key);
    return table ? table->headers : ResultHeaders{};
}

void BaseAssay::set_validation_result(ResultHeaders headers, TextRows rows)
{
    auto& table = d->ensure_table(d->validation_result_key, {});
    table.headers = std::move(headers);
    data::set_table_data(table, rows);
    mark_modified();
    emit validation_result_changed();
}

std::optional<std::int32_t> BaseAssay::fitting_error() const
{
    const auto* table = d->find_table(d->fitting_error_key);
    // The code lives in the first cell of the first row. A missing table, no rows, an empty row
    // and an empty cell all read as no error.
    if (!table || table->items.empty() || table->items.front().empty() || !table->items.front().front())
        return std::nullopt;
    // A cell holding another type of value gives null here and thus also reads as no error.
    const auto* code = std::get_if<orv::foundation::data::v1::Int32Value>(&*table->items.front().front());
    return code ? std::optional<std::int32_t>(code->value) : std::nullopt;
}

int BaseAssay::q_fitting_error() const
{
    // QML gets a plain number, in which -1 stands for no error.
    return fitting_error().value_or(-1);
}

void BaseAssay::set_fitting_error(std::optional<std::int32_t> code)
{
    // An unchanged code neither marks the assay nor signals, and clearing an error that was never
    // set adds no table.
    if (code == fitting_error())
        return;
    auto& table = d->ensure_table(d->fitting_error_key, {"code"});
    // Clearing the error keeps the table with its header but no rows, which fitting_error() reads
    // as none. A code 3 becomes one row with one cell.
    table.items.clear();
    if (code)
        table.items.push_back({Table::Value{orv::foundation::data::v1::Int32Value{*code}}});
    mark_modified();
    emit fitting_error_changed();
}

void BaseAssay::take_fit_outcome(std::optional<std::int32_t> error)
{
    // The error is stored before the parameters are emptied, so whoever reacts to the parameter
    // change already sees the failed fit. A regression plot then draws no curve instead of one
    // over missing parameters.
    set_fitting_error(error);
    auto* parameters = fitting_parameters();
    // A successful fit leaves the parameters alone, and a list that is already empty is not set
    // again.
    if (error && parameters && !parameters->parameters().empty())
        parameters->set_parameters({});
}

BaseAssay::Points BaseAssay::fitting_result(data::LabelType label) const
{
    const auto* table = d->find_keyed_table(d->fitting_result_key(label));
    return table ? data::table_to_points(*table) : Points{};
}

void BaseAssay::set_fitting_result(data::LabelType label, const Points& points)
{
    const std::string key = d->fitting_result_key(label);
    if (key.empty())
        return;
    // The headers "x" and "y" are used when the table is first made; later calls replace its rows
    // only.
    data::set_table_data(d->ensure_table(key, detail::fitting_curve_table_headers()), points);
    mark_modified();
    emit fitting_result_changed(label);
}

BaseAssay::WorkflowState BaseAssay::workflow_state() const
{
    return d->workflow_state;
}

void BaseAssay::set_workflow_state(WorkflowState state)
{
    // Repeating a state is silent, so finished() and aborted() are emitted once per entry into
    // their state.
    if (state == d->workflow_state)
        return;
    // The state is stored before any signal, so handlers that ask workflow_state() get the new
    // one. The general signal comes before the specific one.
    d->workflow_state = state;
    emit workflow_state_changed(state);
    if (state == WorkflowState::Aborted)
        emit aborted();
    else if (state == WorkflowState::Finished)
        emit finished();
}

bool BaseAssay::is_kinetic() const
{
    const auto protocol = protocol_base();
    // An assay without a protocol counts as not kinetic. An exception from protocol_base() passes
    // on to the caller, whereas protocol_ptr() turns it into null.
    return protocol && protocol->is_kinetic();
}

const data::protocol::BaseProtocol* BaseAssay::protocol_ptr() const
{
    try {
        // The pointer does not share ownership: it is valid only while something else, such as the
        // assay, holds the protocol.
        return protocol_base().get();
    } catch (...) { // the property answers null for any failure of the kind
        return nullptr;
    }
}

data::protocol::BaseProtocol* BaseAssay::q_protocol_ptr() const
{
    // The protocol object itself is never const: only this accessor's view of it.
    return const_cast<data::protocol::BaseProtocol*>(protocol_ptr());
}

MetaDataModel* BaseAssay::q_meta_data_ptr() const
{
    // The model stays owned by the private part, so callers must not delete it.
    return d->meta_data_model.get();
}

FittingsParametersAccessor* BaseAssay::fitting_parameters()
{
    return d->ensure_fitting_parameters_accessor().get();
}

const FittingsParametersAccessor* BaseAssay::fitting_parameters() const
{
    // Even on a const assay the first call builds the accessor, since constness does not extend to
    // what `d` points to.
    return d->ensure_fitting_parameters_accessor().get();
}

std::weak_ptr<FittingsParametersAccessor> BaseAssay::fitting_parameters_ptr()
{
    // The private part keeps the owning reference, so a caller can lock this for as long as that
    // part lives and must be ready for null afterwards.
    return d->ensure_fitting_parameters_accessor();
}

std::weak_ptr<const FittingsParametersAccessor> BaseAssay::fitting_parameters_ptr() const
{
    return d->ensure_fitting_parameters_accessor();
}

std::string format_as(const BaseAssay& assay)
{
    // fmt finds this function by argument-dependent lookup, so an assay can be passed to
    // fmt::format() directly. The id is printed in braces, as QUuid::toString() writes it by
    // default.
    return fmt::format("{} {}", assay.name(), assay.q_id().toString().toStdString());
}

} // namespace data::assay
