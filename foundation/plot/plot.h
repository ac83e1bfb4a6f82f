#pragma once

#include "foundation/plot/plotcurvepoint.h"
#include "foundation/plot/plotrange.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orv::foundation::plot {

class PlotCurve;
class PlotCurvePoint;
class PlotRange;

namespace detail {
struct PlotPrivate;
}

// A two-dimensional x/y chart item: a left value axis and a bottom value
// axis with labels and titles, an optional grid with two zero lines, the
// PlotCurve child items as curves and the PlotMarker child items placed in
// plot coordinates. The chart is laid out and drawn by the plot engine into
// the item's painter (or any painter through the three-argument paint).
// Changes request a replot, and requests within 10 ms cost one replot.
//
// Views pan and zoom in pixels of the item (move_px, zoom_towards_px,
// zoom_to_rect_px), through the maps of the last drawing; each leaves auto
// range first. Zooms animate the range over 200 ms. nearest_point finds the
// drawn sample under a pixel position.
class Plot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool xLog READ x_log WRITE set_x_log NOTIFY x_log_changed FINAL)
    Q_PROPERTY(bool yLog READ y_log WRITE set_y_log NOTIFY y_log_changed FINAL)
    Q_PROPERTY(bool yAxisLabels READ y_axis_labels WRITE set_y_axis_labels NOTIFY y_axis_labels_changed FINAL)
    Q_PROPERTY(bool xAxisLabels READ x_axis_labels WRITE set_x_axis_labels NOTIFY x_axis_labels_changed FINAL)
    Q_PROPERTY(bool showGrid READ show_grid WRITE set_show_grid NOTIFY show_grid_changed FINAL)
    Q_PROPERTY(QColor gridColor READ grid_color WRITE set_grid_color NOTIFY grid_color_changed FINAL)
    Q_PROPERTY(QColor axisColor READ axis_color WRITE set_axis_color NOTIFY axis_color_changed FINAL)
    Q_PROPERTY(double leftInset READ left_inset NOTIFY left_inset_changed FINAL)
    Q_PROPERTY(double bottomInset READ bottom_inset NOTIFY bottom_inset_changed FINAL)
    Q_PROPERTY(QRectF canvasRect READ canvas_rect NOTIFY canvas_rect_changed FINAL)
    Q_PROPERTY(QString xTitle READ x_title WRITE set_x_title NOTIFY x_title_changed FINAL)
    Q_PROPERTY(QString yTitle READ y_title WRITE set_y_title NOTIFY y_title_changed FINAL)
    Q_PROPERTY(QString xUnit READ x_unit WRITE set_x_unit NOTIFY x_unit_changed FINAL)
    Q_PROPERTY(QString yUnit READ y_unit WRITE set_y_unit NOTIFY y_unit_changed FINAL)
    Q_PROPERTY(orv::foundation::plot::PlotRange* range READ range CONSTANT FINAL)
    Q_PROPERTY(bool autoRange READ auto_range WRITE set_auto_range NOTIFY auto_range_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* curves READ curves CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY count_changed FINAL)

public:
    explicit Plot(QQuickItem* parent = nullptr);
    ~Plot() override;

    bool x_log() const;
    bool y_log() const;
    bool y_axis_labels() const;
    bool x_axis_labels() const;
    bool show_grid() const;
    QColor grid_color() const;
    QColor axis_color() const;
    // The extents of the axis scale drawings and the plotting area, for the
    // item's current size.
    double left_inset() const;
    double bottom_inset() const;
    QRectF canvas_rect() const;
    QString x_title() const;
    QString y_title() const;
    QString x_unit() const;
    QString y_unit() const;
    PlotRange* range() const;
    bool auto_range() const;
    QAbstractItemModel* curves() const;
    int count() const;

    // Between the two, samples are updated, count_changed is emitted and the
    // chart is replotted at most once, at finish_bulk_update(). No nesting.
    void begin_bulk_update();
    void finish_bulk_update();

    void register_plot_curve(PlotCurve* curve);
    void unregister_plot_curve(PlotCurve* curve);

    // The registered curve at index, null outside 0 .. count() - 1.
    PlotCurve* curve(int index);
    const PlotCurve* curve(int index) const;

    // Renders the whole plot into rect of painter over background (nothing
    // is filled under a Qt::NoBrush background).
    void paint(QPainter* painter, const QRect& rect, const QBrush& background);
    void paint(QPainter* painter) override;

    // The drawn sample nearest to the pixel position at: within about 10.5
    // pixels for point lists, 10 for functions (point lists win ties of up to
    // 10 squared pixels). Null when there is none; the caller owns the result.
    Q_INVOKABLE orv::foundation::plot::PlotCurvePoint* nearest_point(const QPointF& at) const;

    const detail::PlotPrivate& private_part() const { return *d; }
    detail::PlotPrivate& private_part() { return *d; }

signals:
    void x_log_changed(bool x_log);
    void y_log_changed(bool y_log);
    void show_grid_changed(bool show_grid);
    void grid_color_changed(const QColor& grid_color);
    void axis_color_changed(const QColor& axis_color);
    void auto_range_changed(bool enabled);
    void x_axis_labels_changed(bool x_axis_labels);
    void y_axis_labels_changed(bool y_axis_labels);
    void left_inset_changed(double left_inset);
    void bottom_inset_changed(double bottom_inset);
    void canvas_rect_changed(const QRectF& canvas_rect);
    void x_title_changed(const QString& x_title);
    void y_title_changed(const QString& y_title);
    void x_unit_changed(const QString& x_unit);
    void y_unit_changed(const QString& y_unit);
    void count_changed();

public slots:
    void set_x_log(bool x_log);
    void set_y_log(bool y_log);
    void set_x_axis_labels(bool show_axis_labels);
    void set_y_axis_labels(bool show_axis_labels);
    void set_show_grid(bool show_grid);
    void set_grid_color(const QColor& color);
    void set_axis_color(const QColor& color);
    void set_auto_range(bool enabled);
    // Moves the visible range at once by dx, dy pixels; a logarithmic axis
    // whose lower bound would not stay positive keeps its range.
    void move_px(double dx, double dy);
    // Animated zoom that narrows the range's pixel extent by delta along both
    // axes (widens it for a negative delta) and keeps the value under point
    // in place. Dropped as a whole when a logarithmic lower bound would not
    // stay positive.
    void zoom_towards_px(const QPointF& point, double delta);
    // Animated zoom to the values inside rect (either orientation).
    void zoom_to_rect_px(const QRectF& rect);
    void set_x_title(const QString& x_title);
    void set_y_title(const QString& y_title);
    void set_x_unit(const QString& x_unit);
    void set_y_unit(const QString& y_unit);
    // Requests a replot (coalesced with every request of the next 10 ms).
    void replot();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

private:
    std::unique_ptr<detail::PlotPrivate> d;
};

} // namespace orv::foundation::plot
