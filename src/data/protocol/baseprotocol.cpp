/*
 * Implements settings that protocol kinds share: measurement method, kinetic timing, curve
 * fitting, the starred and new flags, and text ids for analysis and evaluation. The private part
 * keeps the derived URNs, the analysis put aside during kinetic measurement and the fitting
 * parameter accessor made on first use. The usual path of a setter is to leave early when nothing
 * changes or the value is refused, then write, emit the change signal and call mark_modified(). A
 * protocol counts as kinetic exactly when its kinetic module is present, so kinetic getters and
 * setters need that module first.
 */
#include "data/protocol/baseprotocol.h"

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/baseprotocolprivate.h"
#include "data/resulttablehelpers.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "foundation/math/fittingdispatch.h"
#include "logcategories.h"

#include <QMetaEnum>

#include <utility>

namespace data::protocol {

// The meta-object base that moc is shown (see the class declaration).
static_assert([](const QMetaObject& inherited, const QMetaObject& shown) { return &inherited == &shown; }(
    detail::BaseProtocolFoundation::staticMetaObject, orv::foundation::data::protocol::v1::BaseProtocol::staticMetaObject));

namespace detail {

namespace {

using orv::foundation::logging::detail::logger;

// The kinetic module a protocol gets when it becomes kinetic: made once per
// run, so every protocol switched during one run gets the same module id.
const BaseProtocol::KineticConfig& default_kinetic_config()
{
    // The URN stays empty here because it depends on the protocol; set_measurement_method() fills
    // it in on its own copy. A duration of 1800 seconds with the unit Minutes is shown as 30.
    static const BaseProtocol::KineticConfig config = [] {
        BaseProtocol::KineticConfig made;
        made.urn.clear();
        made.interval_seconds = 30;
        made.duration_seconds = 1800;
        made.preferred_interval_unit = BaseProtocol::KineticConfig::TimeUnit::Seconds;
        made.preferred_duration_unit = BaseProtocol::KineticConfig::TimeUnit::Minutes;
        made.is_infinite_duration = false;
        return made;
    }();
    return config;
}

// A range check, so it relies on the units between Seconds and Hours having consecutive numbers.
bool is_known_time_unit(int unit)
{
    return unit >= static_cast<int>(TimeUnit::Seconds) && unit <= static_cast<int>(TimeUnit::Hours);
}

// Converts between two enumerations by number, so both must number their units alike. Callers pass
// only units that is_known_time_unit() accepts, because the result also serves as a divisor.
std::int64_t kinetic_unit_seconds(TimeUnit unit)
{
    return BaseProtocol::KineticConfig::time_unit_in_sec(static_cast<BaseProtocol::KineticConfig::TimeUnit>(unit));
}

// The intercept of a polynomial fit is its constant term, the parameter at
// the index equal to the degree; other algorithms have none.
std::optional<std::size_t> intercept_index(orv::foundation::math::FittingAlgorithm algorithm)
{
    using orv::foundation::math::FittingAlgorithm;
    // The enumerator's own number serves as the degree, so renumbering FittingAlgorithm would pick
    // another parameter.
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::Quadratic:
    case FittingAlgorithm::Cubic: return static_cast<std::size_t>(algorithm);
    default: return std::nullopt;
    }
}

// Bundles the member pointers and signals of one time span, so that the same getters and setters
// serve both interval and duration. The name goes into the log messages.
const KineticSpan interval_span{"interval", &BaseProtocol::KineticConfig::interval_seconds,
                                &BaseProtocol::KineticConfig::preferred_interval_unit,
                                &BaseProtocol::kinetic_interval_value_changed,
                                &BaseProtocol::kinetic_interval_unit_changed};
const KineticSpan duration_span{"duration", &BaseProtocol::KineticConfig::duration_seconds,
                                &BaseProtocol::KineticConfig::preferred_duration_unit,
                                &BaseProtocol::kinetic_duration_value_changed,
                                &BaseProtocol::kinetic_duration_unit_changed};

} // namespace

// The URNs are built from the member type_key, not from the moved-from argument, so type_key has
// to be declared ahead of them: members are initialised in declaration order. A key of "abc" gives
// "abc.workflow.steps" and "abc.kinetic".
BaseProtocolPrivate::BaseProtocolPrivate(BaseProtocol* owner, std::string key)
    : protocol(owner),
      type_key(std::move(key)),
      workflow_steps_urn(fmt::format("{}.workflow.steps", type_key)),
      kinetic_urn(fmt::format("{}.kinetic", type_key)),
      assay_validation_urn(fmt::format("{}.assay_validation", type_key)),
      restriction_policy_urn(fmt::format("{}.restriction_policy", type_key))
{
}

const std::shared_ptr<FittingsParametersAccessor>& BaseProtocolPrivate::ensure_fitting_parameters_accessor()
{
    if (fitting_parameters)
        return fitting_parameters;
    // The lambdas hold the protocol as a plain pointer: a shared one would make the protocol keep
    // itself alive through its own member.
    BaseProtocol* owner = protocol;
    fitting_parameters = std::make_shared<FittingsParametersAccessor>(
        [owner] { return owner->fitting_parameters_ref(); }, std::string(), std::string());
    // Edits made through the accessor mark the protocol modified this way, so the editing code
    // need not do it. The protocol is the context object, so the connection ends with it.
    QObject::connect(fitting_parameters.get(), &FittingsParametersAccessor::parameter_changed, owner,
                     [owner] { owner->mark_modified(); });
    QObject::connect(fitting_parameters.get(), &FittingsParametersAccessor::parameters_reset, owner,
                     [owner] { owner->mark_modified(); });
    return fitting_parameters;
}

// Logs an error when there is no module, so it suits code that expects one. To ask whether there
// is one, use is_kinetic() or kinetic_config().
BaseProtocol::KineticConfig* BaseProtocolPrivate::kinetic_module() const
{
    BaseProtocol::KineticConfig* config = protocol->kinetic_config();
    if (!config)
        logger(log_c_app())->error("Missing kinetic config module.");
    return config;
}

// Reads a stored unit without repairing it. The flag limits the warning to one per protocol
// object, since each read of a value or unit comes through here.
TimeUnit BaseProtocolPrivate::readable_unit(BaseProtocol::KineticConfig::TimeUnit stored)
{
    const int number = static_cast<int>(stored);
    if (is_known_time_unit(number))
        return static_cast<TimeUnit>(number);
    if (!damaged_unit_reported) {
        damaged_unit_reported = true;
        logger(log_c_app())
            ->warn("Kinetic config of protocol {} holds the unknown time unit {}; it counts as seconds.", *protocol,
                   number);
    }
    return TimeUnit::Seconds;
}

// 90 seconds with the unit Minutes gives 90 / 60 = 1; the rest is not shown but stays stored.
qint64 BaseProtocolPrivate::kinetic_value(const KineticSpan& span)
{
    const auto* config = kinetic_module();
    if (!config)
        return 0;
    // Integer division truncates toward zero.
    return static_cast<qint64>(config->*span.seconds / kinetic_unit_seconds(readable_unit(config->*span.unit)));
}

TimeUnit BaseProtocolPrivate::kinetic_unit(const KineticSpan& span)
{
    const auto* config = kinetic_module();
    return config ? readable_unit(config->*span.unit) : TimeUnit::Seconds;
}

void BaseProtocolPrivate::set_kinetic_value(const KineticSpan& span, qint64 value)
{
    auto* config = kinetic_module();
    if (!config)
        return;
    std::int64_t seconds = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(value), kinetic_unit_seconds(readable_unit(config->*span.unit)),
                               &seconds)) {
        logger(log_c_app())
            ->error("Kinetic {} {} of protocol {} is out of range. Nothing changed!", span.name, value, *protocol);
        return;
    }
    // Compares seconds and not the number shown: 90 seconds in Minutes shows 1, and setting 1
    // still writes 60.
    if (seconds == config->*span.seconds)
        return;
    config->*span.seconds = seconds;
    emit(protocol->*span.value_changed)(value);
    protocol->mark_modified();
}

