// The program reads no command line: Qt's own options given to it (-reverse, -style,
// -platform …) must not act. The application is made here as the program makes it, from a
// command line full of such options.

#include "app/program.h"

#include <QGuiApplication>
#include <QStyle>
#include <QTest>

#include <array>

using namespace Qt::Literals::StringLiterals;

class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtIsGivenTheProgramsNameAlone()
    {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        QVERIFY(QCoreApplication::arguments().front().endsWith(u"command_line_test"_s));
    }

    void qtsOwnOptionsDoNotAct()
    {
        QVERIFY(!QGuiApplication::isRightToLeft());
        QVERIFY2(QApplication::style()->name().compare(u"windows"_s, Qt::CaseInsensitive) != 0,
                 qPrintable(QApplication::style()->name()));
        // Had "-platform" acted, the application could not have started at all.
        QCOMPARE(QGuiApplication::platformName(), u"offscreen"_s);
    }
};

int main(int argc, char **argv)
{
    std::array<char *, 8> given {argv[0],
                                 const_cast<char *>("-reverse"),
                                 const_cast<char *>("-style"),
                                 const_cast<char *>("windows"),
                                 const_cast<char *>("-platform"),
                                 const_cast<char *>("no-such-platform"),
                                 const_cast<char *>("database.xls"),
                                 nullptr};
    tarvel::app::Application application(static_cast<int>(given.size()) - 1, given.data());
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
