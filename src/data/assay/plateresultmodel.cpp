/*
 * Turns the wells of a plate assay into list rows for a heat map and writes them as CSV text. The
 * private class copies the layout's labels once, then caches the raw and processed values of one
 * measurement and the range of the list that is shown. Reads go through data(), which takes a
 * cached value, scales it between the effective bounds and looks up a gradient colour. Gradient,
 * scale mode and overrides are read from and written to the assay, while the caches belong to the
 * model. Setters change the state first and emit signals afterwards, so a listener that reads back
 * sees the new values.
 */
#include "data/assay/plateresultmodel.h"

#include "data/assay/plateassay.h"
#include "data/csvoptions.h"
#include "data/numberdisplayspec.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"


#include <boost/uuid/uuid.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace data::assay {

namespace detail {

namespace plate_result_detail {

// Marks a missing number throughout. NaN compares unequal even to itself, so tests for it need
// std::isnan.
constexpr double plate_nan = std::numeric_limits<double>::quiet_NaN();
// Bounds closer than this relative precision count as equal.
constexpr double equal_bounds_factor = 1e12;
// The lower limit of a logarithmic scale.
constexpr double log_floor = 1e-10;
// Must be a key of build_gradients, since gradient_named looks it up with at(), which throws for
// an absent key.
const QString fallback_gradient = QStringLiteral("BlueRed");

// The line from (0,0) to (1,0) is only a unit direction; sample_gradient reads the stops and
// ignores the geometry.
QLinearGradient make_gradient(const QGradientStops& stops)
{
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setStops(stops);
    return gradient;
}

// The map keys are the names that set_gradient_type accepts and the assay stores, so renaming one
// makes a stored name fall back to the default gradient.
std::map<QString, QLinearGradient> build_gradients()
{
    // Hue and saturation as the single-precision values they are written as.
    constexpr std::array<float, 11> blue_red_hues{0.66F,  0.594F, 0.528F, 0.462F, 0.396F, 0.33F,
                                                  0.264F, 0.198F, 0.132F, 0.066F, 0.0F};
    QGradientStops blue_red;
    QGradientStops green_yellow_red;
    // Eleven stops are needed because sample_gradient mixes neighbours in RGB: a direct mix of the
    // two end colours would miss the hues between them.
    for (int step = 0; step <= 10; ++step) {
        const double position = step / 10.0;
        blue_red.append({position, QColor::fromHslF(blue_red_hues[static_cast<std::size_t>(step)], 0.65F, 0.5F, 1.0F)});
        // The hue falls from 10/30 (green) at step 0 through 5/30 (yellow) at step 5 to 0 (red) at
        // step 10.
        green_yellow_red.append({position, QColor::fromHslF(static_cast<float>(10 - step) / 30.0F, 0.7F, 0.5F, 1.0F)});
    }
    // Radon and Firefly keep one colour and vary only its alpha, so low values let the background
    // show through.
    const QGradientStops radon{{0.0, QColor(79, 172, 0, 18)}, {1.0, QColor(79, 172, 0)}};
    const QGradientStops firefly{{0.0, QColor(255, 255, 215, 0)}, {1.0, QColor(255, 255, 215)}};
    const QGradientStops ironbow{{0.0, QColor(0, 0, 0)},       {0.15, QColor(30, 0, 90)},  {0.3, QColor(107, 0, 123)},
                                 {0.45, QColor(178, 17, 22)},  {0.6, QColor(222, 78, 0)},  {0.75, QColor(243, 158, 0)},
                                 {0.9, QColor(248, 229, 56)},  {1.0, QColor(255, 255, 255)}};
    return {{QStringLiteral("BlueRed"), make_gradient(blue_red)},
            {QStringLiteral("GreenYellowRed"), make_gradient(green_yellow_red)},
            {QStringLiteral("Radon"), make_gradient(radon)},
            {QStringLiteral("Firefly"), make_gradient(firefly)},
            {QStringLiteral("Ironbow"), make_gradient(ironbow)}};
}

// An empty name, as gradient_type gives without an assay, also ends at the fallback. The reference
// points into the static registry and stays valid.
const QLinearGradient& gradient_named(const QString& name)
{
    const auto& gradients = heatmap_gradients();
    const auto found = gradients.find(name);
    return found != gradients.end() ? found->second : gradients.at(fallback_gradient);
}

// The well texts: three significant digits with an SI prefix, nothing for NaN.
QString well_value_text(double value)
{
    static const NumberDisplaySpec well_spec{.format = 's',
                                             .precision = 3,
                                             .truncate = true,
                                             .omit_group_separator = false,
                                             .infinity_style = InfinityStyle::SymbolOutOfRange};
    return number_to_string(value, well_spec);
}

// A well's processed value in the CSV file, with `decimal_point`; empty for NaN.
QString csv_value_text(double value, const QString& decimal_point)
{
    // Fifteen significant digits keep nearly the full precision of a double, unlike the three
    // digits of the well texts.
    static const NumberDisplaySpec csv_spec{.format = 'g',
                                            .precision = 15,
                                            .truncate = true,
                                            .omit_group_separator = true,
                                            .infinity_style = InfinityStyle::SymbolOutOfRange};
    return std::isnan(value) ? QString() : csv_number_text(value, csv_spec, decimal_point);
}

// Equal within relative precision: the colour range is then one point.
bool bounds_equal(double low, double high)
{
    // Keeps normalized from dividing by a zero or vanishing width. For 1 and 1 + 1e-13 the scaled
    // difference is about 0.1, below 1, so they are equal; for 1 and 1.001 it is 1e9, so they
    // differ. Zero equals only zero, because the smaller magnitude is then 0.
    return std::abs(high - low) * equal_bounds_factor <= std::min(std::abs(low), std::abs(high));
}

QString row_letter(int row)
{
    // Counts from zero: row 0 gives A, row 7 gives H.
    return QString(QChar(u'A' + row));
}

// A well of the layout as the heat map shows it.
struct WellInfo
{
    QString coordinate;
    bool assigned = false;
    QString name;
    QString short_name;
    int label_type = 0;
    QString color;
    // This and the dilution factor stay NaN unless describe_label finds a label of the matching
    // kind.
    double concentration = plate_nan;
    double dilution_factor = plate_nan;
};

} // namespace plate_result_detail

class PlateResultModelPrivate
{
public:
    using WellInfo = plate_result_detail::WellInfo;

