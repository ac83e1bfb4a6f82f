#pragma once

#include "devices/devicesenums.h"
#include "devices/orvdevices_global.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <optional>
#include <tuple>

// The value records that features exchange through the Device interface:
// small key/value records (hashes) with fixed key names and typed accessors.
// They never fail on reading: a missing key, or a value that does not convert,
// reads as the accessor's empty value. Setters always store the declared type.
// A record travels wrapped in a QVariant of its own type (QVariant::fromValue);
// plain hashes do not convert into records.
namespace orv::devices {

// Configuration of DF_AbsorbanceMeasurement. The first wavelength is the
// measurement wavelength, the second (when greater than 0) the reference one.
class ORVDEVICES_EXPORT AbsorbanceMeasurement_config : public QVariantHash
{
public:
    static constexpr const char* WAVELENGTHS = "wavelengths";
    static constexpr const char* RAPID_MODE = "rapidMode";
    static constexpr const char* AUTO_MODE = "autoMode";

    AbsorbanceMeasurement_config();
    explicit AbsorbanceMeasurement_config(const QVariantHash& hash) : QVariantHash(hash) {}

    QList<int> wavelengths() const;
    void setWavelengths(QList<int> wavelengths);
    bool isRapidModeEnabled() const;
    void setRapidModeEnabled(bool enabled);
    bool isAutoModeEnabled() const;
    void setAutoModeEnabled(bool enabled);
};

// Configuration of DF_LuminescenceMeasurement.
class ORVDEVICES_EXPORT LuminescenceMeasurement_config : public QVariantHash
{
public:
    static constexpr const char* INTEGRATION_TIME = "integrationTime";
    static constexpr const char* SELECTED_WELLS = "selectedWells";

    LuminescenceMeasurement_config();
    explicit LuminescenceMeasurement_config(const QVariantHash& hash) : QVariantHash(hash) {}

    std::chrono::milliseconds integrationTime() const;
    void setIntegrationTime(std::chrono::milliseconds time);
    QList<bool> selectedWells() const;
    void setSelectedWells(const QList<bool>& wells);
};

// Configuration of DF_FluorescenceMeasurement.
class ORVDEVICES_EXPORT FluorescenceMeasurement_config : public QVariantHash
{
public:
    static constexpr const char* INTEGRATION_TIME = "integrationTime";
    static constexpr const char* SELECTED_WELLS = "selectedWells";
    // Singular on purpose: the same key text as a result set's filter-set index.
    static constexpr const char* FILTER_SET_INDICES = "filterSetIndex";

    FluorescenceMeasurement_config();
    explicit FluorescenceMeasurement_config(const QVariantHash& hash) : QVariantHash(hash) {}

    std::chrono::milliseconds integrationTime() const;
    void setIntegrationTime(std::chrono::milliseconds time);
    QList<bool> selectedWells() const;
    void setSelectedWells(const QList<bool>& wells);
    QList<uchar> filterSetIndices() const;
    void setFilterSetIndices(QList<uchar> indices);
};

// One excitation band and one measurement band, with the set's index.
class ORVDEVICES_EXPORT FluorescenceMeasurement_filterset : public QVariantHash
{
public:
    static constexpr const char* INDEX = "index";
    static constexpr const char* EXCITATION_WAVELENGTH_LOWER_BOUND = "excitationWavelengthLowerBound";
    static constexpr const char* EXCITATION_WAVELENGTH_UPPER_BOUND = "excitationWavelengthUpperBound";
    static constexpr const char* MEASUREMENT_WAVELENGTH_LOWER_BOUND = "measurementWavelengthLowerBound";
    static constexpr const char* MEASUREMENT_WAVELENGTH_UPPER_BOUND = "measurementWavelengthUpperBound";

    FluorescenceMeasurement_filterset();
    explicit FluorescenceMeasurement_filterset(const QVariantHash& hash) : QVariantHash(hash) {}
    FluorescenceMeasurement_filterset(uchar index, ushort excitationWavelengthLowerBound,
                                      ushort excitationWavelengthUpperBound,
                                      ushort measurementWavelengthLowerBound,
                                      ushort measurementWavelengthUpperBound);

