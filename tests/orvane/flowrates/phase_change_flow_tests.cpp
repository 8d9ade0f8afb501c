/*
 * Qt widget tests that drive the condenser and evaporator flow-rate windows, form3 and form9,
 * through their opener results windows, form6 and form7. open() shows the opener, makes the
 * flow-rate window its dialog child, writes operating-point labels into the opener and activates
 * the flow-rate window. The helpers then choose, type and click by object name, taken from the
 * Names table for the member mode_, and read texts back the same way. RecordedSeams records the
 * messages and modal windows the code raises, so each test checks them instead of a user seeing
 * them. cleanup discards every form, flushes deferred deletions and resets the locale, so each
 * test starts with freshly built windows.
 */
#include "tests/orvane/flowrates/phase_change_flow_tests.h"

#include "common/ui/messages.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/layout_checks.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <functional>

using namespace orvane;

namespace phase_change_flow {

// Control object names in the condenser's flow-rate window, by role. phaseT and Q name labels of
// the results window, which only setResults writes; all the others are read or clicked in the
// flow-rate window itself.
const Names kCondenser{.phaseT = "Label13",
                       .Q = "Label15",
                       .pcList = "Combo1",
                       .pcCalculation = "Command2",
                       .hvBox = "Text24",
                       .hlBox = "Text1",
                       .hv = "Label10",
                       .hl = "Label17",
                       .p = "Label4",
                       .T = "Label5",
                       .pcM = "Label6",
                       .spList = "Combo2",
                       .spCalculation = "Command3",
                       .pressure = "Text25",
                       .rhoBox = "Text32",
                       .cpBox = "Text33",
                       .rho = "Label18",
                       .cp = "Label19",
                       .M = "Label20",
                       .V = "Label21",
                       .excel = "Command1",
                       .clear = "Command6",
                       .testData = "Command5",
                       .back = "Command7",
                       .close = "Command4"};
// The same roles under the evaporator window's names. phaseT and pcM can both be "Label23" because
// phaseT is looked up in form7 through ownControl, and pcM in form9.
const Names kEvaporator{.phaseT = "Label23",
                        .Q = "Label18",
                        .pcList = "Combo4",
                        .pcCalculation = "Command5",
                        .hvBox = "Text4",
                        .hlBox = "Text3",
                        .hv = "Label22",
                        .hl = "Label21",
                        .p = "Label25",
                        .T = "Label24",
                        .pcM = "Label23",
                        .spList = "Combo3",
                        .spCalculation = "Command4",
                        .pressure = "Text2",
                        .rhoBox = "Text30",
                        .cpBox = "Text31",
                        .rho = "Label4",
                        .cp = "Label5",
                        .M = "Label2",
                        .V = "Label3",
                        .excel = "Command1",
                        .clear = "Command6",
                        .testData = "Command3",
                        .back = "Command7",
                        .close = "Command2"};

// Every test goes through this, so a role points at the correct window's control whichever mode_
// is running.
const Names& names(Mode mode) {
    return mode == Mode::Condenser ? kCondenser : kEvaporator;
}

// A calculated operating point as the condenser and evaporator windows display it. Tcon and
// the cold temperatures differ, so a wrong property temperature shows in the results.
const QStringList kCondenserResults = {"Label13=100.0", "Label14=5.00",   "Label15=1000.00", "Label16=0.500",
                                       "Label17=0.0",   "Label18=0.3935", "Label19=200.0",   "Label20=10.00",
                                       "Label21=10.0",  "Label22=30.0",   "Label23=20.0"};
// In these lists, Label18=1000.00 and Label23=5.0 are the evaporator's Q and phaseT entries. The
// condenser's counterparts are Label15=1000.00 and Label13=100.0.
const QStringList kEvaporatorResults = {"Label13=10.00",  "Label14=60.0",    "Label15=40.0",  "Label16=50.0",
                                        "Label17=2.00",   "Label18=1000.00", "Label19=0.200", "Label20=0.0",
                                        "Label21=0.1813", "Label22=50.0",    "Label23=5.0"};

// Objects released with deleteLater go only when their DeferredDelete events are delivered.
// Sending them here makes discarded windows really disappear, which the QPointer and existingForm
// checks below rely on.
void flushDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The condenser's flow-rate window opens from form6, the evaporator's from form7.
QDialog& resultsWindow(Mode mode) {
    if (mode == Mode::Condenser) return form6();
    return form7();
}

// Untyped lookup for the checks that only need existence, visibility or geometry.
QWidget* child(QWidget& window, const char* name) {
    return child<QWidget>(window, name);
}

// Labels are tried first, then line edits. A name matching neither gives a marker text that can
// never equal an expected value, so a wrong name fails the comparison instead of passing as empty.
QString textOf(QWidget& window, const char* name) {
    if (auto* label = child<QLabel>(window, name)) return label->text();
    if (auto* box = child<QLineEdit>(window, name)) return box->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// isHidden reads the widget's own flag, so a control counts as shown even while an ancestor is
// hidden. A missing control counts as not shown.
bool shown(QWidget& window, const char* name) {
    QWidget* w = child(window, name);
    return w && !w->isHidden();
}

// Each entry is "name=value"; section('=', 1) keeps everything after the first '='.
void setResults(Mode mode, const QStringList& entries) {
    QDialog& results = resultsWindow(mode);
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        // Not the namesake in the flow-rate window that the results window owns while it is shown.
        auto* label = qobject_cast<QLabel*>(ownControl(results, name));
        // On failure, QVERIFY2 returns from this helper only. The calling test goes on, with the
        // failure already recorded.
        QVERIFY2(label, qPrintable(name));
        label->setText(entry.section('=', 1));
    }
}

// Values containing an 'e' are set with setText and bypass key events. All others are typed key by
// key, so the box's own key handling runs as it would for a user.
void enter(QWidget& window, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1);
        auto* box = window.findChild<QLineEdit*>(name);
        QVERIFY2(box, qPrintable(name));
        // Cleared first, so typed keys replace any earlier text instead of adding to it.
        box->clear();
        if (value.contains('e'))
            box->setText(value);
        else
            QTest::keyClicks(box, value);
    }
}

