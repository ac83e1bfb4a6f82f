#pragma once

#include "foundation/plot/detail/scaleengine.h"

namespace orv::foundation::plot::detail {

// Linear base-10 scales. Auto scaling normalises the interval, subtracts the
// lower margin and adds the upper; an empty result becomes a value +- 0.5 for
// 0, else +- half its size. The major step is the nice step of an eighth (at
// most) of the width; the ends are aligned outward to it, and an end that is
// fuzzily equal to its aligned value is kept. Minor ticks lie at the nice step
// of a fifth of the major step; ticks within 1e-6 of a step of 0 are 0.
class LinearScaleEngine : public ScaleEngine
{
public:
    ScaleTransformation transformation() const override { return ScaleTransformation::Linear; }

    ScaleDiv auto_scale(double x1, double x2, int max_major_steps,
                        int max_minor_steps) const override;
    ScaleDiv divide_scale(double x1, double x2, int max_major_steps, int max_minor_steps,
                          double step = 0.0) const override;

    // The auto-scaled interval and its major step (0 when the interval is
    // unusable); x1 and x2 are replaced by the new bounds.
    double auto_scale_interval(double& x1, double& x2, int max_major_steps) const;
};

} // namespace orv::foundation::plot::detail
