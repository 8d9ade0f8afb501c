// The condenser and evaporator flow-rate windows through their real widgets: the phase-change
// and single-phase calculations, the lists, completeness checks, Test data, Clear, Back, Close,
// the reports and the inputs that have no finite result.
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
#include "orvane/window_lookup.h"
#include "tests/common/layout_checks.h"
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
#include <map>

using namespace orvane;

namespace {

// The two windows under test: Condenser runs the condenser flow-rate window opened from the
// condenser results window, and Evaporator runs the evaporator pair; each data row picks one, and
// most helpers branch on it.
enum class Mode { Condenser, Evaporator };

// One window's controls by role, and the result labels of the window that opens it.
struct Names {
    const char* phaseT; // Tcon / Teva in the condenser or evaporator window
    const char* Q;      // heat duty there
    // Phase-change fluid list; its entries run from Steam to "Your Data" at index 6, as
    // kYourDataPhaseChange records.
    const char* pcList;
    const char* pcCalculation;
    // The hv and hl boxes lie exactly over the hv and hl result labels and are shown in their
    // place only while "Your Data" is chosen.
    const char* hvBox;
    const char* hlBox;
    const char* hv;
    const char* hl;
    const char* p;
    const char* T;
    const char* pcM;
    // Single-phase fluid list of eleven entries, "Your Data" last at index 10.
    const char* spList;
    const char* spCalculation;
    const char* pressure;
    // The density and specific-heat boxes replace the rho and cp labels the same way the hv and hl
    // boxes do.
    const char* rhoBox;
    const char* cpBox;
    const char* rho;
    const char* cp;
    const char* M;
    const char* V;
    const char* excel;
    const char* clear;
    const char* testData;
    const char* back;
    const char* close;
};

// Names in the condenser flow-rate window, except phaseT and Q, which are labels of the condenser
// results window that opens it; EXCEL, Clear and Back share names across both windows, while Close
// and Test data do not.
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
// phaseT and pcM are both "Label23": one sits in the evaporator results window and one in this
// flow-rate window, which that results window owns while shown, so a plain recursive lookup from
// the opener could return the wrong one.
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

// Returns a reference to a namespace-scope constant, so the reference stays valid for the whole
// test.
const Names& names(Mode mode) {
    return mode == Mode::Condenser ? kCondenser : kEvaporator;
}

// A calculated operating point as the condenser and evaporator windows display it. Tcon and
// the cold temperatures differ, so a wrong property temperature shows in the results.
const QStringList kCondenserResults = {"Label13=100.0", "Label14=5.00",   "Label15=1000.00", "Label16=0.500",
                                       "Label17=0.0",   "Label18=0.3935", "Label19=200.0",   "Label20=10.00",
                                       "Label21=10.0",  "Label22=30.0",   "Label23=20.0"};
// Label23 carries Teva, the temperature the evaporating-fluid properties are taken at, as
// kEvaporator.phaseT names it.
const QStringList kEvaporatorResults = {"Label13=10.00",  "Label14=60.0",    "Label15=40.0",  "Label16=50.0",
                                        "Label17=2.00",   "Label18=1000.00", "Label19=0.200", "Label20=0.0",
                                        "Label21=0.1813", "Label22=50.0",    "Label23=5.0"};

// Delivers every posted deferred deletion now, so windows discarded with deleteLater are really
// gone before the next check or test; closeAndBack relies on this to see its QPointer turn null.
void flushDiscarded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The opener, whose result labels the flow-rate calculations read and which owns the flow-rate
// window once open() reparents it.
QDialog& resultsWindow(Mode mode) {
    if (mode == Mode::Condenser) return form6();
    return form7();
}

// Searches recursively by object name and returns null when no child of type W has it, so callers
// check the pointer.
template <class W = QWidget> W* child(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
}

// Labels are tried before line edits; a missing control yields a placeholder text, so an isEmpty
// check on a wrong name fails with the name shown instead of passing or crashing.
QString textOf(QWidget& window, const char* name) {
    if (auto* label = child<QLabel>(window, name)) return label->text();
    if (auto* box = child<QLineEdit>(window, name)) return box->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// Uses isHidden rather than isVisible, so the control's own hide flag counts even when its window
// is not on screen; a missing control reads as not shown.
bool shown(QWidget& window, const char* name) {
    QWidget* w = child(window, name);
    return w && !w->isHidden();
}

// "Label13=100.0" entries: captions of the condenser or evaporator window's result labels.
void setResults(Mode mode, const QStringList& entries) {
    // The opener is looked up for every call, so results can be changed after open() and before a
    // calculation, as the calculation tests do.
    QDialog& results = resultsWindow(mode);
    for (const QString& entry : entries) {
        // Everything before the first '=' is the label name, everything after it is the caption;
        // "Label13=" gives an empty caption, which the blank-input rows use.
        const QString name = entry.section('=', 0, 0);
        // Not the namesake in the flow-rate window that the results window owns while it is shown.
        auto* label = orvane::OwnChild<QLabel>(&results, name);
        // QVERIFY2 returns from this helper only, so the calling test continues but is already
        // marked failed.
        QVERIFY2(label, qPrintable(name));
        label->setText(entry.section('=', 1));
    }
}

// "Text25=1" entries: typed into the window's boxes (a complete exponent form is pasted).
void enter(QWidget& window, const QStringList& entries) {
    // Each entry clears the box first, so a typed value replaces anything Test data or an earlier
    // step left there.
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1);
        auto* box = window.findChild<QLineEdit*>(name);
        QVERIFY2(box, qPrintable(name));
        box->clear();
        // Values with an exponent such as "1e-10" go in whole with setText; all others are typed
        // as key clicks, so the box receives them as a user's keystrokes.
        if (value.contains('e'))
            box->setText(value);
        else
            QTest::keyClicks(box, value);
    }
}

void click(QWidget& window, const char* name) {
    auto* button = child<QPushButton>(window, name);
    QVERIFY2(button, name);
    // A real mouse press and release on the button, so the button's clicked signal fires as it
    // would for a user.
    QTest::mouseClick(button, Qt::LeftButton);
}

void choose(QWidget& window, const char* list, int index) {
    auto* combo = child<QComboBox>(window, list);
    QVERIFY2(combo, list);
    // Changes the selection programmatically; reChoosingTheSameFluid shows that re-picking the
    // current entry needs a real mouse pick instead.
    combo->setCurrentIndex(index);
}

