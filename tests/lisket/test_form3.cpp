// The single-pipe window through its real widgets: typing filter, leave checks, completeness,
// the pipe list, Clear and test data, the worked values in both locales and the refusals.
#include "lisket/engine/pipe_loss.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/layout_checks.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"
#include "tests/lisket/lisket_test_support.h"

#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace lisket;

namespace {

// Box texts by name, e.g. {{"Text3", "20"}}.
using Texts = QList<std::pair<QString, QString>>;

const QString kNoSolution = QStringLiteral("There is no solution");
const QString kNumbersOnly = QStringLiteral("Invalid entries, please enter numbers only");
// Shown when Text1 is left holding a value above Text2, as in the row pairing Text1 150 with Text2
// 114.3. The text must match the window's string character for character, because messageTexts is
// compared whole.
const QString kD1Message = QStringLiteral("Pipe nominal diameter must be less then pipe outside diameter!");
// The counterpart, shown when Text2 is left with the same pair of values. Equal diameters, as 100
// and 100, raise neither message in leaveChecks.
const QString kD2Message =
    QStringLiteral("Pipe outside diameter must be greater then pipe nominam diameter!");

// findChild returns null for an unknown name, and every caller dereferences the result directly.
// So each box name given in a data row must exist in the window.
QLineEdit* box(Form3& w, const QString& name) {
    return w.findChild<QLineEdit*>(name);
}

// Keeps the labels' order, so two snapshots of resultLabels can be compared position by position
// in refusals.
QStringList texts(const QList<QLabel*>& labels) {
    QStringList t;
    for (const QLabel* l : labels)
        t << l->text();
    return t;
}

} // namespace

