// The frame window as a user meets it: the frame solved as it is edited, a bad entry marked at
// its place with the last result kept, files opened and saved in tarvel-frame's format (and a
// damaged one refused with nothing changed), the question before unsaved changes are lost, Del
// on a bay, the sorted table, the calculation sheet read back through pdftotext with its
// remembered head, and the window's access keys. The mode's drawn shape is checked against the
// lean of a column on a hinge. The window's layout is checked at the display scale the run was
// started with (CTest runs it at 100, 150 and 200 %): the tables on the left whole at the first
// size, and Tab through the whole window.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "frame_command/frame_run.h"
#include "framefile/frame_file.h"
#include "framewindow/frame_drawing.h"
#include "framewindow/frame_window.h"
#include "platform/sheet_head.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <memory>
#include <sstream>

using namespace Qt::Literals::StringLiterals;
using namespace tarvel;
using framewindow::FrameWindow;
using tarvel::test::withSeparator;

namespace {

// A fixed-base portal with an inner storey: typed J, one catalogue column, an elastic base.
const QByteArray TwoStoreys = R"({
  "bays": [600, 800],
  "base": ["hinged", "fixed", {"stiffness": 4000}],
  "storeys": [
    {"height": 450, "braced": false,
     "columns": [{"J": 5696, "N": 350}, {"section": "HEB 300", "axis": "x", "N": 1200},
                 {"J": 5696, "N": 350}],
     "beams": [{"section": "IPE 360"}, {"J": 23130}]},
    {"height": 320, "braced": true,
     "columns": [{"J": 2492, "N": 100}, {"J": 5696.5, "N": 400}, {"section": "HEB 160", "axis": "y", "N": 0}],
     "beams": [{"J": 8356}, {"section": "IPE 300"}]}]})";

std::unique_ptr<FrameWindow> openWindow()
{
    auto window = std::make_unique<FrameWindow>(
        framewindow::SectionCatalogue(test::dataFile(u"database.xls"_s)), u"Tarvel test"_s);
    window->show();
    return window;
}

QTableWidget *tableOf(FrameWindow &window, const QString &name)
{
    auto *table = window.findChild<QTableWidget *>(name);
    if (!table)
        qFatal("no table %s", qPrintable(name));
    return table;
}

// The member row of the members table: per storey its columns, then its beams.
QTableWidgetItem *memberCell(FrameWindow &window, int storey, bool column, int index, int field)
{
    const auto &texts = window.texts();
    const int perStorey = int(texts.lines() + texts.bays.size());
    const int row = storey * perStorey + (column ? index : int(texts.lines()) + index);
    return tableOf(window, u"membersTable"_s)->item(row, field);
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"pdftotext failed"_s;
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Types the text letter by letter, as a keyboard would, Cyrillic included.
void typeText(QWidget *control, const QString &text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
}

// What tarvel-frame --json says about the frame file, as the table of the window should.
QString commandJson(const QByteArray &bytes)
{
    command::CatalogueSource catalogue(test::dataFile(u"database.xls"_s).toStdString(), {}, u'.');
    std::ostringstream out, err;
    frame_command::solveFrameFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                  true, catalogue, u'.', out, err);
    return QString::fromStdString(out.str());
}

} // namespace

class FrameWindowTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

public:
    // The last folder is remembered in the test's own settings, not the user's.
    FrameWindowTest() { QStandardPaths::setTestModeEnabled(true); }

