/*
 * Helpers for GUI tests: a path under the data folder given at build time, a working folder that
 * receives copies of named data files and stays current while the object lives, and the system
 * decimal separator.
 */
#include "gui_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace tarvel::test {

QString dataFile(const QString &name)
{
    return QStringLiteral(TARVEL_DATA_DIR) + QLatin1Char('/') + name;
}

WorkingFolder::WorkingFolder(const QStringList &dataFiles)
    : m_previous(QDir::currentPath())
{
    for (const QString &name : dataFiles)
        QFile::copy(dataFile(name), m_dir.filePath(name));
    QDir::setCurrent(m_dir.path());
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(m_previous);
}

void WorkingFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QChar regionalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Falls back to '.' when the locale reports an empty decimal point.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

} // namespace tarvel::test
