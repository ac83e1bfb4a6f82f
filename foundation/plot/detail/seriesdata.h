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

protected:
    SeriesData() = default;
    SeriesData(const SeriesData&) = default;
    SeriesData& operator=(const SeriesData&) = default;
};

// A stored list of points, kept whole (non-finite ones included). Its
// bounding rectangle covers the finite points; without any it is invalid.
class PointSeriesData : public SeriesData
{
public:
    explicit PointSeriesData(std::vector<QPointF> points);

    std::size_t size() const override { return m_points.size(); }
    std::span<const QPointF> samples() const override { return m_points; }
    QRectF bounding_rect() const override { return m_bounding_rect; }

private:
    std::vector<QPointF> m_points;
    QRectF m_bounding_rect;
};

} // namespace orv::foundation::plot::detail
