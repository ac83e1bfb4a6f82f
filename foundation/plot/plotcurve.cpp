/*
 * Holds the samples of one curve and announces their changes. set_samples() clears the previous
 * source, then takes over an array, a function, an item model or a point list; points end up in
 * two parallel vectors, while a function is kept as a callable. A model is read again after its
 * signals, but only while the curve is visible and complete; until then model_dirty postpones the
 * read. Each samples_changed also rebuilds the delegate markers, one for each point, as children
 * of the parent Plot.
 */
#include "foundation/plot/plotcurve.h"

#include "foundation/plot/plot.h"
#include "foundation/plot/plotmarker.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace orv::foundation::plot {
namespace detail {

// The state behind a PlotCurve. points and point_sources have the same length and are changed
// together, so that point_sources[i] tells where points[i] came from.
struct PlotCurvePrivate
{
    static double zero_function(double /*x*/) { return 0.0; }

    PlotCurve* owner = nullptr;
    QString name;
    QColor color;
    int sample_data_type = PlotCurve::no_samples;
    std::vector<QPointF> points;
    // For each point its source: model row, input position or list index.
    std::vector<int> point_sources;
    // Never empty: it falls back to zero_function whenever the samples are cleared, so it can be
    // called without a check.
    std::function<double(double)> function = zero_function;
    QPointer<QAbstractItemModel> model;
    // The model has changed since it was last read in full. A completed read or a new source
    // clears the mark.
    bool model_dirty = false;
    // The samples come from a model (which may since have been destroyed).
    bool model_backed = false;
    Qt::PenStyle pen_style = Qt::SolidLine;
    PlotCurve::Symbol symbol = PlotCurve::NoSymbol;
    int symbol_size = 1;
    QString x_role;
    QString y_role;
    int table_column = 0;
    QPointer<QQmlComponent> delegate;
    // Guarded pointers, because the markers are children of the plot and may be deleted with it
    // before the curve lets go of them.
    std::vector<QPointer<PlotMarker>> delegate_markers;
    bool skip_model = false;

    void clear_samples();
    void take_script_array(const QJSValue& array);
    void take_script_function(const QJSValue& callable);
    void take_model(QAbstractItemModel* new_model);
    void take_point_list(const QList<QPointF>& list);
    void generate_samples_from_model();
    void update_samples_from_model();
    void handle_visibility_change();
    void generate_delegates();
    void delete_delegate_markers();

private:
    QQmlContext* delegate_parent_context() const;
    QVariantMap model_row(int row) const;
    bool create_delegate_instance(Plot& plot, QQmlContext& parent_context, std::size_t point);
};

namespace plot_curve {

// The role number of name in model, -1 for a null or unknown name. Names are
// compared as Latin-1 bytes.
int role_number(const QAbstractItemModel& model, const QString& name)
{
    if (name.isNull())
        return -1;
    const QByteArray key = name.toLatin1();
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == key)
            return it.key();
    }
    return -1;
}

// The value of role at index as a double: 0 for a role the model lacks.
bool model_value(const QModelIndex& index, int role, double& value)
{
    if (role < 0) {
        value = 0.0;
        return true;
    }
    bool ok = false;
    value = index.data(role).toDouble(&ok);
    // Text such as "12.5" converts, while "abc" and NaN make the caller skip the row. Infinity
    // passes here and is left out only when the plot takes the points.
    return ok && !std::isnan(value);
}

} // namespace plot_curve

// Resets the curve to "no samples" without emitting anything; the callers emit once the new source
// is in place, so listeners do not see the state in between.
void PlotCurvePrivate::clear_samples()
{
    points.clear();
    point_sources.clear();
    function = zero_function;
    sample_data_type = PlotCurve::no_samples;
    model_dirty = false;
    model_backed = false;
    // The old model usually lives on, and its signals would otherwise keep refreshing a curve that
    // now has another source.
    if (model)
        QObject::disconnect(model, nullptr, owner, nullptr);
    model = nullptr;
}

