#pragma once

#include <QChar>

namespace tarvel::platform {

// The decimal separator of the user's regional settings, read afresh at every call, so that a
// change of the settings takes effect at the next use.
QChar regionalDecimalSeparator();

} // namespace tarvel::platform
