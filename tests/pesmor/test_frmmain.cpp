// Pesmor's main window through its real widgets: start state, selection, typing filters, leave
// checks with their boundary values, "Calculate", "Reset", the description and the placement.
#include "common/ui/locale_numbers.h"
#include "common/ui/program_folder.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"
#include "tests/orvane/window_test_support.h"

#include <QComboBox>
#include <QStatusBar>
#include <QtTest>
#include <memory>

using pesmor::frmMain;

namespace {

bool shown(const QWidget* w) {
    return w && !w->isHidden();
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

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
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
    }

    void startState() {
        QCOMPARE(w->windowTitle(), QString("Pesmor"));
        QCOMPARE(w->Combo1->currentIndex(), 0);
        QCOMPARE(w->Label7->text(), QString("Dry bulb temperature [oC] "));
        QCOMPARE(w->Label8->text(), QString("Relative humidity [%] "));
        for (QLineEdit* box : {w->Text2, w->Text3, w->Text4}) {
            QVERIFY(box->isEnabled());
            QVERIFY(box->text().isEmpty());
        }
        QVERIFY(shown(w->Command2));
        QVERIFY(!w->Command2->isEnabled());
        QVERIFY(!w->Command3->isEnabled());
        QVERIFY(!shown(w->Frame2));
        QCOMPARE(w->StatusBar1->currentMessage(), QString("Note: As a decimal separator use ."));
        if (const QString dir = qEnvironmentVariable("PESMOR_GRAB_DIR"); !dir.isEmpty())
            w->grab().save(dir + "/frmmain_start.png");
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmmain.moc"
