// Condenser and evaporator windows through their real widgets: set-up per problem, leave checks,
// completeness, the worked examples, Clear and Test data, impossible inputs, Next and Back, and the
// keyboard (Tab order, Enter on buttons).
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include "common/ui/leave_guard.h"
#include "common/ui/shown_results.h"
#include "orvane/solver/engine/phase_change_problems.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>
#include <memory>

using namespace orvane;

using orvane::PhaseChangeWindow;

namespace {

// Qt Test suite that drives the condenser window Form6 and the evaporator window Form7 through
// their shared PhaseChangeWindow members and real widgets, clicks and keys. Every test opens a
// window with open(), which writes the problem number into Label7's caption and activates the
// window, then reads box and label texts, focus and visibility, and what the RecordedSeams object
// collected: message texts, titles and icons, and the names of modal windows. init builds a fresh
// recorder and sets the C locale; cleanup discards the solver and flow-rate windows and runs their
// deferred deletions, so each test function gets new windows. Most tests are data driven, with
// rows keyed on kCondenser or kEvaporator, and results are always read in the order of the
// window's own result table.
const QString kCondenser = QStringLiteral("condenser");
const QString kEvaporator = QStringLiteral("evaporator");

// Box texts by name, e.g. {{"Text3", "45"}, {"Text6", "50"}}.
using Texts = QList<std::pair<QString, QString>>;

// Any key other than kCondenser is taken as the evaporator. The tests expect nullptr here once
// Back, the close box or a Close on the flow-rate window has discarded the window.
PhaseChangeWindow* existing(const QString& which) {
    if (which == kCondenser) return existingForm6();
    return existingForm7();
}

// Next has a different name in each window (windowsCarryTheirCaptions checks Command3 in Form6 and
// Command2 in Form7). Any PhaseChangeWindow that is not a Form6 gets Command2.
QPushButton* nextButton(PhaseChangeWindow* w) {
    return w->findChild<QPushButton*>(qobject_cast<Form6*>(w) ? "Command3" : "Command2");
}

// The result is used without a null check, so every name in a data row must be a QLineEdit child
// of the window.
QLineEdit* box(PhaseChangeWindow* w, const QString& name) {
    return w->findChild<QLineEdit*>(name);
}

// The caption beside each quantity's result label, letter for letter as the two windows' designs
// list their results.
using solver::CondenserOperatingPoint;
using solver::EvaporatorOperatingPoint;
// Quantity-to-caption pairs used by resultCaptionsNameTheirQuantities: misplacedResults looks up
// each engine row's member pointer here and compares this caption with the window's caption for
// that row's label by exact string equality, so the double blanks must match. There are eleven
// entries, one for each result label Label13 to Label23.
const std::vector<testsupport::QuantityCaption<CondenserOperatingPoint>> kCondenserCaptions{
    {&CondenserOperatingPoint::tcon, "Tcon  [oC] ="},
    {&CondenserOperatingPoint::ua, "UA  [kW/K] ="},
    {&CondenserOperatingPoint::q, "Q  [kW] ="},
    {&CondenserOperatingPoint::ntu, "NTU ="},
    {&CondenserOperatingPoint::omega, "Omega  ="},
    {&CondenserOperatingPoint::effectiveness, "Effectiveness ="},
    {&CondenserOperatingPoint::dTfluids, "LMTD = dTfluids [oC] ="},
    {&CondenserOperatingPoint::wc, "Wc [kW/K] ="},
    {&CondenserOperatingPoint::tcIn, "Tc,in  [oC] ="},
    {&CondenserOperatingPoint::tcOut, "Tc,out  [oC] ="},
    {&CondenserOperatingPoint::tcAve, "Tc,ave  [oC] ="},
};
// Listed in the evaporator's label order; the order does not matter to the lookup, which searches
// by member pointer. The LMTD caption reads [K] here and [oC] in the condenser's list.
const std::vector<testsupport::QuantityCaption<EvaporatorOperatingPoint>> kEvaporatorCaptions{
    {&EvaporatorOperatingPoint::wh, "Wh [kW/K] ="},
    {&EvaporatorOperatingPoint::thIn, "Th,in  [oC] ="},
    {&EvaporatorOperatingPoint::thOut, "Th,out  [oC] ="},
    {&EvaporatorOperatingPoint::thAve, "Th,ave  [oC] ="},
    {&EvaporatorOperatingPoint::ua, "UA  [kW/K] ="},
    {&EvaporatorOperatingPoint::q, "Q  [kW] ="},
    {&EvaporatorOperatingPoint::ntu, "NTU ="},
    {&EvaporatorOperatingPoint::omega, "Omega  ="},
    {&EvaporatorOperatingPoint::effectiveness, "Effectiveness ="},
    {&EvaporatorOperatingPoint::dTfluids, "LMTD = dTfluids [K] ="},
    {&EvaporatorOperatingPoint::teva, "Teva  [oC] ="},
};

} // namespace