// A real mouse press and release, so the button reacts as it does to a user, not through a direct
// call.
void click(QWidget& window, const char* name) {
    auto* button = child<QPushButton>(window, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// setCurrentIndex reports a change only when the index differs. Choosing the entry already shown
// therefore does nothing here; reChoosingTheSameFluid uses pickWithMouse for that.
void choose(QWidget& window, const char* list, int index) {
    auto* combo = child<QComboBox>(window, list);
    QVERIFY2(combo, list);
    combo->setCurrentIndex(index);
}

// The order matters. The opener is shown and made the parent before setResults runs, so ownControl
// finds only the opener's own labels. The flow-rate window is then shown and activated so that
// focus checks see it. A window that fails to become active only logs a warning.
QDialog& open(Mode mode) {
    QDialog& opener = resultsWindow(mode);
    opener.show();
    QDialog& window = mode == Mode::Condenser ? static_cast<QDialog&>(form3()) : form9();
    // Passing Qt::Dialog with the new parent keeps the flow-rate window a separate top-level
    // dialog instead of embedding it in the opener.
    window.setParent(&opener, window.windowFlags() | Qt::Dialog);
    setResults(mode, mode == Mode::Condenser ? kCondenserResults : kEvaporatorResults);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) qWarning("flow-rate window not active");
    return window;
}

// An empty list when the combo box is missing, which then fails the caller's comparison.
QStringList listTexts(QWidget& window, const char* list) {
    QStringList texts;
    auto* combo = child<QComboBox>(window, list);
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Empty when no widget has focus, which never equals a box name.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Opens the popup, clicks the centre of the wanted row and waits for the popup to close, so the
// list handles the pick as a user's, even when it is the entry already shown. The QTRY_ checks
// poll with event processing until their time-out.
void pickWithMouse(QComboBox* list, int index) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// Standard-path test mode keeps written files away from the user's own folders. Setting the
// program folder to the build directory points lookups made relative to it at the build tree.
void PhaseChangeFlowTests::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    common::setProgramFolder(QStringLiteral(ORVANE_BUILD_DIR));
}
// phaseChangeCalculation may switch to German; every test starts again from the C locale, with a
// decimal point.
void PhaseChangeFlowTests::init() {
    QLocale::setDefault(QLocale::c());
}
// The flow-rate windows and the report window are discarded before their openers, and the deferred
// deletions are flushed so the next test builds every form anew.
void PhaseChangeFlowTests::cleanup() {
    discardForm3();
    discardForm9();
    discardForm13();
    discardForm6();
    discardForm7();
    flushDiscarded();
    QLocale::setDefault(QLocale::c());
}

// The single-phase list differs between the two windows and comes from the data table; the
// phase-change list is the same for both.
void PhaseChangeFlowTests::opensWithFirstEntriesAndNoResults() {
    const Mode mode = mode_;
    QFETCH(QStringList, singlePhaseList);
    const Names& n = names(mode);
    QDialog& w = open(mode);
    QCOMPARE(w.windowTitle(), QStringLiteral("Volume and Mass Flow Rates Determination"));
    QCOMPARE(listTexts(w, n.spList), singlePhaseList);
    QCOMPARE(listTexts(w, n.pcList),
             (QStringList{"Steam", "Ammonia", "R11", "R12", "R22", "R134a", "Your Data"}));
    QCOMPARE(child<QComboBox>(w, n.spList)->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(w, n.pcList)->currentIndex(), 0);
    // On opening, every result label and every "Your Data" box is hidden and empty. Only the
    // pressure box is shown, and the close flag Text8 is empty.
    for (const char* name :
         {n.hvBox, n.hlBox, n.hv, n.hl, n.p, n.T, n.pcM, n.rhoBox, n.cpBox, n.rho, n.cp, n.M, n.V}) {
        QVERIFY2(!shown(w, name), name);
        QVERIFY2(textOf(w, name).isEmpty(), name);
    }
    QVERIFY(shown(w, n.pressure));
    QVERIFY(textOf(w, "Text8").isEmpty());
}

// Every control by name with its caption; shown controls cover none of their neighbours and
// stay inside their frame and window, with the "Your Data" boxes and the wait notice shown
// too; each "Your Data" box lies exactly on the result label it replaces.
void PhaseChangeFlowTests::controlsInTheirPlaces() {
    const Mode mode = mode_;
    QFETCH(QSize, windowTwips);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, overlays);
    // The expected sizes are given in twips at 15 per pixel. For example, a 9000 by 6000 twip
    // window must measure 600 by 400 pixels.
    constexpr int kTwipsPerPixel = 15;
    QDialog& w = open(mode);
    QCOMPARE(w.size(), windowTwips / kTwipsPerPixel);
    for (const QString& row : rows) {
        const QStringList f = row.split('|');
        QWidget* c = child(w, qPrintable(f[0]));
        QVERIFY2(c, qPrintable(f[0]));
        // A caption of "-" skips the caption check and still requires the control to exist.
        if (f[1] != "-") QCOMPARE(layout::captionOf(c), f[1]);
    }
    QList<std::pair<QString, QString>> pairs;
    for (const QString& o : overlays)
        pairs.append({o.section('|', 0, 0), o.section('|', 1, 1)});
    // The first round of layout faults is taken with the window as it opens, before any box or
    // notice is forced visible.
    QStringList faults = layout::overlaysOffTheirLabels(&w, pairs);
    faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
    // The "Your Data" boxes in place of their labels, and the wait notice, shown together.
    for (const auto& [box, label] : pairs) {
        child(w, qPrintable(box))->show();
        child(w, qPrintable(label))->hide();
    }
    // Label68 sits in the wait notice; showing its parent puts the notice itself into the second
    // overlap and frame check.
    child(w, "Label68")->parentWidget()->show();
    faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Worked values through both windows: each row one fluid at one temperature.
void PhaseChangeFlowTests::phaseChangeCalculation() {
    const Mode mode = mode_;
    QFETCH(int, fluid);
    QFETCH(QString, T);
    QFETCH(QString, Q);
    QFETCH(QString, typedHv);
    QFETCH(QString, typedHl);
    QFETCH(bool, german);
    QFETCH(QString, p);
    QFETCH(QString, shownT);
    QFETCH(QString, hv);
    QFETCH(QString, hl);
    QFETCH(QString, M);
    // A German default locale makes the window read and write decimal commas, so those rows' texts
    // use commas.
    if (german) QLocale::setDefault(QLocale(QLocale::German));
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    // The phase-change temperature and duty are read from the opener's labels, so each row writes
    // them there before calculating.
    setResults(mode, {QString(n.phaseT) + "=" + T, QString(n.Q) + "=" + Q});
    choose(w, n.pcList, fluid);
    // For "Your Data", the enthalpies are typed into the boxes that replace the hv and hl labels.
    const bool yourData = fluid == kYourDataPhaseChange;
    if (yourData) enter(w, {QString(n.hvBox) + "=" + typedHv, QString(n.hlBox) + "=" + typedHl});
    click(w, n.pcCalculation);

    // A successful calculation raises no message at all.
    QCOMPARE(seams.messageTexts(), QStringList());
    QCOMPARE(textOf(w, n.pcM), M);
    QCOMPARE(textOf(w, n.p), p);
    QCOMPARE(textOf(w, n.T), shownT);
    // Labels and boxes both carry hv and hl; only one of each pair is shown.
    QCOMPARE(textOf(w, n.hv), hv);
    QCOMPARE(textOf(w, n.hvBox), hv);
    QCOMPARE(textOf(w, n.hl), hl);
    QCOMPARE(textOf(w, n.hlBox), hl);
    QVERIFY(shown(w, n.pcM) && shown(w, n.p) && shown(w, n.T));
    QCOMPARE(shown(w, n.hv), !yourData);
    QCOMPARE(shown(w, n.hl), !yourData);
    QCOMPARE(shown(w, n.hvBox), yourData);
    QCOMPARE(shown(w, n.hlBox), yourData);
}

// The results list writes the opener's labels that the single-phase calculation reads for the
// chosen fluid, and typed fills the window's own boxes.
void PhaseChangeFlowTests::singlePhaseCalculation() {
    const Mode mode = mode_;
    QFETCH(int, fluid);
    QFETCH(QStringList, results);
    QFETCH(QStringList, typed);
    QFETCH(QString, rho);
    QFETCH(QString, cp);
    QFETCH(QString, M);
    QFETCH(QString, V);
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    setResults(mode, results);
    choose(w, n.spList, fluid);
    enter(w, typed);
    click(w, n.spCalculation);

    QCOMPARE(seams.messageTexts(), QStringList());
    QCOMPARE(textOf(w, n.rho), rho);
    QCOMPARE(textOf(w, n.rhoBox), rho);
    QCOMPARE(textOf(w, n.cp), cp);
    QCOMPARE(textOf(w, n.cpBox), cp);
    QCOMPARE(textOf(w, n.M), M);
    QCOMPARE(textOf(w, n.V), V);
    // For "Your Data", the typed density and heat capacity stay in the boxes and the boxes replace
    // the rho and cp labels; otherwise the computed values appear in the labels.
    const bool yourData = fluid == kYourDataFluid;
    QVERIFY(shown(w, n.M) && shown(w, n.V));
    QCOMPARE(shown(w, n.rho), !yourData);
    QCOMPARE(shown(w, n.cp), !yourData);
    QCOMPARE(shown(w, n.rhoBox), yourData);
    QCOMPARE(shown(w, n.cpBox), yourData);
    // The other frame is untouched.
    QVERIFY(!shown(w, n.pcM));
}

// Both frames are first calculated with a pressure of 1 bar and the first fluids, so there are
// results that choosing "Your Data" must hide.
void PhaseChangeFlowTests::yourDataSelection() {
    const Mode mode = mode_;
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    enter(w, {QString(n.pressure) + "=1"});
    click(w, n.spCalculation);
    click(w, n.pcCalculation);
    QVERIFY(shown(w, n.rho) && shown(w, n.pcM));
    const QString oldRho = textOf(w, n.rho);

    choose(w, n.spList, kYourDataFluid);
    QVERIFY(shown(w, n.rhoBox) && shown(w, n.cpBox));
    QVERIFY(textOf(w, n.rhoBox).isEmpty() && textOf(w, n.cpBox).isEmpty());
    // Choosing "Your Data" also moves focus to its first box, ready for typing.
    QCOMPARE(focusName(), QString(n.rhoBox));
    QVERIFY(!shown(w, n.M) && !shown(w, n.V) && !shown(w, n.rho));
    QCOMPARE(textOf(w, n.rho), oldRho); // hidden, not emptied

    choose(w, n.pcList, kYourDataPhaseChange);
    QVERIFY(shown(w, n.hvBox) && shown(w, n.hlBox));
    QVERIFY(textOf(w, n.hvBox).isEmpty() && textOf(w, n.hlBox).isEmpty());
    QCOMPARE(focusName(), QString(n.hvBox));
    QVERIFY(!shown(w, n.p) && !shown(w, n.T) && !shown(w, n.pcM) && !shown(w, n.hv));
    // The mass text is only hidden, not emptied, just as rho was above.
    QVERIFY(!textOf(w, n.pcM).isEmpty());

    // Going back to the first fluid hides the boxes, and the hv label stays hidden until the next
    // calculation shows it.
    choose(w, n.pcList, 0);
    QVERIFY(!shown(w, n.hvBox) && !shown(w, n.hv));
    QCOMPARE(seams.messageTexts(), QStringList());
}

// Picking the entry already shown runs the list's Click handling, as a changed pick does.
void PhaseChangeFlowTests::reChoosingTheSameFluid_data() {
    QTest::addColumn<bool>("phaseChange");
    QTest::addColumn<int>("fluid");
    QTest::newRow("single-phase, first entry") << false << 0;
    QTest::newRow("single-phase, Your Data") << false << kYourDataFluid;
    QTest::newRow("phase change, first entry") << true << 0;
    QTest::newRow("phase change, Your Data") << true << kYourDataPhaseChange;
}
// The frame is calculated once, so the re-pick has a result to hide.
void PhaseChangeFlowTests::reChoosingTheSameFluid() {
    const Mode mode = mode_;
    QFETCH(bool, phaseChange);
    QFETCH(int, fluid);
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    const bool yourData = fluid == (phaseChange ? kYourDataPhaseChange : kYourDataFluid);
    auto* list = child<QComboBox>(w, phaseChange ? n.pcList : n.spList);
    QVERIFY(list);
    list->setCurrentIndex(fluid);
    enter(w, {QString(n.pressure) + "=1"});
    if (yourData)
        enter(w, phaseChange ? QStringList{QString(n.hvBox) + "=2500", QString(n.hlBox) + "=400"}
                             : QStringList{QString(n.rhoBox) + "=1000", QString(n.cpBox) + "=4180"});
    click(w, phaseChange ? n.pcCalculation : n.spCalculation);
    const char* result = phaseChange ? n.pcM : n.M;
    QVERIFY(shown(w, result));
    const QString before = textOf(w, result);
    QCoreApplication::processEvents(); // the user's next pick comes from a later event

    pickWithMouse(list, fluid);
    // pickWithMouse reports failures by returning from itself, so this checks for one and stops
    // before reading a list that may still be open.
    if (QTest::currentTestFailed()) return;
    QCOMPARE(list->currentIndex(), fluid);
    QVERIFY(!shown(w, result));
    QCOMPARE(textOf(w, result), before); // hidden, not emptied
    const char* firstBox = phaseChange ? n.hvBox : n.rhoBox;
    const char* secondBox = phaseChange ? n.hlBox : n.cpBox;
    QCOMPARE(shown(w, firstBox), yourData);
    if (yourData) {
        QVERIFY(textOf(w, firstBox).isEmpty() && textOf(w, secondBox).isEmpty());
        QTRY_COMPARE(focusName(), QString(firstBox));
    }
    QCOMPARE(seams.messageTexts(), QStringList());
}

// Hot-fluid lists hold their longest entry uncut; a list overlaps nothing in its frame.
void PhaseChangeFlowTests::listsFitTheirLongestEntry() {
    const Mode mode = mode_;
    const Names& n = names(mode);
    QDialog& w = open(mode);
    for (const char* name : {n.spList, n.pcList}) {
        auto* list = child<QComboBox>(w, name);
        QVERIFY(list);
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                     qPrintable(list->itemText(i)));
        for (QWidget* other : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != list && !other->isHidden())
                QVERIFY2(!other->geometry().intersects(list->geometry()), qPrintable(other->objectName()));
    }
    // Only when ORVANE_GRAB_DIR is set, a picture of the window named after its object name is
    // saved there for inspecting the layout by eye.
    const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
    if (!dir.isEmpty()) QVERIFY(w.grab().save(dir + "/" + w.objectName() + ".png"));
}