void BaseProtocolPrivate::set_kinetic_unit(const KineticSpan& span, TimeUnit unit)
{
    auto* config = kinetic_module();
    if (!config)
        return;
    if (!is_known_time_unit(static_cast<int>(unit))) {
        logger(log_c_app())
            ->error("Unknown time unit {} for the kinetic {} of protocol {}. Nothing changed!", static_cast<int>(unit),
                    span.name, *protocol);
        return;
    }
    // Compared with the raw stored unit, so that writing a valid unit repairs
    // a damaged one.
    if (static_cast<int>(config->*span.unit) == static_cast<int>(unit))
        return;
    // The number shown is kept; its meaning changes with the unit.
    const std::int64_t shown = config->*span.seconds / kinetic_unit_seconds(readable_unit(config->*span.unit));
    std::int64_t seconds = 0;
    // 1800 seconds in Minutes shows 30, so switching to Hours stores 30 * 3600 = 108000 seconds. A
    // rest is lost: 90 seconds in Minutes shows 1 and becomes 1 second under Seconds.
    if (__builtin_mul_overflow(shown, kinetic_unit_seconds(unit), &seconds)) {
        logger(log_c_app())
            ->error("Kinetic {} {} of protocol {} is out of range. Nothing changed!", span.name, shown, *protocol);
        return;
    }
    // Both fields are written before the signal, so a listener does not read the new seconds with
    // the old unit.
    config->*span.seconds = seconds;
    config->*span.unit = static_cast<BaseProtocol::KineticConfig::TimeUnit>(unit);
    emit(protocol->*span.unit_changed)(unit);
    protocol->mark_modified();
}

} // namespace detail

