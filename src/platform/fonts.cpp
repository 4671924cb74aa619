#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

namespace {

// Set once fonts-wine's copy of Tahoma is registered. That copy's bold face is bold only in its
// hand-made bitmaps, which serve 100 %; its bold outlines are no thicker than the regular ones.
bool g_boldOutlinesAreThin = false;

bool atHundredPercent()
{
    return qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0);
}

} // namespace

void ensureTahoma()
{
    if (QFontDatabase::families().contains(u"Tahoma"_s, Qt::CaseInsensitive))
        return;
    const QStringList candidates {u"/usr/share/wine/fonts/tahoma.ttf"_s,
                                  u"/usr/share/wine/fonts/tahomabd.ttf"_s};
    int registered = 0;
    for (const QString &file : candidates)
        registered += QFontDatabase::addApplicationFont(file) >= 0 ? 1 : 0;
    if (registered == candidates.size())
        g_boldOutlinesAreThin = true;
}

QFont tahoma(int pixelHeight, bool bold)
{
    QFont font(u"Tahoma"_s);
    font.setPixelSize(pixelHeight);
    // At 100 % drawn from the face's own hand-tuned pixels, as the classic desktop draws it:
    // smoothed outlines of the bold face are as thin as the regular one at these sizes. At any
    // other scale there are no such pixels, and unsmoothed outlines come out ragged.
    font.setStyleHint(QFont::SansSerif,
                      atHundredPercent() ? QFont::NoAntialias : QFont::PreferDefault);
    return bold ? boldFont(font) : font;
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    // Where the bold outlines are thin, the regular outlines are asked for with a bold weight,
    // and the font engine thickens them.
    if (g_boldOutlinesAreThin && !atHundredPercent()
        && font.family().compare(u"Tahoma"_s, Qt::CaseInsensitive) == 0)
        font.setStyleName(u"Regular"_s);
    return font;
}

} // namespace tarvel::platform