    // Runs while the owner's d is still unset, so nothing called here may go back through the
    // model's getters. The wells come first because load_measurement fits its lists to well_count.
    PlateResultModelPrivate(PlateResultModel* owner, std::shared_ptr<PlateAssay> shown)
        : model(owner), assay(std::move(shown))
    {
        rebuild_wells();
        reload_measurement_names();
        load_measurement(0);
        // With the model as context object, Qt drops the connection when the model is destroyed,
        // so the lambda does not outlive its captured pointer for long-lived assays.
        if (assay)
            QObject::connect(assay.get(), &BaseAssay::evaluable_data_changed, model, [this] { reload(); });
    }

    // The protocol as a plate protocol, or null; never throws.
    std::shared_ptr<data::protocol::PlateProtocol> protocol() const
    {
        // A null assay, a null protocol and a protocol of another type all give null, so callers
        // need one test only.
        return assay ? std::dynamic_pointer_cast<data::protocol::PlateProtocol>(assay->protocol_base()) : nullptr;
    }

    // Called from the constructor only: the number of rows stays fixed for the model's life, which
    // is why later changes are announced with dataChanged and not with a model reset.
    void rebuild_wells()
    {
        wells.clear();
        well_count = 0;
        const auto plate = protocol();
        if (!plate)
            return;
        well_count = std::max(plate->plate_layout_well_count(), 0);
        // At least one column, so that the division and remainder below are defined.
        const int columns = std::max(plate->plate_layout_column_count(), 1);
        const auto& labels = assay->assigned_labels();
        for (int well = 0; well < well_count; ++well) {
            WellInfo info;
            // On 12 columns, well 13 has row 13 / 12 = 1 and column 13 % 12 + 1 = 2, which gives
            // B2.
            info.coordinate = plate_result_detail::row_letter(well / columns) + QString::number(well % columns + 1);
            const auto at = static_cast<std::size_t>(well);
            // The label list may be shorter than the layout or hold null entries; both count as
            // unassigned, and the coordinate then serves as the name.
            if (at < labels.size() && labels[at])
                describe_label(info, *labels[at], *plate);
            else {
                info.name = info.coordinate;
                info.label_type = static_cast<int>(data::LabelType::Unassigned);
            }
            wells.push_back(std::move(info));
        }
    }