// seams is rebuilt in init and reset in cleanup, so the messages and modal windows a test checks
// are only those of its own run.
class TestForm6Form7 : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    // The window of the problem list's choice, shown and active.
    PhaseChangeWindow* open(const QString& which, const QString& problem) {
        // The static_cast gives the conditional a common pointer type; Form7* then converts to the
        // base on its own.
        PhaseChangeWindow* w = which == kCondenser ? static_cast<PhaseChangeWindow*>(&form6()) : &form7();
        // The problem is chosen before the window is shown; setUpHidesTheSoughtBox checks that by
        // then the sought box is hidden and its overlay shown.
        w->Label7->setCaption(problem);
        w->show();
        // Activation is needed for the focus, Tab and Enter tests. A window that does not become
        // active only produces a warning here, so the focus checks below wait with QTRY instead of
        // expecting focus at once.
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w)) qWarning("window did not become active");
        return w;
    }

    // setText moves no focus, so these values are placed without leaving a box by Tab, unlike
    // typeAndLeave.
    static void setTexts(PhaseChangeWindow* w, const Texts& texts) {
        for (const auto& [name, value] : texts)
            box(w, name)->setText(value);
    }

    // Types into a box and leaves it with Tab; waits until any refusal has been shown.
    static void typeAndLeave(QLineEdit* field, const QString& typed) {
        // Focus can arrive through the event loop, so the test waits for it before typing;
        // otherwise the keys would go nowhere and Tab would not leave this box.
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        // The refusal message is shown after the Tab, so the test waits until LeaveGuard reports
        // no pending refusal before callers read the recorder.
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
    }

    // Test data, then Calculation. Label15 is Q in the condenser and Th,out in the evaporator, and
    // a non-empty text shows the calculation wrote results. A failing QVERIFY only leaves this
    // helper, so callers check QTest::currentTestFailed() afterwards.
    static void fillResultsWithTestData(PhaseChangeWindow* w) {
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->Label15->text().isEmpty());
    }

    // The texts of the result labels in the order of the window's table (Label13 .. Label23).
    static QStringList resultTexts(PhaseChangeWindow* w) {
        // Each row holds a pointer to the label member, so the texts come out in table order. The
        // tests compare them with eleven-entry lists, which fits the eleven rows of each table.
        QStringList texts;
        for (const PhaseChangeResultPlace& row : w->windowTable().results)
            texts << (w->*row.label.member)->text();
        return texts;
    }

  private slots:
    // With the C locale, numbers show a decimal point; only the decimal-comma tests switch to
    // German.
    void init() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    // The flow-rate windows are discarded as well, since Next creates them. Flushing
    // DeferredDelete destroys the windows scheduled for deletion before the next test asks for new
    // ones, and the locale reset undoes any German setting.
    void cleanup() {
        discardForm6();
        discardForm7();
        discardForm3();
        discardForm9();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The two windows swap Label1 and Label5: in the condenser Label1 carries the window's name,
    // in the evaporator Label5 does.
    void windowsCarryTheirCaptions() {
        Form6& condenser = form6();
        QCOMPARE(condenser.windowTitle(), QString("Condenser"));
        QCOMPARE(condenser.Label1->text(), QString("Condenser"));
        QCOMPARE(condenser.Label5->text(), QString("Selected problem:"));
        QCOMPARE(condenser.Command3->text(), QString("Next"));
        Form7& evaporator = form7();
        QCOMPARE(evaporator.windowTitle(), QString("Evaporator"));
        QCOMPARE(evaporator.Label5->text(), QString("Evaporator"));
        QCOMPARE(evaporator.Label1->text(), QString("Selected problem:"));
        QCOMPARE(evaporator.Command2->text(), QString("Next"));
        // Buttons 1, 5, 6 and 7 and both frames have the same captions in the two windows.
        for (PhaseChangeWindow* w :
             {static_cast<PhaseChangeWindow*>(&condenser), static_cast<PhaseChangeWindow*>(&evaporator)}) {
            QCOMPARE(w->Command1->text(), QString("Calculation"));
            QCOMPARE(w->Command5->text(), QString("Test data"));
            QCOMPARE(w->Command6->text(), QString("Clear"));
            QCOMPARE(w->Command7->text(), QString("Back"));
            QCOMPARE(w->Frame5->title(), QString("INPUT DATA"));
            QCOMPARE(w->Frame1->title(), QString("OUTPUT DATA"));
        }
    }

    // Each entry box and result label with the caption on its left, letter for letter (the
    // double blanks included), and the headings and hints of the two frames.
    void captionsBesideTheirValues_data() {
        // Each captions entry pairs a box or result label with the text of the label that must
        // stand at its left on the same row.
        QTest::addColumn<QString>("which");
        QTest::addColumn<Texts>("captions"); // box or result label, caption at its left
        QTest::addColumn<QStringList>("inputTexts");
        QTest::addColumn<QStringList>("outputTexts");
        QTest::newRow("condenser")
            << kCondenser << Texts{{"Text3", "Tcon  [oC] ="},      {"Text2", "Wc [kW/K] ="},
                                   {"Text5", "Tc,in  [oC] ="},     {"Text6", "Tc,out  [oC] ="},
                                   {"Text7", "UA  [kW/K] ="},      {"Label13", "Tcon  [oC] ="},
                                   {"Label14", "UA  [kW/K] ="},    {"Label15", "Q  [kW] ="},
                                   {"Label16", "NTU ="},           {"Label17", "Omega  ="},
                                   {"Label18", "Effectiveness ="}, {"Label19", "LMTD = dTfluids [oC] ="},
                                   {"Label20", "Wc [kW/K] ="},     {"Label21", "Tc,in  [oC] ="},
                                   {"Label22", "Tc,out  [oC] ="},  {"Label23", "Tc,ave  [oC] ="}}
            << QStringList{"CONDENSING FLUID", "COLD FLUID", "(Tc,out>Tc,in)", "(Tc,out<Tcon)"}
            << QStringList{"CONDENSING FLUID", "COLD FLUID"};
        // The evaporator's heading reads "EVAPORATING  FLUID" with two blanks, and its texts are
        // compared exactly.
        QTest::newRow("evaporator") << kEvaporator << Texts{{"Text2", "Wh [kW/K] ="},
                                                            {"Text5", "Th,in  [oC] ="},
                                                            {"Text6", "Th,out  [oC] ="},
                                                            {"Text7", "UA  [kW/K] ="},
                                                            {"Text3", "Teva  [oC] ="},
                                                            {"Label13", "Wh [kW/K] ="},
                                                            {"Label14", "Th,in  [oC] ="},
                                                            {"Label15", "Th,out  [oC] ="},
                                                            {"Label16", "Th,ave  [oC] ="},
                                                            {"Label17", "UA  [kW/K] ="},
                                                            {"Label18", "Q  [kW] ="},
                                                            {"Label19", "NTU ="},
                                                            {"Label20", "Omega  ="},
                                                            {"Label21", "Effectiveness ="},
                                                            {"Label22", "LMTD = dTfluids [K] ="},
                                                            {"Label23", "Teva  [oC] ="}}
                                    << QStringList{"HOT FLUID", "EVAPORATING  FLUID", "(Th,out > Teva)",
                                                   "(Th,out < Th,in)"}
                                    << QStringList{"HOT FLUID", "EVAPORATING  FLUID"};
    }
    // Problem 1 is used only to have a window; the captions are checked whatever the set-up hides.
    void captionsBesideTheirValues() {
        QFETCH(QString, which);
        QFETCH(Texts, captions);
        QFETCH(QStringList, inputTexts);
        QFETCH(QStringList, outputTexts);
        PhaseChangeWindow* w = open(which, "1");
        // The unnamed label of the same row whose right edge is nearest the value's left edge.
        auto captionOf = [](QWidget* value) -> QString {
            QLabel* best = nullptr;
            for (QLabel* l : value->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const QRect g = l->geometry();
                if (!l->objectName().isEmpty() || g.top() != value->geometry().top() ||
                    g.right() >= value->geometry().left())
                    continue;
                if (!best || g.right() > best->geometry().right()) best = l;
            }
            // A value with no caption returns a marker text, so the mismatch is reported by
            // QCOMPARE instead of a crash.
            return best ? best->text() : QStringLiteral("<no caption>");
        };
        for (const auto& [name, caption] : captions) {
            QWidget* value = w->findChild<QWidget*>(name);
            // The name is checked first, so a missing widget fails with its name instead of a null
            // dereference in captionOf.
            QVERIFY2(value, qPrintable(name));
            QCOMPARE(captionOf(value), caption);
        }
        // Only labels directly inside the frame are collected; a heading nested one level deeper
        // would not be found.
        auto textsIn = [](QWidget* frame) {
            QStringList texts;
            for (QLabel* l : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                texts << l->text();
            return texts;
        };
        // contains, not equality: the frame may hold other labels besides the listed headings and
        // hints.
        const QStringList inFrame5 = textsIn(w->Frame5);
        for (const QString& t : inputTexts)
            QVERIFY2(inFrame5.contains(t), qPrintable(t));
        const QStringList inFrame1 = textsIn(w->Frame1);
        for (const QString& t : outputTexts)
            QVERIFY2(inFrame1.contains(t), qPrintable(t));
    }

    // For each problem, the box of the sought quantity and the overlay label that replaces it. The
    // two windows pair them differently: UA's overlay is Label9 in the condenser but Label11 in
    // the evaporator.
    void setUpHidesTheSoughtBox_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QString>("overlay");
        QTest::newRow("condenser 1 UA") << kCondenser << "1"
                                        << "Text7"
                                        << "Label9";
        QTest::newRow("condenser 2 Wc") << kCondenser << "2"
                                        << "Text2"
                                        << "Label10";
        QTest::newRow("condenser 3 Tcon") << kCondenser << "3"
                                          << "Text3"
                                          << "Label8";
        QTest::newRow("condenser 4 Tc,in") << kCondenser << "4"
                                           << "Text5"
                                           << "Label11";
        QTest::newRow("condenser 5 Tc,out") << kCondenser << "5"
                                            << "Text6"
                                            << "Label12";
        QTest::newRow("evaporator 1 UA") << kEvaporator << "1"
                                         << "Text7"
                                         << "Label11";
        QTest::newRow("evaporator 2 Wh") << kEvaporator << "2"
                                         << "Text2"
                                         << "Label8";
        QTest::newRow("evaporator 3 Teva") << kEvaporator << "3"
                                           << "Text3"
                                           << "Label12";
        QTest::newRow("evaporator 4 Th,in") << kEvaporator << "4"
                                            << "Text5"
                                            << "Label9";
        QTest::newRow("evaporator 5 Th,out") << kEvaporator << "5"
                                             << "Text6"
                                             << "Label10";
    }
    // Exactly one of the five boxes is hidden and exactly one overlay is shown, reading "Unknown"
    // in the hidden box's place; all boxes start empty and all eleven results are blank.
    void setUpHidesTheSoughtBox() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(QString, sought);
        QFETCH(QString, overlay);
        PhaseChangeWindow* w = open(which, problem);
        for (const QString& name : QStringList{"Text2", "Text3", "Text5", "Text6", "Text7"}) {
            QCOMPARE(box(w, name)->isHidden(), name == sought);
            QCOMPARE(box(w, name)->text(), QString());
        }
        for (const QString& name : QStringList{"Label8", "Label9", "Label10", "Label11", "Label12"}) {
            auto* l = w->findChild<QLabel*>(name);
            QCOMPARE(l->isHidden(), name != overlay);
            if (name != overlay) continue;
            QCOMPARE(l->text(), QString("Unknown"));
            QCOMPARE(l->geometry(), box(w, sought)->geometry()); // same place and size as its box
        }
        QCOMPARE(resultTexts(w), QStringList(11, QString()));
    }

    // Problem 6 is none of 1 to 5, so every numeric box stays shown and the overlay Label9 stays
    // hidden.
    void otherCaptionsPrepareNothing() {
        PhaseChangeWindow* w = open(kCondenser, "6");
        for (QLineEdit* field : w->findChildren<common::NumericField*>())
            QVERIFY(!field->isHidden());
        QVERIFY(w->Label9->isHidden());
    }

    // Test data, then Calculation: the texts of the worked examples; every label is written.
    void workedExamples_data() {
        // Each expected entry names a result label and the text it must show after Test data and
        // Calculation. Problem 1 rows list every label; rows for other problems list the sought
        // value and a few values that depend on it.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<QStringList>("expected");
        // The expected texts agree with each other: Q = 7.93 × (40 − 35) = 39.65, effectiveness
        // (40 − 35)/(45 − 35) = 0.5, UA × LMTD ≈ 5.50 × 7.2 ≈ 39.6 and Tc,ave (35 + 40)/2 = 37.5.
        QTest::newRow("condenser 1") << kCondenser << "1" << false
                                     << QStringList{"Label14=5.50", "Label15=39.65",  "Label16=0.693",
                                                    "Label17=0.0",  "Label18=0.5000", "Label19=7.2",
                                                    "Label23=37.5", "Label13=45.0",   "Label20=7.93",
                                                    "Label21=35.0", "Label22=40.0"};
        QTest::newRow("condenser 2") << kCondenser << "2" << false
                                     << QStringList{"Label20=7.93", "Label15=39.67"};
        QTest::newRow("condenser 3") << kCondenser << "3" << false
                                     << QStringList{"Label13=45.0", "Label16=0.694", "Label15=39.65"};
        QTest::newRow("condenser 4") << kCondenser << "4" << false
                                     << QStringList{"Label21=35.0", "Label15=39.68"};
        QTest::newRow("condenser 5") << kCondenser << "5" << false
                                     << QStringList{"Label22=40.0", "Label15=39.67"};
        QTest::newRow("condenser 1, decimal comma")
            << kCondenser << "1" << true
            << QStringList{"Label14=5,50", "Label15=39,65", "Label18=0,5000", "Label20=7,93"};
        // Likewise Q = 3.5 × (17.5 − 7) = 36.75 and effectiveness 10.5/14.5 ≈ 0.724, with 4.51 ×
        // 8.2 ≈ 36.9 matching Q at the shown precision.
        QTest::newRow("evaporator 1")
            << kEvaporator << "1" << false
            << QStringList{"Label17=4.51", "Label18=36.75", "Label19=1.288", "Label20=0.0", "Label22=8.2",
                           "Label13=3.50", "Label23=3.0",   "Label14=17.5",  "Label15=7.0"};
        QTest::newRow("evaporator 2")
            << kEvaporator << "2" << false << QStringList{"Label13=3.49", "Label18=36.69"};
        QTest::newRow("evaporator 3")
            << kEvaporator << "3" << false << QStringList{"Label23=3.0", "Label19=1.286", "Label18=36.75"};
        QTest::newRow("evaporator 4")
            << kEvaporator << "4" << false << QStringList{"Label14=17.5", "Label18=36.64", "Label22=8.1"};
        QTest::newRow("evaporator 5")
            << kEvaporator << "5" << false << QStringList{"Label15=7.0", "Label18=36.72", "Label16=12.3"};
        QTest::newRow("evaporator 1, decimal comma")
            << kEvaporator << "1" << true << QStringList{"Label17=4,51", "Label18=36,75", "Label14=17,5"};
    }
    // The German locale is set before the window opens, so the window writes decimal commas;
    // cleanup restores the C locale.
    void workedExamples() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(bool, decimalComma);
        QFETCH(QStringList, expected);
        if (decimalComma) QLocale::setDefault(QLocale(QLocale::German));
        PhaseChangeWindow* w = open(which, problem);
        fillResultsWithTestData(w);
        // A failure inside fillResultsWithTestData left only the helper, so the test stops here.
        if (QTest::currentTestFailed()) return;
        QVERIFY(seams->messages.isEmpty());
        COMPARE_SHOWN(*w, expected);
        for (const QString& text : resultTexts(w))
            QVERIFY2(!text.isEmpty(), "every result label is written");

        // An optional picture, taken only for problem 1 in the C locale when PHASECHANGE_GRAB is
        // set; whether it is saved is not checked.
        if (const QByteArray dir = qgetenv("PHASECHANGE_GRAB");
            !dir.isEmpty() && problem == "1" && !decimalComma)
            w->grab().save(QString::fromLocal8Bit(dir) + "/" + which + ".png");
    }

    // Every label a window's result table names is a label of its result controls, so writing a
    // result never meets a name the window lacks.
    void resultTablesNameOnlyTheWindowsLabels_data() {
        // One row per window, since each window is checked against its own engine result table.
        QTest::addColumn<QString>("which");
        QTest::newRow("condenser") << kCondenser;
        QTest::newRow("evaporator") << kEvaporator;
    }
    // missingResultControls lists the result controls named by the engine table that are absent
    // from w->controls(). The names are turned into a QStringList so a failure prints them.
    void resultTablesNameOnlyTheWindowsLabels() {
        QFETCH(QString, which);
        PhaseChangeWindow* w = open(which, "1");
        const std::vector<std::string_view> missing =
            which == kCondenser ? common::missingResultControls(w->controls(), solver::kCondenserResults)
                                : common::missingResultControls(w->controls(), solver::kEvaporatorResults);
        QStringList names;
        for (std::string_view name : missing)
            names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        QCOMPARE(names, QStringList{});
    }

    // Each result row of the engine and the window's place row of the same label: the caption
    // beside the label names the quantity the row writes there.
    void resultCaptionsNameTheirQuantities_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("condenser") << kCondenser;
        QTest::newRow("evaporator") << kEvaporator;
    }
    // The place rows come from the window's own table, paired as label name and caption, and
    // misplacedResults reports each engine row whose quantity lands beside another quantity's
    // caption. All found lines are joined into the failure message.
    void resultCaptionsNameTheirQuantities() {
        QFETCH(QString, which);
        PhaseChangeWindow* w = open(which, "1");
        std::vector<testsupport::CaptionPlace> places;
        for (const PhaseChangeResultPlace& row : w->windowTable().results)
            places.push_back({row.label.name, row.caption});
        const QStringList misplaced =
            which == kCondenser
                ? testsupport::misplacedResults(solver::kCondenserResults, places, kCondenserCaptions)
                : testsupport::misplacedResults(solver::kEvaporatorResults, places, kEvaporatorCaptions);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }

    // How a calculation ends decides what else changes: a refusal (found from the typed values
    // before anything is computed) leaves the shown results as they are, a failure after computing
    // started empties them; both show their message, title "Error".
    void refusalKeepsResultsFailureEmptiesThem_data() {
        // Each window is tried with a calculation that refuses and with one that fails.
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("refused");
        QTest::newRow("condenser, refused") << kCondenser << true;
        QTest::newRow("condenser, failed") << kCondenser << false;
        QTest::newRow("evaporator, refused") << kEvaporator << true;
        QTest::newRow("evaporator, failed") << kEvaporator << false;
    }
    // The design is copied from a real window's table with only calculate replaced, and a separate
    // window is built from it. Test data fills every box, so the blank-box check passes and the
    // replaced calculation decides the outcome. The shown list holds one text per table row, in
    // table order.
    void refusalKeepsResultsFailureEmptiesThem() {
        QFETCH(QString, which);
        QFETCH(bool, refused);
        // The window's own design with a calculation that ends as this row says.
        PhaseChangeWindowTable design = (which == kCondenser ? static_cast<PhaseChangeWindow*>(&form6())
                                                             : static_cast<PhaseChangeWindow*>(&form7()))
                                            ->windowTable();
        const Calculation refusal = [](PhaseChangeWindow&, int) {
            return common::Outcome<>::refusal("Refused");
        };
        const Calculation failure = [](PhaseChangeWindow&, int) { return common::Outcome<>::failure(); };
        design.calculate = refused ? refusal : failure;
        PhaseChangeWindow w(design, nullptr);
        w.Label7->setCaption("1");
        QTest::mouseClick(w.Command5, Qt::LeftButton); // Test data
        const QStringList shown{"45.0", "5.50", "39.65", "0.693", "0.0", "0.5000",
                                "7.2",  "7.93", "35.0",  "40.0",  "37.5"};
        for (std::size_t i = 0; i < design.results.size(); ++i)
            (w.*design.results[i].label.member)->setText(shown[static_cast<qsizetype>(i)]);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // A failure carries no text, and the window shows "There is no solution" for it; a refusal
        // shows its own text.
        QCOMPARE(seams->messageTexts(), QStringList{refused ? "Refused" : "There is no solution"});
        QCOMPARE(seams->messages.front().title, QString("Error"));
        QCOMPARE(resultTexts(&w), refused ? shown : QStringList(shown.size(), QString()));
    }

    // The hidden box receives test data but is never read: the sought value comes from the others.
    void hiddenBoxIsNeverRead() {
        PhaseChangeWindow* w = open(kCondenser, "3");
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text3->text(), QString("45"));
        w->Text3->setText("99");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Label13->text(), QString("45.0"));
    }

    // Each row fills some boxes by setText, then types into field and leaves it by Tab; message is
    // the one refusal expected, or empty when the box may be left.
    void leaveChecks_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<Texts>("others"); // set first, hidden boxes included
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: the focus leaves
        const QString tcIn = "Tc,IN must be less than Tc,OUT";
        const QString tcon = "Tc,OUT must be less than Tcon";
        const QString teva = "Teva must be less than Th,OUT";
        const QString thIn = "Th,OUT must be less than Th,IN";
        // Condenser rows show the leave rules: Tc,out below Tc,in is refused but equal passes, a
        // blank Tc,in skips the check, Tcon is compared only in problem 4, and leaving Tc,in is
        // never checked against Tc,out.
        QTest::newRow("c1 Tc,out below Tc,in") << kCondenser << "1" << Texts{{"Text5", "35"}} << "Text6"
                                               << "30" << tcIn;
        QTest::newRow("c1 Tc,out equal Tc,in") << kCondenser << "1" << Texts{{"Text5", "35"}} << "Text6"
                                               << "35"
                                               << "";
        QTest::newRow("c2 Tc,in blank") << kCondenser << "2" << Texts{} << "Text6"
                                        << "30"
                                        << "";
        QTest::newRow("c3 Tc,out below Tc,in") << kCondenser << "3" << Texts{{"Text5", "35"}} << "Text6"
                                               << "3" << tcIn;
        QTest::newRow("c1 Tcon not compared")
            << kCondenser << "1" << Texts{{"Text5", "35"}, {"Text3", "45"}} << "Text6"
            << "50"
            << "";
        QTest::newRow("c4 Tc,out above Tcon") << kCondenser << "4" << Texts{{"Text3", "45"}} << "Text6"
                                              << "50" << tcon;
        QTest::newRow("c4 Tc,out equal Tcon") << kCondenser << "4" << Texts{{"Text3", "45"}} << "Text6"
                                              << "45"
                                              << "";
        QTest::newRow("c4 Tcon blank") << kCondenser << "4" << Texts{{"Text5", "60"}} << "Text6"
                                       << "50"
                                       << "";
        QTest::newRow("c1 Tc,in not compared back") << kCondenser << "1" << Texts{{"Text6", "30"}} << "Text5"
                                                    << "35"
                                                    << "";
        // Evaporator rows: Teva above Th,out and Th,out above Th,in are refused, equal values
        // pass, and the check is skipped when the other box is blank or is the hidden sought box
        // (Text6 in problem 5, Text5 in problem 4).
        QTest::newRow("e1 Teva above Th,out") << kEvaporator << "1" << Texts{{"Text6", "7"}} << "Text3"
                                              << "8" << teva;
        QTest::newRow("e1 Teva equal Th,out") << kEvaporator << "1" << Texts{{"Text6", "7"}} << "Text3"
                                              << "7"
                                              << "";
        QTest::newRow("e1 Th,out blank") << kEvaporator << "1" << Texts{} << "Text3"
                                         << "8"
                                         << "";
        QTest::newRow("e4 Teva above Th,out") << kEvaporator << "4" << Texts{{"Text6", "7"}} << "Text3"
                                              << "8" << teva;
        QTest::newRow("e5 Th,out hidden") << kEvaporator << "5" << Texts{{"Text6", "7"}} << "Text3"
                                          << "8"
                                          << "";
        QTest::newRow("e1 Th,out above Th,in") << kEvaporator << "1" << Texts{{"Text5", "17.5"}} << "Text6"
                                               << "18" << thIn;
        QTest::newRow("e3 Th,out above Th,in") << kEvaporator << "3" << Texts{{"Text5", "17.5"}} << "Text6"
                                               << "18" << thIn;
        QTest::newRow("e2 Th,out equal Th,in") << kEvaporator << "2" << Texts{{"Text5", "17.5"}} << "Text6"
                                               << "17.5"
                                               << "";
        QTest::newRow("e2 Th,in blank") << kEvaporator << "2" << Texts{} << "Text6"
                                        << "18"
                                        << "";
        QTest::newRow("e4 Th,in hidden") << kEvaporator << "4" << Texts{{"Text5", "17.5"}} << "Text6"
                                         << "18"
                                         << "";
    }
    // When the box may be left, no message appears, focus moves on and the typed text stays; when
    // it is refused, one critical "Error" message appears, the box is emptied and focus returns to
    // it.
    void leaveChecks() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(Texts, others);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        PhaseChangeWindow* w = open(which, problem);
        setTexts(w, others);
        QLineEdit* f = box(w, field);
        typeAndLeave(f, typed);
        if (QTest::currentTestFailed()) return;
        if (message.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
            QVERIFY(!f->hasFocus());
            QCOMPARE(f->text(), typed);
            return;
        }
        QCOMPARE(seams->messageTexts(), QStringList{message});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QCOMPARE(f->text(), QString());
        QVERIFY(f->hasFocus());
    }

    // While a box fails its check, a clicked button shows the message and does nothing else.
    void refusedLeaveStopsTheClickedButton_data() {
        // The clicked button is named directly, so all four rows apply to the condenser (Command3
        // is the condenser's Next).
        QTest::addColumn<QString>("button");
        QTest::newRow("Clear") << "Command6";
        QTest::newRow("Test data") << "Command5";
        QTest::newRow("Back") << "Command7";
        QTest::newRow("Next") << "Command3";
    }
    // Typing leaves Text6 at 30 below Tc,in 35 with focus still in it; clicking a button takes
    // focus and triggers the check. Afterwards Text5 keeps 35, the window still exists and no
    // modal window was opened, so Clear, Back and Next did nothing beyond the refusal.
    void refusedLeaveStopsTheClickedButton() {
        QFETCH(QString, button);
        PhaseChangeWindow* w = open(kCondenser, "1");
        w->Text5->setText("35");
        w->Text6->setFocus();
        QTRY_VERIFY(w->Text6->hasFocus());
        QTest::keyClicks(w->Text6, "30");
        QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        QCOMPARE(seams->messageTexts(), QStringList{"Tc,IN must be less than Tc,OUT"});
        QCOMPARE(w->Text5->text(), QString("35"));
        QCOMPARE(w->Text6->text(), QString());
        QVERIFY(w->Text6->hasFocus());
        QCOMPARE(existingForm6(), w);
        QVERIFY(seams->modalWindows.isEmpty());
    }

    // Blank shown boxes: one message, the focus on the last blank box of the window's order, and
    // the results as they were.
    void completeness_data() {
        // The expected focus is the blank box the window's own order puts last, not the last one
        // in Tab order: in condenser problem 1 it is Text3, which Tab visits first.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("blank");
        QTest::addColumn<QString>("focus");
        QTest::newRow("condenser 1, Tc,in and Tcon")
            << kCondenser << "1" << QStringList{"Text5", "Text3"} << "Text3";
        QTest::newRow("condenser 3, Tc,out and Wc")
            << kCondenser << "3" << QStringList{"Text6", "Text2"} << "Text2";
        QTest::newRow("condenser 5, all")
            << kCondenser << "5" << QStringList{"Text2", "Text3", "Text5", "Text7"} << "Text3";
        QTest::newRow("evaporator 1, Teva and Wh")
            << kEvaporator << "1" << QStringList{"Text3", "Text2"} << "Text2";
        QTest::newRow("evaporator 2, UA and Th,out")
            << kEvaporator << "2" << QStringList{"Text7", "Text6"} << "Text6";
        QTest::newRow("evaporator 3, all")
            << kEvaporator << "3" << QStringList{"Text2", "Text5", "Text6", "Text7"} << "Text2";
    }
    // Two blanks count as blank. The earlier results are captured first, so a changed result list
    // would show the refused calculation still wrote something.
    void completeness() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(QStringList, blank);
        QFETCH(QString, focus);
        PhaseChangeWindow* w = open(which, problem);
        fillResultsWithTestData(w);
        if (QTest::currentTestFailed()) return;
        const QStringList before = resultTexts(w);
        for (const QString& name : blank)
            box(w, name)->setText("  ");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{"Please input all values!"});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QTRY_VERIFY(box(w, focus)->hasFocus());
        QCOMPARE(resultTexts(w), before);
    }

    // The condenser's Test data empties the results and its Clear keeps them; the evaporator the other way.
    void clearAndTestData_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("clearEmpties");
        QTest::addColumn<bool>("testDataEmpties");
        QTest::newRow("condenser") << kCondenser << false << true;
        QTest::newRow("evaporator") << kEvaporator << true << false;
    }
    // Clear always empties every numeric box. Results are filled again before Test data is
    // clicked, so its own effect on the results is what the second comparison sees.
    void clearAndTestData() {
        QFETCH(QString, which);
        QFETCH(bool, clearEmpties);
        QFETCH(bool, testDataEmpties);
        PhaseChangeWindow* w = open(which, "1");
        fillResultsWithTestData(w);
        if (QTest::currentTestFailed()) return;
        const QStringList results = resultTexts(w);

        QTest::mouseClick(w->Command6, Qt::LeftButton);
        for (QLineEdit* field : w->findChildren<common::NumericField*>())
            QCOMPARE(field->text(), QString());
        QCOMPARE(resultTexts(w), clearEmpties ? QStringList(11, QString()) : results);

        fillResultsWithTestData(w);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(resultTexts(w), testDataEmpties ? QStringList(11, QString()) : results);
        QVERIFY(seams->messages.isEmpty());
    }

    // With the German locale Test data writes decimal commas, also into the hidden sought box; a
    // whole number such as the evaporator's Teva 3 has no separator.
    void testDataUsesTheLocaleSeparator() {
        QLocale::setDefault(QLocale(QLocale::German));
        PhaseChangeWindow* w = open(kCondenser, "1");
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(w->Text2->text(), QString("7,93"));
        QCOMPARE(w->Text7->text(), QString("5,5")); // the hidden box too
        PhaseChangeWindow* e = open(kEvaporator, "1");
        QTest::mouseClick(e->Command5, Qt::LeftButton);
        QCOMPARE(e->Text5->text(), QString("17,5"));
        QCOMPARE(e->Text3->text(), QString("3"));
    }

    // Inputs outside the range of the relations: one message, every result emptied, no "nan".
    void impossibleInputs_data() {
        // Each row sets the four shown givens; the hidden sought box keeps its test-data value,
        // which the calculation does not read.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<Texts>("inputs");
        // Condenser: Text3 Tcon, Text2 Wc, Text5 Tc,in, Text6 Tc,out, Text7 UA.
        QTest::newRow("c1 Tc,out above Tcon")
            << kCondenser << "1"
            << Texts{{"Text3", "45"}, {"Text2", "7.93"}, {"Text5", "35"}, {"Text6", "50"}};
        // Here effectiveness is (45 − 35)/(45 − 35) = 1, which no finite NTU reaches.
        QTest::newRow("c1 Tc,out at Tcon")
            << kCondenser << "1"
            << Texts{{"Text3", "45"}, {"Text2", "7.93"}, {"Text5", "35"}, {"Text6", "45"}};
        QTest::newRow("c1 Tcon at Tc,in")
            << kCondenser << "1"
            << Texts{{"Text3", "35"}, {"Text2", "7.93"}, {"Text5", "35"}, {"Text6", "40"}};
        QTest::newRow("c1 Tc,out at Tc,in")
            << kCondenser << "1"
            << Texts{{"Text3", "45"}, {"Text2", "7.93"}, {"Text5", "35"}, {"Text6", "35"}};
        QTest::newRow("c1 Wc 0") << kCondenser << "1"
                                 << Texts{{"Text3", "45"}, {"Text2", "0"}, {"Text5", "35"}, {"Text6", "40"}};
        QTest::newRow("c2 Tc,out at Tcon")
            << kCondenser << "2"
            << Texts{{"Text3", "45"}, {"Text7", "5.5"}, {"Text5", "35"}, {"Text6", "45"}};
        QTest::newRow("c2 Tc,out at Tc,in")
            << kCondenser << "2"
            << Texts{{"Text3", "45"}, {"Text7", "5.5"}, {"Text5", "35"}, {"Text6", "35"}};
        QTest::newRow("c2 UA 0") << kCondenser << "2"
                                 << Texts{{"Text3", "45"}, {"Text7", "0"}, {"Text5", "35"}, {"Text6", "40"}};
        // The smallest subnormal Wc: Q = Wc x 0.1 underflows to 0 (showed UA 0.00 and Q 0.00).
        QTest::newRow("c1 duty underflows")
            << kCondenser << "1"
            << Texts{{"Text3", "35.2"}, {"Text2", "4.9e-324"}, {"Text5", "35"}, {"Text6", "35.1"}};
        QTest::newRow("c3 Wc 0") << kCondenser << "3"
                                 << Texts{{"Text7", "5.5"}, {"Text2", "0"}, {"Text5", "35"}, {"Text6", "40"}};
        // NTU 400/1 = 400 makes e^-400 far smaller than the spacing of doubles near 1, so 1 −
        // e^-400 is exactly 1.
        QTest::newRow("c4 effectiveness rounds to 1")
            << kCondenser << "4" << Texts{{"Text7", "400"}, {"Text2", "1"}, {"Text3", "45"}, {"Text6", "40"}};
        // The cold stream on the wrong side of Tcon (c5 showed Q -86.47 and LMTD -8.6).
        QTest::newRow("c3 Tc,out below Tc,in")
            << kCondenser << "3" << Texts{{"Text7", "10"}, {"Text2", "5"}, {"Text5", "50"}, {"Text6", "40"}};
        QTest::newRow("c4 Tc,out at Tcon")
            << kCondenser << "4"
            << Texts{{"Text7", "5.5"}, {"Text2", "7.93"}, {"Text3", "45"}, {"Text6", "45"}};
        // Tc,in = Tcon - (Tcon - Tc,out) e^NTU: about -4.85e8 degC at NTU 20.
        QTest::newRow("c4 Tc,in below absolute zero")
            << kCondenser << "4" << Texts{{"Text7", "20"}, {"Text2", "1"}, {"Text3", "45"}, {"Text6", "44"}};
        QTest::newRow("c5 Tc,in above Tcon")
            << kCondenser << "5" << Texts{{"Text7", "10"}, {"Text2", "5"}, {"Text3", "30"}, {"Text5", "50"}};
        QTest::newRow("c5 UA 0") << kCondenser << "5"
                                 << Texts{
                                        {"Text7", "0"}, {"Text2", "7.93"}, {"Text3", "45"}, {"Text5", "35"}};
        // Evaporator: Text3 Teva, Text2 Wh, Text5 Th,in, Text6 Th,out, Text7 UA.
        QTest::newRow("e1 Th,out at Th,in")
            << kEvaporator << "1"
            << Texts{{"Text3", "3"}, {"Text2", "3.5"}, {"Text5", "17.5"}, {"Text6", "17.5"}};
        QTest::newRow("e1 Teva above Th,out")
            << kEvaporator << "1"
            << Texts{{"Text3", "10"}, {"Text2", "3.5"}, {"Text5", "17.5"}, {"Text6", "7"}};
        QTest::newRow("e2 Teva at Th,out")
            << kEvaporator << "2"
            << Texts{{"Text3", "7"}, {"Text7", "4.5"}, {"Text5", "17.5"}, {"Text6", "7"}};
        QTest::newRow("e1 Wh 0") << kEvaporator << "1"
                                 << Texts{{"Text3", "3"}, {"Text2", "0"}, {"Text5", "17.5"}, {"Text6", "7"}};
        QTest::newRow("e2 UA 0") << kEvaporator << "2"
                                 << Texts{{"Text3", "3"}, {"Text7", "0"}, {"Text5", "17.5"}, {"Text6", "7"}};
        // The smallest subnormal UA: Wh = UA / 2.674 rounds to 0 and so does Q (showed Wh 0.00, Q 0.00).
        QTest::newRow("e2 duty underflows")
            << kEvaporator << "2"
            << Texts{{"Text3", "3"}, {"Text7", "4.9e-324"}, {"Text5", "17.5"}, {"Text6", "4"}};
        // The test data with the smallest subnormal UA pasted: Q = 5e-323 kW (showed Wh 0.00, Q 0.00).
        QTest::newRow("e2 subnormal duty after test data")
            << kEvaporator << "2"
            << Texts{{"Text3", "3"}, {"Text7", "4.9e-324"}, {"Text5", "17.5"}, {"Text6", "7"}};
        QTest::newRow("e3 Wh 0") << kEvaporator << "3"
                                 << Texts{
                                        {"Text7", "4.5"}, {"Text2", "0"}, {"Text5", "17.5"}, {"Text6", "7"}};
        // The same as the condenser's row: UA 400 with Wh 1 gives an effectiveness that rounds to
        // exactly 1.
        QTest::newRow("e4 effectiveness rounds to 1")
            << kEvaporator << "4" << Texts{{"Text7", "400"}, {"Text2", "1"}, {"Text3", "3"}, {"Text6", "7"}};
        // The hot stream on the wrong side of Teva.
        QTest::newRow("e3 Th,out above Th,in")
            << kEvaporator << "3"
            << Texts{{"Text7", "4.5"}, {"Text2", "3.5"}, {"Text5", "7"}, {"Text6", "17.5"}};
        QTest::newRow("e4 Teva above Th,out")
            << kEvaporator << "4"
            << Texts{{"Text7", "4.5"}, {"Text2", "3.5"}, {"Text3", "10"}, {"Text6", "7"}};
        // Teva = Th,in - (Th,in - Th,out)/(1 - e^-NTU): about -287.8 degC at NTU 0.035.
        QTest::newRow("e3 Teva below absolute zero")
            << kEvaporator << "3"
            << Texts{{"Text7", "0.035"}, {"Text2", "1"}, {"Text5", "17.5"}, {"Text6", "7"}};
        QTest::newRow("e5 Teva above Th,in")
            << kEvaporator << "5"
            << Texts{{"Text7", "4.5"}, {"Text2", "3.5"}, {"Text3", "20"}, {"Text5", "17.5"}};
        QTest::newRow("e5 UA 0") << kEvaporator << "5"
                                 << Texts{
                                        {"Text7", "0"}, {"Text2", "3.5"}, {"Text3", "3"}, {"Text5", "17.5"}};
    }
    // Test data and Calculation run first, so emptied results show the failed calculation cleared
    // earlier ones, not that none were written.
    void impossibleInputs() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(Texts, inputs);
        PhaseChangeWindow* w = open(which, problem);
        fillResultsWithTestData(w); // earlier results that must not survive
        if (QTest::currentTestFailed()) return;
        setTexts(w, inputs);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{"There is no solution"});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QCOMPARE(resultTexts(w), QStringList(11, QString()));
    }

    // The test data with a tiny UA: a duty far below the shown 0.01 kW but a normal number is
    // answered. By hand: the sought end stays at the given one and dTfluids = Q/UA is the distance
    // of the stream's other end from the phase-change temperature (45 - 35, 7 - 3).
    void tinyNormalDutyIsAnswered_data() {
        // Each row replaces the test data's UA with a tiny normal number and lists the texts
        // expected with no message.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("UA");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("condenser 5, UA 1e-15")
            << kCondenser << "5"
            << "1e-15" << QStringList{"Label15=0.00", "Label22=35.0", "Label19=10.0"};
        QTest::newRow("evaporator 4, UA 1e-17")
            << kEvaporator << "4"
            << "1e-17" << QStringList{"Label18=0.00", "Label14=7.0", "Label22=4.0"};
    }
    // The message list must be empty: a tiny duty is not treated as an impossible input.
    void tinyNormalDutyIsAnswered() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(QString, UA);
        QFETCH(QStringList, expected);
        PhaseChangeWindow* w = open(which, problem);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        w->Text7->setText(UA);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{});
        COMPARE_SHOWN(*w, expected);
    }

    // Every combination of hostile givens ends either in eleven finite texts or in the message
    // with the results emptied.
    void hostileGivens_data() {
        // One row per window; the problems are looped inside the test.
        QTest::addColumn<QString>("which");
        for (const QString& which : {kCondenser, kEvaporator})
            QTest::newRow(qPrintable(which)) << which;
    }
    // Every window is discarded before each problem, so each problem's set-up starts from a new
    // window. Calculation is called through Command1_Click directly, and the recorder's messages
    // are cleared before each combination so only that combination's outcome is checked.
    void hostileGivens() {
        QFETCH(QString, which);
        const QStringList values{"0", "1e-320", "35", "1e308"};
        for (const QString problem : {"1", "2", "3", "4", "5"}) {
            discardForm6();
            discardForm7();
            PhaseChangeWindow* w = open(which, problem);
            QList<QLineEdit*> givens;
            for (auto* field : w->findChildren<common::NumericField*>())
                if (!field->isHidden()) givens << field;
            QCOMPARE(givens.size(), 4);
            // Two bits of the combination pick each box's value. Combination 228 is binary
            // 11100100, so boxes 0 to 3 get "0", "1e-320", "35" and "1e308"; 4 values over 4 boxes
            // give 256 combinations.
            for (int combination = 0; combination < 256; ++combination) {
                for (int i = 0; i < 4; ++i)
                    givens[i]->setText(values[(combination >> (2 * i)) & 3]);
                seams->messages.clear();
                w->Command1_Click();
                const QStringList texts = resultTexts(w);
                // With no message all eleven texts must be non-empty and contain neither "nan" nor
                // "inf"; otherwise the only message is "There is no solution" and all eleven
                // results are empty.
                if (seams->messages.isEmpty()) {
                    for (const QString& t : texts)
                        QVERIFY2(!t.isEmpty() && !t.contains("nan") && !t.contains("inf"), qPrintable(t));
                } else {
                    QCOMPARE(seams->messageTexts(), QStringList{"There is no solution"});
                    QCOMPARE(texts, QStringList(11, QString()));
                }
            }
        }
    }

    // Next: the Calculation, then the flow-rate window owned by this one; "Close" there closes
    // this window too; the flow-rate window is fresh for every Next.
    void next_data() {
        // closeFlag is the text written into the flow-rate window's Text8: "1" asks to close, and
        // the Back rows write "0".
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("closeFlag");
        QTest::newRow("condenser, Close") << kCondenser << "1";
        QTest::newRow("condenser, Back") << kCondenser << "";
        QTest::newRow("evaporator, Close") << kEvaporator << "1";
        QTest::newRow("evaporator, Back") << kEvaporator << "";
    }
    // The hook runs while the flow-rate window is open: it records Q (Label15 in the condenser,
    // Label18 in the evaporator), the dialog's parent and Text8 as found, then sets Text8 so the
    // window's return decides what happens to the host window.
    void next() {
        QFETCH(QString, which);
        QFETCH(QString, closeFlag);
        PhaseChangeWindow* w = open(which, "1");
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QString seenResult;
        QWidget* owner = nullptr;
        QString flagOnEntry = "unset";
        seams->onModal = [&](QDialog& d) {
            seenResult = (which == kCondenser ? w->Label15 : w->Label18)->text(); // Q, calculated first
            owner = d.parentWidget();
            auto* flag = d.findChild<QLineEdit*>("Text8");
            flagOnEntry = flag->text();
            flag->setText(closeFlag.isEmpty() ? "0" : closeFlag);
        };
        QTest::mouseClick(nextButton(w), Qt::LeftButton);
        const QString flowRates = which == kCondenser ? "Form3" : "Form9";
        // Exactly one modal window was opened, the one matching the host window, and Q already
        // held the worked value when it opened, so Calculation ran first.
        QCOMPARE(seams->modalWindows, QList<QString>{"orvane::" + flowRates});
        QCOMPARE(seenResult, which == kCondenser ? QString("39.65") : QString("36.75"));
        QCOMPARE(owner, w);
        QCOMPARE(flagOnEntry, QString());
        // The flow-rate window is discarded after it returns, in both the Close and the Back case.
        QVERIFY(existingForm3() == nullptr && existingForm9() == nullptr);
        if (closeFlag == "1") {
            QVERIFY(existing(which) == nullptr);
            QVERIFY(w->isHidden());
            return;
        }
        // After a Back the host window stays shown with its inputs and results as before.
        QCOMPARE(existing(which), w);
        QVERIFY(!w->isHidden());
        QCOMPARE(w->Text2->text(), which == kCondenser ? QString("7.93") : QString("3.5"));
        QVERIFY(!w->Label15->text().isEmpty());

        // A later Next opens a fresh flow-rate window (its CloseFlag empty again).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(nextButton(w), Qt::LeftButton);
        QCOMPARE(seams->modalWindows.size(), 2);
        // Only the second window's hook run could reset flagOnEntry, so an empty value again shows
        // a fresh flow-rate window.
        QCOMPARE(flagOnEntry, QString());
    }

    // With blank boxes the Calculation part of Next shows its completeness message, but the
    // flow-rate window opens anyway and the results stay empty.
    void nextWithBlankBoxesStillOpensTheFlowRateWindow() {
        PhaseChangeWindow* w = open(kEvaporator, "2");
        QTest::mouseClick(nextButton(w), Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{"Please input all values!"});
        QCOMPARE(seams->modalWindows, QList<QString>{"orvane::Form9"});
        QCOMPARE(resultTexts(w), QStringList(11, QString()));
    }

    void backDiscardsTheWindow_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("condenser") << kCondenser;
        QTest::newRow("evaporator") << kEvaporator;
    }
    // Back hides the window and discards it. After the deferred deletion runs, the next open
    // builds a new window: Text5, hidden for problem 4, is shown again, and problem 2 hides Text2.
    void backDiscardsTheWindow() {
        QFETCH(QString, which);
        PhaseChangeWindow* w = open(which, "4");
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(existing(which) == nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next selection gets a fresh window with every box shown.
        PhaseChangeWindow* fresh = open(which, "2");
        QVERIFY(!fresh->Text5->isHidden());
        QVERIFY(fresh->Text2->isHidden());
    }

    // Tab walks the shown boxes column by column as they stand (left column top down, then the
    // right), then the buttons.
    void tabWalksColumnByColumn_data() {
        // Each order lists the widgets reached by successive Tabs from the first; the hidden
        // sought box is skipped.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("condenser 5, Tc,out sought")
            << kCondenser << "5" << QStringList{"Text3", "Text7", "Text2", "Text5", "Command1"};
        QTest::newRow("condenser 1, UA sought, then the buttons")
            << kCondenser << "1" << QStringList{"Text3",    "Text2",    "Text5",    "Text6",   "Command1",
                                                "Command3", "Command6", "Command5", "Command7"};
        QTest::newRow("condenser 3, Tcon sought")
            << kCondenser << "3" << QStringList{"Text7", "Text2", "Text5", "Text6", "Command1"};
        QTest::newRow("evaporator 4, Th,in sought")
            << kEvaporator << "4" << QStringList{"Text2", "Text6", "Text3", "Text7", "Command1"};
        QTest::newRow("evaporator 1, UA sought, then the buttons")
            << kEvaporator << "1" << QStringList{"Text2",    "Text5",    "Text6",    "Text3",   "Command1",
                                                 "Command2", "Command6", "Command5", "Command7"};
    }
    // Focus is set with TabFocusReason and awaited before the walk; each Tab is sent to the widget
    // focused at that moment, so the walk follows the real focus chain.
    void tabWalksColumnByColumn() {
        QFETCH(QString, which);
        QFETCH(QString, problem);
        QFETCH(QStringList, order);
        PhaseChangeWindow* w = open(which, problem);
        box(w, order.first())->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusedName(), order.first());
        QStringList walked{focusedName()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedName();
        }
        QCOMPARE(walked, order);
        QVERIFY(seams->messages.isEmpty());
    }

    // Enter in a box presses no button; Enter on the focused "Test data" and Return on the focused
    // "Calculation" press them (condenser problem 1, worked example: UA 5.50).
    void enterPressesTheFocusedButton() {
        // Return and keypad Enter in Text3 do nothing: no message shows (Calculation on blank
        // boxes would ask for all values), Text2 stays empty (Test data did not run) and the
        // window still exists. On focused buttons, keypad Enter runs Test data and Return runs
        // Calculation, which writes UA 5.50, and focus stays on Calculation.
        PhaseChangeWindow* w = open(kCondenser, "1");
        w->Text3->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusedName(), QString("Text3"));
        QTest::keyClick(w->Text3, Qt::Key_Return);
        QTest::keyClick(w->Text3, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(seams->messages.isEmpty()); // "Calculation" would ask for all values
        QCOMPARE(w->Text2->text(), QString());
        QCOMPARE(existingForm6(), w);

        w->Command5->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Command5, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w->Text2->text(), QString("7.93"));
        w->Command1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Command1, Qt::Key_Return);
        QCOMPARE(w->Label14->text(), QString("5.50"));
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(focusedName(), QString("Command1"));
    }

    // Escape does nothing; the close box unloads the window like Back.
    void escapeAndCloseBox() {
        // After Escape the window is still shown; close() returns true and leaves no condenser
        // window, as Back does.
        PhaseChangeWindow* w = open(kCondenser, "1");
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isHidden());
        QVERIFY(w->close());
        QVERIFY(existingForm6() == nullptr);
    }

    // Pictures of both windows with the test data computed, for a look at the layout, when
    // ORVANE_GRAB_DIR names a folder.
    void grabForInspection() {
        // Skipped when the variable is empty. Each picture is taken after a 50 ms wait, and each
        // window is discarded and deleted before the next open so every problem starts on a new
        // window; whether a picture is saved is not checked.
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("ORVANE_GRAB_DIR not set");
        for (const QString& which : {kCondenser, kEvaporator}) {
            for (const QString problem : {"1", "3"}) {
                PhaseChangeWindow* w = open(which, problem);
                fillResultsWithTestData(w);
                QTest::qWait(50);
                w->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir, which, problem));
                discardForm6();
                discardForm7();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
};

WINDOW_TEST_MAIN(TestForm6Form7)
#include "test_form6_form7.moc"