BaseProtocol::BaseProtocol(std::string type_key)
    : d(std::make_unique<detail::BaseProtocolPrivate>(this, std::move(type_key)))
{
    // One analysis change fans out from here: evaluation_changed follows, which in turn raises
    // evaluation_trid_changed through the last connection. The fitting signals are sent only for
    // Regression.
    connect(this, &BaseProtocol::analysis_changed, this, [this] {
        emit evaluation_changed(evaluation());
        if (analysis() == Analysis::Regression) {
            emit fitting_mode_changed(q_fitting_mode());
            emit fitting_formula_source_changed(q_fitting_formula_source());
        }
    });
    connect(this, &BaseProtocol::analysis_changed, this, [this] { emit analysis_trid_changed(); });
    connect(this, &BaseProtocol::evaluation_changed, this, [this] { emit evaluation_trid_changed(); });
}

BaseProtocol::~BaseProtocol() = default;

// Hands out the record for writing but does not notice the write, so the caller has to call
// mark_modified() after an edit.
BaseProtocol::CommonProtocolData& BaseProtocol::edit_record()
{
    return common_data();
}

const BaseProtocol::CommonProtocolData& BaseProtocol::record() const
{
    return common_data();
}

void BaseProtocol::mark_modified()
{
    touch();
    emit storable_data_changed();
}

MeasurementMethod BaseProtocol::measurement_method() const
{
    return kinetic_config() ? MeasurementMethod::Kinetic : MeasurementMethod::Endpoint;
}

// Switches by adding or removing the kinetic module and puts the analysis aside meanwhile.
// Regression followed by Kinetic gives NoAnalysis with Regression kept, and going back to Endpoint
// restores Regression. The kinetic settings are not kept: the next switch to Kinetic starts from
// the defaults.
void BaseProtocol::set_measurement_method(MeasurementMethod method)
{
    if (method == measurement_method())
        return;
    // A value outside the enumeration is no method: refused, not announced.
    if (method != MeasurementMethod::Kinetic && method != MeasurementMethod::Endpoint)
        return;
    const Analysis before = analysis();
    if (method == MeasurementMethod::Kinetic) {
        // A copy, so that the URN goes into this protocol's module and not into the shared
        // defaults.
        KineticConfig config = detail::default_kinetic_config();
        config.urn = d->kinetic_urn;
        kinetic_config_data() = std::move(config);
        // A kind that keeps no kinetic module stays an endpoint protocol:
        // the refused change is neither announced nor stored.
        if (!kinetic_config()) {
            kinetic_config_data().reset();
            return;
        }
    }
    const char* name = QMetaEnum::fromType<MeasurementMethod>().valueToKey(static_cast<int>(method));
    orv::foundation::logging::detail::logger(log_c_app())
        ->debug("Setting measurement method of protocol {} to {}.", *this, name);
    if (method == MeasurementMethod::Kinetic) {
        set_analysis(Analysis::NoAnalysis);
        if (before != Analysis::NoAnalysis)
            d->analysis_before_kinetic = before;
    } else {
        // The module goes first, so that listeners to the analysis change already see an endpoint
        // protocol. The kept analysis is then taken out in either case, but applied only over
        // NoAnalysis: an analysis chosen during kinetic measurement wins.
        kinetic_config_data().reset();
        // Back from kinetic, the analysis that the switch reset returns with
        // the settings kept for it.
        if (const auto kept = std::exchange(d->analysis_before_kinetic, std::nullopt);
            kept && analysis() == Analysis::NoAnalysis)
            set_analysis(*kept);
    }
    emit measurement_method_changed(method);
    mark_modified();
}