    static void describe_label(WellInfo& info, const data::Label& label, const data::protocol::PlateProtocol& plate)
    {
        info.assigned = true;
        info.label_type = static_cast<int>(data::label_type(label));
        // The generic lambda is compiled for each label alternative, so a new one needs name,
        // short_name and component_id as well.
        std::visit(
            [&](const auto& held) {
                info.name = QString::fromStdString(held.name);
                info.short_name = QString::fromStdString(held.short_name);
                // A label without a component id is looked up with the nil id; when no component
                // is found, the colour stays empty.
                if (const auto component = plate.find_component_by_uuid(held.component_id.value_or(boost::uuids::uuid{})))
                    info.color = QString::fromStdString(component->color_hex);
            },
            label);
        if (const auto* known = std::get_if<data::KnownLabel>(&label))
            info.concentration = static_cast<double>(known->concentration);
        if (const auto* unknown = std::get_if<data::UnknownLabel>(&label))
            info.dilution_factor = static_cast<double>(unknown->dilution);
    }

    void reload_measurement_names()
    {
        measurement_names.clear();
        if (assay)
            measurement_names = assay->plate_well_result_headers();
    }

    // Cuts or pads with NaN to exactly well_count entries. data() relies on this when it indexes
    // the lists after checking the row against well_count: 90 values on 96 wells leave the last 6
    // as NaN.
    std::vector<double> fitted_to_wells(std::vector<double> values) const
    {
        values.resize(static_cast<std::size_t>(well_count), plate_result_detail::plate_nan);
        return values;
    }

    // Fills both lists, so switching between raw and processed needs no new read from the assay.
    // It emits nothing; callers notify after it returns.
    void load_measurement(int measurement)
    {
        current_measurement = measurement;
        const auto column = static_cast<std::size_t>(std::max(measurement, 0));
        raw_values = fitted_to_wells(assay ? assay->plate_raw_well_values(column) : std::vector<double>{});
        processed_values = fitted_to_wells(assay ? assay->plate_processed_well_values(column) : std::vector<double>{});
        update_range();
    }

    // Must run whenever the shown list changes, by a new measurement or by the raw flag. The
    // values NaN, 2 and 0.5 give 0.5 and 2.
    void update_range()
    {
        min_value = std::numeric_limits<double>::infinity();
        max_value = -std::numeric_limits<double>::infinity();
        for (const double value : shown_values()) {
            if (std::isnan(value))
                continue;
            min_value = std::min(min_value, value);
            max_value = std::max(max_value, value);
        }
        // Without a number to compare, the minimum is still the infinity it started from; 0 and 0
        // then make normalized return its midpoint.
        if (!std::isfinite(min_value)) {
            min_value = 0.0;
            max_value = 0.0;
        }
    }

    // Reads names and values anew before telling anyone. The model's data_changed covers the
    // measurement list, whereas Qt's dataChanged, sent by notify_all_rows, covers the rows; the
    // empty role list means that any role may have changed.
    void reload()
    {
        reload_measurement_names();
        load_measurement(current_measurement);
        notify_all_rows({});
        emit model->data_changed();
        emit model->current_measurement_changed();
    }

    const std::vector<double>& shown_values() const { return raw ? raw_values : processed_values; }

    // Maps a value to its position between the effective bounds, where an override wins over the
    // measured range. Linear bounds 0 and 4 put 1 at 0.25; logarithmic bounds 1 and 1000 put 10 at
    // (1 - 0) / (3 - 0), about 0.33. Missing values and bounds that coincide give the midpoint
    // 0.5.
    double normalized(double value) const
    {
        if (std::isnan(value))
            return 0.5;
        const double low = model->effective_min();
        const double high = model->effective_max();
        double position = 0.0;
        if (model->scale_mode() == PlateResultModel::Logarithmic) {
            // A bound of zero or less has no logarithm, so it is raised to the floor: a lower
            // bound of 0 becomes -10 here.
            const double a = std::log10(std::max(low, plate_result_detail::log_floor));
            const double b = std::log10(std::max(high, plate_result_detail::log_floor));
            if (plate_result_detail::bounds_equal(a, b))
                return 0.5;
            // Zero and negative values have no place on a logarithmic scale and go to the low end.
            if (value <= 0.0)
                return 0.0;
            position = (std::log10(value) - a) / (b - a);
        } else {
            if (plate_result_detail::bounds_equal(low, high))
                return 0.5;
            position = (value - low) / (high - low);
        }
        // Overrides may be narrower than the data, so values outside them take the end positions.
        return std::clamp(position, 0.0, 1.0);
    }

    // dataChanged over every row; nothing for a model without rows.
    void notify_all_rows(const QList<int>& roles)
    {
        // index(0) would be invalid in an empty model, and dataChanged needs valid indexes.
        if (well_count == 0)
            return;
        emit model->dataChanged(model->index(0), model->index(well_count - 1), roles);
    }