private Q_SLOTS:
    void aNewWindowShowsASolvedFrameAndSolvesAsItIsEdited()
    {
        auto window = openWindow();
        QCOMPARE(window->windowTitle(), u"Устойчивост на рамка"_s);
        QVERIFY(window->results());
        const double before = window->results()->solution.loadFactor;
        QVERIFY(before > 0);

        // Doubling every N halves λ_cr; the title takes its star.
        for (int line = 0; line < 2; ++line)
            memberCell(*window, 0, true, line, 3)->setText(u"1000"_s);
        QVERIFY(!window->resultOutOfDate());
        QVERIFY(std::abs(window->results()->solution.loadFactor - before / 2) < 1e-9 * before);
        QCOMPARE(window->windowTitle(), u"Устойчивост на рамка*"_s);
        const auto *lambda = window->findChild<QLabel *>(u"lambdaLabel"_s);
        QCOMPARE(lambda->text(), u"λcr = "_s + withSeparator(QString::number(before / 2, 'f', 3)));
        QCOMPARE(lambda->accessibleName(), lambda->text());

        // A storey added on top copies the one below; the frame grows and is solved again.
        window->addStorey();
        QCOMPARE(window->texts().storeys.size(), std::size_t(2));
        QCOMPARE(window->results()->columns.size(), std::size_t(4));
        QVERIFY(window->results()->solution.loadFactor < before / 2);
    }

    void itSolvesAsTheUserTypesBeforeTheCellIsLeft()
    {
        auto window = openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *members = tableOf(*window, u"membersTable"_s);
        const double before = window->results()->solution.loadFactor;
        members->setFocus();
        members->setCurrentItem(memberCell(*window, 0, true, 0, 3));
        QTest::keyClick(members, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_0); // 500 becomes 5000, the editor still open
        QCOMPARE(window->texts().storeys[0].columns[0].n, u"5000"_s);
        QVERIFY(window->results()->solution.loadFactor < before);
        QTest::keyClicks(editor, u"x"_s); // a bad entry while typing
        QVERIFY(window->resultOutOfDate());
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    void aBadEntryIsMarkedAtItsPlaceAndTheLastResultStays_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString wrongSeparator = test::regionalSeparator() == u'.' ? u"6,5"_s : u"6.5"_s;
        QTest::newRow("letters in a bay")
            << u"baysTable"_s << 0 << 0 << u"шест"_s << u"Отвор 1, ширина: „шест“ не е число"_s;
        QTest::newRow("the other decimal separator")
            << u"baysTable"_s << 0 << 0 << wrongSeparator << u"Отвор 1, ширина: „"_s;
        QTest::newRow("a zero height") << u"storeysTable"_s << 0 << 0 << u"0"_s
                                       << u"Етаж 1, височина: трябва да е по-голямо от 0"_s;
        QTest::newRow("an empty N")
            << u"membersTable"_s << 1 << 3 << u""_s << u"Етаж 1, колона 2, N: въведете число"_s;
        QTest::newRow("a section not in the catalogue")
            << u"membersTable"_s << 2 << 0 << u"HEB 201"_s
            << u"Етаж 1, ригел 1, сечение: сечението „HEB 201“ го няма в каталога"_s;
        QTest::newRow("no load at all") << u"membersTable"_s << 0 << 3 << u"0"_s << u""_s;
    }

    void aBadEntryIsMarkedAtItsPlaceAndTheLastResultStays()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto window = openWindow();
        if (message.isEmpty()) // the other column unloaded first, so that this one leaves none
            memberCell(*window, 0, true, 1, 3)->setText(u"0"_s);
        const double good = window->results()->solution.loadFactor;
        QTableWidgetItem *item = tableOf(*window, table)->item(row, column);
        item->setText(text);

        QVERIFY(!window->problem().isEmpty());
        QVERIFY2(window->problem().startsWith(message), qPrintable(window->problem()));
        QVERIFY(window->resultOutOfDate());
        QCOMPARE(window->results()->solution.loadFactor, good);
        QVERIFY(window->findChild<QLabel *>(u"lambdaLabel"_s)->text().endsWith(u"(остарял)"_s));
        QVERIFY(window->findChild<QLabel *>(u"messageLabel"_s)->isVisibleTo(window.get()));
        if (!message.isEmpty()) { // marked where it was typed, and said to a screen reader
            QCOMPARE(item->toolTip(), window->problem());
            QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), window->problem());
            QVERIFY(item->background() != QBrush());
        }

        // Put right, the mark goes and the result is fresh again.
        item->setText(table == u"membersTable"_s && column == 0 ? u"IPE 300"_s : u"500"_s);
        if (message.isEmpty())
            memberCell(*window, 0, true, 1, 3)->setText(u"500"_s);
        QVERIFY2(window->problem().isEmpty(), qPrintable(window->problem()));
        QVERIFY(!window->resultOutOfDate());
        QCOMPARE(item->background(), QBrush());
    }

    void theWindowsTableAgreesWithTheCommand()
    {
        test::WorkingFolder folder;
        folder.write(u"two.json"_s, TwoStoreys);
        auto window = openWindow();
        QVERIFY(window->openFile(folder.filePath(u"two.json"_s)));
        const QString json = commandJson(TwoStoreys);
        QVERIFY2(json.startsWith(u"{\"load_factor\":"_s), qPrintable(json));
        const double commandLambda = json.section(u':', 1, 1).section(u',', 0, 0).toDouble();
        QCOMPARE(window->results()->solution.loadFactor, commandLambda);

        // Every exact μ of the table as the command gives it, to its three decimals.
        auto *table = tableOf(*window, u"resultsTable"_s);
        QCOMPARE(table->rowCount(), 6);
        int defined = 0;
        for (const auto &row : window->results()->columns) {
            if (!row.exact.defined)
                continue;
            ++defined;
            const QString mu = u"\"mu\":"_s;
            const qsizetype at = json.indexOf(
                u"\"storey\":%1,\"line\":%2,"_s.arg(row.storey + 1).arg(row.line + 1));
            QVERIFY(at >= 0);
            const double expected
                = json.mid(json.indexOf(mu, at) + mu.size()).section(u',', 0, 0).toDouble();
            QCOMPARE(QString::number(row.exact.mu, 'f', 3), QString::number(expected, 'f', 3));
        }
        QCOMPARE(defined, 5); // the unloaded column has no μ
    }

    void aFrameSavedOpensAsTheSameFrame()
    {
        test::WorkingFolder folder;
        folder.write(u"two.json"_s, TwoStoreys);
        auto window = openWindow();
        QVERIFY(window->openFile(folder.filePath(u"two.json"_s)));
        QCOMPARE(window->windowTitle(), u"Устойчивост на рамка — two.json"_s);
        const double lambda = window->results()->solution.loadFactor;

        memberCell(*window, 1, true, 1, 3)->setText(withSeparator(u"412.5"_s));
        QCOMPARE(window->windowTitle(), u"Устойчивост на рамка — two.json*"_s);
        window->setSaveChooser([&](QWidget *, const QString &proposed) {
            return QFileInfo(proposed).dir().filePath(u"copy.json"_s);
        });
        QVERIFY(window->saveAs());
        QCOMPARE(window->windowTitle(), u"Устойчивост на рамка — copy.json"_s);
        QVERIFY(!window->isModified());

        // The command reads what the window wrote: the changed N, the sections by name.
        QFile saved(folder.filePath(u"copy.json"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const framefile::ReadFrame read
            = framefile::readFrame(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY2(read.frame, read.error.c_str());
        QCOMPARE(read.frame->model.storeys[1].columns[1].n, 412.5);
        QCOMPARE(read.frame->model.storeys[1].columns[1].j, 5696.5);
        QCOMPARE(read.frame->columns[0][1].section, std::optional<std::string>("HEB 300"));
        QCOMPARE(read.frame->columns[1][2].axis, framefile::Axis::Y);
        QCOMPARE(read.frame->model.bases[2].stiffness, 4000.0);

        auto second = openWindow();
        QVERIFY(second->openFile(folder.filePath(u"copy.json"_s)));
        QVERIFY(second->results()->solution.loadFactor != lambda);
        QCOMPARE(second->results()->solution.loadFactor, window->results()->solution.loadFactor);
    }

    void theLastFolderIsProposedNextTime()
    {
        test::WorkingFolder folder;
        QDir(folder.path()).mkdir(u"frames"_s);
        const QString path = QDir(folder.path()).filePath(u"frames/portal.json"_s);
        {
            auto window = openWindow();
            window->setSaveChooser([&](QWidget *, const QString &) { return path; });
            QVERIFY(window->saveAs());
        }
        auto window = openWindow();
        QString proposed;
        window->setOpenChooser([&](QWidget *, const QString &folderProposed) {
            proposed = folderProposed;
            return QString();
        });
        window->openFrame();
        QCOMPARE(QFileInfo(proposed).canonicalFilePath(),
                 QFileInfo(folder.filePath(u"frames"_s)).canonicalFilePath());
    }

    void aDamagedFileIsRefusedNamingThePlaceAndNothingChanges()
    {
        test::WorkingFolder folder;
        QByteArray damaged = TwoStoreys;
        damaged.replace("\"N\": 1200", "\"N\": -1200");
        folder.write(u"bad.json"_s, damaged);
        auto window = openWindow();
        memberCell(*window, 0, true, 0, 3)->setText(u"321"_s);
        const auto texts = window->texts();
        const double lambda = window->results()->solution.loadFactor;
        const QString title = window->windowTitle();

        watcher().answerNext(u"Добре"_s);
        QVERIFY(!window->openFile(folder.filePath(u"bad.json"_s)));
        QCOMPARE(watcher().seen().size(), 1);
        QVERIFY2(watcher().seen().front().text.contains(u"storeys[0].columns[1].N"_s),
                 qPrintable(watcher().seen().front().text));
        QCOMPARE(window->texts().storeys[0].columns[0].n, texts.storeys[0].columns[0].n);
        QCOMPARE(window->texts().bays, texts.bays);
        QCOMPARE(window->results()->solution.loadFactor, lambda);
        QCOMPARE(window->windowTitle(), title);
    }

    void unsavedChangesAreAskedAbout()
    {
        auto window = openWindow();
        memberCell(*window, 0, true, 0, 3)->setText(u"321"_s);

        watcher().answerNext(u"&Отказ"_s);
        window->newFrame();
        QCOMPARE(window->texts().storeys[0].columns[0].n, u"321"_s);
        QVERIFY(window->isModified());

        watcher().answerNext(u"&Не запазвай"_s);
        window->newFrame();
        QCOMPARE(window->texts().storeys[0].columns[0].n, u"500"_s);
        QVERIFY(!window->isModified());
        QCOMPARE(watcher().seen().size(), 2);
        QVERIFY(watcher().seen().front().text.contains(u"запазят"_s));
    }

    void deleteRemovesTheCurrentBay()
    {
        auto window = openWindow();
        window->addBay();
        window->addBay();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *bays = tableOf(*window, u"baysTable"_s);
        bays->item(1, 0)->setText(u"750"_s);
        bays->setFocus();
        bays->setCurrentCell(0, 0);
        QTest::keyClick(bays, Qt::Key_Delete);
        QCOMPARE(window->texts().bays.size(), std::size_t(2));
        QCOMPARE(window->texts().bays.front(), u"750"_s);
        QCOMPARE(window->texts().bases.size(), std::size_t(3));
        QCOMPARE(window->results()->columns.size(), std::size_t(3));
    }

    void theTableSortsByValueAndCopiesAsText()
    {
        test::WorkingFolder folder;
        folder.write(u"two.json"_s, TwoStoreys);
        auto window = openWindow();
        QVERIFY(window->openFile(folder.filePath(u"two.json"_s)));
        auto *table = tableOf(*window, u"resultsTable"_s);
        table->sortByColumn(4, Qt::DescendingOrder); // N_cr
        double previous = HUGE_VAL;
        for (int r = 0; r < table->rowCount(); ++r) {
            const double value = table->item(r, 4)->data(Qt::UserRole).toDouble();
            QVERIFY(value <= previous);
            previous = value;
        }
        window->copyResults();
        const QStringList lines
            = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[1].startsWith(u"1\t1\tJ = 5696\t350\t"_s));
    }

    void theSheetCarriesTheResultsAndTurnsForAWideFrame()
    {
        test::WorkingFolder folder;
        folder.write(u"two.json"_s, TwoStoreys);
        auto window = openWindow();
        QVERIFY(window->openFile(folder.filePath(u"two.json"_s)));
        const QString path = folder.filePath(u"sheet.pdf"_s);
        window->setSheetChooser([&](QWidget *, const QString &) { return path; });
        window->saveSheet();
        const QString text = pdfText(path);
        QVERIFY2(text.contains(u"Устойчивост на рамка"_s), qPrintable(text));
        const auto &results = *window->results();
        const QChar sep = test::regionalSeparator();
        QVERIFY(text.contains(u"λcr = "_s
                              + framewindow::fixedText(results.solution.loadFactor, 3, sep)));
        for (const auto &row : results.columns)
            if (row.exact.defined)
                QVERIFY2(text.contains(framewindow::fixedText(row.exact.mu, 3, sep)),
                         qPrintable(framewindow::fixedText(row.exact.mu, 3, sep)));
        QVERIFY(text.contains(u"HEB 300"_s));
        QVERIFY(text.contains(u"Допускания на модела"_s));
        // 1400 cm wide, 770 cm tall: landscape, the page's box 842 × 595 points.
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        const QRegularExpressionMatch box
            = QRegularExpression(u"/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"_s)
                  .match(QString::fromLatin1(bytes));
        QVERIFY2(box.hasMatch(), bytes.left(2000).constData());
        QCOMPARE(std::lround(box.captured(1).toDouble()), 842L);
        QCOMPARE(std::lround(box.captured(2).toDouble()), 595L);
    }

    // The head of the sheet: empty at first, typed in the window, printed above the title as the
    // check window's sheet prints it, and there again in the next window; the check window reads
    // the same stored head.
    void theSheetHeadIsPrintedAndRemembered()
    {
        platform::storeSheetHead({});
        test::WorkingFolder folder;
        folder.write(u"two.json"_s, TwoStoreys);
        const QString path = folder.filePath(u"sheet.pdf"_s);
        const QStringList fields {u"projectEdit"_s, u"elementEdit"_s, u"engineerEdit"_s};
        const QStringList captions {u"Обект:"_s, u"Елемент:"_s, u"Изготвил:"_s};
        const QStringList typed {u"Склад Враца, етап 2"_s, u"Рамка по ос 3"_s, u"инж. Петрова"_s};
        {
            auto window = openWindow();
            QVERIFY(window->openFile(folder.filePath(u"two.json"_s)));
            for (qsizetype i = 0; i < fields.size(); ++i) {
                auto *field = window->findChild<QLineEdit *>(fields[i]);
                QVERIFY2(field, qPrintable(fields[i]));
                QVERIFY(field->text().isEmpty());
                QVERIFY(!field->accessibleName().isEmpty());
                // The caption beside the field is the check window's, and leads to the field.
                auto *form = qobject_cast<QFormLayout *>(field->parentWidget()->layout());
                QVERIFY(form);
                auto *caption = qobject_cast<QLabel *>(form->labelForField(field));
                QVERIFY(caption);
                QCOMPARE(caption->text().remove(u'&'), captions[i]);
                QCOMPARE(caption->buddy(), field);
                field->setFocus();
                typeText(field, typed[i]);
            }
            window->setSheetChooser([&](QWidget *, const QString &) { return path; });
            window->saveSheet();
        }
        const QString text = pdfText(path);
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString expected = captions[i] + u' ' + typed[i];
            QVERIFY2(text.contains(expected),
                     qPrintable(u"missing \"%1\" in: %2"_s.arg(expected, text)));
        }
        QVERIFY(text.indexOf(typed[0]) < text.indexOf(u"Устойчивост на рамка"_s));

        const platform::SheetHead stored = platform::loadSheetHead();
        QCOMPARE(QStringList({stored.project, stored.element, stored.engineer}), typed);
        auto next = openWindow();
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(next->findChild<QLineEdit *>(fields[i])->text(), typed[i]);
        platform::storeSheetHead({});
    }

    // Alt and a letter reaches one place only: no two captions, buttons or menus of the window
    // share their access key.
    void theAccessKeysOfTheWindowDiffer()
    {
        auto window = openWindow();
        QHash<QChar, QString> seen;
        const auto key = [](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
        };
        QList<QPair<QString, QString>> texts;
        for (QAbstractButton *b : window->centralWidget()->findChildren<QAbstractButton *>())
            texts.append({b->objectName(), b->text()});
        for (QLabel *l : window->centralWidget()->findChildren<QLabel *>())
            if (l->buddy())
                texts.append({l->buddy()->objectName(), l->text()});
        for (QAction *menu : window->menuBar()->actions())
            texts.append({menu->text(), menu->text()});
        // The four buttons of the frame, the copy button, the head's captions and three menus.
        QVERIFY(texts.size() >= 11);
        for (const auto &[owner, text] : texts) {
            const QChar letter = key(text);
            if (letter.isNull())
                continue;
            QVERIFY2(!seen.contains(letter),
                     qPrintable(u"%1 and %2 share Alt+%3"_s.arg(seen[letter], owner, letter)));
            seen.insert(letter, owner);
        }
    }

    void theTablesOnTheLeftShowEveryColumnWholeAtTheFirstSize()
    {
        const auto checkWhole = [](FrameWindow &window, const char *when) {
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCoreApplication::processEvents();
            for (const QString &name :
                 {u"baysTable"_s, u"storeysTable"_s, u"basesTable"_s, u"membersTable"_s}) {
                auto *table = tableOf(window, name);
                const QString where = name + u", "_s + QString::fromLatin1(when);
                QVERIFY2(!table->horizontalScrollBar()->isVisible(), qPrintable(where));
                // Within the window, not cut by its right edge.
                QVERIFY2(table->mapTo(&window, QPoint(table->width(), 0)).x() <= window.width(),
                         qPrintable(where));
                const QAbstractItemView *view = table;
                for (int c = 0; c < table->columnCount(); ++c) {
                    const int shown = table->horizontalHeader()->sectionSize(c);
                    QVERIFY2(
                        shown >= table->horizontalHeader()->sectionSizeHint(c),
                        qPrintable(u"%1: the heading of column %2 is cut"_s.arg(where).arg(c)));
                    QVERIFY2(shown >= view->sizeHintForColumn(c),
                             qPrintable(u"%1: a text in column %2 is cut"_s.arg(where).arg(c)));
                }
            }
        };
        auto window = openWindow();
        checkWhole(*window, "a new frame");
        if (QTest::currentTestFailed())
            return;

        // A larger frame: longer row headings ("Ет. 10, колона 5"), vertical scroll bars, an
        // elastic base, the catalogue's longest designation and a long N.
        for (int k = 0; k < 3; ++k)
            window->addBay();
        for (int k = 0; k < 9; ++k)
            window->addStorey();
        tableOf(*window, u"basesTable"_s)->item(4, 0)->setText(u"еластично запъване"_s);
        tableOf(*window, u"basesTable"_s)->item(4, 1)->setText(u"125000"_s);
        memberCell(*window, 9, true, 4, 0)->setText(u"SHS 500x500x12.5"_s);
        memberCell(*window, 0, true, 1, 3)->setText(withSeparator(u"12345.5"_s));
        QVERIFY2(window->problem().isEmpty(), qPrintable(window->problem()));
        checkWhole(*window, "a larger frame");
        if (QTest::currentTestFailed())
            return;

        // The figures of the results stand right-aligned, the section names left.
        auto *results = tableOf(*window, u"resultsTable"_s);
        for (int c = 0; c < results->columnCount(); ++c) {
            const bool figure = c != 2;
            QCOMPARE(bool(results->item(0, c)->textAlignment() & Qt::AlignRight), figure);
            QCOMPARE(bool(results->horizontalHeaderItem(c)->textAlignment() & Qt::AlignRight),
                     figure);
        }
    }

    void tabGoesThroughTheWholeWindowAndTypingReplacesACell()
    {
        auto window = openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *bays = tableOf(*window, u"baysTable"_s);
        bays->setFocus();
        QStringList order {bays->objectName()};
        for (int k = 0; k < 20; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == bays)
                break;
            order << QApplication::focusWidget()->objectName();
        }
        // Each table before its buttons, down the left side, then the drawing and the results;
        // the message about a bad entry is skipped while there is none.
        QCOMPARE(
            order,
            QStringList({u"baysTable"_s, u"addBay"_s, u"removeBay"_s, u"storeysTable"_s,
                         u"addStorey"_s, u"removeStorey"_s, u"basesTable"_s, u"membersTable"_s,
                         u"projectEdit"_s, u"elementEdit"_s, u"engineerEdit"_s, u"frameView"_s,
                         u"lambdaLabel"_s, u"modeLabel"_s, u"copyResults"_s, u"resultsTable"_s}));

        // Back round to the first table, which is not editing yet (an open editor would hold
        // the focus); typed digits replace its current cell.
        QCOMPARE(QApplication::focusWidget(), bays);
        bays->setCurrentCell(0, 0);
        for (const char key : {'7', '5', '0'}) // where the keyboard sends them: the editor
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(window->texts().bays.front(), u"750"_s);
    }

    void theModeTurnsTheHingesWithTheSway()
    {
        // A portal on hinges under a beam far stiffer than its columns: the beam stays straight
        // and level, the columns' heads do not turn, and each column leans from its hinge the
        // way the storey sways, its foot turning by π/2 times the drift angle (the quarter wave
        // of a column clamped at the head). A wrong sign between the solve's rotations and its
        // sway would start the column off the other way and bend it into an S.
        stability::FrameModel model;
        model.bays = {600};
        model.bases.assign(2, {stability::FrameBase::Kind::Hinged, 0});
        model.storeys.push_back({.height = 400,
                                 .braced = false,
                                 .columns = {{1000, 100}, {1000, 100}},
                                 .beams = {{1e9}}});
        const auto outcome = stability::solveFrame(model);
        QVERIFY(outcome.solution);
        const double amplitude = 40;
        const auto shapes = framewindow::modeShapes(model, *outcome.solution, amplitude, 16);
        QCOMPARE(shapes.size(), std::size_t(3));
        for (const auto &shape : shapes) {
            const double sway
                = shape.points.back().x() - (shape.column ? shape.points.front().x() : 0);
            if (!shape.column) {
                for (const QPointF &p : shape.points)
                    QVERIFY(std::abs(p.y() - 400) < 1e-3); // straight and level
                continue;
            }
            QVERIFY(std::abs(std::abs(sway) - amplitude) < 1e-9);
            double previous = 0;
            for (const QPointF &p : shape.points) {
                const double moved = (p.x() - shape.points.front().x()) * (sway > 0 ? 1 : -1);
                QVERIFY2(moved >= previous - 1e-12, "the column bends back on itself");
                previous = moved;
            }
            const double footSlope = (shape.points[1].x() - shape.points[0].x())
                / (shape.points[1].y() - shape.points[0].y());
            QVERIFY(std::abs(footSlope - M_PI / 2 * sway / 400) < 0.02 * std::abs(sway) / 400);
        }
    }
};

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
