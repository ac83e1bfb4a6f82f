#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWindow;

namespace utility {

// Where and how large a window is to be so that it lies, with its frame, in
// the available area of its screen (the screen less its panels and docks).
struct WindowFit
{
    // The window's minimum size, lowered to what the area holds.
    QSize minimum;
    // The size of the window's client area (without the frame).
    QSize size;
    // The new position of the frame's top-left corner; none when the window
    // lies in the area where it is.
    std::optional<QPoint> frame_position;
};

// The fit of a window whose frame has `frame` margins (title bar and borders)
// and lies at `frame_position`, with its own `minimum` and `preferred` client
// sizes, in the `available` area: the preferred size where the area has room
// for it with the frame, else the area less the frame, never below the
// minimum, which is itself never larger than the area less the frame. A window
// whose frame would leave the area is moved by the least distance into it.
WindowFit fit_in_area(const QRect& available, const QMargins& frame, const QSize& minimum, const QSize& preferred,
                      const QPoint& frame_position);

// Fits a window to the available area of its screen by fit_in_area, with its
// present frame margins, minimum size, size and position. A screen scaled up
// (a high pixel density or a scale factor) offers fewer logical pixels than
// it has.
void fit_to_available_screen(QWindow& window);

// Fits the application's first window now and once more when it is first
// exposed: a window manager adds its frame (the title bar) only when it maps
// the window, and only from then on are the frame's margins known.
void fit_first_window_to_screen(QWindow& window);

} // namespace utility
