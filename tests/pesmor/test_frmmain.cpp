// Pesmor's main window through its real widgets: start state, selection, typing filters, leave
// checks with their boundary values, "Calculate", "Reset", the description and the placement.
#include "common/ui/desktop.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/program_banner.h"
#include "common/ui/program_folder.h"
#include "common/ui/shown_results.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"
#include "tests/common/result_places.h"
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>
#include <vector>

using pesmor::frmMain;

namespace {

bool shown(const QWidget* w) {
    return w && !w->isHidden();
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QColor boxColour(const QLineEdit* box) {
    return box->palette().color(QPalette::Base);
}

// What a case of the sweeps shows after "Calculate", in one letter: "=" answered without a message;
// otherwise its messages in the order they come.
QStringList outcomeMessages(QChar letter) {
    const QString allFields = "All fields require data";
    switch (letter.unicode()) {
    case '=':
        return {};
    case 'b': // the dry bulb refused on leaving, then "Calculate" finds its box empty
        return {"Dry bulb temperature is higher then water boiling temperaure", allFields};
    case 't': // the second input refused on leaving, then found empty
        return {"Invalid entries, Wet Bulb Temperature > twbmin and < tdb", allFields};
    case 'h':
        return {"Invalid entries, Enthalpy in sturated region must be between hmin and hmax", allFields};
    case 'e':
        return {"Invalid entries, Enthalpy must be in written range", allFields};
    case 'a':
        return {"Invalid entries, Absolute humidity must be less than xmax", allFields};
    case 'D': // refused by "Calculate"
        return {"Wet bulb temperature must be less then Dry bulb temperature"};
    case 'W':
        return {"Wrong tdb or twb input"};
    case 'A':
        return {"Absolute humidity has to be less than xmax"};
    }
    return {QString("<no outcome %1>").arg(letter)};
}

} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    frmMain* w = nullptr;

    void open() {
        w = &pesmor::mainWindow();
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    QWidget* control(const QString& name) const { return ownControl(*w, name); }
    QString textOf(const QString& name) const {
        if (QWidget* c = control(name)) return common::shownText(c);
        return QStringLiteral("<no control %1>").arg(name);
    }

    // Chooses an input pair in the list by keyboard, as a user does (entering the list first).
    void choose(int option) {
        w->Combo1->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(w->Combo1, Qt::Key_Home);
        for (int i = 0; i < option; ++i)
            QTest::keyClick(w->Combo1, Qt::Key_Down);
        settle();
    }

    // Types `text` into `box` and leaves it with Tab; the leave check and its message run.
    void enter(QLineEdit* box, const QString& text) {
        if (QApplication::focusWidget() != box) {
            box->setFocus(Qt::MouseFocusReason);
            settle();
        }
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
    }

    // "Text2=1": entries typed and left in this order.
    void enterAll(const QStringList& entries) {
        for (const QString& e : entries) {
            const qsizetype eq = e.indexOf('=');
            auto* box = qobject_cast<QLineEdit*>(control(e.left(eq)));
            QVERIFY2(box, qPrintable(e));
            enter(box, e.mid(eq + 1));
        }
    }

    // Expectations in the words of tests/common/window_shows.h: "Label12=99.6", "-Label12",
    // "Text3=", "~l8=20.0", "red:Text3", "focus:Text3". A helper: the test goes on after a
    // mismatch (a failed leave check still grabs its picture).
    void verifyAll(const QStringList& expectations) { COMPARE_SHOWN(*w, expectations); }

    QList<QLabel*> resultLabels() const {
        return {w->l7,  w->l8,  w->l9,  w->l10, w->l11, w->l12, w->l13,
                w->l14, w->l15, w->l16, w->l17, w->l18, w->l19};
    }
    QStringList results() const {
        QStringList r;
        for (QLabel* l : resultLabels())
            r << l->text();
        return r;
    }

    // The window after "Calculate" as `outcome` says (outcomeMessages). Answered: the results shown,
    // each a number, with p and the pair's two inputs (`inputs`: p, first, second as typed) shown
    // back in their labels to the last digit shown. Otherwise the messages, the results hidden and
    // "Excel" disabled.
    void verifyOutcome(int option, const QStringList& inputs, QChar outcome) {
        QCOMPARE(seams->messageTexts(), outcomeMessages(outcome));
        if (outcome != '=') {
            QVERIFY(!shown(w->Frame2));
            QVERIFY(!w->Command3->isEnabled());
            return;
        }
        QVERIFY(shown(w->Frame2));
        QVERIFY(w->Command2->isEnabled() && w->Command3->isEnabled());
        for (const QLabel* l : resultLabels())
            QVERIFY2(common::isNumeric(l->text()),
                     qPrintable(l->objectName() + " shows \"" + l->text() + "\""));
        struct Echo {
            QLabel* label;
            double halfDigit; // half a unit of the last digit the label shows
        };
        const Echo tdb{w->l8, 0.005};
        const Echo x{w->l11, 0.000005};
        const Echo h{w->l13, 0.005};
        const auto pairs = std::to_array<std::array<Echo, 2>>(
            {{tdb, {w->l15, 0.05}}, {tdb, {w->l9, 0.005}}, {tdb, h}, {x, h}, {tdb, x}});
        const auto echoes = std::to_array<Echo>({{w->l7, 0.0005},
                                                 pairs[static_cast<std::size_t>(option)][0],
                                                 pairs[static_cast<std::size_t>(option)][1]});
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            const double typed = common::toNumberOr0(inputs[static_cast<qsizetype>(i)]);
            const double back = common::toNumberOr0(echoes[i].label->text());
            QVERIFY2(std::fabs(back - typed) <= echoes[i].halfDigit * (1 + 1e-9),
                     qPrintable(echoes[i].label->objectName() + " shows " + echoes[i].label->text() +
                                " for " + inputs[static_cast<qsizetype>(i)]));
        }
    }

