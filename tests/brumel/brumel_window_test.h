// Base of Brumel's window tests: every test function starts with the main window loaded and
// active and the seams recorded, and ends with every window closed unchecked and the C locale.
#pragma once

#include "tests/brumel/brumel_test_support.h"
#include "tests/common/window_test_support.h"

#include <QLocale>
#include <QObject>
#include <memory>

namespace brumel::test {

class BrumelWindowTest : public QObject {
    Q_OBJECT

  protected slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() {
        seams = std::make_unique<RecordedSeams>();
        QVERIFY(startMainWindow());
    }

    void cleanup() {
        discardWindowsUnchecked();
        seams.reset();
        flushDeletes();
        QLocale::setDefault(QLocale::c());
    }

  protected:
    std::unique_ptr<RecordedSeams> seams;
};

} // namespace brumel::test