// Every control of a frame stands inside the frame's line, below its caption's top half.
void PhaseChangeFlowTests::frameChildrenInsideTheLine() {
    const Mode mode = mode_;
    QDialog& w = open(mode);
    // Only the frames that are direct children of the window are checked; the untitled wait notice
    // is skipped.
    for (QGroupBox* frame : w.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (frame->title().isEmpty()) continue; // the wait notice
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // Setting the subcontrols and line width lets the style compute the frame line and caption
        // rectangles as it paints them.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect line =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
        const QRect caption =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A control must start below the frame line, clear the caption and lie wholly inside
            // the frame.
            QVERIFY2(c->geometry().top() > line.top(), qPrintable(c->objectName()));
            QVERIFY2(!c->geometry().intersects(caption), qPrintable(c->objectName()));
            QVERIFY2(frame->rect().contains(c->geometry()), qPrintable(c->objectName()));
        }
    }
}

// With "Your Data" chosen and only some values typed, the calculation must refuse with one "Error"
// message, put focus on the box named in the row and compute nothing.
void PhaseChangeFlowTests::completenessCheck() {
    const Mode mode = mode_;
    QFETCH(bool, phaseChange);
    QFETCH(QStringList, typed);
    QFETCH(QString, focus);
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    choose(w, phaseChange ? n.pcList : n.spList, phaseChange ? kYourDataPhaseChange : kYourDataFluid);
    enter(w, typed);
    click(w, phaseChange ? n.pcCalculation : n.spCalculation);
    QCOMPARE(seams.messageTexts(), QStringList{kInputAll});
    QCOMPARE(seams.messages.first().title, QStringLiteral("Error"));
    QCOMPARE(focusName(), focus);
    for (const char* name : {n.pcM, n.p, n.T, n.hv, n.hl, n.M, n.V, n.rho, n.cp})
        QVERIFY2(textOf(w, name).isEmpty(), name);
}

