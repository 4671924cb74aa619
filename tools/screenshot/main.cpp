// Renders the program's windows to PNG without a display, for looking at them and for the
// README: tarvel_screenshot OUTPUT_FOLDER DATA_FOLDER
//
// Run it with QT_QPA_PLATFORM=offscreen. Each window is built exactly as the program builds
// it, in a working folder holding DATA_FOLDER's files, then put into the state the picture's
// name says and grabbed.

#include "app/program.h"
#include "app/splash_window.h"
#include "app/stability_check.h"
#include "check/chart_view.h"
#include "check/check_window.h"
#include "main/main_window.h"
#include "main/section_grid.h"
#include "platform/built_in_picture.h"
#include "platform/radio_group.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using tarvel::ui::TForm1;

namespace {

QString g_output;
QString g_boxName = u"message-box"_s; // the name the next message box is saved under

void save(QWidget *window, const QString &name)
{
    const QString path = QDir(g_output).filePath(name + u".png"_s);
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// Grabs, then closes, every message box that opens, so that nothing waits for a user.
void watchMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            save(box, g_boxName);
            box->done(0);
        }
    });
    timer->start(50);
}

void choose(tarvel::platform::RadioGroup *group, int item)
{
    group->buttons().at(item)->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tarvel_screenshot OUTPUT_FOLDER DATA_FOLDER\n");
        return 2;
    }
    g_output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_output);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    tarvel::app::setUpApplication();
    // What the windows remember stays in a folder of this run, away from the user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    watchMessageBoxes();

    tarvel::app::SplashWindow splash(
        QPixmap::fromImage(tarvel::platform::builtInPicture(u"splash"_s)));
    save(&splash, u"splash"_s);

    tarvel::app::Windows windows = tarvel::app::createWindows({.splash = false});
    TForm1 &form = *windows.Form1;
    form.show();
    QApplication::processEvents();
    save(&form, u"main-window"_s);

    // A worked state: HEB column, IPE beams, μ calculated.
    choose(form.RadioGroup8, 1);
    choose(form.RadioGroup6, 2);
    choose(form.RadioGroup7, 2);
    form.OkBtn->click();
    QApplication::processEvents();
    save(&form, u"main-window-families"_s);

    // The stability check of that state: the result box's menu, the window, its chart alone and
    // the calculation sheet.
    QTimer::singleShot(0, &form, [] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            save(menu, u"result-menu"_s);
            menu->close();
        }
    });
    const QPoint inBox = form.Result_Edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, inBox,
                              form.Result_Edit->mapToGlobal(inBox));
    QApplication::sendEvent(form.Result_Edit, &request);
    windows.stabilityCheck->checkAction()->trigger();
    tarvel::check::CheckWindow *check = windows.stabilityCheck->window();
    check->findChild<QLineEdit *>(u"ProjectEdit"_s)->setText(u"Склад, гр. Враца"_s);
    check->findChild<QLineEdit *>(u"ElementEdit"_s)->setText(u"Колона К-3, ос Б/4"_s);
    check->findChild<QLineEdit *>(u"EngineerEdit"_s)->setText(u"инж. И. Петров"_s);
    check->findChild<QLineEdit *>(u"AxialForceEdit"_s)->setText(u"30"_s);
    QApplication::processEvents();
    save(check, u"check-window"_s);
    save(check->chartView(), u"mu-chart"_s);
    const QString sheet = QDir(g_output).filePath(u"calculation-sheet.pdf"_s);
    check->setPathChooser([&sheet](QWidget *, const QString &) { return sheet; });
    check->saveSheetClick();
    // The same press checked as a braced frame on an elastic base.
    check->findChild<QRadioButton *>(u"BracedButton"_s)->click();
    check->findChild<QRadioButton *>(u"ElasticBaseButton"_s)->click();
    check->findChild<QLineEdit *>(u"StiffnessEdit"_s)->setText(u"500"_s);
    QApplication::processEvents();
    save(check, u"check-window-braced"_s);
    check->hide();

    choose(form.RadioGroup2, 1);
    save(&form, u"main-window-n2"_s);
    form.CheckBox2->click();
    save(&form, u"main-window-n2a"_s);
    choose(form.RadioGroup2, 0);
    save(&form, u"main-window-n1a"_s);

    if (windows.AboutForm) {
        windows.AboutForm->show();
        save(windows.AboutForm, u"about"_s);
        windows.AboutForm->hide();
    }
    if (windows.Form2) {
        windows.Form2->show();
        save(windows.Form2, u"reference"_s);
        windows.Form2->hide();
    }

    // The dialogs: an empty J field, a text that is no number, and the exit confirmation.
    g_boxName = u"missing-section"_s;
    const QString jc = form.Jc_Edit->text();
    form.Jc_Edit->clear();
    form.OkBtn->click();
    form.Jc_Edit->setText(jc);
    g_boxName = u"error-box"_s;
    form.Lc_Edit->setText(u"6OO"_s);
    form.OkBtn->click();
    g_boxName = u"exit-confirmation"_s;
    form.CancelBtn->click();
    return 0;
}
