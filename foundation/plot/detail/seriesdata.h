#pragma once

#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

namespace orv::foundation::plot::detail {

// The samples a curve draws, read in order.
class SeriesData
{
public:
    virtual ~SeriesData() = default;

    virtual std::size_t size() const = 0;
    // All samples; stays valid until the data changes.
    virtual std::span<const QPointF> samples() const = 0;
    QPointF sample(std::size_t index) const { return samples()[index]; }

    // The values the samples cover, for auto scaling; negative width and
    // height when the data takes no part.
    virtual QRectF bounding_rect() const = 0;
    // The same for axes that show only positive values (logarithmic ones): a
    // sample at zero or below on such an axis is not drawn and takes no part.
    virtual QRectF drawable_bounding_rect(bool positive_x, bool positive_y) const
    {
        static_cast<void>(positive_x);
        static_cast<void>(positive_y);
        return bounding_rect();
    }

protected:
    SeriesData() = default;
    SeriesData(const SeriesData&) = default;
    SeriesData& operator=(const SeriesData&) = default;
};

// A stored list of points, kept whole (non-finite ones included). Its
// bounding rectangle covers the finite points (on an axis of positive values,
// those above zero there); without any it is invalid.
class PointSeriesData : public SeriesData
{
public:
    explicit PointSeriesData(std::vector<QPointF> points);

    std::size_t size() const override { return m_points.size(); }
    std::span<const QPointF> samples() const override { return m_points; }
    QRectF bounding_rect() const override { return m_bounding_rect; }
    QRectF drawable_bounding_rect(bool positive_x, bool positive_y) const override;

private:
    std::vector<QPointF> m_points;
    QRectF m_bounding_rect;
};

} // namespace orv::foundation::plot::detail
