#pragma once

class QWindow;

namespace utility {

// Shrinks a window that is larger than the available area of its screen (the
// screen less its panels and docks) to that area, frame included, and moves
// it inside; a window that fits keeps its size and place. A screen scaled up
// (a high pixel density or a scale factor) offers fewer logical pixels than
// it has.
void fit_to_available_screen(QWindow& window);

} // namespace utility
