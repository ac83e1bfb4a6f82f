/*
 * Turns edits to a plate protocol's components and regression settings into model resets, signals
 * and a modified mark, while the data itself stays in the record of the derived kind. The three
 * component families share one set of helpers, steered to the right list and signal by a table of
 * member pointers. Views get models built on first request that read the lists through callbacks;
 * an edit made in such a model comes back as component_mutated and goes out as the family's
 * changed signal. Code that edits a component through a shared pointer has to call the matching
 * notify method itself. The regression accessors go through regression_config() and give a neutral
 * answer when it is empty.
 */
#include "data/protocol/plateprotocol.h"

#include "data/abstractwelldatatablemodel.h"
#include "data/platelayoutmodel.h"
#include "data/welldatacomponentmodel.h"
#include "foundation/logging/logger.h"
#include "foundation/math/fittingdispatch.h"
#include "logcategories.h"

#include <algorithm>
#include <utility>

namespace data::protocol {

namespace detail {

// The three component families differ only in these members.
struct ComponentFamily
{
    const char* name; // for log lines: "Known", "Unknown", "Control"
    // Pointers to virtual members: a call through them still dispatches to the derived kind, so
    // one family object serves whichever kind the protocol is.
    const PlateProtocol::Components& (PlateProtocol::*list)() const;
    PlateProtocol::Components& (PlateProtocol::*mutable_list)();
    void (PlateProtocol::*changed)();
};

// The three family objects are told apart by address in model_of and table_model, so pass
// references to these objects and not copies of them.
const ComponentFamily known_components_family{"Known", &PlateProtocol::known_components, &PlateProtocol::mutable_known_components,
                                   &PlateProtocol::known_components_changed};
const ComponentFamily unknown_components_family{"Unknown", &PlateProtocol::unknown_components,
                                     &PlateProtocol::mutable_unknown_components,
                                     &PlateProtocol::unknown_components_changed};
const ComponentFamily control_components_family{"Control", &PlateProtocol::control_components,
                                     &PlateProtocol::mutable_control_components,
                                     &PlateProtocol::control_components_changed};

// Holds the models and the logic shared by the three families. It reaches the lists through the
// protocol, since it has no component data of its own.
struct PlateProtocolPrivate
{
    // A component found by id: its family and its index in the family's list.
    struct Located
    {
        // Points to one of the three family objects above, which outlive any search result.
        const ComponentFamily* family;
        // Counts empty entries too, so it can index the list directly: in a list of null, A, B,
        // component B has index 2.
        std::size_t index;
    };

    // Stores the pointer and calls nothing on it: this runs while PlateProtocol is still being
    // constructed, when the list operations are still pure.
    explicit PlateProtocolPrivate(PlateProtocol* owner) : protocol(owner) {}

    // Creates the three models together, so known_model alone tells whether they exist. Creating
    // one of them elsewhere would break that test.
    void ensure_component_models_initialized()
    {
        if (known_model)
            return;
        known_model = make_component_model(known_components_family, WellDataComponentModel::Category::Known);
        unknown_model = make_component_model(unknown_components_family, WellDataComponentModel::Category::Unknown);
        control_model = make_component_model(control_components_family, WellDataComponentModel::Category::Control);
        connect_component_model(*known_model, known_components_family, false);
        connect_component_model(*unknown_model, unknown_components_family, false);
        // The control family alone passes true, because use_blank_correction() is computed from
        // the control components.
        connect_component_model(*control_model, control_components_family, true);
    }

    // The model gets a callback instead of a reference to the list, so each read asks the protocol
    // for the current one. The owner is also handed to the model as its last argument, while the
    // returned unique_ptr holds the ownership used here.
    std::unique_ptr<WellDataComponentModel> make_component_model(const ComponentFamily& family,
                                                                  WellDataComponentModel::Category category) const
    {
        PlateProtocol* owner = protocol;
        auto list = family.list;
        return std::make_unique<WellDataComponentModel>(
            [owner, list]() -> const PlateProtocol::Components& { return (owner->*list)(); }, category, owner);
    }

