// One test over the entry rows of every window of the four programs, as the window kit installed
// them: each bound refuses a number just beyond it with the row's message and accepts the bound
// itself, each order check refuses the crossed pair and accepts the pair in order, each non-zero
// check refuses 0. The rows are read from each window's index of its controls, so a row added to
// any window is tested here, and every entry box of a window must have its check there.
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
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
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
    OrvaneGeneralFlowRates,
    OrvaneCondenserFlowRates,
    OrvaneEvaporatorFlowRates,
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

// A window opened, and the index of its controls.
struct Opened {
    QWidget* window = nullptr;
    const common::ControlIndex* controls = nullptr;
};
template <class W> Opened opened(W& window) {
    return {&window, &window.controls()};
}

// Opens the window as its program does, every box its bounds and orders check shown; nothing when
// it did not open.
Opened open(Window window) {
    const auto lisket = [](QAction* lisket::MDIForm1::*command, auto& (*get)()) -> Opened {
        if (!lisket::test::openFromFrame(command)) return {};
        return opened(get());
    };
    const auto brumel = [](brumel::ProblemWindow& w) -> Opened {
        if (!brumel::test::startMainWindow()) return {};
        brumel::openWindow(w, brumel::OpenOrder::ShowMoveFocus);
        return opened(w);
    };
    switch (window) {
    case Window::OrvaneForm8: {
        orvane::Form8& w = orvane::form8(); // problem 7: the temperatures and UA given
        w.Label9->setText("2");
        w.Label1->setCaption("7");
        activate(w);
        return opened(w);
    }
    case Window::OrvaneCondenser:
    case Window::OrvaneEvaporator: {
        orvane::PhaseChangeWindow& w = window == Window::OrvaneCondenser
                                           ? static_cast<orvane::PhaseChangeWindow&>(orvane::form6())
                                           : orvane::form7();
        w.Label7->setCaption("1"); // UA sought
        activate(w);
        return opened(w);
    }
    case Window::OrvaneGeneralFlowRates: {
        orvane::Form2& w = orvane::form2();
        activate(w);
        return opened(w);
    }
    case Window::OrvaneCondenserFlowRates:
    case Window::OrvaneEvaporatorFlowRates: {
        orvane::PhaseChangeFlowWindow& w = window == Window::OrvaneCondenserFlowRates
                                               ? static_cast<orvane::PhaseChangeFlowWindow&>(orvane::form3())
                                               : orvane::form9();
        activate(w);
        return opened(w);
    }
    case Window::LisketVessel:
        return lisket(&lisket::MDIForm1::Single_vessel, lisket::form2);
    case Window::LisketSinglePipe:
        return lisket(&lisket::MDIForm1::Single_pipe, lisket::form3);
    case Window::LisketMultiplePipes:
        return lisket(&lisket::MDIForm1::More_pipes, lisket::form4);
    case Window::Pesmor: {
        pesmor::frmMain& w = pesmor::mainWindow(); // option 0 chosen at start
        activate(w);
        return opened(w);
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
    return {};
}

void closeAll() {
    common::LeaveGuard::Suspend closing;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    orvane::discardForm8();
    orvane::discardForm6();
    orvane::discardForm7();
    orvane::discardForm2();
    orvane::discardForm3();
    orvane::discardForm9();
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
        QTest::newRow("Orvane Form8") << int(Window::OrvaneForm8);
        QTest::newRow("Orvane Form6") << int(Window::OrvaneCondenser);
        QTest::newRow("Orvane Form7") << int(Window::OrvaneEvaporator);
        QTest::newRow("Orvane Form2") << int(Window::OrvaneGeneralFlowRates);
        QTest::newRow("Orvane Form3") << int(Window::OrvaneCondenserFlowRates);
        QTest::newRow("Orvane Form9") << int(Window::OrvaneEvaporatorFlowRates);
        QTest::newRow("Lisket Form2") << int(Window::LisketVessel);
        QTest::newRow("Lisket Form3") << int(Window::LisketSinglePipe);
        QTest::newRow("Lisket Form4") << int(Window::LisketMultiplePipes);
        QTest::newRow("Pesmor frmMain") << int(Window::Pesmor);
        QTest::newRow("Brumel Form5") << int(Window::BrumelForm5);
        QTest::newRow("Brumel Form2") << int(Window::BrumelForm2);
        QTest::newRow("Brumel Form10") << int(Window::BrumelForm10);
        QTest::newRow("Brumel Form3") << int(Window::BrumelForm3);
        QTest::newRow("Brumel Form8") << int(Window::BrumelForm8);
        QTest::newRow("Brumel Form6") << int(Window::BrumelForm6);
        QTest::newRow("Brumel Form9") << int(Window::BrumelForm9);
        QTest::newRow("Brumel Form4") << int(Window::BrumelForm4);
    }
    void boundsAndOrdersOfEveryWindow() {
        QFETCH(int, window);
        const Opened w = open(Window(window));
        QVERIFY(w.controls);
        // Every entry box of the window has its check from its row.
        QCOMPARE(qsizetype(w.controls->entries().size()),
                 w.window->findChildren<common::NumericField*>().size());
        for (const common::BuiltEntry& entry : w.controls->entries()) {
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
        }
    }
};

WINDOW_TEST_MAIN(TestEntryRows)
#include "test_entry_rows.moc"
