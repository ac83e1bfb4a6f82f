/*
 * Keeps a protocol's state in one record behind a private pointer and answers device questions
 * with constants. The base class can read and write through the references that common_data() and
 * starred_data() return, so such edits land directly in the record that data() and clone() copy.
 * Every constructor creates its own private part, and assignment replaces only the record inside
 * it, so d stays set for the object's whole life. Setters for device settings leave the record
 * untouched, which keeps them consistent with the constant getters.
 */
#include "data/protocol/undecided/undecidedprotocol.h"

#include "appversion.h"
#include "foundation/data/record/uuidtext.h"

#include <fmt/format.h>

#include <utility>

namespace data::protocol::undecided {

namespace detail {

// The state of an UndecidedProtocol: its record, and the kinetic module the
// base may write but nobody reads.
struct UndecidedProtocolPrivate
{
    // The record arrives by value and is moved into place: a caller with a const reference pays
    // for one copy, a caller with an rvalue for none.
    UndecidedProtocolPrivate(UndecidedProtocol* owner, UndecidedProtocol::Record initial)
        : protocol(owner), record(std::move(initial))
    {
    }

    UndecidedProtocol* protocol;
    UndecidedProtocol::Record record;
    std::optional<BaseProtocol::KineticConfig> unused_kinetic_config;
};

} // namespace detail

UndecidedProtocol::UndecidedProtocol()
    : BaseProtocol(type_key), d(std::make_unique<detail::UndecidedProtocolPrivate>(this, Record{}))
{
    // Only this constructor stamps type and generator; the ones that take a record keep whatever
    // values it carries.
    auto& common = *d->record.common;
    common.type = orv::foundation::data::common::v1::Type::Undecided;
    common.generator = {"Undecided", app_version};
    d->record.fresh = true;
}

UndecidedProtocol::UndecidedProtocol(const Record& record)
    : BaseProtocol(type_key), d(std::make_unique<detail::UndecidedProtocolPrivate>(this, record))
{
}

UndecidedProtocol::UndecidedProtocol(Record&& record)
    : BaseProtocol(type_key), d(std::make_unique<detail::UndecidedProtocolPrivate>(this, std::move(record)))
{
}

// The base is built anew from type_key rather than copied, so base state outside the record does
// not come along, and neither does the kinetic slot. The copy keeps the record's id and fresh
// mark.
UndecidedProtocol::UndecidedProtocol(const UndecidedProtocol& other)
    : BaseProtocol(type_key), d(std::make_unique<detail::UndecidedProtocolPrivate>(this, other.d->record))
{
}

// Moves the record out instead of taking over d, so the source keeps a private part of its own and
// the new back pointer names this object rather than the source.
UndecidedProtocol::UndecidedProtocol(UndecidedProtocol&& other)
    : BaseProtocol(type_key),
      d(std::make_unique<detail::UndecidedProtocolPrivate>(this, std::move(other.d->record)))
{
}

UndecidedProtocol& UndecidedProtocol::operator=(const UndecidedProtocol& other)
{
    // Only the record's contents change, so the back pointer still names this object and a
    // reference from starred_data() stays valid.
    if (this != &other)
        d->record = other.d->record;
    return *this;
}

UndecidedProtocol& UndecidedProtocol::operator=(UndecidedProtocol&& other)
{
    if (this != &other)
        d->record = std::move(other.d->record);
    return *this;
}

UndecidedProtocol::~UndecidedProtocol() = default;

std::shared_ptr<UndecidedProtocol> UndecidedProtocol::shared_ptr()
{
    return std::static_pointer_cast<UndecidedProtocol>(shared_from_this());
}

std::weak_ptr<UndecidedProtocol> UndecidedProtocol::weak_ptr()
{
    return shared_ptr();
}

UndecidedProtocol::Record UndecidedProtocol::data() const
{
    return d->record;
}

BaseProtocol::CommonProtocolData& UndecidedProtocol::common_data()
{
    return *d->record.common;
}

const BaseProtocol::CommonProtocolData& UndecidedProtocol::common_data() const
{
    return *d->record.common;
}

std::shared_ptr<BaseProtocol> UndecidedProtocol::clone()
{
    return std::make_shared<UndecidedProtocol>(d->record);
}

Evaluation UndecidedProtocol::evaluation() const
{
    return Evaluation::NoEvaluation;
}

void UndecidedProtocol::set_evaluation(Evaluation /*evaluation*/) {}

Analysis UndecidedProtocol::analysis() const
{
    return Analysis::NoAnalysis;
}

void UndecidedProtocol::set_analysis(Analysis /*analysis*/) {}

bool UndecidedProtocol::use_blank_correction() const
{
    return false;
}

BaseProtocol::FittingAlgorithm UndecidedProtocol::fitting_algorithm() const
{
    return FittingAlgorithm::None;
}

BaseProtocol::FittingWeightMode UndecidedProtocol::fitting_weight_mode() const
{
    return FittingWeightMode::Unit;
}

std::string UndecidedProtocol::measurement_unit() const
{
    return {};
}

std::string UndecidedProtocol::evaluation_unit() const
{
    return {};
}

std::optional<BaseProtocol::KineticConfig>& UndecidedProtocol::kinetic_config_data()
{
    // The slot lies beside the record, so a value written here is absent from data(), clone(),
    // copies and assignments.
    return d->unused_kinetic_config;
}

const std::optional<BaseProtocol::KineticConfig>& UndecidedProtocol::kinetic_config_data() const
{
    return d->unused_kinetic_config;
}

BaseProtocol::KineticConfig* UndecidedProtocol::kinetic_config()
{
    // Null even after something was written through kinetic_config_data(), so callers must test
    // the pointer before use.
    return nullptr;
}

const BaseProtocol::KineticConfig* UndecidedProtocol::kinetic_config() const
{
    return nullptr;
}

BaseProtocol::Criterion UndecidedProtocol::default_validation_criterion() const
{
    Criterion criterion;
    criterion.enabled = false;
    // A new id for each call, so two criteria made from this default can be told apart.
    criterion.formula.id = orv::foundation::data::record::random_uuid();
    criterion.formula.use_blank_correction = false;
    criterion.formula.use_dilution = false;
    criterion.formula.use_concentration = false;
    return criterion;
}

std::optional<std::reference_wrapper<BaseProtocol::FittingParameterList>> UndecidedProtocol::fitting_parameters_ref()
{
    return std::nullopt;
}

std::optional<std::reference_wrapper<const BaseProtocol::FittingParameterList>>
UndecidedProtocol::fitting_parameters_ref() const
{
    return std::nullopt;
}

bool UndecidedProtocol::set_fitting_algorithm_impl(FittingAlgorithm /*algorithm*/)
{
    return false;
}

bool UndecidedProtocol::set_fitting_weight_mode_impl(FittingWeightMode /*mode*/)
{
    return false;
}

bool& UndecidedProtocol::starred_data()
{
    return d->record.starred;
}

const bool& UndecidedProtocol::starred_data() const
{
    return d->record.starred;
}

BaseProtocol::WorkflowSteps UndecidedProtocol::default_workflow_steps_module() const
{
    WorkflowSteps module;
    module.id = orv::foundation::data::record::random_uuid();
    return module;
}

QString UndecidedProtocol::q_protocol_method() const
{
    return {};
}

QString UndecidedProtocol::q_protocol_container() const
{
    return {};
}

bool UndecidedProtocol::q_is_new_impl() const
{
    return d->record.fresh.value;
}

void UndecidedProtocol::q_set_new_impl(bool is_new)
{
    d->record.fresh = is_new;
}

std::string format_as(const UndecidedProtocol& protocol)
{
    // Doubled braces print as single ones: a name of Test and an id text of 42 give "Test {42}".
    return fmt::format("{} {{{}}}", protocol.name(), orv::foundation::data::record::uuid_text(protocol.id()));
}

} // namespace data::protocol::undecided
