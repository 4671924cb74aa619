// Scheme switching: the base condition and the left-beam exclusion load the matching picture
// from the working folder, the exclusion hides the left beam's inputs with their contents kept,
// and a missing or broken picture is reported without undoing the change.

#include "bitmap_bytes.h"
#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "main/main_window.h"
#include "main/section_grid.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::openMainWindow;
using tarvel::test::WorkingFolder;
using tarvel::ui::TForm1;

namespace {

// The four scheme pictures. Tests that copy them expect every switch to load a picture; tests that
// leave them out make each load fail and raise its own error box.
const QStringList SchemeFiles {u"n1.bmp"_s, u"n2.bmp"_s, u"n1a.bmp"_s, u"n2a.bmp"_s};

// Reads a picture from the test data and converts it to 32-bit RGB, so that comparisons do not
// depend on the file's own pixel format.
QImage dataPicture(const QString &name)
{
    return QImage(tarvel::test::dataFile(name)).convertToFormat(QImage::Format_RGB32);
}

// True when the main picture box shows the named data picture. Both sides are converted to the
// same format before QImage compares them pixel by pixel.
bool shows(const TForm1 &form, const QString &name)
{
    return form.Image1->picture().convertToFormat(QImage::Format_RGB32) == dataPicture(name);
}

// These are the left beam's inputs, labels, grid and radio groups. The exclusion checkbox hides
// them and clearing it shows them again; visibility checks report each failing control by its
// object name.
QList<QWidget *> leftBeamControls(const TForm1 &form)
{
    return {form.Lr1_Edit, form.J1_Edit,     form.Label7,      form.Label3,
            form.Label11,  form.StringGrid2, form.RadioGroup3, form.RadioGroup6};
}

// Selects a base condition item by index in RadioGroup2 through the shared chooseItem helper.
void chooseBase(TForm1 &form, int item)
{
    tarvel::test::chooseItem(form.RadioGroup2, item);
}

} // namespace

