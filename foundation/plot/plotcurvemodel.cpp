/*
 * Presents the curves of a plot as list rows whose properties are read and written by role. The
 * model keeps no copies: data() asks the plot for the curve and reads it at the time of the call,
 * and setData() hands the value to the curve's own setter. The way back runs through the curve's
 * change signals, which are connected here and turned into dataChanged for the row. A change of
 * the plot's count resets the model and renews these connections.
 */
#include "foundation/plot/plotcurvemodel.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"

namespace orv::foundation::plot {
namespace detail {

struct PlotCurveModelPrivate
{
    PlotCurveModel* owner = nullptr;
    // Not owned: the model is itself a QObject child of this plot.
    Plot* plot = nullptr;

    void reset_curves();
    void connect_curve(PlotCurve* curve);
    void emit_curve_changed(const PlotCurve* curve, int role);
    PlotCurve* curve_at(const QModelIndex& index) const
    {
        // An index kept from before a removal can point past the end: with 3 curves, row 3 gives
        // null, and the callers then return an empty value or false.
        if (!index.isValid() || index.row() >= plot->count())
            return nullptr;
        return plot->curve(index.row());
    }
};

void PlotCurveModelPrivate::reset_curves()
{
    owner->beginResetModel();
    for (int row = 0; row < plot->count(); ++row) {
        if (auto* curve = plot->curve(row)) {
            // Drops all connections from this curve to the model first. A curve that stayed in the
            // plot through the count change would otherwise be connected twice and report each
            // change twice.
            QObject::disconnect(curve, nullptr, owner, nullptr);
            connect_curve(curve);
        }
    }
    owner->endResetModel();
}

void PlotCurveModelPrivate::connect_curve(PlotCurve* curve)
{
    // Binds a role to a slot without arguments, so signals with different parameters can share one
    // handler. The owner as context object ends the connection with the model.
    const auto on_change = [this, curve](int role) {
        return [this, curve, role] { emit_curve_changed(curve, role); };
    };
    QObject::connect(curve, &PlotCurve::name_changed, owner, on_change(PlotCurveModel::NameRole));
    QObject::connect(curve, &QQuickItem::visibleChanged, owner, on_change(PlotCurveModel::HiddenRole));
    QObject::connect(curve, &PlotCurve::color_changed, owner, on_change(PlotCurveModel::ColorRole));
    QObject::connect(curve, &PlotCurve::pen_style_changed, owner,
                     on_change(PlotCurveModel::PenStyleRole));
    QObject::connect(curve, &PlotCurve::symbol_changed, owner, on_change(PlotCurveModel::SymbolRole));
    QObject::connect(curve, &PlotCurve::symbol_size_changed, owner,
                     on_change(PlotCurveModel::SymbolSizeRole));
    QObject::connect(curve, &PlotCurve::skip_model_changed, owner,
                     on_change(PlotCurveModel::SkipModelRole));
}

// Looks the row up at the time of the change, since a row number stored on connecting would go
// stale when an earlier curve is removed. A curve no longer in the plot matches no row and emits
// nothing.
void PlotCurveModelPrivate::emit_curve_changed(const PlotCurve* curve, int role)
{
    for (int row = 0; row < plot->count(); ++row) {
        if (plot->curve(row) == curve) {
            const QModelIndex index = owner->index(row, 0);
            emit owner->dataChanged(index, index, {role});
            return;
        }
    }
}

} // namespace detail

PlotCurveModel::PlotCurveModel(Plot* plot)
    : QAbstractListModel(plot)
    , d(std::make_unique<detail::PlotCurveModelPrivate>())
{
    d->owner = this;
    d->plot = plot;
    connect(plot, &Plot::count_changed, this, [this] { d->reset_curves(); });
}

PlotCurveModel::~PlotCurveModel() = default;

int PlotCurveModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : d->plot->count();
}

QVariant PlotCurveModel::data(const QModelIndex& index, int role) const
{
    const PlotCurve* curve = d->curve_at(index);
    if (!curve)
        return {};
    switch (role) {
    case NameRole:
        return curve->name();
    case PlotCurveRole:
        return QVariant::fromValue(curve);
    case ColorRole:
        return curve->color();
    case HiddenRole:
        // isVisible() is the effective visibility, so a curve below a hidden parent item also
        // reads as hidden.
        return !curve->isVisible();
    case PenStyleRole:
        return static_cast<int>(curve->pen_style());
    case SymbolRole:
        return static_cast<int>(curve->symbol());
    case SymbolSizeRole:
        return curve->symbol_size();
    case SkipModelRole:
        return curve->skip_model();
    default:
        return {};
    }
}

// True means that the role is writable and the value was passed on, not that anything changed. No
// dataChanged is emitted here, as the curve's signal brings it. PlotCurveRole falls to the default
// and is read-only.
bool PlotCurveModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    PlotCurve* curve = d->curve_at(index);
    if (!curve)
        return false;
    switch (role) {
    case NameRole:
        curve->set_name(value.toString());
        return true;
    case ColorRole:
        curve->set_color(value.value<QColor>());
        return true;
    case HiddenRole:
        curve->setVisible(!value.toBool());
        return true;
    case PenStyleRole:
        curve->set_pen_style(static_cast<Qt::PenStyle>(value.toInt()));
        return true;
    case SymbolRole:
        curve->set_symbol(static_cast<PlotCurve::Symbol>(value.toInt()));
        return true;
    case SymbolSizeRole:
        curve->set_symbol_size(value.toInt());
        return true;
    case SkipModelRole:
        curve->set_skip_model(value.toBool());
        return true;
    default:
        return false;
    }
}

QHash<int, QByteArray> PlotCurveModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {PlotCurveRole, "plotCurve"},
        {ColorRole, "color"},
        {HiddenRole, "hidden"},
        {PenStyleRole, "penStyle"},
        {SymbolRole, "symbol"},
        {SymbolSizeRole, "symbolSize"},
        {SkipModelRole, "skipModel"},
    };
}

} // namespace orv::foundation::plot