    // Stores or removes an override; false when nothing changes.
    bool store_override(bool minimum, double value)
    {
        const auto stored = minimum ? assay->heatmap_min_override() : assay->heatmap_max_override();
        if (std::isnan(value)) {
            if (!stored)
                return false;
            if (minimum)
                assay->reset_heatmap_min_override();
            else
                assay->reset_heatmap_max_override();
            return true;
        }
        // The exact comparison suppresses signals for an unchanged value, so a two-way binding
        // that writes back what it read comes to rest.
        if (stored && *stored == value)
            return false;
        // The assay refuses an override that its document cannot hold, with
        // its warning.
        return minimum ? assay->set_heatmap_min_override(value) : assay->set_heatmap_max_override(value);
    }

    void set_override(bool minimum, double value)
    {
        if (!assay)
            return;
        if (std::isinf(value)) {
            orv::foundation::logging::detail::logger(log_c_app())
                ->warn("An infinite heat-map {} override is refused.", minimum ? "lower" : "upper");
            return;
        }
        // Signals follow only a real change; a refused or repeated value ends here.
        if (!store_override(minimum, value))
            return;
        notify_all_rows({PlateResultModel::NormalizedValueRole, PlateResultModel::HeatmapColorRole});
        emit model->heatmap_config_changed();
        // The effective bounds are properties that notify through this signal, so it is needed
        // although the measurement stays the same.
        emit model->current_measurement_changed();
    }

    // Back pointer without ownership; the model owns this object through d.
    PlateResultModel* model;
    // May be null. Shared ownership keeps the assay alive as long as the model.
    std::shared_ptr<PlateAssay> assay;
    std::vector<WellInfo> wells;
    std::vector<std::string> measurement_names;
    // Equals the size of wells and of both value lists, and is the row count given to views.
    int well_count = 0;
    int current_measurement = 0;
    std::vector<double> raw_values;
    std::vector<double> processed_values;
    // The range of the list chosen by raw, without overrides; effective_min and effective_max
    // apply those.
    double min_value = 0.0;
    double max_value = 0.0;
    bool raw = false;
};

} // namespace detail

const std::map<QString, QLinearGradient>& heatmap_gradients()
{
    // Built at the first call; initialisation of a local static is thread-safe, and references
    // into the map stay valid.
    static const std::map<QString, QLinearGradient> gradients = detail::plate_result_detail::build_gradients();
    return gradients;
}

QColor sample_gradient(const QLinearGradient& gradient, double t)
{
    const QGradientStops stops = gradient.stops();
    if (stops.isEmpty())
        return QColor(Qt::black);
    const double position = std::clamp(t, 0.0, 1.0);
    if (position <= stops.first().first)
        return stops.first().second;
    for (qsizetype index = 1; index < stops.size(); ++index) {
        const auto& [p0, c0] = stops[index - 1];
        const auto& [p1, c1] = stops[index];
        // Stops are expected in ascending order. A position on a stop matches the segment that
        // ends there, so the width p1 - p0 is not zero in the division below.
        if (p0 <= position && position <= p1) {
            // In Ironbow, 0.375 lies halfway between 0.3 and 0.45, so f is 0.5 and red becomes
            // (107 + 178) / 2 = 142.5 on the 255 scale.
            const auto f = static_cast<float>((position - p0) / (p1 - p0));
            const auto mix = [f](float from, float to) { return from + f * (to - from); };
            return QColor::fromRgbF(mix(c0.redF(), c1.redF()), mix(c0.greenF(), c1.greenF()),
                                    mix(c0.blueF(), c1.blueF()), mix(c0.alphaF(), c1.alphaF()));
        }
    }
    return stops.last().second;
}

PlateResultModel::PlateResultModel(std::shared_ptr<PlateAssay> assay, QObject* parent)
    : QAbstractListModel(parent)
{
    d = std::make_unique<detail::PlateResultModelPrivate>(this, std::move(assay));
}

// Defined here because unique_ptr needs the complete private class to delete it.
PlateResultModel::~PlateResultModel() = default;

int PlateResultModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : d->well_count;
}

