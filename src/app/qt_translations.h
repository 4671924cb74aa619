#pragma once

// Qt's own texts (the edit boxes' context menus, and file dialogs should the program ever show
// one) in Bulgarian, as the rest of the window is. The program's own texts are not translated:
// they stay exactly as written, "&Yes", "OK" and "Confirm" included.

#include <QStringList>

#include <memory>

class QTranslator;

namespace tarvel::app {

// Where Qt's Bulgarian translations are looked for, in this order: Qt's own translations
// folder, then beside the program and in its "translations" subfolder.
QStringList qtTranslationFolders();

// Qt's Bulgarian translations from the first folder that holds them; none when no folder does,
// and then Qt's texts stay in English.
std::unique_ptr<QTranslator> loadQtTranslations(const QStringList &folders);

} // namespace tarvel::app
