// The 38 input fields of the problem windows through the real widgets: typing filter with beeps,
// the next-problem button, click-to-clear with its hint, and the checks on leaving; the bounds
// against their own messages.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/engine/problem1.h"
#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/engine/problem3.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/field_tables.h"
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
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

using namespace brumel;
using namespace brumel::test;

namespace {

// Opens `window` as navigation does and returns its field.
InputField* openField(const QString& window, const QString& field) {
    // Looks the window up by the name the data rows use, such as "Form5", so every test reaches
    // the same instance that the later checks read.
    ProblemWindow& w = problemWindow(window);
    // Opens the window before its field is looked up, so focus, clicks and key events reach a
    // shown widget.
    openWindow(w, OpenOrder::ShowMoveFocus);
    // findChild returns nullptr when the window has no InputField of that name, and the callers
    // use the result without checking it.
    return w.findChild<InputField*>(field);
}

// The fields of `fields` stand once each in `window`, in the frame titled `title`, each with its
// caption and its initial text.
template <class W, class Inputs, std::size_t N>
void standInTheirFrame(W& window, const Fields<W, Inputs, N>& fields, const QString& title) {
    for (const Field<W, Inputs>& f : fields) {
        // findChildren gathers every descendant with that object name, so a field placed twice
        // gives a count of 2 and fails here, not only a missing one.
        const QList<InputField*> found = window.template findChildren<InputField*>(f.box.name);
        QVERIFY2(found.size() == 1, f.box.name);
        QCOMPARE(found.first()->text(), QString(f.initialText));
        // Only the field's direct parent is taken, so a field nested in any other widget inside
        // the frame gets a null cast and fails.
        auto* frame = qobject_cast<QGroupBox*>(found.first()->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->title(), title);
        // The caption is searched for inside the frame alone, under "lbl" plus the field's name,
        // so a caption placed elsewhere in the window does not count.
        auto* caption = frame->findChild<QLabel*>(QString("lbl") + f.box.name);
        QVERIFY(caption);
        QCOMPARE(caption->text(), QString(f.caption));
        // A child's geometry is given in its parent's coordinates, so this tests that the whole
        // field lies within the frame's own rectangle.
        QVERIFY(frame->rect().contains(found.first()->geometry()));
    }
}

// The last number a message names ("... less than 35 oC": 35); NaN when it names none.
double lastNumberIn(const std::string& message) {
    // Matches digit runs with an optional fraction but no sign, so "-5" yields 5 and "0.9 bar"
    // yields 0.9; static, so the pattern is built once.
    static const std::regex number(R"((\d+(\.\d+)?))");
    // NaN compares unequal to every bound, so a message with no digits can never match a bound by
    // accident.
    double last = std::numeric_limits<double>::quiet_NaN();
    // Walks every match and keeps the last: "less than 200 kg/s" yields 200 even if an earlier
    // number appears.
    for (auto it = std::sregex_iterator(message.begin(), message.end(), number); it != std::sregex_iterator();
         ++it)
        last = std::stod(it->str());
    // The result is NaN when the message holds no digits at all.
    return last;
}

// A Problem 1 window showing `heatCapacity` in its lbl10, as a calculation leaves it.
void showProblem1HeatCapacity(ProblemWindow& problem1, const QString& heatCapacity) {
    // Writes the text as it is given, so an empty string leaves lbl10 with no number, the case the
    // "no limit" row uses.
    showResult(problem1, "lbl10", heatCapacity);
}

} // namespace

// Runs the eight problem windows' input fields through real key, mouse and focus events, reading
// beeps and message boxes from the counters `seams` holds.
class FieldsTest : public BrumelWindowTest {
    Q_OBJECT

  private slots:
    // The tables against the windows: every field exists once, in its window's input frame with the
    // title of the window's design, with its caption and its initial text.
    void everyFieldStandsInItsWindow() {
        // The eight tables must hold 38 fields between them; if they do not, QCOMPARE ends the
        // test here and no frame is checked.
        QCOMPARE(int(kForm5Fields.size() + kForm2Fields.size() + kForm10Fields.size() + kForm3Fields.size() +
                     kForm8Fields.size() + kForm6Fields.size() + kForm9Fields.size() + kForm4Fields.size()),
                 38);
        // A QVERIFY that fails inside standInTheirFrame returns only from that helper, so the
        // failure is recorded and the next window is still checked.
        standInTheirFrame(form5(), kForm5Fields, "INPUT DATA");
        standInTheirFrame(form2(), kForm2Fields, "Name Plate Data");
        standInTheirFrame(form10(), kForm10Fields, "New Flow Rate");
        standInTheirFrame(form3(), kForm3Fields, "INPUT DATA");
        standInTheirFrame(form8(), kForm8Fields, "Input Data");
        standInTheirFrame(form6(), kForm6Fields, "Name Plate Data");
        standInTheirFrame(form9(), kForm9Fields, "New Flow Rates");
        standInTheirFrame(form4(), kForm4Fields, "INPUT DATA");
    }