// "EXCEL" with both frames incomplete: two messages, the frames in each window's order.
void PhaseChangeFlowTests::excelChecksBothFrames() {
    const Mode mode = mode_;
    QFETCH(QStringList, focusAtMessages);
    const Names& n = names(mode);
    RecordedSeams seams;
    QStringList focusAt;
    // The replacement also stores the focused widget's name at the moment each message is raised,
    // which is the order in which the window checks its frames. It still appends to
    // seams.messages, so messageTexts keeps working.
    common::setMessageFunction([&](const common::Message& m) {
        seams.messages.append(m);
        focusAt << focusName();
    });
    QDialog& w = open(mode);
    choose(w, n.pcList, kYourDataPhaseChange);
    click(w, n.excel);
    QCOMPARE(seams.messageTexts(), (QStringList{kInputAll, kInputAll}));
    QCOMPARE(focusAt, focusAtMessages);
    QCOMPARE(focusName(), focusAtMessages.last());
    // With both frames incomplete, the report window is never opened.
    QVERIFY(seams.modalWindows.isEmpty());
}

// Fills both frames, optionally calculates them, then runs "EXCEL" and compares cells of the
// written workbook with "address=text" entries.
void PhaseChangeFlowTests::reportCells() {
    const Mode mode = mode_;
    QFETCH(int, phaseChangeFluid);
    QFETCH(int, singlePhaseFluid);
    QFETCH(QStringList, results);
    QFETCH(QStringList, typed);
    QFETCH(bool, calculate);
    QFETCH(QString, templateName);
    QFETCH(QStringList, cells);
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    setResults(mode, results);
    choose(w, n.pcList, phaseChangeFluid);
    choose(w, n.spList, singlePhaseFluid);
    enter(w, typed);
    if (calculate) {
        click(w, n.pcCalculation);
        click(w, n.spCalculation);
    }
    click(w, n.excel);

    QCOMPARE(seams.messageTexts(), QStringList());
    // The report window is opened modally exactly once, recorded by its class name.
    QCOMPARE(seams.modalWindows, QStringList{"orvane::Form13"});
    // The report window stays loaded, hidden, for the next report.
    QVERIFY(existingForm13() != nullptr);
    QVERIFY(existingForm13()->isHidden());
    QVERIFY(child(w, mode == Mode::Condenser ? "Frame3" : "Frame1")->isHidden()); // wait notice gone
    // The report window's path box holds the file it wrote; the file name must be the row's
    // template name.
    const QString path = form13().Text1->text();
    QVERIFY2(path.endsWith("/" + templateName), qPrintable(path));
    auto book = common::Workbook::open(path.toStdString());
    QVERIFY(book);
    auto sheet = book->firstWorksheet();
    QVERIFY(sheet);
    for (const QString& cell : cells) {
        const QString address = cell.section('=', 0, 0);
        QCOMPARE(QString::fromStdString(sheet->cellText(address.toStdString())), cell.section('=', 1));
    }
}

