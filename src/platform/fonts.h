#pragma once

class QFont;

namespace tarvel::platform {

// Makes Tahoma available: where the system has none, the copy that comes with Debian's
// fonts-wine is registered with the application.
void ensureTahoma();

// Tahoma at a character height in pixels (11 for 8 pt at 96 dpi), drawn as suits the display
// scale: at 100 % from the face's hand-tuned pixels, at other scales from smoothed outlines.
QFont tahoma(int pixelHeight, bool bold = false);

// The font in bold, visibly bold at every display scale.
QFont boldFont(QFont font);

} // namespace tarvel::platform
