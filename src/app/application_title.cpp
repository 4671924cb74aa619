/*
 * Builds the application's title from an executable path by dropping the folder and everything
 * from the first full stop.
 */
#include "app/application_title.h"

#include <QFileInfo>

namespace tarvel::app {

QString applicationTitle(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    // The first character keeps its case: "TARVEL.EXE" gives "TARVEL" and then "Tarvel".
    return name.left(1) + name.mid(1).toLower();
}

} // namespace tarvel::app
