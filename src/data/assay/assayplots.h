#pragma once

// The building blocks the assays make their kinetic and regression plots from: the
// time axis of a kinetic plot, titled plots, styled curves and the live
// regression plot (fitted curve, samples, standards).

#include "data/assay/baseassay.h"
#include "data/labels.h"
#include "data/protocol/protocolenums.h"
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

namespace data::assay::plots {

// The x unit of a kinetic plot (translated) and the seconds one unit holds.
struct TimeAxis
{
    QString unit;
    double seconds_per_unit = 1.0;
};
TimeAxis kinetic_time_axis(data::protocol::TimeUnit unit);

// A plot without parent; the titles are translation ids, translated now.
std::unique_ptr<orv::foundation::plot::Plot> make_titled_plot(const char* x_title_id, const QString& x_unit,
                                                              const char* y_title_id, const QString& y_unit);

// How a curve looks; what is left empty keeps the curve's default.
struct CurveStyle
{
    QColor color;
    std::optional<Qt::PenStyle> pen_style;
    std::optional<orv::foundation::plot::PlotCurve::Symbol> symbol;
    std::optional<int> symbol_size;
    // A translation id, translated now; none leaves the name empty.
    const char* name_id = nullptr;
    bool skip_model = false;
};

// A new curve of `plot` (its child item) in `style`.
orv::foundation::plot::PlotCurve* add_styled_curve(orv::foundation::plot::Plot& plot, const CurveStyle& style);

// What differs between the regression plots of the assay kinds.
struct RegressionPlotLayout
{
    QString x_unit;
    const char* y_title_id = nullptr;
    QString y_unit;
    // The colour of the fitted curve and of the standards.
    QColor fit_color;
    // Whether the plot shows the measured standards.
    bool with_standards = false;
};

// The regression plot of `assay`: the fitted curve of `protocol`'s fitting
// algorithm over the assay's fitting parameters (out of the curve list),
// then the samples' and, with `with_standards`, the standards' fitting
// results. It follows the accessor's signals and fitting_result_changed()
// for as long as it lives.
std::unique_ptr<orv::foundation::plot::Plot>
make_regression_plot(const BaseAssay& assay, std::shared_ptr<const data::protocol::BaseProtocol> protocol,
                     const RegressionPlotLayout& layout);

} // namespace data::assay::plots