// Copies the entries once. Later changes to the script array show only after set_samples() is
// called again.
void PlotCurvePrivate::take_script_array(const QJSValue& array)
{
    sample_data_type = PlotCurve::point_samples;
    const quint32 length = array.property(QStringLiteral("length")).toUInt();
    points.resize(length);
    point_sources.resize(length);
    for (quint32 i = 0; i < length; ++i) {
        // Entries that are not points become (0, 0); none is dropped.
        points[i] = qjsvalue_cast<QPointF>(array.property(i));
        point_sources[i] = static_cast<int>(i);
    }
}

void PlotCurvePrivate::take_script_function(const QJSValue& callable)
{
    sample_data_type = PlotCurve::function_samples;
    function = [callable](double x) {
        // A call that throws gives NaN for this x. Other results follow JavaScript's number
        // conversion: "3" counts as 3, undefined as NaN.
        const QJSValue y = callable.call({QJSValue(x)});
        return y.isError() ? std::numeric_limits<double>::quiet_NaN() : y.toNumber();
    };
}

void PlotCurvePrivate::take_model(QAbstractItemModel* new_model)
{
    sample_data_type = PlotCurve::point_samples;
    model = new_model;
    model_backed = true;
    // Each of the four signals leads to a full read of the model, not to an update of the rows
    // concerned.
    const auto refresh = [this] { update_samples_from_model(); };
    QObject::connect(new_model, &QAbstractItemModel::dataChanged, owner, refresh);
    QObject::connect(new_model, &QAbstractItemModel::rowsInserted, owner, refresh);
    QObject::connect(new_model, &QAbstractItemModel::rowsRemoved, owner, refresh);
    QObject::connect(new_model, &QAbstractItemModel::modelReset, owner, refresh);
    update_samples_from_model();
}

void PlotCurvePrivate::take_point_list(const QList<QPointF>& list)
{
    sample_data_type = PlotCurve::point_samples;
    for (qsizetype position = 0; position < list.size(); ++position) {
        const QPointF& point = list[position];
        // Dropped points leave a gap in the sources: (0, 1), (NaN, 2), (2, 3) gives two points
        // with the sources 0 and 2, so a delegate's index still refers to the list that was passed
        // in.
        if (std::isnan(point.x()) || std::isnan(point.y()))
            continue;
        points.push_back(point);
        point_sources.push_back(static_cast<int>(position));
    }
}

void PlotCurvePrivate::generate_samples_from_model()
{
    points.clear();
    point_sources.clear();
    if (!model) {
        emit owner->count_changed(0);
        return;
    }
    const int x_number = plot_curve::role_number(*model, x_role);
    const int y_number = plot_curve::role_number(*model, y_role);
    // A null role is allowed and fills its axis with zeros; a role that is named but unknown to
    // the model is an error. At least one role has to resolve: no x role and a y role with the
    // value 7 gives the point (0, 7).
    const bool x_valid = x_role.isNull() || x_number >= 0;
    const bool y_valid = y_role.isNull() || y_number >= 0;
    if (!x_valid || !y_valid || (x_number < 0 && y_number < 0)) {
        qWarning("PlotCurve: invalid axes roles.");
        // The vectors are already empty, so this signal removes the old line and its markers.
        // model_dirty is still set if it was, and the read is then tried again when the curve next
        // becomes visible.
        emit owner->samples_changed();
        return;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, table_column);
        double x = 0.0;
        double y = 0.0;
        // A row counts only when both values convert. Its row number is stored beside the point,
        // since rows and points no longer match once a row has been skipped.
        if (plot_curve::model_value(index, x_number, x) && plot_curve::model_value(index, y_number, y)) {
            points.emplace_back(x, y);
            point_sources.push_back(row);
        }
    }
    model_dirty = false;
    emit owner->samples_changed();
    emit owner->count_changed(static_cast<int>(points.size()));
}