    // Forwards an edit made inside a model. The member pointer and the flag are captured by value,
    // and owner as the context object ends the connection when the protocol goes away.
    void connect_component_model(WellDataComponentModel& model, const ComponentFamily& family, bool control) const
    {
        PlateProtocol* owner = protocol;
        auto changed = family.changed;
        QObject::connect(&model, &WellDataComponentModel::component_mutated, owner, [owner, changed, control] {
            emit(owner->*changed)();
            // An edit to a control may have switched the blank correction, so its current value is
            // sent along, even if it did not change.
            if (control)
                emit owner->use_blank_correction_changed(owner->use_blank_correction());
            owner->mark_modified();
        });
    }

    // Known, unknown and control models in this order; none is created.
    void reset_component_models() const
    {
        for (WellDataComponentModel* model : {known_model.get(), unknown_model.get(), control_model.get()}) {
            if (model)
                model->notify_components_reset();
        }
    }

    // The first component with `id`: known, then unknown, then control ones.
    std::optional<Located> locate(const boost::uuids::uuid& id) const
    {
        for (const ComponentFamily* family : {&known_components_family, &unknown_components_family, &control_components_family}) {
            const auto& components = (protocol->*(family->list))();
            // The null test comes first, since lists may hold empty entries.
            const auto found = std::find_if(components.begin(), components.end(),
                                            [&id](const auto& component) { return component && component->id == id; });
            if (found != components.end())
                return Located{family, static_cast<std::size_t>(found - components.begin())};
        }
        return std::nullopt;
    }

    // Compares addresses; a pointer that is neither the known nor the unknown family falls through
    // to the control model. The result is null until the models have been created.
    WellDataComponentModel* model_of(const ComponentFamily* family) const
    {
        if (family == &known_components_family)
            return known_model.get();
        return family == &unknown_components_family ? unknown_model.get() : control_model.get();
    }

    // The table model of the component with `id`, or null.
    AbstractWellDataTableModel* table_model(const boost::uuids::uuid& id, bool* is_control = nullptr)
    {
        // Must come before model_of, which would otherwise return null for a component that
        // exists.
        ensure_component_models_initialized();
        const auto located = locate(id);
        if (!located)
            return nullptr;
        // Written only when the component was found, so the caller has to initialise the flag.
        if (is_control)
            *is_control = located->family == &control_components_family;
        // The model is addressed with the raw list index, empty entries included, so list and
        // model have to agree on positions.
        return model_of(located->family)->table_model_at(static_cast<int>(located->index));
    }

    // Appends to the list first, then creates missing models and resets them, so that they read a
    // list which already holds the new component. The record gets its own Component object,
    // separate from the argument.
    void add(const ComponentFamily& family, const PlateProtocol::Component& component)
    {
        (protocol->*(family.mutable_list))().push_back(std::make_shared<PlateProtocol::Component>(component));
        ensure_component_models_initialized();
        reset_component_models();
        protocol->mark_modified();
    }

    // Valid indexes run from 0 to size - 1: with three components, index 2 passes, while index 3
    // is logged as an error and refused. An empty list refuses every index.
    bool index_in_range(const ComponentFamily& family, std::size_t index) const
    {
        if (index < (protocol->*(family.list))().size())
            return true;
        orv::foundation::logging::detail::logger(log_c_app())
            ->error("{} component index is out of range for protocol {}.", family.name, *protocol);
        return false;
    }

    void remove(const ComponentFamily& family, std::size_t index)
    {
        if (!index_in_range(family, index))
            return;
        // Erasing moves later components down by one, so indexes kept by a caller are stale
        // afterwards: removing index 0 of three turns the former 1 and 2 into 0 and 1.
        auto& components = (protocol->*(family.mutable_list))();
        components.erase(components.begin() + static_cast<std::ptrdiff_t>(index));
        // Unlike add, this creates no models; those that exist are told after the erase and so
        // read the shortened list.
        reset_component_models();
        protocol->mark_modified();
    }

    // The index serves as a range check and is not part of the signal, so listeners learn which
    // family changed but not which component.
    void notify_changed(const ComponentFamily& family, std::size_t index)
    {
        if (!index_in_range(family, index))
            return;
        emit(protocol->*(family.changed))();
        protocol->mark_modified();
    }

