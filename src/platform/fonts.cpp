#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::platform {

void ensureTahoma()
{
    if (QFontDatabase::families().contains(u"Tahoma"_s, Qt::CaseInsensitive))
        return;
    const QStringList candidates {u"/usr/share/wine/fonts/tahoma.ttf"_s,
                                  u"/usr/share/wine/fonts/tahomabd.ttf"_s};
    for (const QString &file : candidates)
        QFontDatabase::addApplicationFont(file);
}

QFont tahoma(int pixelHeight, bool bold)
{
    QFont font(u"Tahoma"_s);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // Drawn from the face's own hand-tuned pixels, as the classic desktop draws it; smoothed
    // outlines of the bold face are as thin as the regular one at these sizes.
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    return font;
}

} // namespace tarvel::platform