// "Test data" fills only the pressure box with 1 and leaves the "Your Data" boxes empty. Both
// calculations then succeed with the first fluids.
void PhaseChangeFlowTests::testDataAndClear() {
    const Mode mode = mode_;
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    click(w, n.testData);
    QCOMPARE(textOf(w, n.pressure), QStringLiteral("1"));
    for (const char* box : {n.rhoBox, n.cpBox, n.hvBox, n.hlBox})
        QVERIFY2(textOf(w, box).isEmpty(), box);
    click(w, n.pcCalculation);
    click(w, n.spCalculation);
    QCOMPARE(seams.messageTexts(), QStringList());

    click(w, n.clear);
    for (const char* name : {n.pressure, n.rhoBox, n.cpBox, n.hvBox, n.hlBox, n.rho, n.cp, n.M, n.V, n.p, n.T,
                             n.pcM, n.hv, n.hl})
        QVERIFY2(textOf(w, name).isEmpty(), name);
    // "Clear" empties texts but keeps visibility as it was, so the result labels remain shown, now
    // empty.
    QVERIFY(shown(w, n.M) && shown(w, n.pcM)); // visibility stays
    click(w, n.spCalculation);
    // With the pressure cleared, the next calculation asks for all inputs and puts focus back on
    // the pressure box.
    QCOMPARE(seams.messageTexts(), QStringList{kInputAll});
    QCOMPARE(focusName(), QString(n.pressure));
}

