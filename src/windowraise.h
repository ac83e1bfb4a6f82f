#pragma once

class QWindow;

// Brings a window to the front: shows, raises and asks to activate it.
void raise_window(QWindow* window);