QVariant PlateResultModel::data(const QModelIndex& index, int role) const
{
    // The role check also keeps the cast to Role below within the enum, whose values run without
    // gaps.
    if (!index.isValid() || index.row() < 0 || index.row() >= d->well_count || role < RawValueRole ||
        role > HeatmapColorRole)
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const auto& well = d->wells[row];
    const double raw_value = d->raw_values[row];
    const double processed_value = d->processed_values[row];
    const double shown = d->raw ? raw_value : processed_value;
    switch (static_cast<Role>(role)) {
    case RawValueRole: return raw_value;
    case ProcessedValueRole: return processed_value;
    case RawDisplayValueRole: return detail::plate_result_detail::well_value_text(raw_value);
    case ProcessedDisplayValueRole: return detail::plate_result_detail::well_value_text(processed_value);
    case ValueRole: return shown;
    case DisplayValueRole: return detail::plate_result_detail::well_value_text(shown);
    case NormalizedValueRole: return d->normalized(shown);
    // Looks at the raw value even when processed values are shown.
    case HasValueRole: return !std::isnan(raw_value);
    case WellCoordinateRole: return well.coordinate;
    case AssignedRole: return well.assigned;
    case NameRole: return well.name;
    case ShortNameRole: return well.short_name;
    case LabelTypeRole: return well.label_type;
    case ColorRole: return well.color;
    case ConcentrationRole: return well.concentration;
    case DilutionFactorRole: return well.dilution_factor;
    case HeatmapColorRole:
        // A missing value is drawn transparent; normalized would give it 0.5 and so the middle
        // colour of the gradient.
        if (std::isnan(shown))
            return QVariant::fromValue(QColor(Qt::transparent));
        return QVariant::fromValue(
            sample_gradient(detail::plate_result_detail::gradient_named(gradient_type()), d->normalized(shown)));
    }
    return {};
}

QHash<int, QByteArray> PlateResultModel::roleNames() const
{
    // Qt Quick delegates read the roles by these names. The label's component colour is wellColor,
    // the measured one heatmapColor.
    return {{RawValueRole, "rawValue"},
            {ProcessedValueRole, "processedValue"},
            {RawDisplayValueRole, "rawDisplayValue"},
            {ProcessedDisplayValueRole, "processedDisplayValue"},
            {ValueRole, "value"},
            {DisplayValueRole, "displayValue"},
            {NormalizedValueRole, "normalizedValue"},
            {HasValueRole, "hasValue"},
            {WellCoordinateRole, "wellCoordinate"},
            {AssignedRole, "assigned"},
            {NameRole, "name"},
            {ShortNameRole, "shortName"},
            {LabelTypeRole, "labelType"},
            {ColorRole, "wellColor"},
            {ConcentrationRole, "concentration"},
            {DilutionFactorRole, "dilutionFactor"},
            {HeatmapColorRole, "heatmapColor"}};
}

int PlateResultModel::plate_rows() const
{
    const auto plate = d->protocol();
    return plate ? plate->plate_layout_row_count() : 0;
}

int PlateResultModel::plate_columns() const
{
    const auto plate = d->protocol();
    return plate ? plate->plate_layout_column_count() : 0;
}

int PlateResultModel::measurement_count() const
{
    return static_cast<int>(d->measurement_names.size());
}

int PlateResultModel::current_measurement() const
{
    return d->current_measurement;
}

void PlateResultModel::set_current_measurement(int measurement)
{
    if (measurement < 0 || measurement >= measurement_count() || measurement == d->current_measurement)
        return;
    d->load_measurement(measurement);
    d->notify_all_rows({});
    emit current_measurement_changed();
}

QStringList PlateResultModel::measurement_names() const
{
    QStringList names;
    for (const auto& name : d->measurement_names)
        names.push_back(QString::fromStdString(name));
    return names;
}

double PlateResultModel::min_value() const
{
    return d->min_value;
}

double PlateResultModel::max_value() const
{
    return d->max_value;
}

QString PlateResultModel::gradient_type() const
{
    return d->assay ? QString::fromStdString(d->assay->heatmap_gradient_type()) : QString();
}

void PlateResultModel::set_gradient_type(const QString& name)
{
    if (!d->assay || name == gradient_type() || !heatmap_gradients().contains(name))
        return;
    d->assay->set_heatmap_gradient_type(name.toStdString());
    // The gradient changes colours only; normalised positions stay as they are.
    d->notify_all_rows({HeatmapColorRole});
    emit heatmap_config_changed();
}

QStringList PlateResultModel::gradient_names() const
{
    QStringList names;
    for (const auto& [name, gradient] : heatmap_gradients())
        names.push_back(name);
    return names;
}

int PlateResultModel::scale_mode() const
{
    // The cast carries the assay's enum number over, so both enums must number their modes alike;
    // normalized scales linearly for any number but Logarithmic.
    return d->assay ? static_cast<int>(d->assay->heatmap_scale_mode()) : Linear;
}

