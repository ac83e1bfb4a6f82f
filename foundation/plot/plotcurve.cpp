#include "foundation/plot/plotcurve.h"

#include "foundation/plot/plot.h"

namespace orv::foundation::plot {
namespace detail {

struct PlotCurvePrivate
{
    static double zero_function(double /*x*/) { return 0.0; }

    PlotCurve* owner = nullptr;
    QString name;
    QColor color;
    int sample_data_type = PlotCurve::no_samples;
    std::vector<QPointF> points;
    // For each point its index in the input.
    std::vector<int> point_sources;
    std::function<double(double)> function = zero_function;
    Qt::PenStyle pen_style = Qt::SolidLine;
    PlotCurve::Symbol symbol = PlotCurve::NoSymbol;
    int symbol_size = 1;
    bool skip_model = false;

    void clear_samples()
    {
        points.clear();
        point_sources.clear();
        function = zero_function;
        sample_data_type = PlotCurve::no_samples;
    }
};

} // namespace detail

PlotCurve::PlotCurve(QQuickItem* parent)
    : QQuickItem(parent)
    , d(std::make_unique<detail::PlotCurvePrivate>())
{
    d->owner = this;
    setFlag(ItemHasContents);
    if (auto* plot = qobject_cast<Plot*>(parent))
        plot->register_plot_curve(this);
}

PlotCurve::~PlotCurve()
{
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

int PlotCurve::count() const
{
    return static_cast<int>(d->points.size());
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

void PlotCurve::set_samples(std::span<const QPointF> points)
{
    d->clear_samples();
    d->sample_data_type = point_samples;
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

void PlotCurve::set_skip_model(bool skip)
{
    if (d->skip_model == skip)
        return;
    d->skip_model = skip;
    emit skip_model_changed(d->skip_model);
}

} // namespace orv::foundation::plot
