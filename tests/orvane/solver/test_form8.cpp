// The general problem window through its real widgets: preparation per problem, test data,
// leave checks, completeness check, Clear, Back, Close and Next.
#include "common/ui/locale_numbers.h"
#include "common/ui/shown_results.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form8_fields.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/layout_checks.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <span>
#include <utility>

using namespace orvane;

namespace {

// Deletes what discard left for the event loop, so the next use creates a fresh window.
void flushDiscarded() {
    // Objects scheduled with deleteLater are deleted only when their DeferredDelete event is
    // handled, so without this call a discarded window would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The problem list's part: arrangement first, then the ProblemNumber that prepares the window.
Form8& openProblem(const QString& arrangement, const QString& problem) {
    // Discarding first makes form8() build a new window, so no field, cover or result left by an
    // earlier test or row reaches this one.
    discardForm8();
    flushDiscarded();
    Form8& w = form8();
    // Both texts are set directly, the way the problem list sets them, so each test chooses its
    // arrangement and problem without opening the list window.
    w.Label9->setText(arrangement);
    w.Label1->setCaption(problem);
    return w;
}

// findChild matches by object name and returns null when no child has that name; only enterGivens
// checks for null, and the other callers use names known to exist.
QLineEdit* field(Form8& w, const QString& name) {
    return w.findChild<QLineEdit*>(name);
}
QLabel* label(Form8& w, const QString& name) {
    return w.findChild<QLabel*>(name);
}

// The order of this list is the order of the expected columns in testDataFillsAllSevenFields:
// index i there is the text of kFields[i].
const QStringList kFields = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
// Overlay of each field.
const QHash<QString, QString> kOverlay = {{"Text1", "Label25"}, {"Text3", "Label26"}, {"Text4", "Label27"},
                                          {"Text7", "Label28"}, {"Text2", "Label29"}, {"Text5", "Label30"},
                                          {"Text6", "Label31"}};

// isHidden reads the widget's own hidden flag, not whether its window is on screen, so covers and
// fields can be checked on a window that was never shown.
bool shown(QWidget* w) {
    return !w->isHidden();
}

// The caption beside each quantity's result label, letter for letter as the window's design lists
// its results; a second solution's label stands beside its first's, under the same caption.
const std::vector<testsupport::QuantityCaption<OperatingPoint>> kResultCaptions{
    {&OperatingPoint::wh, "Wh [kW/K] ="},
    {&OperatingPoint::thIn, "Th,in  [oC] ="},
    {&OperatingPoint::thOut, "Th,out  [oC] ="},
    {&OperatingPoint::thAve, "Th,ave [oC] ="},
    {&OperatingPoint::ua, "UA  [kW/K] ="},
    {&OperatingPoint::q, "Q  [kW] ="},
    {&OperatingPoint::ntu, "NTU ="},
    {&OperatingPoint::omega, "Omega  ="},
    {&OperatingPoint::effectiveness, "Effectiveness ="},
    {&OperatingPoint::dTfluids, "dTfluids [oC] ="},
    {&OperatingPoint::lmtd, "LMTD [oC] ="},
    {&OperatingPoint::wc, "Wc [kW/K] ="},
    {&OperatingPoint::tcIn, "Tc,in  [oC] ="},
    {&OperatingPoint::tcOut, "Tc,out  [oC] ="},
    {&OperatingPoint::tcAve, "Tc,ave [oC] ="},
};

// Givens as "Text1=3" pairs typed into their boxes; no pairs: "Test data".
void enterGivens(Form8& w, const QStringList& givens) {
    // An empty list clicks Command3 ("Test data"), so a row can run on the window's own test data
    // alone.
    if (givens.isEmpty()) {
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        return;
    }
    for (const QString& pair : givens) {
        // "Text7=4" splits into the name "Text7" and the text "4"; the text is typed verbatim,
        // with no locale conversion.
        const QStringList nameValue = pair.split('=');
        QLineEdit* box = field(w, nameValue[0]);
        // On failure, QVERIFY2 returns only from this helper, which is why callers check
        // QTest::currentTestFailed before going on.
        QVERIFY2(box, qPrintable(pair));
        // setText does not move focus, so no field is left and no leave check runs while givens
        // are entered.
        box->setText(nameValue[1]);
    }
}

// Focus changes and typed keys reach a widget only in the active window, so every test that relies
// on a leave check or on focus calls this first.
void showActive(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    // If the window never becomes active, the failure returns only from this helper, and each
    // caller then stops at its currentTestFailed check.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

// Each private slot is one test; Qt Test calls init before and cleanup after every test function
// and every data row.
class TestForm8 : public QObject {
    Q_OBJECT

  private slots:
    // The C locale writes '.' as the decimal separator, which most expected texts assume; rows
    // that need a comma set another locale themselves.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() {
        // Both windows are discarded and then deleted, so a Form2 created or left by a test does
        // not carry into the next one.
        discardForm8();
        discardForm2();
        flushDiscarded();
        // Rows set a German default locale, so the default is reset here as well as in init.
        QLocale::setDefault(QLocale::c());
    }

    void controlsCarryTheirNamesAndCaptions() {
        Form8& w = openProblem("2", "1");
        QCOMPARE(w.windowTitle(), QString("Problem Definition"));
        QCOMPARE(w.Frame1->title(), QString("INPUT DATA"));
        QCOMPARE(w.Frame2->title(), QString("OUTPUT DATA"));
        const QList<QPair<QString, QString>> buttons = {
            {"Command1", "Calculation"}, {"Command5", "Next"}, {"Command2", "Clear"},
            {"Command3", "Test data"},   {"Command7", "Back"}, {"Command4", "Close"}};
        for (const auto& [name, caption] : buttons) {
            auto* b = w.findChild<QPushButton*>(name);
            QVERIFY2(b, qPrintable(name));
            QCOMPARE(b->text(), caption);
        }
        // Labels 25 to 31 are the seven field covers and are checked elsewhere; labels 10 to 24
        // form the first result column, and 32 to 43 start hidden.
        for (int n = 10; n <= 43; ++n) {
            if (n >= 25 && n <= 31) continue; // overlays
            QLabel* l = label(w, QString("Label%1").arg(n));
            QVERIFY2(l, qPrintable(QString::number(n)));
            QCOMPARE(shown(l), n <= 24); // the second-solution column is hidden at first
            QVERIFY(l->text().isEmpty());
        }
        // Text8 stays hidden; Close later writes "1" into it, and Back and the close box leave it
        // empty.
        QVERIFY(!shown(w.Text8));
        QVERIFY(w.Text8->text().isEmpty());
    }

    void preparationCoversTheSoughtQuantities_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("sought");
        // Entry p - 1 holds the two fields covered for problem p: problem 1 covers Text7 and
        // Text3, that is UA and Th,in by the test-data values 4.57 and 88.
        const QList<QStringList> sought = {{"Text7", "Text3"}, {"Text7", "Text4"}, {"Text7", "Text5"},
                                           {"Text7", "Text6"}, {"Text7", "Text1"}, {"Text7", "Text2"},
                                           {"Text1", "Text2"}, {"Text3", "Text4"}, {"Text3", "Text5"},
                                           {"Text3", "Text6"}, {"Text4", "Text5"}, {"Text4", "Text6"},
                                           {"Text5", "Text6"}, {"Text1", "Text3"}, {"Text1", "Text4"},
                                           {"Text2", "Text5"}, {"Text2", "Text6"}, {"Text2", "Text3"},
                                           {"Text2", "Text4"}, {"Text1", "Text5"}, {"Text1", "Text6"}};
        for (int p = 1; p <= 21; ++p)
            QTest::addRow("problem %d", p) << QString::number(p) << sought[p - 1];
        // Neither "22" nor "7.0" names a problem from 1 to 21, so the rows expect every field open
        // and every cover hidden and empty.
        QTest::newRow("caption outside 1-21") << "22" << QStringList{};
        QTest::newRow("not an integer text") << "7.0" << QStringList{};
    }
    void preparationCoversTheSoughtQuantities() {
        QFETCH(QString, problem);
        QFETCH(QStringList, sought);
        Form8& w = openProblem("2", problem);
        for (const QString& name : kFields) {
            const bool isSought = sought.contains(name);
            QLabel* overlay = label(w, kOverlay[name]);
            // Each field is either shown or covered, never both, and its cover sits exactly on its
            // geometry and reads "Unknown" only while covered.
            QCOMPARE(shown(field(w, name)), !isSought);
            QCOMPARE(shown(overlay), isSought);
            // An uncovered field's overlay must carry an empty text, not just be hidden.
            QCOMPARE(overlay->text(), isSought ? QString("Unknown") : QString());
            QCOMPARE(overlay->geometry(), field(w, name)->geometry());
            // Preparation never fills a field, covered or not.
            QVERIFY(field(w, name)->text().isEmpty());
        }
    }

    void testDataFillsAllSevenFields_data() {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected"); // Text1 .. Text7
        // The same fields are filled for every problem; the temperatures and UA depend on the
        // arrangement, e.g. Th,out 42 and UA 4.57 for counter flow against 60 and 4.5 for parallel
        // flow.
        QTest::newRow("counter flow")
            << "2" << QLocale::c() << QStringList{"3", "3.5", "88", "42", "15", "54.4", "4.57"};
        // The German locale turns 3.5 into "3,5"; whole numbers such as "88" look the same in both
        // locales.
        QTest::newRow("counter flow, comma locale")
            << "2" << QLocale(QLocale::German) << QStringList{"3", "3,5", "88", "42", "15", "54,4", "4,57"};
        QTest::newRow("parallel flow")
            << "1" << QLocale::c() << QStringList{"3", "3.5", "106", "60", "15", "54.4", "4.5"};
        QTest::newRow("cross flow, hot mixed")
            << "8" << QLocale::c() << QStringList{"3", "3.5", "106", "60", "15", "54.4", "3.24"};
        QTest::newRow("arrangement 9 writes nothing")
            << "9" << QLocale::c() << QStringList{"", "", "", "", "", "", ""};
    }
    void testDataFillsAllSevenFields() {
        QFETCH(QString, arrangement);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        // The default locale is set before the window opens, so every text the window writes
        // during this test uses it.
        QLocale::setDefault(locale);
        // Problem 13 covers Text5 and Text6, which the checks after the click rely on.
        Form8& w = openProblem(arrangement, "13");
        // A result label with a known text shows that "Test data" writes only the entry fields.
        w.Label10->setText("kept");
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        for (int i = 0; i < kFields.size(); ++i)
            QCOMPARE(field(w, kFields[i])->text(), expected[i]);
        QVERIFY(!shown(w.Text5)); // still covered: the hidden Tc fields are filled too
        QVERIFY(!shown(w.Text6));
        QCOMPARE(w.Label10->text(), QString("kept"));
    }

    void orderChecksRefuseTheLeave_data() {
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("partnerText");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: the leave passes
        // Leaving Th,out (Text4) is refused when it is not below Th,in (Text3); equal values are
        // refused too, as the 88/88 row shows.
        QTest::newRow("Th,out equal to Th,in") << "Text3"
                                               << "88"
                                               << "Text4"
                                               << "88"
                                               << "Th,OUT must be less than Th,IN";
        QTest::newRow("Th,out above Th,in") << "Text3"
                                            << "88"
                                            << "Text4"
                                            << "90"
                                            << "Th,OUT must be less than Th,IN";
        QTest::newRow("Th,out below Th,in") << "Text3"
                                            << "88"
                                            << "Text4"
                                            << "42"
                                            << "";
        // With Th,in still empty there is nothing to compare, so even Th,out 200 is accepted.
        QTest::newRow("Th,out before Th,in") << "Text3"
                                             << ""
                                             << "Text4"
                                             << "200"
                                             << "";
        // For the cold side the order is reversed: Tc,out (Text6) must be above Tc,in (Text5), and
        // 15 against 15 or 14.9 is refused.
        QTest::newRow("Tc,out equal to Tc,in") << "Text5"
                                               << "15"
                                               << "Text6"
                                               << "15"
                                               << "Tc,IN must be less than Tc,OUT";
        QTest::newRow("Tc,out below Tc,in") << "Text5"
                                            << "15"
                                            << "Text6"
                                            << "14.9"
                                            << "Tc,IN must be less than Tc,OUT";
        QTest::newRow("Tc,out above Tc,in") << "Text5"
                                            << "15"
                                            << "Text6"
                                            << "54.4"
                                            << "";
        // Leaving Wh at 0 raises no message, so the order checks cover only the temperature pairs.
        QTest::newRow("Wh zero passes") << "Text3"
                                        << ""
                                        << "Text1"
                                        << "0"
                                        << "";
    }
    void orderChecksRefuseTheLeave() {
        QFETCH(QString, partner);
        QFETCH(QString, partnerText);
        QFETCH(QString, checked);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // RecordedSeams keeps each message the window raises, with its text, title and icon, so
        // the checks read them after the click.
        RecordedSeams seams;
        // Problem 7 covers only Wh and Wc, so all four temperature fields are open for typing.
        Form8& w = openProblem("2", "7");
        showActive(w);
        if (QTest::currentTestFailed()) return;
        // The partner is set with setText, so it is never left and raises no check of its own.
        field(w, partner)->setText(partnerText);
        QLineEdit* f = field(w, checked);
        f->setFocus();
        // keyClicks types character by character, the way a user fills the field, and the next
        // line confirms the text arrived.
        QTest::keyClicks(f, typed);
        QCOMPARE(f->text(), typed);
        // The click takes focus away from the field, which runs its leave check; on a refusal the
        // click must have no effect.
        QTest::mouseClick(w.Command2, Qt::LeftButton); // "Clear" must not act on a refused leave
        // A zero wait followed by processEvents lets any event posted by the leave check or the
        // click be handled before the checks read the result.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        // An accepted leave raises no message, and Clear then empties every field, including the
        // one just typed.
        if (message.isEmpty()) {
            QVERIFY(seams.messages.isEmpty());
            QVERIFY(f->text().isEmpty()); // "Clear" acted
            return;
        }
        QCOMPARE(seams.messageTexts(), QStringList{message});
        QCOMPARE(seams.messages.first().title, QString("Error"));
        QCOMPARE(seams.messages.first().icon, common::MsgIcon::Critical);
        // A refused leave empties the offending field and puts focus back on it, so the user
        // retypes that value first.
        QVERIFY(f->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
        QCOMPARE(field(w, partner)->text(), partnerText); // "Clear" did not act
    }

    // Entering the pair in reverse order leaves Th,out 200 above Th,in 88 with no message, because
    // only leaving Th,out compares the two.
    void thInIsNotComparedAfterwards() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "7");
        showActive(w);
        if (QTest::currentTestFailed()) return;
        w.Text4->setFocus();
        QTest::keyClicks(w.Text4, "200");
        w.Text3->setFocus(); // leaves Th,out while Th,in is empty: passes
        QTest::keyClicks(w.Text3, "88");
        w.Text7->setFocus(); // Th,in carries no order check
        QCoreApplication::processEvents();
        QVERIFY(seams.messages.isEmpty());
        QCOMPARE(w.Text4->text(), QString("200"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Text7));
    }

