// Construction, copies, the readout configuration, the workflow switches and
// the meta rows of PimroseProtocol.
#include "data/protocol/pimrose/pimroseprotocol.h"

#include "appversion.h"
#include "data/protocol/pimrose/pimroseprotocolprivate.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace data::protocol::pimrose {

namespace detail {

// The modules a protocol starts from when its record has none of its own. They are built once, on
// the first call, and handed out as const, so users copy what they need into their record. The
// urns hang on the type key: "orv.pmr.protocol" gives "orv.pmr.protocol.workflow.multi" for the
// direct analysis.
const PimroseDefaultModules& pimrose_default_modules()
{
    static const PimroseDefaultModules modules = [] {
        const std::string key = PimroseProtocol::type_key;
        PimroseDefaultModules made;
        made.readout.urn = fmt::format("{}.readout", key);
        made.readout.wavelength = 0;
        made.readout.autostart = true;
        made.simple.urn = fmt::format("{}.workflow.simple", key);
        made.simple.with_blank = false;
        made.multi.urn = fmt::format("{}.workflow.multi", key);
        // A direct analysis that starts from this module therefore gets two readouts, with
        // PimroseProtocol::readout_wait_time between them in the base steps.
        made.multi.readout_count = 2;
        made.multi.wait_time_seconds = 0;
        made.multi.evaluation_formula = pimrose_modules::v1::AnnotatedFormula{};
        made.regression.urn = fmt::format("{}.workflow.regression", key);
        made.regression.fitting_method = pimrose_modules::v1::FittingAlgorithm::None;
        made.regression.with_standards = true;
        made.regression.standards = pimrose_modules::v3::Table{};
        // The default table has its three columns named but holds no standard yet.
        made.regression.standards.headers = {"name", "short_name", "concentration"};
        made.regression.weight_mode = pimrose_modules::v1::FittingWeightMode::Unit;
        return made;
    }();
    return modules;
}

std::shared_ptr<spdlog::logger> pimrose_protocol_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

// Runs while the protocol's own d is still unset, because make_unique has not returned. Nothing
// here may therefore call a protocol method that reads the record; the connections only capture
// the pointer, and the protocol's constructors call load_formula() themselves once d is in place.
PimroseProtocolPrivate::PimroseProtocolPrivate(PimroseProtocol* owner, PimroseProtocol::Record initial)
    : protocol(owner),
      record(std::move(initial)),
      standards_model(*owner),
      formula(std::make_shared<formula::Formula>())
{
    connect_formula();
    connect_analysis_reaction();
}

// Sends each edit of the formula object to the matching protocol setter, so the record stays the
// one place where the values are kept. The protocol is the context object of each connection,
// which Qt drops when either side is destroyed.
void PimroseProtocolPrivate::connect_formula()
{
    PimroseProtocol* owner = protocol;
    formula::Formula* object = formula.get();
    QObject::connect(object, &formula::Formula::text_changed, owner,
                     [owner](const QString& text) { owner->set_evaluation_formula(text.toStdString()); });
    QObject::connect(object, &formula::Formula::blank_auto_processing_changed, owner, [owner, object] {
        owner->set_evaluation_formula_with_auto_blank(object->blank_auto_processing());
    });
    // The two sides store opposite senses: manual processing on in the formula object is automatic
    // dilution off in the record, hence the negation here and in synchronise_formula().
    QObject::connect(object, &formula::Formula::dilution_manual_processing_changed, owner, [owner, object] {
        owner->set_evaluation_formula_with_auto_dilution(!object->dilution_manual_processing());
    });
    QObject::connect(object, &formula::Formula::unit_changed, owner,
                     [owner, object] { owner->q_set_evaluation_unit(object->unit()); });
}

// Another analysis means another workflow module, so getters such as with_blank() can give a new
// result although no setter ran. The slot reads them anew when analysis_changed arrives, so the
// module must already be exchanged by then.
void PimroseProtocolPrivate::connect_analysis_reaction()
{
    PimroseProtocol* owner = protocol;
    // The values whose module changed are announced again.
    QObject::connect(owner, &BaseProtocol::analysis_changed, owner, [owner] {
        // The blank switch is announced under every analysis, and the correction with it because
        // use_blank_correction() returns the same value.
        emit owner->with_blank_changed(owner->with_blank());
        emit owner->use_blank_correction_changed(owner->use_blank_correction());
        switch (owner->analysis()) {
        case Analysis::Direct:
            emit owner->with_standard_changed(owner->with_standard());
            emit owner->readout_count_changed(owner->readout_count());
            emit owner->with_dilution_changed(owner->with_dilution());
            emit owner->evaluation_unit_changed(owner->q_evaluation_unit());
            break;
        case Analysis::Regression:
            emit owner->with_standard_changed(owner->with_standard());
            emit owner->with_dilution_changed(owner->with_dilution());
            emit owner->evaluation_unit_changed(owner->q_evaluation_unit());
            emit owner->standards_reset();
            break;
        case Analysis::NoAnalysis: break;
        }
    });
}

// Copies the formula values from the record into the formula object. Only a direct analysis has
// them, so under any other analysis the object keeps what it last showed.
void PimroseProtocolPrivate::synchronise_formula()
{
    if (protocol->analysis() != Analysis::Direct)
        return;
    // Each set is silent when the object already agrees; a change comes back
    // to the protocol's setter, which finds the value stored.
    formula->set_text(QString::fromStdString(protocol->evaluation_formula()));
    formula->set_blank_auto_processing(protocol->evaluation_formula_with_auto_blank());
    formula->set_dilution_manual_processing(!protocol->evaluation_formula_with_auto_dilution());
    formula->set_unit(protocol->q_evaluation_unit());
}

void PimroseProtocolPrivate::load_formula()
{
    // The object drops white space from the text it takes; written back, that
    // form would change the stored formula and its modification time, and a
    // document that was only opened would look edited. Only an edit of the
    // formula object writes to the protocol.
    const QSignalBlocker loading(formula.get());
    synchronise_formula();
}

// Moves the workflow module out of the record and leaves the record without one. The result holds
// the concrete module type, or is empty when there was none. Should a record hold several,
// multi-readout goes before regression and regression before simple, and the others are dropped.
std::any PimroseProtocolPrivate::take_workflow_module()
{
    std::any module;
    if (record.cuvette_multi_readout_workflow)
        module = std::move(*record.cuvette_multi_readout_workflow);
    else if (record.cuvette_regression_workflow)
        module = std::move(*record.cuvette_regression_workflow);
    else if (record.simple_workflow)
        module = std::move(*record.simple_workflow);
    // An optional that was moved from still counts as filled. Without these resets the record
    // would go on naming the old analysis with an emptied module.
    record.simple_workflow.reset();
    record.cuvette_multi_readout_workflow.reset();
    record.cuvette_regression_workflow.reset();
    return module;
}

// Derives the measuring steps from the method and the analysis in the record, so both must be
// stored before the call. Kinetic goes first and ignores the analysis. A direct analysis with a
// count of 2 gives direct_readout_steps(2, 300 s); no analysis gives the same list for a single
// readout.
std::vector<BaseProtocol::Step> PimroseProtocolPrivate::base_steps() const
{
    if (protocol->measurement_method() == MeasurementMethod::Kinetic)
        return kinetic_readout_steps();
    switch (protocol->analysis()) {
    case Analysis::Regression: return regression_readout_steps();
    case Analysis::Direct: {
        // A stored count beyond the bound (a damaged record) builds the
        // longest step list instead of failing.
        const auto count = std::clamp<std::int32_t>(record.cuvette_multi_readout_workflow->readout_count, 0,
                                                    max_readout_count);
        // The lower bound of the clamp matters for this cast: a stored -3 becomes 0, where the
        // bare cast to an unsigned type would give a huge count.
        return direct_readout_steps(static_cast<std::size_t>(count), PimroseProtocol::readout_wait_time);
    }
    case Analysis::NoAnalysis: break;
    }
    return direct_readout_steps(1, PimroseProtocol::readout_wait_time);
}

// Gives the module inside the record, not a copy, so writes through it change the protocol. The
// pointer is good only until the module is replaced. Under another analysis the operation name is
// logged and the result is null, which callers have to check before use.
MultiReadoutWorkflow* PimroseProtocolPrivate::direct_module(const char* operation)
{
    if (protocol->analysis() != Analysis::Direct) {
        log_invalid_access(operation);
        return nullptr;
    }
    return &*record.cuvette_multi_readout_workflow;
}

// The counterpart of direct_module() for the regression workflow, with the same rules for null and
// lifetime.
RegressionWorkflow* PimroseProtocolPrivate::regression_module(const char* operation)
{
    if (protocol->analysis() != Analysis::Regression) {
        log_invalid_access(operation);
        return nullptr;
    }
    return &*record.cuvette_regression_workflow;
}

// For setters, which need a module to write to; getters read the defaults instead and leave the
// record as it is. Adding the module sends no signal and sets no modification mark, as that is
// left to the setter.
ReadoutConfig& PimroseProtocolPrivate::ensure_readout_config()
{
    if (!record.readout_config) {
        record.readout_config = pimrose_default_modules().readout;
        pimrose_protocol_log()->debug("Adding initial readout config to protocol {}", *protocol);
    }
    return *record.readout_config;
}

// The common part of the switch setters. The result is true only when a different value was
// stored, and the callers send signals and mark the document only then. False covers both a switch
// the current analysis lacks and one that already has the value.
bool PimroseProtocolPrivate::store_switch(const WorkflowField<bool>& where, const char* operation, bool on,
                                          const char* message)
{
    bool* stored = field(where, operation);
    if (!stored || *stored == on)
        return false;
    *stored = on;
    // The message is a run-time format string, so its placeholders are not checked at compile
    // time: it needs one for the prefix and one for the protocol. "{}abling" becomes "Enabling" or
    // "Disabling".
    pimrose_protocol_log()->debug(fmt::runtime(message), on ? "En" : "Dis", *protocol);
    return true;
}

void PimroseProtocolPrivate::log_invalid_access(const char* operation) const
{
    pimrose_protocol_log()->error("Invalid access for workflow of protocol {}: {}.", *protocol, operation);
}

void PimroseProtocolPrivate::log_missing_module()
{
    pimrose_protocol_log()->error("Missing workflow module.");
}

} // namespace detail

