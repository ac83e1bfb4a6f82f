/*
 * Implements the operations that PlateProtocol leaves pure by backing them with one Record held in
 * d. The accessors hand out references into that record, and the base class and its models read
 * and write through them, so no component or layout data is kept twice. Records and protocols that
 * are copied pass through with_own_components, while moved ones give up their contents directly.
 * Assignment overwrites the existing record in place and then resets the component models, in that
 * order. Analysis and fitting both hang on one field: a record without evaluation has no
 * regression settings to offer.
 */
#pragma once

// The members of PlateKindProtocol, for the source file of each plate kind's
// protocol, which instantiates its own.

#include "data/protocol/platekindprotocol.h"
#include "data/protocol/plateprotocolkind.h"
#include "foundation/data/record/uuidtext.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace data::protocol {

// A record taken by const reference goes through with_own_components before it is stored; the
// rvalue overload below takes the contents as they come.
template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>::PlateKindProtocol(const Record& record)
    : PlateProtocol(Protocol::type_key), d(std::make_unique<Record>(plate_kind::with_own_components(record)))
{
}

template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>::PlateKindProtocol(Record&& record)
    : PlateProtocol(Protocol::type_key), d(std::make_unique<Record>(std::move(record)))
{
}

// Delegates to the record constructor, so copying a protocol and copying a record take the same
// path. The base is built afresh from type_key, which means the new protocol starts without
// models.
template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>::PlateKindProtocol(const PlateKindProtocol& other)
    : PlateKindProtocol(*other.d)
{
}

// Takes the contents of the other record, not the pointer to it, so other.d still points to a
// moved-from Record afterwards.
template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>::PlateKindProtocol(PlateKindProtocol&& other)
    : PlateProtocol(Protocol::type_key), d(std::make_unique<Record>(std::move(*other.d)))
{
}

// Writes into the existing record and leaves d itself alone: a layout model made earlier holds the
// address of d->plate_layout, and replacing the record object would leave that address dangling.
template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>& PlateKindProtocol<Protocol, Record>::operator=(const PlateKindProtocol& other)
{
    if (this != &other) {
        *d = plate_kind::with_own_components(*other.d);
        // Has to follow the write, because the models read the component lists through callbacks
        // into the record.
        notify_component_models_reset();
    }
    return *this;
}

template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>& PlateKindProtocol<Protocol, Record>::operator=(PlateKindProtocol&& other)
{
    // Moving a record onto itself could lose its contents, so self-assignment changes nothing and
    // resets nothing.
    if (this != &other) {
        *d = std::move(*other.d);
        notify_component_models_reset();
    }
    return *this;
}

// The record is destroyed here, before the destructor of PlateProtocol deletes the models that
// refer to it.
template <typename Protocol, typename Record>
PlateKindProtocol<Protocol, Record>::~PlateKindProtocol() = default;

// The object must already be owned by a std::shared_ptr, so this cannot be used in a constructor.
// The unchecked downcast relies on Protocol being the class derived from this template.
template <typename Protocol, typename Record>
std::shared_ptr<Protocol> PlateKindProtocol<Protocol, Record>::shared_ptr()
{
    return std::static_pointer_cast<Protocol>(shared_from_this());
}

template <typename Protocol, typename Record>
std::weak_ptr<Protocol> PlateKindProtocol<Protocol, Record>::weak_ptr()
{
    return shared_ptr();
}

// Returns the record by value through with_own_components, the same step that a copied record
// takes on its way in.
template <typename Protocol, typename Record>
Record PlateKindProtocol<Protocol, Record>::data() const
{
    return plate_kind::with_own_components(*d);
}

// Precondition: the record's common is set, as it is dereferenced directly.
template <typename Protocol, typename Record>
BaseProtocol::CommonProtocolData& PlateKindProtocol<Protocol, Record>::common_data()
{
    return *d->common;
}

template <typename Protocol, typename Record>
const BaseProtocol::CommonProtocolData& PlateKindProtocol<Protocol, Record>::common_data() const
{
    return *d->common;
}

// Passes the record as an lvalue, so this protocol keeps its contents.
template <typename Protocol, typename Record>
std::shared_ptr<BaseProtocol> PlateKindProtocol<Protocol, Record>::clone()
{
    return std::make_shared<Protocol>(*d);
}

template <typename Protocol, typename Record>
Evaluation PlateKindProtocol<Protocol, Record>::evaluation() const
{
    return plate_kind::evaluation_of(*this);
}