// Each private slot is one test. init and cleanup bracket every test, so each starts in the C
// locale with an empty recorder and no leftover window.
class TestForm3 : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    // The single-pipe window opened through the menu, active in the shown frame.
    Form3& open() {
        // The frame is shown and made active before the menu action fires, because the focus tests
        // below need a window that really holds keyboard focus. A failed activation only warns, so
        // the later focus checks are the ones that report it.
        MDIForm1& frame = mdiForm1();
        frame.show();
        // Triggering the Single_pipe action opens the window the way the menu does, and form3()
        // then hands it back.
        frame.Single_pipe->trigger();
        QApplication::setActiveWindow(&frame);
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("frame did not become active");
        return form3();
    }

    // Sets the boxes in list order with their signals live, so the typing filter runs on each
    // value. Order can matter, since the diameter checks compare Text1 with Text2.
    static void setTexts(Form3& w, const Texts& values) {
        for (const auto& [name, value] : values)
            box(w, name)->setText(value);
    }

    // Puts the focus into a box without running the check of the box it leaves.
    static void focus(QLineEdit* field) {
        // The Suspend lives until this function returns. While it lives, moving the focus runs no
        // leave check on the box being left, so only the later leave() call triggers a check.
        const common::LeaveGuard::Suspend unchecked;
        field->setFocus();
        // Polls the event loop until the focus has really arrived, rather than trusting setFocus
        // to act at once.
        QTRY_VERIFY(field->hasFocus());
    }

    // Leaves the focused box with Tab and waits until a refusal has been shown.
    static void leave(QLineEdit* field) {
        // Tab leaves the box the way a user would. The check may refuse and pull the focus back.
        QTest::keyClick(field, Qt::Key_Tab);
        // The refusal is still pending for a while after the Tab. The wait lets messages, focus
        // and the red mark settle before the caller reads them.
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
    }

  private slots:
    void init() {
        // Every test starts in the C locale, so points in the data rows read as decimal signs.
        // Rows that need de_DE set it themselves after this.
        QLocale::setDefault(QLocale::c());
        // A fresh recorder starts with no messages and zero beeps. Tests count on both exactly;
        // letterInTheMiddle expects 3 beeps.
        seams = std::make_unique<RecordedSeams>();
    }
    // The order matters. A pending refusal is waited out first, then the focus is cleared so no
    // leave check fires while the window goes. The window is then discarded and its deferred
    // deletes are delivered before the recorder is released.
    void cleanup() {
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        discardForm3();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        // Restored again because pipeList and calculation make de_DE the process default, which
        // would otherwise carry into the next test.
        QLocale::setDefault(QLocale::c());
    }

    // Every label its result tables write exists in the window.
    void everyResultHasItsLabel() {
        QCOMPARE(test::controlNames(open().missingResultControls()), QStringList{});
    }

    void windowCarriesItsControls() {
        Form3& w = open();
        QCOMPARE(w.windowTitle(), QString("SINGLE PIPES"));
        QCOMPARE(w.pos(), QPoint(13, 13));
        QCOMPARE(w.widget()->size(), QSize(912, 392));
        // Fourteen entries: index 0 leaves the diameters empty (pipeList's "Custom" row), and
        // indices 1 to 13 are the nominal sizes from ND 20 to ND 310.
        QCOMPARE(w.Combo1->count(), 14);
        QCOMPARE(w.Combo1->currentIndex(), 0);
        QCOMPARE(w.Combo1->itemText(1), QString::fromUtf8("ND 20 (\u00be)"));
        QCOMPARE(w.Combo1->itemText(13), QString("ND 310 (12)"));
        const Texts buttons{{"Command1", "Calculation"},  {"Command2", "Diagram"},
                            {"Command3", "Clear data"},   {"Command4", "Input test data"},
                            {"Command5", "Save to file"}, {"Command6", "Load from file"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(w.findChild<QPushButton*>(name)->text(), caption);
        // Label11 and Label16 each appear under two indices, (0) and (1), carrying the tins4 and
        // tins5 captions.
        COMPARE_SHOWN(w, {"Label3=tins1 [mm]", "Label9=tins2 [mm]", "Label12=tins3 [mm]",
                          "Label11(0)=tins4 [mm]", "Label11(1)=tins5 [mm]",
                          "Label10=Heat Loss (bare pipe) [W/m]", "Label13=Heat Loss (tins1) [W/m]",
                          "Label14=Heat Loss (tins2) [W/m]", "Label15=Heat Loss (tins3) [W/m]",
                          "Label16(0)=Heat Loss (tins4) [W/m]", "Label16(1)=Heat Loss (tins5) [W/m]"});
        QCOMPARE(w.Frame1->title(), QString("Input Data"));
        QCOMPARE(w.Frame2->title(), QString("Thickness of Insulation"));
        QCOMPARE(w.Frame3->title(), QString("Results"));
        QCOMPARE(w.Frame4->title(), QString("Pipe"));
        // Frame3 holds the results and is hidden until a calculation succeeds. Most tests below
        // read its visibility to tell whether a calculation ran.
        QVERIFY(w.Frame3->isHidden());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // With the results shown: no control covers another or leaves its frame, every frame's title
    // fits over its own frame, and no control reaches a frame's line.
    void layoutIsSound() {
        Form3& w = open();
        // Test data followed by Calculation shows Frame3, so the layout is measured with every
        // control visible, results included.
        w.Command4_Click();
        w.Command1_Click();
        QVERIFY(!w.Frame3->isHidden());
        // The findings from both helpers and from the loop below go into one list. A failure then
        // reports all of them at once instead of stopping at the first.
        QStringList faults = layout::overlaps(w.widget()) + layout::outsideTheirFrame(w.widget());
        for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
            // The option is filled the way a group box painting itself fills it, so subControlRect
            // returns the title rectangle the current style really uses.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            // The title's full text width is added to the label's left edge. For example, a title
            // starting at x 8 and 120 pixels wide is reported in a frame 125 pixels wide.
            const int titleWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
            if (title.left() + titleWidth > frame->width())
                faults << layout::describe(frame) + " title reaches beyond its frame";
            // contentsRect is in the frame's own coordinates, as the children's geometry is. Any
            // child not wholly inside it counts as reaching the frame's line.
            const QRect inside = frame->contentsRect();
            for (QWidget* c : layout::shownChildren(frame))
                if (!inside.contains(c->geometry()))
                    faults << layout::describe(c) + " reaches the line of " + layout::describe(frame);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every box of the window is a numeric field with its leave check: a letter typed is dropped
    // with a beep; a box left holding letters refuses with the numbers-only message, keeps the
    // focus and turns red, until it is left with a number. (The diameters' order is leaveChecks'.)
    void everyBoxIsANumericFieldWithItsCheck() {
        Form3& w = open();
        QStringList names;
        for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
            const QString name = b->objectName();
            names << name;
            // qobject_cast succeeds only when the box is a NumericField or derives from one.
            QVERIFY2(qobject_cast<common::NumericField*>(b), qPrintable(name + " is no numeric field"));
            // Reset per box, so each box's beep count and message list stand on their own.
            seams->messages.clear();
            seams->beeps = 0;
            focus(b);
            // Typing "7a" must keep the digit and drop the letter with exactly one beep.
            QTest::keyClicks(b, "7a");
            QVERIFY2(b->text() == "7" && seams->beeps == 1, qPrintable(name + " lets a letter in"));
            {
                // With the box's signals blocked, the typing filter does not strip the letter, so
                // the box really holds "7a" when it is left.
                const QSignalBlocker unfiltered(b);
                b->setText("7a");
            }
            leave(b);
            // A failed check inside leave() only returns from leave(). This stops the whole test
            // at the first box that fails, instead of running on with the focus in the wrong
            // place.
            if (QTest::currentTestFailed()) return;
            QVERIFY2(seams->messageTexts() == QStringList{kNumbersOnly},
                     qPrintable(name + " accepts letters"));
            QVERIFY2(b->hasFocus() && common::isMarked(b), qPrintable(name + " lets the focus go"));
            // Setting "7" with signals live leaves a valid number. The second leave must pass and
            // lift the mark.
            b->setText("7");
            leave(b);
            if (QTest::currentTestFailed()) return;
            QVERIFY2(!b->hasFocus() && !common::isMarked(b), qPrintable(name + " refuses a number"));
        }
        // Sorted as strings, so Text10 comes before Text2. The list pins exactly twelve boxes,
        // with no Text8 or Text9.
        names.sort();
        QCOMPARE(names, (QStringList{"Text1", "Text10", "Text11", "Text12", "Text13", "Text14", "Text2",
                                     "Text3", "Text4", "Text5", "Text6", "Text7"}));
    }

    // A letter typed into the middle of 123 drops the 3, the 2 and the letter.
    void letterInTheMiddle() {
        Form3& w = open();
        focus(w.Text3);
        QTest::keyClicks(w.Text3, "123");
        // The cursor goes after the 1, so the letter arrives between the 1 and the 2. The three
        // beeps expected below match the three characters the test's comment says are dropped.
        w.Text3->setCursorPosition(1);
        QTest::keyClicks(w.Text3, "a");
        QCOMPARE(w.Text3->text(), QString("1"));
        QCOMPARE(seams->beeps, 3);
    }

    // Leaving a box: messages, where the focus stays, the colour, and the text kept.
    void leaveChecks_data() {
        // Taken together, the rows fix these rules. Letters refuse, keep the focus and turn the
        // box red. A diameter pair in the wrong order refuses and keeps the focus without red. The
        // diameter comparison runs only when both boxes hold a value.
        QTest::addColumn<Texts>("before");  // set with the filter running
        QTest::addColumn<QString>("field"); // the box left
        QTest::addColumn<QString>("raw");   // its text set past the filter, if any
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("kept"); // the focus stays in the box
        QTest::addColumn<bool>("red");
        QTest::newRow("letters in T1") << Texts{} << "Text3"
                                       << "abc" << QStringList{kNumbersOnly} << true << true;
        // An empty box passes its leave check. Empty boxes are caught later, by the completeness
        // check of Calculation and Diagram.
        QTest::newRow("empty Tout passes") << Texts{} << "Text4"
                                           << "" << QStringList{} << false << false;
        QTest::newRow("number passes") << Texts{{"Text5", "0.07"}} << "Text5"
                                       << "" << QStringList{} << false << false;
        QTest::newRow("D1 above D2 leaving D1") << Texts{{"Text1", "150"}, {"Text2", "114.3"}} << "Text1"
                                                << "" << QStringList{kD1Message} << true << false;
        QTest::newRow("D1 above D2 leaving D2") << Texts{{"Text1", "150"}, {"Text2", "114.3"}} << "Text2"
                                                << "" << QStringList{kD2Message} << true << false;
        // Equal diameters pass whichever of the two boxes is left; only D1 above D2 refuses.
        QTest::newRow("D1 equal D2 leaving D1") << Texts{{"Text1", "100"}, {"Text2", "100"}} << "Text1"
                                                << "" << QStringList{} << false << false;
        QTest::newRow("D1 equal D2 leaving D2") << Texts{{"Text1", "100"}, {"Text2", "100"}} << "Text2"
                                                << "" << QStringList{} << false << false;
        QTest::newRow("D1 with D2 empty") << Texts{{"Text1", "150"}} << "Text1"
                                          << "" << QStringList{} << false << false;
        QTest::newRow("D2 with D1 empty") << Texts{{"Text2", "10"}} << "Text2"
                                          << "" << QStringList{} << false << false;
        QTest::newRow("empty D2 with D1") << Texts{{"Text1", "150"}} << "Text2"
                                          << "" << QStringList{} << false << false;
        // "15x" in D1 with D2 at 10 yields only the numbers-only message, without the diameter
        // message.
        QTest::newRow("letters in D1 above D2") << Texts{{"Text2", "10"}} << "Text1"
                                                << "15x" << QStringList{kNumbersOnly} << true << true;
        QTest::newRow("letters in tins5") << Texts{} << "Text14"
                                          << "7mm" << QStringList{kNumbersOnly} << true << true;
    }
    void leaveChecks() {
        QFETCH(Texts, before);
        QFETCH(QString, field);
        QFETCH(QString, raw);
        QFETCH(QStringList, messages);
        QFETCH(bool, kept);
        QFETCH(bool, red);
        Form3& w = open();
        setTexts(w, before);
        QLineEdit* f = box(w, field);
        if (!raw.isEmpty()) {
            const QSignalBlocker unfiltered(f);
            f->setText(raw);
        }
        // Captured before leaving, so the final compare shows that a leave check, refused or not,
        // never changes the box's text.
        const QString text = f->text();
        focus(f);
        leave(f);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seams->messageTexts(), messages);
        // Every message raised must carry the title "Error" and the critical icon. Rows that
        // expect no message pass this loop with nothing to check.
        for (const common::Message& m : seams->messages) {
            QCOMPARE(m.title, QString("Error"));
            QCOMPARE(m.icon, common::MsgIcon::Critical);
        }
        QCOMPARE(f->hasFocus(), kept);
        QCOMPARE(common::isMarked(f), red);
        QCOMPARE(f->text(), text);
    }

    // The red mark stays until the box is left with a number.
    void markLiftedByANumber() {
        Form3& w = open();
        {
            const QSignalBlocker unfiltered(w.Text6);
            w.Text6->setText("x");
        }
        focus(w.Text6);
        leave(w.Text6);
        QVERIFY(common::isMarked(w.Text6));
        QVERIFY(w.Text6->hasFocus());
        // This time the text is set with signals live, so "0.9" is a number the next leave
        // accepts.
        w.Text6->setText("0.9");
        leave(w.Text6);
        QVERIFY(!common::isMarked(w.Text6));
        QVERIFY(!w.Text6->hasFocus());
        // Only the first, refused leave produced a message; the accepted leave added none.
        QCOMPARE(seams->messages.size(), 1);
    }

    // A refused leave keeps the clicked button from acting.
    void refusalKeepsTheButtonFromActing() {
        Form3& w = open();
        // Test data fills every box, then Text5 is emptied. Had Calculation run after all, its
        // completeness check would have added a second message, so a lone numbers-only message
        // proves the button did nothing.
        w.Command4_Click();
        w.Text5->setText(QString());
        {
            const QSignalBlocker unfiltered(w.Text1);
            w.Text1->setText("20q");
        }
        focus(w.Text1);
        // The click moves the focus toward Command1, which runs Text1's leave check. The refusal
        // must stop the click, so Frame3 stays hidden.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        QCOMPARE(seams->messageTexts(), QStringList{kNumbersOnly});
        QVERIFY(w.Text1->hasFocus());
        QVERIFY(w.Frame3->isHidden());
    }

    // Moving into another child window of the frame runs no check.
    void anotherChildRunsNoCheck() {
        Form3& w = open();
        // A second child window holding its own line edit. WA_DeleteOnClose makes the close at the
        // end of the test delete it.
        auto* other = new QMdiSubWindow;
        auto* edit = new QLineEdit(other);
        other->setWidget(edit);
        other->setAttribute(Qt::WA_DeleteOnClose);
        mdiForm1().addChild(other);
        other->show();
        // Form3 is made the active child again so the focus can go into Text3.
        mdiForm1().mdiArea()->setActiveSubWindow(&w);
        {
            const QSignalBlocker unfiltered(w.Text3);
            w.Text3->setText("abc");
        }
        focus(w.Text3);
        // The click takes the focus from Text3, which holds "abc", into the other window's edit.
        // No refusal and no red mark may follow.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        // A short wait gives any refusal posted late the chance to appear before its absence is
        // checked.
        QTest::qWait(20);
        QVERIFY(seams->messages.isEmpty());
        QVERIFY(!common::isMarked(w.Text3));
        other->close();
    }

    void completenessStopsAtTheFirstEmptyBox_data() {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<bool>("custom");
        QTest::newRow("only tins3 empty") << "Text12" << false;
        QTest::newRow("Custom empties D1") << "Text1" << true;
        QTest::newRow("only WC empty") << "Text7" << false;
    }
    void completenessStopsAtTheFirstEmptyBox() {
        QFETCH(QString, emptied);
        QFETCH(bool, custom);
        // Calculation and Diagram must both run the same completeness check. open() and Test data
        // are repeated each pass, so the second handler starts again from full boxes.
        for (auto handler : {&Form3::Command1_Click, &Form3::Command2_Click}) {
            seams->messages.clear();
            Form3& w = open();
            w.Command4_Click();
            // Picking index 0 through Combo1_Click empties D1 and D2, so Text1 is the first empty
            // box and must receive the focus.
            if (custom) {
                w.Combo1->setCurrentIndex(0);
                w.Combo1_Click();
            } else {
                // Otherwise only the named box is emptied, so it is the only empty box and must be
                // the one that receives the focus.
                box(w, emptied)->setText(QString());
            }
            (w.*handler)();
            QCOMPARE(seams->messageTexts(), QStringList{"Please input value!"});
            QCOMPARE(seams->messages.front().title, QString("Error"));
            // Polled, because the focus must end in the empty box the message names.
            QTRY_VERIFY(box(w, emptied)->hasFocus());
            QVERIFY(w.Frame3->isHidden());
        }
    }

    // Expected: the program's own list of sizes.
    void pipeList_data() {
        // Each row gives the list entry and the D1 and D2 texts expected in its locale. de_DE
        // writes 141,3 with a comma, and entry 0 must leave both diameters empty.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::newRow("ND 20") << "C" << 1 << "20"
                               << "26.9";
        QTest::newRow("ND 125") << "C" << 9 << "125"
                                << "141.3";
        QTest::newRow("ND 125 de_DE") << "de_DE" << 9 << "125"
                                      << "141,3";
        QTest::newRow("ND 250") << "C" << 12 << "250"
                                << "273";
        QTest::newRow("ND 310") << "C" << 13 << "310"
                                << "324";
        QTest::newRow("Custom") << "C" << 0 << ""
                                << "";
    }
    void pipeList() {
        QFETCH(QString, locale);
        QFETCH(int, entry);
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        // Set before the window opens, so the diameters it writes follow this locale.
        QLocale::setDefault(QLocale(locale));
        Form3& w = open();
        // The boxes are prefilled, so the pick must overwrite D1 and D2 and leave Text3 at 99.
        w.Text1->setText("7");
        w.Text2->setText("8");
        w.Text3->setText("99");
        // A pick by the user arrives through `activated`.
        w.Combo1->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
        // pick would emit it.
        emit w.Combo1->activated(entry);
        COMPARE_SHOWN(w, {"Text1=" + d1, "Text2=" + d2, "Text3=99"});
        QVERIFY(w.Frame3->isHidden());
    }

    // Results are shown first, then Custom is picked and diameters are typed, so Clear meets every
    // kind of content. Afterwards every input box must be empty, the results hidden, and the list
    // left on Custom.
    void clearWhileCustomEmptiesTypedDiameters() {
        Form3& w = open();
        QCOMPARE(w.Combo1->currentIndex(), 0);
        w.Command4_Click();
        w.Command1_Click();
        QVERIFY(!w.Frame3->isHidden());
        w.Combo1->setCurrentIndex(0);
        // Combo1_Click is called directly, because setCurrentIndex emits no activated.
        w.Combo1_Click();
        w.Text1->setText("20");
        w.Text2->setText("26.9");
        w.Command3_Click();
        for (QLineEdit* b : w.inputBoxes())
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QVERIFY(w.Frame3->isHidden());
        QCOMPARE(w.Combo1->currentIndex(), 0);
    }

    void testDataDoesNotCalculate() {
        Form3& w = open();
        w.Command4_Click();
        QVERIFY(w.Frame3->isHidden());
        // Combo1 moves to entry 1, ND 20, which matches the D1 of 20 and D2 of 26.9 that pipeList
        // expects for that entry.
        COMPARE_SHOWN(w, {"Text1=20", "Text2=26.9", "Text3=143", "Text4=20", "Text5=0.07", "Text6=0.95",
                          "Text7=1", "Text10=20", "Text11=50", "Text12=75", "Text13=100", "Text14=150"});
        QCOMPARE(w.Combo1->currentIndex(), 1);
        // Texts set by the program itself cause no beep.
        QCOMPARE(seams->beeps, 0);
    }

    // Inputs given with a point are written in the locale. Worked example: "test data" in both
    // locales, and "tins1 0", whose zero thickness repeats the bare pipe. Pinned from an earlier
    // run: "e 0", "WC 0" and "Tout 0 tins5 500".
    void calculation_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Texts>("changes");
        // Heat losses are written with two decimals and surface temperatures with one, in the
        // locale's decimal sign. A value below 1 loses its leading zero, as ".9" in the Tout 0 row
        // shows.
        QTest::addColumn<QStringList>("shown"); // heat losses Label18..Label23, surfaces Label24..Label29
        // With test data, the bare-pipe surface Label24 is 143.0, the same as T1 in Text3.
        QTest::newRow("test data") << "C" << Texts{}
                                   << QStringList{"Label18=225.22", "Label19=49.55", "Label20=32.42",
                                                  "Label21=27.39",  "Label22=24.50", "Label23=21.18",
                                                  "Label24=143.0",  "Label25=40.3",  "Label26=28.6",
                                                  "Label27=25.6",   "Label28=24.1",  "Label29=22.7"};
        QTest::newRow("test data de_DE")
            << "de_DE" << Texts{}
            << QStringList{"Label18=225,22", "Label19=49,55", "Label20=32,42", "Label21=27,39",
                           "Label22=24,50",  "Label23=21,18", "Label24=143,0", "Label25=40,3",
                           "Label26=28,6",   "Label27=25,6",  "Label28=24,1",  "Label29=22,7"};
        QTest::newRow("e 0") << "C" << Texts{{"Text6", "0"}}
                             << QStringList{"Label18=121.82", "Label19=43.56", "Label20=30.11",
                                            "Label21=25.86",  "Label22=23.36", "Label23=20.42",
                                            "Label24=143.0",  "Label25=52.7",  "Label26=36.8",
                                            "Label27=32.2",   "Label28=29.7",  "Label29=27.0"};
        QTest::newRow("WC 0") << "C" << Texts{{"Text7", "0"}}
                              << QStringList{"Label18=103.40", "Label19=43.73", "Label20=31.07",
                                             "Label21=26.74",  "Label22=24.12", "Label23=21.00",
                                             "Label24=143.0",  "Label25=52.4",  "Label26=33.4",
                                             "Label27=28.4",   "Label28=26.0",  "Label29=23.7"};
        QTest::newRow("Tout 0 tins5 500")
            << "C" << Texts{{"Text4", "0"}, {"Text14", "500"}}
            << QStringList{"Label18=263.79", "Label19=57.12", "Label20=37.49", "Label21=31.71",
                           "Label22=28.39",  "Label23=17.15", "Label24=143.0", "Label25=24.6",
                           "Label26=10.7",   "Label27=7.1",   "Label28=5.3",   "Label29=.9"};
        // A zero tins1 copies the bare pipe into row two: Label19 is 225.22 like Label18, and
        // Label25 is 143.0 like Label24. Every other row keeps its test-data value.
        QTest::newRow("tins1 0") << "C" << Texts{{"Text10", "0"}}
                                 << QStringList{"Label18=225.22", "Label19=225.22", "Label20=32.42",
                                                "Label21=27.39",  "Label22=24.50",  "Label23=21.18",
                                                "Label24=143.0",  "Label25=143.0",  "Label26=28.6",
                                                "Label27=25.6",   "Label28=24.1",   "Label29=22.7"};
    }
    void calculation() {
        QFETCH(QString, locale);
        QFETCH(Texts, changes);
        QFETCH(QStringList, shown);
        QLocale::setDefault(QLocale(locale));
        Form3& w = open();
        w.Command4_Click();
        setTexts(w, changes);
        // A real mouse click, so it also passes through the leave check of any focused box; no
        // message may come of it.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(seams->messages.isEmpty());
        QVERIFY(!w.Frame3->isHidden());
        COMPARE_SHOWN(w, shown);
    }

    // Inputs without a solution: the message, and the earlier results stay as they were.
    void refusals_data() {
        // With test data Tout is 20, so T1 at 20, at 10 or written "20.0" is at or below Tout.
        // Zero diameters, zero k, and e and WC both zero complete the cases.
        QTest::addColumn<Texts>("changes");
        QTest::newRow("T1 equal Tout") << Texts{{"Text3", "20"}};
        QTest::newRow("T1 below Tout") << Texts{{"Text3", "10"}};
        QTest::newRow("T1 equal Tout written otherwise") << Texts{{"Text3", "20.0"}};
        QTest::newRow("T1 803") << Texts{{"Text3", "803"}};
        QTest::newRow("D2 0") << Texts{{"Text1", "0"}, {"Text2", "0"}};
        QTest::newRow("k 0") << Texts{{"Text5", "0"}};
        QTest::newRow("k 0.0 and tins1 0") << Texts{{"Text5", "0.0"}, {"Text10", "0"}};
        QTest::newRow("e 0 and WC 0") << Texts{{"Text6", "0"}, {"Text7", "0"}};
    }
    void refusals() {
        QFETCH(Texts, changes);
        Form3& w = open();
        w.Command4_Click();
        w.Command1_Click();
        // Snapshot from a first successful calculation on test data. The refused run must either
        // keep it or clear every label.
        const QStringList before = texts(w.resultLabels());
        setTexts(w, changes);
        w.Command1_Click();
        QCOMPARE(seams->messageTexts(), QStringList{kNoSolution});
        QCOMPARE(seams->messages.front().title, QString("Error"));
        QCOMPARE(seams->messages.front().icon, common::MsgIcon::Critical);
        const QStringList after = texts(w.resultLabels());
        for (const QString& t : after) {
            QVERIFY(!t.contains("nan", Qt::CaseInsensitive));
            QVERIFY(!t.contains("inf", Qt::CaseInsensitive));
        }
        // T1 803 passes the checks made before computing and fails on the way: emptied.
        if (after.join("").isEmpty()) {
            QVERIFY(w.Frame3->isHidden());
        } else {
            QCOMPARE(after, before);
            QVERIFY(!w.Frame3->isHidden());
        }
    }

    // The size list stands first on screen and comes first: the window opens with the focus in it,
    // Tab from it walks the boxes, "Diagram" and "Calculation", the other buttons, and comes back
    // to the list; Shift+Tab from the first box goes back to it.
    void tabStartsAtTheSizeList() {
        Form3& w = open();
        // Polled, because the window takes its initial focus only after opening.
        QTRY_COMPARE(QApplication::focusWidget(), w.Combo1);
        // Diagram (Command2) comes before Calculation (Command1) in the tab order. The walk ends
        // back on Combo1 after nineteen steps.
        const QStringList walk = {"Text1",    "Text2",    "Text3",    "Text4",    "Text5",
                                  "Text6",    "Text7",    "Text10",   "Text11",   "Text12",
                                  "Text13",   "Text14",   "Command2", "Command1", "Command3",
                                  "Command4", "Command5", "Command6", "Combo1"};
        QCOMPARE(test::tabWalk(w.Combo1, walk.size()), walk);
        // One Tab forward and one back must land on Combo1, and no leave check along the way may
        // raise a message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.Combo1);
        QVERIFY(seams->messages.isEmpty());
    }

    // From the keyboard: Enter in a box presses no button, Return on the focused "Calculation"
    // calculates, and after the real "There is no solution" box the focus is back on the button,
    // its window the active one.
    void enterCalculatesAndTheFocusComesBack() {
        Form3& w = open();
        w.Command4_Click();
        QLineEdit* t1 = box(w, "Text3");
        focus(t1);
        t1->selectAll();
        // Typing "20" over the selected T1 makes T1 equal Tout, one of the no-solution cases from
        // refusals.
        QTest::keyClicks(t1, "20"); // T1 equal to Tout
        // Neither Return nor keypad Enter in a box may press a button. The empty message list
        // shows that nothing was calculated.
        QTest::keyClick(t1, Qt::Key_Return);
        QTest::keyClick(t1, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(seams->messages.isEmpty());
        QVERIFY(t1->hasFocus());

        // Clearing the message function lets the real message box appear, so MessageBoxAnswerer
        // can read its text and answer it.
        common::setMessageFunction({});
        w.Command1->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w.Command1);
        MessageBoxAnswerer answer;
        QTest::keyClick(w.Command1, Qt::Key_Return);
        QCOMPARE(answer.shownTexts, QStringList{kNoSolution});
        // After the modal box closes, the frame must be the active window again, the focus back on
        // Calculation, and Form3 still the active child.
        QTRY_COMPARE(QApplication::activeWindow(), &mdiForm1());
        QTRY_COMPARE(QApplication::focusWidget(), w.Command1);
        QCOMPARE(mdiForm1().mdiArea()->activeSubWindow(), &w);
    }

    // Hostile inputs end in finite results or the message, never "nan" or "inf".
    void hostileInputs_data() {
        // Values at either extreme must end in the no-solution message or in shown results. In
        // both cases no label may contain "nan" or "inf".
        QTest::addColumn<Texts>("changes");
        QTest::newRow("huge T1") << Texts{{"Text3", "1e300"}};
        QTest::newRow("T1 just above Tout") << Texts{{"Text3", "20.000000001"}};
        QTest::newRow("tiny k") << Texts{{"Text5", "1e-300"}};
        QTest::newRow("huge k") << Texts{{"Text5", "1e300"}};
        QTest::newRow("tiny D2") << Texts{{"Text1", "0"}, {"Text2", "1e-300"}};
        QTest::newRow("huge D2") << Texts{{"Text1", "0"}, {"Text2", "1e300"}};
        QTest::newRow("huge thickness") << Texts{{"Text14", "1e300"}};
        QTest::newRow("huge e and WC") << Texts{{"Text6", "1e300"}, {"Text7", "1e300"}};
        QTest::newRow("tiny WC, e 0") << Texts{{"Text6", "0"}, {"Text7", "1e-300"}};
        QTest::newRow("T1 678") << Texts{{"Text3", "678"}};
        // T1 is raised to 750 together with Tout 700, so T1 stays above Tout.
        QTest::newRow("Tout 700") << Texts{{"Text3", "750"}, {"Text4", "700"}};
    }
    void hostileInputs() {
        QFETCH(Texts, changes);
        Form3& w = open();
        w.Command4_Click();
        setTexts(w, changes);
        w.Command1_Click();
        const QStringList results = texts(w.resultLabels());
        // If any message came, it must be the no-solution message alone. With no message, the
        // results frame must be showing.
        if (!seams->messages.isEmpty()) {
            QCOMPARE(seams->messageTexts(), QStringList{kNoSolution});
        } else {
            QVERIFY(!w.Frame3->isHidden());
        }
        for (const QString& t : results) {
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive), qPrintable(t));
            QVERIFY2(!t.contains("inf", Qt::CaseInsensitive), qPrintable(t));
        }
    }

    void grabForInspection() {
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        // Skipped unless the variable names a directory; the images are saved there for viewing by
        // eye.
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        Form3& w = open();
        w.Command4_Click();
        // Calculated first, so the saved images include the results frame.
        w.Command1_Click();
        QVERIFY(w.grab().save(dir + "/form3.png"));
        QVERIFY(mdiForm1().grab().save(dir + "/mdiform1_form3.png"));
    }

    // Each row of the single pipe's result tables and the window's place of its label: a heat loss
    // stands beside its row's caption. A surface temperature has no caption beside it: the column's
    // heading "Tsurface [oC]" names it, and its row's caption on the same line the thickness.
    void resultCaptionsNameTheirQuantities() {
        // The row captions top to bottom, as the window's design lists them.
        const std::array<std::string, kSinglePipeResults.size()> rowCaptions{
            "Heat Loss (bare pipe) [W/m]", "Heat Loss (tins1) [W/m]", "Heat Loss (tins2) [W/m]",
            "Heat Loss (tins3) [W/m]",     "Heat Loss (tins4) [W/m]", "Heat Loss (tins5) [W/m]"};
        Form3& w = open();
        QStringList misplaced;
        // The row captions and kSinglePipeResults are paired by index, so both must list the rows
        // in the same top-to-bottom order. The array's size is tied to kSinglePipeResults at
        // compile time.
        for (std::size_t i = 0; i < rowCaptions.size(); ++i) {
            // For row i, q must stand beside that row's caption. Ts must stand under the "Tsurface
            // [oC]" heading, on the line of the same caption.
            const std::vector<testsupport::QuantityCaption<PipeLoss>> captions{
                {&PipeLoss::q, rowCaptions[i]},
                {&PipeLoss::Ts, testsupport::inColumn("Tsurface [oC]", rowCaptions[i])}};
            const PipeRowResults& rows = kSinglePipeResults[i];
            // Each row's mismatches are appended, so one failure lists every misplaced result from
            // all six rows.
            misplaced << testsupport::misplacedResults<PipeLoss>(rows, testsupport::shownPlaces(rows, w),
                                                                 captions);
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(TestForm3)
#include "test_form3.moc"
