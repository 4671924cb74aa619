#pragma once

// What a command of the package takes from where it runs: the regional decimal separator, read
// with Qt Core as the windows read it, and the catalogue installed beside the program. Both
// commands' entry points start here, so that the one system-dependent look-up stays in one place.

#include "command/command.h"

namespace tarvel::command {

// argument0: the program's name as called; dataDir: the data folder relative to the program's
// own folder; version: the package's version.
Environment programEnvironment(const char *argument0, const char *dataDir, const char *version);

} // namespace tarvel::command
