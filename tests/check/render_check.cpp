// Renders the check window, its chart and a calculation sheet to files, for looking at them:
// render_check FOLDER. The press is the README's worked state.

#include "check/calculation_sheet.h"
#include "check/chart_view.h"
#include "check/check_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // The font is set before the window is built, so every grab is drawn with the same 11-point
    // face from tarvel::platform::tahoma.
    tarvel::platform::ensureTahoma();
    QApplication::setFont(tarvel::platform::tahoma(11));
    // With no argument the images and sheets go to the working folder.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);
    // The field texts write decimals with a comma ("80,1"), so this comma is handed to the
    // calculation, the record and the sheet alike.
    const char16_t sep = u',';

    using namespace tarvel;
    const calculation::FieldTexts texts {u"600", u"300", u"400", u"80,1", u"80,1", u"449,5"};
    const calculation::Outcome outcome = calculation::CalculateEffectiveLength(
        calculation::FrameCase::TwoBeams, calculation::BaseCondition::Hinged, texts, sep);
    // The record joins the texts and their outcome with one section pick for each of the three
    // fields.
    const check::PressRecord record
        = check::recordPress(calculation::FrameCase::TwoBeams, calculation::BaseCondition::Hinged,
                             texts, outcome, {u"HEB 100"_s, u"IPE 80"_s, u"IPE 80"_s}, sep);

    check::CheckWindow window(u"Tarvel v2.0"_s);
    window.showPress(record);
    window.present();
    // Pending layout and paint events are run before the grabs, so the images show the window with
    // the press laid out.
    QApplication::processEvents();
    window.grab().save(folder.filePath(u"check-window.png"_s));
    // The chart view is grabbed on its own, giving an image of just the chart.
    window.chartView()->grab().save(folder.filePath(u"mu-chart.png"_s));
    const QString failure = check::saveSheet(folder.filePath(u"sheet.pdf"_s),
                                             {.record = record,
                                              .farEnd = stability::FarEnd::Roller,
                                              .program = u"Tarvel v2.0"_s,
                                              .date = QDateTime::currentDateTime(),
                                              .separator = u','});
    // saveSheet returns an empty string on success and a failure text otherwise; a failure ends
    // the run with 1 before the second press is rendered.
    if (!failure.isEmpty())
        return 1;

    // A fixed base under one beam with J typed by hand, and far ends held fixed.
    const calculation::FieldTexts typed {u"450", u"", u"612,5", u"", u"20", u"1000"};
    const calculation::Outcome fixedOutcome = calculation::CalculateEffectiveLength(
        calculation::FrameCase::OneBeam, calculation::BaseCondition::Fixed, typed, sep);
    const check::PressRecord fixedRecord
        = check::recordPress(calculation::FrameCase::OneBeam, calculation::BaseCondition::Fixed,
                             typed, fixedOutcome, {u"Сечение"_s, u"Сечение"_s, u"Сечение"_s}, sep);
    // The same window is reused, so showPress replaces the first press before the far end is
    // switched.
    window.showPress(fixedRecord);
    window.setFarEnd(stability::FarEnd::Fixed);
    QApplication::processEvents();
    window.grab().save(folder.filePath(u"check-window-fixed.png"_s));
    // The exit code is 0 only when the second sheet is saved too.
    return check::saveSheet(folder.filePath(u"sheet-fixed.pdf"_s),
                            {.record = fixedRecord,
                             .farEnd = stability::FarEnd::Fixed,
                             .program = u"Tarvel v2.0"_s,
                             .date = QDateTime::currentDateTime(),
                             .separator = u','})
               .isEmpty()
        ? 0
        : 1;
}