// After the two frames, Tab runs through the buttons beside them from the top down.
void PhaseChangeFlowTests::tabEndsWithTheButtonsFromTheTop() {
    // Walks the circular focus chain from the window until it returns there, keeping only buttons
    // whose parent is the window itself, not the buttons inside the frames.
    QDialog& w = open(mode_);
    QStringList chain;
    QWidget* at = &w;
    do {
        if (auto* button = qobject_cast<QPushButton*>(at); button && button->parentWidget() == &w)
            chain << button->text();
        at = at->nextInFocusChain();
    } while (at != &w);
    QCOMPARE(chain, (QStringList{"EXCEL", "Clear", "Test data", "Back", "Close"}));
}

// "Close" hides the window and sets the flag Text8 to "1", keeping the window for its opener to
// read. "Back" leaves the flag empty, releases the window, and the window is gone once deletions
// are flushed.
void PhaseChangeFlowTests::closeAndBack() {
    const Mode mode = mode_;
    QFETCH(bool, close);
    const Names& n = names(mode);
    RecordedSeams seams;
    QPointer<QDialog> w = &open(mode);
    click(*w, close ? n.close : n.back);
    QVERIFY(w->isHidden());
    auto existing = [mode]() -> QDialog* {
        if (mode == Mode::Condenser) return existingForm3();
        return existingForm9();
    };
    if (close) {
        // The opener reads the flag, then discards the window.
        QCOMPARE(textOf(*w, "Text8"), QStringLiteral("1"));
        QCOMPARE(existing(), w.data());
    } else {
        QCOMPARE(textOf(*w, "Text8"), QString());
        QCOMPARE(existing(), nullptr);
        flushDiscarded();
        QVERIFY(w.isNull());
    }
}

