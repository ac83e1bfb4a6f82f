#include "foundation/plot/detail/scaleengine.h"

#include <algorithm>

namespace orv::foundation::plot::detail {

void ScaleEngine::set_margins(double lower, double upper)
{
    // std::max(x, 0.0) would keep a NaN margin; this turns it into 0 as well.
    m_lower_margin = lower > 0.0 ? lower : 0.0;
    m_upper_margin = upper > 0.0 ? upper : 0.0;
}

} // namespace orv::foundation::plot::detail