// Fills an empty record step by step. The simple workflow stands for no analysis, so the base
// steps come out as one readout and load_formula() finds nothing to load.
PimroseProtocol::PimroseProtocol()
    : BaseProtocol(type_key), d(std::make_unique<detail::PimroseProtocolPrivate>(this, Record{}))
{
    auto& common = *d->record.common;
    common.type = orv::foundation::data::common::v1::Type::Pimrose;
    common.generator = {"Pimrose", app_version};
    d->record.simple_workflow = detail::pimrose_default_modules().simple;
    d->record.fresh = true;
    // Has to follow the simple workflow above, since base_steps() asks for the analysis, which is
    // read from the module in the record.
    set_base_workflow_steps(d->base_steps());
    d->load_formula();
}

// Leaves the workflow steps and the new flag as the record brings them; only the formula object is
// filled from it.
PimroseProtocol::PimroseProtocol(const Record& record)
    : BaseProtocol(type_key), d(std::make_unique<detail::PimroseProtocolPrivate>(this, record))
{
    d->load_formula();
}

PimroseProtocol::PimroseProtocol(Record&& record)
    : BaseProtocol(type_key), d(std::make_unique<detail::PimroseProtocolPrivate>(this, std::move(record)))
{
    d->load_formula();
}

// Only the record is taken over. The base object, the formula object, the standards model and the
// connections are new, so editing the copy does not reach the original.
PimroseProtocol::PimroseProtocol(const PimroseProtocol& other)
    : BaseProtocol(type_key), d(std::make_unique<detail::PimroseProtocolPrivate>(this, other.d->record))
{
    d->load_formula();
}