void PlotCurvePrivate::update_samples_from_model()
{
    // A curve without a model keeps its samples when its roles change.
    if (!model_backed)
        return;
    // Set before the check, so a hidden or unfinished curve remembers to read the model later, in
    // handle_visibility_change() or componentComplete().
    model_dirty = true;
    // While QML still sets up the curve its roles may not be in place yet:
    // the model is read once the curve is complete.
    if (owner->isVisible() && owner->isComponentComplete())
        generate_samples_from_model();
}

// Catches up with a single read, however many model changes arrived while the curve was hidden.
void PlotCurvePrivate::handle_visibility_change()
{
    if (owner->isVisible() && model_dirty)
        generate_samples_from_model();
}

void PlotCurvePrivate::delete_delegate_markers()
{
    for (const QPointer<PlotMarker>& marker : delegate_markers) {
        if (!marker)
            continue;
        // deleteLater() keeps the marker alive until the event loop runs, so the curve's
        // visibility must stop reaching it now. The deferred deletion also allows this call from a
        // handler inside one of the delegates.
        QObject::disconnect(owner, nullptr, marker, nullptr);
        marker->deleteLater();
    }
    delegate_markers.clear();
}

// Starts over each time: the old markers go first, so a cleared delegate, function samples or an
// empty point list simply leave the curve without markers.
void PlotCurvePrivate::generate_delegates()
{
    delete_delegate_markers();
    // A curve that QML is still setting up has no parent item yet: its
    // delegates are made once it is complete.
    if (!owner->isComponentComplete())
        return;
    if (!delegate || sample_data_type != PlotCurve::point_samples)
        return;
    auto* plot = qobject_cast<Plot*>(owner->parentItem());
    if (!plot) {
        qWarning("PlotCurve: delegates can only be used when parent is a Plot.");
        return;
    }
    if (points.empty())
        return;
    QQmlContext* parent_context = delegate_parent_context();
    if (!parent_context) {
        qWarning("PlotCurve: delegate cannot be created.");
        return;
    }
    for (std::size_t point = 0; point < points.size(); ++point) {
        // One failure ends the loop with a single warning instead of one for each remaining point.
        // Markers already made stay until the next rebuild.
        if (!create_delegate_instance(*plot, *parent_context, point))
            return;
    }
}

// The curve's own QML context; a curve made in code takes the one the
// delegate was written in.
QQmlContext* PlotCurvePrivate::delegate_parent_context() const
{
    if (QQmlContext* context = qmlContext(owner))
        return context;
    if (QQmlContext* context = delegate->creationContext())
        return context;
    return delegate->engine() ? delegate->engine()->rootContext() : nullptr;
}

// A snapshot of the row's roles by name. The delegate does not follow the model through it; a
// change in the model rebuilds the delegates with fresh values.
QVariantMap PlotCurvePrivate::model_row(int row) const
{
    QVariantMap values;
    const QModelIndex index = model->index(row, 0);
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), model->data(index, it.key()));
    return values;
}

