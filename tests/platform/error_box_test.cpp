// The error box: its text rules, the message it takes from a nested error, and the one boundary
// through which every handler's error reaches it while the program goes on.

#include "dialog_watcher.h"

#include "platform/error_box.h"
#include "platform/exceptions.h"
#include "platform/handler_guard.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::DialogWatcher;

class ErrorBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a message with the text the box shows. The Cyrillic row shows that a letter
    // of any script counts. The apostrophe row shows that only the last character decides: "not"
    // ends in a letter. Endings such as "!", ")", a space or an existing full stop are left as
    // they are. An empty message stays empty rather than becoming a lone full stop.
    void errorTextGetsAFullStopAfterALetterDigitOrQuestionMark_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << u"Invalid floating point operation"_s
                                << u"Invalid floating point operation."_s;
        QTest::newRow("digit") << u"row 5"_s << u"row 5."_s;
        QTest::newRow("question mark") << u"Why?"_s << u"Why?."_s;
        QTest::newRow("Cyrillic letter") << u"Грешка"_s << u"Грешка."_s;
        QTest::newRow("full stop stays") << u"Done."_s << u"Done."_s;
        QTest::newRow("exclamation mark") << u"Stop!"_s << u"Stop!"_s;
        QTest::newRow("closing parenthesis") << u"(x)"_s << u"(x)"_s;
        QTest::newRow("trailing space") << u"x "_s << u"x "_s;
        QTest::newRow("apostrophe") << u"'' is not"_s << u"'' is not."_s;
        QTest::newRow("empty") << u""_s << u""_s;
    }

    void errorTextGetsAFullStopAfterALetterDigitOrQuestionMark()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(tarvel::platform::errorBoxText(message), shown);
    }

    void theInnermostWrappedMessageIsShown()
    {
        using tarvel::platform::Exception;
        using tarvel::platform::messageOf;
        // Three Exceptions are chained with std::throw_with_nested, each outer one wrapping the
        // one caught inside it, so messageOf has to follow the chain down two levels to reach
        // "innermost".
        std::exception_ptr nested;
        try {
            try {
                try {
                    throw Exception(u"innermost"_s);
                } catch (...) {
                    std::throw_with_nested(Exception(u"middle"_s));
                }
            } catch (...) {
                std::throw_with_nested(Exception(u"outer"_s));
            }
        } catch (...) {
            nested = std::current_exception();
        }
        QCOMPARE(messageOf(nested), u"innermost"_s);

        // The inner Exception here has an empty message, so messageOf falls back to the enclosing
        // "outer" text instead of returning the empty one.
        std::exception_ptr emptyInner;
        try {
            try {
                throw Exception(QString());
            } catch (...) {
                std::throw_with_nested(Exception(u"outer"_s));
            }
        } catch (...) {
            emptyInner = std::current_exception();
        }
        QCOMPARE(messageOf(emptyInner), u"outer"_s);
        // A thrown value that is not an Exception, here an int, yields an empty message.
        QCOMPARE(messageOf(std::make_exception_ptr(42)), QString());
    }

    void noErrorIsNoAbortAndHasNoMessage()
    {
        // A null exception_ptr counts as neither an Abort nor a message, so callers can pass "no
        // error" straight through.
        QVERIFY(!tarvel::platform::isAbort(std::exception_ptr()));
        QCOMPARE(tarvel::platform::messageOf(std::exception_ptr()), QString());
        QVERIFY(tarvel::platform::isAbort(std::make_exception_ptr(tarvel::platform::Abort())));
    }

    void everyHandlerErrorReachesTheBoxAndTheProgramGoesOn()
    {
        // Two "OK" answers are queued because only two of the four handlers below are expected to
        // raise a box.
        DialogWatcher watcher;
        watcher.answerNext(u"OK"_s);
        watcher.answerNext(u"OK"_s);
        QVERIFY(
            !tarvel::platform::runHandler([] { throw tarvel::platform::Exception(u"Broken"_s); }));
        QVERIFY(!tarvel::platform::runHandler([] { throw 42; }));
        // An Abort makes runHandler return false but shows no box, which is why the queue holds
        // only two answers.
        QVERIFY(!tarvel::platform::runHandler([] { throw tarvel::platform::Abort(); }));
        // A handler that returns normally is the only case where runHandler reports true.
        QVERIFY(tarvel::platform::runHandler([] {}));
        QCOMPARE(watcher.seen().size(), 2);
        QCOMPARE(watcher.seen().at(0).text, u"Broken."_s);
        QCOMPARE(watcher.seen().at(0).caption, QApplication::applicationName());
        QCOMPARE(watcher.seen().at(0).icon, QMessageBox::Critical);
        QCOMPARE(watcher.seen().at(0).buttons, QStringList {u"OK"_s});
        QCOMPARE(watcher.seen().at(1).text, QString()); // not one of ours: an empty text
        QVERIFY(watcher.unexpected().isEmpty());
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
