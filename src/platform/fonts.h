#pragma once

class QFont;

namespace tarvel::platform {

// Makes Tahoma available: where the system has none, the copy that comes with Debian's
// fonts-wine is registered with the application.
void ensureTahoma();

// Tahoma at a character height in pixels (11 for 8 pt at 96 dpi).
QFont tahoma(int pixelHeight, bool bold = false);

} // namespace tarvel::platform
