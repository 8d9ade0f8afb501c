// One numeric entry box as its window's table writes it: the engine input it holds and its check on
// leaving, in one vocabulary for the four programs. buildControls (common/ui/window_table.h) installs
// the check of every entry row it makes; the window fills its engine's inputs by a loop over the rows.
//
//   {&Problem2Inputs::twb_degC, common::upTo(kCounterProblem2Bounds.twb_degC, kTemp35)}
//   {&GeneralInputs::thOut, common::order(&Form8::Text3, Relation::Below, "Th,OUT must be less than Th,IN")}
#pragma once

#include "common/core/shared_texts.h"
#include "common/ui/entry_field.h"
#include "common/ui/leave_guard.h"

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

namespace common {

// What a box must hold when the focus leaves it. Every kind first asks for a number (an empty box
// passes where its program lets it), with the program's numbers-only message.
enum class EntryCheckKind {
    NumbersOnly,  // a number
    PositiveOnly, // a number, refused with the positive-only message (the typing filter keeps it >= 0)
    NonZero,      // a number other than 0: `message`
    UpperBound,   // not above `high` (the bound passes): `message`
    Range,        // not above `high`: `message`; then not below `low`: `lowMessage` (both ends pass)
    Order,        // in `relation` to the partner box's number while the partner is shown and holds one
};

// The box's number against its partner's, as an order check asks for it.
enum class Relation { Below, NotAbove, Above, NotBelow };

// A check without its window: the kind with its bounds and messages.
struct EntryTest {
    EntryCheckKind kind = EntryCheckKind::NumbersOnly;
    double low = 0;                      // Range
    double high = 0;                     // UpperBound, Range
    std::string_view message;            // NonZero, UpperBound, Order; Range above `high`
    std::string_view lowMessage;         // Range below `low`
    Relation relation = Relation::Below; // Order
};

constexpr EntryTest numbersOnly() {
    return {};
}
constexpr EntryTest positiveOnly() {
    EntryTest test;
    test.kind = EntryCheckKind::PositiveOnly;
    return test;
}
constexpr EntryTest nonZero(std::string_view message) {
    EntryTest test;
    test.kind = EntryCheckKind::NonZero;
    test.message = message;
    return test;
}
constexpr EntryTest upTo(double bound, std::string_view message) {
    EntryTest test;
    test.kind = EntryCheckKind::UpperBound;
    test.high = bound;
    test.message = message;
    return test;
}
constexpr EntryTest within(double low, double high, std::string_view aboveMessage,
                           std::string_view belowMessage) {
    EntryTest test;
    test.kind = EntryCheckKind::Range;
    test.low = low;
    test.high = high;
    test.message = aboveMessage;
    test.lowMessage = belowMessage;
    return test;
}

// A window's own check, for a limit that reads the window's state (a label of another window) or
// boundary values that an accepted number rewrites: it runs last, once the kind's test has passed,
// and gives the refusal's message or nothing.
template <class W> using OwnCheck = std::optional<std::string_view> (*)(W& window, double value);

// A box's check as its window's row writes it: the test, the partner box of an order check, and the
// window's own check where it has one.
template <class W> struct EntryCheck : EntryTest {
    NumericField* W::*partner = nullptr;
    OwnCheck<W> own = nullptr;

    constexpr EntryCheck() = default;
    constexpr EntryCheck(EntryTest test, OwnCheck<W> ownCheck = nullptr) : EntryTest(test), own(ownCheck) {}
};

template <class W>
constexpr EntryCheck<W> order(NumericField* W::*partner, Relation relation, std::string_view message) {
    EntryCheck<W> check;
    check.kind = EntryCheckKind::Order;
    check.message = message;
    check.relation = relation;
    check.partner = partner;
    return check;
}

// What a window's row reads of an entry box: the engine input it holds and its check. Row data that
// reads more of a box (its overlay, hint or test value) derives from it.
template <class W, class Inputs, class Value = double> struct Entry {
    Value Inputs::*member = nullptr;
    EntryCheck<W> check{};
};

// How a program refuses a box: Orvane and Brumel empty it after the message; Lisket keeps the text
// and paints a box that holds no number red; Pesmor empties it and paints it red.
enum class Refusal { Empty, Mark, EmptyAndMark };

inline const QColor kRefusedFieldColor{255, 0, 0};

// A program's way with its entry boxes, the same in all its windows.
struct EntryRules {
    QString numbersOnly = kNumbersOnlyMessage;
    Refusal refusal = Refusal::Empty;
    bool emptyPasses = true; // Brumel's fields refuse an empty box as no number
    QColor accepted;         // painted refusals: an accepted box's colour; invalid: the palette's
};

// The window's own check of a box, bound to its window.
using BoundOwnCheck = std::function<std::optional<std::string_view>(double value)>;

// What leaving `box` finds under `test` and the program's `rules`: `partner` is the partner box of an
// order check (nullptr: none), `own` the window's own check. An accepted box is painted at once, a
// refused one after its message.
LeaveOutcome entryOutcome(QLineEdit* box, const EntryTest& test, const EntryRules& rules,
                          const QLineEdit* partner = nullptr, const BoundOwnCheck& own = {});

// Runs `test` whenever the focus leaves `box`; `partner` gives the partner box at that moment.
void watchEntry(QLineEdit* box, const EntryTest& test, const EntryRules& rules = {},
                std::function<const QLineEdit*()> partner = {}, BoundOwnCheck own = {});

// The check of a row of window `window`: its partner and its own check are the window's.
template <class W>
void watchEntry(W& window, QLineEdit* box, const EntryCheck<W>& check, const EntryRules& rules) {
    std::function<const QLineEdit*()> partner;
    if (check.partner) partner = [&window, member = check.partner] { return window.*member; };
    BoundOwnCheck own;
    if (check.own) own = [&window, ownCheck = check.own](double value) { return ownCheck(window, value); };
    watchEntry(box, check, rules, std::move(partner), std::move(own));
}

} // namespace common
