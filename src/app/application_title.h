#pragma once

#include <QString>

namespace tarvel::app {

// The application's title, made from the executable's path: the file name without its folder,
// cut at its first full stop, every character after the first in lower case.
QString applicationTitle(const QString &executablePath);

} // namespace tarvel::app