    uchar index() const;
    void setIndex(uchar index);
    ushort excitationWavelengthLowerBound() const;
    void setExcitationWavelengthLowerBound(ushort nm);
    ushort excitationWavelengthUpperBound() const;
    void setExcitationWavelengthUpperBound(ushort nm);
    ushort measurementWavelengthLowerBound() const;
    void setMeasurementWavelengthLowerBound(ushort nm);
    ushort measurementWavelengthUpperBound() const;
    void setMeasurementWavelengthUpperBound(ushort nm);
};

// The filter sets a device offers: descriptor of DF_FluorescenceMeasurement.
class ORVDEVICES_EXPORT FluorescenceMeasurement_descriptor : public QVariantHash
{
public:
    static constexpr const char* FILTER_SETS = "filterSets";

    FluorescenceMeasurement_descriptor();
    explicit FluorescenceMeasurement_descriptor(const QVariantHash& hash) : QVariantHash(hash) {}

    QList<FluorescenceMeasurement_filterset> filterSets() const;
    void setFilterSets(const QList<FluorescenceMeasurement_filterset>& sets);
};

// The measured values of one filter set.
class ORVDEVICES_EXPORT FluorescenceMeasurement_resultset : public QVariantHash
{
public:
    static constexpr const char* FILTER_SET_INDEX = "filterSetIndex";
    static constexpr const char* VALUES = "values";

    FluorescenceMeasurement_resultset();
    explicit FluorescenceMeasurement_resultset(const QVariantHash& hash) : QVariantHash(hash) {}
    FluorescenceMeasurement_resultset(uchar filterSetIndex, const QList<float>& values);

    uchar filterSetIndex() const;
    void setFilterSetIndex(uchar index);
    QList<float> values() const;
    void setValues(const QList<float>& values);
};

// One result set per measured filter set: result of DF_FluorescenceMeasurement.
class ORVDEVICES_EXPORT FluorescenceMeasurement_result : public QVariantHash
{
public:
    static constexpr const char* RESULTS = "results";

    FluorescenceMeasurement_result();
    explicit FluorescenceMeasurement_result(const QVariantHash& hash) : QVariantHash(hash) {}

    QList<FluorescenceMeasurement_resultset> results() const;
    void setResults(const QList<FluorescenceMeasurement_resultset>& results);
};

// Three accelerations (m/s²) and the side of the device that faces up:
// descriptor and result of DF_Orientation.
class ORVDEVICES_EXPORT Orientation_result : public QVariantHash
{
public:
    enum class Side : qint32 {
        Top = 0,
        Bottom = 1,
        Unknown = 2, // not determined
    };

    static constexpr const char* ACCELERATION_X = "accelerationX";
    static constexpr const char* ACCELERATION_Y = "accelerationY";
    static constexpr const char* ACCELERATION_Z = "accelerationZ";
    static constexpr const char* TOP_SIDE = "topSide";

    Orientation_result();
    explicit Orientation_result(const QVariantHash& hash) : QVariantHash(hash) {}
    Orientation_result(float accelerationX, float accelerationY, float accelerationZ, Side topSide);

    float accelerationX() const;
    void setAccelerationX(float value);
    float accelerationY() const;
    void setAccelerationY(float value);
    float accelerationZ() const;
    void setAccelerationZ(float value);
    Side topSide() const;
    void setTopSide(Side side);
};

// An LED bar effect with its colour, mode flags and a state byte.
class ORVDEVICES_EXPORT LedBarEffect_config : public QVariantHash
{
public:
    struct Color
    {
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
        friend bool operator==(const Color&, const Color&) = default;
    };

    // No mode flag is in use yet; the set travels as 32 bits so that effects
    // can gain flags without changing the record.
    enum class Mode : quint32 {
        None = 0x0,
    };
    Q_DECLARE_FLAGS(Modes, Mode)

    static constexpr const char* EFFECT = "effect";
    static constexpr const char* COLOR = "color";
    static constexpr const char* MODE = "mode";
    static constexpr const char* STATE = "state";