// The other protocol keeps its own private part, with the formula object its destructor needs;
// just the contents of its record are moved away.
PimroseProtocol::PimroseProtocol(PimroseProtocol&& other)
    : BaseProtocol(type_key),
      d(std::make_unique<detail::PimroseProtocolPrivate>(this, std::move(other.d->record)))
{
    d->load_formula();
}

PimroseProtocol& PimroseProtocol::operator=(const PimroseProtocol& other)
{
    if (this != &other)
        d->record = other.d->record;
    return *this;
}

PimroseProtocol& PimroseProtocol::operator=(PimroseProtocol&& other)
{
    // Moving a record onto itself could empty its strings and lists, hence the check.
    if (this != &other)
        d->record = std::move(other.d->record);
    return *this;
}

PimroseProtocol::~PimroseProtocol()
{
    // A view may still share the formula object: it must no longer reach
    // this protocol.
    QObject::disconnect(d->formula.get(), nullptr, this, nullptr);
    // Ends the private part before the base class is torn down, while the protocol that the
    // standards model was built on still exists. A formula object shared with a view lives on.
    d.reset();
}

// Cannot be used in a constructor, as no shared pointer owns the object at that point.
std::shared_ptr<PimroseProtocol> PimroseProtocol::shared_ptr()
{
    return std::static_pointer_cast<PimroseProtocol>(shared_from_this());
}

std::weak_ptr<PimroseProtocol> PimroseProtocol::weak_ptr()
{
    return shared_ptr();
}

PimroseProtocol::Record PimroseProtocol::data() const
{
    return d->record;
}

