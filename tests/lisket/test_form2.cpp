// The vessel window through its real widgets: shape layout, leave checks, completeness check,
// the worked values of the three shapes in both locales, refusals and hostile inputs.
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "lisket/engine/vessel_loss.h"
#include "lisket/form2_vessel.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"
#include "tests/lisket/lisket_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QtTest>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using lisket::Form2;
using namespace lisket::test;

namespace {

const QString kNoSolution = QStringLiteral("There is no solution");
const QString kZeroMessage = QStringLiteral("Value must be greater then 0!");

QStringList resultTexts(Form2& w) {
    QStringList t;
    for (QLabel* l : w.results())
        t << l->text();
    return t;
}

bool shown(const QWidget* widget) {
    return !widget->isHidden();
}

} // namespace

using Form2Fixture =
    MenuWindowFixture<Form2, &lisket::MDIForm1::Single_vessel, lisket::existingForm2, lisket::discardForm2>;

class TestForm2 : public QObject, Form2Fixture {
    Q_OBJECT

    void calculate() { QTest::mouseClick(w->Command1, Qt::LeftButton); }

  private slots:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    // Every label its result tables write exists in the window.
    void everyResultHasItsLabel() { QCOMPARE(controlNames(w->missingResultControls()), QStringList{}); }

    void controlsCarryTheirNamesAndCaptions() {
        QCOMPARE(w->windowTitle(), QString("VESSEL INSULATION"));
        // The diameter's caption waits hidden at the width's place (the rectangular layout).
        COMPARE_SHOWN(*w, {"Label17=Vessel selection:",
                           "Label2=Lenght (L) [m]",
                           "Label1=Heigth of Vessel (H) [m]",
                           "Label3=Width of Vessel (W) [m]",
                           "-Label13=Diameter of Vessel (D) [m]",
                           "Label4=Fluid Temperature (T1) [oC]",
                           "Label5=Ambient Temperature (Tout) [oC]",
                           "Label8=Insulation Thermal Conductivity (k) [W/(m K)]",
                           "Label6=Emissivity of Outside Surface (e) [-]",
                           "Label7=Wind Coefficinent (WC) [-]",
                           "Label10=tins1 [mm]",
                           "Label9=tins2 [mm]",
                           "Label12=tins3 [mm]",
                           "Label11=tins4 [mm]",
                           "Label15=Tsurface [oC]",
                           "Label20=Heat Loss (bare vessel) [W]",
                           "Label19=Heat Loss (tins1) [W]",
                           "Label18=Heat Loss (tins2) [W]",
                           "Label14=Heat Loss (tins3) [W]",
                           "Label16=Heat Loss (tins4) [W]"});
        const QList<std::pair<const char*, const char*>> buttons = {{"Command1", "Calculation"},
                                                                    {"Command2", "Clear data"},
                                                                    {"Command3", "Input test data"},
                                                                    {"Command4", "Save to file"},
                                                                    {"Command5", "Load from file"}};
        for (const auto& [name, text] : buttons)
            QCOMPARE(w->findChild<QPushButton*>(name)->text(), QString(text));
        QCOMPARE(w->Combo1->count(), 3);
        QCOMPARE(w->Combo1->itemText(2), QString("Vertical Cylindical"));
        QCOMPARE(w->Frame1->title(), QString("Input Data"));
        QCOMPARE(w->Frame2->title(), QString("Thickness of Insulation"));
        QCOMPARE(w->Frame3->title(), QString("Results"));
        QVERIFY(!w->findChild<QLineEdit*>("Text9"));
        for (int i = 21; i <= 30; ++i)
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label%1").arg(i)));
        QCOMPARE(w->Combo1->currentIndex(), 0);
        QVERIFY(shown(w->Picture1) && !shown(w->Picture2) && !shown(w->Picture3));
        QVERIFY(!shown(w->Frame3));
        QCOMPARE(lisket::helpContextOf(w), lisket::kHelpVessel);
        QCOMPARE(w->pos(), QPoint(0, 0));
        // The whole window lies inside the frame's client area below the banner.
        const QSize area = lisket::mdiForm1().mdiArea()->viewport()->size();
        QVERIFY2(w->width() <= area.width() && w->height() <= area.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(w->width())
                                .arg(w->height())
                                .arg(area.width())
                                .arg(area.height())));
    }

    // The menu opens one window; a second pick activates it with its texts kept.
    void menuOpensOneWindow() {
        w->Text4->setText("150");
        lisket::mdiForm1().Single_vessel->trigger();
        QCOMPARE(lisket::existingForm2(), w);
        QCOMPARE(w->Text4->text(), QString("150"));
        QCOMPARE(lisket::mdiForm1().mdiArea()->activeSubWindow(), w);
    }

    // Tab runs through the boxes in their order, hidden ones skipped.
    void tabOrderFollowsTheBoxes() {
        w->Combo1->setCurrentIndex(2);
        w->Text3->setFocus();
        QTRY_VERIFY(w->Text3->hasFocus());
        QTest::keyClick(w->Text3, Qt::Key_Tab);
        QTRY_VERIFY(w->Text4->hasFocus());
        w->Text8->setFocus();
        QTRY_VERIFY(w->Text8->hasFocus());
        QTest::keyClick(w->Text8, Qt::Key_Tab);
        QTRY_VERIFY(w->Text10->hasFocus());
    }

    // The shape list stands first on screen and comes first: the window opens with the focus in it,
    // Tab from it walks the boxes the shape shows, then the buttons, and comes back to the list;
    // Shift+Tab from the first box goes back to it.
    void tabStartsAtTheShapeList_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("walk");
        const QStringList rest = {"Text4",    "Text5",    "Text6",    "Text7",    "Text8",
                                  "Text10",   "Text11",   "Text12",   "Text13",   "Command1",
                                  "Command2", "Command3", "Command4", "Command5", "Combo1"};
        QTest::newRow("rectangular") << 0 << QStringList{"Text1", "Text2", "Text3"} + rest;
        QTest::newRow("horizontal cylinder") << 1 << QStringList{"Text1", "Text3"} + rest;
        QTest::newRow("vertical cylinder") << 2 << QStringList{"Text2", "Text3"} + rest;
    }
    void tabStartsAtTheShapeList() {
        QFETCH(int, shape);
        QFETCH(QStringList, walk);
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
        QTest::keyClick(w->Combo1, shape == 0 ? Qt::Key_Home : Qt::Key_End); // the first or the last shape
        if (shape == 1) QTest::keyClick(w->Combo1, Qt::Key_Up);
        QCOMPARE(w->Combo1->currentIndex(), shape);
        QCOMPARE(tabWalk(w->Combo1, walk.size()), walk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w->Combo1);
        QVERIFY(seams->messages.isEmpty());
    }

    // Each shape shows its picture and exactly its boxes; the list reacts to code as to the user.
    void shapeLayout_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("shownControls");
        QTest::newRow("rectangular") << 0 << QStringList{"Picture1", "Text1",  "Text2", "Text3",
                                                         "Label1",   "Label2", "Label3"};
        QTest::newRow("horizontal cylinder")
            << 1 << QStringList{"Picture2", "Text1", "Text3", "Label2", "Label13"};
        QTest::newRow("vertical cylinder")
            << 2 << QStringList{"Picture3", "Text2", "Text3", "Label1", "Label13"};
    }
    void shapeLayout() {
        QFETCH(int, shape);
        QFETCH(QStringList, shownControls);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        calculate();
        QVERIFY(shown(w->Frame3));
        w->Combo1->setCurrentIndex(shape == 0 ? 1 : 0);
        w->Combo1->setCurrentIndex(shape);
        const QStringList all = {"Picture1", "Picture2", "Picture3", "Text1",  "Text2",
                                 "Text3",    "Label1",   "Label2",   "Label3", "Label13"};
        for (const QString& name : all)
            QCOMPARE(shown(w->findChild<QWidget*>(name)), shownControls.contains(name));
        QVERIFY(!shown(w->Frame3));
        QVERIFY(shown(w->Frame1) && shown(w->Frame2));
        QCOMPARE(w->Text1->text(), QString("1.2")); // hidden boxes keep their texts
        QCOMPARE(w->Text2->text(), QString("1.8"));
    }

    // Re-picking the chosen shape in the list also hides the results.
    void repickedShapeHidesTheResults() {
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        calculate();
        QVERIFY(shown(w->Frame3));
        emit w->Combo1->activated(w->Combo1->currentIndex());
        QVERIFY(!shown(w->Frame3));
        QCOMPARE(w->Combo1->currentIndex(), 0);
    }

    // One pick of the shape list, or one selection by the program, runs the list's Click once: it
    // hides and shows the chosen shape's boxes once (Text3 belongs to every shape).
    void onePickRunsTheClickOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the next shape picked with the keyboard") << "key down";
        QTest::newRow("the chosen shape picked again in the open list") << "list";
        QTest::newRow("another shape selected by the program") << "program";
    }
    void onePickRunsTheClickOnce() {
        QFETCH(QString, how);
        struct ShowCounter : QObject {
            int shows = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::ShowToParent) ++shows;
                return false;
            }
        } counter;
        w->Text3->installEventFilter(&counter);
        if (how == "key down") {
            QTest::keyClick(w->Combo1, Qt::Key_Down);
            QCOMPARE(w->Combo1->currentIndex(), 1);
        } else if (how == "list") {
            w->Combo1->showPopup();
            QTRY_VERIFY(w->Combo1->view()->isVisible());
            QTest::keyClick(w->Combo1->view(), Qt::Key_Return);
            QTRY_VERIFY(!w->Combo1->view()->isVisible());
            QCOMPARE(w->Combo1->currentIndex(), 0);
        } else {
            w->Combo1->setCurrentIndex(2);
        }
        QCoreApplication::processEvents();
        w->Text3->removeEventFilter(&counter);
        QCOMPARE(counter.shows, 1);
    }

    // The dimension boxes refuse zero however it is written, keep the focus and the text.
    void zeroDimensionRefusedOnLeaving_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0 in L") << QLocale::c() << "Text1"
                                << "0" << true;
        QTest::newRow("0.0 in L") << QLocale::c() << "Text1"
                                  << "0.0" << true;
        QTest::newRow("00 in H") << QLocale::c() << "Text2"
                                 << "00" << true;
        QTest::newRow("0,0 in W under de_DE") << QLocale(QLocale::German) << "Text3"
                                              << "0,0" << true;
        QTest::newRow("0.5 in W") << QLocale::c() << "Text3"
                                  << "0.5" << false;
        QTest::newRow("0 in T1 has no zero rule") << QLocale::c() << "Text4"
                                                  << "0" << false;
    }
    void zeroDimensionRefusedOnLeaving() {
        QFETCH(QLocale, locale);
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QLocale::setDefault(locale);
        QLineEdit* b = box(*w, boxName);
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        QTest::keyClicks(b, typed);
        QTest::keyClick(b, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        if (refused) {
            QCOMPARE(seams->messageTexts(), QStringList{kZeroMessage});
            QVERIFY(b->hasFocus());
        } else {
            QVERIFY(seams->messages.isEmpty());
            QVERIFY(!b->hasFocus());
        }
        QCOMPARE(b->text(), typed);
        QVERIFY(!common::isMarked(b)); // a number keeps the normal colour
    }

    // Only the boxes the shape shows must hold text; the first empty one takes the focus.
    void completenessCheck_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("focus"); // empty: complete, the calculation runs
        QTest::newRow("T1 and tins1 empty") << 0 << QStringList{"Text4", "Text10"} << "Text4";
        QTest::newRow("tins4 empty") << 0 << QStringList{"Text13"} << "Text13";
        QTest::newRow("height hidden by the horizontal cylinder") << 1 << QStringList{"Text2"} << "";
        QTest::newRow("length hidden by the vertical cylinder") << 2 << QStringList{"Text1"} << "";
        QTest::newRow("diameter of the vertical cylinder") << 2 << QStringList{"Text1", "Text3"} << "Text3";
    }
    void completenessCheck() {
        QFETCH(int, shape);
        QFETCH(QStringList, emptied);
        QFETCH(QString, focus);
        w->Combo1->setCurrentIndex(shape);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        for (const QString& name : emptied)
            box(*w, name)->clear();
        calculate();
        if (focus.isEmpty()) {
            QVERIFY(seams->messages.isEmpty());
            QVERIFY(shown(w->Frame3));
            return;
        }
        QCOMPARE(seams->messageTexts(), QStringList{"Please input value!"});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QVERIFY(box(*w, focus)->hasFocus());
        QVERIFY(!shown(w->Frame3));
    }

    // "Input test data", then "Calculation", per shape and locale: the ten result labels.
    void testData_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("shape");
        // Point form: Q0..Q4 in Label21..Label25, then T1, Ts1..Ts4 in Label26..Label30.
        QTest::addColumn<QStringList>("results");
        // The worked example gives three significant digits, the surfaces to the shown decimal:
        // every rectangular value, and the bare and tins1 values of both cylinders. The full texts
        // and the cylinders' tins2 to tins4 are pinned from an earlier run.
        const QStringList rectangular = {
            "Label21=19711.7", "Label22=2485.8", "Label23=1171.0", "Label24=838.2", "Label25=665.5",
            "Label26=150.0",   "Label27=44.5",   "Label28=31.8",   "Label29=28.3",  "Label30=26.3"};
        const QStringList horizontal = {"Label21=8371.3", "Label22=1098.8", "Label23=528.6", "Label24=383.7",
                                        "Label25=308.8",  "Label26=150.0",  "Label27=45.3",  "Label28=32.1",
                                        "Label29=28.3",   "Label30=26.3"};
        const QStringList vertical = {"Label21=11958.6", "Label22=1515.9", "Label23=719.6", "Label24=518.3",
                                      "Label25=414.0",   "Label26=150.0",  "Label27=44.4",  "Label28=31.7",
                                      "Label29=28.1",    "Label30=26.2"};
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German)}) {
            const QString tag = locale == QLocale::c() ? "point" : "comma";
            QTest::newRow(qPrintable("rectangular, " + tag)) << locale << 0 << rectangular;
            QTest::newRow(qPrintable("horizontal cylinder, " + tag)) << locale << 1 << horizontal;
            QTest::newRow(qPrintable("vertical cylinder, " + tag)) << locale << 2 << vertical;
        }
    }
    void testData() {
        QFETCH(QLocale, locale);
        QFETCH(int, shape);
        QFETCH(QStringList, results);
        QLocale::setDefault(locale);
        w->Combo1->setCurrentIndex(shape);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QStringList testData = {"Text1=1.2", "Text2=1.8",  "Text3=0.8", "Text4=150",
                                "Text5=20",  "Text6=0.05", "Text7=1",   "Text8=1",
                                "Text10=20", "Text11=50",  "Text12=75", "Text13=100"};
        for (QString& t : testData)
            t = common::withLocaleDecimal(t);
        COMPARE_SHOWN(*w, testData);
        QCOMPARE(w->Combo1->currentIndex(), shape);
        calculate();
        QVERIFY2(seams->messages.isEmpty(), qPrintable(seams->messageTexts().join('|')));
        QVERIFY(shown(w->Frame3));
        for (QString& t : results)
            t = common::withLocaleDecimal(t);
        COMPARE_SHOWN(*w, results);
    }

    // Inputs without a solution: the message, and the shown results stay as they were.
    void impossibleInputsAreRefused_data() {
        QTest::addColumn<Texts>("texts");
        QTest::newRow("T1 equal to Tout") << Texts{{"Text4", "20"}};
        QTest::newRow("T1 below Tout") << Texts{{"Text4", "10"}};
        QTest::newRow("k 0") << Texts{{"Text6", "0"}};
        QTest::newRow("a dimension 0.0 set by the program") << Texts{{"Text3", "0.0"}};
        QTest::newRow("e and WC 0") << Texts{{"Text7", "0"}, {"Text8", "0"}};
    }
    void impossibleInputsAreRefused() {
        QFETCH(Texts, texts);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        calculate();
        const QStringList before = resultTexts(*w);
        setTexts(*w, texts);
        calculate();
        QCOMPARE(seams->messageTexts(), QStringList{kNoSolution});
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QCOMPARE(resultTexts(*w), before);
        QVERIFY(shown(w->Frame3));
    }

    // One row of typed vessels: a thickness of 0 shows the bare vessel; a balance with a true root
    // beside jumps of a flat top's correlation shows the root; a secant whose guess passes where
    // the air density polynomial is negative keeps its own digits; tiny flows show surfaces between
    // air and fluid. The other rows are answered.
    void typedVesselRow_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("shape");
        QTest::addColumn<Texts>("texts");          // over the test data
        QTest::addColumn<QStringList>("expected"); // the row's heat loss and surface temperature
        // By hand: the bare vessel's texts of the test data.
        QTest::newRow("tins2 0: the bare vessel")
            << QLocale::c() << 0 << Texts{{"Text11", "0"}} << QStringList{"Label23=19711.7", "Label28=150.0"};
        QTest::newRow("horizontal cylinder, tins4 0,0 under de_DE: the bare vessel")
            << QLocale(QLocale::German) << 1 << Texts{{"Text13", "0,0"}}
            << QStringList{"Label25=8371,3", "Label30=150,0"};
        // Fault mended: the balance's true root, found by scanning it; the bisection alone closes on
        // a jump over zero at 184.3 degC, where the balance is 80 kW off.
        QTest::newRow("flat top 19.7 x 6.4 m, tins1 43: the true root")
            << QLocale::c() << 0
            << Texts{{"Text1", "19.7"}, {"Text2", "0.7"},  {"Text3", "6.4"},  {"Text4", "599"},
                     {"Text5", "0"},    {"Text6", "0.06"}, {"Text7", "0.06"}, {"Text10", "43"}}
            << QStringList{"Label22=197421.4", "Label27=116.7"};
        // Fault mended: the specified secant's own digits, its second guess at 1485 degC.
        QTest::newRow("0.5 m cube, tins3 219: the secant through negative air density")
            << QLocale::c() << 0 << Texts{{"Text1", "0.5"}, {"Text2", "0.5"}, {"Text3", "0.5"},
                                          {"Text4", "300"}, {"Text7", "0.9"}, {"Text12", "219"}}
            << QStringList{"Label24=212.7", "Label29=25.2"};
        // Fault mended: milliwatt flows meet the stop at the first guess, whose secant step showed
        // 19.8, 20.5 and 20.2 degC; by hand, the first midpoint between air and fluid, 20.05 degC,
        // meets the stop.
        QTest::newRow("0.1 m cube at 20.1 in air at 20: surfaces between air and fluid")
            << QLocale::c() << 0
            << Texts{{"Text1", "0.1"}, {"Text2", "0.1"},  {"Text3", "0.1"}, {"Text4", "20.1"},
                     {"Text5", "20"},  {"Text6", "0.02"}, {"Text10", "20"}, {"Text11", "30"},
                     {"Text12", "50"}, {"Text13", "100"}}
            << QStringList{"Label27=20.1", "Label28=20.1", "Label29=20.1"};
        // Fault mended: the emissivity pasted as 1e20 showed 0.0 W and 20.0 degC in every insulated
        // row; by hand, the conduction through 20 mm of insulation with the surface at the air's
        // temperature, 2.5 W/(m2 K) x (9.12 + 9.7376)/2 m2 x 130 K = 3064.36 W.
        QTest::newRow("e 1e20 pasted: the conduction through the insulation")
            << QLocale::c() << 0 << Texts{{"Text7", "1e20"}} << QStringList{"Label22=3064.4", "Label27=20.0"};
    }
    void typedVesselRow() {
        QFETCH(QLocale, locale);
        QFETCH(int, shape);
        QFETCH(Texts, texts);
        QFETCH(QStringList, expected);
        QLocale::setDefault(locale);
        w->Combo1->setCurrentIndex(shape);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        setTexts(*w, texts);
        calculate();
        QVERIFY2(seams->messages.isEmpty(), qPrintable(seams->messageTexts().join('|')));
        QVERIFY(shown(w->Frame3));
        COMPARE_SHOWN(*w, expected);
        const QStringList r = resultTexts(*w);
        for (const QString& t : r)
            QVERIFY2(common::toNumber(t).has_value(), qPrintable(r.join(' ')));
    }

    // Cases where the specified secant overshoots or meets non-physical air: finite results
    // from the bracketed search, or the message with the results emptied; never nan or inf.
    void hostileInputsEndSoundly_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<bool>("mustSolve");
        QTest::newRow("horizontal cylinder, tins4 300") << 1 << Texts{{"Text13", "300"}} << true;
        QTest::newRow("rectangular, T1 300, Tout 0, tins1 500")
            << 0 << Texts{{"Text4", "300"}, {"Text5", "0"}, {"Text10", "500"}} << true;
        QTest::newRow("rectangular, T1 1400") << 0 << Texts{{"Text4", "1400"}} << false;
        QTest::newRow("horizontal cylinder, T1 900") << 1 << Texts{{"Text4", "900"}} << false;
        QTest::newRow("12 x 12 m top") << 0 << Texts{{"Text1", "12"}, {"Text3", "12"}} << true;
        QTest::newRow("rectangular, L 1, H 3, T1 100, e 0.9: the top's Ra crosses 1e7 at tins3")
            << 0 << Texts{{"Text1", "1"}, {"Text2", "3"}, {"Text4", "100"}, {"Text7", "0.9"}} << true;
    }
    void hostileInputsEndSoundly() {
        QFETCH(int, shape);
        QFETCH(Texts, texts);
        QFETCH(bool, mustSolve);
        w->Combo1->setCurrentIndex(shape);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        setTexts(*w, texts);
        calculate();
        if (mustSolve) QVERIFY2(seams->messages.isEmpty(), qPrintable(seams->messageTexts().join('|')));
        if (!seams->messages.isEmpty()) {
            QCOMPARE(seams->messageTexts(), QStringList{kNoSolution});
            QVERIFY(!shown(w->Frame3));
            return;
        }
        for (const QString& t : resultTexts(*w)) {
            QVERIFY2(common::toNumber(t).has_value(), qPrintable(t));
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive) && !t.contains("inf", Qt::CaseInsensitive),
                     qPrintable(t));
        }
        // The insulated losses lie below the bare loss, the surfaces between Tout and T1.
        const QString r = resultTexts(*w).join(' ');
        const double T1 = common::toNumberOr0(w->Text4->text());
        const double Tout = common::toNumberOr0(w->Text5->text());
        const double bare = common::toNumberOr0(w->Label21->text());
        const auto insulated = std::to_array<std::pair<QLabel*, QLabel*>>({{w->Label22, w->Label27},
                                                                           {w->Label23, w->Label28},
                                                                           {w->Label24, w->Label29},
                                                                           {w->Label25, w->Label30}});
        for (const auto& [loss, surface] : insulated) {
            QVERIFY2(common::toNumberOr0(loss->text()) < bare, qPrintable(r));
            const double Ts = common::toNumberOr0(surface->text());
            QVERIFY2(Ts >= Tout - 0.05 && Ts <= T1 + 0.05, qPrintable(r));
        }
    }

    // A bounded scan over shapes, conductivities, thicknesses, temperatures and surfaces:
    // every case ends in finite labels or the one message.
    void robustnessScan() {
        const QStringList ks = {"0.001", "0.05", "50"};
        const QStringList thicknesses = {"1", "20", "500", "2000"};
        const QList<std::pair<QString, QString>> temperatures = {
            {"150", "20"}, {"20.01", "20"}, {"300", "0"}, {"750", "20"}};
        const QList<std::pair<QString, QString>> surfaces = {{"1", "1"}, {"0", "1"}, {"1", "0"}};
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        for (int shape = 0; shape < 3; ++shape) {
            w->Combo1->setCurrentIndex(shape);
            for (const QString& k : ks)
                for (const QString& tins : thicknesses)
                    for (const auto& [T1, Tout] : temperatures)
                        for (const auto& [e, WC] : surfaces) {
                            setTexts(*w, {{"Text6", k},
                                          {"Text10", tins},
                                          {"Text11", tins},
                                          {"Text12", tins},
                                          {"Text13", tins},
                                          {"Text4", T1},
                                          {"Text5", Tout},
                                          {"Text7", e},
                                          {"Text8", WC}});
                            seams->messages.clear();
                            calculate();
                            const QString name =
                                QStringLiteral("shape %1 k %2 tins %3 T1 %4 Tout %5 e %6 WC %7")
                                    .arg(shape)
                                    .arg(k, tins, T1, Tout, e, WC);
                            if (!seams->messages.isEmpty()) {
                                QVERIFY2(seams->messageTexts() == QStringList{kNoSolution}, qPrintable(name));
                                continue;
                            }
                            for (const QString& t : resultTexts(*w))
                                QVERIFY2(common::toNumber(t).has_value(), qPrintable(name + ": " + t));
                        }
        }
    }

    // "Clear data" empties all twelve boxes and hides the results; the shape stays.
    // "Input test data" leaves shape and results alone.
    void clearAndTestDataKeepTheShape() {
        w->Combo1->setCurrentIndex(2);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        calculate();
        const QStringList results = resultTexts(*w);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(shown(w->Frame3));
        QCOMPARE(resultTexts(*w), results);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        for (QLineEdit* b : w->boxes())
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
        QVERIFY(!shown(w->Frame3));
        QCOMPARE(w->Combo1->currentIndex(), 2);
    }

    // A negative value reaching a dimension becomes "0", and leaving it then refuses zero.
    void negativeDimensionBecomesZero() {
        w->Text2->setFocus();
        QTRY_VERIFY(w->Text2->hasFocus());
        w->Text2->setText("-2");
        QCOMPARE(w->Text2->text(), QString("0"));
        QTest::keyClick(w->Text2, Qt::Key_Tab);
        QTRY_VERIFY(!common::LeaveGuard::instance().refusalPending());
        QCOMPARE(seams->messageTexts(), QStringList{kZeroMessage});
        QVERIFY(w->Text2->hasFocus());
    }
    // Pictures of the window with the test data computed, one per shape, when LISKET_GRAB_DIR names a folder.
    void grabForInspection() {
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        for (int shape = 0; shape < 3; ++shape) {
            w->Combo1->setCurrentIndex(shape);
            QTest::mouseClick(w->Command3, Qt::LeftButton);
            calculate();
            QVERIFY(w->grab().save(dir + QStringLiteral("/form2_shape%1.png").arg(shape)));
        }
        QVERIFY(lisket::mdiForm1().grab().save(dir + "/mdiform1_form2.png"));
    }

    // Each row of the vessel's result tables and the window's place of its label: a heat loss stands
    // beside its row's caption. A surface temperature has no caption beside it: the column's heading
    // "Tsurface [oC]" names it, and its row's caption on the same line the thickness.
    void resultCaptionsNameTheirQuantities() {
        using lisket::VesselSurface;
        // The row captions top to bottom, as the window's design lists them.
        const std::array<std::string, lisket::kVesselResults.size()> rowCaptions{
            "Heat Loss (bare vessel) [W]", "Heat Loss (tins1) [W]", "Heat Loss (tins2) [W]",
            "Heat Loss (tins3) [W]", "Heat Loss (tins4) [W]"};
        QStringList misplaced;
        for (std::size_t i = 0; i < rowCaptions.size(); ++i) {
            const std::vector<testsupport::QuantityCaption<VesselSurface>> captions{
                {&VesselSurface::Q, rowCaptions[i]},
                {&VesselSurface::Ts, testsupport::inColumn("Tsurface [oC]", rowCaptions[i])}};
            const auto& rows = lisket::kVesselResults[i];
            misplaced << testsupport::misplacedResults<VesselSurface>(
                rows, testsupport::shownPlaces(rows, *w), captions);
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

WINDOW_TEST_MAIN(TestForm2)
#include "test_form2.moc"
