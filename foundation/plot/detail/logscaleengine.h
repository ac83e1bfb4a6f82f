#pragma once

#include "foundation/plot/detail/scaleengine.h"

namespace orv::foundation::plot::detail {

// Base-10 logarithmic scales. While the data (widened by the margins as
// factors 10^margin) and its linear auto scaling stay within one decade, the
// scale is linear (as LinearScaleEngine makes it). Otherwise the major step is
// a whole number of decades (the nice step of an eighth of the logarithmic
// width, at least 1), the ends are aligned outward to it, and a one-decade
// step has minor ticks at 2, 4, 6 and 8 times each power of ten. Bounds are
// held to [ScaleMap::log_min, ScaleMap::log_max].
class LogScaleEngine : public ScaleEngine
{
public:
    ScaleTransformation transformation() const override { return ScaleTransformation::Log10; }

    ScaleDiv auto_scale(double x1, double x2, int max_major_steps,
                        int max_minor_steps) const override;
    // A step, when given, is in decades.
    ScaleDiv divide_scale(double x1, double x2, int max_major_steps, int max_minor_steps,
                          double step = 0.0) const override;
};

} // namespace orv::foundation::plot::detail