    // An independent check of the bounds: each is the number its own message names ("... less than
    // 35 oC" and 35), so a bound that strays from its message, or a message from its bound, fails.
    // The messages that are worded otherwise are listed, letter for letter.
    void everyBoundIsTheNumberInItsMessage() {
        // Keys join the window and field names with one blank, as built in `check`; the texts are
        // compared exactly, trailing blanks included.
        const std::map<std::string, std::string> quirks = {
            {"Form10 Text19", "Invalid entries, number must be less than 200 kg/s "}, // trailing blank
            {"Form3 Text2", "Invalid entries, number must be less"},                  // no number
            {"Form4 Text6", "Invalid entries, number must be less than 70 oC "},      // trailing blank
        };
        // Collects each quirk that a table field actually matched, so the count check at the end
        // fails for a quirk naming a field that no table holds.
        std::set<std::string> seen;
        const auto check = [&](const char* window, const auto& fields) {
            for (const auto& f : fields) {
                const std::string name = std::string(window) + " " + f.box.name;
                const std::string message(f.check.message);
                const auto quirk = quirks.find(name);
                if (quirk != quirks.end()) {
                    seen.insert(name);
                    QCOMPARE(message, quirk->second);
                }
                // The bound comparison is skipped only for a listed message without digits ("Form3
                // Text2"); an unlisted message without a number gives NaN and fails.
                const bool namesNoNumber = quirk != quirks.end() && std::isnan(lastNumberIn(message));
                // An upper bound is checked against its message alone; for Form5 Text5 the rows
                // below expect messages ending in 1.15 bar and 0.9 bar, so a range needs high 1.15
                // and low 0.9.
                if (f.check.kind == common::EntryCheckKind::UpperBound && !namesNoNumber)
                    QVERIFY2(lastNumberIn(message) == f.check.high, name.c_str());
                // Any other kind of check gets no bound comparison here, only the quirk text
                // comparison above.
                if (f.check.kind == common::EntryCheckKind::Range) {
                    QVERIFY2(lastNumberIn(message) == f.check.high, name.c_str());
                    QVERIFY2(lastNumberIn(std::string(f.check.lowMessage)) == f.check.low, name.c_str());
                }
            }
        };
        check("Form5", kForm5Fields);
        check("Form2", kForm2Fields);
        check("Form10", kForm10Fields);
        check("Form3", kForm3Fields);
        check("Form8", kForm8Fields);
        check("Form6", kForm6Fields);
        check("Form9", kForm9Fields);
        check("Form4", kForm4Fields);
        // Every quirk must have been met once across the eight tables.
        QCOMPARE(int(seen.size()), int(quirks.size()));
    }