    void grab(const QString& name) {
        if (const QString dir = qEnvironmentVariable("PESMOR_GRAB_DIR"); !dir.isEmpty())
            w->grab().save(dir + "/" + name + ".png");
    }

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        common::setProgramFolder(PESMOR_BUILD_DIR);
    }
    void init() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
        open();
    }
    void cleanup() {
        pesmor::discardMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
        seams.reset();
        QLocale::setDefault(QLocale::c());
        common::setProgramFolder(PESMOR_BUILD_DIR);
    }

    void startState() {
        QCOMPARE(w->windowTitle(), QString("Pesmor"));
        QCOMPARE(w->Combo1->currentIndex(), 0);
        QCOMPARE(w->Combo1->count(), 5);
        QCOMPARE(w->Label7->text(), QString("Dry bulb temperature [oC] "));
        QCOMPARE(w->Label8->text(), QString("Relative humidity [%] "));
        for (QLineEdit* box : {w->Text2, w->Text3, w->Text4}) {
            QVERIFY(box->isEnabled());
            QVERIFY(box->text().isEmpty());
            QCOMPARE(boxColour(box), QColor(Qt::white));
        }
        QVERIFY(shown(w->Frame1));
        QVERIFY(shown(w->Frame3));
        QVERIFY(shown(w->Command1) && w->Command1->isEnabled());
        QVERIFY(shown(w->Command2) && !w->Command2->isEnabled());
        QVERIFY(shown(w->Command3) && !w->Command3->isEnabled());
        QVERIFY(!shown(w->Frame2));
        QVERIFY(!shown(w->Frame4));
        for (QLabel* l :
             {w->Label12, w->Label13, w->Label14, w->Label15, w->Label16, w->Label17, w->Label19, w->Label21})
            QVERIFY2(!shown(l), qPrintable(l->objectName()));
        QCOMPARE(w->StatusBar1->currentMessage(), QString("Note: As a decimal separator use ."));
        // Every control under its name, the caption arrays included.
        for (const char* name :
             {"Label2(0)", "Label2(4)", "Label2(8)", "l7", "l13", "l19", "Label68", "Frame4"})
            QVERIFY2(control(name), name);
        QCOMPARE(textOf("Label2(7)"), QString("Absolute humidity, x  [-]"));
        QCOMPARE(textOf("Label2(0)"), QString("Absolute pressure, Pa  [bar]"));
        QCOMPARE(textOf("Label3"), QString("Specific Heat, cp  [kJ/kgda]"));
        QCOMPARE(w->dok->title(), QString("Source"));
        QCOMPARE(w->ie->text(), QString("Properties"));
        QCOMPARE(w->exit->text(), QString("Exit"));
        grab("frmmain_start");
    }

    // Every label the two result tables write has its place in the window's table of controls.
    void resultTablesNameLabelsOfTheWindow() {
        const auto missing = [this](const auto& rows) {
            QStringList names;
            for (std::string_view name : common::missingResultControls(w->controls(), rows))
                names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            return names;
        };
        QCOMPARE(missing(pesmor::kStateResults), QStringList{});
        QCOMPARE(missing(pesmor::kMixtureResults), QStringList{});
        QCOMPARE(missing(pesmor::kBoundaryResults), QStringList{});
    }

    // The banner's text lines, the version line with its descenders included, stand clear of the
    // stripe along its bottom edge.
    void bannerLinesInside() {
        auto* banner = w->findChild<common::ProgramBanner*>("Banner");
        QVERIFY(banner);
        const QRectF inside(0, 2, banner->width(),
                            banner->height() - common::ProgramBanner::kStripeHeightPx - 4);
        for (const QRectF& line : banner->textLineRects())
            QVERIFY2(inside.contains(line), qPrintable(QStringLiteral("line at %1..%2 of %3")
                                                           .arg(line.top())
                                                           .arg(line.bottom())
                                                           .arg(banner->height())));
    }

    void commaLocaleNote() {
        pesmor::discardMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale(QLocale::German));
        open();
        QCOMPARE(w->StatusBar1->currentMessage(), QString("Note: As a decimal separator use ,"));
    }

    void optionCaptions_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("0 tdb and RH") << 0 << "Dry bulb temperature [oC] "
                                      << "Relative humidity [%] ";
        QTest::newRow("1 tdb and twb") << 1 << "Dry bulb temperature [oC] "
                                       << "Wet bulb temperature [oC] ";
        QTest::newRow("2 tdb and h") << 2 << "Dry bulb temperature [oC] "
                                     << "Enthalpy [kJ/kg] ";
        QTest::newRow("3 x and h") << 3 << "Absolute humidity [-] "
                                   << "Enthalpy [kJ/kg] ";
        QTest::newRow("4 tdb and x") << 4 << "Dry Bulb Temperature [oC] "
                                     << "Absolute Humidity [-] ";
    }
    void optionCaptions() {
        QFETCH(int, option);
        QFETCH(QString, first);
        QFETCH(QString, second);
        choose(option);
        QCOMPARE(w->Combo1->currentIndex(), option);
        QCOMPARE(w->Label7->text(), first);
        QCOMPARE(w->Label8->text(), second);
        QVERIFY(w->Text3->isEnabled() && w->Command1->isEnabled());
    }

    // A choice in the list hides every boundary row and keeps the boxes and the row texts.
    void choiceHidesTheBoundaryRows() {
        choose(2);
        enterAll({"Text2=1", "Text3=20"});
        verifyAll({"Label12=99.6", "Label19=20.1", "Label21=55.9"});
        w->Text3->setFocus(Qt::MouseFocusReason); // back in a box, then a choice by the mouse
        settle();
        w->Combo1->setCurrentIndex(4);
        emit w->Combo1->activated(4);
        verifyAll(
            {"-Label12", "-Label14", "-Label15", "-Label19", "-Label16", "-Label21", "Text2=1", "Text3=20"});
        QCOMPARE(w->Label19->text(), QString("20.1"));
        QCOMPARE(w->Label8->text(), QString("Absolute Humidity [-] "));
    }

    // Rows 2 and 3 stand where they stand with row 1 shown, also in option 3, which hides row 1.
    void boundaryRowsKeepTheirPlaces() {
        choose(2);
        enterAll({"Text2=1", "Text3=20"});
        verifyAll({"Label12=99.6", "Label15=Minimum enthalpy, [kJ/kg]", "Label19=20.1", "Label21=55.9"});
        const QRect row2Caption = w->Label15->geometry();
        const QRect row2Value = w->Label19->geometry();
        const QRect row3Value = w->Label21->geometry();
        choose(3);
        enterAll({"Text2=1", "Text3=0.00735"});
        verifyAll({"-Label12", "Label19=27.8", "Label21=120.2"});
        QCOMPARE(w->Label15->geometry(), row2Caption);
        QCOMPARE(w->Label19->geometry(), row2Value);
        QCOMPARE(w->Label21->geometry(), row3Value);
    }

    void typingFilter_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");
        QTest::newRow("pressure above 10") << 0 << "Text2"
                                           << "12" << false << "10" << 0;
        QTest::newRow("pressure 10.5 pasted") << 0 << "Text2"
                                              << "10.5" << true << "10" << 0;
        QTest::newRow("RH above 100, option 0") << 0 << "Text4"
                                                << "150" << false << "100" << 0;
        QTest::newRow("150 kept, option 1") << 1 << "Text4"
                                            << "150" << false << "150" << 0;
        QTest::newRow("150 kept, option 2") << 2 << "Text4"
                                            << "150" << false << "150" << 0;
        QTest::newRow("dry bulb has no clamp") << 0 << "Text3"
                                               << "250" << false << "250" << 0;
        QTest::newRow("pasted negative") << 2 << "Text3"
                                         << "-5" << true << "0" << 0;
        QTest::newRow("pasted negative pressure") << 0 << "Text2"
                                                  << "-5" << true << "0" << 0;
        QTest::newRow("letter typed") << 0 << "Text3"
                                      << "12a3" << false << "123" << 1;
        QTest::newRow("pasted tail dropped") << 0 << "Text3"
                                             << "7ab" << true << "7" << 2;
        QTest::newRow("lone minus") << 0 << "Text4"
                                    << "-" << false << "" << 1;
        QTest::newRow("lone point") << 0 << "Text4"
                                    << "." << false << "" << 1;
        QTest::newRow("exponent cannot be typed") << 3 << "Text3"
                                                  << "7e-3" << false << "73" << 2;
    }
    void typingFilter() {
        QFETCH(int, option);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, expected);
        QFETCH(int, beeps);
        choose(option);
        auto* field = qobject_cast<QLineEdit*>(control(box));
        field->setFocus(Qt::MouseFocusReason);
        settle();
        seams->beeps = 0;
        if (pasted)
            field->insert(typed);
        else
            QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), expected);
        QCOMPARE(seams->beeps, beeps);
        QVERIFY(seams->messages.isEmpty());
    }

    void leaveChecks_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        const QString pressureLow = "Invalid entries, ambient air pressure must be greater than 0.1 bar";
        const QString boiling = "Dry bulb temperature is higher then water boiling temperaure";
        // Boundary texts and the values passed or refused at them are worked examples, except where a
        // comment says otherwise ("exact": the formula evaluated exactly in decimal arithmetic).
        QTest::newRow("p 0.05 refused") << 0 << QStringList{"Text2=0.05"} << pressureLow
                                        << QStringList{"Text2=", "red:Text2", "focus:Text2", "-Label12"};
        QTest::newRow("p 0.1 accepted")
            << 1 << QStringList{"Text2=0.1"} << ""
            << QStringList{"Label12=45.9", "Label14=Maximum dry bulb temperature, [oC]", "white:Text2",
                           "focus:Text3"};
        QTest::newRow("p 0.1 option 0") << 0 << QStringList{"Text2=0.1"} << "" << QStringList{"Label12=41.3"};
        QTest::newRow("p 1") << 1 << QStringList{"Text2=1"} << "" << QStringList{"Label12=99.6"};
        QTest::newRow("p 1 option 0") << 0 << QStringList{"Text2=1"} << "" << QStringList{"Label12=89.7"};
        QTest::newRow("p 10") << 4 << QStringList{"Text2=10"} << "" << QStringList{"Label12=179.9"};
        QTest::newRow("p 10 option 0") << 0 << QStringList{"Text2=10"} << "" << QStringList{"Label12=161.9"};
        QTest::newRow("red pressure turns white") << 0 << QStringList{"Text2=0.05", "Text2=2"} << pressureLow
                                                  << QStringList{"white:Text2", "Text2=2"};
        QTest::newRow("option 0 tdb 89.7 refused")
            << 0 << QStringList{"Text2=1", "Text3=89.7"} << boiling
            << QStringList{"Text3=", "red:Text3", "focus:Text3", "Label12=89.7"};
        QTest::newRow("option 0 tdb 89.6 accepted")
            << 0 << QStringList{"Text2=1", "Text3=89.6"} << "" << QStringList{"Text3=89.6", "white:Text3"};
        QTest::newRow("option 0 RH 100 accepted")
            << 0 << QStringList{"Text2=1", "Text3=20", "Text4=100"} << "" << QStringList{"Text4=100"};
        // Exact, in the option 3 rows below: hmin 27.804, hmax 120.179 for x 0.00735 at 1 bar, tmax 99.6.
        QTest::newRow("option 3 x 0.00735") << 3 << QStringList{"Text2=1", "Text3=0.00735"} << ""
                                            << QStringList{"-Label12",
                                                           "-Label14",
                                                           "Label15=Minimum enthalpy, [kJ/kg]",
                                                           "Label19=27.8",
                                                           "Label16=Maximum enthalpy, [kJ/kg]",
                                                           "Label21=120.2",
                                                           "focus:Text4"};
        QTest::newRow("option 3 focus after p")
            << 3 << QStringList{"Text2=1"} << "" << QStringList{"focus:Text3"};
        QTest::newRow("option 3 h 27.9 passes")
            << 3 << QStringList{"Text2=1", "Text3=0.00735", "Text4=27.9"} << "" << QStringList{"Text4=27.9"};
        // The comparison is with the unrounded minimum, which lies above the shown 27.8.
        QTest::newRow("option 3 h at the shown minimum refused")
            << 3 << QStringList{"Text2=1", "Text3=0.00735", "Text4=27.8"}
            << "Invalid entries, Enthalpy must be in written range" << QStringList{"Text4="};
        QTest::newRow("option 3 h 121 refused")
            << 3 << QStringList{"Text2=1", "Text3=0.00735", "Text4=121"}
            << "Invalid entries, Enthalpy must be in written range" << QStringList{"Text4=", "red:Text4"};
        // Our choice for x = 0: the dew point -273, so the minimum is Enthalpy(-273, 0).
        QTest::newRow("option 3 x 0: dew point -273")
            << 3 << QStringList{"Text2=1", "Text3=0"} << "" << QStringList{"Label19=-269.8"};
        QTest::newRow("option 1 tdb 20") << 1 << QStringList{"Text2=1", "Text3=20"} << ""
                                         << QStringList{"Label13=Minimum wet bulb temperature, [oC]",
                                                        "Label19=5.6", "-Label21", "focus:Text4"};
        QTest::newRow("option 1 twb 5.6 passes")
            << 1 << QStringList{"Text2=1", "Text3=20", "Text4=5.6"} << "" << QStringList{"Text4=5.6"};
        QTest::newRow("option 1 twb 5.5 refused")
            << 1 << QStringList{"Text2=1", "Text3=20", "Text4=5.5"}
            << "Invalid entries, Wet Bulb Temperature > twbmin and < tdb"
            << QStringList{"Text4=", "red:Text4"};
        QTest::newRow("option 2 tdb 20")
            << 2 << QStringList{"Text2=1", "Text3=20"} << ""
            << QStringList{"Label15=Minimum enthalpy, [kJ/kg]", "Label19=20.1", "Label21=55.9"};
        QTest::newRow("option 2 h 57 passes")
            << 2 << QStringList{"Text2=1", "Text3=20", "Text4=57"} << "" << QStringList{"Text4=57"};
        QTest::newRow("option 2 h 58 refused")
            << 2 << QStringList{"Text2=1", "Text3=20", "Text4=58"}
            << "Invalid entries, Enthalpy in sturated region must be between hmin and hmax"
            << QStringList{"Text4=", "red:Text4"};
        // Exact: dry air at 20 degC has 20.0796 kJ/kg.
        QTest::newRow("option 2 h 20 below dry air refused")
            << 2 << QStringList{"Text2=1", "Text3=20", "Text4=20"}
            << "Invalid entries, Enthalpy in sturated region must be between hmin and hmax"
            << QStringList{"Text4="};
        // Exact: xmax 0.0148803 (the worked example gives 1.49e-2).
        QTest::newRow("option 4 tdb 20")
            << 4 << QStringList{"Text2=1", "Text3=20"} << ""
            << QStringList{"Label17=Maximum absolute humidity, [-]", "Label19=0.01488"};
        QTest::newRow("option 4 x equal to the shown maximum")
            << 4 << QStringList{"Text2=1", "Text3=20", "Text4=0.01488"} << "" << QStringList{"Text4=0.01488"};
        QTest::newRow("option 4 x 0.02 refused")
            << 4 << QStringList{"Text2=1", "Text3=20", "Text4=0.02"}
            << "Invalid entries, Absolute humidity must be less than xmax"
            << QStringList{"Text4=", "red:Text4"};
        // The rounded maximum lies above the point where the saturation pressure reaches p (our rule;
        // exact: pvsateis(179.89) = 10.002 bar, pvsateis(45.85) = 0.1001 bar).
        QTest::newRow("p 10 tdb 179.89, option 4")
            << 4 << QStringList{"Text2=10", "Text3=179.89"} << boiling << QStringList{"Text3=", "-Label19"};
        QTest::newRow("p 10 tdb 179.89, option 2")
            << 2 << QStringList{"Text2=10", "Text3=179.89"} << boiling << QStringList{"Text3="};
        QTest::newRow("p 10 tdb 179.89, option 1")
            << 1 << QStringList{"Text2=10", "Text3=179.89"} << boiling << QStringList{"Text3="};
        QTest::newRow("p 0.1 tdb 45.85, option 4")
            << 4 << QStringList{"Text2=0.1", "Text3=45.85"} << boiling << QStringList{"Text3="};
        // A partner without a number skips the comparison and the rows it needs.
        QTest::newRow("tdb before any pressure, option 4")
            << 4 << QStringList{"Text3=20"} << "" << QStringList{"Text3=20", "-Label19", "-Label17"};
        QTest::newRow("tdb before any pressure, option 2")
            << 2 << QStringList{"Text3=20"} << "" << QStringList{"Label19=20.1", "-Label21"};
        QTest::newRow("h before tdb, option 2")
            << 2 << QStringList{"Text4=58"} << "" << QStringList{"Text4=58"};
        QTest::newRow("x before any pressure, option 3")
            << 3 << QStringList{"Text3=0.01"} << "" << QStringList{"-Label19", "-Label21"};
        // A new pressure hides every row until the first input is left again (exact: 120.2 at 2 bar).
        QTest::newRow("new pressure hides the rows")
            << 4 << QStringList{"Text2=1", "Text3=20", "Text2=2"} << ""
            << QStringList{"-Label17", "-Label19", "Label12=120.2"};
        QTest::newRow("empty box turns white")
            << 0 << QStringList{"Text2=0.05", "Text2="} << pressureLow << QStringList{"white:Text2"};
    }
    void leaveChecks() {
        QFETCH(int, option);
        QFETCH(QStringList, entries);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        choose(option);
        enterAll(entries);
        if (QTest::currentTestFailed()) return;
        if (message.isEmpty()) {
            QCOMPARE(seams->messageTexts(), QStringList{});
        } else {
            QCOMPARE(seams->messageTexts(), QStringList{message});
            QCOMPARE(seams->messages.first().title, QString("Error"));
            QVERIFY(seams->messages.first().icon == common::MsgIcon::Critical);
        }
        verifyAll(expected);
        if (QTest::currentTestFailed() || QTest::currentDataTag() == QByteArray("option 2 tdb 20") ||
            QTest::currentDataTag() == QByteArray("option 0 tdb 89.7 refused"))
            grab("frmmain_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    }

    // The refusal through a real message box: the box is emptied and painted after the message.
    void refusalWithTheRealMessageBox() {
        common::setMessageFunction({});
        QString shown;
        bool emptiedBeforeOk = true;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + ": " + box->text();
                emptiedBeforeOk = w->Text2->text().isEmpty();
                QTest::keyClick(box, Qt::Key_Enter);
            }
        });
        poll.start();
        choose(0);
        enter(w->Text2, "0.05");
        QTRY_VERIFY(!shown.isEmpty());
        poll.stop();
        QCOMPARE(shown, QString("Error: Invalid entries, ambient air pressure must be greater than 0.1 bar"));
        QVERIFY(!emptiedBeforeOk);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Text2));
        verifyAll({"Text2=", "red:Text2"});
    }

    // A refused box keeps the focus: the clicked button does not act.
    void refusalSwallowsTheClick() {
        choose(0);
        enter(w->Text2, "1");
        enter(w->Text3, "20");
        enter(w->Text4, "50");
        w->Text3->setFocus(Qt::MouseFocusReason);
        w->Text3->clear();
        QTest::keyClicks(w->Text3, "95");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(),
                 QStringList{"Dry bulb temperature is higher then water boiling temperaure"});
        QVERIFY(!shown(w->Frame2));
        QCOMPARE(QApplication::focusWidget(), w->Text3);
    }

    // An accepted box moves the focus on only after the user's own move: the clicked button acts.
    void acceptedBoxLetsTheClickAct() {
        choose(1);
        w->Text2->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w->Text2, "1");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(), QStringList{"All fields require data"});
        verifyAll({"Label12=99.6", "focus:Text3"});
    }

    // The pressure left by the click is accepted, then Calculate refuses the second input: the
    // focus stays in the refused box.
    void refusalByCalculateKeepsTheFocus() {
        choose(1);
        enterAll({"Text3=20", "Text4=1"});
        QCOMPARE(seams->messageTexts(), QStringList{});
        w->Text2->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClicks(w->Text2, "1");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(),
                 QStringList{"Invalid entries, Wet Bulb Temperature > twbmin and < tdb"});
        verifyAll({"Label19=5.6", "Text4=", "red:Text4", "focus:Text4"});
    }

    void calculate_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected"); // "l9=19.75": labels after the run
        // Worked examples where a row does not say otherwise. The first case's worked example gives
        // l7, l8, l10, l11, l15 and l19 as shown and the other texts to three significant digits; their
        // further digits are pinned from an earlier run.
        QTest::newRow("option 0: 1, 20, 50")
            << 0 << QStringList{"1", "20", "50"} << ""
            << QStringList{"l7=1.000",     "l8=20.00",      "l9=13.69",    "l10=9.27", "l11=0.00735",
                           "l12=1.1830",   "l13=38.74",     "l14=0.01168", "l15=50.0", "l16=1.0191",
                           "l17=0.025976", "l18=1.802E-05", "l19=0.702"};
        QTest::newRow("option 0: RH 0 is dry air")
            << 0 << QStringList{"1", "20", "0"} << ""
            << QStringList{"l10=-273.00", "l11=0.00000", "l14=0.00000"};
        QTest::newRow("option 0: RH 100, twb = tdp = tdb")
            << 0 << QStringList{"1", "20", "100"} << "" << QStringList{"l8=20.00", "l9=20.00", "l10=20.00"};
        QTest::newRow("option 1: twb 13.69") << 1 << QStringList{"1", "20", "13.69"} << ""
                                             << QStringList{"l9=13.69", "l11=0.00735", "l15=50.0"};
        // At the shown minimum saturated air holds no more enthalpy than dry air at tdb: x < 0.
        QTest::newRow("option 1: twb at the shown minimum")
            << 1 << QStringList{"1", "20", "5.6"} << "Wrong tdb or twb input" << QStringList{"Text4=5.6"};
        QTest::newRow("option 1: twb above tdb")
            << 1 << QStringList{"1", "20", "25"}
            << "Wet bulb temperature must be less then Dry bulb temperature"
            << QStringList{"Text2=", "Text3=", "Text4=", "focus:Text2"};
        // Pinned from an earlier run.
        QTest::newRow("option 2: h 57")
            << 2 << QStringList{"1", "20", "57"} << "" << QStringList{"l9=19.75", "l13=57.00", "l15=97.8"};
        QTest::newRow("option 3: x and h of the first case")
            << 3 << QStringList{"1", "0.00735", "38.74"} << "" << QStringList{"~l8=20.0", "l11=0.00735"};
        QTest::newRow("option 3: x 0")
            << 3 << QStringList{"1", "0", "20"} << "" << QStringList{"l10=-273.00"};
        QTest::newRow("option 4: x 0.01")
            << 4 << QStringList{"1", "20", "0.01"} << "" << QStringList{"l8=20.00", "l11=0.01000"};
        // The shown maximum evaluated exactly, 0.0148803.
        QTest::newRow("option 4: x equal to the shown maximum")
            << 4 << QStringList{"1", "20", "0.01488"} << "" << QStringList{"l11=0.01488"};
    }
    void calculate() {
        QFETCH(int, option);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        choose(option);
        enterAll({"Text2=" + inputs[0], "Text3=" + inputs[1], "Text4=" + inputs[2]});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(seams->messageTexts(), QStringList{});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        if (message.isEmpty()) {
            QCOMPARE(seams->messageTexts(), QStringList{});
            QVERIFY(shown(w->Frame2));
            QVERIFY(w->Command2->isEnabled() && w->Command3->isEnabled());
            for (const QString& text : results()) {
                QVERIFY(!text.contains("nan", Qt::CaseInsensitive));
                QVERIFY(!text.contains("inf", Qt::CaseInsensitive));
            }
        } else {
            QCOMPARE(seams->messageTexts(), QStringList{message});
            QVERIFY(!shown(w->Frame2));
            QVERIFY(!w->Command3->isEnabled());
        }
        verifyAll(expected);
        if (QTest::currentDataTag() == QByteArray("option 0: 1, 20, 50")) grab("frmmain_calculated");
    }

    // Hostile inputs through the boxes, each case in a fresh window: every case ends as its letter
    // says (outcomeMessages), decided from the leave checks' and the calculation's rules with the boundary
    // values evaluated independently of the program (no case was taken from a run).
    void robustness_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("inputs"); // p, first, second
        QTest::addColumn<QChar>("outcome");
        const QStringList pressures{"0.1", "1", "10"};
        // One string per pressure and first input, one letter per second input. The dry bulb 179.8
        // lies above every shown maximum but that of 10 bar in options 1 to 4 (179.9); 45.8 lies
        // below 0.1 bar's 45.9 (41.3 in option 0).
        const QStringList dryBulbs{"0", "0.05", "45.8", "179.8"};
        struct Grid {
            const char* name;
            QStringList firsts;
            QStringList seconds;
            std::array<std::array<const char*, 4>, 3> letters; // [pressure][first]
        };
        const auto grids = std::to_array<Grid>({
            // RH up to 100 is always accepted: only the dry bulb at or above 0.9 tsat is refused.
            {"0 tdb and RH",
             dryBulbs,
             {"0", "0.0001", "99.999", "100"},
             {{{"====", "====", "bbbb", "bbbb"},
               {"====", "====", "====", "bbbb"},
               {"====", "====", "====", "bbbb"}}}},
            // A wet bulb above the dry bulb is refused by "Calculate", one below the shown minimum on
            // leaving (minimum at 0.1 bar and 45.8 degC: -7.2; at 1 bar: 16.2; at 10 bar and 179.8: 84.0).
            {"1 tdb and twb",
             dryBulbs,
             {"0", "5", "45.7", "179"},
             {{{"=DDD", "=DDD", "===D", "bbbb"},
               {"=DDD", "=DDD", "tt=D", "bbbb"},
               {"=DDD", "=DDD", "tt=D", "ttt="}}}},
            // h between dry air's enthalpy at tdb and saturated air's (0 at 0 degC is dry air, lifted to
            // 1.001 x 0; 101.2 saturated at 0 degC and 0.1 bar, 224.4 at 45.8 degC and 1 bar); near
            // boiling the saturated enthalpy exceeds 50000.
            {"2 tdb and h",
             dryBulbs,
             {"0", "50", "500", "50000"},
             {{{"==hh", "h=hh", "h===", "bbbb"},
               {"=hhh", "hhhh", "h=hh", "bbbb"},
               {"=hhh", "hhhh", "h=hh", "hh=="}}}},
            // Only x up to 1e-6 with h 0 or 30 lies in the written range (from the enthalpy at the dew
            // point, -269.8 for dry air, up to that at the shown maximum dry bulb, 46.1 at 0.1 bar for
            // x 0); x 0.5 needs between 1310 and 1603 kJ/kg at these pressures.
            {"3 x and h",
             {"0", "0.000001", "0.5", "1000"},
             {"0", "30", "300", "100000"},
             {{{"==ee", "==ee", "eeee", "eeee"},
               {"==ee", "==ee", "eeee", "eeee"},
               {"==ee", "==ee", "eeee", "eeee"}}}},
            // x up to the shown xmax (0.00382 at 0 degC and 1 bar, 0.04046 at 0.1 bar; 360.4 at 45.8 degC
            // and 0.1 bar, 335.7 at 179.8 degC and 10 bar).
            {"4 tdb and x",
             dryBulbs,
             {"0", "0.00001", "0.5", "10"},
             {{{"==aa", "==aa", "====", "bbbb"},
               {"==aa", "==aa", "==aa", "bbbb"},
               {"==aa", "==aa", "==aa", "===="}}}},
        });
        for (int option = 0; option < 5; ++option) {
            const Grid& g = grids[static_cast<std::size_t>(option)];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    for (int k = 0; k < 4; ++k) {
                        const QString& p = pressures[i];
                        const QString& first = g.firsts[j];
                        const QString& second = g.seconds[k];
                        QTest::addRow("%s, p %s: %s, %s", g.name, qPrintable(p), qPrintable(first),
                                      qPrintable(second))
                            << option << QStringList{p, first, second}
                            << QChar(g.letters[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][k]);
                    }
        }
    }
    void robustness() {
        QFETCH(int, option);
        QFETCH(QStringList, inputs);
        QFETCH(QChar, outcome);
        choose(option);
        enterAll({"Text2=" + inputs[0], "Text3=" + inputs[1], "Text4=" + inputs[2]});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        verifyOutcome(option, inputs, outcome);
    }

    // Inputs at the shown boundary values, the dry bulb 0.1, 1 and 20 K below the shown maximum, each
    // case in a fresh window. The letters (outcomeMessages) come from the checks' rules with the boundary
    // values evaluated independently of the program: where a second input is a shown boundary, its
    // rounding decides (rounded below the true minimum enthalpy or above the true xmax: refused).
    void boundaryInputs_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("second"); // a label whose shown text is typed, or a value
        QTest::addColumn<QString>("p");
        QTest::addColumn<double>("below");
        QTest::addColumn<QChar>("outcome");
        const QStringList pressures{"0.1", "0.5", "1", "3", "10"};
        struct Row {
            const char* name;
            int option;
            const char* second;
            std::array<const char*, 5> letters; // per pressure, one letter per distance below
        };
        const auto rows = std::to_array<Row>({
            {"0 RH 99.99", 0, "99.99", {"===", "===", "===", "===", "==="}},
            // The minimum search stops where saturated air holds no more enthalpy than dry air at tdb;
            // its shown value lies on the 0.1 K grid of the search: x < 0. At 0.1 bar the minimum lies
            // below 0 degC (-7.2 at 45.8 degC), and the box drops the typed minus sign: 7.2 is answered.
            {"1 twb at its minimum", 1, "Label19", {"===", "WWW", "WWW", "WWW", "WWW"}},
            {"2 h at the shown maximum", 2, "Label21", {"===", "===", "===", "===", "==="}},
            {"2 h at the minimum", 2, "Label19", {"hhh", "===", "hh=", "hhh", "=hh"}},
            {"4 x at its maximum", 4, "Label19", {"AAA", "===", "==A", "A==", "==="}},
        });
        for (const Row& r : rows)
            for (int i = 0; i < 5; ++i) {
                int j = 0;
                for (const double below : {0.1, 1.0, 20.0})
                    QTest::addRow("%s, p %s, %g below", r.name, qPrintable(pressures[i]), below)
                        << r.option << QString(r.second) << pressures[i] << below
                        << QChar(r.letters[static_cast<std::size_t>(i)][j++]);
            }
    }
    void boundaryInputs() {
        QFETCH(int, option);
        QFETCH(QString, second);
        QFETCH(QString, p);
        QFETCH(double, below);
        QFETCH(QChar, outcome);
        choose(option);
        enter(w->Text2, p);
        const double tmax = common::toNumberOr0(w->Label12->text());
        enter(w->Text3, common::plainText(std::max(0.0, tmax - below)));
        enter(w->Text4, second.startsWith("Label") ? textOf(second) : second);
        const QStringList inputs{p, w->Text3->text(), w->Text4->text()};
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        verifyOutcome(option, inputs, outcome);
    }

    void calculateInACommaLocale() {
        pesmor::discardMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale(QLocale::German));
        open();
        choose(4);
        enterAll({"Text2=1", "Text3=20", "Text4=0,01"});
        QCOMPARE(seams->messageTexts(), QStringList{});
        verifyAll({"Label12=99,6", "Label19=0,01488"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{});
        verifyAll({"l7=1,000", "l8=20,00", "l11=0,01000"});
        QVERIFY(w->l18->text().contains(','));
    }

    // A box is checked only when left: a later pressure would let a stale dry bulb through.
    void stalePressureIsCheckedAgain() {
        choose(0);
        enterAll({"Text2=1", "Text3=85", "Text4=60"});
        QCOMPARE(seams->messageTexts(), QStringList{});
        w->Text2->setFocus(Qt::MouseFocusReason);
        w->Text2->clear();
        QTest::keyClicks(w->Text2, "0.3");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(),
                 QStringList{"Dry bulb temperature is higher then water boiling temperaure"});
        verifyAll({"Text3=", "red:Text3", "focus:Text3", "Text2=0.3", "Text4=60"});
        QVERIFY(!shown(w->Frame2));
        QVERIFY(!w->Command3->isEnabled());
    }

    void calculateNeedsEveryBox() {
        choose(0);
        enterAll({"Text2=1", "Text3=20"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        settle();
        QCOMPARE(seams->messageTexts(), QStringList{"All fields require data"});
        QCOMPARE(QApplication::focusWidget(), w->Text4);
        QVERIFY(!shown(w->Frame2));
    }

    void enteringTheListClearsTheWindow_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("clears");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("back tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("return from the popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
    }
    void enteringTheListClearsTheWindow() {
        QFETCH(int, reason);
        QFETCH(bool, clears);
        choose(0);
        enterAll({"Text2=1", "Text3=20", "Text4=50"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(shown(w->Frame2));
        w->Combo1->setFocus(static_cast<Qt::FocusReason>(reason));
        settle();
        QCOMPARE(w->Text2->text().isEmpty(), clears);
        QCOMPARE(w->Text4->text().isEmpty(), clears);
        QCOMPARE(shown(w->Frame2), !clears);
        QCOMPARE(w->Command3->isEnabled(), !clears);
        // The boundary values stay until the next choice hides them.
        QCOMPARE(w->Label12->text(), QString("89.7"));
        QVERIFY(shown(w->Label12));
    }

    void backTabFromTheFilledPressureBox() {
        choose(4);
        enterAll({"Text2=1", "Text3=20", "Text4=0.01"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->Text2->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClick(w->Text2, Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        QCOMPARE(QApplication::focusWidget(), w->Combo1);
        QVERIFY(w->Text2->text().isEmpty());
        QVERIFY(!shown(w->Frame2));
    }

    void resetAfterACalculation() {
        choose(2);
        enterAll({"Text2=1", "Text3=20", "Text4=40"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(shown(w->Frame2));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        settle();
        for (QLineEdit* box : {w->Text2, w->Text3, w->Text4})
            QVERIFY(box->text().isEmpty());
        for (QLabel* value : {w->Label12, w->Label19, w->Label21}) {
            QVERIFY(value->text().isEmpty());
            QVERIFY(shown(value)); // visibility unchanged
        }
        QVERIFY(shown(w->Label15) && shown(w->Label16));
        QVERIFY(!shown(w->Frame2));
        QVERIFY(!w->Command2->isEnabled() && !w->Command3->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Text2);
        QVERIFY(seams->messages.isEmpty());
    }

    void editingKeepsTheResults() {
        choose(0);
        enterAll({"Text2=1", "Text3=20", "Text4=50"});
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QStringList before = results();
        enter(w->Text4, "60");
        QCOMPARE(results(), before);
        QVERIFY(shown(w->Frame2) && w->Command3->isEnabled());
    }

    void descriptionOpensInTheBrowser() {
        QStringList opened;
        common::setOpenWithDesktopFunction([&](const QString& path) {
            opened << path;
            return true;
        });
        w->ie->trigger();
        w->ie->trigger(); // each click opens it again
        common::setOpenWithDesktopFunction({});
        const QString path = QDir(PESMOR_BUILD_DIR).filePath("For Soft.html");
        QCOMPARE(opened, (QStringList{path, path}));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(seams->messages.isEmpty());
    }

    void descriptionMissing() {
        QTemporaryDir empty;
        common::setProgramFolder(empty.path());
        w->ie->trigger();
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages.first().text.contains("For Soft.html"));
        QCOMPARE(seams->messages.first().title, QString("Error"));
    }

    void placement_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("written");
        QTest::newRow("normal") << "normal" << true;
        QTest::newRow("maximised") << "maximised" << true;
        QTest::newRow("minimised") << "minimised" << false;
        QTest::newRow("Exit") << "exit" << false;
    }
    void placement() {
        QFETCH(QString, how);
        QFETCH(bool, written);
        QSettings settings("ThermalAudit", "Pesmor");
        settings.clear();
        settings.sync();
        w->move(40, 30);
        if (how == "maximised") w->showMaximized();
        if (how == "minimised") w->showMinimized();
        settle();
        const QRect frame = w->frameGeometry();
        if (how == "exit")
            w->exit->trigger();
        else
            w->close();
        settle();
        settings.sync();
        settings.beginGroup("Settings");
        QCOMPARE(settings.childKeys().size(), written ? 4 : 0);
        if (!written) return;
        QCOMPARE(settings.value("MainLeft").toString(), common::plainText(frame.x() * 15.0));
        QCOMPARE(settings.value("MainTop").toString(), common::plainText(frame.y() * 15.0));
        QCOMPARE(settings.value("MainWidth").toString(), common::plainText(frame.width() * 15.0));
        QCOMPARE(settings.value("MainHeight").toString(), common::plainText(frame.height() * 15.0));
    }

    // Each row of the window's result tables and the place of its label: the caption on the left of
    // the value names the quantity the row writes there. Row 2 of the boundary values keeps three
    // captions at one place over one value: each option shows its own once its inputs are accepted.
    void resultCaptionsNameTheirQuantities() {
        using pesmor::BoundaryValues;
        using pesmor::MixtureValues;
        using pesmor::MoistAirState;
        using testsupport::captionBeside;
        using testsupport::misplacedResults;
        using testsupport::shownPlaces;
        // As the window's design lists them.
        const std::vector<testsupport::QuantityCaption<MoistAirState>> state{
            {&MoistAirState::p, "Absolute pressure, Pa  [bar]"},
            {&MoistAirState::tdb, "Dry bulb temperature, tdb  [oC]"},
            {&MoistAirState::twb, "Wet bulb temperature, twb  [oC]"},
            {&MoistAirState::tdp, "Dew point temperature, tdp  [oC]"},
            {&MoistAirState::x, "Absolute humidity, x  [-]"},
            {&MoistAirState::ro, "Density, ro [kg/m3]"},
            {&MoistAirState::h, "Enthalpy, h  [kJ/kg]"},
            {&MoistAirState::pv, "Vapor pressure, pv  [bar]"},
            {&MoistAirState::RH, "Relative humidity, RH  [%]"},
        };
        const std::vector<testsupport::QuantityCaption<MixtureValues>> mixture{
            {&MixtureValues::cp, "Specific Heat, cp  [kJ/kgda]"},
            {&MixtureValues::lam, "Thermal Conductivity, lam  [W/mK]"},
            {&MixtureValues::mi, "Dynamic Viscosity, mi  [Pa s]"},
            {&MixtureValues::Pr, "Prandtl Number, Pr  [-]"},
        };
        const std::vector<testsupport::QuantityCaption<BoundaryValues>> bounds{
            {&BoundaryValues::tmax, "Maximum dry bulb temperature, [oC]"},
            {&BoundaryValues::twbmin, "Minimum wet bulb temperature, [oC]"},
            {&BoundaryValues::hmin, "Minimum enthalpy, [kJ/kg]"},
            {&BoundaryValues::xmax, "Maximum absolute humidity, [-]"},
            {&BoundaryValues::hmax, "Maximum enthalpy, [kJ/kg]"},
        };
        QStringList misplaced = misplacedResults<MoistAirState>(
            pesmor::kStateResults, shownPlaces(pesmor::kStateResults, w->controls(), &captionBeside), state);
        misplaced << misplacedResults<MixtureValues>(
            pesmor::kMixtureResults, shownPlaces(pesmor::kMixtureResults, w->controls(), &captionBeside),
            mixture);

        // The boundary rows each option shows after a pressure of 1 bar and its first input; option 3
        // keeps row 1 hidden.
        struct OptionRows {
            int option;
            const char* first;
            std::vector<double BoundaryValues::*> shown;
        };
        const auto options = std::to_array<OptionRows>({
            {0, "20", {&BoundaryValues::tmax}},
            {1, "20", {&BoundaryValues::tmax, &BoundaryValues::twbmin}},
            {2, "20", {&BoundaryValues::tmax, &BoundaryValues::hmin, &BoundaryValues::hmax}},
            {3, "0.01", {&BoundaryValues::hmin, &BoundaryValues::hmax}},
            {4, "20", {&BoundaryValues::tmax, &BoundaryValues::xmax}},
        });
        for (const OptionRows& o : options) {
            choose(o.option);
            enter(w->Text2, "1");
            enter(w->Text3, o.first);
            std::vector<pesmor::BoundaryRow> rows;
            for (double BoundaryValues::*value : o.shown)
                rows.push_back(pesmor::boundaryRow(value).front());
            for (const QString& line : misplacedResults<BoundaryValues>(
                     rows, shownPlaces(rows, w->controls(), &captionBeside), bounds))
                misplaced << QStringLiteral("option %1, ").arg(o.option) + line;
        }
        QCOMPARE(seams->messageTexts(), QStringList{});
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join("; ")));
    }
};

int main(int argc, char** argv) {
    // The placement goes to a temporary settings folder, never the user's.
    defaultToOffscreenPlatform();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("ThermalAudit");
    QCoreApplication::setApplicationName("Pesmor");
    TestFrmMain test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_frmmain.moc"