template <typename Protocol, typename Record>
void PlateKindProtocol<Protocol, Record>::set_evaluation(Evaluation evaluation)
{
    plate_kind::set_evaluation(*this, evaluation);
}

// The presence of evaluation decides: a record holding one reports Regression whatever the
// settings inside it say.
template <typename Protocol, typename Record>
Analysis PlateKindProtocol<Protocol, Record>::analysis() const
{
    return d->evaluation ? Analysis::Regression : Analysis::NoAnalysis;
}

template <typename Protocol, typename Record>
std::optional<BaseProtocol::KineticConfig>& PlateKindProtocol<Protocol, Record>::kinetic_config_data()
{
    return d->kinetic_config;
}

template <typename Protocol, typename Record>
const std::optional<BaseProtocol::KineticConfig>& PlateKindProtocol<Protocol, Record>::kinetic_config_data() const
{
    return d->kinetic_config;
}

template <typename Protocol, typename Record>
bool& PlateKindProtocol<Protocol, Record>::starred_data()
{
    return d->starred;
}

template <typename Protocol, typename Record>
const bool& PlateKindProtocol<Protocol, Record>::starred_data() const
{
    return d->starred;
}

// Draws a new random id on each call, so two calls give modules that differ in id but share the
// urn.
template <typename Protocol, typename Record>
BaseProtocol::WorkflowSteps PlateKindProtocol<Protocol, Record>::default_workflow_steps_module() const
{
    WorkflowSteps module;
    module.id = orv::foundation::data::record::random_uuid();
    module.urn = workflow_steps_urn();
    return module;
}

template <typename Protocol, typename Record>
QString PlateKindProtocol<Protocol, Record>::q_protocol_container() const
{
    return qtTrId("container-type-plate-96");
}

template <typename Protocol, typename Record>
bool PlateKindProtocol<Protocol, Record>::q_is_new_impl() const
{
    return d->fresh.value;
}

template <typename Protocol, typename Record>
void PlateKindProtocol<Protocol, Record>::q_set_new_impl(bool is_new)
{
    d->fresh = is_new;
}

template <typename Protocol, typename Record>
const PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::known_components() const
{
    return d->known_components;
}

template <typename Protocol, typename Record>
const PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::unknown_components() const
{
    return d->unknown_components;
}

template <typename Protocol, typename Record>
const PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::control_components() const
{
    return d->control_components;
}

// With the column count below this gives 8 * 12 = 96 wells, matching the container text above.
template <typename Protocol, typename Record>
int PlateKindProtocol<Protocol, Record>::plate_layout_row_count() const
{
    return 8;
}

template <typename Protocol, typename Record>
int PlateKindProtocol<Protocol, Record>::plate_layout_column_count() const
{
    return 12;
}

// The reference points into the record, so changes made through it are stored at once, without a
// signal. It must not be kept beyond a change that empties evaluation.
template <typename Protocol, typename Record>
std::optional<std::reference_wrapper<PlateProtocol::RegressionConfig>>
PlateKindProtocol<Protocol, Record>::regression_config()
{
    if (!d->evaluation)
        return std::nullopt;
    return std::ref(*d->evaluation);
}

template <typename Protocol, typename Record>
std::optional<std::reference_wrapper<const PlateProtocol::RegressionConfig>>
PlateKindProtocol<Protocol, Record>::regression_config() const
{
    if (!d->evaluation)
        return std::nullopt;
    return std::cref(*d->evaluation);
}

// Writing through this list emits nothing and does not mark the protocol modified; the add and
// remove methods of PlateProtocol do that work around it.
template <typename Protocol, typename Record>
PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::mutable_known_components()
{
    return d->known_components;
}

template <typename Protocol, typename Record>
PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::mutable_unknown_components()
{
    return d->unknown_components;
}

template <typename Protocol, typename Record>
PlateProtocol::Components& PlateKindProtocol<Protocol, Record>::mutable_control_components()
{
    return d->control_components;
}

// The layout model keeps the address of this table, so it has to stay the same object for as long
// as the protocol lives.
template <typename Protocol, typename Record>
PlateProtocol::Table& PlateKindProtocol<Protocol, Record>::mutable_plate_layout()
{
    return d->plate_layout;
}

template <typename Protocol, typename Record>
const PlateProtocol::Table& PlateKindProtocol<Protocol, Record>::plate_layout() const
{
    return d->plate_layout;
}

} // namespace data::protocol