// The flow-rate window over a calculated operating point, shown and active. Its opener is open and
// owns it, as "Next" leaves them.
QDialog& open(Mode mode) {
    // The opener must be shown before the flow-rate window is reparented to it, as "Next" leaves
    // them, and its results are written after reparenting because setResults then has to skip the
    // flow-rate window's namesake labels.
    QDialog& opener = resultsWindow(mode);
    opener.show();
    QDialog& window = mode == Mode::Condenser ? static_cast<QDialog&>(form3()) : form9();
    // Keeping the Qt::Dialog flag makes the reparented window a separate top-level dialog owned by
    // the opener, not a widget drawn inside it.
    window.setParent(&opener, window.windowFlags() | Qt::Dialog);
    setResults(mode, mode == Mode::Condenser ? kCondenserResults : kEvaporatorResults);
    window.show();
    QApplication::setActiveWindow(&window);
    // A window that never turns active only warns, since several tests do not depend on focus;
    // those that do compare focusName() and fail there.
    if (!QTest::qWaitForWindowActive(&window)) qWarning("flow-rate window not active");
    return window;
}

QStringList listTexts(QWidget& window, const char* list) {
    QStringList texts;
    // A missing combo yields an empty list, so the comparison that follows fails with both lists
    // printed.
    auto* combo = child<QComboBox>(window, list);
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    // Empty when no widget has focus, which never equals an expected object name.
    return focus ? focus->objectName() : QString();
}

// Opens the list's drop-down and clicks an entry with the mouse, as a user picks one.
void pickWithMouse(QComboBox* list, int index) {
    // The QTRY checks wait for the popup to open and close, since both happen through later
    // events; on failure they return from this helper, and the caller tests currentTestFailed.
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport at the
    // item's center.
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

const QString kInputAll = QStringLiteral("Please input all values!");
const QString kNoSolution = QStringLiteral("There is no solution");

// Index of "Your Data" in the eleven-entry single-phase lists.
constexpr int kYourDataFluid = 10;
// Index of "Your Data" in the seven-entry phase-change lists.
constexpr int kYourDataPhaseChange = 6;

} // namespace

// Lets Mode sit in QTest data columns and be read back with QFETCH, both of which store values in
// a QVariant.
Q_DECLARE_METATYPE(Mode)

class TestForm3Form9 : public QObject {
    Q_OBJECT

  private:
    // Shared data function for tests that only need one row per window.
    void addModeRows() {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("condenser") << Mode::Condenser;
        QTest::newRow("evaporator") << Mode::Evaporator;
    }

  private slots:
    void initTestCase() {
        // Qt's standard-path test mode keeps files the run writes away from the user's real
        // folders.
        QStandardPaths::setTestModeEnabled(true);
        common::setProgramFolder(QStringLiteral(ORVANE_BUILD_DIR));
    }
    // Every test starts in the C locale, with '.' as decimal point; the comma-locale row switches
    // to German for its own run.
    void init() { QLocale::setDefault(QLocale::c()); }
    // The cached windows are discarded and their deletions delivered, so each test opens fresh
    // windows without values, selections or parents left by the one before.
    void cleanup() {
        discardForm3();
        discardForm9();
        discardForm13();
        discardForm6();
        discardForm7();
        flushDiscarded();
        QLocale::setDefault(QLocale::c());
    }

