#include "devices/valuerecords.h"

namespace orv::devices {
namespace {

// The typed read of every accessor: the exact type as stored, else whatever
// the meta-type system converts the stored value into, else T's empty value.
template <typename T>
T readValue(const QVariantHash& hash, const char* key, T empty = T{})
{
    const QVariant value = hash.value(QString::fromUtf8(key));
    const QMetaType target = QMetaType::fromType<T>();
    if (value.metaType() == target)
        return value.value<T>();
    if (!value.isValid())
        return empty;
    T converted = empty;
    if (!QMetaType::convert(value.metaType(), value.constData(), target, &converted))
        return empty;
    return converted;
}

template <typename T>
void writeValue(QVariantHash& hash, const char* key, const T& value)
{
    hash.insert(QString::fromUtf8(key), QVariant::fromValue(value));
}

float readFloat(const QVariantHash& hash, const char* key)
{
    return hash.value(QString::fromUtf8(key)).toFloat();
}

// 96 wells, all selected: the full plate.
QList<bool> allWells()
{
    return QList<bool>(96, true);
}

} // namespace

// --- AbsorbanceMeasurement_config ---------------------------------------

AbsorbanceMeasurement_config::AbsorbanceMeasurement_config()
{
    // -1 as second wavelength: no reference wavelength selected.
    setWavelengths({-1, -1});
    setRapidModeEnabled(false);
    setAutoModeEnabled(false);
}

QList<int> AbsorbanceMeasurement_config::wavelengths() const
{
    return readValue<QList<int>>(*this, WAVELENGTHS);
}

void AbsorbanceMeasurement_config::setWavelengths(QList<int> wavelengths)
{
    writeValue(*this, WAVELENGTHS, wavelengths);
}

bool AbsorbanceMeasurement_config::isRapidModeEnabled() const
{
    return readValue<bool>(*this, RAPID_MODE);
}

void AbsorbanceMeasurement_config::setRapidModeEnabled(bool enabled)
{
    writeValue(*this, RAPID_MODE, enabled);
}

bool AbsorbanceMeasurement_config::isAutoModeEnabled() const
{
    return readValue<bool>(*this, AUTO_MODE);
}

void AbsorbanceMeasurement_config::setAutoModeEnabled(bool enabled)
{
    writeValue(*this, AUTO_MODE, enabled);
}

// --- LuminescenceMeasurement_config -------------------------------------

LuminescenceMeasurement_config::LuminescenceMeasurement_config()
{
    // Like the fluorescence configuration: no integration time, full plate.
    setIntegrationTime(std::chrono::milliseconds{0});
    setSelectedWells(allWells());
}

std::chrono::milliseconds LuminescenceMeasurement_config::integrationTime() const
{
    return readValue<std::chrono::milliseconds>(*this, INTEGRATION_TIME);
}

void LuminescenceMeasurement_config::setIntegrationTime(std::chrono::milliseconds time)
{
    writeValue(*this, INTEGRATION_TIME, time);
}

QList<bool> LuminescenceMeasurement_config::selectedWells() const
{
    return readValue<QList<bool>>(*this, SELECTED_WELLS);
}

void LuminescenceMeasurement_config::setSelectedWells(const QList<bool>& wells)
{
    writeValue(*this, SELECTED_WELLS, wells);
}

// --- FluorescenceMeasurement_config -------------------------------------

FluorescenceMeasurement_config::FluorescenceMeasurement_config()
{
    setIntegrationTime(std::chrono::milliseconds{0});
    setSelectedWells(allWells());
    setFilterSetIndices({0});
}

std::chrono::milliseconds FluorescenceMeasurement_config::integrationTime() const
{
    return readValue<std::chrono::milliseconds>(*this, INTEGRATION_TIME);
}

void FluorescenceMeasurement_config::setIntegrationTime(std::chrono::milliseconds time)
{
    writeValue(*this, INTEGRATION_TIME, time);
}

QList<bool> FluorescenceMeasurement_config::selectedWells() const
{
    return readValue<QList<bool>>(*this, SELECTED_WELLS);
}

void FluorescenceMeasurement_config::setSelectedWells(const QList<bool>& wells)
{
    writeValue(*this, SELECTED_WELLS, wells);
}

QList<uchar> FluorescenceMeasurement_config::filterSetIndices() const
{
    return readValue<QList<uchar>>(*this, FILTER_SET_INDICES);
}

void FluorescenceMeasurement_config::setFilterSetIndices(QList<uchar> indices)
{
    writeValue(*this, FILTER_SET_INDICES, indices);
}

// --- FluorescenceMeasurement_filterset ----------------------------------

FluorescenceMeasurement_filterset::FluorescenceMeasurement_filterset()
    : FluorescenceMeasurement_filterset(0, 0, 0, 0, 0)
{
}

FluorescenceMeasurement_filterset::FluorescenceMeasurement_filterset(
    uchar index, ushort excitationWavelengthLowerBound, ushort excitationWavelengthUpperBound,
    ushort measurementWavelengthLowerBound, ushort measurementWavelengthUpperBound)
{
    setIndex(index);
    setExcitationWavelengthLowerBound(excitationWavelengthLowerBound);
    setExcitationWavelengthUpperBound(excitationWavelengthUpperBound);
    setMeasurementWavelengthLowerBound(measurementWavelengthLowerBound);
    setMeasurementWavelengthUpperBound(measurementWavelengthUpperBound);
}

uchar FluorescenceMeasurement_filterset::index() const
{
    return readValue<uchar>(*this, INDEX);
}

void FluorescenceMeasurement_filterset::setIndex(uchar index)
{
    writeValue(*this, INDEX, index);
}

ushort FluorescenceMeasurement_filterset::excitationWavelengthLowerBound() const
{
    return readValue<ushort>(*this, EXCITATION_WAVELENGTH_LOWER_BOUND);
}

void FluorescenceMeasurement_filterset::setExcitationWavelengthLowerBound(ushort nm)
{
    writeValue(*this, EXCITATION_WAVELENGTH_LOWER_BOUND, nm);
}

ushort FluorescenceMeasurement_filterset::excitationWavelengthUpperBound() const
{
    return readValue<ushort>(*this, EXCITATION_WAVELENGTH_UPPER_BOUND);
}

void FluorescenceMeasurement_filterset::setExcitationWavelengthUpperBound(ushort nm)
{
    writeValue(*this, EXCITATION_WAVELENGTH_UPPER_BOUND, nm);
}

ushort FluorescenceMeasurement_filterset::measurementWavelengthLowerBound() const
{
    return readValue<ushort>(*this, MEASUREMENT_WAVELENGTH_LOWER_BOUND);
}

void FluorescenceMeasurement_filterset::setMeasurementWavelengthLowerBound(ushort nm)
{
    writeValue(*this, MEASUREMENT_WAVELENGTH_LOWER_BOUND, nm);
}

ushort FluorescenceMeasurement_filterset::measurementWavelengthUpperBound() const
{
    return readValue<ushort>(*this, MEASUREMENT_WAVELENGTH_UPPER_BOUND);
}

void FluorescenceMeasurement_filterset::setMeasurementWavelengthUpperBound(ushort nm)
{
    writeValue(*this, MEASUREMENT_WAVELENGTH_UPPER_BOUND, nm);
}

// --- FluorescenceMeasurement_descriptor ---------------------------------

FluorescenceMeasurement_descriptor::FluorescenceMeasurement_descriptor()
{
    setFilterSets({});
}

QList<FluorescenceMeasurement_filterset> FluorescenceMeasurement_descriptor::filterSets() const
{
    return readValue<QList<FluorescenceMeasurement_filterset>>(*this, FILTER_SETS);
}

void FluorescenceMeasurement_descriptor::setFilterSets(
    const QList<FluorescenceMeasurement_filterset>& sets)
{
    writeValue(*this, FILTER_SETS, sets);
}

// --- FluorescenceMeasurement_resultset ----------------------------------

FluorescenceMeasurement_resultset::FluorescenceMeasurement_resultset()
    : FluorescenceMeasurement_resultset(0, {})
{
}

FluorescenceMeasurement_resultset::FluorescenceMeasurement_resultset(uchar filterSetIndex,
                                                                     const QList<float>& values)
{
    setFilterSetIndex(filterSetIndex);
    setValues(values);
}

uchar FluorescenceMeasurement_resultset::filterSetIndex() const
{
    return readValue<uchar>(*this, FILTER_SET_INDEX);
}

void FluorescenceMeasurement_resultset::setFilterSetIndex(uchar index)
{
    writeValue(*this, FILTER_SET_INDEX, index);
}

QList<float> FluorescenceMeasurement_resultset::values() const
{
    return readValue<QList<float>>(*this, VALUES);
}

void FluorescenceMeasurement_resultset::setValues(const QList<float>& values)
{
    writeValue(*this, VALUES, values);
}

// --- FluorescenceMeasurement_result -------------------------------------

FluorescenceMeasurement_result::FluorescenceMeasurement_result()
{
    setResults({});
}

QList<FluorescenceMeasurement_resultset> FluorescenceMeasurement_result::results() const
{
    return readValue<QList<FluorescenceMeasurement_resultset>>(*this, RESULTS);
}

void FluorescenceMeasurement_result::setResults(
    const QList<FluorescenceMeasurement_resultset>& results)
{
    writeValue(*this, RESULTS, results);
}

// --- Orientation_result -------------------------------------------------

Orientation_result::Orientation_result()
    : Orientation_result(0.0f, 0.0f, 0.0f, Side::Unknown)
{
}

Orientation_result::Orientation_result(float accelerationX, float accelerationY,
                                       float accelerationZ, Side topSide)
{
    setAccelerationX(accelerationX);
    setAccelerationY(accelerationY);
    setAccelerationZ(accelerationZ);
    setTopSide(topSide);
}

float Orientation_result::accelerationX() const
{
    return readFloat(*this, ACCELERATION_X);
}

void Orientation_result::setAccelerationX(float value)
{
    writeValue(*this, ACCELERATION_X, value);
}

float Orientation_result::accelerationY() const
{
    return readFloat(*this, ACCELERATION_Y);
}

void Orientation_result::setAccelerationY(float value)
{
    writeValue(*this, ACCELERATION_Y, value);
}

float Orientation_result::accelerationZ() const
{
    return readFloat(*this, ACCELERATION_Z);
}

void Orientation_result::setAccelerationZ(float value)
{
    writeValue(*this, ACCELERATION_Z, value);
}

Orientation_result::Side Orientation_result::topSide() const
{
    return readValue<Side>(*this, TOP_SIDE, Side::Top);
}

void Orientation_result::setTopSide(Side side)
{
    writeValue(*this, TOP_SIDE, side);
}

// --- LedBarEffect_config ------------------------------------------------

LedBarEffect_config::LedBarEffect_config()
    : LedBarEffect_config(LedBarEffect_Effect::Solid, Color{255, 255, 255}, {}, 0)
{
}

LedBarEffect_config::LedBarEffect_config(LedBarEffect_Effect effect, const Color& color,
                                         QFlags<Mode> modes, uchar state)
{
    setEffect(effect);
    setColor(color);
    setModes(modes);
    setState(state);
}

LedBarEffect_Effect LedBarEffect_config::effect() const
{
    return readValue<LedBarEffect_Effect>(*this, EFFECT, LedBarEffect_Effect::Solid);
}

void LedBarEffect_config::setEffect(LedBarEffect_Effect effect)
{
    writeValue(*this, EFFECT, effect);
}

LedBarEffect_config::Color LedBarEffect_config::color() const
{
    return readValue<Color>(*this, COLOR);
}

void LedBarEffect_config::setColor(const Color& color)
{
    writeValue(*this, COLOR, color);
}

QFlags<LedBarEffect_config::Mode> LedBarEffect_config::modes() const
{
    return readValue<Modes>(*this, MODE);
}

void LedBarEffect_config::setModes(const QFlags<Mode>& modes)
{
    writeValue(*this, MODE, modes);
}

uchar LedBarEffect_config::state() const
{
    return readValue<uchar>(*this, STATE);
}

void LedBarEffect_config::setState(const uchar& state)
{
    writeValue(*this, STATE, state);
}

// --- FirmwareUpdate_transient -------------------------------------------

FirmwareUpdate_transient::FirmwareUpdate_transient()
{
    setStepName(QString());
    setProgress(std::nullopt);
}

QString FirmwareUpdate_transient::stepName() const
{
    return readValue<QString>(*this, STEP_NAME);
}

void FirmwareUpdate_transient::setStepName(const QString& name)
{
    writeValue(*this, STEP_NAME, name);
}

std::optional<FirmwareUpdate_transient::Progress> FirmwareUpdate_transient::progress() const
{
    return readValue<std::optional<Progress>>(*this, PROGRESS);
}

void FirmwareUpdate_transient::setProgress(const std::optional<Progress>& progress)
{
    writeValue(*this, PROGRESS, progress);
}

// --- Registration -------------------------------------------------------

void registerValueRecordTypes()
{
    qRegisterMetaType<AbsorbanceMeasurement_config>();
    qRegisterMetaType<LuminescenceMeasurement_config>();
    qRegisterMetaType<FluorescenceMeasurement_config>();
    qRegisterMetaType<FluorescenceMeasurement_filterset>();
    qRegisterMetaType<FluorescenceMeasurement_descriptor>();
    qRegisterMetaType<FluorescenceMeasurement_resultset>();
    qRegisterMetaType<FluorescenceMeasurement_result>();
    qRegisterMetaType<Orientation_result>();
    qRegisterMetaType<Orientation_result::Side>();
    qRegisterMetaType<LedBarEffect_config>();
    qRegisterMetaType<LedBarEffect_config::Color>();
    qRegisterMetaType<LedBarEffect_config::Modes>();
    qRegisterMetaType<FirmwareUpdate_transient>();
    qRegisterMetaType<FirmwareUpdate_transient::Progress>();
    qRegisterMetaType<std::optional<FirmwareUpdate_transient::Progress>>();
    qRegisterMetaType<LedBarEffect_Effect>();
    qRegisterMetaType<SlotStatus>();
    // Lists of records are iterable by the meta-type system (the views walk them).
    qRegisterMetaType<QList<FluorescenceMeasurement_filterset>>();
    qRegisterMetaType<QList<FluorescenceMeasurement_resultset>>();
    // Known by its alias as well as by "std::tuple<QUrl,bool,bool>".
    qRegisterMetaType<FirmwareUpdate_config>("orv::devices::FirmwareUpdate_config");
}

namespace {
// Registered while the library is loaded, before any record travels.
const bool recordTypesRegistered = [] {
    registerValueRecordTypes();
    return true;
}();
} // namespace

std::optional<QList<int>> integerList(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QList<int>>())
        return value.value<QList<int>>();
    if (value.metaType() == QMetaType::fromType<QString>() || !value.canConvert<QVariantList>())
        return std::nullopt;
    QList<int> numbers;
    for (const QVariant& element : value.value<QVariantList>()) {
        bool ok = false;
        numbers.append(element.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

QList<int> selectedWavelengths(const QVariant& configuration)
{
    if (configuration.metaType() == QMetaType::fromType<AbsorbanceMeasurement_config>())
        return configuration.value<AbsorbanceMeasurement_config>().wavelengths();
    return integerList(configuration).value_or(QList<int>{});
}

} // namespace orv::devices