    // Columns: the text before typing, the caret position, the keys typed, the expected text, the
    // expected beep count, and the caret position afterwards.
    void typingFilter_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("caretAfter");
        // A rejected letter leaves an empty field as it was and beeps once.
        QTest::newRow("letter into empty") << "" << 0 << "a"
                                           << "" << 1 << 0;
        // Typing "a" after the "1" of "120" is expected to leave "1", count three beeps and keep
        // the caret at 1.
        QTest::newRow("letter between 1 and 20") << "120" << 1 << "a"
                                                 << "1" << 3 << 1;
        QTest::newRow("minus into empty") << "" << 0 << "-"
                                          << "" << 1 << 0;
        // A minus before "5" is expected to give "0" with no beep and the caret at 1; the "-5"
        // paste row expects the same text.
        QTest::newRow("minus before 5") << "5" << 0 << "-"
                                        << "0" << 0 << 1;
        QTest::newRow("digits stay") << "1" << 1 << "2.5"
                                     << "12.5" << 0 << 4;
    }
    // Uses Form5's Text1 for every row, so the rows differ only in the data.
    void typingFilter() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        QFETCH(int, caretAfter);
        InputField* field = openField("Form5", "Text1");
        // The text is set before the field has focus, so it does not pass through the key filter
        // under test.
        field->setText(start);
        field->setFocus();
        field->setCursorPosition(caret);
        // Enabled first so that the final check shows the typing itself disabled Command2.
        form5().enableNextProblem();
        // Cleared after setup, so only beeps raised by the typed keys are counted.
        seams->beeps = 0;
        // keyClicks sends one key press and release per character, so "2.5" arrives as three
        // separate keys.
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), text);
        QCOMPARE(seams->beeps, beeps);
        QCOMPARE(field->cursorPosition(), caretAfter);
        // Even a fully rejected key, as in the empty-field rows, must leave the next-problem
        // button disabled.
        QVERIFY(!form5().Command2->isEnabled());
    }

    // Text put in at once rather than typed: "abc" is expected to leave the field empty with one
    // beep per letter, three in all.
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
        // Emptied first so that the inserted text becomes the field's whole content.
        field->clear();
        seams->beeps = 0;
        // QLineEdit::insert replaces the selection or inserts at the cursor, the same path a paste
        // takes, without any key events.
        field->insert(pasted);
        QCOMPARE(field->text(), text);
        QCOMPARE(seams->beeps, beeps);
    }

    // Every change disables the next-problem button; Problem 4 windows have none.
    void changesDisableTheNextProblemButton_data() {
        // One field from each of the eight windows; Form3 and Form4 are the windows expected to
        // have no next-problem button.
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
        // Enabled before the change, so a disabled button afterwards can only come from setText.
        w.enableNextProblem();
        f->setText("12"); // valid, written by the program
        // A null button marks a window without one; the else branch then checks that the change
        // left every button of the window enabled.
        if (QPushButton* next = w.nextProblemButton()) {
            QVERIFY(!next->isEnabled());
        } else {
            for (QPushButton* b : w.findChildren<QPushButton*>())
                QVERIFY(b->isEnabled());
        }
    }

    // Uses Form5's Text8, whose hint names the 0 - 200 kg/s air mass flow range.
    void clickEmptiesTheFieldAndShowsItsHint() {
        InputField* field = openField("Form5", "Text8");
        form5().enableNextProblem();
        // A right click also empties the field, so clearing does not depend on which button is
        // pressed.
        QTest::mouseClick(field, Qt::RightButton);
        QCOMPARE(field->text(), QString());
        // The field's hint replaces the main window's status line on click.
        QCOMPARE(mainWindow().lblstatus->text(),
                 QString("Recommended air mass flow rate is 0 - 200[kg/s] with accuracy +/-2%"));
        // Emptying by click counts as a change and disables Command2, which was enabled just
        // before.
        QVERIFY(!form5().Command2->isEnabled());
        // Again while it has the focus.
        field->setText("5");
        // The second click comes while the field already has focus, showing that clearing does not
        // depend on focus arriving.
        field->setFocus();
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(field->text(), QString());
    }

    // Starts from Text1 with a known status text, so a hint shown by the Tab would be seen.
    void tabIntoAFieldKeepsItsText() {
        InputField* first = openField("Form5", "Text1");
        first->setFocus();
        setStatusText("before");
        QTest::keyClick(first, Qt::Key_Tab);
        // Text8 keeps its initial "90" and the status stays "before": a field reached by keyboard
        // is neither emptied nor given a hint, unlike a clicked one.
        QCOMPARE(form5().Text8->text(), QString("90"));
        QCOMPARE(mainWindow().lblstatus->text(), QString("before"));
    }

    // Boundary rows show both ends are inclusive: 0 and 200 pass while 200.5 fails, and 0.9 and
    // 1.15 pass while 0.89 and 1.16 fail.
    void checksOnLeaving_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString numbers = "Invalid entries, please enter numbers only";
        // An empty message means the text is expected to pass.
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
        // Text5 carries two messages: the 0.89 row expects the low-side one and the 1.16 row the
        // high-side one.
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
        // The same field name carries different bounds per window: 75 fails in Form8's Text6 but
        // passes in Form5's.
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
        // The expected text ends in a blank and is compared letter for letter.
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
    // Each row leaves one field through a click on another button of the same window and checks
    // what the leave check did.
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
        // The leave check runs on losing focus, so the field must really hold focus before the
        // click.
        QVERIFY(f->hasFocus());
        // Leaving through "BACK", a button of the same window that calculates nothing.
        QPushButton* back = nullptr;
        // The last button whose text is exactly "BACK" is kept.
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("BACK")) back = b;
        QVERIFY(back);
        int clicks = 0;
        // Counts whether the click reached the button at all; a refused leave is expected to
        // swallow it.
        connect(back, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        QTest::mouseClick(back, Qt::LeftButton);
        // QTRY_VERIFY processes events and retries until the guard has no refusal left pending, so
        // message, text and focus are read only once it is settled.
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        // A passing text raises no message, is kept as typed and lets the click through exactly
        // once.
        if (message.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
            QCOMPARE(f->text(), text);
            QCOMPARE(clicks, 1);
            return;
        }
        // Exactly one message, with this row's text, an "Error" title and the critical icon.
        QCOMPARE(seams->messageTexts(), QStringList({message}));
        QCOMPARE(seams->messages.first().title, QString("Error"));
        QCOMPARE(seams->messages.first().icon, common::MsgIcon::Critical);
        // A refused text is emptied and focus stays in the field, so the user must correct it
        // before leaving.
        QCOMPARE(f->text(), QString());
        QVERIFY(f->hasFocus());
        QCOMPARE(clicks, 0);
        // Enabled at the start, the next-problem button must still be disabled after a refusal.
        if (QPushButton* next = w.nextProblemButton()) QVERIFY(!next->isEnabled());
    }

    // Columns: the window showing the heat capacity, the window and field checked, the text shown
    // in that window's lbl10, the text entered, and whether it passes.
    void heatCapacityCheck_data() {
        QTest::addColumn<QString>("problem1");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // The limit is twice the number shown: 2 x 2095.00 = 4190 passes while 4191 fails, and 2 x
        // 1131.30 = 2262.6 passes while 2263.6 fails.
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
        // With no number shown in lbl10 there is no limit, so even 99999 passes.
        QTest::newRow("no number shown: no limit") << "Form5"
                                                   << "Form3"
                                                   << "Text1"
                                                   << ""
                                                   << "99999" << true;
    }
    // Sets the heat capacity first, then leaves the field with Tab to start its leave check.
    void heatCapacityCheck() {
        QFETCH(QString, problem1);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        // Must come before the field is left, since the check reads the number shown at that
        // moment.
        showProblem1HeatCapacity(problemWindow(problem1), shown);
        InputField* f = openField(window, field);
        f->setText(text);
        f->setFocus();
        // Tab moves focus out of the field, which runs the same leave check a button click does.
        QTest::keyClick(f, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (passes) {
            QVERIFY(seams->messages.isEmpty());
            QCOMPARE(f->text(), text);
        } else {
            // The refusal text is fixed and does not name the limit.
            QCOMPARE(seams->messageTexts(),
                     QStringList({"Invalid entries, number must be less than you entered"}));
            QCOMPARE(f->text(), QString());
        }
    }

    // Under a German default locale the comma is the decimal separator, so "1,05" reads as 1.05,
    // inside 0.9 - 1.15, and passes unchanged.
    void commaLocaleReadsTheSeparator() {
        // QLocale::setDefault changes the locale of every QLocale built afterwards in this
        // process.
        QLocale::setDefault(QLocale(QLocale::German));
        InputField* f = openField("Form5", "Text5");
        // Set by program, so the key filter does not see the comma.
        f->setText("1,05");
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(f->text(), QString("1,05"));
    }

    // Leaving a field for another window runs no check and pulls no focus back.
    void switchingWindowsRaisesNoCheck() {
        // An empty Text1 would fail its check when left inside its own window ("empty fails"), so
        // this shows that switching windows skips the check.
        InputField* f = openField("Form5", "Text1");
        // A left click empties the field and gives it focus.
        QTest::mouseClick(f, Qt::LeftButton); // empties it
        QCOMPARE(f->text(), QString());
        QVERIFY(f->hasFocus());
        // The menu button makes Form1 the active subwindow.
        mainWindow().menuButton->trigger();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form1()));
        // Form1's Command1 returns to Form5 while the field is still empty.
        QTest::mouseClick(form1().Command1, Qt::LeftButton); // back to Form5
        openWindow(form8(), OpenOrder::ShowMoveFocus);
        // Lets any queued event run for 10 ms, so a late check would show up as a message.
        QTest::qWait(10);
        QVERIFY(seams->messages.isEmpty());
        // Form8 stays active: no check pulled focus back to Form5.
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form8()));
    }
};

// QTEST_MAIN builds the main function that creates the application and runs each private slot of
// FieldsTest as a test.
QTEST_MAIN(FieldsTest)
#include "test_fields.moc"
