#pragma once

class QWidget;

namespace tarvel::platform {

// Moves a top-level window so that its frame sits in the middle of the available area of the
// screen its owner is on (the primary screen for a window without owner).
void centreOnScreen(QWidget *window);

} // namespace tarvel::platform
