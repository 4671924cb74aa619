// The About window as the user meets it: white, a title bar with its caption alone, the
// drawing, name, version, logo and the three lines where they belong, and one way out,
// "Затвори", by click, Enter or Space; Esc does nothing; it opens again centred.

#include "about/about_window.h"
#include "modal_run.h"
#include "platform/picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::execWith;

class AboutWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { tarvel::test::setUpProgramFonts(); }
    void init();
    void cleanup();

    void windowHasItsCaptionAlone();
    void labelsSitWhereTheyBelongSizedToTheirText_data();
    void labelsSitWhereTheyBelongSizedToTheirText();
    void picturesFillTheirBoxesOnWhite();
    void onlyTheCloseButtonTakesTheFocus();
    void closeButtonEndsTheShowingWithCancel_data();
    void closeButtonEndsTheShowingWithCancel();
    void escapeDoesNothing();
    void opensAgainCentredAfterBeingMoved();
    void aScreenReaderHearsItInBulgarian();

private:
    std::unique_ptr<QDialog> m_mainWindow;
    tarvel::ui::TAboutForm *m_window = nullptr;
};

// Each test gets a fresh About window whose parent is a QDialog that is already shown and active,
// so modality, focus and placement are checked against an active parent.
void AboutWindowTest::init()
{
    m_mainWindow = std::make_unique<QDialog>();
    m_mainWindow->setGeometry(20, 30, 701, 743);
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowActive(m_mainWindow.get()));
    // The About window is a child of the dialog, so it is deleted with the dialog and m_window
    // never needs its own delete.
    m_window = new tarvel::ui::TAboutForm(m_mainWindow.get());
}

void AboutWindowTest::cleanup()
{
    // Resetting the parent first deletes both windows; m_window is cleared afterwards so no test
    // can reach the deleted child.
    m_mainWindow.reset(); // takes the About window with it
    m_window = nullptr;
}

void AboutWindowTest::windowHasItsCaptionAlone()
{
    QVERIFY(!m_window->isVisible()); // created hidden
    QCOMPARE(m_window->windowTitle(), u"За програмата"_s);
    // Size, minimum and maximum are all 264×488, so the window cannot be resized in any direction.
    QCOMPARE(m_window->size(), QSize(264, 488));
    QCOMPARE(m_window->minimumSize(), QSize(264, 488));
    QCOMPARE(m_window->maximumSize(), QSize(264, 488));
    QCOMPARE(QFontInfo(m_window->font()).family(), u"Tahoma"_s);
    QCOMPARE(m_window->font().pixelSize(), 11);
    QCOMPARE(m_window->parentWidget(), m_mainWindow.get());
    QCOMPARE(m_window->windowType(), Qt::Dialog);

    // The title bar shows the caption and nothing else: no icon, close box or other button.
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Every hint in the list must be absent, and a failure message gives that hint's value in hex,
    // so the failing hint can be told apart.
    for (const Qt::WindowType hint :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowContextHelpButtonHint}) {
        QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(int(hint), 16)));
    }

    // The face is grabbed only after showing; the two sampled pixels lie near the bottom-left and
    // top-right corners, away from the pictures and labels, where only the window's white ground
    // shows.
    m_window->show();
    const QImage face = m_window->grab().toImage();
    QCOMPARE(face.pixelColor(5, 480), QColor(Qt::white));
    QCOMPARE(face.pixelColor(258, 5), QColor(Qt::white));
}

void AboutWindowTest::labelsSitWhereTheyBelongSizedToTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    // An empty expected text means only that the label must hold some non-blank line, whatever its
    // words.
    QTest::addColumn<QString>("text"); // empty: our own words, any non-empty line

    QTest::newRow("product name") << u"Label4"_s << QPoint(34, 177) << u"Tarvel"_s;
    QTest::newRow("version") << u"Label5"_s << QPoint(202, 177) << u"v.2.00"_s;
    QTest::newRow("contact line") << u"Label3"_s << QPoint(34, 350) << QString();
    QTest::newRow("author's line") << u"Label8"_s << QPoint(73, 392) << QString();
    QTest::newRow("dates line") << u"Label1"_s << QPoint(44, 408) << QString();
}

