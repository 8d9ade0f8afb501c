// The numeric entry field through real widgets: typing filter, the checks on leaving of the entry
// rows, completeness check.
#include "common/ui/entry_field.h"
#include "common/ui/entry_row.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/modal.h"
#include "common/ui/single_window.h"
#include "common/ui/window_kit.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <vector>

using namespace common;

// A window with an order-checked field, a free field and a button.
struct Window {
    // Declared first: members are built in declaration order, so w exists before the fields that
    // name it as parent. It is also destroyed last and deletes them; the raw pointers own nothing.
    QWidget w;
    NumericField* thIn = new NumericField("ThIn", &w);
    NumericField* thOut = new NumericField("ThOut", &w);
    QLineEdit* plain = new QLineEdit(&w);
    // The & makes Alt+C the button's mnemonic, which the "mnemonic" row of
    // refusedLeaveKeepsFocusAndButtonDoesNotAct uses to try to leave thOut.
    QPushButton* button = new QPushButton("&Calculation", &w);
    // Counts presses, so a test can see whether a refused leave kept the button from acting.
    int clicks = 0;
    Window() {
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(thIn);
        layout->addWidget(thOut);
        layout->addWidget(plain);
        layout->addWidget(button);
        watchEntry(thIn, positiveOnly());
        // thOut is checked against this Window's thIn through the member pointer, with Below: a
        // value equal to or above thIn is refused. For example, 80 against 80 gives "Th,OUT must
        // be less than Th,IN". The {} passes default rules, under which the tests see the refused
        // text emptied.
        watchEntry(*this, thOut, order(&Window::thIn, Relation::Below, "Th,OUT must be less than Th,IN"), {});
        watchEntry(plain, numbersOnly());
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        // The window is shown and made active here, but every test still waits with
        // qWaitForWindowActive before giving focus.
        w.show();
        QApplication::setActiveWindow(&w);
    }
};

class TestEntryField : public QObject {
    Q_OBJECT

