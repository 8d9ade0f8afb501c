// The 38 input fields of the problem windows through the real widgets: typing filter with beeps,
// the next-problem button, click-to-clear with its hint, and the checks on leaving.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/input_fields.h"
#include "brumel/shell/frmmain_main_window.h"
#include "tests/brumel/brumel_window_test.h"
#include "tests/common/window_test_support.h"

#include <QLabel>
#include <QMdiArea>
#include <QtTest>
#include <memory>

using namespace brumel;
using namespace brumel::test;

namespace {

// Opens `window` as navigation does and returns its field.
InputField* openField(const QString& window, const QString& field) {
    ProblemWindow& w = problemWindow(window);
    openWindow(w, OpenOrder::ShowMoveFocus);
    return w.findChild<InputField*>(field);
}

// A Problem 1 window showing `heatCapacity` in its lbl10, as a calculation leaves it.
void showProblem1HeatCapacity(ProblemWindow& problem1, const QString& heatCapacity) {
    showResult(problem1, "lbl10", heatCapacity);
}

} // namespace

class FieldsTest : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // The table against the windows: every field exists once, in its frame, with its initial text.
    void everyFieldStandsInItsWindow() {
        QCOMPARE(int(inputFieldTable().size()), 38);
        for (const InputFieldRow& row : inputFieldTable()) {
            ProblemWindow& w = problemWindow(row.window);
            const QList<InputField*> found = w.findChildren<InputField*>(row.name);
            QVERIFY2(found.size() == 1, row.name);
            QCOMPARE(found.first()->text(), QString(row.initialText));
            auto* frame = qobject_cast<QGroupBox*>(found.first()->parentWidget());
            QVERIFY(frame);
            QCOMPARE(frame->title(), QString(inputFrameTitle(row.window)));
            auto* caption = frame->findChild<QLabel*>(QString("lbl") + row.name);
            QVERIFY(caption);
            QCOMPARE(caption->text(), QString(row.caption));
            QVERIFY(frame->rect().contains(found.first()->geometry()));
        }
        QCOMPARE(form10().Text19->row().boundMessage, "Invalid entries, number must be less than 200 kg/s ");
        QCOMPARE(form3().Text2->row().boundMessage, "Invalid entries, number must be less");
        QCOMPARE(form4().Text6->row().boundMessage, "Invalid entries, number must be less than 70 oC ");
        QCOMPARE(form5().InputFrame->title(), QString("INPUT DATA"));
        QCOMPARE(form2().InputFrame->title(), QString("Name Plate Data"));
        QCOMPARE(form10().InputFrame->title(), QString("New Flow Rate"));
        QCOMPARE(form8().InputFrame->title(), QString("Input Data"));
        QCOMPARE(form9().InputFrame->title(), QString("New Flow Rates"));
    }

    // The code reads each field through the member of the field's name: a member bound to another
    // field of the table (Text13's box kept in Text15) would read the wrong box.
    void everyFieldIsKeptInTheMemberOfItsName() {
        const std::pair<const InputField*, const char*> members[] = {
            {form5().Text1, "Text1"},   {form5().Text8, "Text8"},    {form5().Text3, "Text3"},
            {form5().Text4, "Text4"},   {form5().Text5, "Text5"},    {form5().Text6, "Text6"},
            {form5().Text7, "Text7"},   {form2().Text13, "Text13"},  {form2().Text15, "Text15"},
            {form2().Text11, "Text11"}, {form2().Text12, "Text12"},  {form2().Text14, "Text14"},
            {form2().Text16, "Text16"}, {form10().Text18, "Text18"}, {form10().Text19, "Text19"},
            {form3().Text1, "Text1"},   {form3().Text29, "Text29"},  {form3().Text2, "Text2"},
            {form3().Text3, "Text3"},   {form8().Text1, "Text1"},    {form8().Text8, "Text8"},
            {form8().Text3, "Text3"},   {form8().Text4, "Text4"},    {form8().Text5, "Text5"},
            {form8().Text6, "Text6"},   {form8().Text7, "Text7"},    {form6().Text16, "Text16"},
            {form6().Text17, "Text17"}, {form6().Text14, "Text14"},  {form6().Text15, "Text15"},
            {form6().Text18, "Text18"}, {form6().Text19, "Text19"},  {form9().Text18, "Text18"},
            {form9().Text19, "Text19"}, {form4().Text7, "Text7"},    {form4().Text4, "Text4"},
            {form4().Text6, "Text6"},   {form4().Text5, "Text5"},
        };
        for (const auto& [field, name] : members) {
            QCOMPARE(field->objectName(), QString(name));
            QCOMPARE(field->row().name, name);
        }
    }

    // Each upper-bound field checks against its calculation's bound for the quantity its caption
    // names (paired here by hand), so the field and the calculation refuse alike: a row that reads
    // another quantity's bound (the dry bulb's for the wet bulb) fails.
    void everyBoundIsTheCalculations_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("bound");
        QTest::newRow("Form5 Text1 L_kg_s") << "Form5"
                                            << "Text1" << kCounterProblem1Bounds.L_kg_s;
        QTest::newRow("Form5 Text8 G_kg_s") << "Form5"
                                            << "Text8" << kCounterProblem1Bounds.G_kg_s;
        QTest::newRow("Form5 Text3 twIn_degC") << "Form5"
                                               << "Text3" << kCounterProblem1Bounds.twIn_degC;
        QTest::newRow("Form5 Text4 twOut_degC") << "Form5"
                                                << "Text4" << kCounterProblem1Bounds.twOut_degC;
        QTest::newRow("Form5 Text6 tdb_degC") << "Form5"
                                              << "Text6" << kCounterProblem1Bounds.tdb_degC;
        QTest::newRow("Form5 Text7 RH_percent") << "Form5"
                                                << "Text7" << kCounterProblem1Bounds.RH_percent;
        QTest::newRow("Form2 Text13 Ld_kg_s") << "Form2"
                                              << "Text13" << kCounterProblem2Bounds.Ld_kg_s;
        QTest::newRow("Form2 Text15 Gd_kg_s") << "Form2"
                                              << "Text15" << kCounterProblem2Bounds.Gd_kg_s;
        QTest::newRow("Form2 Text11 twIn_degC") << "Form2"
                                                << "Text11" << kCounterProblem2Bounds.twIn_degC;
        QTest::newRow("Form2 Text12 twOut_degC") << "Form2"
                                                 << "Text12" << kCounterProblem2Bounds.twOut_degC;
        QTest::newRow("Form2 Text14 twb_degC") << "Form2"
                                               << "Text14" << kCounterProblem2Bounds.twb_degC;
        QTest::newRow("Form2 Text16 tdb_degC") << "Form2"
                                               << "Text16" << kCounterProblem2Bounds.tdb_degC;
        QTest::newRow("Form10 Text18 L3_kg_s") << "Form10"
                                               << "Text18" << kProblem3Bounds.L3_kg_s;
        QTest::newRow("Form10 Text19 G3_kg_s") << "Form10"
                                               << "Text19" << kProblem3Bounds.G3_kg_s;
        QTest::newRow("Form3 Text29 twIn_degC") << "Form3"
                                                << "Text29" << kProblem4Bounds.twIn_degC;
        QTest::newRow("Form3 Text2 tdb_degC") << "Form3"
                                              << "Text2" << kProblem4Bounds.tdb_degC;
        QTest::newRow("Form3 Text3 twb_degC") << "Form3"
                                              << "Text3" << kProblem4Bounds.twb_degC;
        QTest::newRow("Form8 Text1 L_kg_s") << "Form8"
                                            << "Text1" << kCrossProblem1Bounds.L_kg_s;
        QTest::newRow("Form8 Text8 G_kg_s") << "Form8"
                                            << "Text8" << kCrossProblem1Bounds.G_kg_s;
        QTest::newRow("Form8 Text3 twIn_degC") << "Form8"
                                               << "Text3" << kCrossProblem1Bounds.twIn_degC;
        QTest::newRow("Form8 Text4 twOut_degC") << "Form8"
                                                << "Text4" << kCrossProblem1Bounds.twOut_degC;
        QTest::newRow("Form8 Text6 tdb_degC") << "Form8"
                                              << "Text6" << kCrossProblem1Bounds.tdb_degC;
        QTest::newRow("Form8 Text7 RH_percent") << "Form8"
                                                << "Text7" << kCrossProblem1Bounds.RH_percent;
        QTest::newRow("Form6 Text16 Ld_kg_s") << "Form6"
                                              << "Text16" << kCrossProblem2Bounds.Ld_kg_s;
        QTest::newRow("Form6 Text17 Gd_kg_s") << "Form6"
                                              << "Text17" << kCrossProblem2Bounds.Gd_kg_s;
        QTest::newRow("Form6 Text14 twIn_degC") << "Form6"
                                                << "Text14" << kCrossProblem2Bounds.twIn_degC;
        QTest::newRow("Form6 Text15 twOut_degC") << "Form6"
                                                 << "Text15" << kCrossProblem2Bounds.twOut_degC;
        QTest::newRow("Form6 Text18 twb_degC") << "Form6"
                                               << "Text18" << kCrossProblem2Bounds.twb_degC;
        QTest::newRow("Form6 Text19 tdb_degC") << "Form6"
                                               << "Text19" << kCrossProblem2Bounds.tdb_degC;
        QTest::newRow("Form9 Text18 L3_kg_s") << "Form9"
                                              << "Text18" << kProblem3Bounds.L3_kg_s;
        QTest::newRow("Form9 Text19 G3_kg_s") << "Form9"
                                              << "Text19" << kProblem3Bounds.G3_kg_s;
        QTest::newRow("Form4 Text4 twIn_degC") << "Form4"
                                               << "Text4" << kProblem4Bounds.twIn_degC;
        QTest::newRow("Form4 Text6 tdb_degC") << "Form4"
                                              << "Text6" << kProblem4Bounds.tdb_degC;
        QTest::newRow("Form4 Text5 twb_degC") << "Form4"
                                              << "Text5" << kProblem4Bounds.twb_degC;
    }
    void everyBoundIsTheCalculations() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(double, bound);
        const InputField* f = problemWindow(window).findChild<InputField*>(field);
        QVERIFY(f);
        QVERIFY(f->row().check == LeaveCheckKind::UpperBound);
        QCOMPARE(f->row().bound, bound);
    }
    void everyUpperBoundFieldHasItsRow() {
        int upperBounds = 0;
        for (const InputFieldRow& row : inputFieldTable())
            upperBounds += row.check == LeaveCheckKind::UpperBound;
        QCOMPARE(upperBounds, 34);
    }

    void typingFilter_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("letter into empty") << "" << 0 << "a"
                                           << "" << 1 << 0;
        QTest::newRow("letter between 1 and 20") << "120" << 1 << "a"
                                                 << "1" << 3 << 1;
        QTest::newRow("minus into empty") << "" << 0 << "-"
                                          << "" << 1 << 0;
        QTest::newRow("minus before 5") << "5" << 0 << "-"
                                        << "0" << 0 << 1;
        QTest::newRow("digits stay") << "1" << 1 << "2.5"
                                     << "12.5" << 0 << 4;
    }
    void typingFilter() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        QFETCH(int, caretAfter);
        InputField* field = openField("Form5", "Text1");
        field->setText(start);
        field->setFocus();
        field->setCursorPosition(caret);
        form5().enableNextProblem();
        seams->beeps = 0;
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), text);
        QCOMPARE(seams->beeps, beeps);
        QCOMPARE(field->cursorPosition(), caretAfter);
        QVERIFY(!form5().Command2->isEnabled());
    }

    void pastes_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("abc") << "abc"
                             << "" << 3;
        QTest::newRow("-5") << "-5"
                            << "0" << 0;
    }
    void pastes() {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        InputField* field = openField("Form8", "Text1");
        field->clear();
        seams->beeps = 0;
        field->insert(pasted);
        QCOMPARE(field->text(), text);
        QCOMPARE(seams->beeps, beeps);
    }

    // Every change disables the next-problem button; Problem 4 windows have none.
    void changesDisableTheNextProblemButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("Form5") << "Form5"
                               << "Text7";
        QTest::newRow("Form2") << "Form2"
                               << "Text16";
        QTest::newRow("Form10") << "Form10"
                                << "Text19";
        QTest::newRow("Form8") << "Form8"
                               << "Text5";
        QTest::newRow("Form6") << "Form6"
                               << "Text18";
        QTest::newRow("Form9") << "Form9"
                               << "Text18";
        QTest::newRow("Form3") << "Form3"
                               << "Text29";
        QTest::newRow("Form4") << "Form4"
                               << "Text4";
    }
    void changesDisableTheNextProblemButton() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        ProblemWindow& w = problemWindow(window);
        InputField* f = openField(window, field);
        w.enableNextProblem();
        f->setText("12"); // valid, written by the program
        if (QPushButton* next = w.nextProblemButton()) {
            QVERIFY(!next->isEnabled());
        } else {
            for (QPushButton* b : w.findChildren<QPushButton*>())
                QVERIFY(b->isEnabled());
        }
    }

    void clickEmptiesTheFieldAndShowsItsHint() {
        InputField* field = openField("Form5", "Text8");
        form5().enableNextProblem();
        QTest::mouseClick(field, Qt::RightButton);
        QCOMPARE(field->text(), QString());
        QCOMPARE(mainWindow().lblstatus->text(),
                 QString("Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%"));
        QVERIFY(!form5().Command2->isEnabled());
        // Again while it has the focus.
        field->setText("5");
        field->setFocus();
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(field->text(), QString());
    }

    void tabIntoAFieldKeepsItsText() {
        InputField* first = openField("Form5", "Text1");
        first->setFocus();
        setStatusText("before");
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(form5().Text8->text(), QString("90"));
        QCOMPARE(mainWindow().lblstatus->text(), QString("before"));
    }

    void checksOnLeaving_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString numbers = "Invalid entries, please enter numbers only";
        QTest::newRow("flow 0 passes") << "Form5"
                                       << "Text1"
                                       << "0"
                                       << "";
        QTest::newRow("flow 200 passes") << "Form5"
                                         << "Text1"
                                         << "200"
                                         << "";
        QTest::newRow("flow 200.5 fails") << "Form5"
                                          << "Text1"
                                          << "200.5"
                                          << "Invalid entries, number must be less than 200 kg/s";
        QTest::newRow("empty fails") << "Form5"
                                     << "Text3"
                                     << "" << numbers;
        QTest::newRow("pressure 0.9 passes") << "Form5"
                                             << "Text5"
                                             << "0.9"
                                             << "";
        QTest::newRow("pressure 1.15 passes") << "Form5"
                                              << "Text5"
                                              << "1.15"
                                              << "";
        QTest::newRow("pressure 0.89 fails") << "Form5"
                                             << "Text5"
                                             << "0.89"
                                             << "Invalid entries, number must be greather than 0.9 bar";
        QTest::newRow("pressure 1.16 fails") << "Form5"
                                             << "Text5"
                                             << "1.16"
                                             << "Invalid entries, number must be less 1.15 bar";
        QTest::newRow("cross pressure 0.85 fails") << "Form8"
                                                   << "Text5"
                                                   << "0.85"
                                                   << "Invalid entries, number must be greather than 0.9 bar";
        QTest::newRow("cross pressure 1.12 passes") << "Form8"
                                                    << "Text5"
                                                    << "1.12"
                                                    << "";
        QTest::newRow("dry bulb 75 fails in Form8") << "Form8"
                                                    << "Text6"
                                                    << "75"
                                                    << "Invalid entries, number must be less than 70 oC";
        QTest::newRow("dry bulb 75 passes in Form5") << "Form5"
                                                     << "Text6"
                                                     << "75"
                                                     << "";
        QTest::newRow("Form6 dry bulb 36 fails") << "Form6"
                                                 << "Text19"
                                                 << "36"
                                                 << "Invalid entries, number must be less than 35 oC";
        QTest::newRow("Form6 wet bulb 50 passes") << "Form6"
                                                  << "Text18"
                                                  << "50"
                                                  << "";
        QTest::newRow("Form2 wet bulb 36 fails") << "Form2"
                                                 << "Text14"
                                                 << "36"
                                                 << "Invalid entries, number must be less than 35 oC";
        QTest::newRow("Form2 dry bulb 70 passes") << "Form2"
                                                  << "Text16"
                                                  << "70"
                                                  << "";
        QTest::newRow("Form3 dry bulb 71 fails") << "Form3"
                                                 << "Text2"
                                                 << "71"
                                                 << "Invalid entries, number must be less";
        QTest::newRow("Form10 air 201 fails") << "Form10"
                                              << "Text19"
                                              << "201"
                                              << "Invalid entries, number must be less than 200 kg/s ";
        QTest::newRow("humidity 100 passes") << "Form8"
                                             << "Text7"
                                             << "100"
                                             << "";
        QTest::newRow("humidity 100.1 fails") << "Form5"
                                              << "Text7"
                                              << "100.1"
                                              << "Invalid entries, number must be less than 100 %";
    }
    void checksOnLeaving() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ProblemWindow& w = problemWindow(window);
        InputField* f = openField(window, field);
        w.enableNextProblem();
        f->setText(text);
        f->setFocus();
        QVERIFY(f->hasFocus());
        // Leaving through "BACK", a button of the same window that calculates nothing.
        QPushButton* back = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("BACK")) back = b;
        QVERIFY(back);
        int clicks = 0;
        connect(back, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (message.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
            QCOMPARE(f->text(), text);
            QCOMPARE(clicks, 1);
            return;
        }
        QCOMPARE(seams->messageTexts(), QStringList({message}));
        QCOMPARE(seams->messages.first().title, QString("Error"));
        QCOMPARE(seams->messages.first().icon, common::MsgIcon::Critical);
        QCOMPARE(f->text(), QString());
        QVERIFY(f->hasFocus());
        QCOMPARE(clicks, 0);
        if (QPushButton* next = w.nextProblemButton()) QVERIFY(!next->isEnabled());
    }

    void heatCapacityCheck_data() {
        QTest::addColumn<QString>("problem1");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("counter twice passes") << "Form5"
                                              << "Form3"
                                              << "Text1"
                                              << "2095.00"
                                              << "4190" << true;
        QTest::newRow("counter one more fails") << "Form5"
                                                << "Form3"
                                                << "Text1"
                                                << "2095.00"
                                                << "4191" << false;
        QTest::newRow("cross twice passes") << "Form8"
                                            << "Form4"
                                            << "Text7"
                                            << "1131.30"
                                            << "2262.6" << true;
        QTest::newRow("cross one more fails") << "Form8"
                                              << "Form4"
                                              << "Text7"
                                              << "1131.30"
                                              << "2263.6" << false;
        QTest::newRow("no number shown: no limit") << "Form5"
                                                   << "Form3"
                                                   << "Text1"
                                                   << ""
                                                   << "99999" << true;
    }
    void heatCapacityCheck() {
        QFETCH(QString, problem1);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        showProblem1HeatCapacity(problemWindow(problem1), shown);
        InputField* f = openField(window, field);
        f->setText(text);
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (passes) {
            QVERIFY(seams->messages.isEmpty());
            QCOMPARE(f->text(), text);
        } else {
            QCOMPARE(seams->messageTexts(),
                     QStringList({"Invalid entries, number must be less than you entered"}));
            QCOMPARE(f->text(), QString());
        }
    }

    void commaLocaleReadsTheSeparator() {
        QLocale::setDefault(QLocale(QLocale::German));
        InputField* f = openField("Form5", "Text5");
        f->setText("1,05");
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(f->text(), QString("1,05"));
    }

    // Leaving a field for another window runs no check and pulls no focus back.
    void switchingWindowsRaisesNoCheck() {
        InputField* f = openField("Form5", "Text1");
        QTest::mouseClick(f, Qt::LeftButton); // empties it
        QCOMPARE(f->text(), QString());
        QVERIFY(f->hasFocus());
        mainWindow().menuButton->trigger();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form1()));
        QTest::mouseClick(form1().Command1, Qt::LeftButton); // back to Form5
        openWindow(form8(), OpenOrder::ShowMoveFocus);
        QTest::qWait(10);
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form8()));
    }
};

QTEST_MAIN(FieldsTest)
#include "test_fields.moc"