void AboutWindowTest::labelsSitWhereTheyBelongSizedToTheirText()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);

    auto *label = m_window->findChild<QLabel *>(name);
    QVERIFY(label);
    // For the rows with an empty expected text, a label holding only spaces still fails, because
    // the text is trimmed before the check.
    if (text.isEmpty())
        QVERIFY(!label->text().trimmed().isEmpty());
    else
        QCOMPARE(label->text(), text);
    QVERIFY(!label->accessibleName().isEmpty());
    QCOMPARE(QFontInfo(label->font()).family(), u"Tahoma"_s);
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(!label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Sized to its text from a fixed left edge, and wholly inside the window.
    QCOMPARE(label->pos(), topLeft);
    // The size must equal sizeHint, and the text's advance width must fit that width, so a fixed
    // size too narrow for the text fails here; the failure message names the label's text.
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QVERIFY2(label->geometry().right() < m_window->width(), qPrintable(label->text()));
}

void AboutWindowTest::picturesFillTheirBoxesOnWhite()
{
    m_window->show(); // the pictures come with the first showing
    auto *drawing = m_window->findChild<QLabel *>(u"Image1"_s);
    QVERIFY(drawing);
    QCOMPARE(drawing->geometry(), QRect(31, -2, 217, 173));
    // With scaled contents the 336×282 picture is stretched into the 217×173 box, so its
    // proportions change.
    QVERIFY(drawing->hasScaledContents()); // stretched, proportions not kept
    const QImage picture = drawing->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(336, 282));
    // The picture's bottom-left pixel must be fully transparent, showing that the white ground was
    // turned into transparency.
    QCOMPARE(qAlpha(picture.pixel(0, picture.height() - 1)), 0); // its white is not drawn

    auto *logo = m_window->findChild<tarvel::platform::PictureBox *>(u"Image2"_s);
    QVERIFY(logo);
    QCOMPARE(logo->geometry(), QRect(42, 208, 195, 122));
    QCOMPARE(logo->picture().size(), QSize(195, 122));

    // The drawing is stretched over its whole box: its lines reach both halves of the box.
    m_window->show();
    // Only the drawing's box is grabbed; pixels darker than grey 96 count as lines, and more than
    // 100 in each half shows that the picture spans the whole width.
    const QImage face = m_window->grab(drawing->geometry()).toImage();
    int darkLeft = 0;
    int darkRight = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (qGray(face.pixel(x, y)) < 96)
                ++(x < face.width() / 2 ? darkLeft : darkRight);
        }
    }
    QVERIFY(darkLeft > 100);
    QVERIFY(darkRight > 100);

    auto *button = m_window->findChild<QPushButton *>(u"BitBtn2"_s);
    QVERIFY(button);
    QCOMPARE(button->geometry(), QRect(82, 444, 115, 35));
    QCOMPARE(button->text(), u"Затвори"_s);
    QCOMPARE(button->iconSize(), QSize(24, 24));
    const QImage icon = button->icon().pixmap(24, 24).toImage();
    QCOMPARE(icon.size(), QSize(24, 24));
    // The corner must be transparent while the centre is drawn, so an icon left fully transparent
    // also fails.
    QCOMPARE(qAlpha(icon.pixel(0, 23)), 0); // the close picture's ground is not drawn
    QVERIFY(qAlpha(icon.pixel(12, 12)) > 0);
}

