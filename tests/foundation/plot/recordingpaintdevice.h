/*
 * Takes the place of a real surface under a QPainter, so that a test can examine the coordinates a
 * drawing routine produces. The painter asks the device for its metrics and its engine, and sends
 * its drawing calls to that engine, which adds to two counters. The device owns the engine, so the
 * totals can be read after painting has ended. Nothing resets them: painting twice on one device
 * adds up.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>

#include <cmath>
#include <memory>

namespace orv::test {

// A paint device that draws nothing and checks every coordinate handed to
// its engine: it counts the calls and any position that is not finite or
// lies absurdly far away (beyond limit pixels).
class RecordingPaintDevice : public QPaintDevice
{
public:
    // Exclusive on both sides: a coordinate of exactly 1e6 or -1e6 already counts as bad.
    static constexpr double limit = 1e6;

    explicit RecordingPaintDevice(QSize size)
        : m_size(size)
        , m_engine(std::make_unique<Engine>())
    {
    }
    ~RecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    int calls() const { return m_engine->calls; }
    int bad_positions() const { return m_engine->bad; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmWidthMM:
            // 25.4 mm per inch at 96 dots per inch, in whole numbers: 800 pixels give 800 * 254 /
            // 960 = 211. These must agree with the 96 above if that changes.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        // With all features claimed, the painter hands its primitives over instead of emulating
        // them by other calls.
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Pen, brush and transform changes are dropped, so coordinates are checked just as they
        // are handed over.
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }

        void check(const QPointF& point)
        {
            // A point adds at most one, even if both of its coordinates are bad.
            const bool sane = std::isfinite(point.x()) && std::isfinite(point.y())
                              && std::fabs(point.x()) < limit && std::fabs(point.y()) < limit;
            bad += sane ? 0 : 1;
        }
        void check(const QRectF& rect)
        {
            // Two opposite corners hold all four edge values, so the other two need no check. One
            // rectangle can add two to the count.
            check(rect.topLeft());
            check(rect.bottomRight());
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { ++calls, check(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            ++calls, check(r);
        }
        void drawLines(const QLineF* lines, int count) override
        {
            ++calls;
            for (int i = 0; i < count; ++i)
                check(lines[i].p1()), check(lines[i].p2());
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            ++calls;
            for (int i = 0; i < count; ++i)
                check(points[i]);
        }
        void drawPath(const QPainterPath& path) override
        {
            ++calls;
            // The bounding rectangle stands for all points of the path, so a path adds two at
            // most, however many points it has.
            check(path.boundingRect());
        }
        void drawEllipse(const QRectF& r) override { ++calls, check(r); }
        void drawRects(const QRectF* rects, int count) override
        {
            ++calls;
            for (int i = 0; i < count; ++i)
                check(rects[i]);
        }
        void drawPoints(const QPointF* points, int count) override
        {
            ++calls;
            for (int i = 0; i < count; ++i)
                check(points[i]);
        }
        // Only the position of the text is checked, not its extent.
        void drawTextItem(const QPointF& p, const QTextItem&) override { ++calls, check(p); }

        int calls = 0;
        int bad = 0;
    };

    QSize m_size;
    // The painter gets a plain pointer to this, valid for as long as the device lives.
    std::unique_ptr<Engine> m_engine;
};

} // namespace orv::test
