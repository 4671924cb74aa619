// The reference window as the user meets it: opened from the main window, it shows the column
// cases on the button face, ignores Esc, closes from its title bar and opens again centred.

#include "koef/koef_window.h"
#include "modal_run.h"
#include "platform/picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::execWith;

namespace {

// Pixels of the window face darker than mid-grey: the drawing's lines.
int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96)
                ++count;
        }
    }
    return count;
}

} // namespace

class ReferenceWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tarvel::test::setUpProgramFonts(); }
    void init();
    void cleanup();

    void windowIsAFixedOwnedDialog();
    void picturesCreamIsNotDrawn();
    void escapeDoesNothingAndTheCloseBoxCloses();
    void minimisingKeepsTheModalState();
    void restoringKeepsThePlaceTheUserChose();
    void opensAgainCentredAfterBeingMoved();

private:
    std::unique_ptr<QDialog> m_mainWindow;
    tarvel::ui::TForm2 *m_window = nullptr;
};

void ReferenceWindowTest::init()
{
    m_mainWindow = std::make_unique<QDialog>();
    m_mainWindow->setGeometry(20, 30, 701, 743);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(m_mainWindow.get()));
    m_window = new tarvel::ui::TForm2(m_mainWindow.get());
}

void ReferenceWindowTest::cleanup()
{
    m_mainWindow.reset(); // takes the reference window with it
    m_window = nullptr;
}

void ReferenceWindowTest::windowIsAFixedOwnedDialog()
{
    QVERIFY(!m_window->isVisible()); // created hidden
    QCOMPARE(m_window->windowTitle(), u"Изкълчвателни коеф."_s);
    QCOMPARE(m_window->size(), QSize(539, 212));
    QCOMPARE(m_window->minimumSize(), QSize(539, 212));
    QCOMPARE(m_window->maximumSize(), QSize(539, 212));
    QCOMPARE(QFontInfo(m_window->font()).family(), u"Tahoma"_s);
    QCOMPARE(m_window->font().pixelSize(), 11);

    // A dialog owned by the main window: in front of it and without a taskbar button of its
    // own. System menu, minimise and close; no maximise.
    QCOMPARE(m_window->parentWidget(), m_mainWindow.get());
    QCOMPARE(m_window->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    m_window->show(); // the picture comes with the first showing
    auto *image = m_window->findChild<tarvel::platform::PictureBox *>(u"Image1"_s);
    QVERIFY(image);
    QCOMPARE(image, m_window->Image1);
    QCOMPARE(image->geometry(), QRect(8, 8, 529, 201));
    QCOMPARE(image->picture().size(), QSize(535, 202));

    // A screen reader announces the window by its caption and the picture as an image with a
    // Bulgarian name and a word on what it shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window)->text(QAccessible::Name),
             u"Изкълчвателни коеф."_s);
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(image);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), u"Случаи на изкълчване на колона"_s);
    QVERIFY(picture->text(QAccessible::Description).contains(u"0,7"_s));
    QVERIFY(picture->imageInterface());
    QCOMPARE(picture->imageInterface()->imageSize(), QSize(529, 201));

    // Nothing in the window takes the focus.
    QCOMPARE(m_window->focusPolicy(), Qt::NoFocus);
    for (const QWidget *child : m_window->findChildren<QWidget *>())
        QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
}

void ReferenceWindowTest::picturesCreamIsNotDrawn()
{
    m_window->show();
    const QImage face = m_window->grab().toImage();
    const QColor buttonFace = m_window->palette().color(QPalette::Button);
    const QRgb cream = qRgb(255, 251, 240);
    QVERIFY(buttonFace.rgb() != cream);

    // The drawing's bottom-left corner (cream in the picture) shows the window's face, and no
    // cream is left anywhere, while the black lines are drawn.
    QCOMPARE(QColor(face.pixel(8, 8 + 200)), buttonFace);
    int creamPixels = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x)
            creamPixels += face.pixel(x, y) == cream ? 1 : 0;
    }
    QCOMPARE(creamPixels, 0);
    QVERIFY2(darkPixels(face) > 1000, "the column cases are not drawn");
    // The box cuts the picture off at its own right and bottom edges.
    QCOMPARE(QColor(face.pixel(538, 211)), buttonFace);
}

void ReferenceWindowTest::escapeDoesNothingAndTheCloseBoxCloses()
{
    bool stayedOpen = false;
    const auto run = execWith(*m_window, [&] {
        QCOMPARE(QApplication::activeModalWidget(), m_window);
        QCOMPARE(m_window->windowHandle()->transientParent(), m_mainWindow->windowHandle());
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        stayedOpen = m_window->isVisible();
        m_window->close(); // the title bar's close box, the system menu and Alt+F4 do this
    });
    QVERIFY(stayedOpen);
    QVERIFY(!run.timedOut);
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY(!m_window->isVisible());
}

void ReferenceWindowTest::minimisingKeepsTheModalState()
{
    bool stillModal = false;
    const auto run = execWith(*m_window, [&] {
        m_window->showMinimized();
        QCoreApplication::processEvents();
        stillModal = QApplication::activeModalWidget() == m_window;
        m_window->showNormal();
        m_window->close();
    });
    QVERIFY(stillModal);
    QVERIFY(!run.timedOut);
}

// The window system shows a window again when it is restored from the taskbar; that is no new
// showing by the program and keeps the window where the user put it.
void ReferenceWindowTest::restoringKeepsThePlaceTheUserChose()
{
    QPoint afterRestore;
    const auto run = execWith(*m_window, [&] {
        m_window->move(10, 20);
        QShowEvent restored;
        QSpontaneKeyEvent::setSpontaneous(&restored);
        qApp->notify(m_window, &restored); // as the window system delivers it
        afterRestore = m_window->pos();
        m_window->close();
    });
    QCOMPARE(afterRestore, QPoint(10, 20));
    QVERIFY(!run.timedOut);
}

void ReferenceWindowTest::opensAgainCentredAfterBeingMoved()
{
    QString firstPlace;
    QString secondPlace = u"not shown"_s;
    execWith(*m_window, [&] {
        firstPlace = tarvel::test::centringError(*m_window);
        m_window->move(0, 0); // the user drags it aside before closing it
        m_window->close();
    });
    const auto run = execWith(*m_window, [&] {
        secondPlace = tarvel::test::centringError(*m_window);
        m_window->close();
    });
    QVERIFY2(firstPlace.isEmpty(), qPrintable(firstPlace));
    QVERIFY2(secondPlace.isEmpty(), qPrintable(secondPlace));
    QVERIFY(!run.timedOut);
}

QTEST_MAIN(ReferenceWindowTest)
#include "reference_window_test.moc"
