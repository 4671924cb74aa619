// The column's buckling resistance in the stability check's window: the figures with both μ for
// a catalogue column, the reason instead of them for a typed J, a class 4 section stated as
// such, a bad entry marked where it was typed, and the same calculation on the sheet (read back
// through pdftotext) and in the clipboard text.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "check/check_window.h"
#include "check/frame_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::withSeparatorInNumbers;
using namespace tarvel;
using calculation::BaseCondition;
using calculation::FrameCase;

namespace {

// A one-beam press of a 600 cm column whose section was picked from the catalogue (its J field
// holding the catalogue's text), under a beam of J2 over Lr2; numbers given with a point.
check::PressRecord columnPress(BaseCondition base, const QString &designation, const QString &jc,
                               const QString &lr2, const QString &j2, bool picked = true)
{
    const QChar sep = test::regionalSeparator();
    const auto field
        = [sep](const QString &text) { return QString(text).replace(u'.', sep).toStdU16String(); };
    const calculation::FieldTexts texts {u"600",           u"300",    field(lr2),
                                         field(u"1000"_s), field(j2), field(jc)};
    const calculation::Outcome outcome
        = calculation::CalculateEffectiveLength(FrameCase::OneBeam, base, texts, sep.unicode());
    if (outcome.kind != calculation::Outcome::Kind::Result)
        qFatal("the press gave no result");
    const std::array<check::SectionPick, 3> picks {
        {{picked ? designation : u"Сечение"_s, test::withSeparator(jc)},
         {u"Сечение"_s, {}},
         {u"Сечение"_s, {}}}};
    return check::recordPress(FrameCase::OneBeam, base, texts, outcome, picks, sep.unicode());
}

// HEB 200 (Jy 5696 cm4) under one beam with n = 0.5.
check::PressRecord heb200(BaseCondition base)
{
    return columnPress(base, u"HEB 200"_s, u"5696"_s, u"600"_s, u"2848"_s);
}

QString label(const check::CheckWindow &window, const QString &name)
{
    const auto *found = window.findChild<QLabel *>(name);
    return found ? found->text() : u"(no label %1)"_s.arg(name);
}

QString heard(QWidget *control, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *face = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    return face ? face->text(what) : u"(no control)"_s;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return u"pdftotext failed: "_s + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput())
        .simplified()
        .replace(QChar(0xa0), u' ');
}

const QStringList ResistanceLabels {u"ResistanceSectionText"_s, u"CodeResistanceText"_s,
                                    u"ExactResistanceText"_s,   u"CodeUtilisationText"_s,
                                    u"ExactUtilisationText"_s,  u"ResistanceDifferenceText"_s};

} // namespace

class ResistanceWindowTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // HEB 200 S235, 6 m, n = 0.5: the check values of the facts, with the standard's μ and
    // with the exact μ of the frame as drawn; the out-of-plane length and the weak axis picked.
    void theResistanceHasBothMu_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("jc");
        QTest::addColumn<QString>("outOfPlane");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("difference");
        QTest::newRow("hinged foot: 389.6 against 281.0 kN")
            << int(BaseCondition::Hinged) << u"5696"_s << QString()
            << u"389.6 kN, изкълчване около y–y (в равнината)"_s
            << u"281.0 kN, изкълчване около y–y (в равнината)"_s
            << u"N_b,Rd с μ по БДС е с 38.6 % по-голяма — на страната на несигурността"_s;
        // Out of the plane over 600 cm z–z governs at 744.1 kN (the facts' 744.2 kN takes
        // Jz = 2003.4 cm4, the catalogue 2003); over 300 cm it does not.
        QTest::newRow("fixed foot, 300 cm out of the plane: 1139.2 against 1003.5 kN")
            << int(BaseCondition::Fixed) << u"5696"_s << u"300"_s
            << u"1139.2 kN, изкълчване около y–y (в равнината)"_s
            << u"1003.5 kN, изкълчване около y–y (в равнината)"_s
            << u"N_b,Rd с μ по БДС е с 13.5 % по-голяма — на страната на несигурността"_s;
        QTest::newRow("fixed foot, Lc out of the plane: z–z governs with either μ")
            << int(BaseCondition::Fixed) << u"5696"_s << QString()
            << u"744.1 kN, изкълчване около z–z (извън равнината)"_s
            << u"744.1 kN, изкълчване около z–z (извън равнината)"_s
            << u"N_b,Rd с μ по БДС съвпада с тази с точното μ"_s;
    }
    void theResistanceHasBothMu()
    {
        QFETCH(int, base);
        QFETCH(QString, jc);
        QFETCH(QString, outOfPlane);
        QFETCH(QString, code);
        QFETCH(QString, exact);
        QFETCH(QString, difference);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition(base)));
        window.present();
        QVERIFY(window.findChild<QRadioButton *>(u"S235Button"_s)->isChecked());
        window.findChild<QLineEdit *>(u"OutOfPlaneLengthEdit"_s)->setText(outOfPlane);
        QCOMPARE(label(window, u"ResistanceSectionText"_s),
                 u"HEB 200, S235: f_y = 235 N/mm², клас 1"_s);
        QCOMPARE(label(window, u"CodeResistanceText"_s), withSeparatorInNumbers(code));
        QCOMPARE(label(window, u"ExactResistanceText"_s), withSeparatorInNumbers(exact));
        QCOMPARE(label(window, u"ResistanceDifferenceText"_s), withSeparatorInNumbers(difference));
        QCOMPARE(label(window, u"CodeUtilisationText"_s), u"няма зададена N_Ed"_s);
        QVERIFY(window.findChild<QLabel *>(u"ResistanceMessageText"_s)->isHidden());
        // Each value is heard with its caption.
        QCOMPARE(heard(window.findChild<QLabel *>(u"CodeResistanceText"_s)),
                 u"N_b,Rd с μ по БДС: "_s + withSeparatorInNumbers(code));
        QCOMPARE(heard(window.findChild<QLabel *>(u"ExactResistanceText"_s)),
                 u"N_b,Rd с точното μ: "_s + withSeparatorInNumbers(exact));
    }

    // Under N_Ed = 300 kN the column carries it with the standard's μ and not with the exact
    // one; another steel changes f_y and the figures.
    void theUtilisationGivesTheVerdict()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        window.findChild<QLineEdit *>(u"AxialForceEdit"_s)->setText(u"300"_s);
        QCOMPARE(label(window, u"CodeUtilisationText"_s),
                 withSeparatorInNumbers(u"N_Ed/N_b,Rd = 0.770 — носи"_s));
        QCOMPARE(label(window, u"ExactUtilisationText"_s),
                 withSeparatorInNumbers(u"N_Ed/N_b,Rd = 1.067 — не носи"_s));
        QCOMPARE(
            heard(window.findChild<QLabel *>(u"ExactUtilisationText"_s)),
            withSeparatorInNumbers(u"Използване с точното μ: N_Ed/N_b,Rd = 1.067 — не носи"_s));

        window.findChild<QRadioButton *>(u"S355Button"_s)->click();
        QCOMPARE(label(window, u"ResistanceSectionText"_s),
                 u"HEB 200, S355: f_y = 355 N/mm², клас 1"_s);
        QVERIFY2(
            !label(window, u"CodeResistanceText"_s).startsWith(withSeparatorInNumbers(u"389.6"_s)),
            qPrintable(label(window, u"CodeResistanceText"_s)));
    }

    // A typed J, or a designation the program has no geometry for: no figures, and why.
    void aColumnWithoutItsSectionHasNoResistance_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("typed J") << u"HEB 200"_s << false
                                 << u"Колоната е с въведен ръчно инерционен момент: "
                                    "носимоспособността се изчислява само за колона, избрана от "
                                    "каталога на сеченията."_s;
        QTest::newRow("a user's own section")
            << u"HEB 205"_s << true
            << u"Няма геометрия за сечение „HEB 205“: носимоспособността се изчислява само за "
               "сеченията от каталога на програмата."_s;
    }
    void aColumnWithoutItsSectionHasNoResistance()
    {
        QFETCH(QString, designation);
        QFETCH(bool, picked);
        QFETCH(QString, reason);
        const check::PressRecord record = columnPress(BaseCondition::Hinged, designation, u"5696"_s,
                                                      u"600"_s, u"2848"_s, picked);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(record);
        window.present();
        auto *message = window.findChild<QLabel *>(u"ResistanceMessageText"_s);
        QCOMPARE(message->text(), reason);
        QVERIFY(!message->isHidden());
        QCOMPARE(heard(message), u"Носимоспособност на колоната: "_s + reason);
        for (const QString &name : ResistanceLabels) {
            QVERIFY2(label(window, name).isEmpty(), qPrintable(name));
            QVERIFY2(!window.findChild<QLabel *>(name)->isVisible(), qPrintable(name));
        }
        // The sheet and the clipboard keep to the μ check.
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        QVERIFY(!QApplication::clipboard()->text().contains(u"Носимоспособност"_s));
        QVERIFY(QApplication::clipboard()->text().contains(u"Точно L_ef"_s));
    }

    // IPE 300 in S355 is class 4: its effective area is given, named as such, and taken in the
    // resistance (λ̄_p = 0.758, ρ = 0.937, A_eff = 52.69 of 53.81 cm²).
    void aClassFourSectionStatesItsEffectiveArea()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(
            columnPress(BaseCondition::Fixed, u"IPE 300"_s, u"8356"_s, u"600"_s, u"8356"_s));
        window.findChild<QRadioButton *>(u"S355Button"_s)->click();
        QCOMPARE(label(window, u"ResistanceSectionText"_s),
                 withSeparatorInNumbers(u"IPE 300, S355: f_y = 355 N/mm², клас 4, A_eff = 52.69 "
                                        "cm² от A = 53.81 cm² (ефективно сечение при равномерен "
                                        "натиск)"_s));
        window.findChild<QRadioButton *>(u"S235Button"_s)->click();
        QCOMPARE(label(window, u"ResistanceSectionText"_s),
                 u"IPE 300, S235: f_y = 235 N/mm², клас 2"_s);

        window.findChild<QRadioButton *>(u"S355Button"_s)->click();
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        const QString text = QApplication::clipboard()->text();
        for (const QString &line :
             {u"стебло c/t = 35.0 → клас 4 (λ̄_p = 0.758, ρ = 0.937)"_s,
              u"A_eff = A − Σ(1 − ρ)·c·t = 52.69 cm²"_s, u"λ̄_y = √(A_eff·f_y/N_cr)"_s,
              u"N_c,Rd = A_eff·f_y/γ_M0 = 52.69·35.5/1.00 = 1870.6 kN"_s}) {
            QVERIFY2(text.contains(withSeparatorInNumbers(line)),
                     qPrintable(u"missing \"%1\" in:\n%2"_s.arg(line, text)));
        }
    }

    // A bad entry is marked in its field and named in the message; the figures are cleared and
    // come back with a good entry.
    void aBadEntryIsMarkedWhereItWasTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("N_Ed no number")
            << u"AxialForceEdit"_s << u"3x0"_s << u"Осовата сила N_Ed „3x0“ не е число"_s;
        QTest::newRow("N_Ed negative") << u"AxialForceEdit"_s << u"-300"_s
                                       << u"Осовата сила N_Ed трябва да е положително число"_s;
        QTest::newRow("N_Ed zero") << u"AxialForceEdit"_s << u"0"_s
                                   << u"Осовата сила N_Ed трябва да е положително число"_s;
        QTest::newRow("out-of-plane length no number")
            << u"OutOfPlaneLengthEdit"_s << u"3 m"_s
            << u"Дължината извън равнината „3 m“ не е число"_s;
        QTest::newRow("γ_M1 emptied") << u"GammaM1Edit"_s << QString() << u"Въведете γ_M1"_s;
        QTest::newRow("γ_M0 zero")
            << u"GammaM0Edit"_s << u"0"_s << u"γ_M0 трябва да е положително число"_s;
    }
    void aBadEntryIsMarkedWhereItWasTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        window.present();
        auto *edit = window.findChild<QLineEdit *>(field);
        const QString good = edit->text().isEmpty() ? u"300"_s : edit->text();
        edit->setText(typed);
        auto *message = window.findChild<QLabel *>(u"ResistanceMessageText"_s);
        QCOMPARE(message->text(), reason);
        QVERIFY(!message->isHidden());
        QCOMPARE(edit->toolTip(), reason);
        QCOMPARE(heard(edit, QAccessible::Description), reason);
        QVERIFY(!edit->styleSheet().isEmpty());
        for (const QString &name : ResistanceLabels) {
            QVERIFY2(label(window, name).isEmpty(), qPrintable(name));
            QVERIFY2(!window.findChild<QLabel *>(name)->isVisible(), qPrintable(name));
        }
        // The μ check does not depend on the resistance's entries.
        QVERIFY(!label(window, u"ExactMuText"_s).isEmpty());

        edit->setText(good);
        QVERIFY(message->isHidden());
        QVERIFY(window.findChild<QLabel *>(u"CodeResistanceText"_s)->isVisible());
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(edit->styleSheet().isEmpty());
        QVERIFY(!label(window, u"CodeResistanceText"_s).isEmpty());
    }

    // The partial factors start at 1.00 in the press's numbers and keep what the user typed
    // through the next press.
    void thePartialFactorsStartAtOneAndKeepWhatWasTyped()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        window.present();
        auto *gammaM0 = window.findChild<QLineEdit *>(u"GammaM0Edit"_s);
        auto *gammaM1 = window.findChild<QLineEdit *>(u"GammaM1Edit"_s);
        QCOMPARE(gammaM0->text(), test::withSeparator(u"1.00"_s));
        QCOMPARE(gammaM1->text(), test::withSeparator(u"1.00"_s));
        gammaM1->setFocus();
        gammaM1->selectAll();
        QTest::keyClicks(gammaM1, test::withSeparator(u"1.1"_s));
        window.showPress(heb200(BaseCondition::Fixed));
        QCOMPARE(gammaM1->text(), test::withSeparator(u"1.1"_s));
        QCOMPARE(gammaM0->text(), test::withSeparator(u"1.00"_s));
        // z–z over Lc governs: 744.074 kN under γ_M1 = 1, now 744.074/1.1 = 676.43 kN.
        QCOMPARE(label(window, u"ExactResistanceText"_s),
                 withSeparatorInNumbers(u"676.4 kN, изкълчване около z–z (извън равнината)"_s));
    }

    // A number typed with the other separator is no number for this press.
    void entriesAreReadWithThePressSeparator()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        auto *force = window.findChild<QLineEdit *>(u"AxialForceEdit"_s);
        force->setText(test::withSeparator(u"300.5"_s));
        QVERIFY(label(window, u"CodeUtilisationText"_s).startsWith(u"N_Ed/N_b,Rd = "_s));
        const QString other = test::regionalSeparator() == u'.' ? u"300,5"_s : u"300.5"_s;
        force->setText(other);
        QCOMPARE(label(window, u"ResistanceMessageText"_s),
                 u"Осовата сила N_Ed „%1“ не е число"_s.arg(other));
    }

    // The new controls sit in the Tab order between the base's stiffness and the sheet's head.
    void theResistanceControlsAreInTheTabOrder()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        QStringList chain;
        QWidget *at = window.findChild<QWidget *>(u"StiffnessEdit"_s);
        for (int k = 0; k < 8; ++k) {
            at = at->nextInFocusChain();
            chain << at->objectName();
        }
        QCOMPARE(chain,
                 (QStringList {u"S235Button"_s, u"S275Button"_s, u"S355Button"_s,
                               u"AxialForceEdit"_s, u"OutOfPlaneLengthEdit"_s, u"GammaM0Edit"_s,
                               u"GammaM1Edit"_s, u"ProjectEdit"_s}));
    }

    // The sheet's second page and the clipboard tell the whole calculation with its numbers.
    void theSheetAndTheClipboardHoldTheCalculation()
    {
        check::CheckWindow window(u"Tarvel v2.0"_s);
        window.showPress(heb200(BaseCondition::Hinged));
        window.findChild<QLineEdit *>(u"AxialForceEdit"_s)->setText(u"300"_s);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"sheet.pdf"_s);
        window.setPathChooser([&](QWidget *, const QString &) { return path; });
        QTest::mouseClick(window.findChild<QPushButton *>(u"SaveButton"_s), Qt::LeftButton);
        QApplication::clipboard()->clear();
        QTest::mouseClick(window.findChild<QPushButton *>(u"CopyButton"_s), Qt::LeftButton);
        const QString clipboard = QApplication::clipboard()->text();
        const QString sheet = pdfText(path);
        QVERIFY2(sheet.contains(u"5. Носимоспособност на колоната (БДС EN 1993-1-1, 6.3.1)"_s),
                 qPrintable(sheet));
        const QStringList lines {
            u"Стомана S235: f_y = 235 N/mm² (най-дебелата част t = 15 mm, t ≤ 40 mm), γ_M0 = "
            "1.00, γ_M1 = 1.00"_s,
            u"Сечение HEB 200: A = 78.08 cm², J_y = 5696 cm4, J_z = 2003 cm4"_s,
            u"сечението е клас 1"_s,
            u"Криви на изкълчване: y–y „b“ (α = 0.34), z–z „c“ (α = 0.49)"_s,
            u"N_c,Rd = A·f_y/γ_M0 = 78.08·23.5/1.00 = 1834.9 kN"_s,
            u"Около z–z (извън равнината): L_cr = 600 cm; N_cr = π²·E·J_z/L_cr² = π²·21000·2003/600² = 1153.2 kN"_s,
            u"С μ по БДС = 2.6533:"_s,
            u"L_cr = μ·Lc = 2.6533·600 = 1592 cm"_s,
            u"N_b,y,Rd = χ·A·f_y/γ_M1 ="_s,
            u"N_Ed/N_b,y,Rd = 300/389.6 = 0.770 ≤ 1: колоната носи"_s,
            u"N_Ed/N_b,y,Rd = 300/281.0 = 1.067 > 1: колоната не носи"_s,
            u"Разлика: N_b,Rd с μ по БДС е с 38.6 % по-голяма"_s,
        };
        for (const QString &line : lines) {
            const QString expected = withSeparatorInNumbers(line);
            QVERIFY2(clipboard.contains(expected),
                     qPrintable(u"clipboard: missing \"%1\" in:\n%2"_s.arg(expected, clipboard)));
            QVERIFY2(sheet.contains(expected),
                     qPrintable(u"sheet: missing \"%1\" in:\n%2"_s.arg(expected, sheet)));
        }
        // The clause keeps its points under a comma.
        QVERIFY(!clipboard.contains(u"6,3,1"_s));
    }
};

QTEST_MAIN(ResistanceWindowTest)
#include "resistance_window_test.moc"
