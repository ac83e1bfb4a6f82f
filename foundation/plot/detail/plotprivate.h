#pragma once

#include "foundation/plot/detail/croppedplot.h"
#include "foundation/plot/detail/plotcurveitem.h"
#include "foundation/plot/detail/plotgrid.h"
#include "foundation/plot/detail/plotlinemarker.h"
#include "foundation/plot/plotcurvemodel.h"
#include "foundation/plot/plotrange.h"
#include "foundation/plot/scalespy.h"

#include <QColor>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QString>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

namespace orv::foundation::plot {

class Plot;
class PlotCurve;

namespace detail {

// The state of a Plot. The plot widget comes first so that it is destroyed
// last, after every item that may be attached to it.
struct PlotPrivate
{
    explicit PlotPrivate(Plot* plot);
    ~PlotPrivate();

    Plot* owner;
    CroppedPlot plot_widget;
    std::vector<std::pair<PlotCurve*, std::unique_ptr<PlotCurveItem>>> curves;
    // The child markers whose area changes the plot follows, by address.
    std::vector<const QQuickItem*> markers;
    PlotCurveModel curve_model;
    PlotGrid grid;
    PlotLineMarker vertical_zero_line{Qt::Vertical, 0.0};
    PlotLineMarker horizontal_zero_line{Qt::Horizontal, 0.0};
    ScaleSpy scale_spy;
    PlotRange range;
    bool auto_range = true;
    bool y_log = false;
    bool x_log = false;
    bool show_grid = true;
    QColor grid_color{217, 217, 217};
    QColor axis_color{127, 127, 127};
    QTimer replot_timer;
    QString y_title;
    QString x_title;
    QString y_unit;
    QString x_unit;
    QParallelAnimationGroup range_animation_group;
    QPropertyAnimation* left_animation = nullptr;
    QPropertyAnimation* right_animation = nullptr;
    QPropertyAnimation* top_animation = nullptr;
    QPropertyAnimation* bottom_animation = nullptr;
    bool samples_update_pending = false;
    bool count_change_pending = false;
    bool bulk_update_active = false;
    // How many timed replots actually ran.
    int replot_count = 0;

    void request_replot();
    void do_replot();
    void layout_plot_marker_items();
    void update_scale();
    void update_samples();
    void update_plot_curve_style(const PlotCurve& curve, PlotCurveItem& curve_item);
    void register_plot_curve(PlotCurve* curve);
    void unregister_plot_curve(PlotCurve* curve);
    // The registered curve that is `item`, or null; compared by address, so
    // `item` may be a child on its way out.
    PlotCurve* registered_curve(const QQuickItem* item) const;
    void start_range_animation_values(QPropertyAnimation* animation, double start, double end);
    // Turns auto range off (announcing it) and fixes the axes at the range.
    void leave_auto_range();
    // Animates the range to the given bounds; a running animation keeps its
    // time and heads for the new bounds instead.
    void animate_range(double left, double right, double top, double bottom);
    void update_x_axis_title();
    void update_y_axis_title();
    void set_zero_line_pens();
    void set_grid_pens();
    void install_scale_engine(PlotAxis axis, bool logarithmic);
};

} // namespace detail
} // namespace orv::foundation::plot