    void inputsCompleteFocusesTheFirstGap_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("focus");
        // Problem 7 covers Wh and Wc, so the first open field is Th,in (Text3); problem 1 covers
        // UA and Th,in, so it is Wh (Text1).
        QTest::newRow("problem 7, all empty: Th,in") << "7" << QStringList{} << "Text3";
        QTest::newRow("problem 1, all empty: Wh") << "1" << QStringList{} << "Text1";
        // Every row matches a search that follows the tab order (Text1, 3, 4, 7, 2, 5, 6) and
        // skips covered fields.
        QTest::newRow("problem 1, only Tc,out empty")
            << "1" << QStringList{"Text1", "Text4", "Text2", "Text5"} << "Text6";
        QTest::newRow("problem 13, UA empty")
            << "13" << QStringList{"Text1", "Text3", "Text4", "Text2"} << "Text7";
        QTest::newRow("blanks count as empty")
            << "13" << QStringList{"Text1", "Text3", "Text4", "Text7"} << "Text2";
    }
    void inputsCompleteFocusesTheFirstGap() {
        QFETCH(QString, problem);
        QFETCH(QStringList, filled);
        QFETCH(QString, focus);
        RecordedSeams seams;
        Form8& w = openProblem("2", problem);
        showActive(w);
        if (QTest::currentTestFailed()) return;
        for (const QString& name : filled)
            field(w, name)->setText("5");
        // Text2 gets "5" when it is listed and two spaces otherwise, so in every row a field
        // holding only blanks counts as empty.
        w.Text2->setText(filled.contains("Text2") ? "5" : "  ");
        // The marker shows that an incomplete input stops Calculation before any result is
        // written.
        w.Label10->setText("before");
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(seams.messageTexts(), QStringList{"Please input all values!"});
        QCOMPARE(seams.messages.first().title, QString("Error"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field(w, focus)));
        QCOMPARE(w.Label10->text(), QString("before")); // nothing computed
        // Calling InputsComplete directly gives the same refusal as the button.
        QVERIFY(!w.InputsComplete());
    }

    void clearEmptiesFieldsAndFirstColumn() {
        // Problem 18 covers Wc (Text2) and Th,in, so its cover, Label29, reads "Unknown" before
        // Clear and must still read it after.
        Form8& w = openProblem("2", "18");
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        for (QLabel* l : w.firstResultColumn())
            l->setText("1.0");
        // The second column is shown and filled so the checks can tell that Clear leaves both its
        // texts and its visibility alone.
        for (QLabel* l : w.secondResultColumn()) {
            l->setText("2.0");
            l->show();
        }
        // Clear empties all seven fields and the first result column only.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        for (const QString& name : kFields)
            QVERIFY2(field(w, name)->text().isEmpty(), qPrintable(name));
        for (QLabel* l : w.firstResultColumn())
            QVERIFY(l->text().isEmpty());
        for (QLabel* l : w.secondResultColumn()) {
            QCOMPARE(l->text(), QString("2.0"));
            QVERIFY(shown(l));
        }
        QVERIFY(!shown(w.Text2)); // the covers stay
        QCOMPARE(w.Label29->text(), QString("Unknown"));
    }

    // Tab goes down the hot column, to UA, down the cold column, then through the buttons from the top.
    void tabOrderFollowsTheColumns() {
        Form8& w = openProblem("2", "1");
        const QStringList expected = {"Text1",    "Text3",    "Text4",    "Text7",    "Text2",
                                      "Text5",    "Text6",    "Command1", "Command5", "Command2",
                                      "Command3", "Command7", "Command4"};
        QStringList chain;
        // The focus chain also passes frames and labels, so only the names in the expected list
        // are recorded.
        QWidget* at = w.Text1;
        do {
            if (expected.contains(at->objectName())) chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != w.Text1 && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }

    void backDiscardsTheWindow() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "5");
        showActive(w);
        if (QTest::currentTestFailed()) return;
        // The QPointer becomes null once the window is deleted, which shows that Back deletes the
        // object and does not just hide it.
        QPointer<Form8> before(&w);
        QTest::mouseClick(w.Command7, Qt::LeftButton);
        QVERIFY(w.isHidden());
        // The window is unregistered at once, while its deletion waits for the event loop, so w
        // can still be read on the next line.
        QVERIFY(existingForm8() == nullptr);
        QVERIFY(w.Text8->text().isEmpty());
        flushDiscarded();
        QVERIFY(before.isNull());
        // form8() builds a new window whose Label1 is empty, because no problem has been set on it
        // yet.
        QVERIFY(form8().Label1->text().isEmpty()); // the next use is a fresh window
    }

    void closeRaisesCloseFlag() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "5");
        showActive(w);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(w.isHidden());
        // Close writes "1" into the hidden Text8 and keeps the window registered, while Back and
        // the close box leave Text8 empty and unregister it.
        QCOMPARE(w.Text8->text(), QString("1"));
        QCOMPARE(existingForm8(), &w); // the problem list discards it
    }

    void closeBoxUnloads() {
        Form8& w = openProblem("2", "5");
        w.show();
        // Closing by the title-bar box unregisters the window like Back; the object itself lives
        // on until cleanup flushes deferred deletions.
        w.close();
        QVERIFY(existingForm8() == nullptr);
        QVERIFY(w.Text8->text().isEmpty());
    }

    void nextTellsTheFlowRateWindow_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("twoSolutionProblem");
        // Problems 18 and 20 pass flag "1" and their number to Form2's Text6 and Text7; problem 5
        // passes "0" and leaves Text7 as it was.
        QTest::newRow("problem 18") << "18"
                                    << "1"
                                    << "18";
        QTest::newRow("problem 20") << "20"
                                    << "1"
                                    << "20";
        QTest::newRow("problem 5") << "5"
                                   << "0"
                                   << "untouched";
    }
    void nextTellsTheFlowRateWindow() {
        QFETCH(QString, problem);
        QFETCH(QString, flag);
        QFETCH(QString, twoSolutionProblem);
        RecordedSeams seams;
        Form8& w = openProblem("2", problem);
        // Text7 is preset, so the problem-5 row can show that Next does not write it at all.
        form2().Text7->setText("untouched");
        QString seenFlag, seenProblem;
        QPointer<Form2> shownWindow;
        // onModal runs while the flow-rate window is open, and its texts are copied there because
        // that window is discarded once it returns.
        seams.onModal = [&](QDialog& d) {
            auto* f2 = qobject_cast<Form2*>(&d);
            // A failed check inside the lambda returns only from the lambda; the test records the
            // failure and goes on to the comparisons after the click.
            QVERIFY(f2);
            shownWindow = f2;
            seenFlag = f2->Text6->text();
            seenProblem = f2->Text7->text();
            QCOMPARE(d.parentWidget(), static_cast<QWidget*>(&w)); // owned by this window
        };
        QTest::mouseClick(w.Command5, Qt::LeftButton); // every field empty: message, then Form2 all the same
        QCOMPARE(seams.messageTexts(), QStringList{"Please input all values!"});
        // modalWindows records class names, so exactly one Form2 was opened modally, even though
        // the input check had failed first.
        QCOMPARE(seams.modalWindows, QList<QString>{"orvane::Form2"});
        QCOMPARE(seenFlag, flag);
        QCOMPARE(seenProblem, twoSolutionProblem);
        // Returned without "Close": the flow-rate window is discarded, this one stays.
        QVERIFY(existingForm2() == nullptr);
        QCOMPARE(existingForm8(), &w);
        // Coming back without Close keeps this window registered and Text8 empty.
        QVERIFY(w.Text8->text().isEmpty());
    }

    void closeInTheFlowRateWindowClosesThisOne() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "5");
        w.show();
        // Clicking Form2's Close while it is modal shows the chain: the flow-rate window closes
        // and this window hides with Text8 at "1".
        seams.onModal = [](QDialog& d) {
            // The flow-rate window's own "Close" raises this window's flag and discards itself.
            auto* flowRates = qobject_cast<Form2*>(&d);
            QVERIFY(flowRates);
            QTest::mouseClick(flowRates->Command4, Qt::LeftButton);
        };
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QVERIFY(!existingForm2());
        QVERIFY(w.isHidden());
        QCOMPARE(w.Text8->text(), QString("1"));
    }

    // Reference texts: worked examples (problems 1, 18 and 20); the other rows by hand from the
    // relations, as the solver's tests show them.
    void calculationShowsTheOperatingPoint_data() {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("givens");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        const QLocale c = QLocale::c();
        // Problem 1's labels follow the caption order from Label10 (Wh) to Label24 (Tc,ave), e.g.
        // Label16 NTU 1.52 = 4.57 / 3 and Label17 Omega 0.8571 = 3 / 3.5.
        QTest::newRow("counter flow, problem 1")
            << "2"
            << "1" << QStringList{} << c
            << QStringList{"Label10=3.00",  "Label11=88.0", "Label12=42.0",   "Label14=4.57",
                           "Label15=137.9", "Label16=1.52", "Label17=0.8571", "Label18=0.6300",
                           "Label21=3.50",  "Label22=15.0", "Label23=54.4"};
        QTest::newRow("counter flow, problem 1, comma locale")
            << "2"
            << "1" << QStringList{} << QLocale(QLocale::German)
            << QStringList{"Label10=3,00",  "Label11=88,0",   "Label14=4,57",
                           "Label15=137,9", "Label17=0,8571", "Label18=0,6300"};
        // The second solution's labels follow the same order from Label32; entries with a leading
        // '-' name the second-column labels that stay hidden for this problem.
        QTest::newRow("counter flow, problem 18, two solutions")
            << "2"
            << "18" << QStringList{} << c
            << QStringList{"Label10=3.00", "Label21=1.08", "Label11=56.2", "Label15=42.63", "Label16=4.23",
                           "Label17=0.36", "Label19=9.3",  "Label20=9.3",  "Label24=34.7",  "Label12=42.0",
                           "Label14=4.57", "Label23=54.4", "Label41=3.49", "Label33=87.9",  "Label35=137.7",
                           "Label36=1.52", "Label37=0.86", "Label39=30.1", "Label40=30.1",  "-Label32",
                           "-Label42",     "-Label43"};
        QTest::newRow("counter flow, problem 20, two solutions")
            << "2"
            << "20" << QStringList{} << c
            << QStringList{"Label10=1.08",  "Label32=3.00",  "Label22=40.2", "Label42=15.0",
                           "Label15=49.70", "Label35=137.9", "Label24=47.3", "Label43=34.7",
                           "Label13=65.0",  "-Label33",      "-Label34",     "-Label41"};
        QTest::newRow("parallel flow, problem 18, second solution only")
            << "1"
            << "18" << QStringList{} << c
            << QStringList{"Label10=3.00", "Label41=3.49", "Label33=105.9", "-Label21", "-Label11"};
        // With Wh = Wc = 1.52 the NTU is UA / W = 4 / 1.52 = 2.63.
        QTest::newRow("counter flow, problem 7, Omega near 1")
            << "2"
            << "7" << QStringList{"Text3=64.4", "Text4=25", "Text5=10", "Text6=49.4", "Text7=4"} << c
            << QStringList{"Label10=1.52", "Label21=1.52", "Label16=2.63"};
        // With equal rates the temperature difference is the same at both ends, so LMTD = (98.1 -
        // 20.2) / (1 + 11.57 / 2.26) = 12.7, and Omega is 1.0000.
        QTest::newRow("balanced counter flow, problem 12, LMTD")
            << "2"
            << "12" << QStringList{"Text1=2.26", "Text2=2.26", "Text3=98.1", "Text5=20.2", "Text7=11.57"} << c
            << QStringList{"Label20=12.7", "Label17=1.0000"};
        // Wh 1 is the smaller rate, so NTU = UA / Wh = 70 / 1 = 70.00.
        QTest::newRow("cross flow both unmixed, NTU 70")
            << "5"
            << "12" << QStringList{"Text1=1", "Text2=1.001", "Text3=100", "Text5=20", "Text7=70"} << c
            << QStringList{"Label18=0.9331", "Label16=70.00"};
        // The target effectiveness lies above the relation at NTU 3 and 4 and below its maximum between.
        QTest::newRow("cross flow both mixed, problem 1, target between whole NTUs")
            << "6"
            << "1" << QStringList{"Text1=35.5", "Text4=69.75", "Text2=27.93", "Text5=33.71", "Text6=78.7"}
            << c << QStringList{"Label11=105.1", "Label14=83.79", "Label16=3.00", "Label18=0.6298"};
        // Effectiveness 0.96 needs NTU 24 (N/(1 + N) = 0.96), past the scan's whole NTUs 0 to 20.
        QTest::newRow("balanced counter flow, problem 4, NTU 24 past the scan")
            << "2"
            << "4" << QStringList{"Text1=4", "Text2=4", "Text3=80", "Text4=3.2", "Text5=0"} << c
            << QStringList{"Label14=96.00", "Label16=24.00", "Label18=0.9600", "Label23=76.8"};
        // The mean of table entries 44 and 45 put Th,in below Th,out (Q -0.1); the root between them
        // shows instead (as the solver's tests show it).
        QTest::newRow("parallel flow, problem 18, table mean on the wrong side")
            << "1"
            << "18" << QStringList{"Text1=1.9", "Text4=141", "Text5=131", "Text6=132", "Text7=0.00897"} << c
            << QStringList{"Label41=0.09", "Label33=141.0", "Label35=0.1",
                           "Label39=9.5",  "-Label21",      "-Label11"};
        // Wc 0.5 beside Wh 10 lies below the scan's tenth of Wh (as the solver's tests show it).
        QTest::newRow("counter flow, problem 16, Wc a twentieth of Wh")
            << "2"
            << "16" << QStringList{"Text1=10", "Text3=120", "Text4=115.7158", "Text6=105.6839", "Text7=1"}
            << c << QStringList{"Label21=0.50", "Label22=20.0", "Label15=42.8", "Label17=0.0500"};
    }
    void calculationShowsTheOperatingPoint() {
        QFETCH(QString, arrangement);
        QFETCH(QString, problem);
        QFETCH(QStringList, givens);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        // The locale is set before the window opens, so both "Test data" and the results are
        // written in it.
        QLocale::setDefault(locale);
        RecordedSeams seams;
        Form8& w = openProblem(arrangement, problem);
        // Rows with no givens use the window's test data; any other row types its own values into
        // the open fields.
        enterGivens(w, givens);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // An empty list shows that a successful calculation raises no message at all.
        QCOMPARE(seams.messageTexts(), QStringList{});
        COMPARE_SHOWN(w, expected);
        // A second press recomputes the same texts.
        QStringList first;
        // Both columns are read, hidden labels included, so a second press must neither change a
        // text nor write into the other column.
        for (QLabel* l : w.firstResultColumn() + w.secondResultColumn())
            first << l->text();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QStringList again;
        for (QLabel* l : w.firstResultColumn() + w.secondResultColumn())
            again << l->text();
        QCOMPARE(again, first);
    }

    void noSolutionEmptiesTheResults_data() {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QString>("problem");
        // Each row starts from the arrangement's test data and changes only the listed fields.
        QTest::addColumn<QStringList>("givens"); // applied after "Test data"
        QTest::addColumn<QString>("emptiedBox"); // empty: no box is emptied
        QTest::newRow("problem 2, Th,in below Tc,in") << "3"
                                                      << "2" << QStringList{"Text3=10", "Text5=15"} << "";
        QTest::newRow("parallel flow, problem 1, target out of reach")
            << "1"
            << "1" << QStringList{"Text4=42", "Text2=3.5"} << "";
        QTest::newRow("parallel flow, problem 14, positive first trial")
            << "1"
            << "14" << QStringList{"Text4=50"} << "";
        // In problems 18 and 20 a failure may empty one given box and put focus there: Wh for
        // problem 18 and Wc for problem 20.
        QTest::newRow("problem 18, Th,out below Tc,in") << "2"
                                                        << "18" << QStringList{"Text4=10"} << "Text1";
        QTest::newRow("problem 20, Tc,out above Th,in") << "2"
                                                        << "20" << QStringList{"Text3=50"} << "Text2";
        // Wc 0.25 with Q 138: Tc,in = 54.4 - 138/0.25 = -497.6 degC.
        QTest::newRow("counter flow, problem 3, Tc,in below absolute zero")
            << "2"
            << "3" << QStringList{"Text2=0.25"} << "";
        // Mirror states, the "hot" fluid heated by a negative duty: inlets swapped (Q -56.7), and
        // Th,out typed before Th,in so that no leave check compared them (Q -138.0).
        QTest::newRow("counter flow, problem 12, inlets swapped")
            << "2"
            << "12" << QStringList{"Text3=20", "Text5=50"} << "";
        QTest::newRow("counter flow, problem 13, Th,out typed before Th,in")
            << "2"
            << "13" << QStringList{"Text3=42", "Text4=88"} << "";
        QTest::newRow("problem 6, zero Wh") << "2"
                                            << "6" << QStringList{"Text1=0"} << "";
        // UA 0 is refused for both two-solution problems, without emptying Wh or Wc.
        QTest::newRow("problem 18, UA = 0 refused, Wh kept") << "2"
                                                             << "18" << QStringList{"Text7=0"} << "";
        QTest::newRow("problem 20, UA = 0 refused, Wc kept") << "2"
                                                             << "20" << QStringList{"Text7=0"} << "";
    }
    void noSolutionEmptiesTheResults() {
        QFETCH(QString, arrangement);
        QFETCH(QString, problem);
        QFETCH(QStringList, givens);
        QFETCH(QString, emptiedBox);
        RecordedSeams seams;
        Form8& w = openProblem(arrangement, problem);
        showActive(w);
        if (QTest::currentTestFailed()) return;
        // Test data runs first, so each row lists only the fields it changes.
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        enterGivens(w, givens);
        // Stale texts in the first column show that the failure path empties every result label.
        for (QLabel* l : w.firstResultColumn())
            l->setText("stale");
        const bool twoColumns = problem == "18" || problem == "20";
        // The second column is shown beforehand, so the failure path must hide it again.
        if (twoColumns)
            for (QLabel* l : w.secondResultColumn())
                l->show();
        QStringList boxesBefore;
        // The fields' texts are recorded in entryFields order, so the check below can show that
        // only the named box changed.
        for (QLineEdit* f : w.entryFields())
            boxesBefore << f->text();

        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams.messageTexts(), QStringList{"There is no solution"});
        QCOMPARE(seams.messages.first().title, QString("Error"));
        QCOMPARE(seams.messages.first().icon, common::MsgIcon::Critical);
        for (QLabel* l : w.firstResultColumn())
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        if (twoColumns)
            for (QLabel* l : w.secondResultColumn())
                QVERIFY2(!shown(l), qPrintable(l->objectName()));
        for (QLineEdit* f : w.entryFields()) {
            // indexOf maps each field back to its recorded text, which works because entryFields
            // lists the fields in the same order on each call.
            const QString before = boxesBefore[w.entryFields().indexOf(f)];
            QCOMPARE(f->text(), f->objectName() == emptiedBox ? QString() : before);
        }
        if (!emptiedBox.isEmpty())
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field(w, emptiedBox)));
    }

    // The arrangement of record is the arrangement window's box, not the shown copy.
    void arrangementIsReadFromTheArrangementWindow() {
        RecordedSeams seams;
        Form5& arrangements = form5();
        // Form5's Text1 says parallel flow while Label9 says counter flow; the counter-flow test
        // data then fail, showing which of the two the calculation reads.
        arrangements.Text1->setText("1"); // parallel flow cannot reach the counter-flow duty
        Form8& w = openProblem("2", "1");
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams.messageTexts(), QStringList{"There is no solution"});
        arrangements.Text1->setText("2");
        // Switching the arrangement window's box to counter flow lets the same window reach Th,in
        // 88.0 without reopening it.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Label11->text(), QString("88.0"));
        // Cleanup discards only Form8 and Form2, so the arrangement window is discarded and
        // deleted here.
        discardForm5();
        flushDiscarded();
    }

    // Every problem on every arrangement with its test data: numbers or the message, never nan/inf.
    void everyProblemOnEveryArrangementEndsCleanly() {
        RecordedSeams seams;
        // 8 arrangements × 21 problems gives 168 runs, each on its own fresh window with its own
        // test data.
        for (int arrangement = 1; arrangement <= 8; ++arrangement) {
            for (int problem = 1; problem <= 21; ++problem) {
                const QString row = QString("arrangement %1, problem %2").arg(arrangement).arg(problem);
                // Clearing the list each run makes the size check count only this run's messages:
                // at most one, the no-solution message.
                seams.messages.clear();
                Form8& w = openProblem(QString::number(arrangement), QString::number(problem));
                QTest::mouseClick(w.Command3, Qt::LeftButton);
                QTest::mouseClick(w.Command1, Qt::LeftButton);
                QVERIFY2(seams.messages.size() <= 1, qPrintable(row));
                for (QLabel* l : w.firstResultColumn() + w.secondResultColumn()) {
                    const QString t = l->text();
                    QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) &&
                                 !t.contains("inf", Qt::CaseInsensitive),
                             qPrintable(row + ": " + l->objectName() + " " + t));
                    // Labels are checked as numbers only after a successful run, and only when
                    // they are shown and not empty.
                    if (seams.messages.isEmpty() && shown(l) && !t.isEmpty())
                        QVERIFY2(common::isNumeric(t), qPrintable(row + ": " + l->objectName() + " " + t));
                }
                // Problems 18 and 20 may find one solution only; every other problem shows all 15.
                if (seams.messages.isEmpty() && problem != 18 && problem != 20)
                    for (QLabel* l : w.firstResultColumn())
                        QVERIFY2(!l->text().isEmpty(), qPrintable(row + ": " + l->objectName()));
            }
        }
    }

    void nextCalculatesBeforeTheFlowRateWindow() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "1");
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QString thInSeen;
        // The lambda reads Th,in while the flow-rate window is open, which shows Calculation ran
        // before Next opened it.
        seams.onModal = [&](QDialog&) { thInSeen = w.Label11->text(); };
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QCOMPARE(seams.messageTexts(), QStringList{});
        QCOMPARE(thInSeen, QString("88.0"));
    }

    // Picture 2, tile 1, "Test data", "Next", then "Close" in the flow-rate window: the flow-rate
    // window, this window and the problem list all close.
    void closeInTheFlowRateWindowReturnsToTheArrangements() {
        RecordedSeams seams;
        QStringList steps;
        seams.onModal = [&](QDialog& d) {
            // Each modal window is driven in turn: the problem list picks tile 1, this window
            // fills test data and presses Next, and the flow-rate window presses Close.
            if (auto* list = qobject_cast<Form10*>(&d)) {
                steps << "Form10";
                list->tileClick(1);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                steps << "Form8:" + general->Label1->text() + "/" + general->Label9->text();
                QTest::mouseClick(general->Command3, Qt::LeftButton);
                QTest::mouseClick(general->Command5, Qt::LeftButton);
            } else if (auto* flowRates = qobject_cast<Form2*>(&d)) {
                // "0" is the flag for a problem other than 18 or 20, and Th,in 88.0 shows the
                // calculation had run before the flow-rate window opened.
                steps << "Form2:" + flowRates->Text6->text() + "/" + form8().Label11->text();
                QTest::mouseClick(flowRates->Command4, Qt::LeftButton);
            }
        };
        Form5& arrangements = form5();
        arrangements.pictureClick(2);
        QCOMPARE(steps, (QStringList{"Form10", "Form8:1/2", "Form2:0/88.0"}));
        QCOMPARE(seams.messageTexts(), QStringList{});
        // Close in the flow-rate window unregisters both windows and hides the problem list.
        QVERIFY(!existingForm8());
        QVERIFY(!existingForm2());
        QVERIFY(form10().isHidden());
        // The problem list and the arrangement window outlive cleanup, so they are discarded here
        // and then deleted.
        discardForm10();
        discardForm5();
        flushDiscarded();
    }

    // The window opens in the middle of the screen, whatever the place of the problem list, in
    // its size of 14370 x 6240 twips. Across a screen narrower than the window (the offscreen
    // screen is 800 x 600 px) or down one lower, its left or top edge stands at the screen's, so
    // that "INPUT DATA" stays on the screen.
    void windowIsCentredOnTheScreen() {
        RecordedSeams seams;
        Form10& list = form10();
        // The problem list's Text1 carries the arrangement for the tile that opens this window.
        list.Text1->setText("2");
        list.show();
        // Moving the list near the corner shows that the window's position does not follow the
        // list.
        list.move(5, 5);
        QRect place;
        QRect outer;
        QPoint inputData;
        seams.onModal = [&](QDialog& d) {
            if (auto* general = qobject_cast<Form8*>(&d)) {
                // The window is shown here so its geometry and the frame's screen position can be
                // measured, then hidden again.
                general->show();
                place = general->geometry();
                outer = general->frameGeometry();
                inputData = general->Frame1->mapToGlobal(QPoint(0, 0));
                general->hide();
            }
        };
        // Tile 7 opens this window on problem 7 while the list sits in its corner.
        list.tileClick(7);
        list.hide();
        // At 15 twips per pixel the window is 958 × 416 px; on the 800 × 600 screen the left edge
        // is pinned to the screen's edge and the window is centred vertically.
        QCOMPARE(place.size(), QSize(14370 / 15, 6240 / 15));
        // The window frame is centred; its client area may lie off by the frame's border.
        constexpr int kFrameBorderPx = 8;
        const QRect available = list.screen()->availableGeometry();
        const QString where = QString("window at %1,%2, centre %3,%4")
                                  .arg(outer.left())
                                  .arg(outer.top())
                                  .arg(place.center().x())
                                  .arg(place.center().y());
        if (place.width() <= available.width()) {
            QVERIFY2(std::abs(place.center().x() - available.center().x()) <= kFrameBorderPx,
                     qPrintable(where));
        } else {
            QVERIFY2(outer.left() == available.left(), qPrintable(where));
        }
        if (place.height() <= available.height()) {
            QVERIFY2(std::abs(place.center().y() - available.center().y()) <= kFrameBorderPx,
                     qPrintable(where));
        } else {
            QVERIFY2(outer.top() == available.top(), qPrintable(where));
        }
        // The INPUT DATA frame's top-left corner must lie inside the available area in either
        // case.
        QVERIFY2(available.contains(inputData), qPrintable(where));
        discardForm10();
    }

    // Pictures of the window for a look at the layout: ORVANE_GRAB_DIR=/some/folder.
    // Ten characters (Q of a large exchanger) fit the first solution's labels and the second
    // solution's Q uncut; no label or caption overlaps another, and all stay inside the output frame.
    void tenCharacterResultsFitUncut() {
        Form8& w = openProblem("2", "18");
        const QString tenChars = QStringLiteral("8888888888");
        // The second solution's Q (Label35) joins the first column because it is the only
        // second-column label given this width check.
        QList<QLabel*> results = w.firstResultColumn() << w.Label35;
        // The second column is filled too, so the frame and overlap checks below run with every
        // label holding ten characters.
        for (QLabel* l : w.secondResultColumn())
            l->setText(tenChars);
        for (QLabel* l : results) {
            l->setText(tenChars);
            // Room is the contents width less the margin on both sides and the indent, the space a
            // QLabel leaves for its text.
            const int room = l->contentsRect().width() - 2 * l->margin() - l->indent();
            QVERIFY2(l->fontMetrics().horizontalAdvance(tenChars) <= room, qPrintable(l->objectName()));
        }
        const QList<QLabel*> all = w.Frame2->findChildren<QLabel*>();
        // Every label in the output frame is compared with every other, so each pair is checked in
        // both orders.
        for (QLabel* a : all) {
            QVERIFY2(w.Frame2->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QLabel* b : all)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " / " + b->objectName()));
        }
        // Pictures are saved only when the variable is set; otherwise the test checks the layout
        // alone.
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        if (!dir.isEmpty()) {
            w.show();
            QVERIFY(w.grab().save(dir + "/form8_ten_characters.png"));
        }
    }

    // Two solutions (worked examples of problems 18 and 20, counter flow): every shown result label
    // of both columns is as wide as the first column's and shows a value as long as "12345.67"
    // whole; the output frame holds them all, none covering another.
    void twoSolutionLabelsHoldLongValues_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("secondShown");
        // The second-column labels shown for each problem, in column order: problem 18 hides
        // Label32, 42 and 43, and problem 20 hides Label33, 34 and 41.
        QTest::newRow("problem 18") << "18"
                                    << QStringList{"Label33", "Label34", "Label35", "Label36", "Label37",
                                                   "Label38", "Label39", "Label40", "Label41"};
        QTest::newRow("problem 20") << "20"
                                    << QStringList{"Label32", "Label35", "Label36", "Label37", "Label38",
                                                   "Label39", "Label40", "Label42", "Label43"};
    }
    void twoSolutionLabelsHoldLongValues() {
        QFETCH(QString, problem);
        QFETCH(QStringList, secondShown);
        RecordedSeams seams;
        Form8& w = openProblem("2", problem);
        showActive(w);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams.messageTexts(), QStringList{});
        QStringList second;
        for (QLabel* l : w.secondResultColumn())
            if (shown(l)) second << l->objectName();
        // The exact list shows that no extra second-column label appears and that the order
        // matches the window's column order.
        QCOMPARE(second, secondShown);

        const QString longValue = QStringLiteral("12345.67");
        // Label10 gives the reference width that every shown result label in both columns must
        // match.
        const int width = w.Label10->width();
        for (QLabel* l : w.firstResultColumn() + w.secondResultColumn()) {
            if (!shown(l)) continue;
            l->setText(longValue);
            // The name goes into both sides so that a failed comparison names the label whose
            // width differs.
            QCOMPARE(l->objectName() + " " + QString::number(l->width()),
                     l->objectName() + " " + QString::number(width));
            const int room = l->contentsRect().width() - 2 * l->margin() - l->indent();
            QVERIFY2(l->fontMetrics().horizontalAdvance(longValue) <= room, qPrintable(l->objectName()));
        }
        // Both helpers return the names of offending widgets, so an empty list means every widget
        // is inside its frame and none overlaps another.
        QCOMPARE(layout::outsideTheirFrame(&w), QStringList{});
        QCOMPARE(layout::overlaps(&w), QStringList{});
    }

    // Capacity rates of 3 000 000 000 kW/K (the case, counter flow, problem 1 with the
    // test data scaled): UA "4571631004.86" is wider than its label. The label keeps the whole
    // text and draws it whole in a smaller font, never as other digits ("571631004.8").
    void wideResultsShowWhole() {
        RecordedSeams seams;
        Form8& w = openProblem("2", "1");
        // These are the test data with the rates multiplied by 10^9; UA scales with them to about
        // 4.57 × 10^9, and its two-decimal text runs to 13 characters.
        enterGivens(w, {"Text1=3000000000", "Text4=42", "Text2=3500000000", "Text5=15", "Text6=54.4"});
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(seams.messageTexts(), QStringList{});
        QCOMPARE(w.Label14->text(), QString("4571631004.86")); // the text
        auto* ua = qobject_cast<common::FittingLabel*>(w.Label14);
        QVERIFY(ua);
        // The full text is wider than the label in its own font, so the shrinking path is what the
        // checks below exercise.
        QVERIFY(ua->fontMetrics().horizontalAdvance(ua->text()) > ua->contentsRect().width());
        // drawn() reports what was painted: the text, the font, and whether the text appears
        // whole.
        const common::FittingLabel::Drawn drawn = ua->drawn();
        QVERIFY(drawn.whole);
        QCOMPARE(drawn.text, ua->text());
        QVERIFY(QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= ua->contentsRect().width());
        // every result label of the window shows its text whole
        for (QLabel* l : w.firstResultColumn()) {
            auto* fitting = qobject_cast<common::FittingLabel*>(l);
            QVERIFY2(fitting && fitting->drawn().whole, qPrintable(l->objectName() + " " + l->text()));
        }
        if (const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR"); !dir.isEmpty()) {
            w.show();
            QVERIFY(w.grab().save(dir + "/form8_wide_results.png"));
        }
    }

    // Every label a result table of the solver names is a label of the window's result controls,
    // so writing a result never meets a name the window lacks.
    void resultTablesNameOnlyTheWindowsLabels_data() {
        QTest::addColumn<QString>("table");
        // One row per solver table: the single-solution table, and the givens, first and second
        // tables of problems 18 and 20.
        for (const char* t : {"single solution", "problem 18 givens", "problem 18 first", "problem 18 second",
                              "problem 20 givens", "problem 20 first", "problem 20 second"})
            QTest::newRow(t) << QString(t);
    }

    void resultTablesNameOnlyTheWindowsLabels() {
        QFETCH(QString, table);
        Form8& w = openProblem("2", "18");
        // The single-solution table is the default; the loop switches to a problem-18 or
        // problem-20 table when the row's name matches.
        std::span<const GeneralResultRow> rows = kSingleSolutionResults;
        for (const auto& [name, results] : {std::pair{QString("problem 18"), &kProblem18Results},
                                            std::pair{QString("problem 20"), &kProblem20Results}}) {
            if (table == name + " givens") rows = results->givens;
            if (table == name + " first") rows = results->first;
            if (table == name + " second") rows = results->second;
        }
        // A table that is empty would make the check below pass trivially, so the test rejects it.
        QVERIFY(!rows.empty());
        // The solver's table is checked against the controls the window exposes; any row naming a
        // missing control comes back by name.
        const std::vector<std::string_view> missing = common::missingResultControls(w.controls(), rows);
        QStringList missingNames;
        for (std::string_view name : missing)
            missingNames << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        QCOMPARE(missingNames, QStringList{});
        // what a failed calculation writes and hides, too
        for (int problem : {1, 18, 20}) {
            // The names a failed calculation hides, and the controls it writes texts into, must
            // also be labels of this window.
            const GeneralResultTexts failure = GeneralFailureTexts(problem);
            for (std::string_view name : failure.hidden)
                QVERIFY2(qobject_cast<QLabel*>(common::controlOf(w.controls(), name)),
                         std::string(name).c_str());
            for (const common::ResultText& t : failure.shown)
                QVERIFY2(qobject_cast<QLabel*>(common::controlOf(w.controls(), t.control)),
                         std::string(t.control).c_str());
        }
    }

    // Each row of the solver's result tables and the window's place row of the same label: the
    // caption beside the label names the quantity the row writes there.
    void resultCaptionsNameTheirQuantities() {
        std::vector<testsupport::CaptionPlace> places;
        for (const form8_fields::ResultLabelPlace& r : form8_fields::kResults) {
            // Each place row gives its first-column label and caption; a second-column label,
            // where the row has one, gets the same caption.
            places.push_back({r.label.name, r.caption});
            if (r.second.member) places.push_back({r.second.name, r.caption});
        }
        const std::pair<const char*, std::span<const GeneralResultRow>> tables[] = {
            {"single solution", kSingleSolutionResults},     {"problem 18 givens", kProblem18Results.givens},
            {"problem 18 first", kProblem18Results.first},   {"problem 18 second", kProblem18Results.second},
            {"problem 20 givens", kProblem20Results.givens}, {"problem 20 first", kProblem20Results.first},
            {"problem 20 second", kProblem20Results.second},
        };
        QStringList misplaced;
        // misplacedResults returns one line per row whose caption does not match its quantity, and
        // each line is prefixed with the table's name.
        for (const auto& [name, rows] : tables)
            for (const QString& line :
                 testsupport::misplacedResults<OperatingPoint>(rows, places, kResultCaptions))
                misplaced << QString(name) + ", " + line;
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }

    void grabForInspection() {
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        // Without the variable there is nowhere to save the pictures, so the test is skipped
        // rather than passed.
        if (dir.isEmpty()) QSKIP("ORVANE_GRAB_DIR not set");
        RecordedSeams seams;
        Form8& w = openProblem("2", "18");
        w.show();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(w.grab().save(dir + "/form8_problem18.png"));
        // openProblem discards and deletes the problem-18 window, so w must not be used after this
        // line.
        Form8& w7 = openProblem("5", "7");
        w7.show();
        QTest::mouseClick(w7.Command3, Qt::LeftButton);
        QTest::mouseClick(w7.Command1, Qt::LeftButton);
        QVERIFY(w7.grab().save(dir + "/form8_problem7.png"));
    }
};

WINDOW_TEST_MAIN(TestForm8)
#include "test_form8.moc"
