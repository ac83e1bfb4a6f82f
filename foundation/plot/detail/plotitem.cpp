#include "foundation/plot/detail/plotitem.h"

#include "foundation/plot/detail/croppedplot.h"

namespace orv::foundation::plot::detail {

PlotItem::~PlotItem()
{
    detach();
}

void PlotItem::attach(CroppedPlot* plot)
{
    if (plot == m_plot)
        return;
    if (m_plot)
        m_plot->remove_item(this);
    m_plot = plot;
    if (m_plot)
        m_plot->insert_item(this);
}

void PlotItem::set_z(double z)
{
    if (z == m_z)
        return;
    // Re-attaching keeps the plot's list sorted (the item goes last among its new z).
    CroppedPlot* plot = m_plot;
    detach();
    m_z = z;
    attach(plot);
}

void PlotItem::update_scale_div(const ScaleDiv&, const ScaleDiv&) {}

} // namespace orv::foundation::plot::detail