// Each test builds its own working folder and main window. The watcher from WatchedWindowTest
// records message boxes and is told beforehand how to answer each one the test expects.
class SchemeTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Walks all four combinations. Base item 1 alone gives n2, adding the exclusion gives n2a,
    // base item 0 with the exclusion gives n1a, and clearing the exclusion gives n1.
    void theFourSchemesFollowTheTwoControls()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s} + SchemeFiles);
        auto form = openMainWindow();
        // The window must not show n2.bmp at start, so the later check proves that the switch
        // loaded it.
        QVERIFY(!shows(*form, u"n2.bmp"_s));

        chooseBase(*form, 1);
        QVERIFY(shows(*form, u"n2.bmp"_s));
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QVERIFY(form->CheckBox2->isChecked());
        QVERIFY(shows(*form, u"n2a.bmp"_s));
        chooseBase(*form, 0);
        QVERIFY(shows(*form, u"n1a.bmp"_s));
        for (QWidget *control : leftBeamControls(*form))
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QVERIFY(shows(*form, u"n1.bmp"_s));
        for (QWidget *control : leftBeamControls(*form))
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        // After four loads of pictures, the picture box is still at this position.
        QCOMPARE(form->Image1->pos(), QPoint(329, 378));
    }

    // Sets the left beam inputs to non-default values, hides them with the exclusion and shows
    // them again, then checks that every value survived.
    void theExclusionKeepsTheLeftBeamsContents()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s} + SchemeFiles);
        auto form = openMainWindow();
        form->Lr1_Edit->setText(u"350"_s);
        form->RadioGroup3->setItemIndex(1);
        // Index 2 is chosen by clicking its button, so any handler tied to a user click runs,
        // unlike the setItemIndex call above.
        QTest::mouseClick(form->RadioGroup6->buttons().at(2), Qt::LeftButton); // IPE
        const QString j1 = form->J1_Edit->text();
        const QString label = form->Label3->text();
        // J1, the label and the grid row are captured after the choices above, because the program
        // derives them from those choices; with these choices the grid row is 48.
        const int row = form->StringGrid2->GetRowEx();
        QCOMPARE(row, 48);
        // The result field is written too, so the test also shows that toggling the exclusion
        // leaves the result as it was.
        form->Result_Edit->setText(u"1.23"_s);

        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QCOMPARE(form->Lr1_Edit->text(), u"350"_s);
        QCOMPARE(form->J1_Edit->text(), j1);
        QCOMPARE(form->Label3->text(), label);
        QCOMPARE(form->StringGrid2->GetRowEx(), row);
        QCOMPARE(form->RadioGroup3->itemIndex(), 1);
        QCOMPARE(form->RadioGroup6->itemIndex(), 2);
        QCOMPARE(form->Result_Edit->text(), u"1.23"_s);
    }

    // Three ways of toggling the checkbox; each one must reach the handler exactly once.
    void eachWayOfTogglingTheExclusionRunsItsHandlerOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << u"mouse"_s;
        QTest::newRow("space bar") << u"space"_s;
        QTest::newRow("screen reader") << u"accessible action"_s;
    }

    void eachWayOfTogglingTheExclusionRunsItsHandlerOnce()
    {
        // Without pictures every run of the handler shows one error box: one toggle, one box.
        QFETCH(QString, how);
        // Only the database is copied, so each run of the handler fails to load its picture, and
        // its error box counts the runs.
        WorkingFolder folder(QStringList {u"database.xls"_s});
        auto form = openMainWindow();
        // The answer is queued before the toggle so that the modal message box does not block the
        // test.
        watcher().answerNext(u"OK"_s);
        if (how == u"mouse"_s) {
            QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        } else if (how == u"space"_s) {
            form->CheckBox2->setFocus();
            QTest::keyClick(form->CheckBox2, Qt::Key_Space);
        } else {
            // The helper returns whether the toggle action was performed, so the test fails if the
            // action is not offered.
            QVERIFY(tarvel::test::toggleAsAssistiveTechnology(form->CheckBox2));
        }
        QVERIFY(form->CheckBox2->isChecked());
        // A second run of the handler would raise a second box. The text names n1a.bmp because the
        // base stays at item 0 and the exclusion is now on.
        QCOMPARE(watcher().seen().size(), 1);
        QVERIFY(watcher().seen().front().text.contains(u"n1a.bmp"_s));
        // The controls are hidden even though the picture failed to load.
        for (QWidget *control : leftBeamControls(*form))
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }

    // Assistive toggles on a radio button and on the checkbox must do what mouse clicks do,
    // loading n2, then n2a, then n2 again.
    void aScreenReaderSwitchesTheSchemeLikeTheMouse()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s} + SchemeFiles);
        auto form = openMainWindow();
        QVERIFY(tarvel::test::toggleAsAssistiveTechnology(form->RadioGroup2->buttons().at(1)));
        QCOMPARE(form->RadioGroup2->itemIndex(), 1);
        QVERIFY(shows(*form, u"n2.bmp"_s));
        QVERIFY(tarvel::test::toggleAsAssistiveTechnology(form->CheckBox2));
        QVERIFY(shows(*form, u"n2a.bmp"_s));
        QVERIFY(tarvel::test::toggleAsAssistiveTechnology(form->CheckBox2));
        QVERIFY(!form->CheckBox2->isChecked());
        QVERIFY(shows(*form, u"n2.bmp"_s));
        for (QWidget *control : leftBeamControls(*form))
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        // Toggling the selected item again leaves it selected and reads nothing.
        QVERIFY(tarvel::test::toggleAsAssistiveTechnology(form->RadioGroup2->buttons().at(1)));
        QCOMPARE(form->RadioGroup2->itemIndex(), 1);
        // No box appeared during the whole test, so every load succeeded and selecting the current
        // item again read nothing.
        QVERIFY(watcher().seen().isEmpty());
    }

    void theSchemePictureTellsAScreenReaderWhatItShows()
    {
        // Only n2.bmp is copied; the description is checked as each base item is chosen.
        WorkingFolder folder(QStringList {u"database.xls"_s, u"n2.bmp"_s});
        auto form = openMainWindow();
        // Both picture boxes must report the Graphic role to accessibility clients.
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(form->Image1);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Image2)->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description),
                 u"Рамка с два ригела, колона със става в основата"_s);
        chooseBase(*form, 1);
        QCOMPARE(picture->text(QAccessible::Description),
                 u"Рамка с два ригела, колона, запъната в основата"_s);
        // n2a.bmp is missing: the picture stays, and so does what is said about it.
        watcher().answerNext(u"OK"_s);
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QCOMPARE(picture->text(QAccessible::Description),
                 u"Рамка с два ригела, колона, запъната в основата"_s);
    }

    // With the exclusion on, Tab from Lc_Edit must pass over the hidden controls and land on
    // Lr2_Edit.
    void hiddenControlsAreSkippedByTab()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s} + SchemeFiles);
        auto form = openMainWindow();
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        form->Lc_Edit->setFocus();
        QTest::keyClick(form->Lc_Edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Lr2_Edit);
    }

    void choosingTheSelectedItemAgainReadsNothing()
    {
        // Item 0 is already selected at start, so choosing it again must not trigger a load.
        WorkingFolder folder(QStringList {u"database.xls"_s}); // no pictures: a read would fail
        auto form = openMainWindow();
        chooseBase(*form, 0);
        QVERIFY(watcher().seen().isEmpty());
    }

    // Both switches fail to load. Each failure must be reported while the chosen item, the
    // checkbox and the hidden controls stay as chosen and the picture stays as at start.
    void missingPicturesAreReportedAndUndoNothing()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s});
        auto form = openMainWindow();
        const QImage start = form->Image1->picture();
        // One answer is queued before each action, because each failing load raises its own box.
        watcher().answerNext(u"OK"_s);
        chooseBase(*form, 1);
        watcher().answerNext(u"OK"_s);
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
        QCOMPARE(watcher().seen().size(), 2);
        // The reason is the system's, in the words of Qt's translations, which the program
        // loads; the rest of the message is the program's own.
        const QString reason
            = QCoreApplication::translate("QIODevice", "No such file or directory");
        // The first box comes from base item 1 alone (n2.bmp), the second from adding the
        // exclusion (n2a.bmp); each one names the full path in the working folder.
        QCOMPARE(watcher().seen().at(0).text,
                 u"Cannot open file \"%1\". %2."_s.arg(folder.filePath(u"n2.bmp"_s), reason));
        QCOMPARE(watcher().seen().at(1).text,
                 u"Cannot open file \"%1\". %2."_s.arg(folder.filePath(u"n2a.bmp"_s), reason));
        QCOMPARE(form->RadioGroup2->itemIndex(), 1);
        QVERIFY(form->CheckBox2->isChecked());
        QVERIFY(!form->Lr1_Edit->isVisible());
        QCOMPARE(form->Image1->picture(), start);
    }

    // Byte sequences that are each written as n2.bmp and must all be rejected as invalid bitmaps.
    void brokenPicturesAreNotValidBitmaps_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The valid n2.bmp from the test data is the base for the truncated and oversized
        // variants.
        QByteArray bmp;
        {
            QFile file(tarvel::test::dataFile(u"n2.bmp"_s));
            QVERIFY(file.open(QIODevice::ReadOnly));
            bmp = file.readAll();
        }
        // The four little-endian bytes at offset 18 are overwritten, so the declared width becomes
        // 0x7fffffff, the largest positive 32-bit value.
        QByteArray huge = bmp;
        huge[18] = '\xff';
        huge[19] = '\xff';
        huge[20] = '\xff';
        huge[21] = '\x7f'; // width
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << bmp.left(bmp.size() / 2);
        // A standard BMP begins with a 14-byte file header and a 40-byte info header, so this
        // keeps both headers and drops all pixel data.
        QTest::newRow("header only") << bmp.left(54);
        QTest::newRow("huge declared size") << huge;
        // Compression 1 is 8-bit run-length coding. A real 4096 x 4096 picture at 8 bits would
        // hold 16,777,216 pixel bytes, yet this file is tiny.
        QTest::newRow("64 bytes of runs claiming 4096 x 4096") << tarvel::test::bitmapFile(
            {.width = 4096, .height = 4096, .bits = 8, .compression = 1},
            QByteArray("\0\1", 2)); // end of bitmap at once
        // A PNG signature followed by filler, so detection by content would find PNG rather than
        // BMP.
        QTest::newRow("a PNG renamed")
            << QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000000000", 36);
        QTest::newRow("text") << QByteArray("not a picture at all");
    }

    void brokenPicturesAreNotValidBitmaps()
    {
        QFETCH(QByteArray, bytes);
        WorkingFolder folder(QStringList {u"database.xls"_s});
        // The bytes replace the picture before the window opens.
        folder.write(u"n2.bmp"_s, bytes);
        auto form = openMainWindow();
        const QImage start = form->Image1->picture();
        watcher().answerNext(u"OK"_s);
        chooseBase(*form, 1);
        QCOMPARE(watcher().seen().size(), 1);
        // Every broken case gives the same message and leaves the picture as it was at start.
        QCOMPARE(watcher().seen().front().text, u"Bitmap image is not valid."_s);
        QCOMPARE(form->Image1->picture(), start);
    }

    void aFolderNamedLikeThePictureCannotBeOpened()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s});
        // A directory named n2.bmp cannot be opened as a file. Only the start of the message is
        // checked, because the system's reason follows it.
        QDir(folder.path()).mkdir(u"n2.bmp"_s);
        auto form = openMainWindow();
        watcher().answerNext(u"OK"_s);
        chooseBase(*form, 1);
        QCOMPARE(watcher().seen().size(), 1);
        QVERIFY(watcher().seen().front().text.startsWith(
            u"Cannot open file \"%1\". "_s.arg(folder.filePath(u"n2.bmp"_s))));
    }

    void aLargerPictureResizesTheBoxFromItsCorner()
    {
        WorkingFolder folder(QStringList {u"database.xls"_s});
        // Qt saves a valid BMP whose only difference is its 500 by 300 size; the box grows to that
        // size with its top-left corner kept at 329, 378.
        QImage big(500, 300, QImage::Format_RGB888);
        big.fill(Qt::white);
        QVERIFY(big.save(folder.filePath(u"n2.bmp"_s), "BMP"));
        auto form = openMainWindow();
        chooseBase(*form, 1);
        QCOMPARE(form->Image1->geometry(), QRect(329, 378, 500, 300));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(SchemeTest)
#include "scheme_test.moc"
