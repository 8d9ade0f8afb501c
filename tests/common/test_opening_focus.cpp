// A window of any of the four programs gives its opening focus as Tab gives it: the window shows
// focus frames at once, and the text of a field that has the focus is selected, so that typing
// replaces it.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form5_counter_performance.h"
#include "lisket/form2_vessel.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form8_general_problem.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"
#include "tests/brumel/brumel_test_support.h"
#include "tests/common/window_test_support.h"
#include "tests/lisket/lisket_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QStyleOption>
#include <QtTest>
#include <memory>

namespace {

enum class Program { Orvane, Lisket, Pesmor, Brumel };

void activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// `text` in the window's box `name`, when it has a box of that name.
void prefill(QWidget& window, const QString& name, const QString& text) {
    if (auto* box = window.findChild<QLineEdit*>(name)) box->setText(text);
}

// Opens the program's window as the user does, its control `first` holding `text` if it is a box.
void open(Program program, const QString& first, const QString& text) {
    switch (program) {
    case Program::Orvane: {
        orvane::Form8& w = orvane::form8(); // general problem 5 of the arrangement 2
        w.Label9->setText("2");
        w.Label1->setCaption("5");
        prefill(w, first, text);
        activate(w);
        return;
    }
    case Program::Lisket:
        prefill(lisket::form2(), first, text);
        QVERIFY(lisket::test::openFromFrame(&lisket::MDIForm1::Single_vessel));
        return;
    case Program::Pesmor:
        prefill(pesmor::mainWindow(), first, text);
        activate(pesmor::mainWindow());
        return;
    case Program::Brumel:
        QVERIFY(brumel::test::startMainWindow());
        prefill(brumel::form5(), first, text);
        brumel::openWindow(brumel::form5(), brumel::OpenOrder::ShowMoveFocus);
        return;
    }
}

// The focus frame: the style draws it for a focus given from the keyboard.
bool showsFocusFrame(const QWidget* focused) {
    QStyleOption look;
    look.initFrom(focused);
    return look.state.testFlag(QStyle::State_HasFocus) &&
           look.state.testFlag(QStyle::State_KeyboardFocusChange);
}

void closeAll() {
    orvane::discardForm8();
    lisket::test::closeUnchecked(lisket::discardForm2);
    lisket::mdiForm1().hide();
    pesmor::discardMainWindow();
    brumel::test::discardWindowsUnchecked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestOpeningFocus : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QLocale::setDefault(QLocale::c());
    }
    void init() { seams = std::make_unique<RecordedSeams>(); }
    void cleanup() {
        closeAll();
        seams.reset();
    }

    // The control each window opens with, from the window's design: a box (its text selected, so
    // that a typed digit replaces it) or a list.
    void openingFocusArrivesAsTabGivesIt_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("first");
        QTest::newRow("Orvane Form8 problem 5") << int(Program::Orvane) << "Text3";
        QTest::newRow("Lisket Form2 vessel list") << int(Program::Lisket) << "Combo1";
        QTest::newRow("Pesmor frmMain list") << int(Program::Pesmor) << "Combo1";
        QTest::newRow("Brumel Form5") << int(Program::Brumel) << "Text1";
    }
    void openingFocusArrivesAsTabGivesIt() {
        QFETCH(int, program);
        QFETCH(QString, first);
        open(Program(program), first, "90");
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(focusedName(), first);
        QWidget* focused = QApplication::focusWidget();

        QVERIFY(showsFocusFrame(focused));

        if (auto* box = qobject_cast<QLineEdit*>(focused)) {
            QCOMPARE(box->selectedText(), QString("90"));
            QTest::keyClick(box, Qt::Key_5);
            QCOMPARE(box->text(), QString("5"));
        }
        QCOMPARE(seams->messageTexts(), QStringList());
    }

    // A window hidden and shown again gives its opening focus again, as when it first opened:
    // counter-flow Problem 1, left by "BACK" and then hidden, opened again by the tower-type
    // window's "CALCULATE", shows its focus frame, and the box it gives the focus to (the one the
    // user left) has its text selected.
    void openingFocusArrivesAgainAfterHiding() {
        QVERIFY(brumel::test::startMainWindow());
        brumel::Form5& problem1 = brumel::form5();
        brumel::openWindow(problem1, brumel::OpenOrder::ShowMoveFocus);
        QTRY_COMPARE(focusedName(), QString("Text1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        problem1.Command3->click(); // BACK, the focus left in the box
        QTRY_VERIFY(brumel::form1().isAncestorOf(QApplication::focusWidget()));
        problem1.hide();

        brumel::form1().Option1->setChecked(true);
        QTest::mouseClick(brumel::form1().Command1, Qt::LeftButton); // CALCULATE: counter-flow Problem 1
        QTRY_COMPARE(focusedName(), QString("Text1"));
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box && problem1.isAncestorOf(box));
        QVERIFY(showsFocusFrame(box));
        QCOMPARE(box->text(), QString("5"));
        QCOMPARE(box->selectedText(), QString("5"));
        QCOMPARE(seams->messageTexts(), QStringList());
    }
};

WINDOW_TEST_MAIN(TestOpeningFocus)
#include "test_opening_focus.moc"