    LedBarEffect_config();
    explicit LedBarEffect_config(const QVariantHash& hash) : QVariantHash(hash) {}
    LedBarEffect_config(LedBarEffect_Effect effect, const Color& color, QFlags<Mode> modes,
                        uchar state);

    LedBarEffect_Effect effect() const;
    void setEffect(LedBarEffect_Effect effect);
    Color color() const;
    void setColor(const Color& color);
    QFlags<Mode> modes() const;
    void setModes(const QFlags<Mode>& modes);
    uchar state() const;
    void setState(const uchar& state);
};

// One step report of a running firmware update: transient value of
// DF_FirmwareUpdate.
class ORVDEVICES_EXPORT FirmwareUpdate_transient : public QVariantHash
{
public:
    // The work done in the current step and the step's total work.
    struct Progress
    {
        quint32 current = 0;
        quint32 maximum = 0;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    static constexpr const char* STEP_NAME = "step_name";
    static constexpr const char* PROGRESS = "progress";

    FirmwareUpdate_transient();
    explicit FirmwareUpdate_transient(const QVariantHash& hash) : QVariantHash(hash) {}

    QString stepName() const;
    void setStepName(const QString& name);
    // Absent when the step reports no progress.
    std::optional<Progress> progress() const;
    void setProgress(const std::optional<Progress>& progress);
};

// Configuration of DF_FirmwareUpdate: the package file (a local-file URL) and
// two flags of the driver's update (choice of the package's "ESP" image, and
// acceptance of a device without reference number).
using FirmwareUpdate_config = std::tuple<QUrl, bool, bool>;

// The result of a failed DF_FirmwareUpdate execution whose package holds no
// firmware this device can take: nothing was written and the device was not
// restarted. Other failures carry the driver's own numbers.
inline constexpr int FIRMWARE_UPDATE_NO_FIRMWARE_FOR_DEVICE = 15;

// Registers the records and their value types with the meta-type system; runs
// when the library is loaded, so callers need not call it.
ORVDEVICES_EXPORT void registerValueRecordTypes();

// A list of integers held by `value`: a QList<int>, or a sequence whose
// elements all convert to integers (a QVariantList from QML, for example).
ORVDEVICES_EXPORT std::optional<QList<int>> integerList(const QVariant& value);

// The wavelengths a DF_AbsorbanceMeasurement configuration selects: a list of
// integers, or the wavelengths of an AbsorbanceMeasurement_config; anything
// else selects none.
ORVDEVICES_EXPORT QList<int> selectedWavelengths(const QVariant& configuration);

} // namespace orv::devices

Q_DECLARE_OPERATORS_FOR_FLAGS(orv::devices::LedBarEffect_config::Modes)

Q_DECLARE_METATYPE(orv::devices::AbsorbanceMeasurement_config)
Q_DECLARE_METATYPE(orv::devices::LuminescenceMeasurement_config)
Q_DECLARE_METATYPE(orv::devices::FluorescenceMeasurement_config)
Q_DECLARE_METATYPE(orv::devices::FluorescenceMeasurement_filterset)
Q_DECLARE_METATYPE(orv::devices::FluorescenceMeasurement_descriptor)
Q_DECLARE_METATYPE(orv::devices::FluorescenceMeasurement_resultset)
Q_DECLARE_METATYPE(orv::devices::FluorescenceMeasurement_result)
Q_DECLARE_METATYPE(orv::devices::Orientation_result)
Q_DECLARE_METATYPE(orv::devices::Orientation_result::Side)
Q_DECLARE_METATYPE(orv::devices::LedBarEffect_config)
Q_DECLARE_METATYPE(orv::devices::LedBarEffect_config::Color)
Q_DECLARE_METATYPE(orv::devices::LedBarEffect_config::Modes)
Q_DECLARE_METATYPE(orv::devices::FirmwareUpdate_transient)
Q_DECLARE_METATYPE(orv::devices::FirmwareUpdate_transient::Progress)
Q_DECLARE_METATYPE(std::optional<orv::devices::FirmwareUpdate_transient::Progress>)
Q_DECLARE_METATYPE(orv::devices::FirmwareUpdate_config)