    // The protocol that owns this object, so the pointer is valid for the whole lifetime of the
    // struct.
    PlateProtocol* protocol;
    std::unique_ptr<WellDataComponentModel> known_model;
    std::unique_ptr<WellDataComponentModel> unknown_model;
    std::unique_ptr<WellDataComponentModel> control_model;
    // Created separately from the component models, on the first call of q_plate_layout_model().
    std::unique_ptr<PlateLayoutModel> layout_model;
};

namespace {

// Null means either an index past the end or an empty entry in the list; the caller cannot tell
// the two apart.
std::shared_ptr<PlateProtocol::Component> component_at(const PlateProtocol::Components& components, std::size_t index)
{
    return index < components.size() ? components[index] : nullptr;
}

// The match is exact and case-sensitive, and the first of several components with the same name
// wins. Empty entries are skipped but still counted in the returned index.
std::optional<std::size_t> index_of_name(const PlateProtocol::Components& components, std::string_view name)
{
    const auto found = std::find_if(components.begin(), components.end(),
                                    [name](const auto& component) { return component && component->name == name; });
    if (found == components.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - components.begin());
}

} // namespace

} // namespace detail

PlateProtocol::PlateProtocol(std::string type_key)
    : BaseProtocol(std::move(type_key)), d(std::make_unique<detail::PlateProtocolPrivate>(this))
{
}

// The derived kind and its record are already gone at this point and the list operations are pure
// again, so nothing that runs here may read components.
PlateProtocol::~PlateProtocol()
{
    // The models are Qt children of the protocol; deleting them here, in this
    // order, leaves nothing for the child deletion of QObject.
    d->layout_model.reset();
    d->control_model.reset();
    d->unknown_model.reset();
    d->known_model.reset();
}

// The returned pointer shares the component with the record. An edit through it takes effect at
// once but silently, so follow it with notify_known_component_changed.
std::shared_ptr<PlateProtocol::Component> PlateProtocol::known_component(std::size_t index) const
{
    return detail::component_at(known_components(), index);
}

std::shared_ptr<PlateProtocol::Component> PlateProtocol::unknown_component(std::size_t index) const
{
    return detail::component_at(unknown_components(), index);
}

std::shared_ptr<PlateProtocol::Component> PlateProtocol::control_component(std::size_t index) const
{
    return detail::component_at(control_components(), index);
}

std::optional<std::size_t> PlateProtocol::find_known_component(std::string_view const& name) const
{
    return detail::index_of_name(known_components(), name);
}

std::optional<std::size_t> PlateProtocol::find_unknown_component(std::string_view const& name) const
{
    return detail::index_of_name(unknown_components(), name);
}

std::optional<std::size_t> PlateProtocol::find_control_component(std::string_view const& name) const
{
    return detail::index_of_name(control_components(), name);
}

std::shared_ptr<PlateProtocol::Component> PlateProtocol::find_component_by_uuid(boost::uuids::uuid const& id) const
{
    const auto located = d->locate(id);
    if (!located)
        return nullptr;
    // The entry is not null, because locate skips empty ones, and the index still fits, because
    // nothing changes the list in between.
    return (this->*(located->family->list))()[located->index];
}

void PlateProtocol::add_known_component(Component const& component)
{
    d->add(detail::known_components_family, component);
}

void PlateProtocol::add_unknown_component(Component const& component)
{
    d->add(detail::unknown_components_family, component);
}

void PlateProtocol::add_control_component(Component const& component)
{
    d->add(detail::control_components_family, component);
}

void PlateProtocol::remove_known_component(std::size_t index)
{
    d->remove(detail::known_components_family, index);
}

void PlateProtocol::remove_unknown_component(std::size_t index)
{
    d->remove(detail::unknown_components_family, index);
}

void PlateProtocol::remove_control_component(std::size_t index)
{
    d->remove(detail::control_components_family, index);
}

void PlateProtocol::notify_known_component_changed(std::size_t index)
{
    d->notify_changed(detail::known_components_family, index);
}

void PlateProtocol::notify_unknown_component_changed(std::size_t index)
{
    d->notify_changed(detail::unknown_components_family, index);
}

void PlateProtocol::notify_control_component_changed(std::size_t index)
{
    d->notify_changed(detail::control_components_family, index);
}

// Needed after the record's contents were replaced as a whole, as the assignment operators of the
// plate kinds do. Models not yet requested are left uncreated.
void PlateProtocol::notify_component_models_reset()
{
    d->reset_component_models();
}

int PlateProtocol::ensure_component_rows(boost::uuids::uuid const& id, int rows)
{
    AbstractWellDataTableModel* table = d->table_model(id);
    if (!table)
        return -1;
    table->ensure_rows(rows);
    // Asks the table for its count after growing, so the caller gets the actual size and not the
    // requested one.
    return table->rowCount();
}

// True means the table was found and the rows were passed on to it, not that a row was actually
// removed.
bool PlateProtocol::remove_component_rows(boost::uuids::uuid const& id, std::vector<int> const& rows)
{
    AbstractWellDataTableModel* table = d->table_model(id);
    if (!table)
        return false;
    table->remove_rows(rows);
    return true;
}

bool PlateProtocol::is_component_row_prunable(boost::uuids::uuid const& id, int row) const
{
    // Starts as false because table_model leaves it untouched for an unknown id. Although this
    // method is const, the lookup may create the component models.
    bool control = false;
    AbstractWellDataTableModel* table = d->table_model(id, &control);
    return table && !control && table->is_default_row(row);
}

// Follows the dimensions given by the kind, for example 8 rows * 12 columns = 96 wells.
int PlateProtocol::plate_layout_well_count() const
{
    return plate_layout_row_count() * plate_layout_column_count();
}

QList<bool> PlateProtocol::q_assigned_wells() const
{
    QList<bool> wells;
    for (const WellLabel& label : assigned_labels())
        wells.append(label.has_value());
    return wells;
}

// The first control labelled exactly "BK" that carries a subtraction config decides, even when its
// answer is false; later ones are not consulted. Controls with that label but no config, or
// another kind of config, are passed over. Without a match the correction is off.
bool PlateProtocol::use_blank_correction() const
{
    namespace module = orv::foundation::data::module::v1;
    for (const auto& component : control_components()) {
        if (!component || component->label != "BK" || !component->config)
            continue;
        if (const auto* config = std::get_if<module::SubtractionWellDataTableConfig>(&component->config->as_variant()))
            return config->subtract;
    }
    return false;
}

// Taken from the first known component alone. The result is empty if the list is empty, if that
// entry is null or has no config, or if its config is not a standard table; later components are
// not tried.
std::string PlateProtocol::evaluation_unit() const
{
    namespace module = orv::foundation::data::module::v1;
    const auto& known = known_components();
    if (known.empty() || !known.front() || !known.front()->config)
        return {};
    const auto* config = std::get_if<module::StandardDataTableConfig>(&known.front()->config->as_variant());
    return config ? config->unit : std::string();
}

QString PlateProtocol::q_standards_unit() const
{
    return QString::fromStdString(evaluation_unit());
}

bool PlateProtocol::meta_standard_predefined() const
{
    return predefined_parameters();
}

// The new formula copies the current blank correction setting, so a later change to the controls
// does not reach a criterion already handed out.
PlateProtocol::Criterion PlateProtocol::default_validation_criterion() const
{
    Criterion criterion;
    criterion.enabled = true;
    criterion.formula.id = orv::foundation::data::record::random_uuid();
    criterion.formula.use_blank_correction = use_blank_correction();
    return criterion;
}

PlateProtocol::FittingAlgorithm PlateProtocol::fitting_algorithm() const
{
    const auto config = regression_config();
    if (!config)
        return FittingAlgorithm::None;
    return orv::foundation::data::module::v1::to_math_algorithm(config->get().fitting_algorithm);
}

PlateProtocol::FittingWeightMode PlateProtocol::fitting_weight_mode() const
{
    const auto config = regression_config();
    if (!config)
        return FittingWeightMode::Unit;
    return orv::foundation::data::module::v1::to_math_weight_mode(config->get().weight_mode);
}

// Returns true only if something was stored, which tells the caller whether there is a change to
// announce.
bool PlateProtocol::set_fitting_algorithm_impl(FittingAlgorithm algorithm)
{
    namespace module = orv::foundation::data::module;
    auto config = regression_config();
    if (!config)
        return false;
    const auto stored = module::v1::from_math_algorithm(algorithm);
    // Choosing the current algorithm again stops here, which keeps parameters that have been
    // edited from being reset.
    if (config->get().fitting_algorithm == stored)
        return false;
    config->get().fitting_algorithm = stored;
    // Parameters belong to an algorithm, so a switch replaces the whole list with the template of
    // the new one and the earlier values are lost.
    config->get().fitting_parameters =
        module::v2::from_math_parameters(orv::foundation::math::parameter_template(algorithm));
    return true;
}

// Works like the algorithm setter, but leaves the fitting parameters as they are.
bool PlateProtocol::set_fitting_weight_mode_impl(FittingWeightMode mode)
{
    auto config = regression_config();
    if (!config)
        return false;
    const auto stored = orv::foundation::data::module::v1::from_math_weight_mode(mode);
    if (config->get().weight_mode == stored)
        return false;
    config->get().weight_mode = stored;
    return true;
}

// The reference leads into the record, so writes are stored directly and without a signal. A
// change of algorithm replaces the contents of this list, so do not hold on to its elements across
// one.
std::optional<std::reference_wrapper<PlateProtocol::FittingParameterList>> PlateProtocol::fitting_parameters_ref()
{
    auto config = regression_config();
    if (!config)
        return std::nullopt;
    return std::ref(config->get().fitting_parameters);
}

std::optional<std::reference_wrapper<const PlateProtocol::FittingParameterList>>
PlateProtocol::fitting_parameters_ref() const
{
    const auto config = regression_config();
    if (!config)
        return std::nullopt;
    return std::cref(config->get().fitting_parameters);
}

bool PlateProtocol::predefined_parameters() const
{
    const auto config = regression_config();
    return config && config->get().predefined_parameters;
}

void PlateProtocol::set_predefined_parameters(bool predefined)
{
    auto config = regression_config();
    // Without regression settings the request is dropped. An unchanged value also ends here, so
    // repeated writes from a binding do not mark the document modified.
    if (!config || config->get().predefined_parameters == predefined)
        return;
    config->get().predefined_parameters = predefined;
    // Sent after the value is stored, so a listener that reads the property back sees the new
    // state.
    emit predefined_parameters_changed(predefined);
    mark_modified();
}

// The protocol keeps ownership of the returned model. Its property is declared CONSTANT, which
// holds because later changes reset this same object and do not replace it.
QAbstractListModel* PlateProtocol::q_known_components_model() const
{
    d->ensure_component_models_initialized();
    return d->known_model.get();
}

QAbstractListModel* PlateProtocol::q_unknown_components_model() const
{
    d->ensure_component_models_initialized();
    return d->unknown_model.get();
}

QAbstractListModel* PlateProtocol::q_control_components_model() const
{
    d->ensure_component_models_initialized();
    return d->control_model.get();
}

QAbstractListModel* PlateProtocol::q_plate_layout_model()
{
    if (d->layout_model)
        return d->layout_model.get();
    // The model works on the record's own table through this address, which is why assigning a
    // record has to keep the table in place.
    d->layout_model = std::make_unique<PlateLayoutModel>(this, &mutable_plate_layout());
    PlateLayoutModel* model = d->layout_model.get();
    // The layout depends on the components its wells refer to, so a changed signal from any of the
    // three families is passed on to the model.
    connect(this, &PlateProtocol::known_components_changed, model, &PlateLayoutModel::components_changed);
    connect(this, &PlateProtocol::unknown_components_changed, model, &PlateLayoutModel::components_changed);
    connect(this, &PlateProtocol::control_components_changed, model, &PlateLayoutModel::components_changed);
    // Edits to the layout happen inside the model, so this connection is what marks the protocol
    // modified for them.
    connect(model, &PlateLayoutModel::layout_mutated, this, [this] { mark_modified(); });
    return model;
}

} // namespace data::protocol
