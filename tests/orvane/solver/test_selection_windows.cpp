// Orvane's main frame and selection windows: menus, status-bar note, flow-arrangement pictures,
// the two problem lists and the help, driven through the real widgets.
#include "orvane/orvane_app.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form11_phase_change_problems.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "orvane/solver/help_window.h"
#include "orvane/solver/mdiform1_main_frame.h"
#include "tests/common/layout_checks.h"
#include "tests/common/window_test_support.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace orvane;

namespace {

// Returns the help folder that the build passes in as ORVANE_HELP_SOURCE_DIR, so help tests read
// the pages from the source tree rather than from an installed copy.
QString sourceHelpFolder() {
    return QStringLiteral(ORVANE_HELP_SOURCE_DIR);
}

// Delivers only the pending DeferredDelete events, so windows that removed themselves with a
// deferred delete are really gone before a test checks that an existingFormN() call returns null.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks every subwindow of the shared frame's MDI area and keeps only those that cast to Form11,
// so a test can check that exactly one condenser/evaporator list is left after a replacement.
QList<Form11*> listsInFrame() {
    QList<Form11*> lists;
    for (QMdiSubWindow* w : mdiForm1().mdiArea()->subWindowList())
        if (auto* l = qobject_cast<Form11*>(w)) lists << l;
    return lists;
}

} // namespace

