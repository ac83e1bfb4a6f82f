#include "utility/screenfit.h"

#include <QRect>
#include <QScreen>
#include <QWindow>

namespace utility {

void fit_to_available_screen(QWindow& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = window.frameMargins();
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize fitted = window.size().boundedTo(room);
    if (fitted != window.size())
        window.resize(fitted);
    if (!available.contains(window.frameGeometry()))
        window.setFramePosition(available.topLeft());
}

} // namespace utility
