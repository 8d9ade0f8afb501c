// Lisket's main frame through its real widgets: menus, status panels, banner, single-instance
// child windows and the help contexts.
#include "lisket/form2_vessel.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/form7_pipe_heat_loss.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/window_test_support.h"

#include "common/ui/help_window.h"
#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using namespace lisket;

// Qt test object for the main frame: each private slot is one test, with init and cleanup run
// around every one, and the frame and its child windows come from the shared accessors mdiForm1,
// existingForm2, existingForm3 and the discard functions.
class TestFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    // Shows the shared frame and waits for it to become the active window, because typed keys, F1
    // and Ctrl+F4 reach only an active window; if activation times out a warning is logged and the
    // test goes on.
    MDIForm1& shownFrame() {
        MDIForm1& frame = mdiForm1();
        frame.show();
        QApplication::setActiveWindow(&frame);
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("frame did not become active");
        return frame;
    }

  private slots:
    void init() {
        // Starts every test under the C locale so texts that depend on the decimal separator are
        // built with a point.
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup() {
        // Focus is cleared first so no child window keeps a focused field while it is being
        // discarded.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        discardForm3();
        discardForm2();
        // Runs the pending deferred deletions now, since no event loop turns between test
        // functions to do it; without this, discarded windows could linger into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        // Restores the C locale because decimalNote changes the default one.
        QLocale::setDefault(QLocale::c());
    }

    void menusInTheirOrder() {
        MDIForm1& frame = mdiForm1();
        QCOMPARE(frame.windowTitle(), QString("Lisket"));
        QStringList top;
        for (QAction* a : frame.menuBar()->actions())
            top << a->text();
        // Exit sits in the menu bar itself, as a fourth top-level action beside the three menus.
        QCOMPARE(top, (QStringList{"Pipes", "Vessel", "Help", "Exit"}));
        QCOMPARE(frame.Single_pipe->text(), QString("Single pipe"));
        QCOMPARE(frame.More_pipes->text(), QString("Multiple pipes"));
        QCOMPARE(frame.Single_vessel->text(), QString("Single vessel"));
        QCOMPARE(frame.Software_description->text(), QString("Software description"));
        QCOMPARE(frame.Pipes->actions(), (QList<QAction*>{frame.Single_pipe, frame.More_pipes}));
        QCOMPARE(frame.Vessel->actions(), QList<QAction*>{frame.Single_vessel});
        // None of the five actions may carry a keyboard shortcut.
        for (QAction* a : {frame.Single_pipe, frame.More_pipes, frame.Single_vessel,
                           frame.Software_description, frame.Exit})
            QVERIFY(a->shortcut().isEmpty());
    }

    void startsAloneWithBannerAndStatusPanels() {
        MDIForm1& frame = shownFrame();
        // Passes when the frame has no child windows at all, or when none of them is the
        // single-pipe window.
        QVERIFY(frame.mdiArea()->subWindowList().isEmpty() || !existingForm3());
        // Fixed pixel sizes: the banner is 117 high, the two status panels 522 and 405 wide.
        QCOMPARE(frame.Frame1->height(), 117);
        QCOMPARE(frame.Panel1->text(), QString("For help press F1 key or select it from menu"));
        QCOMPARE(frame.Panel1->width(), 522);
        QCOMPARE(frame.Panel2->width(), 405);
    }

    void decimalNote_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("note");
        QTest::newRow("point") << "C"
                               << "Note: As decimal separator use .";
        QTest::newRow("comma") << "de_DE"
                               << "Note: As decimal separator use ,";
    }
    // Panel2 gets its text when the frame is built, so the frame is discarded and its deletion
    // flushed before setting the locale; the next mdiForm1() then builds a fresh frame, which for
    // de_DE shows a comma.
    void decimalNote() {
        QFETCH(QString, locale);
        QFETCH(QString, note);
        discardMdiForm1();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(mdiForm1().Panel2->text(), note);
    }

    // A second pick activates the same window with its fields; a minimized one is restored.
    void singlePipeIsOneWindow() {
        MDIForm1& frame = shownFrame();
        frame.Single_pipe->trigger();
        Form3* first = existingForm3();
        QVERIFY(first);
        // Typed text marks the window, so the second trigger can be seen to return the same window
        // rather than a new empty one.
        first->Text3->setText("143");
        first->showMinimized();
        frame.Single_pipe->trigger();
        QCOMPARE(existingForm3(), first);
        QCOMPARE(first->Text3->text(), QString("143"));
        QVERIFY(!first->isMinimized());
        QCOMPARE(frame.mdiArea()->activeSubWindow(), first);
        int count = 0;
        for (QMdiSubWindow* w : frame.mdiArea()->subWindowList())
            count += w->objectName() == "Form3";
        QCOMPARE(count, 1);
    }

    // A window closed with its close box, or with Ctrl+F4 from one of its boxes, comes back fresh;
    // the window behind it stays.
    void closedWindowComesBackEmpty_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("close box") << false;
        QTest::newRow("Ctrl+F4") << true;
    }
    void closedWindowComesBackEmpty() {
        QFETCH(bool, byKey);
        MDIForm1& frame = shownFrame();
        // The vessel window is opened first so it stands behind the single-pipe window and must
        // take over as the active child once that one closes.
        frame.Single_vessel->trigger();
        frame.Single_pipe->trigger();
        Form3& pipe = *existingForm3();
        // The click gives Text3 focus, so Ctrl+F4 is pressed from inside one of the window's boxes
        // and the typed text is real input.
        QTest::mouseClick(pipe.Text3, Qt::LeftButton);
        QTest::keyClicks(pipe.Text3, "143");
        QCOMPARE(focusedName(), QString("Text3"));
        if (byKey) {
            pressCtrlF4WithoutDesktopCloseKeys(*frame.mdiArea());
        } else {
            pipe.close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing a window that holds typed data must raise no message of any kind.
        QCOMPARE(seams->messageTexts(), QStringList());
        QVERIFY(existingForm2());
        QCOMPARE(frame.mdiArea()->activeSubWindow(), existingForm2());
        QVERIFY(!existingForm3());
        frame.Single_pipe->trigger();
        QVERIFY(existingForm3());
        // A reopened window starts over: the field is empty and the combo box is back on its first
        // entry.
        QVERIFY(existingForm3()->Text3->text().isEmpty());
        QCOMPARE(existingForm3()->Combo1->currentIndex(), 0);
    }

    void helpContextOfTheActiveWindow() {
        MDIForm1& frame = shownFrame();
        // With no active child window the context is 1, the same as for a sub-window with an
        // unknown name such as Other below.
        QCOMPARE(helpContextOf(nullptr), 1);
        frame.Single_pipe->trigger();
        QCOMPARE(helpContextOf(frame.mdiArea()->activeSubWindow()), 3);
        QMdiSubWindow other;
        other.setObjectName("Other");
        const std::pair<const QMdiSubWindow*, int> windows[] = {
            {&form2(), 5}, {&form4(), 4}, {&form7(), 2}, {&other, 1}};
        for (const auto& [w, context] : windows)
            QVERIFY2(helpContextOf(w) == context, qPrintable(w->objectName()));
        discardForm2();
        discardForm4();
        discardForm7();
    }

    // Help > Software description opens context 1; F1 the context of the active child window.
    void helpPages_data() {
        QTest::addColumn<QString>("active"); // child window made active first, or none
        QTest::addColumn<bool>("menu");      // through the menu instead of F1
        QTest::addColumn<QString>("page");
        QTest::newRow("menu") << "" << true << "description.html";
        QTest::newRow("menu over the single pipe") << "Form3" << true << "description.html";
        QTest::newRow("F1 without a child") << "" << false << "description.html";
        QTest::newRow("F1 in the single pipe") << "Form3" << false << "single_pipe.html";
    }
    void helpPages() {
        QFETCH(QString, active);
        QFETCH(bool, menu);
        QFETCH(QString, page);
        // Points help at the page sources in the build tree so the pages can be loaded; it is
        // reset to an empty folder at the end.
        common::setHelpFolder(QStringLiteral(LISKET_HELP_SOURCE_DIR));
        MDIForm1& frame = shownFrame();
        if (active == "Form3") {
            frame.Single_pipe->trigger();
            existingForm3()->Text3->setFocus();
            // Focus moves through queued events, so the check is retried until Text3 really holds
            // focus before F1 is pressed.
            QTRY_VERIFY(existingForm3()->Text3->hasFocus());
        }
        if (menu)
            frame.Software_description->trigger();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &frame, Qt::Key_F1);
        common::HelpWindow* help = common::existingHelpWindow();
        QVERIFY(help);
        QVERIFY(!help->isHidden());
        QCOMPARE(help->windowTitle(), QString("Lisket Help"));
        // The menu always opens description.html; only F1 with the single-pipe window active opens
        // single_pipe.html.
        QCOMPARE(help->browser->source().fileName(), page);
        // The page must really load, not merely be set as the source.
        QVERIFY(!help->browser->toPlainText().isEmpty());
        help->hide();
        common::setHelpFolder(QString());
    }

    // Every context has its page, and the pages say what the wind coefficient is.
    void helpTable() {
        const std::pair<int, const char*> pages[] = {{1, "description.html"},
                                                     {2, "chart.html"},
                                                     {3, "single_pipe.html"},
                                                     {4, "multiple_pipes.html"},
                                                     {5, "vessel.html"}};
        for (const auto& [context, page] : pages) {
            QCOMPARE(lisketHelpPage(context), QString(page));
            // The folder and a slash are joined as string literals, then the page name is appended
            // to form the file path.
            QVERIFY2(QFile::exists(QString(LISKET_HELP_SOURCE_DIR "/") + page), page);
        }
        QFile description(QString(LISKET_HELP_SOURCE_DIR "/description.html"));
        QVERIFY(description.open(QIODevice::ReadOnly));
        // The search is on the raw HTML bytes, so the bold closing tag is part of the searched
        // text.
        QVERIFY(description.readAll().contains("not</b> a wind speed"));
    }

    void grabForInspection() {
        // Screenshot only on request: without LISKET_GRAB_DIR the test is skipped, and with it the
        // frame is saved as mdiform1.png in that folder.
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        QVERIFY(shownFrame().grab().save(dir + "/mdiform1.png"));
    }
};

// TestFrame declares Q_OBJECT inside this .cpp file, so the moc output included after this line
// must be compiled here.
WINDOW_TEST_MAIN(TestFrame)
#include "test_frame.moc"