    QList<Message> messages;
    int beeps = 0;
    // Holds one row of entryChecks. The data function gives QTest only the row index, and
    // entryChecks reads the case back from entryCases_ by that index.
    struct EntryCase {
        EntryTest test;
        EntryRules rules;
        QString text, partnerText, message, textAfter;
        bool marked;
    };
    std::vector<EntryCase> entryCases_;

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        // Messages and beeps are redirected to counters for the whole run.
        // refusalWithTheRealMessageBox swaps the message function out and back.
        setMessageFunction([this](const Message& m) { messages.append(m); });
        setBeepFunction([this] { ++beeps; });
    }
    void init() {
        messages.clear();
        beeps = 0;
        // The locale is reset before each test as well, because commaLocaleReadsCommaAsSeparator
        // sets German and a failing check would return before its own reset to C.
        QLocale::setDefault(QLocale::c());
    }

    // "typed" goes through key events and "pasted" through setText. There is one beep per removed
    // character. For example, pasted "1a2" stops at the first non-number and keeps "1", removing a
    // and 2 for 2 beeps, and "ab12" removes all 4.
    void typingFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedBeeps");
        QTest::newRow("letter after digits") << "12a"
                                             << ""
                                             << "12" << 1;
        QTest::newRow("pasted 1a2") << ""
                                    << "1a2"
                                    << "1" << 2;
        QTest::newRow("lone minus") << "-"
                                    << ""
                                    << "" << 1;
        // A negative paste is replaced by 0 rather than stripped, so nothing is removed and no
        // beep sounds.
        QTest::newRow("pasted -3 becomes 0") << ""
                                             << "-3"
                                             << "0" << 0;
        QTest::newRow("trailing point") << "1."
                                        << ""
                                        << "1." << 0;
        QTest::newRow("leading point pasted") << ""
                                              << ".5"
                                              << ".5" << 0;
        QTest::newRow("lone point") << "."
                                    << ""
                                    << "" << 1;
        QTest::newRow("exponent cannot be typed") << "1e"
                                                  << ""
                                                  << "1" << 1;
        QTest::newRow("exponent pasted whole") << ""
                                               << "2e3"
                                               << "2e3" << 0;
        // In the C locale the comma is kept as typed, though it is not the decimal separator
        // there.
        QTest::newRow("grouping character stays") << "1,5"
                                                  << ""
                                                  << "1,5" << 0;
        QTest::newRow("pasted ab12 empties") << ""
                                             << "ab12"
                                             << "" << 4;
        // Long pastes end at once: one change, one beep per removed character.
        QTest::newRow("pasted 1 and 9 999 letters") << ""
                                                    << "1" + QString(9999, 'x') << "1" << 9999;
        // 310 ones exceed the largest double (1.8e308); 309 ones do not.
        QTest::newRow("pasted 12 000 digits")
            << "" << QString(12000, '1') << QString(309, '1') << 12000 - 309;
        QTest::newRow("pasted 32 767 characters") << ""
                                                  << "7" + QString(32766, 'x') << "7" << 32766;
        // "1e" followed by 400 nines is 402 characters. The expected text "1e99" keeps 4, so 398
        // beeps.
        QTest::newRow("pasted exponent beyond the largest double")
            << ""
            << "1e" + QString(400, '9') << "1e99" << 402 - 4;
        // A vanishingly small exponent reads as zero, not as a negative value, so the whole text
        // stays and no beep sounds.
        QTest::newRow("pasted negative exponent reads as zero")
            << ""
            << "2e-" + QString(500, '9') << "2e-" + QString(500, '9') << 0;
    }
    void typingFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QFETCH(int, expectedBeeps);
        // A bare field with no window is enough, since the filter acts on the text. Its cursor is
        // expected at the end after each change.
        NumericField field;
        if (!typed.isEmpty()) QTest::keyClicks(&field, typed);
        if (!pasted.isEmpty()) field.setText(pasted);
        QCOMPARE(field.text(), expected);
        QCOMPARE(beeps, expectedBeeps);
        QCOMPARE(field.cursorPosition(), static_cast<int>(field.text().size()));
    }

    void letterInTheMiddleLosesTheTail() {
        NumericField field;
        field.setText("123");
        field.setCursorPosition(1);
        // "a" typed at position 1 of "123" gives "1a23". The field keeps only "1", removing a, 2
        // and 3 for 3 beeps, and the cursor stays at 1.
        QTest::keyClick(&field, Qt::Key_A);
        QCOMPARE(field.text(), QString("1"));
        QCOMPARE(beeps, 3);
        QCOMPARE(field.cursorPosition(), 1);
    }

    void commaLocaleReadsCommaAsSeparator() {
        // Under German the comma is the decimal separator. "1,5" reads as 1.5, fmt rounds 137.92
        // to one decimal as "137,9", and decimalNote appends the current separator: "," here and
        // "." after the switch back to C.
        QLocale::setDefault(QLocale(QLocale::German));
        NumericField field;
        field.setText("1,5");
        QCOMPARE(field.text(), QString("1,5"));
        QCOMPARE(toNumberOr0(field.text()), 1.5);
        QCOMPARE(fmt(137.92, "###0.0"), QString("137,9"));
        QCOMPARE(decimalNote("Note: As decimal separator use"), QString("Note: As decimal separator use ,"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(decimalNote("Note: As a decimal separator use"),
                 QString("Note: As a decimal separator use ."));
    }

    void clampRunsAfterTheNegativeRule() {
        NumericField field;
        field.setClamp([](double v) -> std::optional<QString> {
            if (v > 10) return QString("10");
            return std::nullopt;
        });
        // 12 is above 10, so the clamp replaces it with "10". For "-4" the negative rule gives "0"
        // first, and the clamp then returns nullopt for 0. Nothing is removed in either case, so
        // beeps stay 0.
        field.setText("12");
        QCOMPARE(field.text(), QString("10"));
        field.setText("-4");
        QCOMPARE(field.text(), QString("0"));
        QCOMPARE(beeps, 0);
    }

    void refusedLeaveKeepsFocusAndButtonDoesNotAct_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("tab") << "tab";
        QTest::newRow("click on button") << "button";
        QTest::newRow("click on another field") << "field";
        QTest::newRow("mnemonic of button") << "mnemonic";
    }
    void refusedLeaveKeepsFocusAndButtonDoesNotAct() {
        QFETCH(QString, how);
        Window win;
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        // thIn is set before thOut takes the focus, so the order check has a partner value of 80
        // to compare with.
        win.thIn->setText("80");
        win.thOut->setFocus();
        QTRY_VERIFY(win.thOut->hasFocus());
        win.thOut->setText("80"); // equal fails "less than"

        if (how == "tab")
            QTest::keyClick(win.thOut, Qt::Key_Tab);
        else if (how == "button")
            QTest::mouseClick(win.button, Qt::LeftButton);
        else if (how == "field")
            QTest::mouseClick(win.plain, Qt::LeftButton);
        else
            QTest::keyClick(win.thOut, Qt::Key_C, Qt::AltModifier);

        // The refusal completes through the event loop, so QTRY waits both for the message and for
        // LeaveGuard to stop reporting a pending refusal.
        QTRY_COMPARE(messages.size(), 1);
        QTRY_VERIFY(!LeaveGuard::instance().refusalPending());
        QCOMPARE(messages[0].text, QString("Th,OUT must be less than Th,IN"));
        QCOMPARE(messages[0].title, QString("Error"));
        QCOMPARE(messages[0].icon, MsgIcon::Critical);
        // Under the default rules the refused "80" is emptied, and the focus is expected back in
        // thOut whichever way the leave was tried.
        QCOMPARE(win.thOut->text(), QString());
        QVERIFY(win.thOut->hasFocus());
        QCOMPARE(win.clicks, 0);

        // A valid value now leaves, and the button acts.
        win.thOut->setText("40");
        QTest::mouseClick(win.button, Qt::LeftButton);
        QCOMPARE(win.clicks, 1);
        QCOMPARE(messages.size(), 1);
    }

    // The keyboard cannot get round a refusal either: Return aimed at the button while the refusal
    // is pending, or in the field once it is shown, presses nothing; after the field passes, Return
    // on the focused button presses it.
    void refusedLeaveKeepsEnterFromTheButton() {
        // Return pressing a focused button depends on installEnterOnButtons. The last part of this
        // test checks that it does.
        installEnterOnButtons();
        Window win;
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        win.thIn->setText("80");
        win.thOut->setFocus();
        QTRY_VERIFY(win.thOut->hasFocus());
        win.thOut->setText("95");
        // Moving the focus with the Tab reason starts the check without a key event.
        // refusalPending is true right after, before any message has been recorded.
        win.button->setFocus(Qt::TabFocusReason); // as Tab onto it would
        QVERIFY(LeaveGuard::instance().refusalPending());
        QTest::keyClick(win.button, Qt::Key_Return);
        QTRY_VERIFY(!LeaveGuard::instance().refusalPending());
        QCOMPARE(messages.size(), 1);
        QVERIFY(win.thOut->hasFocus());
        // Return in the refused field presses nothing, so clicks stay 0.
        QTest::keyClick(win.thOut, Qt::Key_Return);
        QCOMPARE(win.clicks, 0);

        win.thOut->setText("40");
        win.button->setFocus(Qt::TabFocusReason);
        QVERIFY(win.button->hasFocus());
        QTest::keyClick(win.button, Qt::Key_Return);
        QCOMPARE(win.clicks, 1);
        QCOMPARE(messages.size(), 1);
    }

    void orderCheckSkipsBlankOrHiddenPartner() {
        Window win;
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        win.thOut->setFocus();
        QTRY_VERIFY(win.thOut->hasFocus());
        win.thOut->setText("90");
        // thIn is still blank, so 90 is not compared and the leave passes.
        QTest::keyClick(win.thOut, Qt::Key_Tab); // partner blank
        QVERIFY(!win.thOut->hasFocus());
        win.thIn->setText("50");
        // thIn holds 50, which 90 is not below, but thIn is hidden, so the check is skipped and no
        // message is recorded.
        win.thIn->hide();
        win.thOut->setFocus();
        QTRY_VERIFY(win.thOut->hasFocus());
        QTest::keyClick(win.thOut, Qt::Key_Tab); // partner hidden
        QVERIFY(!win.thOut->hasFocus());
        QVERIFY(messages.isEmpty());
    }

    void numbersOnlyMessageAndEmptyFieldPasses() {
        Window win;
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        win.plain->setFocus();
        QTRY_VERIFY(win.plain->hasFocus());
        // An empty field passes numbersOnly under the default rules. Only the later "abc" is
        // refused, emptied and given the focus back.
        QTest::keyClick(win.plain, Qt::Key_Tab);
        QVERIFY(messages.isEmpty());
        win.plain->setFocus();
        QTRY_VERIFY(win.plain->hasFocus());
        win.plain->setText("abc");
        QTest::keyClick(win.plain, Qt::Key_Tab);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("Invalid entries, please enter number only"));
        QTRY_VERIFY(win.plain->hasFocus());
        QCOMPARE(win.plain->text(), QString());
    }

    // Each kind of check and each program's way of refusing, on one box left with `text` beside a
    // partner holding `partnerText`: the message (none: it passes) and the box after the message.
    // Expected values by hand from the kinds' definitions.
    void entryChecks_data() {
        // A plain aggregate so the table can be written with braces. refusal and emptyPasses are
        // moved into EntryRules below, since EntryCase holds rules rather than the separate flags.
        struct Case {
            const char* name;
            EntryTest test;
            Refusal refusal;
            bool emptyPasses;
            const char* text;
            const char* partnerText;
            const char* message;
            const char* textAfter;
            bool marked;
        };
        // These order tests are built for Window, but in entryChecks the partner box is handed to
        // entryOutcome directly.
        const EntryTest below = order<Window>(&Window::thIn, Relation::Below, "below");
        const EntryTest notAbove = order<Window>(&Window::thIn, Relation::NotAbove, "not above");
        const EntryTest above = order<Window>(&Window::thIn, Relation::Above, "above");
        const EntryTest notBelow = order<Window>(&Window::thIn, Relation::NotBelow, "not below");
        const EntryTest bound = upTo(200, "over 200");
        // Both ends are inclusive: 1.15 and 0.9 pass. 1.16 gets the upper message and 0.89 the
        // lower.
        const EntryTest range = within(0.9, 1.15, "over 1.15", "under 0.9");
        const EntryTest zero = nonZero("zero");
        const Case cases[] = {
            {"numbers only: a number", numbersOnly(), Refusal::Empty, true, "12", "", "", "12", false},
            {"numbers only: no number", numbersOnly(), Refusal::Empty, true, "1a", "",
             "Invalid entries, please enter number only", "", false},
            {"numbers only: empty passes", numbersOnly(), Refusal::Empty, true, "", "", "", "", false},
            {"numbers only: empty refused", numbersOnly(), Refusal::Empty, false, "", "",
             "Invalid entries, please enter number only", "", false},
            {"positive only: its own message", positiveOnly(), Refusal::Empty, true, "1a", "",
             "Invalid entries, please enter positive number only", "", false},
            {"non-zero: 0", zero, Refusal::Empty, true, "0", "", "zero", "", false},
            {"non-zero: 0 written otherwise", zero, Refusal::Empty, true, "0.0", "", "zero", "", false},
            {"non-zero: a little more", zero, Refusal::Empty, true, "0.01", "", "", "0.01", false},
            {"upper bound: the bound passes", bound, Refusal::Empty, true, "200", "", "", "200", false},
            {"upper bound: just above", bound, Refusal::Empty, true, "200.5", "", "over 200", "", false},
            {"range: the upper end passes", range, Refusal::Empty, true, "1.15", "", "", "1.15", false},
            {"range: the lower end passes", range, Refusal::Empty, true, "0.9", "", "", "0.9", false},
            {"range: above", range, Refusal::Empty, true, "1.16", "", "over 1.15", "", false},
            {"range: below", range, Refusal::Empty, true, "0.89", "", "under 0.9", "", false},
            {"below: equal refused", below, Refusal::Empty, true, "80", "80", "below", "", false},
            {"below: below passes", below, Refusal::Empty, true, "79", "80", "", "79", false},
            {"not above: equal passes", notAbove, Refusal::Empty, true, "7", "7", "", "7", false},
            {"not above: above refused", notAbove, Refusal::Empty, true, "8", "7", "not above", "", false},
            {"above: equal refused", above, Refusal::Empty, true, "35", "35", "above", "", false},
            {"not below: equal passes", notBelow, Refusal::Empty, true, "35", "35", "", "35", false},
            {"not below: below refused", notBelow, Refusal::Empty, true, "34", "35", "not below", "", false},
            {"order: partner without a number", below, Refusal::Empty, true, "90", "", "", "90", false},
            {"marked: no number keeps its text, red", numbersOnly(), Refusal::Mark, true, "1a", "",
             "Invalid entries, please enter number only", "1a", true},
            {"marked: a number refused keeps its colour", zero, Refusal::Mark, true, "0", "", "zero", "0",
             false},
            {"emptied and marked", bound, Refusal::EmptyAndMark, true, "201", "", "over 200", "", true},
        };
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(cases); ++i)
            QTest::newRow(cases[i].name) << int(i);
        // Cleared and refilled in the same order as the rows, so each index given to newRow names
        // the matching vector entry.
        entryCases_.clear();
        for (const Case& c : cases) {
            EntryRules rules;
            rules.refusal = c.refusal;
            rules.emptyPasses = c.emptyPasses;
            entryCases_.push_back({c.test, rules, c.text, c.partnerText, c.message, c.textAfter, c.marked});
        }
    }
    void entryChecks() {
        QFETCH(int, row);
        const EntryCase& c = entryCases_[std::size_t(row)];
        QWidget window;
        auto* box = new QLineEdit(&window);
        auto* partner = new QLineEdit(&window);
        box->setText(c.text);
        partner->setText(c.partnerText);
        // entryOutcome returns the decision and its messages rather than showing them. The
        // refusal's effect on the box is deferred into outcome.then.
        const LeaveOutcome outcome = entryOutcome(box, c.test, c.rules, partner);
        QCOMPARE(outcome.refused, !c.message.isEmpty());
        QStringList texts;
        for (const Message& m : outcome.messages)
            texts << m.text;
        QCOMPARE(texts, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // then is run only when present, for example on a refusal, and the box's text and mark are
        // compared only afterwards.
        if (outcome.then) outcome.then();
        QCOMPARE(box->text(), c.textAfter);
        // Under Mark a text with no number keeps its text and is marked. A refused number such as
        // "0" keeps its text but not a mark, and EmptyAndMark both empties and marks.
        QCOMPARE(isMarked(box), c.marked);
    }

    void inputsCompleteFocusesBlankShownFields() {
        QWidget w;
        auto* a = new QLineEdit(&w);
        auto* b = new QLineEdit(&w);
        auto* hidden = new QLineEdit(&w);
        auto* c = new QLineEdit(&w);
        hidden->hide();
        a->setText("1");
        b->setText("  ");
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // b holds only spaces and counts as blank, and the hidden field is skipped.
        // BlankFocus::Last focuses c and First focuses b, and the call without a BlankFocus passes
        // once b and c hold values.
        QVERIFY(!inputsComplete({a, b, hidden, c}, BlankFocus::Last));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QString("Please input all values!"));
        QTRY_VERIFY(c->hasFocus());

        QVERIFY(!inputsComplete({a, b, hidden, c}, BlankFocus::First));
        QTRY_VERIFY(b->hasFocus());

        b->setText("2");
        c->setText("3");
        messages.clear();
        QVERIFY(inputsComplete({a, b, hidden, c}));
        QVERIFY(messages.isEmpty());
    }

    // The real modal box: the refusal waits for OK, then empties the field and gives the focus back.
    void refusalWithTheRealMessageBox() {
        // With no message function set, the refusal shows a real QMessageBox. The recording
        // function is put back before the checks.
        setMessageFunction({});
        Window win;
        QVERIFY(QTest::qWaitForWindowActive(&win.w));
        win.thIn->setText("80");
        win.thOut->setFocus();
        QTRY_VERIFY(win.thOut->hasFocus());
        win.thOut->setText("95");
        QString shownText;
        // The modal box runs its own event loop inside the click. This timer fires within that
        // loop, reads the box's text and presses Enter to close it, so mouseClick can return.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text();
                QTest::keyClick(box, Qt::Key_Enter);
            }
        });
        poll.start(20);
        QTest::mouseClick(win.button, Qt::LeftButton);
        QTRY_VERIFY(!LeaveGuard::instance().refusalPending());
        poll.stop();
        setMessageFunction([this](const Message& m) { messages.append(m); });
        QCOMPARE(shownText, QString("Th,OUT must be less than Th,IN"));
        QCOMPARE(win.thOut->text(), QString());
        QTRY_VERIFY(win.thOut->hasFocus());
        QCOMPARE(win.clicks, 0);
    }

    // Each MDI child is a window of its own: moving into another child checks nothing.
    void movingIntoAnotherMdiChildRunsNoCheck() {
        QMdiArea area;
        area.resize(600, 400);
        QLineEdit* fields[2] = {};
        QPushButton* buttons[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto* body = new QWidget;
            auto* layout = new QVBoxLayout(body);
            fields[i] = new QLineEdit(body);
            buttons[i] = new QPushButton("&Calculation", body);
            layout->addWidget(fields[i]);
            layout->addWidget(buttons[i]);
            watchEntry(fields[i], numbersOnly());
            QMdiSubWindow* child = area.addSubWindow(body);
            child->setGeometry(i * 300, 0, 280, 200);
        }
        area.show();
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        area.setActiveSubWindow(area.subWindowList().at(0));
        fields[0]->setFocus();
        // "abc" would fail numbersOnly, but moving into the other child window is not treated as
        // leaving. No message is recorded, and the text stays.
        QTest::keyClicks(fields[0], "abc");
        QTest::mouseClick(fields[1], Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(messages.isEmpty());
        QCOMPARE(QApplication::focusWidget(), fields[1]);
        QCOMPARE(area.activeSubWindow(), area.subWindowList().at(1));
        QCOMPARE(fields[0]->text(), QString("abc"));
        // Within a child the check still runs.
        QTest::keyClicks(fields[1], "x");
        // Within the second child, clicking its button does leave fields[1], so "x" is refused and
        // the focus comes back to the field.
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QTRY_COMPARE(messages.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), fields[1]);
    }

    void singleWindowIsFreshAfterDiscard() {
        SingleWindow<QLabel> slot;
        // get creates the label once and then returns the same one.
        QLabel& first = slot.get();
        first.setText("changed");
        QCOMPARE(&slot.get(), &first);
        // After discard, existing is nullptr and the next get gives a fresh label with empty text.
        // A second discard is then flushed by sending the posted deferred deletes.
        slot.discard();
        QVERIFY(slot.existing() == nullptr);
        QCOMPARE(slot.get().text(), QString());
        slot.discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A bordered child has its title bar and is unloaded by closing; a borderless one has neither
    // and outlives a close, hidden.
    void frameChildBorders_data() {
        QTest::addColumn<ChildBorder>("border");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("unloadedByClose");
        QTest::newRow("fixed single") << ChildBorder::FixedSingle << false << true;
        QTest::newRow("none") << ChildBorder::None << true << false;
    }
    void frameChildBorders() {
        QFETCH(ChildBorder, border);
        QFETCH(bool, frameless);
        QFETCH(bool, unloadedByClose);
        QMdiArea area;
        // The QPointer becomes null if the child is deleted. After close and the flush of deferred
        // deletes, it tells whether closing unloaded the child or only hid it.
        QPointer<FrameChild> child = new FrameChild("Child", "Child", nullptr, border);
        area.addSubWindow(child);
        area.show();
        child->show();
        QCOMPARE(child->windowFlags().testFlag(Qt::FramelessWindowHint), frameless);
        QCOMPARE(child->windowFlags().testFlag(Qt::WindowTitleHint), !frameless);
        child->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(child.isNull(), unloadedByClose);
        if (child) QVERIFY(child->isHidden());
    }
};

WINDOW_TEST_MAIN(TestEntryField)
#include "test_entry_field.moc"
