/*
 * Turns a division around, reversing both tick lists so their order still follows the swapped
 * bounds.
 */
#include "foundation/plot/detail/scalediv.h"

#include <algorithm>
#include <utility>

namespace orv::foundation::plot::detail {

void ScaleDiv::invert()
{
    std::swap(m_lower, m_upper);
    std::reverse(m_majors.begin(), m_majors.end());
    std::reverse(m_minors.begin(), m_minors.end());
}

} // namespace orv::foundation::plot::detail