    void opensWithFirstEntriesAndNoResults_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("singlePhaseList");
        QTest::newRow("condenser") << Mode::Condenser
                                   << QStringList{
                                          "Water",          "Hydrogen",        "Nitrogen-clear",
                                          "Oxigen",         "Carbon Monoxide", "Carbon Dioxide",
                                          "Sulfur Dioxide", "Dry Air",         "R717 (Ammonia)-Liquid",
                                          "R22 - Liquid",   "Your Data"};
        QTest::newRow("evaporator") << Mode::Evaporator
                                    << QStringList{"Water",         "Hydrogen",        "Nitrogen-clean",
                                                   "Oxigen",        "Carbon Monoxide", "Carbon Dioxide",
                                                   "Sufur Dioxide", "Dry Air",         "Amonia-liquid",
                                                   "R22-liquid",    "Your Data"};
    }
    // A freshly opened window shows first entries, hides every result label and Your Data box with
    // empty text, shows only the pressure box, and leaves the Text8 flag empty.
    void opensWithFirstEntriesAndNoResults() {
        QFETCH(Mode, mode);
        QFETCH(QStringList, singlePhaseList);
        const Names& n = names(mode);
        QDialog& w = open(mode);
        QCOMPARE(w.windowTitle(), QStringLiteral("Volume and Mass Flow Rates Determination"));
        QCOMPARE(listTexts(w, n.spList), singlePhaseList);
        QCOMPARE(listTexts(w, n.pcList),
                 (QStringList{"Steam", "Ammonia", "R11", "R12", "R22", "R134a", "Your Data"}));
        QCOMPARE(child<QComboBox>(w, n.spList)->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(w, n.pcList)->currentIndex(), 0);
        for (const char* name :
             {n.hvBox, n.hlBox, n.hv, n.hl, n.p, n.T, n.pcM, n.rhoBox, n.cpBox, n.rho, n.cp, n.M, n.V}) {
            QVERIFY2(!shown(w, name), name);
            QVERIFY2(textOf(w, name).isEmpty(), name);
        }
        QVERIFY(shown(w, n.pressure));
        // Text8 stays empty until Close sets it, as closeAndBack checks.
        QVERIFY(textOf(w, "Text8").isEmpty());
    }

    // Every control by name with its caption; shown controls cover none of their neighbours and
    // stay inside their frame and window, with the "Your Data" boxes and the wait notice shown
    // too; each "Your Data" box lies exactly on the result label it replaces.
    void controlsInTheirPlaces_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QSize>("windowTwips");
        // "name|caption"; caption "-" for a control without one of its own, empty for a frame
        // without a caption.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("overlays"); // "box|label it lies on"
        QTest::newRow("condenser") << Mode::Condenser << QSize(8475, 6105)
                                   << QStringList{"Frame1|CONDENSING FLUID",
                                                  "Label2|Condensing Fluid",
                                                  "Combo1|-",
                                                  "Command2|Calculation",
                                                  "Label13|Enthalpy (vapor), hv [kJ/kg]  =",
                                                  "Label10|-",
                                                  "Text24|-",
                                                  "Label14|Enthalpy (liquid), hl  [kJ/kg] =",
                                                  "Label17|-",
                                                  "Text1|-",
                                                  "Label7|Condensing Pressure [bar] =",
                                                  "Label4|-",
                                                  "Label1|Condensing Temperature [oC] =",
                                                  "Label5|-",
                                                  "Label9|Mass flow rate, Mh  [kg/s] =",
                                                  "Label6|-",
                                                  "Frame2|COLD FLUID",
                                                  "Label8|Mean Pressure [bar] =",
                                                  "Text25|-",
                                                  "Label3|Cold Fluid",
                                                  "Combo2|-",
                                                  "Command3|Calculation",
                                                  "Label16|Density, ro [kg/m3] =",
                                                  "Label18|-",
                                                  "Text32|-",
                                                  "Label15|Specific Heat, cp [J/kgK] =",
                                                  "Label19|-",
                                                  "Text33|-",
                                                  "Label11|Mass flow rate, Mc  [kg/s] =",
                                                  "Label20|-",
                                                  "Label12|Volume flow rate, Vh  [m3/s] =",
                                                  "Label21|-",
                                                  "Command1|EXCEL",
                                                  "Command6|Clear",
                                                  "Command5|Test data",
                                                  "Command7|Back",
                                                  "Command4|Close",
                                                  "Frame3|",
                                                  "Label68|Please wait while report is been created ..."}
                                   << QStringList{"Text24|Label10", "Text1|Label17", "Text32|Label18",
                                                  "Text33|Label19"};
        QTest::newRow("evaporator") << Mode::Evaporator << QSize(8520, 6645)
                                    << QStringList{"Frame2|HOT FLUID",
                                                   "Label20|Mean Pressure [bar] =",
                                                   "Text2|-",
                                                   "Label6|Hot fluid:",
                                                   "Combo3|-",
                                                   "Command4|Calculation",
                                                   "Label17|Density, ro [kg/m3] =",
                                                   "Label4|-",
                                                   "Text30|-",
                                                   "Label10|Specific Heat, cp [J/kgK] =",
                                                   "Label5|-",
                                                   "Text31|-",
                                                   "Label19|Mass flow rate, Mh  [kg/s] =",
                                                   "Label2|-",
                                                   "Label18|Volume flow rate, Vh [m3/s] =",
                                                   "Label3|-",
                                                   "Frame4|EVAPORATING FLUID",
                                                   "Label26|Evaporating Fluid:",
                                                   "Combo4|-",
                                                   "Command5|Calculation",
                                                   "Label29|Enthalpy (vapor), hv [kJ/kg]  =",
                                                   "Label22|-",
                                                   "Text4|-",
                                                   "Label30|Enthalpy (liquid), hl  [kJ/kg] =",
                                                   "Label21|-",
                                                   "Text3|-",
                                                   "Label27|Condensing Pressure [bar] =",
                                                   "Label25|-",
                                                   "Label31|Condensing Temperature [oC] =",
                                                   "Label24|-",
                                                   "Label28|Mass flow rate, Mh  [kg/s] =",
                                                   "Label23|-",
                                                   "Command1|EXCEL",
                                                   "Command6|Clear",
                                                   "Command3|Test data",
                                                   "Command7|Back",
                                                   "Command2|Close",
                                                   "Frame1|",
                                                   "Label68|Please wait while report is been created ..."}
                                    << QStringList{"Text30|Label4", "Text31|Label5", "Text4|Label22",
                                                   "Text3|Label21"};
    }
    // Runs every layout check twice: once as the window opens, then with the Your Data boxes shown
    // over their labels and the wait notice shown, so controls that appear later are checked too.
    void controlsInTheirPlaces() {
        QFETCH(Mode, mode);
        QFETCH(QSize, windowTwips);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, overlays);
        // Window sizes are given in twips at 15 per pixel, so the condenser's 8475 x 6105 twips
        // must come out as 565 x 407 pixels, and the evaporator's 8520 x 6645 as 568 x 443.
        constexpr int kTwipsPerPixel = 15;
        QDialog& w = open(mode);
        QCOMPARE(w.size(), windowTwips / kTwipsPerPixel);
        for (const QString& row : rows) {
            const QStringList f = row.split('|');
            QWidget* c = child(w, qPrintable(f[0]));
            QVERIFY2(c, qPrintable(f[0]));
            // "-" marks a control whose caption is not checked; an empty caption is still
            // compared, so an untitled frame must really have none.
            if (f[1] != "-") QCOMPARE(layout::captionOf(c), f[1]);
        }
        QList<std::pair<QString, QString>> pairs;
        for (const QString& o : overlays)
            pairs.append({o.section('|', 0, 0), o.section('|', 1, 1)});
        // Each layout check returns one text line per control it finds out of place; all lines are
        // gathered and reported together at the end, so one run shows every misplaced control.
        QStringList faults = layout::overlaysOffTheirLabels(&w, pairs);
        faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
        // The "Your Data" boxes in place of their labels, and the wait notice, shown together.
        for (const auto& [box, label] : pairs) {
            // Each box is shown and its label hidden, as choosing Your Data does, so the second
            // overlap check looks at the box, not at the pair lying on each other.
            child(w, qPrintable(box))->show();
            child(w, qPrintable(label))->hide();
        }
        // The wait notice is a label inside a frame of its own, and the frame is what gets hidden,
        // so its parent is the widget to show.
        child(w, "Label68")->parentWidget()->show();
        faults << layout::overlaps(&w) << layout::outsideTheirFrame(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Worked values through both windows: each row one fluid at one temperature.
    void phaseChangeCalculation_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("typedHv");
        QTest::addColumn<QString>("typedHl");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("shownT");
        QTest::addColumn<QString>("hv");
        QTest::addColumn<QString>("hl");
        QTest::addColumn<QString>("M");

        const auto C = Mode::Condenser;
        const auto E = Mode::Evaporator;
        // Expected mass flows follow M = Q / (hv - hl) from the shown enthalpies: 1000 / (2675.62
        // - 419.10) = 1000 / 2256.52 gives 4.4316E-01.
        QTest::newRow("condenser steam 100") << C << 0 << "100.0"
                                             << "1000.00"
                                             << ""
                                             << "" << false << "1.0"
                                             << "100.0"
                                             << "2675.62"
                                             << "419.10"
                                             << "4.4316E-01";
        // The evaporator shows pressure and temperature with two decimals where the condenser
        // shows one, e.g. "1.01" against "1.0" for the same steam point.
        QTest::newRow("evaporator steam 100") << E << 0 << "100.0"
                                              << "1000.00"
                                              << ""
                                              << "" << false << "1.01"
                                              << "100.00"
                                              << "2675.62"
                                              << "419.10"
                                              << "4.4316E-01";
        // With the German default locale both the opener's captions and the results use a decimal
        // comma, while the exponent keeps its "E-01" form.
        QTest::newRow("condenser steam 100, comma locale") << C << 0 << "100,0"
                                                           << "1000,00"
                                                           << ""
                                                           << "" << true << "1,0"
                                                           << "100,0"
                                                           << "2675,62"
                                                           << "419,10"
                                                           << "4,4316E-01";
        // 1000 / (398.65 - 199.98) = 1000 / 198.67 gives 5.0335E+00.
        QTest::newRow("condenser R134a 0") << C << 5 << "0.0"
                                           << "1000.00"
                                           << ""
                                           << "" << false << "2.9"
                                           << "0.0"
                                           << "398.65"
                                           << "199.98"
                                           << "5.0335E+00";
        QTest::newRow("evaporator R134a 0") << E << 5 << "0.0"
                                            << "1000.00"
                                            << ""
                                            << "" << false << "2.92"
                                            << "0.00"
                                            << "398.65"
                                            << "199.98"
                                            << "5.0335E+00";
        // 1000 / (2224.58 - 953.37) = 1000 / 1271.21 gives 7.8666E-01.
        QTest::newRow("condenser ammonia 0") << C << 1 << "0.0"
                                             << "1000.00"
                                             << ""
                                             << "" << false << "4.3"
                                             << "0.0"
                                             << "2224.58"
                                             << "953.37"
                                             << "7.8666E-01";
        QTest::newRow("evaporator ammonia 0") << E << 1 << "0.0"
                                              << "1000.00"
                                              << ""
                                              << "" << false << "4.30"
                                              << "0.00"
                                              << "2224.58"
                                              << "953.37"
                                              << "7.8666E-01";
        // p = 10 x 0.4979457 bar; M = 1000 / (249.8942 - 44.61839).
        QTest::newRow("condenser R22 0") << C << 4 << "0.0"
                                         << "1000.00"
                                         << ""
                                         << "" << false << "5.0"
                                         << "0.0"
                                         << "249.89"
                                         << "44.62"
                                         << "4.8715E+00";
        QTest::newRow("evaporator R22 0") << E << 4 << "0.0"
                                          << "1000.00"
                                          << ""
                                          << "" << false << "4.98"
                                          << "0.00"
                                          << "249.89"
                                          << "44.62"
                                          << "4.8715E+00";
        // hl below the fit's reference state: the hidden box keeps it for the report.
        QTest::newRow("evaporator R22 -40") << E << 4 << "-40.0"
                                            << "1000.00"
                                            << ""
                                            << "" << false << "0.97"
                                            << "-40.00"
                                            << "232.35"
                                            << "-0.48"
                                            << "4.2951E+00";
        // Your Data takes hv and hl from the boxes and shows no pressure: 1050 / (2500 - 400) =
        // 1050 / 2100 gives 5.0000E-01.
        QTest::newRow("condenser your data") << C << 6 << "40.0"
                                             << "1050.00"
                                             << "2500"
                                             << "400" << false << ""
                                             << "40.0"
                                             << "2500.00"
                                             << "400.00"
                                             << "5.0000E-01";
        QTest::newRow("evaporator your data") << E << 6 << "40.0"
                                              << "1050.00"
                                              << "2500"
                                              << "400" << false << ""
                                              << "40.00"
                                              << "2500.00"
                                              << "400.00"
                                              << "5.0000E-01";
    }
    void phaseChangeCalculation() {
        QFETCH(Mode, mode);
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
        if (german) QLocale::setDefault(QLocale(QLocale::German));
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& w = open(mode);
        // Only the phase temperature and heat duty are changed here; all other opener labels keep
        // the operating point open() wrote.
        setResults(mode, {QString(n.phaseT) + "=" + T, QString(n.Q) + "=" + Q});
        choose(w, n.pcList, fluid);
        // For Your Data the typed enthalpies are the inputs; for built-in fluids the boxes are
        // left as opened and must still end up holding the computed values.
        const bool yourData = fluid == kYourDataPhaseChange;
        if (yourData) enter(w, {QString(n.hvBox) + "=" + typedHv, QString(n.hlBox) + "=" + typedHl});
        click(w, n.pcCalculation);

        // Checked first, since a message means the calculation stopped and all later comparisons
        // would only repeat that.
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

    void singlePhaseCalculation_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("cp");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("V");

        const auto C = Mode::Condenser;
        const auto E = Mode::Evaporator;
        // Tc,ave 20 (Tcon 100, Tc,in 10, Tc,out 30 stand beside it).
        QTest::newRow("condenser water at Tc,ave")
            << C << 0 << QStringList{"Label20=10.00"} << QStringList{"Text25=1"} << "998.17"
            << "4176.02"
            << "2.3946E+00"
            << "2.3990E-03";
        // V is checked against the unrounded density: 1.9918 / 1.19 would give about 1.674, while
        // the expected 1.6758E+00 implies a density near 1.1886.
        QTest::newRow("condenser dry air")
            << C << 7 << QStringList{"Label20=2.00"} << QStringList{"Text25=1"} << "1.19"
            << "1004.10"
            << "1.9918E+00"
            << "1.6758E+00";
        // 8.00 x 1000 / 4000 gives M = 2, and 2 / 1000 gives V = 2.0000E-03; the shown rho and cp
        // repeat the typed values with two decimals.
        QTest::newRow("condenser your data")
            << C << kYourDataFluid << QStringList{"Label20=8.00"}
            << QStringList{"Text25=1", "Text32=1000", "Text33=4000"} << "1000.00"
            << "4000.00"
            << "2.0000E+00"
            << "2.0000E-03";
        // Teva 5 (Th,in 60, Th,out 40, Th,ave 50 stand beside it).
        QTest::newRow("evaporator water at Teva")
            << E << 0 << QStringList{"Label13=10.00"} << QStringList{"Text2=1"} << "999.97"
            << "4200.32"
            << "2.3808E+00"
            << "2.3808E-03";
        // rho = 100000 / (287 x 278.15), cp from the air quartic at 5 degC.
        QTest::newRow("evaporator dry air 1 bar")
            << E << 7 << QStringList{"Label13=10.00"} << QStringList{"Text2=1"} << "1.25"
            << "1003.72"
            << "9.9629E+00"
            << "7.9533E+00";
        // Doubling the pressure doubles the density, 1.25 to 2.51, leaves M unchanged and halves
        // V, 7.9533 to 3.9766.
        QTest::newRow("evaporator dry air 2 bar")
            << E << 7 << QStringList{"Label13=10.00"} << QStringList{"Text2=2"} << "2.51"
            << "1003.72"
            << "9.9629E+00"
            << "3.9766E+00";
        QTest::newRow("evaporator your data")
            << E << kYourDataFluid << QStringList{"Label13=8.00"}
            << QStringList{"Text2=1", "Text30=1000", "Text31=4000"} << "1000.00"
            << "4000.00"
            << "2.0000E+00"
            << "2.0000E-03";
    }
    void singlePhaseCalculation() {
        QFETCH(Mode, mode);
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
        // Each row sets only the opener captions its case depends on; the others keep open()'s
        // operating point.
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
        const bool yourData = fluid == kYourDataFluid;
        QVERIFY(shown(w, n.M) && shown(w, n.V));
        QCOMPARE(shown(w, n.rho), !yourData);
        QCOMPARE(shown(w, n.cp), !yourData);
        QCOMPARE(shown(w, n.rhoBox), yourData);
        QCOMPARE(shown(w, n.cpBox), yourData);
        // The other frame is untouched.
        QVERIFY(!shown(w, n.pcM));
    }

    void yourDataSelection_data() { addModeRows(); }
    void yourDataSelection() {
        QFETCH(Mode, mode);
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& w = open(mode);
        // Both calculations run first with built-in fluids, so the switch to Your Data is seen
        // hiding real results, not labels that were empty anyway.
        enter(w, {QString(n.pressure) + "=1"});
        click(w, n.spCalculation);
        click(w, n.pcCalculation);
        QVERIFY(shown(w, n.rho) && shown(w, n.pcM));
        const QString oldRho = textOf(w, n.rho);

        choose(w, n.spList, kYourDataFluid);
        QVERIFY(shown(w, n.rhoBox) && shown(w, n.cpBox));
        QVERIFY(textOf(w, n.rhoBox).isEmpty() && textOf(w, n.cpBox).isEmpty());
        // Focus moves to the first Your Data box, ready for typing.
        QCOMPARE(focusName(), QString(n.rhoBox));
        QVERIFY(!shown(w, n.M) && !shown(w, n.V) && !shown(w, n.rho));
        QCOMPARE(textOf(w, n.rho), oldRho); // hidden, not emptied

        choose(w, n.pcList, kYourDataPhaseChange);
        QVERIFY(shown(w, n.hvBox) && shown(w, n.hlBox));
        QVERIFY(textOf(w, n.hvBox).isEmpty() && textOf(w, n.hlBox).isEmpty());
        QCOMPARE(focusName(), QString(n.hvBox));
        QVERIFY(!shown(w, n.p) && !shown(w, n.T) && !shown(w, n.pcM) && !shown(w, n.hv));
        // The hidden phase-change mass flow keeps its text; only visibility changes on a list
        // pick.
        QVERIFY(!textOf(w, n.pcM).isEmpty());

        // Going back to a built-in fluid hides the boxes but does not show the old result again;
        // the hv label stays hidden until the next calculation.
        choose(w, n.pcList, 0);
        QVERIFY(!shown(w, n.hvBox) && !shown(w, n.hv));
        QCOMPARE(seams.messageTexts(), QStringList());
    }

    // Picking the entry already shown runs the list's Click handling, as a changed pick does.
    void reChoosingTheSameFluid_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<int>("fluid");
        for (Mode mode : {Mode::Condenser, Mode::Evaporator}) {
            const char* m = mode == Mode::Condenser ? "condenser" : "evaporator";
            QTest::addRow("%s, single-phase, first entry", m) << mode << false << 0;
            QTest::addRow("%s, single-phase, Your Data", m) << mode << false << kYourDataFluid;
            QTest::addRow("%s, phase change, first entry", m) << mode << true << 0;
            QTest::addRow("%s, phase change, Your Data", m) << mode << true << kYourDataPhaseChange;
        }
    }
    void reChoosingTheSameFluid() {
        QFETCH(Mode, mode);
        QFETCH(bool, phaseChange);
        QFETCH(int, fluid);
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& w = open(mode);
        // Your Data's index differs between the two lists, so it is derived from which list the
        // row picks.
        const bool yourData = fluid == (phaseChange ? kYourDataPhaseChange : kYourDataFluid);
        auto* list = child<QComboBox>(w, phaseChange ? n.pcList : n.spList);
        QVERIFY(list);
        // The list is set before the calculation, so the later mouse pick selects the entry
        // already current; setCurrentIndex to the same index emits no currentIndexChanged, so only
        // the list's activation handling can react.
        list->setCurrentIndex(fluid);
        enter(w, {QString(n.pressure) + "=1"});
        // Your Data needs typed values, or the calculation would stop with the incomplete-input
        // message and leave no result to hide.
        if (yourData)
            enter(w, phaseChange ? QStringList{QString(n.hvBox) + "=2500", QString(n.hlBox) + "=400"}
                                 : QStringList{QString(n.rhoBox) + "=1000", QString(n.cpBox) + "=4180"});
        click(w, phaseChange ? n.pcCalculation : n.spCalculation);
        const char* result = phaseChange ? n.pcM : n.M;
        QVERIFY(shown(w, result));
        const QString before = textOf(w, result);
        QCoreApplication::processEvents(); // the user's next pick comes from a later event

        pickWithMouse(list, fluid);
        // pickWithMouse returns early from its own body on a failed wait; stopping here keeps the
        // checks below from running against a popup left open.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(list->currentIndex(), fluid);
        QVERIFY(!shown(w, result));
        QCOMPARE(textOf(w, result), before); // hidden, not emptied
        const char* firstBox = phaseChange ? n.hvBox : n.rhoBox;
        const char* secondBox = phaseChange ? n.hlBox : n.cpBox;
        QCOMPARE(shown(w, firstBox), yourData);
        if (yourData) {
            QVERIFY(textOf(w, firstBox).isEmpty() && textOf(w, secondBox).isEmpty());
            // QTRY because focus can move after the click through later events.
            QTRY_COMPARE(focusName(), QString(firstBox));
        }
        QCOMPARE(seams.messageTexts(), QStringList());
    }

    // Hot-fluid lists hold their longest entry uncut; a list overlaps nothing in its frame.
    void listsFitTheirLongestEntry_data() { addModeRows(); }
    void listsFitTheirLongestEntry() {
        QFETCH(Mode, mode);
        const Names& n = names(mode);
        QDialog& w = open(mode);
        // Both lists are checked per window: each entry's text width against the style's edit
        // field, then no shown sibling in the same frame may cross the list's rectangle.
        for (const char* name : {n.spList, n.pcList}) {
            auto* list = child<QComboBox>(w, name);
            QVERIFY(list);
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The edit field is the part of the combo that displays the current text, narrower
            // than the widget by the frame and arrow.
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                         qPrintable(list->itemText(i)));
            for (QWidget* other : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != list && !other->isHidden())
                    QVERIFY2(!other->geometry().intersects(list->geometry()),
                             qPrintable(other->objectName()));
        }
        // Setting ORVANE_GRAB_DIR saves a picture of each window for inspection; without it
        // nothing is written.
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        if (!dir.isEmpty()) QVERIFY(w.grab().save(dir + "/" + w.objectName() + ".png"));
    }

    // Every control of a frame stands inside the frame's line, below its caption's top half.
    void frameChildrenInsideTheLine_data() { addModeRows(); }
    void frameChildrenInsideTheLine() {
        QFETCH(Mode, mode);
        QDialog& w = open(mode);
        for (QGroupBox* frame : w.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            // Untitled frames are skipped because they carry no caption to keep clear.
            if (frame->title().isEmpty()) continue; // the wait notice
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            // The option is filled as a titled group box with a frame and label, so the style
            // returns the frame line and caption rectangles it would use when drawing this box.
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect line =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
            const QRect caption =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A child must start below the frame line's top, must not touch the caption, and
                // must lie wholly inside the frame's rectangle.
                QVERIFY2(c->geometry().top() > line.top(), qPrintable(c->objectName()));
                QVERIFY2(!c->geometry().intersects(caption), qPrintable(c->objectName()));
                QVERIFY2(frame->rect().contains(c->geometry()), qPrintable(c->objectName()));
            }
        }
    }

    // A window's own control, not the namesake in a window it owns, whatever the order of children.
    void lookupStaysInTheOpenerWindow() {
        // The owned dialog is added before the frame, so a recursive findChild reaches the owned
        // dialog's "Label23" before the opener's own one inside the frame.
        QDialog opener;
        auto* owned = new QDialog(&opener);
        owned->setWindowFlags(Qt::Dialog);
        (new QLabel("owned", owned))->setObjectName("Label23");
        auto* frame = new QWidget(&opener);
        (new QLabel("own", frame))->setObjectName("Label23");
        // Shows that a plain recursive findChild from the opener returns the label of the owned
        // dialog.
        QCOMPARE(opener.findChild<QLabel*>("Label23")->text(), QString("owned")); // the fault
        auto* own = orvane::OwnChild<QLabel>(&opener, "Label23");
        QVERIFY(own);
        QCOMPARE(own->text(), QString("own"));
        // A name no control carries gives null, which setResults reports through QVERIFY2.
        QVERIFY(!orvane::OwnChild<QLabel>(&opener, "Label99"));
    }

    void completenessCheck_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("focus");
        const auto C = Mode::Condenser;
        const auto E = Mode::Evaporator;
        QTest::newRow("cold cp blank") << C << false << QStringList{"Text25=1", "Text32=1000"} << "Text33";
        QTest::newRow("cold all blank") << C << false << QStringList{} << "Text25";
        QTest::newRow("condensing hl blank") << C << true << QStringList{"Text24=2500"} << "Text1";
        QTest::newRow("condensing both blank") << C << true << QStringList{} << "Text24";
        QTest::newRow("hot cp blank") << E << false << QStringList{"Text2=1", "Text30=1000"} << "Text31";
        QTest::newRow("hot all blank") << E << false << QStringList{} << "Text2";
        QTest::newRow("evaporating hl blank") << E << true << QStringList{"Text4=2500"} << "Text3";
        QTest::newRow("evaporating both blank") << E << true << QStringList{} << "Text4";
    }
    void completenessCheck() {
        QFETCH(Mode, mode);
        QFETCH(bool, phaseChange);
        QFETCH(QStringList, typed);
        QFETCH(QString, focus);
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& w = open(mode);
        // Your Data is chosen so the boxes that must be filled are shown; rows leave the first
        // blank input empty, and focus is expected there.
        choose(w, phaseChange ? n.pcList : n.spList, phaseChange ? kYourDataPhaseChange : kYourDataFluid);
        enter(w, typed);
        click(w, phaseChange ? n.pcCalculation : n.spCalculation);
        // One message titled "Error" per click; no calculation runs, so every result label stays
        // empty.
        QCOMPARE(seams.messageTexts(), QStringList{kInputAll});
        QCOMPARE(seams.messages.first().title, QStringLiteral("Error"));
        QCOMPARE(focusName(), focus);
        for (const char* name : {n.pcM, n.p, n.T, n.hv, n.hl, n.M, n.V, n.rho, n.cp})
            QVERIFY2(textOf(w, name).isEmpty(), name);
    }

    // "EXCEL" with both frames incomplete: two messages, the frames in each window's order.
    void excelChecksBothFrames_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("focusAtMessages");
        QTest::newRow("condenser: cold, then condensing")
            << Mode::Condenser << QStringList{"Text25", "Text24"};
        QTest::newRow("evaporator: evaporating, then hot")
            << Mode::Evaporator << QStringList{"Text4", "Text2"};
    }
    void excelChecksBothFrames() {
        QFETCH(Mode, mode);
        QFETCH(QStringList, focusAtMessages);
        const Names& n = names(mode);
        RecordedSeams seams;
        QStringList focusAt;
        // Replaces the message hook for this test so each message also records the focused control
        // at the moment it appears, showing the order the frames are checked in.
        common::setMessageFunction([&](const common::Message& m) {
            seams.messages.append(m);
            focusAt << focusName();
        });
        QDialog& w = open(mode);
        // The phase-change frame lacks both enthalpies and the single-phase frame lacks its
        // pressure, so both frames are incomplete.
        choose(w, n.pcList, kYourDataPhaseChange);
        click(w, n.excel);
        QCOMPARE(seams.messageTexts(), (QStringList{kInputAll, kInputAll}));
        QCOMPARE(focusAt, focusAtMessages);
        QCOMPARE(focusName(), focusAtMessages.last());
        // No report window is opened when a frame is incomplete.
        QVERIFY(seams.modalWindows.isEmpty());
    }

    void reportCells_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("phaseChangeFluid");
        QTest::addColumn<int>("singlePhaseFluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("cells");

        // Each value repeats a caption kCondenserResults gives the opener, e.g. B23=1000.00 from
        // Label15 and B16=10.00 from Label20.
        const QStringList condenserResults = {"B16=10.00",  "B17=10.0",    "B18=30.0",  "B19=20.0",
                                              "B22=5.00",   "B23=1000.00", "B24=0.500", "B25=0.0",
                                              "B26=0.3935", "B27=200.0"};
        // Likewise from kEvaporatorResults, e.g. B9=10.00 from Label13 and B23=1000.00 from
        // Label18.
        const QStringList evaporatorResults = {"B9=10.00",   "B10=60.0",    "B11=40.0",  "B12=50.0",
                                               "B22=2.00",   "B23=1000.00", "B24=0.200", "B25=0.0",
                                               "B26=0.1813", "B27=50.0"};
        // Without any calculation the report holds the default fluids and the typed pressure, with
        // every computed cell empty.
        QTest::newRow("condenser straight after opening")
            << Mode::Condenser << 0 << 0 << QStringList{} << QStringList{"Text25=1"} << false
            << "Report-Con.xlsx"
            << QStringList{"B3=Steam", "B4=",  "B5=",  "B6=",   "B7=",  "B8=",
                           "B10=H2O",  "B11=", "B12=", "B13=1", "B14=", "B15="} +
                   condenserResults;
        // Only the cells named here are compared, so a row may check a few cells instead of the
        // whole sheet.
        QTest::newRow("condenser your data both")
            << Mode::Condenser << kYourDataPhaseChange << kYourDataFluid
            << QStringList{"Label13=40.0", "Label15=1050.00", "Label20=8.00"}
            << QStringList{"Text24=2500", "Text1=400", "Text25=2", "Text32=1000", "Text33=4000"} << true
            << "Report-Con.xlsx" << QStringList{"B3=Your Data",  "B4=5.0000E-01",  "B5=40.0",
                                                "B6=",           "B7=2500.00",     "B8=400.00",
                                                "B10=Your Data", "B11=2.0000E+00", "B12=2.0000E-03",
                                                "B13=2",         "B14=1000.00",    "B15=4000.00",
                                                "B16=8.00",      "B23=1050.00"};
        // The report names fluids with their own short forms, such as "R717" for the ammonia entry
        // and "R22" for the R22 liquid, not the list texts.
        QTest::newRow("condenser ammonia and R22 liquid")
            << Mode::Condenser << 1 << 9 << QStringList{"Label13=0.0", "Label23=0.0"}
            << QStringList{"Text25=1"} << true << "Report-Con.xlsx"
            << QStringList{"B3=R717", "B4=7.8666E-01", "B6=4.3", "B10=R22", "B14=1284.84", "B15=1117.82"};
        QTest::newRow("evaporator dry air and R134a")
            << Mode::Evaporator << 5 << 7 << QStringList{"Label23=0.0"} << QStringList{"Text2=1"} << true
            << "Report-Eva.xlsx"
            << QStringList{"B14=R134a",  "B15=5.0335E+00", "B16=0.00", "B17=2.92",
                           "B18=398.65", "B19=199.98",     "B3=Air",   "B6=1"} +
                   evaporatorResults;
        QTest::newRow("evaporator water and steam, not calculated")
            << Mode::Evaporator << 0 << 0 << QStringList{} << QStringList{"Text2=1"} << false
            << "Report-Eva.xlsx"
            << QStringList{"B14=Water", "B15=", "B16=", "B17=", "B18=", "B19=",
                           "B3=Water",  "B4=",  "B5=",  "B6=1", "B7=",  "B8="} +
                   evaporatorResults;
        QTest::newRow("evaporator your data both")
            << Mode::Evaporator << kYourDataPhaseChange << kYourDataFluid << QStringList{"Label18=1050.00"}
            << QStringList{"Text4=2500", "Text3=400", "Text2=1", "Text30=1000", "Text31=4000"} << true
            << "Report-Eva.xlsx"
            << QStringList{"B14=Your Data", "B15=5.0000E-01", "B17=",       "B18=2500.00",
                           "B19=400.00",    "B3=Your Data",   "B7=1000.00", "B8=4000.00"};
    }
    void reportCells() {
        QFETCH(Mode, mode);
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
        // Both calculations run before EXCEL so the report receives computed results; rows without
        // them check the empty cells.
        if (calculate) {
            click(w, n.pcCalculation);
            click(w, n.spCalculation);
        }
        click(w, n.excel);

        QCOMPARE(seams.messageTexts(), QStringList());
        // Exactly one modal window, the report window, is recorded during EXCEL, and no message.
        QCOMPARE(seams.modalWindows, QStringList{"orvane::Form13"});
        // The report window stays loaded, hidden, for the next report.
        QVERIFY(existingForm13() != nullptr);
        QVERIFY(existingForm13()->isHidden());
        QVERIFY(child(w, mode == Mode::Condenser ? "Frame3" : "Frame1")->isHidden()); // wait notice gone
        // The report window's Text1 holds the path of the file written, which must end in the
        // window's template name.
        const QString path = form13().Text1->text();
        QVERIFY2(path.endsWith("/" + templateName), qPrintable(path));
        auto book = common::Workbook::open(path.toStdString());
        QVERIFY(book);
        auto sheet = book->firstWorksheet();
        QVERIFY(sheet);
        for (const QString& cell : cells) {
            const QString address = cell.section('=', 0, 0);
            // Each cell's text is compared as stored, so number formatting in the report must
            // match the window's display.
            QCOMPARE(QString::fromStdString(sheet->cellText(address.toStdString())), cell.section('=', 1));
        }
    }

    void testDataAndClear_data() { addModeRows(); }
    void testDataAndClear() {
        QFETCH(Mode, mode);
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& w = open(mode);
        // Test data fills only the pressure box with "1" and leaves the Your Data boxes empty,
        // which with the default built-in fluids is enough for both calculations to succeed.
        click(w, n.testData);
        QCOMPARE(textOf(w, n.pressure), QStringLiteral("1"));
        for (const char* box : {n.rhoBox, n.cpBox, n.hvBox, n.hlBox})
            QVERIFY2(textOf(w, box).isEmpty(), box);
        click(w, n.pcCalculation);
        click(w, n.spCalculation);
        QCOMPARE(seams.messageTexts(), QStringList());

        // Clear empties typed values and results alike but leaves each control's visibility as the
        // calculations set it.
        click(w, n.clear);
        for (const char* name : {n.pressure, n.rhoBox, n.cpBox, n.hvBox, n.hlBox, n.rho, n.cp, n.M, n.V, n.p,
                                 n.T, n.pcM, n.hv, n.hl})
            QVERIFY2(textOf(w, name).isEmpty(), name);
        QVERIFY(shown(w, n.M) && shown(w, n.pcM)); // visibility stays
        // After Clear the pressure is blank again, so the next calculation stops with the
        // incomplete-input message and focuses the pressure box.
        click(w, n.spCalculation);
        QCOMPARE(seams.messageTexts(), QStringList{kInputAll});
        QCOMPARE(focusName(), QString(n.pressure));
    }

    void closeAndBack_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("close");
        QTest::newRow("condenser close") << Mode::Condenser << true;
        QTest::newRow("condenser back") << Mode::Condenser << false;
        QTest::newRow("evaporator close") << Mode::Evaporator << true;
        QTest::newRow("evaporator back") << Mode::Evaporator << false;
    }
    void closeAndBack() {
        QFETCH(Mode, mode);
        QFETCH(bool, close);
        const Names& n = names(mode);
        RecordedSeams seams;
        // QPointer because Back may delete the window, and the checks after the flush must see
        // that instead of reading freed memory.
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
            // Back leaves the flag empty and discards the window at once; it is gone once deferred
            // deletions are delivered.
            QCOMPARE(textOf(*w, "Text8"), QString());
            QCOMPARE(existing(), nullptr);
            flushDiscarded();
            QVERIFY(w.isNull());
        }
    }

    // "Next" of the condenser or evaporator window opens this window; "Close" here closes both.
    void closeFromNextClosesTheOpener_data() { addModeRows(); }
    void closeFromNextClosesTheOpener() {
        QFETCH(Mode, mode);
        const Names& n = names(mode);
        RecordedSeams seams;
        QDialog& opener = resultsWindow(mode);
        QPointer<QDialog> openerGuard = &opener;
        QString opened;
        // The flow-rate window is shown modally from "Next", so this hook runs while it is up and
        // clicks its Close, letting the call to Next return.
        seams.onModal = [&](QDialog& d) {
            opened = d.objectName();
            if (auto* close = child<QPushButton>(d, n.close)) close->click();
        };
        // "Next" is Command3 in the condenser results window and Command2 in the evaporator
        // results window.
        auto* next = child<QPushButton>(opener, mode == Mode::Condenser ? "Command3" : "Command2");
        QVERIFY(next);
        next->click();
        QCOMPARE(opened, QString(mode == Mode::Condenser ? "Form3" : "Form9"));
        flushDiscarded();
        // The opener may be deleted by the time deletions are flushed, so a null guard counts as
        // closed as well as a hidden opener.
        QVERIFY(openerGuard.isNull() || openerGuard->isHidden());
        QVERIFY(mode == Mode::Condenser ? existingForm3() == nullptr : existingForm9() == nullptr);
    }

    // Inputs without a finite result: one message, that frame's results emptied, never "nan".
    // Every window carries its name; with no cancel button, Escape closes none of them.
    void escapeClosesNoWindow_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Form10", "Form8", "Form6", "Form7", "Form2", "Form3", "Form9", "Form13"})
            QTest::newRow(name) << QString(name);
    }
    void escapeClosesNoWindow() {
        QFETCH(QString, window);
        // Each entry opens one window; the map lets a data row name the window to test.
        const std::map<QString, std::function<QDialog&()>> windows{
            {"Form10", []() -> QDialog& { return form10(); }},
            {"Form8", []() -> QDialog& { return form8(); }},
            {"Form6", []() -> QDialog& { return form6(); }},
            {"Form7", []() -> QDialog& { return form7(); }},
            {"Form2", []() -> QDialog& { return form2(); }},
            {"Form3", []() -> QDialog& { return form3(); }},
            {"Form9", []() -> QDialog& { return form9(); }},
            {"Form13", []() -> QDialog& { return form13(); }},
        };
        QDialog& w = windows.at(window)();
        QCOMPARE(w.objectName(), window);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Escape goes to the focused control when there is one, since a QDialog normally rejects
        // on Escape from there, else to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Escape);
        QVERIFY(!w.isHidden());
        // Form10, Form8 and Form2 are not discarded by cleanup(), so they are discarded here.
        w.hide();
        discardForm10();
        discardForm8();
        discardForm2();
    }

    void noFiniteResult_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("phaseChange");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("typed");
        const auto C = Mode::Condenser;
        const auto E = Mode::Evaporator;
        // Equal enthalpies make hv - hl zero, so Q / (hv - hl) has no finite value.
        QTest::newRow("condenser your data hv = hl")
            << C << true << 6 << QStringList{} << QStringList{"Text24=2500", "Text1=2500"};
        QTest::newRow("evaporator your data hv = hl")
            << E << true << 6 << QStringList{} << QStringList{"Text4=2500", "Text3=2500"};
        // The steam fits cross near 438 degC: hv - hl < 0 beyond.
        QTest::newRow("condenser steam beyond its fits")
            << C << true << 0 << QStringList{"Label13=450.0"} << QStringList{};
        QTest::newRow("evaporator steam beyond its fits")
            << E << true << 0 << QStringList{"Label23=450.0"} << QStringList{};
        // Blank opener captions leave a calculation input with no value, and that must end in the
        // same message.
        QTest::newRow("blank Tcon") << C << true << 0 << QStringList{"Label13="} << QStringList{};
        QTest::newRow("blank Q, condenser") << C << true << 5 << QStringList{"Label15="} << QStringList{};
        QTest::newRow("blank Teva") << E << true << 0 << QStringList{"Label23="} << QStringList{};
        QTest::newRow("blank Q, evaporator")
            << E << true << 6 << QStringList{"Label18="} << QStringList{"Text4=2500", "Text3=400"};
        // Zero density gives V = M / 0; zero cp gives an infinite M.
        QTest::newRow("cold density 0")
            << C << false << 10 << QStringList{} << QStringList{"Text25=1", "Text32=0", "Text33=4000"};
        QTest::newRow("cold cp 0") << C << false << 10 << QStringList{}
                                   << QStringList{"Text25=1", "Text32=1000", "Text33=0"};
        // M = 10 / 1e-303 kg/s, then V = M / 1e-10 overflows.
        QTest::newRow("hot tiny density and cp overflow V")
            << E << false << 10 << QStringList{} << QStringList{"Text2=1", "Text30=1e-10", "Text31=1e-300"};
        // At 0 bar the dry-air density is zero, so V has no finite value.
        QTest::newRow("hot dry air at 0 bar") << E << false << 7 << QStringList{} << QStringList{"Text2=0"};
        // The opener's Label23 is raised above the range the liquid properties are given for.
        QTest::newRow("cold ammonia liquid above its fit")
            << C << false << 8 << QStringList{"Label23=150.0"} << QStringList{"Text25=1"};
        QTest::newRow("hot R22 liquid above its fit")
            << E << false << 9 << QStringList{"Label23=100.0"} << QStringList{"Text2=1"};
        QTest::newRow("blank Wc") << C << false << 0 << QStringList{"Label20="} << QStringList{"Text25=1"};
        QTest::newRow("blank Tc,ave")
            << C << false << 0 << QStringList{"Label23="} << QStringList{"Text25=1"};
        QTest::newRow("blank Wh") << E << false << 0 << QStringList{"Label13="} << QStringList{"Text2=1"};
    }
    void noFiniteResult() {
        QFETCH(Mode, mode);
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

        // The fluid is chosen before the opener's captions and boxes change, as a user would pick
        // it first; the pick itself hides the old results.
        choose(w, phaseChange ? n.pcList : n.spList, fluid);
        setResults(mode, results);
        enter(w, typed);
        click(w, phaseChange ? n.pcCalculation : n.spCalculation);

        // Exactly one "There is no solution" message, with the critical icon.
        QCOMPARE(seams.messageTexts(), QStringList{kNoSolution});
        QCOMPARE(seams.messages.first().icon, common::MsgIcon::Critical);
        // Only the frame that was calculated is checked; its labels must be empty and hidden, so
        // no non-finite text remains.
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
            if (!yourData) QVERIFY2(textOf(w, box).isEmpty(), box);
        }
    }
};

WINDOW_TEST_MAIN(TestForm3Form9)
#include "test_form3_form9.moc"
