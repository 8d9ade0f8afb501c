// Lisket's main frame through its real widgets: menus, status panels, banner, single-instance
// child windows and the help contexts.
#include "lisket/form3_single_pipe.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/window_test_support.h"

#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>
#include <memory>

using namespace lisket;

class TestFrame : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    MDIForm1& shownFrame() {
        MDIForm1& frame = mdiForm1();
        frame.show();
        QApplication::setActiveWindow(&frame);
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("frame did not become active");
        return frame;
    }

  private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
    }
    void cleanup() {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        discardForm3();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seams.reset();
        QLocale::setDefault(QLocale::c());
    }

    void menusInTheirOrder() {
        MDIForm1& frame = mdiForm1();
        QCOMPARE(frame.windowTitle(), QString("Lisket"));
        QStringList top;
        for (QAction* a : frame.menuBar()->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"Pipes", "Vessel", "Help", "Exit"}));
        QCOMPARE(frame.Single_pipe->text(), QString("Single pipe"));
        QCOMPARE(frame.More_pipes->text(), QString("Multiple pipes"));
        QCOMPARE(frame.Single_vessel->text(), QString("Single vessel"));
        QCOMPARE(frame.Software_description->text(), QString("Software description"));
        QCOMPARE(frame.Pipes->actions(), (QList<QAction*>{frame.Single_pipe, frame.More_pipes}));
        QCOMPARE(frame.Vessel->actions(), QList<QAction*>{frame.Single_vessel});
        for (QAction* a : {frame.Single_pipe, frame.More_pipes, frame.Single_vessel,
                           frame.Software_description, frame.Exit})
            QVERIFY(a->shortcut().isEmpty());
    }

    void startsAloneWithBannerAndStatusPanels() {
        MDIForm1& frame = shownFrame();
        QVERIFY(frame.mdiArea()->subWindowList().isEmpty() || !existingForm3());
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

    // A window closed with its close box comes back fresh.
    void closedWindowComesBackEmpty() {
        MDIForm1& frame = shownFrame();
        frame.Single_pipe->trigger();
        existingForm3()->Text3->setText("143");
        existingForm3()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!existingForm3());
        frame.Single_pipe->trigger();
        QVERIFY(existingForm3());
        QVERIFY(existingForm3()->Text3->text().isEmpty());
        QCOMPARE(existingForm3()->Combo1->currentIndex(), 0);
    }

    void helpContextOfTheActiveWindow() {
        MDIForm1& frame = shownFrame();
        QCOMPARE(helpContextOf(nullptr), 1);
        frame.Single_pipe->trigger();
        QCOMPARE(helpContextOf(frame.mdiArea()->activeSubWindow()), 3);
        const std::pair<const char*, int> windows[] = {
            {"Form2", 5}, {"Form4", 4}, {"Form7", 2}, {"Other", 1}};
        for (const auto& [name, context] : windows) {
            QMdiSubWindow w;
            w.setObjectName(name);
            QCOMPARE(helpContextOf(&w), context);
        }
    }

    void grabForInspection() {
        const QString dir = qEnvironmentVariable("LISKET_GRAB_DIR");
        if (dir.isEmpty()) QSKIP("LISKET_GRAB_DIR not set");
        QVERIFY(shownFrame().grab().save(dir + "/mdiform1.png"));
    }
};

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
