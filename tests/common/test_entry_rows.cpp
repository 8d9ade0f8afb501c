// One test over the entry rows of every window of the four programs, as the window kit installed
// them: each bound refuses a number just beyond it with the row's message and accepts the bound
// itself, each order check refuses the crossed pair and accepts the pair in order, each non-zero
// check refuses 0. The rows are read from each window's index of its controls, so a row added to
// any window is tested here; the expected number of such rows per window is counted by hand from
// the windows' designs.
#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_table.h"
#include "lisket/form2_vessel.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "pesmor/frmmain_main_window.h"
#include "pesmor/pesmor_app.h"
#include "tests/brumel/brumel_test_support.h"
#include "tests/common/window_test_support.h"
#include "tests/lisket/lisket_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>
#include <memory>

namespace {

enum class Window {
    OrvaneForm8,
    OrvaneCondenser,
    OrvaneEvaporator,
    LisketVessel,
    LisketSinglePipe,
    LisketMultiplePipes,
    Pesmor,
    BrumelForm5,
    BrumelForm2,
    BrumelForm10,
    BrumelForm3,
    BrumelForm8,
    BrumelForm6,
    BrumelForm9,
    BrumelForm4,
};

void activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Opens the window as its program does, every box its bounds and orders check shown; gives the
// index of its controls, or nullptr when it did not open.
const common::ControlIndex* open(Window window) {
    const auto lisket = [](QAction* lisket::MDIForm1::*command) {
        return lisket::test::openFromFrame(command);
    };
    const auto brumel = [](brumel::ProblemWindow& w) -> const common::ControlIndex* {
        if (!brumel::test::startMainWindow()) return nullptr;
        brumel::openWindow(w, brumel::OpenOrder::ShowMoveFocus);
        return &w.controls();
    };
    switch (window) {
    case Window::OrvaneForm8: {
        orvane::Form8& w = orvane::form8(); // problem 7: the temperatures and UA given
        w.Label9->setText("2");
        w.Label1->setCaption("7");
        activate(w);
        return &w.controls();
    }
    case Window::OrvaneCondenser:
    case Window::OrvaneEvaporator: {
        orvane::PhaseChangeWindow& w = window == Window::OrvaneCondenser
                                           ? static_cast<orvane::PhaseChangeWindow&>(orvane::form6())
                                           : orvane::form7();
        w.Label7->setCaption("1"); // UA sought
        activate(w);
        return &w.controls();
    }
    case Window::LisketVessel:
        return lisket(&lisket::MDIForm1::Single_vessel) ? &lisket::form2().controls() : nullptr;
    case Window::LisketSinglePipe:
        return lisket(&lisket::MDIForm1::Single_pipe) ? &lisket::form3().controls() : nullptr;
    case Window::LisketMultiplePipes:
        return lisket(&lisket::MDIForm1::More_pipes) ? &lisket::form4().controls() : nullptr;
    case Window::Pesmor: {
        pesmor::frmMain& w = pesmor::mainWindow(); // option 0 chosen at start
        activate(w);
        return &w.controls();
    }
    case Window::BrumelForm5:
        return brumel(brumel::form5());
    case Window::BrumelForm2:
        return brumel(brumel::form2());
    case Window::BrumelForm10:
        return brumel(brumel::form10());
    case Window::BrumelForm3:
        return brumel(brumel::form3());
    case Window::BrumelForm8:
        return brumel(brumel::form8());
    case Window::BrumelForm6:
        return brumel(brumel::form6());
    case Window::BrumelForm9:
        return brumel(brumel::form9());
    case Window::BrumelForm4:
        return brumel(brumel::form4());
    }
    return nullptr;
}

void closeAll() {
    common::LeaveGuard::Suspend closing;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    orvane::discardForm8();
    orvane::discardForm6();
    orvane::discardForm7();
    lisket::test::closeUnchecked(lisket::discardForm2);
    lisket::test::closeUnchecked(lisket::discardForm3);
    lisket::test::closeUnchecked(lisket::discardForm4);
    lisket::mdiForm1().hide();
    pesmor::discardMainWindow();
    brumel::test::discardWindowsUnchecked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestEntryRows : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;

    // Types `typed` into `box` (the focus put there unchecked) and leaves it with Tab; the messages
    // shown, after any refusal is over. A typing filter that holds the box at a maximum shows in
    // the box's text.
    QStringList leave(QLineEdit* box, const QString& typed) {
        {
            common::LeaveGuard::Suspend unchecked;
            box->setFocus(Qt::OtherFocusReason);
        }
        seams->messages.clear();
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Tab);
        if (!QTest::qWaitFor([] { return !common::LeaveGuard::instance().refusalPending(); }))
            qWarning("refusal still pending");
        QCoreApplication::processEvents(); // focus moves an accepted box asks for
        return seams->messageTexts();
    }

