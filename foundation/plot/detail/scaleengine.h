#pragma once

#include "foundation/plot/detail/scalediv.h"
#include "foundation/plot/detail/scalemap.h"

namespace orv::foundation::plot::detail {

// Chooses the bounds and ticks of an axis (base 10). Auto scaling widens the
// data's interval by the margins and aligns it outward to whole steps; a fixed
// interval is divided exactly as given, inverted bounds included. Bounds that
// are not finite or whose width overflows give a division without ticks.
class ScaleEngine
{
public:
    virtual ~ScaleEngine() = default;

    // The amounts added below and above the data when auto scaling; a
    // negative margin counts as 0.
    void set_margins(double lower, double upper);
    double lower_margin() const { return m_lower_margin; }
    double upper_margin() const { return m_upper_margin; }

    virtual ScaleTransformation transformation() const = 0;

    // The division for data between x1 and x2 (either order), with at most
    // about max_major_steps major steps and max_minor_steps minor steps in each.
    virtual ScaleDiv auto_scale(double x1, double x2, int max_major_steps,
                                int max_minor_steps) const = 0;

    // The division of exactly [x1, x2]; step 0 chooses the major step itself.
    virtual ScaleDiv divide_scale(double x1, double x2, int max_major_steps, int max_minor_steps,
                                  double step = 0.0) const = 0;

protected:
    ScaleEngine() = default;
    ScaleEngine(const ScaleEngine&) = default;
    ScaleEngine& operator=(const ScaleEngine&) = default;

private:
    double m_lower_margin = 0.0;
    double m_upper_margin = 0.0;
};

} // namespace orv::foundation::plot::detail
