/*
 * Gives the system locale's decimal point as one character, '.' if empty.
 */
#include "platform/regional_settings.h"

#include <QLocale>

namespace tarvel::platform {

QChar regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

} // namespace tarvel::platform