void AboutWindowTest::onlyTheCloseButtonTakesTheFocus()
{
    // Every child widget except the button, labels and pictures alike, must refuse focus; the
    // failure message names the offending child.
    for (const QWidget *child : m_window->findChildren<QWidget *>()) {
        if (child != m_window->BitBtn2)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
    // The check is a bit test, so any policy that includes TabFocus passes, StrongFocus among
    // them.
    QVERIFY(m_window->BitBtn2->focusPolicy() & Qt::TabFocus);
}

void AboutWindowTest::closeButtonEndsTheShowingWithCancel_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click on the button

    QTest::newRow("click") << 0;
    QTest::newRow("Enter on the main keyboard") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AboutWindowTest::closeButtonEndsTheShowingWithCancel()
{
    QFETCH(int, key);

    QWidget *focused = nullptr;
    QWidget *modal = nullptr;
    // execWith shows the window modally and runs the lambda once it is up; the focus and modal
    // widget are read before the key or click, so they show the state on opening.
    const auto run = execWith(*m_window, [&] {
        focused = QApplication::focusWidget();
        modal = QApplication::activeModalWidget();
        if (key == 0)
            QTest::mouseClick(m_window->BitBtn2, Qt::LeftButton);
        else
            QTest::keyClick(m_window->windowHandle(), Qt::Key(key));
    });
    QVERIFY(run.activated);
    QCOMPARE(focused, m_window->BitBtn2);
    QCOMPARE(modal, m_window);
    // A timed-out run means none of the four actions closed the window.
    QVERIFY2(!run.timedOut, "the window stayed open");
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY(!m_window->isVisible());
}

void AboutWindowTest::escapeDoesNothing()
{
    bool stayedOpen = false;
    // After Escape, processEvents gives the key time to act before the window is checked; clicking
    // the button then ends the modal run so the test does not wait for the timeout.
    const auto run = execWith(*m_window, [&] {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        stayedOpen = m_window->isVisible() && QApplication::activeModalWidget() == m_window;
        m_window->BitBtn2->click();
    });
    QVERIFY(stayedOpen);
    QVERIFY(!run.timedOut);
}

void AboutWindowTest::opensAgainCentredAfterBeingMoved()
{
    // The "not shown" start values make the later checks fail with that text if a lambda never
    // ran.
    QString firstPlace = u"not shown"_s;
    QString secondPlace = u"not shown"_s;
    QWidget *focusedAgain = nullptr;
    // The first showing must be centred; the window is then moved to the corner and closed, so the
    // second showing shows whether the move carries over.
    execWith(*m_window, [&] {
        firstPlace = tarvel::test::centringError(*m_window);
        m_window->move(0, 0);
        m_window->BitBtn2->click();
    });
    // The second showing must be centred again, with the focus back on the button, and Space must
    // close it.
    const auto run = execWith(*m_window, [&] {
        secondPlace = tarvel::test::centringError(*m_window);
        focusedAgain = QApplication::focusWidget();
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Space);
    });
    QVERIFY2(firstPlace.isEmpty(), qPrintable(firstPlace));
    QVERIFY2(secondPlace.isEmpty(), qPrintable(secondPlace));
    QCOMPARE(focusedAgain, m_window->BitBtn2);
    QVERIFY(!run.timedOut);
}

void AboutWindowTest::aScreenReaderHearsItInBulgarian()
{
    m_window->show(); // the pictures come with the first showing
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), u"За програмата"_s);
    const QRegularExpression cyrillic(u"[А-Яа-я]"_s);
    // Only direct children are checked; every one must have an accessible name with at least one
    // Cyrillic letter, and a failure gives the object name and the name it has.
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(child);
        const QString name = control->text(QAccessible::Name);
        QVERIFY2(name.contains(cyrillic), qPrintable(child->objectName() + u": "_s + name));
    }
    // The two pictures are images, the drawing with a word on what it shows.
    for (QWidget *picture :
         {static_cast<QWidget *>(m_window->Image1), static_cast<QWidget *>(m_window->Image2)}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
    }
    // Only the drawing must have a description; the logo needs only the image role.
    QVERIFY(!QAccessible::queryAccessibleInterface(m_window->Image1)
                 ->text(QAccessible::Description)
                 .isEmpty());
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