bool PlotCurvePrivate::create_delegate_instance(Plot& plot, QQmlContext& parent_context, std::size_t point)
{
    // The properties are set before create(), because the delegate's bindings are evaluated while
    // it is being created. Until the marker takes over, the two unique_ptrs free everything on a
    // failed return, the instance before its context.
    auto context = std::make_unique<QQmlContext>(&parent_context);
    // The index is the position in the source, not in points: with row 1 skipped, the second
    // marker gets index 2.
    context->setContextProperty(QStringLiteral("index"), point_sources[point]);
    context->setContextProperty(QStringLiteral("coordinates"), points[point]);
    if (model)
        context->setContextProperty(QStringLiteral("model"), model_row(point_sources[point]));

    std::unique_ptr<QObject> instance(delegate->create(context.get()));
    if (!instance) {
        qWarning("PlotCurve: delegate cannot be created.");
        return false;
    }
    auto* item = qobject_cast<QQuickItem*>(instance.get());
    if (!item) {
        qWarning("PlotCurve: delegate must be a visual item.");
        return false;
    }

    // Made only after the instance has turned out to be a visual item, so a failed delegate leaves
    // no empty marker in the plot.
    auto* marker = new PlotMarker(&plot);
    delegate_markers.emplace_back(marker);
    marker->set_origin(points[point]);
    // The marker is a child of the plot and not of the curve, so it does not inherit the curve's
    // visibility; it is copied here and kept up by the connection below.
    marker->setVisible(owner->isVisible());
    QObject::connect(owner, &QQuickItem::visibleChanged, marker,
                     [curve = owner, marker] { marker->setVisible(curve->isVisible()); });

    // The marker owns the instance and then its context, so the instance
    // goes first when the marker is deleted.
    instance.release()->setParent(marker);
    // setParent() settled only who deletes the instance. The parent item is what places it inside
    // the marker and makes it visible there.
    item->setParentItem(marker);
    context.release()->setParent(marker);
    return true;
}

} // namespace detail

PlotCurve::PlotCurve(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::PlotCurvePrivate>())
{
    d->owner = this;
    setFlag(ItemHasContents);
    connect(this, &PlotCurve::samples_changed, this, [this] { d->generate_delegates(); });
    connect(this, &QQuickItem::visibleChanged, this, [this] { d->handle_visibility_change(); });
    // The base constructor has already added this item to the plot, but at that time it was not
    // yet a PlotCurve and Plot::itemChange() could not recognise it. The curve therefore registers
    // itself, last, when d is ready to be read.
    if (auto* plot = qobject_cast<Plot*>(parent))
        plot->register_plot_curve(this);
}

PlotCurve::~PlotCurve()
{
    // The base destructor still signals (visibility, when it leaves its
    // parent) after the private part is gone.
    disconnect(this, nullptr, this, nullptr);
    // The markers belong to the plot and would otherwise remain there after the curve is gone.
    d->delete_delegate_markers();
    // Leave the plot while the curve is still whole, before the base
    // destructor takes the item off its parent and signals about it.
    if (auto* plot = qobject_cast<Plot*>(parentItem()))
        plot->unregister_plot_curve(this);
}

QString PlotCurve::name() const
{
    return d->name;
}

QColor PlotCurve::color() const
{
    return d->color;
}

// Gives undefined whatever was set: the samples are held as points or a function, not as the
// script value.
QJSValue PlotCurve::samples() const
{
    return {};
}

Qt::PenStyle PlotCurve::pen_style() const
{
    return d->pen_style;
}

PlotCurve::Symbol PlotCurve::symbol() const
{
    return d->symbol;
}

int PlotCurve::symbol_size() const
{
    return d->symbol_size;
}

QString PlotCurve::x_role() const
{
    return d->x_role;
}

QString PlotCurve::y_role() const
{
    return d->y_role;
}

int PlotCurve::table_column() const
{
    return d->table_column;
}

// Counts stored points, so a function curve reports 0 although it is drawn.
int PlotCurve::count() const
{
    return static_cast<int>(d->points.size());
}

QQmlComponent* PlotCurve::delegate() const
{
    return d->delegate;
}

bool PlotCurve::skip_model() const
{
    return d->skip_model;
}

int PlotCurve::sample_data_type() const
{
    return d->sample_data_type;
}

std::vector<QPointF> PlotCurve::sample_vector() const
{
    return d->points;
}

std::function<double(double)> PlotCurve::sample_function() const
{
    return d->function;
}

void PlotCurve::set_name(const QString& name)
{
    if (d->name == name)
        return;
    d->name = name;
    emit name_changed(d->name);
}

void PlotCurve::set_color(const QColor& color)
{
    if (d->color == color)
        return;
    d->color = color;
    emit color_changed(d->color);
}

