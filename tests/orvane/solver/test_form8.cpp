#include <QtTest>

class Placeholder : public QObject {
    Q_OBJECT
private slots:
    void builds() {}
};

QTEST_MAIN(Placeholder)
#include "test_form8.moc"
