/*
 * Loads Qt's Bulgarian qtbase translation from the first folder in a list that holds it, and
 * returns nothing when none does.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::app {

QStringList qtTranslationFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath), programFolder,
            programFolder + u"/translations"_s};
}

std::unique_ptr<QTranslator> loadQtTranslations(const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders) {
        // Empty folder entries are skipped, and the same translator is tried on each folder in
        // order until one load succeeds.
        if (!folder.isEmpty() && translator->load(u"qtbase_bg"_s, folder))
            return translator;
    }
    return nullptr;
}

} // namespace tarvel::app