// Points at the stored module itself. A switch back to endpoint removes the module, so the pointer
// must not be kept across one.
BaseProtocol::KineticConfig* BaseProtocol::kinetic_config()
{
    auto& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

const BaseProtocol::KineticConfig* BaseProtocol::kinetic_config() const
{
    const auto& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

void BaseProtocol::append_parameter_meta(std::vector<data::MetaRow>& /*rows*/) const {}

bool BaseProtocol::meta_with_blank() const
{
    return false;
}

bool BaseProtocol::meta_with_dilution() const
{
    return false;
}

bool BaseProtocol::meta_with_standard() const
{
    return false;
}

bool BaseProtocol::meta_standard_predefined() const
{
    return false;
}

// Does not go through kinetic_module(), so asking an endpoint protocol leaves no error in the log.
bool BaseProtocol::is_kinetic() const
{
    return measurement_method() == MeasurementMethod::Kinetic;
}

qint64 BaseProtocol::kinetic_interval_value() const
{
    return d->kinetic_value(detail::interval_span);
}

TimeUnit BaseProtocol::kinetic_interval_unit() const
{
    return d->kinetic_unit(detail::interval_span);
}

qint64 BaseProtocol::kinetic_duration_value() const
{
    return d->kinetic_value(detail::duration_span);
}

TimeUnit BaseProtocol::kinetic_duration_unit() const
{
    return d->kinetic_unit(detail::duration_span);
}

bool BaseProtocol::kinetic_infinite_duration() const
{
    const auto* config = d->kinetic_module();
    return config && config->is_infinite_duration;
}

void BaseProtocol::set_kinetic_interval_value(qint64 value)
{
    d->set_kinetic_value(detail::interval_span, value);
}

void BaseProtocol::set_kinetic_interval_unit(TimeUnit unit)
{
    d->set_kinetic_unit(detail::interval_span, unit);
}

void BaseProtocol::set_kinetic_duration_value(qint64 value)
{
    d->set_kinetic_value(detail::duration_span, value);
}

void BaseProtocol::set_kinetic_duration_unit(TimeUnit unit)
{
    d->set_kinetic_unit(detail::duration_span, unit);
}

// Only the flag changes. The finite duration stays stored and counts again once the flag is
// cleared.
void BaseProtocol::set_kinetic_infinite_duration(bool enable)
{
    auto* config = d->kinetic_module();
    if (!config || config->is_infinite_duration == enable)
        return;
    config->is_infinite_duration = enable;
    emit kinetic_infinite_duration_changed(enable);
    mark_modified();
}

// In seconds whatever the preferred unit is, unlike kinetic_interval_value().
std::int64_t BaseProtocol::kinetic_interval() const
{
    const auto* config = d->kinetic_module();
    return config ? config->interval_seconds : 0;
}

std::optional<std::int64_t> BaseProtocol::kinetic_duration() const
{
    const auto* config = d->kinetic_module();
    if (!config || config->is_infinite_duration)
        return 0;
    return config->duration_seconds;
}

FittingsParametersAccessor* BaseProtocol::fitting_parameters()
{
    return d->ensure_fitting_parameters_accessor().get();
}

// Can make the accessor even on a const protocol, because a unique_ptr does not pass const on to
// what it points at.
const FittingsParametersAccessor* BaseProtocol::fitting_parameters() const
{
    return d->ensure_fitting_parameters_accessor().get();
}

// Weak, so that a holder does not keep the accessor, which refers to the protocol by plain
// pointer, alive beyond it.
std::weak_ptr<FittingsParametersAccessor> BaseProtocol::fitting_parameters_ptr()
{
    return d->ensure_fitting_parameters_accessor();
}

std::weak_ptr<const FittingsParametersAccessor> BaseProtocol::fitting_parameters_ptr() const
{
    return d->ensure_fitting_parameters_accessor();
}

bool BaseProtocol::has_evaluation_unit() const
{
    return true;
}

void BaseProtocol::set_fitting_algorithm(FittingAlgorithm algorithm)
{
    if (!set_fitting_algorithm_impl(algorithm))
        return;
    // Values and bounds set earlier, a forced intercept among them, give way
    // to the new algorithm's template.
    d->ensure_fitting_parameters_accessor()->set_parameters(orv::foundation::math::parameter_template(algorithm));
    // Sent after the parameters are replaced, so listeners that read them get the new set.
    emit fitting_mode_changed(q_fitting_mode());
    emit fitting_formula_source_changed(q_fitting_formula_source());
    emit force_zero_intercept_changed(false);
    mark_modified();
}

void BaseProtocol::set_fitting_weight_mode(FittingWeightMode mode)
{
    if (!set_fitting_weight_mode_impl(mode))
        return;
    emit fitting_weight_mode_changed(q_fitting_weight_mode());
    mark_modified();
}

FittingMode BaseProtocol::q_fitting_mode() const
{
    return to_fitting_mode(fitting_algorithm());
}

void BaseProtocol::q_set_fitting_mode(FittingMode mode)
{
    set_fitting_algorithm(to_fitting_algorithm(mode));
}

WeightMode BaseProtocol::q_fitting_weight_mode() const
{
    return to_weight_mode(fitting_weight_mode());
}

void BaseProtocol::q_set_fitting_weight_mode(WeightMode mode)
{
    set_fitting_weight_mode(to_math_weight_mode(mode));
}

QString BaseProtocol::q_fitting_formula_source() const
{
    switch (fitting_algorithm()) {
    case FittingAlgorithm::Linear: return QStringLiteral("poly1");
    case FittingAlgorithm::Quadratic: return QStringLiteral("poly2");
    case FittingAlgorithm::Cubic: return QStringLiteral("poly3");
    case FittingAlgorithm::FourPL: return QStringLiteral("4pl");
    case FittingAlgorithm::FivePL: return QStringLiteral("5pl");
    default: return {};
    }
}

// There is no stored flag: the intercept counts as forced when both its bounds exist and equal 0.
// The exact comparison works because the setter writes the literal 0.0. For a cubic fit this looks
// at the parameter at index 3.
bool BaseProtocol::q_force_zero_intercept() const
{
    const auto index = detail::intercept_index(fitting_algorithm());
    if (!index)
        return false;
    const auto intercept = fitting_parameters()->parameter(*index);
    return intercept && intercept->lower_bound && intercept->upper_bound && *intercept->lower_bound == 0.0
           && *intercept->upper_bound == 0.0;
}

void BaseProtocol::q_set_force_zero_intercept(bool enabled)
{
    const auto index = detail::intercept_index(fitting_algorithm());
    if (!index || q_force_zero_intercept() == enabled)
        return;
    // Switching on overwrites the bounds the intercept had, and switching off removes both, so
    // earlier bounds of -1 and 1 do not come back.
    const std::optional<double> bound = enabled ? std::optional<double>(0.0) : std::nullopt;
    // The accessor's parameter_changed marks the document modified.
    fitting_parameters()->set_parameter_bounds(*index, bound, bound);
    emit force_zero_intercept_changed(enabled);
}

bool BaseProtocol::starred() const
{
    return starred_data();
}

void BaseProtocol::set_starred(bool starred)
{
    if (starred_data() == starred)
        return;
    starred_data() = starred;
    emit starred_changed(starred);
    mark_modified();
}

bool BaseProtocol::q_is_new() const
{
    return q_is_new_impl();
}

// Does not call mark_modified() itself, unlike set_starred().
void BaseProtocol::q_set_new(bool is_new)
{
    if (is_new == q_is_new_impl())
        return;
    q_set_new_impl(is_new);
    emit is_new_changed();
}

// QT_TRID_NOOP only marks the id for the translation tools, so the caller gets the untranslated
// id. A value outside the enumeration gives an empty string.
QString BaseProtocol::analysis_trid() const
{
    switch (analysis()) {
    case Analysis::NoAnalysis: return QStringLiteral(QT_TRID_NOOP("analysis-none"));
    case Analysis::Direct: return QStringLiteral(QT_TRID_NOOP("analysis-direct"));
    case Analysis::Regression: return QStringLiteral(QT_TRID_NOOP("analysis-regression"));
    }
    return {};
}

QString BaseProtocol::evaluation_trid() const
{
    switch (evaluation()) {
    case Evaluation::NoEvaluation: return QStringLiteral(QT_TRID_NOOP("evaluation-none"));
    case Evaluation::Quantitative: return QStringLiteral(QT_TRID_NOOP("evaluation-quantitative"));
    default: return {};
    }
}

// Works only while a shared_ptr owns the protocol, so not in a constructor; otherwise
// shared_from_this() throws std::bad_weak_ptr.
std::shared_ptr<BaseProtocol> BaseProtocol::shared_ptr()
{
    return std::static_pointer_cast<BaseProtocol>(shared_from_this());
}

std::shared_ptr<const BaseProtocol> BaseProtocol::shared_ptr_const() const
{
    return std::static_pointer_cast<const BaseProtocol>(shared_from_this());
}

std::string BaseProtocol::workflow_steps_urn() const
{
    return d->workflow_steps_urn;
}

// fmt finds this by argument-dependent lookup, which lets the log calls take *protocol directly.
// Doubled braces print as single ones, so the text is the name followed by the id in braces.
std::string format_as(const BaseProtocol& protocol)
{
    return fmt::format("{} {{{}}}", protocol.name(), orv::foundation::data::record::uuid_text(protocol.id()));
}

} // namespace data::protocol
