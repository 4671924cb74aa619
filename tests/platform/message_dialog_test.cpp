// The message dialog: whichever buttons it shows, Enter presses OK or else Yes, and Esc presses
// Cancel, else No, else OK; the answer is the pressed button's result.

#include "dialog_watcher.h"

#include "platform/message_dialog.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using tarvel::platform::DialogButton;
using tarvel::platform::DialogButtons;
using tarvel::platform::DialogType;
using tarvel::test::DialogWatcher;

class MessageDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the button set, the labels the box should show, the labels of its default and
    // escape buttons, and the results for Enter and Esc. In "yes, no, cancel", Esc prefers Cancel
    // over No.
    void defaultAndEscapeButtonsGoByRole_data()
    {
        QTest::addColumn<DialogButtons>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("escapeButton");
        QTest::addColumn<int>("onEnter");
        QTest::addColumn<int>("onEscape");
        using namespace tarvel::platform;
        QTest::newRow("yes, no") << DialogButtons(DialogButton::Yes | DialogButton::No)
                                 << QStringList {u"&Yes"_s, u"&No"_s} << u"&Yes"_s << u"&No"_s
                                 << int(mrYes) << int(mrNo);
        // With OK alone, OK is both default and escape, so both keys answer mrOk.
        QTest::newRow("ok") << DialogButtons(DialogButton::Ok) << QStringList {u"OK"_s} << u"OK"_s
                            << u"OK"_s << int(mrOk) << int(mrOk);
        QTest::newRow("ok, cancel") << DialogButtons(DialogButton::Ok | DialogButton::Cancel)
                                    << QStringList {u"OK"_s, u"Cancel"_s} << u"OK"_s << u"Cancel"_s
                                    << int(mrOk) << int(mrCancel);
        QTest::newRow("yes, no, cancel")
            << DialogButtons(DialogButton::Yes | DialogButton::No | DialogButton::Cancel)
            << QStringList {u"&Yes"_s, u"&No"_s, u"Cancel"_s} << u"&Yes"_s << u"Cancel"_s
            << int(mrYes) << int(mrCancel);
    }

    void defaultAndEscapeButtonsGoByRole()
    {
        QFETCH(DialogButtons, buttons);
        QFETCH(QStringList, shown);
        QFETCH(QString, defaultButton);
        QFETCH(QString, escapeButton);
        QFETCH(int, onEnter);
        QFETCH(int, onEscape);

        DialogWatcher watcher;
        // Answers are consumed in order: the first MessageDlg call below gets Return and the
        // second gets Escape, matching onEnter then onEscape.
        watcher.answerNext(u"Key_Return"_s);
        watcher.answerNext(u"Key_Escape"_s);
        QCOMPARE(tarvel::platform::MessageDlg(u"Go on?"_s, DialogType::Confirmation, buttons),
                 onEnter);
        QCOMPARE(tarvel::platform::MessageDlg(u"Go on?"_s, DialogType::Confirmation, buttons),
                 onEscape);
        QCOMPARE(watcher.seen().size(), 2);
        // Both lists are sorted before comparing, so only the set of labels is checked, not their
        // order in the box.
        shown.sort();
        for (const auto &dialog : watcher.seen()) {
            QStringList buttonsShown = dialog.buttons;
            buttonsShown.sort(); // as the box lists them, not as they stand
            QCOMPARE(buttonsShown, shown);
            QCOMPARE(dialog.defaultButton, defaultButton);
            QCOMPARE(dialog.escapeButton, escapeButton);
        }
        // No dialog appeared beyond the two that were answered.
        QVERIFY(watcher.unexpected().isEmpty());
    }
};

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