// Gives the base class the common head inside the live record. Writing through the reference sends
// no signal and sets no modification mark by itself.
BaseProtocol::CommonProtocolData& PimroseProtocol::common_data()
{
    return *d->record.common;
}

const BaseProtocol::CommonProtocolData& PimroseProtocol::common_data() const
{
    return *d->record.common;
}

// Made with make_shared, so shared_ptr() and weak_ptr() work on the clone at once.
std::shared_ptr<BaseProtocol> PimroseProtocol::clone()
{
    return std::make_shared<PimroseProtocol>(d->record);
}

std::optional<BaseProtocol::KineticConfig>& PimroseProtocol::kinetic_config_data()
{
    return d->record.kinetic_config;
}

const std::optional<BaseProtocol::KineticConfig>& PimroseProtocol::kinetic_config_data() const
{
    return d->record.kinetic_config;
}

bool& PimroseProtocol::starred_data()
{
    return d->record.starred;
}

const bool& PimroseProtocol::starred_data() const
{
    return d->record.starred;
}

// Each call draws a new random id, so two modules made here are never meant to be the same one;
// the urn is the fixed part.
BaseProtocol::WorkflowSteps PimroseProtocol::default_workflow_steps_module() const
{
    WorkflowSteps module;
    module.id = orv::foundation::data::record::random_uuid();
    module.urn = workflow_steps_urn();
    return module;
}

// The text is looked up on each call and so follows the translation installed at that time.
QString PimroseProtocol::q_protocol_method() const
{
    return qtTrId("protocol-type-absorbance");
}

QString PimroseProtocol::q_protocol_container() const
{
    return qtTrId("container-type-cuvette");
}

bool PimroseProtocol::q_is_new_impl() const
{
    return d->record.fresh.value;
}

void PimroseProtocol::q_set_new_impl(bool is_new)
{
    d->record.fresh = is_new;
}

// Reading never adds a readout configuration: without one the default of 0 is returned and the
// record stays unchanged.
int PimroseProtocol::wavelength() const
{
    const auto& config = d->record.readout_config;
    return config ? config->wavelength : detail::pimrose_default_modules().readout.wavelength;
}

// On a record without a configuration, 450 first adds the default module with 0, then differs from
// it and is stored. The value is in place before the signal goes out, so a slot that calls
// wavelength() reads the new one.
void PimroseProtocol::set_wavelength(int wavelength)
{
    auto& config = d->ensure_readout_config();
    if (config.wavelength == wavelength)
        return;
    config.wavelength = wavelength;
    detail::pimrose_protocol_log()->debug("Setting readout wavelength of protocol {} to {}nm.", *this, wavelength);
    emit wavelength_changed(wavelength);
    mark_modified();
}

bool PimroseProtocol::automatic_measurement() const
{
    const auto& config = d->record.readout_config;
    return config ? config->autostart : detail::pimrose_default_modules().readout.autostart;
}

void PimroseProtocol::set_automatic_measurement(bool autostart)
{
    auto& config = d->ensure_readout_config();
    if (config.autostart == autostart)
        return;
    config.autostart = autostart;
    detail::pimrose_protocol_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    emit automatic_measurement_changed(autostart);
    mark_modified();
}

// A null field means the current analysis has no such switch, which reads as off.
bool PimroseProtocol::with_blank() const
{
    const bool* on = d->field(detail::blank_field, "with_blank");
    return on && *on;
}

void PimroseProtocol::set_with_blank(bool on)
{
    if (!d->store_switch(detail::blank_field, "set_with_blank", on, "{}abling blank measurement of protocol {}."))
        return;
    emit with_blank_changed(on);
    // The correction has no value of its own, so its listeners must hear of each blank change.
    emit use_blank_correction_changed(on);
    mark_modified();
}

bool PimroseProtocol::with_standard() const
{
    const bool* on = d->field(detail::standard_field, "with_standard");
    return on && *on;
}

void PimroseProtocol::set_with_standard(bool on)
{
    if (!d->store_switch(detail::standard_field, "set_with_standard", on,
                         "{}abling standard measurement of protocol {}."))
        return;
    emit with_standard_changed(on);
    mark_modified();
}

bool PimroseProtocol::with_dilution() const
{
    // Without analysis there is no dilution, and asking for it is no fault.
    if (analysis() == Analysis::NoAnalysis)
        return false;
    const bool* on = d->field(detail::dilution_field, "with_dilution");
    return on && *on;
}