void PlateResultModel::set_scale_mode(int mode)
{
    if (!d->assay || mode == scale_mode())
        return;
    d->assay->set_heatmap_scale_mode(static_cast<PlateAssay::ScaleMode>(mode));
    d->notify_all_rows({NormalizedValueRole, HeatmapColorRole});
    emit heatmap_config_changed();
}

double PlateResultModel::min_override() const
{
    return d->assay ? d->assay->heatmap_min_override().value_or(detail::plate_result_detail::plate_nan)
                    : detail::plate_result_detail::plate_nan;
}

double PlateResultModel::max_override() const
{
    return d->assay ? d->assay->heatmap_max_override().value_or(detail::plate_result_detail::plate_nan)
                    : detail::plate_result_detail::plate_nan;
}

void PlateResultModel::set_min_override(double value)
{
    d->set_override(true, value);
}

void PlateResultModel::set_max_override(double value)
{
    d->set_override(false, value);
}

bool PlateResultModel::has_min_override() const
{
    return d->assay && d->assay->heatmap_min_override().has_value();
}

bool PlateResultModel::has_max_override() const
{
    return d->assay && d->assay->heatmap_max_override().has_value();
}

double PlateResultModel::effective_min() const
{
    // With shown values from 0.2 to 3.1 and a lower override of 0, the scale runs from 0 to 3.1.
    return has_min_override() ? min_override() : min_value();
}

double PlateResultModel::effective_max() const
{
    return has_max_override() ? max_override() : max_value();
}

bool PlateResultModel::raw() const
{
    return d->raw;
}

void PlateResultModel::set_raw(bool raw)
{
    if (raw == d->raw)
        return;
    d->raw = raw;
    // The range must follow the new list before the signals, as minValue and maxValue are read
    // again on current_measurement_changed.
    d->update_range();
    emit raw_changed();
    emit current_measurement_changed();
    d->notify_all_rows({ValueRole, DisplayValueRole, NormalizedValueRole, HeatmapColorRole});
}

void PlateResultModel::clearMinOverride()
{
    // NaN travels through set_override as the request to remove; without a stored override nothing
    // is emitted.
    set_min_override(detail::plate_result_detail::plate_nan);
}

void PlateResultModel::clearMaxOverride()
{
    set_max_override(detail::plate_result_detail::plate_nan);
}

QColor PlateResultModel::sampleGradient(double t) const
{
    // Uses the same lookup and mixing as HeatmapColorRole, so the colour at t matches that of a
    // well whose normalised value is t.
    return sample_gradient(detail::plate_result_detail::gradient_named(gradient_type()), t);
}

QString PlateResultModel::to_csv(const QString& decimal_point, const QString& delimiter) const
{
    namespace helpers = detail::plate_result_detail;
    const int rows = plate_rows();
    const int columns = plate_columns();
    if (!d->protocol())
        return {};
    // The empty first field stands above the row letters: three columns with a comma give
    // ",1,2,3".
    QStringList numbers{QString()};
    for (int column = 1; column <= columns; ++column)
        numbers.push_back(QString::number(column));
    const QString header = numbers.join(delimiter) + QLatin1Char('\n');

    // `field_of` gives a well's finished field.
    const auto block = [&](auto&& field_of) {
        QString text = header;
        for (int row = 0; row < rows; ++row) {
            QStringList fields{csv_text_field(helpers::row_letter(row), delimiter)};
            // The row-major position must match the order of rebuild_wells. A position past the
            // last well gives an invalid index, whose data is an invalid QVariant.
            for (int column = 0; column < columns; ++column)
                fields.push_back(field_of(index(row * columns + column)));
            text += fields.join(delimiter) + QLatin1Char('\n');
        }
        return text;
    };
    // Short names are texts of the plate's components.
    const QString short_names = block(
        [&](const QModelIndex& well) { return csv_text_field(well.data(ShortNameRole).toString(), delimiter); });
    // The processed values of the current measurement, whatever is shown.
    const QString values = block([&](const QModelIndex& well) {
        const QVariant value = well.data(ProcessedValueRole);
        return value.isValid() ? csv_field(helpers::csv_value_text(value.toDouble(), decimal_point), delimiter)
                               : QString();
    });
    // The first block already ends with a line break, so one more makes the empty line between the
    // blocks.
    return short_names + QLatin1Char('\n') + values;
}

} // namespace data::assay
