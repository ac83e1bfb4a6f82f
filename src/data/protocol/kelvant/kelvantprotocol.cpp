/*
 * Keeps the readout settings of an absorbance plate protocol and turns them into text for metadata
 * rows, QML and labels. The readout module is optional in the record: getters answer with a
 * neutral value when it is absent, while setters go through ensure_readout_config, which copies it
 * from the defaults. Signal and reference wavelengths share one variant, either a pair or a plain
 * list, and both wavelength setters can switch its form. A setter compares first, and only a real
 * change is stored, logged, signalled and marked on the document.
 */
#include "data/protocol/kelvant/kelvantprotocol.h"

#include "appversion.h"
#include "data/protocol/platekindprotocolimpl.h"
#include "data/protocol/plateprotocolkind.h"
#include "foundation/data/record/uuidtext.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>
#include <variant>

// The template layer is instantiated here, where platekindprotocolimpl.h is included.
template class data::protocol::PlateKindProtocol<data::protocol::kelvant::KelvantProtocol,
                                               data::protocol::kelvant::v4::KelvantProtocolData>;

namespace data::protocol::kelvant {

namespace detail {

using WavelengthPair = std::pair<int, int>;
using WavelengthList = std::vector<int>;

// The modules a protocol receives when it needs one, built once per run: every
// module made from one of them during a run carries the same id.
struct KelvantDefaultModules
{
    KelvantProtocol::ReadoutConfig readout;
    PlateProtocol::RegressionConfig regression;
};

// The static is initialised on the first call, once even when threads race for it. Callers get a
// const reference and copy what they need, so the template itself stays unchanged.
const KelvantDefaultModules& kelvant_default_modules()
{
    static const KelvantDefaultModules modules = [] {
        const std::string key = KelvantProtocol::type_key;
        KelvantDefaultModules made;
        made.readout.id = orv::foundation::data::record::random_uuid();
        made.readout.urn = fmt::format("{}.readout", key);
        // Signal 0 and reference -1 stand for nothing chosen yet: with them the metadata row shows
        // "---" and wavelength() returns an empty string.
        made.readout.wavelengths = WavelengthPair{0, -1};
        made.readout.autostart = false;
        made.readout.rapid_measurement = false;
        made.regression.id = orv::foundation::data::record::random_uuid();
        made.regression.urn = fmt::format("{}.workflow.regression", key);
        made.regression.fitting_algorithm = orv::foundation::data::module::v1::FittingAlgorithm::None;
        made.regression.fitting_parameters.clear();
        made.regression.predefined_parameters = false;
        made.regression.weight_mode = orv::foundation::data::module::v1::FittingWeightMode::Unit;
        return made;
    }();
    return modules;
}

} // namespace detail

KelvantProtocol::KelvantProtocol() : PlateKindProtocol(Record{})
{
    // Dereferenced without a check, so the common part must exist once the base constructor has
    // returned.
    auto& common = *stored_record().common;
    common.type = orv::foundation::data::common::v1::Type::Kelvant;
    common.generator = {"Kelvant", app_version};
    stored_record().fresh = true;
    set_base_workflow_steps(plate_kind::single_readout_step());
}

void KelvantProtocol::set_analysis(Analysis analysis)
{
    plate_kind::set_analysis(*this, stored_record().evaluation, analysis, detail::kelvant_default_modules().regression,
                             plate_kind::single_readout_step());
}

std::string KelvantProtocol::measurement_unit() const
{
    return "OD";
}

void KelvantProtocol::append_parameter_meta(std::vector<data::MetaRow>& rows) const
{
    // Values of 0 or less are left out: {450, 0, 620} is shown as "450 nm, 620 nm". The row is
    // added even when nothing remains.
    std::vector<std::string> shown;
    for (const int wavelength : wavelengths())
        if (wavelength > 0)
            shown.push_back(fmt::format("{} nm", wavelength));
    rows.push_back({"parameters", QT_TRID_NOOP("wavelength"),
                    shown.empty() ? std::string("---") : fmt::format("{}", fmt::join(shown, ", ")),
                    data::MetaRow::Kind::Text});
    // Unlike the row above, this one is left out entirely when there is no positive reference.
    if (stored_record().readout_config && reference_wavelength() > 0)
        rows.push_back({"parameters", QT_TRID_NOOP("reference-wavelength"),
                        fmt::format("{} nm", reference_wavelength()),
                        data::MetaRow::Kind::Text});
    append_measurement_method_meta(rows);
    // The row carries no text; its presence with the Check kind says that the flag is on.
    if (automatic_measurement())
        rows.push_back({"parameters", QT_TRID_NOOP("auto-measure"), std::string(), data::MetaRow::Kind::Check});
}

QString KelvantProtocol::q_protocol_method() const
{
    return qtTrId("protocol-type-absorbance");
}

std::vector<int> KelvantProtocol::wavelengths() const
{
    const auto& config = stored_record().readout_config;
    if (!config)
        return {};
    // The pair form yields the signal wavelength alone: (450, 620) gives {450}, and the reference
    // is read through reference_wavelength().
    if (const auto* pair = std::get_if<detail::WavelengthPair>(&config->wavelengths))
        return {pair->first};
    return std::get<detail::WavelengthList>(config->wavelengths);
}

QList<int> KelvantProtocol::q_wavelengths() const
{
    const auto list = wavelengths();
    return QList<int>(list.begin(), list.end());
}

void KelvantProtocol::set_wavelengths(const std::vector<int>& wavelengths)
{
    auto& config = ensure_readout_config();
    // The new value is built beside the stored one so that the two can be compared. From (450,
    // 620), setting {405} gives (405, 620); setting {405, 450} gives a list and drops the
    // reference; setting {405} after that gives (405, -1). An empty vector is stored as an empty
    // list.
    auto chosen = config.wavelengths;
    if (wavelengths.size() == 1) {
        const auto* pair = std::get_if<detail::WavelengthPair>(&config.wavelengths);
        chosen = detail::WavelengthPair{wavelengths.front(), pair ? pair->second : -1};
    } else {
        chosen = wavelengths;
    }
    // The comparison includes the form of the variant: a stored list holding only 450 differs from
    // the pair (450, -1), so setting {450} on it counts as a change.
    if (chosen == config.wavelengths)
        return;
    config.wavelengths = std::move(chosen);
    plate_kind::plate_protocol_log()->debug("Setting readout wavelengths of protocol {} to {}nm.", *this,
                                            wavelengths);
    announce_wavelengths();
}

void KelvantProtocol::q_set_wavelengths(const QList<int>& wavelengths)
{
    set_wavelengths(std::vector<int>(wavelengths.begin(), wavelengths.end()));
}

int KelvantProtocol::reference_wavelength() const
{
    const auto& config = stored_record().readout_config;
    if (!config)
        return -1;
    const auto* pair = std::get_if<detail::WavelengthPair>(&config->wavelengths);
    return pair ? pair->second : -1;
}

void KelvantProtocol::set_reference_wavelength(int wavelength)
{
    auto& config = ensure_readout_config();
    if (auto* pair = std::get_if<detail::WavelengthPair>(&config.wavelengths)) {
        if (pair->second == wavelength)
            return;
        pair->second = wavelength;
    } else {
        const auto& list = std::get<detail::WavelengthList>(config.wavelengths);
        // Only the first entry survives the switch: {450, 405} with reference 620 becomes (450,
        // 620). The pair is complete before the assignment destroys the vector that `list` refers
        // to, so `list` must not be used afterwards.
        config.wavelengths = detail::WavelengthPair{list.empty() ? -1 : list.front(), wavelength};
    }
    plate_kind::plate_protocol_log()->debug("Setting reference wavelengths of protocol {} to {}nm.", *this,
                                            wavelength);
    announce_wavelengths();
}

bool KelvantProtocol::rapid_measurement() const
{
    return stored_record().readout_config && stored_record().readout_config->rapid_measurement;
}

void KelvantProtocol::set_rapid_measurement(bool enabled)
{
    // The flag is stored before the signal goes out, so a listener that reads the property back
    // sees the new value. An unchanged flag emits nothing.
    if (!store_readout_flag(&ReadoutConfig::rapid_measurement, enabled,
                       "Setting readout rapid measurement of protocol {} to {}."))
        return;
    emit rapid_measurement_changed(enabled);
    mark_modified();
}

bool KelvantProtocol::automatic_measurement() const
{
    return stored_record().readout_config && stored_record().readout_config->autostart;
}

void KelvantProtocol::set_automatic_measurement(bool autostart)
{
    if (!store_readout_flag(&ReadoutConfig::autostart, autostart, "Setting readout autostart of protocol {} to {}."))
        return;
    emit automatic_measurement_changed(autostart);
    mark_modified();
}

QString KelvantProtocol::wavelength() const
{
    const auto list = wavelengths();
    if (list.empty())
        return {};
    const int reference = reference_wavelength();
    // A reference of 0 or more can only come from the pair form, where the list has exactly one
    // entry, so front() leaves nothing out.
    if (reference >= 0)
        return QString::fromStdString(fmt::format("{}-{}", list.front(), reference));
    std::vector<int> positive;
    for (const int wavelength : list)
        if (wavelength > 0)
            positive.push_back(wavelength);
    return QString::fromStdString(fmt::format("{}", fmt::join(positive, ", ")));
}

// Adding the module emits no signal by itself; announcing is left to the setters. The returned
// reference points into the record's optional and is valid only until that optional is reset or
// replaced.
KelvantProtocol::ReadoutConfig& KelvantProtocol::ensure_readout_config()
{
    if (!stored_record().readout_config) {
        stored_record().readout_config = detail::kelvant_default_modules().readout;
        plate_kind::plate_protocol_log()->debug("Adding initial readout config to protocol {}", *this);
    }
    return *stored_record().readout_config;
}

// Both signals are needed for either setter, since storing a list removes the reference and
// setting a reference cuts a list down to one wavelength. Call it after the new value is stored,
// because the arguments are read from the record.
void KelvantProtocol::announce_wavelengths()
{
    emit wavelengths_changed(q_wavelengths());
    emit reference_wavelength_changed(reference_wavelength());
    touch();
    emit storable_data_changed();
}

// The member pointer lets both flags share one path. `message` needs placeholders that fit the
// protocol and the value, in that order; fmt::runtime skips the compile-time check, so a mismatch
// shows only when the line is formatted. Callers emit their signal and mark the document only on
// true.
bool KelvantProtocol::store_readout_flag(bool ReadoutConfig::*member, bool value, const char* message)
{
    auto& config = ensure_readout_config();
    if (config.*member == value)
        return false;
    config.*member = value;
    plate_kind::plate_protocol_log()->debug(fmt::runtime(message), *this, value);
    return true;
}

// fmt finds this overload by argument-dependent lookup, which lets the log calls pass *this
// directly. The doubled braces print literal ones around the id.
std::string format_as(const KelvantProtocol& protocol)
{
    return fmt::format("{} {{{}}}", protocol.name(), orv::foundation::data::record::uuid_text(protocol.id()));
}

// Wavelengths are not filtered by sign here, and a protocol without a readout module gives an
// empty text.
std::string protocol_wavelengths_text(const KelvantProtocol& protocol)
{
    const int reference = protocol.reference_wavelength();
    std::vector<std::string> texts;
    for (const int wavelength : protocol.wavelengths())
        texts.push_back(reference < 1 ? fmt::format("OD@{}nm", wavelength)
                                       : fmt::format("OD@{}nm-OD@{}nm", wavelength, reference));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace data::protocol::kelvant
