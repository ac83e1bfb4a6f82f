#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QLinearGradient>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

namespace data::assay {

class PlateAssay;

namespace detail {
class PlateResultModelPrivate;
}

// The heat-map gradients by name, built once and kept until the program ends:
// "BlueRed" (the fallback for an unknown name), "Firefly", "GreenYellowRed",
// "Ironbow" and "Radon".
const std::map<QString, QLinearGradient>& heatmap_gradients();
// The colour at `t` (clamped to 0..1) between the gradient's neighbouring
// stops, interpolated channel by channel in RGB; black without stops.
QColor sample_gradient(const QLinearGradient& gradient, double t);

// The wells of a plate assay for the heat-map view, one row per well of the
// layout in row-major order: raw and processed value of the chosen
// measurement, their texts, the normalised value and its heat-map colour, and
// the well's label. The heat-map settings live in the assay, so two models of
// one assay share them; the measurement shown and the raw/processed choice are
// the model's own.
class PlateResultModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int plateRows READ plate_rows CONSTANT FINAL)
    Q_PROPERTY(int plateColumns READ plate_columns CONSTANT FINAL)
    Q_PROPERTY(int measurementCount READ measurement_count NOTIFY data_changed FINAL)
    Q_PROPERTY(int currentMeasurement READ current_measurement WRITE set_current_measurement NOTIFY
                   current_measurement_changed FINAL)
    Q_PROPERTY(QStringList measurementNames READ measurement_names NOTIFY data_changed FINAL)
    Q_PROPERTY(double minValue READ min_value NOTIFY current_measurement_changed FINAL)
    Q_PROPERTY(double maxValue READ max_value NOTIFY current_measurement_changed FINAL)
    Q_PROPERTY(QString gradientType READ gradient_type WRITE set_gradient_type NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(QStringList gradientNames READ gradient_names CONSTANT FINAL)
    Q_PROPERTY(int scaleMode READ scale_mode WRITE set_scale_mode NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(double minOverride READ min_override WRITE set_min_override NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(double maxOverride READ max_override WRITE set_max_override NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(bool hasMinOverride READ has_min_override NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(bool hasMaxOverride READ has_max_override NOTIFY heatmap_config_changed FINAL)
    Q_PROPERTY(double effectiveMin READ effective_min NOTIFY current_measurement_changed FINAL)
    Q_PROPERTY(double effectiveMax READ effective_max NOTIFY current_measurement_changed FINAL)
    Q_PROPERTY(bool raw READ raw WRITE set_raw NOTIFY raw_changed FINAL)

public:
    enum Role {
        RawValueRole = 257,
        ProcessedValueRole,
        RawDisplayValueRole,
        ProcessedDisplayValueRole,
        ValueRole,
        DisplayValueRole,
        NormalizedValueRole,
        HasValueRole,
        WellCoordinateRole,
        AssignedRole,
        NameRole,
        ShortNameRole,
        LabelTypeRole,
        ColorRole,
        ConcentrationRole,
        DilutionFactorRole,
        HeatmapColorRole, // 273
    };
    Q_ENUM(Role)

    enum ScaleMode {
        Linear = 0,
        Logarithmic = 1,
    };
    Q_ENUM(ScaleMode)

    // An assay without a plate protocol gives an empty model.
    explicit PlateResultModel(std::shared_ptr<PlateAssay> assay, QObject* parent = nullptr);
    ~PlateResultModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The layout's rows and columns; 0 without a plate protocol.
    int plate_rows() const;
    int plate_columns() const;
    int measurement_count() const;
    int current_measurement() const;
    // An index outside the measurements or the current one does nothing.
    void set_current_measurement(int measurement);
    QStringList measurement_names() const;
    // The smallest and largest shown value; both 0 without any.
    double min_value() const;
    double max_value() const;
    QString gradient_type() const;
    // A name outside the registry does nothing.
    void set_gradient_type(const QString& name);
    QStringList gradient_names() const;
    int scale_mode() const;
    void set_scale_mode(int mode);
    // NaN when none is stored.
    double min_override() const;
    double max_override() const;
    // NaN removes the override; an infinite value is refused with a warning.
    void set_min_override(double value);
    void set_max_override(double value);
    bool has_min_override() const;
    bool has_max_override() const;
    // The override, else the smallest (largest) shown value.
    double effective_min() const;
    double effective_max() const;
    bool raw() const;
    void set_raw(bool raw);

    Q_INVOKABLE void clearMinOverride();
    Q_INVOKABLE void clearMaxOverride();
    // The current gradient at `t`, clamped to 0..1.
    Q_INVOKABLE QColor sampleGradient(double t) const;

    // The short names, an empty line, then the processed values of the
    // current measurement, each block with a header line of column numbers
    // and rows led by their letters. Empty without a plate protocol.
    QString to_csv(const QString& decimal_point, const QString& delimiter) const;

signals:
    void data_changed();
    void current_measurement_changed();
    void heatmap_config_changed();
    void raw_changed();

private:
    friend class detail::PlateResultModelPrivate;
    std::unique_ptr<detail::PlateResultModelPrivate> d;
};

} // namespace data::assay