void PimroseProtocol::set_with_dilution(bool on)
{
    if (!d->store_switch(detail::dilution_field, "set_with_dilution", on,
                         "{}abling measurement with dilution of protocol {}."))
        return;
    emit with_dilution_changed(on);
    // The formula's automatic dilution follows the switch. Only a direct analysis has a formula;
    // under a regression the setter's access would be refused.
    if (analysis() == Analysis::Direct)
        set_evaluation_formula_with_auto_dilution(on);
    mark_modified();
}

// Returns the stored count as it is; the clamping to the readout bound is done in base_steps()
// alone.
int PimroseProtocol::readout_count() const
{
    const std::int32_t* count = d->field(detail::readout_count_field, "readout_count");
    return count ? *count : 1;
}

// The field is looked up first, so without a direct analysis nothing happens whatever the count.
// After that the accepted range is 1 to max_readout_count, both included, and a refused count
// leaves the stored one in place.
void PimroseProtocol::set_readout_count(int count)
{
    std::int32_t* stored = d->field(detail::readout_count_field, "set_readout_count");
    if (!stored)
        return;
    if (count < 1 || count > max_readout_count) {
        detail::pimrose_protocol_log()->error("Invalid readout count {} for protocol {}.", count, *this);
        return;
    }
    if (*stored == count)
        return;
    *stored = count;
    detail::pimrose_protocol_log()->debug("Setting readout count of protocol {} to {}.", *this, count);
    // base_steps() reads the count from the record, so it must be stored by now. The steps are
    // rebuilt before the signal, so listeners find them matching the new count.
    set_base_workflow_steps(d->base_steps());
    emit readout_count_changed(count);
    mark_modified();
}

void PimroseProtocol::set_measurement_method(MeasurementMethod method)
{
    // Both values must be read before the base class call, which can change them. Leaving endpoint
    // with a direct analysis turns blank off, as the analysis before was not NoAnalysis. Returning
    // from kinetic to a kept direct analysis goes from NoAnalysis to Direct, so the condition
    // fails and its blank switch stays. Returning with no kept analysis turns blank off.
    const MeasurementMethod method_before = measurement_method();
    const Analysis analysis_before = analysis();
    BaseProtocol::set_measurement_method(method);
    // A new method starts without blank measurement, and the method it already
    // has changes nothing; an analysis brought back from kinetic brings its
    // own blank switch.
    if (measurement_method() != method_before
        && (analysis_before != Analysis::NoAnalysis || analysis() == Analysis::NoAnalysis))
        set_with_blank(false);
}

bool PimroseProtocol::use_blank_correction() const
{
    return with_blank();
}

bool PimroseProtocol::meta_with_blank() const
{
    return with_blank();
}

bool PimroseProtocol::meta_with_dilution() const
{
    return with_dilution();
}

bool PimroseProtocol::meta_with_standard() const
{
    return with_standard();
}

// The plain opposite of with_standard(), so it is also true where that getter falls back to false.
bool PimroseProtocol::meta_standard_predefined() const
{
    return !with_standard();
}

void PimroseProtocol::append_parameter_meta(std::vector<data::MetaRow>& rows) const
{
    // The label is only an id marked for translation, not yet translated text. A wavelength of 450
    // shows as "450 nm".
    rows.push_back(
        {"parameters", QT_TRID_NOOP("wavelength"), fmt::format("{} nm", wavelength()), data::MetaRow::Kind::Text});
    append_measurement_method_meta(rows);
    // The row carries no text: its presence says that automatic measurement is on, and it is left
    // out when off.
    if (automatic_measurement())
        rows.push_back({"parameters", QT_TRID_NOOP("auto-measure"), std::string(), data::MetaRow::Kind::Check});
}

formula::Formula* PimroseProtocol::q_evaluation_formula_ptr() const
{
    return d->formula.get();
}

// A holder can keep the formula object alive longer than the protocol; the destructor cuts its
// connections to the protocol for that case.
std::shared_ptr<formula::Formula> PimroseProtocol::q_evaluation_formula() const
{
    return d->formula;
}

// Points into the private part, so it is valid only as long as the protocol and must not be
// deleted by the caller.
StandardsModel* PimroseProtocol::q_standards_model_raw() const
{
    return &d->standards_model;
}

// Found by fmt through the argument's namespace, which lets log calls take a protocol directly.
// The doubled braces print as single ones, so the name "A" gives "A {id}" with the id's text
// inside.
std::string format_as(const PimroseProtocol& protocol)
{
    return fmt::format("{} {{{}}}", protocol.name(), orv::foundation::data::record::uuid_text(protocol.id()));
}

} // namespace data::protocol::pimrose