// Drives the shared main frame and its child windows through real widgets; each test starts from a
// fresh RecordedSeams and ends with every window discarded, so no window, locale or help folder
// carries over to the next test.
class SelectionWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The C locale is the default for the whole run so number texts compare the same on any
    // machine; the shared frame is shown once and stays shown for every test.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        mdiForm1().show();
    }

    // A new RecordedSeams for each test, so the list of recorded modal windows and any onModal
    // hook from an earlier test never leak into this one.
    void init() { seams = std::make_unique<RecordedSeams>(); }

    // The problem windows are discarded before the lists, and Form8 before Form10, which is its
    // owner in the tile tests; the help window is only hidden, since later tests reuse it through
    // existingHelpWindow(), and the final flush destroys everything discarded here.
    void cleanup() {
        seams.reset();
        discardForm8();
        discardForm6();
        discardForm7();
        discardForm10();
        discardForm11();
        discardForm5();
        if (auto* help = orvane::existingHelpWindow()) help->hide();
        orvane::setHelpFolder(QString());
        QLocale::setDefault(QLocale::c());
        flushDeletes();
    }

    // One row per decimal separator: the United States locale expects a point in panel 2 and the
    // German locale a comma.
    void decimalNote_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("panel2");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << "Note: As decimal separator use .";
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                               << "Note: As decimal separator use ,";
    }

    // A frame built here, after the default locale is set, reads that locale; the shared frame was
    // built while the C locale was in force, so it cannot show the comma case.
    void decimalNote() {
        QFETCH(QLocale, locale);
        QFETCH(QString, panel2);
        QLocale::setDefault(locale);
        MDIForm1 frame;
        // The panels are found by object name under the status bar; a null result for either name
        // fails the QVERIFY below before any text is read.
        auto* p1 = frame.StatusBar1->findChild<QLabel*>("StatusBar1.Panels(1)");
        auto* p2 = frame.StatusBar1->findChild<QLabel*>("StatusBar1.Panels(2)");
        QVERIFY(p1 && p2);
        QCOMPARE(p1->text(), QString("For help press F1 key or select it from menu"));
        QCOMPARE(p2->text(), panel2);
    }

    // The menu bar must hold exactly Mode, Help and Exit in that order, and Exit has no submenu,
    // so choosing it is a plain action on the bar itself.
    void menusInOrder() {
        MDIForm1& frame = mdiForm1();
        QStringList top;
        for (QAction* a : frame.menuBar()->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"Mode", "Help", "Exit"}));
        QVERIFY(frame.Exit->menu() == nullptr);
        QStringList mode;
        for (QAction* a : frame.Mode->actions())
            mode << a->objectName() + "=" + a->text();
        QCOMPARE(mode, (QStringList{"General=General", "Condenser=Condenser", "Evaporator=Evaporator"}));
        QCOMPARE(frame.Help->actions().size(), 1);
        QCOMPARE(frame.Help->actions().front()->objectName(), QString("Softwaredescription"));
        QCOMPARE(frame.Help->actions().front()->text(), QString("Software description"));
        // Integer division gives 1575 / 15 = 105, the pixel height that the banner picture must
        // have.
        QCOMPARE(frame.Picture1->height(), 1575 / 15);
    }

    // The banner's text lines name the program family, the program, its version and its authors.
    void bannerNamesFamilyProgramVersionAndAuthors() {
        // The banner's text lives in its accessible description, one entry per line, so the checks
        // look at lines rather than at painted pixels.
        const QStringList lines = mdiForm1().Picture1->accessibleDescription().split('\n');
        QVERIFY(lines.size() >= 4);
        QVERIFY(!lines.front().isEmpty());
        QVERIFY(lines.contains("Orvane"));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](const QString& l) { return l.startsWith("Version"); }));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](const QString& l) { return l.startsWith("Authors"); }));
    }

    // Fixed single border: the arrangement window and the condenser/evaporator list keep their size
    // and have no maximise button.
    void childWindowsHaveAFixedBorder_data() {
        // One row for the arrangement window and one for the phase-change list, the two children
        // that must keep a fixed size.
        QTest::addColumn<QString>("window");
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form11") << "Form11";
    }

    // Each window is opened the way a user opens it; the resize attempts go 200 by 150 pixels both
    // larger and smaller, and a 400 by 300 window, for example, must still be 400 by 300 after
    // each attempt.
    void childWindowsHaveAFixedBorder() {
        QFETCH(QString, window);
        MDIForm1& frame = mdiForm1();
        QMdiSubWindow* child = nullptr;
        if (window == "Form5") {
            frame.openGeneral();
            child = existingForm5();
        } else {
            frame.openPhaseChangeList(PhaseChangeMode::Evaporator);
            child = existingForm11();
        }
        QVERIFY(child);
        const QSize size = child->size();
        child->resize(size + QSize(200, 150));
        QCOMPARE(child->size(), size);
        child->resize(size - QSize(200, 150));
        QCOMPARE(child->size(), size);
        // A minimise button must remain while the maximise button is absent, so the window can
        // still be put aside but never fill the frame.
        QVERIFY(!(child->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(child->windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    // The general problem list opens in the middle of the screen, not of its owner, and keeps its
    // place when it is shown again.
    void generalListIsCentredOnTheScreen() {
        // The frame is placed at the screen's top left so that a list centred on its owner would
        // in general land away from the screen's centre.
        mdiForm1().move(0, 0);
        mdiForm1().openGeneral();
        QRect first, again;
        // Runs in place of the list's modal loop: the first call stores the geometry in first and
        // the second in again; only after the first call is the hidden dialog moved by 30 and 20
        // pixels, so the second showing must keep that place.
        seams->onModal = [&](QDialog& d) {
            d.show();
            (first.isNull() ? first : again) = d.geometry();
            d.hide();
            if (again.isNull()) d.move(d.pos() + QPoint(30, 20));
        };
        // Two pictures give two showings of the same list: the first checks the centring and the
        // second checks that the moved position is kept.
        QTest::mouseClick(form5().Image1, Qt::LeftButton);
        QTest::mouseClick(form5().Image2, Qt::LeftButton);
        // The window frame is centred; its client area may lie off by the frame's border.
        constexpr int kFrameBorderPx = 8;
        const QPoint screenCentre = mdiForm1().screen()->availableGeometry().center();
        QVERIFY2((first.center() - screenCentre).manhattanLength() <= kFrameBorderPx,
                 qPrintable(QString("list at %1,%2").arg(first.center().x()).arg(first.center().y())));
        QCOMPARE(again.topLeft(), first.topLeft() + QPoint(30, 20));
    }

    // Mode > General shows the window at the top left; restores it when minimised; recreates it
    // at the top left when it was closed.
    void generalRestoresOrRecreatesArrangementWindow() {
        // The menu action is triggered rather than openGeneral(), so the menu's own wiring is what
        // creates, shows and places the window.
        MDIForm1& frame = mdiForm1();
        frame.General->trigger();
        Form5* first = existingForm5();
        QVERIFY(first);
        QCOMPARE(first->mdiArea(), frame.mdiArea());
        QVERIFY(!first->isHidden());
        QCOMPARE(first->pos(), QPoint(0, 0));
        QCOMPARE(first->windowTitle(), QString("Flow Arrangement Selection"));
        QCOMPARE(first->Label6->text(), QString("Flow Arrangement Selection"));
        QVERIFY(first->Text1->isHidden());

        // Minimising and then choosing General again must return the very same object, restored,
        // rather than a second copy.
        first->showMinimized();
        QVERIFY(first->isMinimized());
        frame.General->trigger();
        QCOMPARE(existingForm5(), first);
        QVERIFY(!first->isMinimized());

        // The window is moved away from the top left before it closes, so a recreated window at
        // 0,0 proves it was placed afresh instead of reopening at its old place.
        first->move(40, 30);
        first->close();
        flushDeletes();
        QVERIFY(!existingForm5());
        frame.General->trigger();
        Form5* second = existingForm5();
        QVERIFY(second);
        QVERIFY(!second->isHidden());
        QCOMPARE(second->pos(), QPoint(0, 0));
    }

    // Ctrl+F4 closes the active child window as its close box does: first the condenser list in
    // front, then the arrangement window behind it, which Mode > General brings back fresh at the
    // top left, with no arrangement chosen and the focus on picture 1.
    void ctrlF4ClosesTheActiveChildWindow() {
        // A QVERIFY failing inside activeFrame() only leaves that helper, so the test checks for
        // the failure itself and stops here.
        activeFrame();
        if (QTest::currentTestFailed()) return;
        MDIForm1& frame = mdiForm1();
        frame.General->trigger();
        // The focus starts on picture 1; Right moves it to picture 2 and Space picks that picture,
        // which writes "2" into the arrangement window's Text1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form5().Text1->text(), QString("2"));
        form5().move(40, 30);
        frame.Condenser->trigger();
        // Label4 carries tile "1" in the condenser list, so the focus has moved into the new list.
        QCOMPARE(focusedName(), QString("Label4"));

        // The first press closes the condenser list that is in front; after the flush only the
        // arrangement window remains and it becomes the active subwindow.
        pressCtrlF4WithoutDesktopCloseKeys(*frame.mdiArea());
        flushDeletes();
        QVERIFY(!existingForm11());
        QVERIFY(existingForm5());
        QCOMPARE(frame.mdiArea()->activeSubWindow(), existingForm5());

        // The second press closes the arrangement window too, and choosing General then builds a
        // new one with an empty Text1 and the focus back on picture 1.
        pressCtrlF4WithoutDesktopCloseKeys(*frame.mdiArea());
        flushDeletes();
        QVERIFY(!existingForm5());
        frame.General->trigger();
        QVERIFY(existingForm5());
        QCOMPARE(form5().pos(), QPoint(0, 0));
        QVERIFY(form5().Text1->text().isEmpty());
        QCOMPARE(focusedName(), QString("Image1"));
        // Neither closing nor reopening may record any message box.
        QCOMPARE(seams->messageTexts(), QStringList());
    }

    // The eight pictures in two rows of four, in arrangement order, inside the window (neighbours
    // share their 3-pixel border).
    void picturePlaces_data() {
        // One row for each of the eight arrangements, named after the picture that shows it.
        QTest::addColumn<int>("arrangement");
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("Image%d", n) << n;
    }

    // Pictures 1 to 4 form the first row and 5 to 8 the second; n % 4 != 0 picks pictures that
    // have a right neighbour (all but 4 and 8) and n <= 4 picks those with one below at n + 4, so
    // for picture 3 the checks reach picture 4 on its right and picture 7 below it.
    void picturePlaces() {
        QFETCH(int, arrangement);
        Form5& w = form5();
        auto image = [&](int n) { return w.findChild<QWidget*>(QString("Image%1").arg(n)); };
        QVERIFY(image(arrangement));
        QCOMPARE(image(arrangement)->cursor().shape(), Qt::PointingHandCursor);
        const QRect g = image(arrangement)->geometry();
        // The neighbour must share the top edge and start right of this picture's centre, which
        // allows the 3-pixel border that neighbours share.
        if (arrangement % 4 != 0) { // the next one on its right in the same row
            QVERIFY(image(arrangement + 1));
            QCOMPARE(image(arrangement + 1)->geometry().top(), g.top());
            QVERIFY(image(arrangement + 1)->geometry().left() > g.center().x());
        }
        if (arrangement <= 4) { // the one below it in the second row
            QVERIFY(image(arrangement + 4));
            QCOMPARE(image(arrangement + 4)->geometry().left(), g.left());
            QVERIFY(image(arrangement + 4)->geometry().top() > g.center().y());
        }
        // Any picture lying outside its window comes back as a text line, and all such lines are
        // joined into the failure message.
        const QStringList faults = layout::outsideTheirFrame(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The first picture, the last in the first row and the last overall cover both rows and both
    // ends.
    void pictureOpensProblemList_data() {
        QTest::addColumn<int>("arrangement");
        for (int n : {1, 4, 8})
            QTest::addRow("Image%d", n) << n;
    }

    // With seams in place the list's modal showing only calls the hook, which reads the
    // arrangement the list received; the click must record exactly one modal Form10, owned by the
    // frame, with the same number in both windows' Text1.
    void pictureOpensProblemList() {
        QFETCH(int, arrangement);
        mdiForm1().openGeneral();
        QString listArrangement;
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) listArrangement = list->Text1->text();
        };
        QTest::mouseClick(form5().findChild<QWidget*>(QString("Image%1").arg(arrangement)), Qt::LeftButton);

        QCOMPARE(seams->modalWindows, QList<QString>{"orvane::Form10"});
        QCOMPARE(listArrangement, QString::number(arrangement));
        QCOMPARE(form5().Text1->text(), QString::number(arrangement));
        QVERIFY(existingForm10());
        QCOMPARE(existingForm10()->parentWidget(), static_cast<QWidget*>(&mdiForm1()));
        QCOMPARE(existingForm10()->windowTitle(), QString("Problem Selection (General)"));
    }

    // Picture -> list -> tile: the problem window gets the arrangement, then the ProblemNumber,
    // and is shown modally over the list.
    void tilePreparesProblemWindow_data() {
        // Each row gives the picture to click, the object name of the tile to click in the list
        // and the problem number that tile carries, for example tile Label6 carrying "7".
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<QString>("tileName");
        QTest::addColumn<QString>("problem");
        QTest::newRow("arrangement 3, problem 7") << 3 << "Label6"
                                                  << "7";
        QTest::newRow("arrangement 2, problem 13") << 2 << "Label15"
                                                   << "13";
        QTest::newRow("arrangement 8, problem 1") << 8 << "Label2"
                                                  << "1";
        QTest::newRow("arrangement 5, problem 8") << 5 << "Label1"
                                                  << "8";
        QTest::newRow("arrangement 1, problem 21") << 1 << "Label22"
                                                   << "21";
    }

    // The tile is clicked from inside the list's hook, so the problem window's modal showing nests
    // within the list's, and the recorded order must be Form10 and then Form8.
    void tilePreparesProblemWindow() {
        QFETCH(int, arrangement);
        QFETCH(QString, tileName);
        QFETCH(QString, problem);
        mdiForm1().openGeneral();
        QString shownArrangement, shownProblem;
        QWidget* owner = nullptr;
        seams->onModal = [&](QDialog& d) {
            // The list is shown before the click, so the tile is visible when the mouse event
            // reaches it.
            if (auto* list = qobject_cast<Form10*>(&d)) {
                list->show();
                QTest::mouseClick(list->findChild<QLabel*>(tileName), Qt::LeftButton);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                shownArrangement = general->Label9->text();
                shownProblem = general->Label1->text();
                // The owner is read while the problem window is open, because the check below
                // needs it to be the list, not the frame.
                owner = general->parentWidget();
            }
        };
        QTest::mouseClick(form5().findChild<QWidget*>(QString("Image%1").arg(arrangement)), Qt::LeftButton);

        QCOMPARE(seams->modalWindows, (QList<QString>{"orvane::Form10", "orvane::Form8"}));
        QCOMPARE(shownArrangement, QString::number(arrangement));
        QCOMPARE(shownProblem, problem);
        QCOMPARE(owner, static_cast<QWidget*>(existingForm10()));
        QVERIFY(!existingForm10()->isHidden()); // no CloseFlag: the list stays
    }

    // "Close" (CloseFlag "1") hides the list and discards the problem window; "Back" (the window
    // discards itself) keeps the list, and the next tile prepares a fresh window.
    void closeFlagReturnsToArrangements() {
        // The problem window is hidden with its CloseFlag Text8 set to "1"; once the click
        // returns, the list must be hidden, the problem window gone and the arrangement window
        // still shown.
        mdiForm1().openGeneral();
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) {
                list->show();
                QTest::mouseClick(list->Label6, Qt::LeftButton);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                general->hide();
                general->Text8->setText("1");
            }
        };
        QTest::mouseClick(form5().Image2, Qt::LeftButton);
        QVERIFY(existingForm10());
        QVERIFY(existingForm10()->isHidden());
        QVERIFY(!existingForm8());
        QVERIFY(!form5().isHidden());
    }

    // Two clicks on the same tile inside one showing of the list; discardForm8() in the inner hook
    // acts as Back, so each click must meet a problem window without the seenByTest mark, that is
    // a new object, and the list must remain shown.
    void backKeepsListAndNextTileGetsFreshWindow() {
        mdiForm1().openGeneral();
        QList<bool> fresh;
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) {
                list->show();
                QTest::mouseClick(list->Label15, Qt::LeftButton);
                QTest::mouseClick(list->Label15, Qt::LeftButton);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                // A fresh window has no seenByTest property, so toBool() gives false and true is
                // recorded; the mark set next would reveal a reused object on the second click.
                fresh << !general->property("seenByTest").toBool();
                general->setProperty("seenByTest", true);
                QCOMPARE(general->Label1->text(), QString("13"));
                discardForm8(); // "Back"
            }
        };
        QTest::mouseClick(form5().Image6, Qt::LeftButton);
        QCOMPARE(seams->modalWindows, (QList<QString>{"orvane::Form10", "orvane::Form8", "orvane::Form8"}));
        QCOMPARE(fresh, (QList<bool>{true, true}));
        QVERIFY(!existingForm10()->isHidden());
    }

    // The same chain with real modal loops: the list over the frame, the problem window over the
    // list; its CloseFlag ends both loops and the user is back at the pictures.
    void realModalChainClosesBackToArrangements() {
        // With seams gone, the list and the problem window run their real modal loops, so the test
        // drives them from timers fired inside those loops.
        seams.reset(); // real modal loops
        mdiForm1().openGeneral();
        QStringList steps;
        // Polls the active modal widget: at the first step it clicks tile 13 in the list, which
        // blocks inside the problem window's loop; at the second it reads the problem and
        // arrangement and then ends the loop with CloseFlag "1"; until both steps are done it
        // tries again every 10 ms.
        std::function<void()> driver = [&] {
            QWidget* top = QApplication::activeModalWidget();
            if (auto* list = qobject_cast<Form10*>(top); list && steps.isEmpty()) {
                steps << "Form10";
                QTest::mouseClick(list->Label15, Qt::LeftButton); // runs the problem window's loop
                return;
            }
            if (auto* general = qobject_cast<Form8*>(top); general && steps.size() == 1) {
                steps << "Form8:" + general->Label1->text() + "/" + general->Label9->text();
                general->Text8->setText("1");
                general->hide();
                return;
            }
            if (steps.size() < 2) QTimer::singleShot(10, driver);
        };
        // Two timer chains are started because the first driver call stays blocked inside the tile
        // click, so the second chain is the one that reaches the problem window.
        QTimer::singleShot(0, driver);
        QTimer::singleShot(0, [&] { QTimer::singleShot(10, driver); });
        QTimer rescue; // never leaves a modal loop hanging if the chain breaks
        rescue.setSingleShot(true);
        // On timeout every modal widget is hidden in turn, so each pending loop ends and the test
        // can report the failure instead of hanging.
        connect(&rescue, &QTimer::timeout, [] {
            while (QWidget* m = QApplication::activeModalWidget())
                m->hide();
        });
        rescue.start(120000); // far beyond any loaded machine: it only ends a broken chain
        // The click returns only when the list's loop has ended, so every check below sees the
        // state after the whole chain.
        QTest::mouseClick(form5().Image2, Qt::LeftButton);
        // "13/2" is problem 13 from tile Label15 followed by arrangement 2 from picture 2.
        QCOMPARE(steps, (QStringList{"Form10", "Form8:13/2"}));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(existingForm10()->isHidden());
        QVERIFY(!existingForm8());
        QVERIFY(!form5().isHidden());
    }

    // Picture 3, the list closed by its close box, then picture 7: a tile shows 7.
    void closedListOpensAgainWithNewArrangement() {
        // The first hook shows the list and closes it at once, which is what its close box does.
        mdiForm1().openGeneral();
        seams->onModal = [](QDialog& d) {
            d.show();
            d.close();
        };
        QTest::mouseClick(form5().Image3, Qt::LeftButton);
        QString shown;
        // The second hook reads the arrangement from the problem window, which must be 7, taken
        // from the new picture and not 3 from the closed list.
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) {
                list->show();
                QTest::mouseClick(list->Label2, Qt::LeftButton);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                shown = general->Label9->text();
            }
        };
        QTest::mouseClick(form5().Image7, Qt::LeftButton);
        QCOMPARE(shown, QString("7"));
    }

    // Each tile must sit at x = 1215 / 15 = 81 with width 1140 / 15 = 76, below the previous tile
    // without overlapping it, and at most 21 pixels below the previous top; the first tile is
    // exempt from the spacing check because previousY starts at -1.
    void generalTilesInOneColumn() {
        // ProblemNumber 1..21 and the name of its tile.
        const QStringList names{"Label2",  "Label4",  "Label12", "Label5",  "Label8",  "Label7",  "Label6",
                                "Label1",  "Label11", "Label10", "Label9",  "Label16", "Label15", "Label14",
                                "Label13", "Label21", "Label20", "Label19", "Label18", "Label17", "Label22"};
        Form10& list = form10();
        int previousY = -1;
        for (int p = 1; p <= 21; ++p) {
            auto* tile = list.findChild<QLabel*>(names[p - 1]);
            QVERIFY2(tile, qPrintable(names[p - 1]));
            QCOMPARE(tile->text(), QString::number(p));
            QCOMPARE(tile->x(), 1215 / 15);
            QCOMPARE(tile->width(), 1140 / 15);
            QVERIFY(tile->y() > previousY + tile->height());
            QVERIFY(tile->y() - previousY <= 21 || previousY < 0);
            previousY = tile->y();
        }
        // The first tile at 1560 / 15 = 104 and the last at 7710 / 15 = 514 span 410 pixels over
        // 20 steps, on average 20.5 each, which fits under the 21-pixel limit per step.
        QCOMPARE(list.findChild<QLabel*>("Label2")->y(), 1560 / 15);
        QCOMPARE(list.findChild<QLabel*>("Label22")->y(), 7710 / 15);
        QCOMPARE(list.Label3->text(), QString("Problems to Determine the Heat Exchanger Operating Point"));
        QVERIFY(list.OLE1->isReadOnly());
        // the problem table names the two unknowns of each problem: 21 rows of two
        QCOMPARE(list.OLE1->toPlainText().count("Unknown"), 42);
    }

    // Condenser or Evaporator replaces the open list by a fresh one of that mode.
    void phaseChangeList_data() {
        // Each row names the mode to open first and the mode that replaces it, then the expected
        // caption, the position offset, the mode text and the window that tile "4" opens.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("offsetTwips");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("window");
        QTest::newRow("condenser replaces evaporator") << "Evaporator"
                                                       << "Condenser"
                                                       << "Problem Selection - Condenser" << 100 << "1"
                                                       << "Form6";
        QTest::newRow("evaporator replaces condenser") << "Condenser"
                                                       << "Evaporator"
                                                       << "Problem Selection - Evaporator" << 300 << "2"
                                                       << "Form7";
    }

    // The menu actions are found by object name; the old list must be hidden at once and, after
    // the flush, gone from the frame, leaving the new one as the only Form11.
    void phaseChangeList() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, caption);
        QFETCH(int, offsetTwips);
        QFETCH(QString, mode);
        QFETCH(QString, window);
        MDIForm1& frame = mdiForm1();
        frame.findChild<QAction*>(first)->trigger();
        Form11* old = existingForm11();
        QVERIFY(old);
        frame.findChild<QAction*>(second)->trigger();
        Form11* list = existingForm11();
        QVERIFY(list && list != old);
        QVERIFY(old->isHidden());
        flushDeletes();
        QCOMPARE(listsInFrame(), QList<Form11*>{list});
        QVERIFY(!list->isHidden());
        QVERIFY(!list->isMaximized());
        QCOMPARE(list->windowTitle(), caption);
        // The offset column is divided by 15.0 and rounded: 100 gives 7 pixels and 300 gives 20,
        // on both axes.
        QCOMPARE(list->pos(), QPoint(qRound(offsetTwips / 15.0), qRound(offsetTwips / 15.0)));
        QCOMPARE(list->Text1->text(), mode);

        QString problem;
        QWidget* owner = nullptr;
        // The owner check below expects the frame itself, unlike the general problem window, whose
        // owner is the list.
        seams->onModal = [&](QDialog& d) {
            owner = d.parentWidget();
            // Each window type has its own Label7, so each type needs its own cast.
            if (auto* c = qobject_cast<Form6*>(&d)) problem = c->Label7->text();
            if (auto* e = qobject_cast<Form7*>(&d)) problem = e->Label7->text();
        };
        QTest::mouseClick(list->findChild<QLabel*>("Label5"), Qt::LeftButton); // tile "4"
        QCOMPARE(seams->modalWindows, QList<QString>{"orvane::" + window});
        QCOMPARE(problem, QString("4"));
        QCOMPARE(owner, static_cast<QWidget*>(&frame));
        QVERIFY(!list->isHidden());
    }

    // The list position in names gives the tile's number: Label4 is "1" and Label3 is "5"; each
    // tile must have the same left edge and size as the one above it and start below its bottom,
    // in an 18-point bold font.
    void phaseChangeTilesInOneColumn() {
        const QStringList names{"Label4", "Label1", "Label2", "Label5", "Label3"};
        mdiForm1().openPhaseChangeList(PhaseChangeMode::Condenser);
        Form11& list = form11();
        for (int p = 1; p <= 5; ++p) {
            auto* tile = list.findChild<QLabel*>(names[p - 1]);
            QVERIFY2(tile, qPrintable(names[p - 1]));
            QCOMPARE(tile->text(), QString::number(p));
            if (p > 1) { // below the previous tile, in one column
                auto* above = list.findChild<QLabel*>(names[p - 2]);
                QCOMPARE(tile->geometry().left(), above->geometry().left());
                QCOMPARE(tile->size(), above->size());
                QVERIFY(tile->geometry().top() > above->geometry().bottom());
            }
            QCOMPARE(tile->font().pointSize(), 18);
            QVERIFY(tile->font().bold());
        }
        QCOMPARE(list.Label8->text(), QString("Problems to Determine the Operating Point"));
        // The tiles lie on the problem table's first column, each level with its row.
        const QStringList faults = layout::overlaps(&list, {"OLE1"}) + layout::outsideTheirFrame(&list);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY(list.OLE1->toPlainText().contains("Tcon"));
        // Its labels are the heading and the tiles; no note besides them.
        QCOMPARE(list.findChildren<QLabel*>().size(), 1 + names.size());
    }

    // The keyboard alone: the arrangement window opens with the focus on picture 1; Tab and the
    // arrow keys walk the pictures as they stand (Left and Right in reading order, Up and Down in
    // the column); Enter, Return or Space opens the list as a click does.
    void keyboardWalksThePictures_data() {
        // Left and Right stop at pictures 1 and 8 without wrapping; Up and Down move by four
        // within a column, and Down from picture 6, in the second row, stays where it is.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Tab 1 to 2") << 1 << int(Qt::Key_Tab) << 2;
        QTest::newRow("Tab 4 to 5") << 4 << int(Qt::Key_Tab) << 5;
        QTest::newRow("Backtab 5 to 4") << 5 << int(Qt::Key_Backtab) << 4;
        QTest::newRow("Right 4 to 5") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("Left 5 to 4") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("Left 1 stays") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("Right 8 stays") << 8 << int(Qt::Key_Right) << 8;
        QTest::newRow("Down 2 to 6") << 2 << int(Qt::Key_Down) << 6;
        QTest::newRow("Up 7 to 3") << 7 << int(Qt::Key_Up) << 3;
        QTest::newRow("Down 6 stays") << 6 << int(Qt::Key_Down) << 6;
    }

    // Picture "from" is reached by from - 1 presses of Right; for picture 5 that is four presses,
    // going 1, 2, 3, 4, 5 across the end of the first row.
    void keyboardWalksThePictures() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        activeFrame();
        if (QTest::currentTestFailed()) return;
        mdiForm1().General->trigger();
        QCOMPARE(focusedName(), QString("Image1"));
        for (int n = 1; n < from; ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusedName(), QString("Image%1").arg(from));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(focusedName(), QString("Image%1").arg(to));
    }

    // One row for each key that must act like a click.
    void keysOpenTheFocusedPicture_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void keysOpenTheFocusedPicture() {
        QFETCH(int, key);
        activeFrame();
        if (QTest::currentTestFailed()) return;
        mdiForm1().General->trigger();
        // Down from picture 1 moves the focus to picture 5 in the same column.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // picture 5
        QString listArrangement;
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) listArrangement = list->Text1->text();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(seams->modalWindows, QList<QString>{"orvane::Form10"});
        QCOMPARE(listArrangement, QString("5"));
        QCOMPARE(form5().Text1->text(), QString("5"));
    }

    // The general problem list opens with the focus on tile "1"; Tab and Down go to the next
    // problem, Up to the previous one, and Enter opens the focused problem as a click does.
    void keyboardWalksTheGeneralTiles() {
        // Space on picture 1 opens the list for arrangement 1; inside the hook the list must be
        // shown and active before key presses can move its focus, and if waiting fails the hook
        // returns early, so walked stays short and the compare below fails.
        activeFrame();
        if (QTest::currentTestFailed()) return;
        mdiForm1().General->trigger();
        QStringList walked;
        QString problem;
        seams->onModal = [&](QDialog& d) {
            if (auto* list = qobject_cast<Form10*>(&d)) {
                list->show();
                list->activateWindow();
                QApplication::setActiveWindow(list);
                if (!QTest::qWaitForWindowActive(list)) return;
                walked << focusedName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << focusedName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                walked << focusedName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                walked << focusedName();
                // Eleven presses of Down, for n from 2 to 12, take the focus from tile 2 to tile
                // 13, which is Label15.
                for (int n = 2; n < 13; ++n)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                walked << focusedName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else if (auto* general = qobject_cast<Form8*>(&d)) {
                problem = general->Label1->text();
            }
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // tiles "1", "2", "3", "2" and "13"
        QCOMPARE(walked, (QStringList{"Label2", "Label4", "Label12", "Label4", "Label15"}));
        QCOMPARE(seams->modalWindows, (QList<QString>{"orvane::Form10", "orvane::Form8"}));
        QCOMPARE(problem, QString("13"));
    }

    // Mode > Condenser or Evaporator leaves the focus on tile "1" of the new list, not in the
    // window behind it; Down and Space open problem 2 of that mode.
    void menuLeavesTheFocusInTheNewList_data() {
        // Each row names the menu action and the type name of the window that problem 2 of that
        // mode opens.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("Condenser") << "Condenser"
                                   << "orvane::Form6";
        QTest::newRow("Evaporator") << "Evaporator"
                                    << "orvane::Form7";
    }

    // The mode is opened twice, once over the arrangement window and once over a list of the other
    // mode; both times the focus must end on tile "1" (Label4) inside the list.
    void menuLeavesTheFocusInTheNewList() {
        QFETCH(QString, action);
        QFETCH(QString, window);
        activeFrame();
        if (QTest::currentTestFailed()) return;
        mdiForm1().General->trigger();
        QCOMPARE(focusedName(), QString("Image1"));
        mdiForm1().findChild<QAction*>(action)->trigger();
        QVERIFY(existingForm11());
        QCOMPARE(focusedName(), QString("Label4"));
        QVERIFY(existingForm11()->isAncestorOf(QApplication::focusWidget()));
        // Again from a list of the other mode.
        mdiForm1().findChild<QAction*>(action == "Condenser" ? "Evaporator" : "Condenser")->trigger();
        mdiForm1().findChild<QAction*>(action)->trigger();
        QCOMPARE(focusedName(), QString("Label4"));
        QVERIFY(existingForm11()->isAncestorOf(QApplication::focusWidget()));

        QString problem;
        seams->onModal = [&](QDialog& d) {
            // The cast to PhaseChangeWindow has to succeed for both Form6 and Form7, since each
            // row expects problem "2" from Label7.
            if (auto* w = qobject_cast<PhaseChangeWindow*>(&d)) problem = w->Label7->text();
        };
        // Down from tile "1" (Label4) reaches tile "2" (Label1), and Space opens it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedName(), QString("Label1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(seams->modalWindows, QList<QString>{window});
        QCOMPARE(problem, QString("2"));
    }

    // The picture or tile that holds the focus shows a frame: its picture differs from the one
    // without the focus, and only near its border.
    void focusFrameShows_data() {
        // One row for the pictures, one for the general list's tiles and one for the condenser
        // list's tiles.
        QTest::addColumn<QString>("window");
        QTest::newRow("picture") << "Form5";
        QTest::newRow("general tile") << "Form10";
        QTest::newRow("condenser tile") << "Form11";
    }

    // The general list is shown and activated directly, without a modal hook, because only its
    // tiles are grabbed; the other two windows are opened from the menu.
    void focusFrameShows() {
        QFETCH(QString, window);
        activeFrame();
        if (QTest::currentTestFailed()) return;
        QWidget* choice = nullptr;
        QWidget* other = nullptr;
        if (window == "Form5") {
            mdiForm1().General->trigger();
            choice = form5().Image1;
            other = form5().Image2;
        } else if (window == "Form10") {
            Form10& list = form10();
            list.show();
            list.activateWindow();
            QApplication::setActiveWindow(&list);
            QVERIFY(QTest::qWaitForWindowActive(&list));
            choice = list.Label2;
            other = list.Label4;
        } else {
            mdiForm1().Condenser->trigger();
            choice = form11().Label4;
            other = form11().Label1;
        }
        // The same widget is grabbed with and then without the focus; moving the focus to the
        // second widget is what removes it from the first.
        choice->setFocus(Qt::OtherFocusReason);
        QVERIFY(choice->hasFocus());
        const QImage focused = choice->grab().toImage();
        other->setFocus(Qt::OtherFocusReason);
        QVERIFY(!choice->hasFocus());
        const QImage plain = choice->grab().toImage();
        QCOMPARE(focused.size(), plain.size());
        // Every differing pixel must lie within 5 pixels of the edge, and enough must differ to go
        // all round: a 76 by 20 tile needs at least 2 * (76 + 20) - 8 = 184 differing pixels.
        int differing = 0;
        constexpr int kBorderPx = 5;
        const QRect inner =
            QRect(QPoint(0, 0), plain.size()).adjusted(kBorderPx, kBorderPx, -kBorderPx, -kBorderPx);
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (focused.pixel(x, y) != plain.pixel(x, y)) {
                    ++differing;
                    QVERIFY2(!inner.contains(x, y), qPrintable(QString("changed at %1,%2").arg(x).arg(y)));
                }
        // a frame all round: at least the perimeter
        QVERIFY2(differing >= 2 * (plain.width() + plain.height()) - 8,
                 qPrintable(QString::number(differing)));
        // With the variable set, the whole window is saved with the focus back on the chosen
        // widget, as a picture to look at.
        if (const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR"); !dir.isEmpty()) {
            choice->setFocus(Qt::OtherFocusReason);
            choice->window()->grab().save(dir + "/focus_" + window + ".png");
        }
    }

    // The help window is opened once from the menu and once by F1.
    void helpOpensAtSoftwareDescription_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu") << false;
        QTest::newRow("F1") << true;
    }

    // Any help window left from earlier is hidden first, so finding it shown proves that this
    // request showed it; it must show the page that helpPage() maps to the software description
    // and contain that heading.
    void helpOpensAtSoftwareDescription() {
        QFETCH(bool, byKey);
        orvane::setHelpFolder(sourceHelpFolder());
        if (auto* help = orvane::existingHelpWindow()) help->hide();
        mdiForm1().openGeneral();
        if (byKey)
            QTest::keyClick(&form5(), Qt::Key_F1);
        else
            mdiForm1().Softwaredescription->trigger();
        orvane::HelpWindow* help = orvane::existingHelpWindow();
        QVERIFY(help);
        QVERIFY(!help->isHidden());
        QCOMPARE(help->browser->source().fileName(), orvane::helpPage(orvane::kHelpSoftwareDescription));
        QVERIFY(help->browser->toPlainText().contains("Software description"));
    }

    // Every help page that the contents page links to is shipped.
    void helpPagesAreShipped() {
        // Each context number from 1 to 9 must map through helpPage() to a file in the source help
        // folder; a failure names the missing file.
        const QDir folder(sourceHelpFolder());
        for (int context = 1; context <= 9; ++context)
            QVERIFY2(folder.exists(orvane::helpPage(context)), qPrintable(orvane::helpPage(context)));
    }

    // ORVANE_GRAB_DIR=folder saves a picture of each window there (to look at, not a check).
    void grabWindows() {
        // Without the variable the test is skipped, so a normal run checks nothing here.
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("ORVANE_GRAB_DIR not set");
        orvane::setHelpFolder(sourceHelpFolder());
        MDIForm1& frame = mdiForm1();
        frame.openGeneral();
        // The short waits let each window paint before it is grabbed.
        QTest::qWait(50);
        frame.grab().save(dir + "/mdiform1_form5.png");
        // Text1 is set by hand because the list is shown without a picture click, so the picture
        // shows arrangement 3.
        form10().Text1->setText("3");
        form10().show();
        QTest::qWait(50);
        form10().grab().save(dir + "/form10.png");
        form10().hide();
        frame.openPhaseChangeList(PhaseChangeMode::Condenser);
        QTest::qWait(50);
        frame.grab().save(dir + "/mdiform1_form11_condenser.png");
        frame.openPhaseChangeList(PhaseChangeMode::Evaporator);
        QTest::qWait(50);
        form11().grab().save(dir + "/form11_evaporator.png");
        frame.showSoftwareDescription();
        QTest::qWait(50);
        orvane::existingHelpWindow()->grab().save(dir + "/help.png");
    }

  private:
    // The main frame shown and active, so that the focus moves as a user sees it.
    static void activeFrame() {
        // A QVERIFY here returns only from this helper, so every caller checks
        // QTest::currentTestFailed() and stops itself.
        mdiForm1().show();
        mdiForm1().activateWindow();
        QApplication::setActiveWindow(&mdiForm1());
        QVERIFY(QTest::qWaitForWindowActive(&mdiForm1()));
    }

    // Created in init() and released in cleanup(); realModalChainClosesBackToArrangements releases
    // it early, so from then on that test's modal windows run their own loops.
    std::unique_ptr<RecordedSeams> seams;
};

WINDOW_TEST_MAIN(SelectionWindowsTest)
#include "test_selection_windows.moc"
