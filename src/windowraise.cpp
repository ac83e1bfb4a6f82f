/*
 * Shows before raising and activating, so a hidden window works too; `window` must not be null.
 */
#include "windowraise.h"

#include <QWindow>

void raise_window(QWindow* window)
{
    window->show();
    window->raise();
    window->requestActivate();
}