void PlotCurve::set_samples(const QJSValue& samples)
{
    // Cleared before the value is examined, so an unusable value leaves an empty curve and not the
    // old samples.
    d->clear_samples();
    if (samples.isArray()) {
        // Script arrays are tested first and keep each entry, while a point list from the last
        // conversion loses its NaN points.
        d->take_script_array(samples);
        emit samples_changed();
    } else if (samples.isCallable()) {
        d->take_script_function(samples);
        emit samples_changed();
    } else if (auto* model = qobject_cast<QAbstractItemModel*>(samples.toQObject())) {
        // Emits no samples_changed here: the model read does so itself, or is postponed while the
        // curve is hidden or incomplete.
        d->take_model(model);
    } else if (const QVariant list = samples.toVariant(); list.canConvert<QList<QPointF>>()) {
        d->take_point_list(list.value<QList<QPointF>>());
        emit samples_changed();
    } else {
        qWarning("PlotCurve: samples must be an array, a model or callable.");
        emit samples_changed();
    }
    emit count_changed(count());
}

void PlotCurve::set_samples(std::span<const QPointF> points)
{
    d->clear_samples();
    d->sample_data_type = point_samples;
    // Keeps all points, non-finite ones included, so sources and positions are equal. The plot
    // filters its own copy.
    d->points.assign(points.begin(), points.end());
    d->point_sources.resize(d->points.size());
    for (std::size_t i = 0; i < d->point_sources.size(); ++i)
        d->point_sources[i] = static_cast<int>(i);
    emit samples_changed();
}

void PlotCurve::set_samples(std::function<qreal(qreal)> image_fn)
{
    d->clear_samples();
    d->sample_data_type = function_samples;
    // An empty function leaves zero_function from clear_samples() in place, and the curve is drawn
    // along y = 0.
    if (image_fn)
        d->function = std::move(image_fn);
    emit samples_changed();
}

void PlotCurve::set_pen_style(Qt::PenStyle pen_style)
{
    if (d->pen_style == pen_style)
        return;
    d->pen_style = pen_style;
    emit pen_style_changed(d->pen_style);
}

void PlotCurve::set_symbol(Symbol symbol)
{
    if (d->symbol == symbol)
        return;
    d->symbol = symbol;
    emit symbol_changed(d->symbol);
}

void PlotCurve::set_symbol_size(int symbol_size)
{
    if (d->symbol_size == symbol_size)
        return;
    d->symbol_size = symbol_size;
    emit symbol_size_changed(d->symbol_size);
}

void PlotCurve::set_x_role(const QString& x_role)
{
    if (d->x_role == x_role)
        return;
    d->x_role = x_role;
    emit x_role_changed(d->x_role);
    // Reads the whole model again, so changing both roles of a visible curve reads it twice.
    d->update_samples_from_model();
}

void PlotCurve::set_y_role(const QString& y_role)
{
    if (d->y_role == y_role)
        return;
    d->y_role = y_role;
    emit y_role_changed(d->y_role);
    d->update_samples_from_model();
}

void PlotCurve::set_table_column(int table_column)
{
    if (d->table_column == table_column)
        return;
    d->table_column = table_column;
    emit table_column_changed(d->table_column);
}

void PlotCurve::set_delegate(QQmlComponent* delegate)
{
    if (d->delegate == delegate)
        return;
    d->delegate = delegate;
    emit delegate_changed(d->delegate);
    // Works from the points already held; the samples are not read again.
    d->generate_delegates();
}

void PlotCurve::set_skip_model(bool skip)
{
    if (d->skip_model == skip)
        return;
    d->skip_model = skip;
    emit skip_model_changed(d->skip_model);
}

void PlotCurve::componentComplete()
{
    // Has to come first: isComponentComplete() turns true in the base call, and
    // generate_delegates() returns early without it.
    QQuickItem::componentComplete();
    // Reading a model makes the delegates as well.
    if (isVisible() && d->model_dirty)
        d->generate_samples_from_model();
    else
        d->generate_delegates();
}

} // namespace orv::foundation::plot
