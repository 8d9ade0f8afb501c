// Brumel's main window, tower-type window and the navigation of both chains, through the real
// buttons: which window opens where, the next-problem buttons, the toolbar and the placement.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "tests/brumel/brumel_test_support.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace brumel;
using namespace brumel::test;

namespace {

// Size each problem window must take at the top-left corner of the client area. Calculation and
// navigation checks compare child geometry with QRect(0, 0, 940, 620), and 620 is also the
// viewport height the designed-size test expects.
constexpr int kChildWidthPx = 940;
constexpr int kChildHeightPx = 620;

// Searches the main window's MDI area by objectName and returns the first match, or nullptr when
// no sub-window has the name. Tests pass the names from their data rows, such as "Form5".
QMdiSubWindow* windowNamed(const QString& name) {
    for (QMdiSubWindow* w : mainWindow().mdiArea()->subWindowList()) {
        if (w->objectName() == name) return w;
    }
    return nullptr;
}

// Returns nullptr when either the window or a button of that name is missing, so callers QVERIFY
// the result before using it.
QPushButton* buttonOf(const QString& window, const QString& button) {
    QMdiSubWindow* w = windowNamed(window);
    return w ? w->findChild<QPushButton*>(button) : nullptr;
}

// Every problem window of both chains, created by name.
const QList<std::function<QMdiSubWindow&()>>& allProblemWindows() {
    // Built once as a function-local static. Calling every entry creates all eight windows, so
    // windowNamed can find them. The order is Form5, Form2, Form10, Form3, Form8, Form6, Form9,
    // Form4. The toolbar-key test indexes this list with a row number taken from a name list in
    // the same order, so both lists must be reordered together.
    static const QList<std::function<QMdiSubWindow&()>> all = {
        []() -> QMdiSubWindow& { return form5(); },  []() -> QMdiSubWindow& { return form2(); },
        []() -> QMdiSubWindow& { return form10(); }, []() -> QMdiSubWindow& { return form3(); },
        []() -> QMdiSubWindow& { return form8(); },  []() -> QMdiSubWindow& { return form6(); },
        []() -> QMdiSubWindow& { return form9(); },  []() -> QMdiSubWindow& { return form4(); }};
    return all;
}

// The X11 desktop's own use of Ctrl+E in a field, which the offscreen platform lacks: the field
// claims the key before any shortcut and moves its caret to the end of the line, dropping the
// selection.
class EndOfLineOnCtrlE : public QObject {
  protected:
    // Works in two steps: the ShortcutOverride is accepted, which in Qt makes the key go to the
    // focused widget as a KeyPress instead of being matched as a shortcut first. The KeyPress that
    // follows is then swallowed after moving the caret.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any other event type passes through untouched.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        // Only the exact Ctrl+E combination is handled; Ctrl+Shift+E, for example, still passes.
        if (static_cast<QKeyEvent*>(event)->keyCombination() !=
            QKeyCombination(Qt::ControlModifier, Qt::Key_E))
            return false;
        // Returning true together with accept() marks the override as claimed by the field.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // The cast assumes the filter sits only on a QLineEdit, as in the toolbar-key test.
        // end(false) moves the caret without extending the selection, so any selection is dropped.
        static_cast<QLineEdit*>(watched)->end(false);
        return true;
    }
};

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around every test function and every data
// row. Each case therefore starts from a newly started main window and ends with all windows
// discarded.
class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Test mode sends QStandardPaths lookups to test locations, away from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // C locale by default, so texts such as the decimal note use "."; the locale test switches
        // it only for one load() and restores it at once.
        QLocale::setDefault(QLocale::c());
    }

    // A start failure fails the case before its body runs.
    void init() { QVERIFY(startMainWindow()); }

    void cleanup() {
        // Discarding and then flushing deletions before the next init keeps a previous case's
        // windows from being found by name.
        discardAllWindows();
        flushDeletes();
    }

    // Checks the state right after start: the tower-type window is shown with counter flow chosen,
    // no problem window exists yet, and the status text is empty.
    void startShowsTheTowerTypeWindow() {
        frmMain& frame = mainWindow();
        QCOMPARE(frame.windowTitle(), QString("BRUMELA"));
        QCOMPARE(frame.Label1->text(), QString("Note: As decimal separator use ."));
        QCOMPARE(frame.Text1->text(), QString("0"));
        // Text1 exists with "0" but is not shown.
        QVERIFY(frame.Text1->isHidden());
        QCOMPARE(frame.lblstatus->text(), QString());
        QVERIFY(existingForm1() && !existingForm1()->isHidden());
        QCOMPARE(existingForm1()->windowTitle(), QString("Cooling tower arrangements"));
        QVERIFY(form1().Option1->isChecked());
        QVERIFY(!form1().Option2->isChecked());
        QCOMPARE(form1().Option1->text(), QString("  Counter Flow"));
        QCOMPARE(form1().Option2->text(), QString("  Cross Flow"));
        QCOMPARE(form1().Frame1->title(), QString("Cooling Tower Type Selection"));
        QStringList captions;
        for (QAction* a : frame.tbToolBar->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"Menu    ", "Excel    ", "Exit     "}));
        // existingForm5/existingForm8 return null here because no problem window has been created
        // yet.
        QVERIFY(!existingForm5());
        QVERIFY(!existingForm8());
        // The status strip lies under the client area, as wide as it.
        QCOMPARE(frame.Picture1->parentWidget(), frame.mdiArea()->parentWidget());
        // The strip's top lies strictly below the area's bottom edge, and the two share a parent
        // and a width.
        QVERIFY(frame.Picture1->geometry().top() > frame.mdiArea()->geometry().bottom());
        QCOMPARE(frame.Picture1->width(), frame.mdiArea()->width());
        // Screenshot only when BRUMEL_GRAB_DIR is set; otherwise nothing is written.
        const QString dir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
        if (!dir.isEmpty()) frame.grab().save(dir + "/frmmain.png");
    }

    // The designed client area of 15090 x 10485 twips holds the toolbar, the area of the problem
    // windows and the status strip; a problem window fills the area's height without a band.
    void designedSizeHoldsToolbarAreaAndStrip() {
        frmMain& frame = mainWindow();
        // At 15 twips per pixel, 1006 x 699 px is the designed 15090 x 10485 twips (1006 * 15 =
        // 15090, 699 * 15 = 10485). The same factor is applied to the stored placement in
        // closingWritesThePlacement.
        QCOMPARE(frame.size(), QSize(1006, 699));
        // The three stacked parts sum exactly to the frame height, so there is no gap or overlap
        // between them.
        QCOMPARE(frame.tbToolBar->height() + frame.mdiArea()->height() + frame.Picture1->height(), 699);
        // The area's origin is mapped into frame coordinates so it can be compared with the
        // toolbar's geometry, which is relative to the frame.
        QVERIFY(frame.tbToolBar->geometry().bottom() < frame.mdiArea()->mapTo(&frame, QPoint(0, 0)).y());
        openProblem1();
        // The first problem window sits at the origin, and its 620 px height equals the viewport's
        // height.
        QCOMPARE(form5().geometry(), QRect(0, 0, 940, 620));
        QCOMPARE(frame.mdiArea()->viewport()->height(), 620);
        const QString dir = qEnvironmentVariable("BRUMEL_GRAB_DIR");
        if (!dir.isEmpty()) frame.grab().save(dir + "/frmmain_problem1.png");
    }

    // One row per separator: the C locale gives ".", German gives ",".
    void decimalNoteFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("note");
        QTest::newRow("point") << QLocale::c() << "Note: As decimal separator use .";
        QTest::newRow("comma") << QLocale(QLocale::German) << "Note: As decimal separator use ,";
    }
    void decimalNoteFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, note);
        // Removes the windows init built, so load() below builds the note under the row's locale.
        discardAllWindows();
        flushDeletes();
        QLocale::setDefault(locale);
        // load() reads the default locale at the moment it runs.
        mainWindow().load();
        // Restored before the comparison, so even a failing row leaves the C locale in place for
        // later cases.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(mainWindow().Label1->text(), note);
    }

    // Command1 opens Form5 when Option1 (counter flow) is checked and Form8 when Option2 (cross
    // flow) is checked, and it activates the window it opens.
    void calculateOpensProblem1OfTheChosenType() {
        QTest::mouseClick(form1().Command1, Qt::LeftButton);
        QVERIFY(existingForm5() && !form5().isHidden());
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form5()));

        // Clicks 8 px from the left edge at half height, inside the radio button, then confirms
        // the choice took effect before calculating.
        QTest::mouseClick(form1().Option2, Qt::LeftButton, {}, QPoint(8, form1().Option2->height() / 2));
        QVERIFY(form1().Option2->isChecked());
        QTest::mouseClick(form1().Command1, Qt::LeftButton);
        QVERIFY(existingForm8() && !form8().isHidden());
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form8()));

        // Calculating again for counter flow reuses the existing Form5 and activates it, while
        // Form8 remains shown.
        QTest::mouseClick(form1().Option1, Qt::LeftButton, {}, QPoint(8, form1().Option1->height() / 2));
        QTest::mouseClick(form1().Command1, Qt::LeftButton);
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form5()));
        QVERIFY(!form8().isHidden()); // stays open behind
        QVERIFY(!form1().isHidden());
        // The reused window is still placed at the origin with the child size.
        QCOMPARE(form5().geometry(), QRect(0, 0, kChildWidthPx, kChildHeightPx));
    }

    // Each row gives the window, its button's object name, the caption that button must show and
    // the window the click must activate. The counter chain runs Form5, Form2, Form10, Form3 and
    // back to Form1; the cross chain runs Form8, Form6, Form9, Form4 and back to Form1.
    void navigationButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Form5 BACK") << "Form5"
                                    << "Command3"
                                    << "BACK"
                                    << "Form1";
        QTest::newRow("Form5 GoTo Problem 2") << "Form5"
                                              << "Command2"
                                              << "GoTo Problem 2"
                                              << "Form2";
        QTest::newRow("Form2 BACK") << "Form2"
                                    << "Command2"
                                    << "BACK"
                                    << "Form5";
        QTest::newRow("Form2 GoTo Problem 3") << "Form2"
                                              << "Command3"
                                              << "GoTo Problem 3"
                                              << "Form10";
        QTest::newRow("Form10 BACK") << "Form10"
                                     << "Command2"
                                     << "BACK"
                                     << "Form2";
        QTest::newRow("Form10 GoTo Problem 4") << "Form10"
                                               << "Command3"
                                               << "GoTo Problem 4"
                                               << "Form3";
        QTest::newRow("Form3 BACK") << "Form3"
                                    << "Command2"
                                    << "BACK"
                                    << "Form10";
        QTest::newRow("Form3 GoTo MENU") << "Form3"
                                         << "Command3"
                                         << "GoTo MENU"
                                         << "Form1";
        QTest::newRow("Form8 BACK") << "Form8"
                                    << "Command2"
                                    << "BACK"
                                    << "Form1";
        QTest::newRow("Form8 GoTo Problem 2") << "Form8"
                                              << "Command3"
                                              << "GoTo Problem 2"
                                              << "Form6";
        QTest::newRow("Form6 BACK") << "Form6"
                                    << "Command2"
                                    << "BACK"
                                    << "Form8";
        QTest::newRow("Form6 GoTo Problem 3") << "Form6"
                                              << "Command3"
                                              << "GoTo Problem 3"
                                              << "Form9";
        // In Form9 and Form4 the roles of Command2/Command3 differ from the other windows, and
        // Form4's menu button is Command4.
        QTest::newRow("Form9 BACK") << "Form9"
                                    << "Command3"
                                    << "BACK"
                                    << "Form6";
        QTest::newRow("Form9 GoTo Problem 4") << "Form9"
                                              << "Command2"
                                              << "GoTo Problem 4"
                                              << "Form4";
        QTest::newRow("Form4 BACK") << "Form4"
                                    << "Command3"
                                    << "BACK"
                                    << "Form9";
        QTest::newRow("Form4 GoTo MENU") << "Form4"
                                         << "Command4"
                                         << "GoTo MENU"
                                         << "Form1";
    }
    void navigationButtons() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        // Creates every problem window up front, so both the source and the target exist in the
        // area.
        for (const auto& create : allProblemWindows())
            create();
        QMdiSubWindow* from = windowNamed(window);
        QVERIFY(from);
        from->show();
        // Activates the source as a user would before clicking.
        mainWindow().mdiArea()->setActiveSubWindow(from);
        QPushButton* b = buttonOf(window, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        // Next-problem buttons start disabled, so they are enabled first. For a BACK or menu
        // button this call leaves the clicked button as it was.
        if (auto* problem = qobject_cast<ProblemWindow*>(from)) problem->enableNextProblem();
        QVERIFY(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QMdiSubWindow* target = windowNamed(opens);
        QVERIFY(target);
        QVERIFY(!target->isHidden());
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), target);
        // Every target lands at the origin with the child size, wherever it was opened from.
        QCOMPARE(target->geometry(), QRect(0, 0, kChildWidthPx, kChildHeightPx));
        QVERIFY(!from->isHidden()); // nothing is hidden on the way
    }

    // Only the six windows that have a following problem are listed, each with the object name of
    // its next-problem button.
    void nextProblemButtonsStartDisabled_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("Form5") << "Form5"
                               << "Command2";
        QTest::newRow("Form2") << "Form2"
                               << "Command3";
        QTest::newRow("Form10") << "Form10"
                                << "Command3";
        QTest::newRow("Form8") << "Form8"
                               << "Command3";
        QTest::newRow("Form6") << "Form6"
                               << "Command3";
        QTest::newRow("Form9") << "Form9"
                               << "Command2";
    }
    void nextProblemButtonsStartDisabled() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        for (const auto& create : allProblemWindows())
            create();
        auto* problem = qobject_cast<ProblemWindow*>(windowNamed(window));
        QVERIFY(problem);
        // The button the window reports must be the very button found by name.
        QCOMPARE(problem->nextProblemButton(), buttonOf(window, button));
        QVERIFY(!buttonOf(window, button)->isEnabled());
        // Enabling and disabling must toggle exactly that button.
        problem->enableNextProblem();
        QVERIFY(buttonOf(window, button)->isEnabled());
        problem->disableNextProblem();
        QVERIFY(!buttonOf(window, button)->isEnabled());
        // CALCULATE and BACK are never disabled.
        for (QPushButton* b : problem->findChildren<QPushButton*>()) {
            // QVERIFY2 names the button that fails.
            if (b != problem->nextProblemButton()) QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        }
    }

    // Activating Form5, Form2, Form10 or Form8 writes the flow-rate hint; Form3, Form6, Form9 and
    // Form4 leave the status text as it was.
    void activationWritesTheFlowRateHint_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("hint");
        QTest::newRow("Form5") << "Form5" << true;
        QTest::newRow("Form2") << "Form2" << true;
        QTest::newRow("Form10") << "Form10" << true;
        QTest::newRow("Form8") << "Form8" << true;
        QTest::newRow("Form3") << "Form3" << false;
        QTest::newRow("Form6") << "Form6" << false;
        QTest::newRow("Form9") << "Form9" << false;
        QTest::newRow("Form4") << "Form4" << false;
    }
    void activationWritesTheFlowRateHint() {
        QFETCH(QString, window);
        QFETCH(bool, hint);
        for (const auto& create : allProblemWindows())
            create();
        // Seeds the status with known text, so the check can tell whether activation overwrote it
        // or kept it.
        setStatusText("earlier text");
        QMdiSubWindow* w = windowNamed(window);
        w->show();
        mainWindow().mdiArea()->setActiveSubWindow(w);
        // The hint replaces the earlier text entirely.
        QCOMPARE(mainWindow().lblstatus->text(),
                 hint ? QString("Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%")
                      : QString("earlier text"));
    }

    // The hint written when Form5 is activated is cleared again when the Menu action brings Form1
    // forward.
    void menuBringsTheTowerTypeWindowBackAndEmptiesTheHint() {
        QTest::mouseClick(form1().Command1, Qt::LeftButton);
        QCOMPARE(mainWindow().lblstatus->text(),
                 QString("Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%"));
        // Triggers the toolbar action directly, without a mouse click.
        mainWindow().menuButton->trigger();
        QCOMPARE(mainWindow().mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form1()));
        QCOMPARE(mainWindow().lblstatus->text(), QString());
        QVERIFY(!form5().isHidden());
    }

    // The toolbar's commands by their keys, pressed in the first field of each problem window:
    // "Excel" writes the report and leaves the window as it is, the field's text still selected as
    // Tab selected it (also where the desktop gives the field a Ctrl+E of its own), "Menu" brings
    // the tower-type window back, "Exit" ends the program. Each tooltip names its key.
    void toolbarKeysWorkFromEveryProblemWindow_data() {
        // The row value is an index into allProblemWindows; the names here only label the rows and
        // must stay in that list's order.
        QTest::addColumn<int>("window");
        const QStringList names = {"Form5", "Form2", "Form10", "Form3", "Form8", "Form6", "Form9", "Form4"};
        for (int i = 0; i < int(names.size()); ++i)
            QTest::newRow(qPrintable(names.at(i))) << i;
    }
    void toolbarKeysWorkFromEveryProblemWindow() {
        QFETCH(int, window);
        frmMain& frame = mainWindow();
        QCOMPARE(frame.menuButton->toolTip(), QString("Menu (Ctrl+M)"));
        QCOMPARE(frame.excelButton->toolTip(), QString("Excel (Ctrl+E)"));
        QCOMPARE(frame.exitButton->toolTip(), QString("Exit (Ctrl+Q)"));
        int reports = 0;
        // Replaces the report command with a counter, so no real report is written and each
        // trigger can be counted.
        frame.excelCommand = [&reports] { ++reports; };
        // The static_cast assumes every entry of the list is a ProblemWindow.
        auto& w = static_cast<ProblemWindow&>(allProblemWindows().at(window)());
        // A failing QCOMPARE inside the lambda only returns from the lambda, which is why each
        // call is followed by a check of currentTestFailed().
        const auto focusFirstField = [&] {
            w.show();
            frame.mdiArea()->setActiveSubWindow(&w);
            w.firstField()->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), w.firstField());
        };
        // Focus comes with TabFocusReason so the field behaves as if reached by Tab, which selects
        // its whole text.
        focusFirstField();
        if (QTest::currentTestFailed()) return;
        auto* field = qobject_cast<QLineEdit*>(w.firstField());
        QVERIFY(field);
        // The text must be non-empty, otherwise the selection checks would pass trivially.
        const QString shown = field->text();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(field->selectedText(), shown);

        // The filter lives only for this key click and is removed before it goes out of scope.
        EndOfLineOnCtrlE desktopKey;
        field->installEventFilter(&desktopKey);
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        field->removeEventFilter(&desktopKey);
        // Exactly one report is written; the window, the focus and the full selection are
        // unchanged, so the field's end-of-line handling must not have acted on the key.
        QCOMPARE(reports, 1);
        QCOMPARE(frame.mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&w));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), shown);

        // Seeds the status text so the check below can see Menu clear it.
        setStatusText("hint");
        QTest::keyClick(w.firstField(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(frame.mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(&form1()));
        // Focus may land on Form1 itself or on one of its children.
        QVERIFY(form1().isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &form1());
        QCOMPARE(frame.lblstatus->text(), QString());
        QVERIFY(!w.isHidden());

        focusFirstField();
        if (QTest::currentTestFailed()) return;
        // Ctrl+Q must close the main window.
        QTest::keyClick(w.firstField(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!frame.isVisible());
        // The report count is still 1, so Exit writes no report.
        QCOMPARE(reports, 1);
    }

    void unknownKeyDoesNothing() {
        // The handler treats both strings as unknown keys and does nothing; in particular "exit"
        // does not end the program.
        mainWindow().tbToolBar_ButtonClick("Menu");
        mainWindow().tbToolBar_ButtonClick("exit");
        QVERIFY(mainWindow().isVisible());
    }

    // Covers a normal close, a close through the Exit action and a close while minimised.
    void closingWritesThePlacement_data() {
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("byExit");
        QTest::newRow("normal close") << false << false;
        QTest::newRow("Exit") << false << true;
        QTest::newRow("minimised") << true << false;
    }
    void closingWritesThePlacement() {
        QFETCH(bool, minimised);
        QFETCH(bool, byExit);
        // Clears and syncs the settings store first, so values from an earlier row cannot satisfy
        // the checks.
        QSettings settings("ThermalAudit", "BRUMELA");
        settings.clear();
        settings.sync();
        frmMain& frame = mainWindow();
        // A known geometry, so the stored values are predictable.
        frame.setGeometry(100, 50, 1024, 700);
        if (minimised) frame.showMinimized();
        // The outer frame geometry includes the window decorations and is taken before closing.
        // The stored values are that geometry in twips, for example an outer left of 100 px is
        // stored as "1500".
        const QRect outer = frame.frameGeometry();
        if (byExit) {
            frame.exitButton->trigger();
        } else {
            frame.close();
        }
        settings.sync();
        settings.beginGroup("Settings");
        // A window closed while minimised writes no key at all into the Settings group.
        if (minimised) {
            QVERIFY(settings.childKeys().isEmpty());
            return;
        }
        // The values are compared as strings, matching the way the placement is stored.
        QCOMPARE(settings.value("MainLeft").toString(), QString::number(outer.x() * 15));
        QCOMPARE(settings.value("MainTop").toString(), QString::number(outer.y() * 15));
        QCOMPARE(settings.value("MainWidth").toString(), QString::number(outer.width() * 15));
        QCOMPARE(settings.value("MainHeight").toString(), QString::number(outer.height() * 15));
    }
};

// QTEST_MAIN creates the application and runs ShellTest. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
