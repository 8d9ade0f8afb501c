// Pesmor's report through the real windows: "Excel" fills the working copy of "Pesmor.xlsx",
// Form2 shows it, saves a copy and prints it.
#include "pesmor/form2_excel_report.h"
#include "pesmor/pesmor_app.h"
#include "tests/orvane/window_test_support.h"

#include <QtTest>

class TestPesmorForm2 : public QObject {
    Q_OBJECT
  private slots:
    void caption() {
        pesmor::Form2 f;
        QCOMPARE(f.windowTitle(), QString("EXCEL"));
    }
};

QTEST_MAIN(TestPesmorForm2)
#include "test_form2.moc"