    // A number beyond `bound` by 0.01, upwards or downwards, and its text.
    static QString beyond(double bound, double direction) {
        return common::plainText(bound + direction * 0.01);
    }

    // The bound passes; just beyond it the row's message, or a typing filter that keeps the box at
    // the bound.
    void checkBound(QLineEdit* box, double bound, double direction, std::string_view message,
                    const QString& where) {
        QCOMPARE(leave(box, common::plainText(bound)), QStringList());
        const QString typed = beyond(bound, direction);
        const QStringList shown = leave(box, typed);
        if (box->text() == common::plainText(bound) && shown.isEmpty()) return; // held at the bound
        QVERIFY2(shown == QStringList{text(message)},
                 qPrintable(where + " " + typed + ": " + shown.join('|')));
    }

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

    void boundsAndOrdersOfEveryWindow_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("checked"); // rows with a bound, an order or a non-zero check, by hand
        QTest::newRow("Orvane Form8 (Th,out, Tc,out)") << int(Window::OrvaneForm8) << 2;
        QTest::newRow("Orvane Form6 (none: Tc,out is its own check)") << int(Window::OrvaneCondenser) << 0;
        QTest::newRow("Orvane Form7 (Teva, Th,out)") << int(Window::OrvaneEvaporator) << 2;
        QTest::newRow("Lisket Form2 (L, H, W)") << int(Window::LisketVessel) << 3;
        QTest::newRow("Lisket Form3 (D1, D2)") << int(Window::LisketSinglePipe) << 2;
        QTest::newRow("Lisket Form4 (none)") << int(Window::LisketMultiplePipes) << 0;
        QTest::newRow("Pesmor frmMain (pressure)") << int(Window::Pesmor) << 1;
        QTest::newRow("Brumel Form5 (seven fields)") << int(Window::BrumelForm5) << 7;
        QTest::newRow("Brumel Form2 (six fields)") << int(Window::BrumelForm2) << 6;
        QTest::newRow("Brumel Form10 (two fields)") << int(Window::BrumelForm10) << 2;
        QTest::newRow("Brumel Form3 (three, the heat capacity its own)") << int(Window::BrumelForm3) << 3;
        QTest::newRow("Brumel Form8 (seven fields)") << int(Window::BrumelForm8) << 7;
        QTest::newRow("Brumel Form6 (six fields)") << int(Window::BrumelForm6) << 6;
        QTest::newRow("Brumel Form9 (two fields)") << int(Window::BrumelForm9) << 2;
        QTest::newRow("Brumel Form4 (three, the heat capacity its own)") << int(Window::BrumelForm4) << 3;
    }
    void boundsAndOrdersOfEveryWindow() {
        QFETCH(int, window);
        QFETCH(int, checked);
        const common::ControlIndex* controls = open(Window(window));
        QVERIFY(controls);
        int rows = 0;
        for (const common::BuiltEntry& entry : controls->entries()) {
            const common::EntryTest& test = entry.test;
            const QString where = entry.box->objectName();
            switch (test.kind) {
            case common::EntryCheckKind::NumbersOnly:
            case common::EntryCheckKind::PositiveOnly:
                continue;
            case common::EntryCheckKind::NonZero:
                QCOMPARE(leave(entry.box, "0"), QStringList{text(test.message)});
                QCOMPARE(leave(entry.box, "0.01"), QStringList());
                break;
            case common::EntryCheckKind::UpperBound:
                checkBound(entry.box, test.high, +1, test.message, where);
                break;
            case common::EntryCheckKind::Range:
                checkBound(entry.box, test.high, +1, test.message, where);
                if (QTest::currentTestFailed()) return;
                checkBound(entry.box, test.low, -1, test.lowMessage, where);
                break;
            case common::EntryCheckKind::Order: {
                QVERIFY2(entry.partner, qPrintable(where));
                entry.partner->setText("10");
                const bool ownBelow =
                    test.relation == common::Relation::Below || test.relation == common::Relation::NotAbove;
                const QString crossed = ownBelow ? "11" : "9";
                const QString inOrder = ownBelow ? "9" : "11";
                QVERIFY2(leave(entry.box, crossed) == QStringList{text(test.message)}, qPrintable(where));
                QVERIFY2(leave(entry.box, inOrder).isEmpty(), qPrintable(where));
                entry.partner->clear();
                break;
            }
            }
            if (QTest::currentTestFailed()) return;
            ++rows;
        }
        QCOMPARE(rows, checked);
    }
};

WINDOW_TEST_MAIN(TestEntryRows)
#include "test_entry_rows.moc"
