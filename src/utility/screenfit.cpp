/*
 * Works out a window's fit as plain geometry, applies it to a real window, and repeats this at the
 * first exposure if the frame margins differ by then. The second pass hangs on a helper object
 * that filters the window's events and removes itself once it has run.
 */
#include "utility/screenfit.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace utility {

namespace {

// The least move of `position` that puts an extent of `length` inside
// [`low`, `low` + `room`); an extent longer than the room starts at `low`.
int clamped_into(int position, int length, int low, int room)
{
    // The outer max lets `low` win when the extent is too long. With low 0 and room 100, position
    // 90 and length 30 give 70; position 50 and length 120 give min(50, -20), raised to 0.
    return std::max(low, std::min(position, low + room - length));
}

// Fits its window once more at the window's first exposure, when the frame's
// margins are known, and then goes.
class FrameFitAtExposure : public QObject
{
public:
    // A child of the window, so it is destroyed with it even if no exposure ever comes.
    FrameFitAtExposure(QWindow& window, const QMargins& fitted_with)
        : QObject(&window), m_window(window), m_fitted_with(fitted_with)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Expose && m_window.isExposed()) {
            // Removed before fitting, so that expose events caused by the new geometry do not
            // start another fit.
            m_window.removeEventFilter(this);
            if (m_window.frameMargins() != m_fitted_with)
                fit_to_available_screen(m_window);
            // Deferred, because this object's own filter function is still running.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow& m_window;
    const QMargins m_fitted_with;
};

} // namespace

WindowFit fit_in_area(const QRect& available, const QMargins& frame, const QSize& minimum, const QSize& preferred,
                      const QPoint& frame_position)
{
    // Margins larger than the area would give a negative size; the room stops at zero instead.
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(0, 0));
    WindowFit fit;
    fit.minimum = minimum.boundedTo(room);
    // An area of 1000x700 with a 30 pixel title bar leaves 1000x670, so a preferred 1200x800
    // becomes 1000x670. The minimum was bounded first, so growing to it cannot exceed the room.
    fit.size = preferred.boundedTo(room).expandedTo(fit.minimum);
    const QRect frame_geometry(frame_position, fit.size.grownBy(frame));
    if (!available.contains(frame_geometry)) {
        fit.frame_position = QPoint(
            clamped_into(frame_geometry.x(), frame_geometry.width(), available.x(), available.width()),
            clamped_into(frame_geometry.y(), frame_geometry.height(), available.y(), available.height()));
    }
    return fit;
}

void fit_to_available_screen(QWindow& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const WindowFit fit = fit_in_area(screen->availableGeometry(), window.frameMargins(), window.minimumSize(),
                                      window.size(), window.framePosition());
    // Lowered before the resize, so that the new size is not below the minimum in force at that
    // moment.
    if (fit.minimum != window.minimumSize())
        window.setMinimumSize(fit.minimum);
    if (fit.size != window.size())
        window.resize(fit.size);
    if (fit.frame_position)
        window.setFramePosition(*fit.frame_position);
}

void fit_first_window_to_screen(QWindow& window)
{
    fit_to_available_screen(window);
    new FrameFitAtExposure(window, window.frameMargins());
}

} // namespace utility
