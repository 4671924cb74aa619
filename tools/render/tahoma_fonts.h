#pragma once

// The pictures' few words are set in Tahoma. Where the system has no Tahoma, the copies that
// Debian's fonts-wine installs are registered for this process, so every machine draws the
// same letters; without them Qt falls back to its default sans-serif face.
void registerTahomaIfMissing();
