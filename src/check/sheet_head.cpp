#include "check/sheet_head.h"

#include <QSettings>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// Kept under the program's own name, not the application name, which follows the executable's
// file name: in the user's configuration folder, ~/.config/Tarvel/Tarvel.conf on Linux.
std::unique_ptr<QSettings> sheetSettings()
{
    auto settings = std::make_unique<QSettings>(QSettings::UserScope, u"Tarvel"_s, u"Tarvel"_s);
    settings->beginGroup(u"CalculationSheet"_s);
    return settings;
}

} // namespace

SheetHead loadSheetHead()
{
    const std::unique_ptr<QSettings> settings = sheetSettings();
    return {.project = settings->value(u"Project"_s).toString(),
            .element = settings->value(u"Element"_s).toString(),
            .engineer = settings->value(u"Engineer"_s).toString()};
}

void storeSheetHead(const SheetHead &head)
{
    const std::unique_ptr<QSettings> settings = sheetSettings();
    settings->setValue(u"Project"_s, head.project);
    settings->setValue(u"Element"_s, head.element);
    settings->setValue(u"Engineer"_s, head.engineer);
}

} // namespace tarvel::check