// "Next" of the condenser or evaporator window opens this window; "Close" here closes both.
void PhaseChangeFlowTests::closeFromNextClosesTheOpener() {
    // When the opener's "Next" shows the flow-rate window modally, the hook clicks that window's
    // "Close" at once. Afterwards the opener must be gone or hidden and the flow-rate window
    // released.
    const Mode mode = mode_;
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& opener = resultsWindow(mode);
    QPointer<QDialog> openerGuard = &opener;
    QString opened;
    seams.onModal = [&](QDialog& d) {
        opened = d.objectName();
        if (auto* close = child<QPushButton>(d, n.close)) close->click();
    };
    auto* next = child<QPushButton>(opener, mode == Mode::Condenser ? "Command3" : "Command2");
    QVERIFY(next);
    next->click();
    QCOMPARE(opened, QString(mode == Mode::Condenser ? "Form3" : "Form9"));
    flushDiscarded();
    QVERIFY(openerGuard.isNull() || openerGuard->isHidden());
    QVERIFY(mode == Mode::Condenser ? existingForm3() == nullptr : existingForm9() == nullptr);
}

// Inputs without a finite result: one message, that frame's results emptied, never "nan".
void PhaseChangeFlowTests::noFiniteResult() {
    // Both frames are calculated first, so the results the refusal must clear are really there.
    const Mode mode = mode_;
    QFETCH(bool, phaseChange);
    QFETCH(int, fluid);
    QFETCH(QStringList, results);
    QFETCH(QStringList, typed);
    const Names& n = names(mode);
    RecordedSeams seams;
    QDialog& w = open(mode);
    // Results of an earlier calculation, which must not survive.
    enter(w, {QString(n.pressure) + "=1"});
    click(w, n.pcCalculation);
    click(w, n.spCalculation);
    QCOMPARE(seams.messageTexts(), QStringList());

    choose(w, phaseChange ? n.pcList : n.spList, fluid);
    // The opener's labels are written after the fluid is chosen, so they hold the row's values
    // when the calculation reads them.
    setResults(mode, results);
    enter(w, typed);
    click(w, phaseChange ? n.pcCalculation : n.spCalculation);

    QCOMPARE(seams.messageTexts(), QStringList{kNoSolution});
    // A calculation that yields no finite result is reported with the critical icon, unlike the
    // "Error" message for incomplete input.
    QCOMPARE(seams.messages.first().icon, common::MsgIcon::Critical);
    const QList<const char*> labels = phaseChange ? QList<const char*>{n.pcM, n.p, n.T, n.hv, n.hl}
                                                  : QList<const char*>{n.M, n.V, n.rho, n.cp};
    for (const char* name : labels) {
        QVERIFY2(textOf(w, name).isEmpty(), name);
        QVERIFY2(!shown(w, name), name);
    }
    const bool yourData = fluid == (phaseChange ? kYourDataPhaseChange : kYourDataFluid);
    const QList<const char*> boxes =
        phaseChange ? QList<const char*>{n.hvBox, n.hlBox} : QList<const char*>{n.rhoBox, n.cpBox};
    for (const char* box : boxes) {
        // The user's values stay; computed ones of a built-in fluid go.
        QCOMPARE(shown(w, box), yourData);
        // For a built-in fluid, the boxes carried computed values, which are emptied along with
        // the labels.
        if (!yourData) QVERIFY2(textOf(w, box).isEmpty(), box);
    }
}

} // namespace phase_change_flow
