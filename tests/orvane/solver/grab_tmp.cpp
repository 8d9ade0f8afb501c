/*
 * Saves pictures of the solver windows into the folder named by ORVANE_GRAB_DIR, each taken after
 * the window has been driven by clicks, and fails the run if a picture cannot be written. Form8 is
 * taken once for each of four text and caption pairs, the condenser and evaporator windows for
 * problems 1 to 5 after Test data and Calculation, and the three flow-rate windows just as they
 * open.
 */
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "tests/common/window_test_support.h"
#include <QtTest>
using namespace orvane;
class GrabTmp : public QObject {
    Q_OBJECT
  private slots:
    void grab() {
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        // Kept alive for the whole run, so every click below happens while the one recorder
        // exists.
        RecordedSeams seams;
        for (auto [a, p] : {std::pair{"2", "18"}, std::pair{"5", "7"}, std::pair{"2", "20"}, std::pair{"1", "18"}}) {
            // The previous Form8 is discarded and its deferred deletion run, so each pair starts
            // on a new window.
            discardForm8();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Form8& w = form8();
            w.Label9->setText(a);
            w.Label1->setCaption(p);
            w.show();
            QTest::mouseClick(w.Command3, Qt::LeftButton);
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            QVERIFY(w.grab().save(dir + "/form8_" + a + "_" + p + ".png"));
        }
        for (int i = 0; i < 2; ++i) {
            for (const char* p : {"1", "2", "3", "4", "5"}) {
                // Form6 and Form7 are not discarded between problems, so each picture shows the
                // same window with only Label7's problem changed.
                PhaseChangeWindow* w = i == 0 ? static_cast<PhaseChangeWindow*>(&form6()) : &form7();
                w->Label7->setCaption(p);
                w->show();
                QTest::mouseClick(w->Command5, Qt::LeftButton);
                QTest::mouseClick(w->Command1, Qt::LeftButton);
                QVERIFY(w->grab().save(dir + QString("/form%1_%2.png").arg(i == 0 ? 6 : 7).arg(p)));
            }
        }
        Form2& f2 = form2();
        f2.show();
        QVERIFY(f2.grab().save(dir + "/form2.png"));
        Form3& f3 = form3();
        f3.show();
        QVERIFY(f3.grab().save(dir + "/form3.png"));
        Form9& f9 = form9();
        f9.show();
        QVERIFY(f9.grab().save(dir + "/form9.png"));
    }
};
WINDOW_TEST_MAIN(GrabTmp)
#include "grab_tmp.moc"
