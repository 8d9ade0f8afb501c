/*
 * Decides what leaving a numeric entry box finds: entryOutcome tests the text as a number, then
 * applies the kind's test, then the window's own check, and turns a refusal into a critical
 * message plus an action that empties or paints the box, or both, following the program's Refusal
 * rule; watchEntry registers that evaluation with the LeaveGuard.
 */
#include "entry_row.h"

#include "common/ui/locale_numbers.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>

namespace common {

namespace {

// True when own stands in that relation to partner; for example, Below with 5 and 7 holds, so the
// box is not refused.
bool holds(Relation relation, double own, double partner) {
    switch (relation) {
    case Relation::Below:
        return own < partner;
    case Relation::NotAbove:
        return own <= partner;
    case Relation::Above:
        return own > partner;
    case Relation::NotBelow:
        return own >= partner;
    }
    return true;
}

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The kind's refusal of `value`, or nothing.
std::optional<QString> kindRefusal(const EntryTest& test, double value, const QLineEdit* partner) {
    // NumbersOnly and PositiveOnly add nothing once the text is a number; Range tests the upper
    // end first, so a value above high gets message, never lowMessage.
    switch (test.kind) {
    case EntryCheckKind::NumbersOnly:
    case EntryCheckKind::PositiveOnly:
        return std::nullopt;
    case EntryCheckKind::NonZero:
        if (value == 0.0) return text(test.message);
        return std::nullopt;
    case EntryCheckKind::UpperBound:
        if (value > test.high) return text(test.message);
        return std::nullopt;
    case EntryCheckKind::Range:
        if (value > test.high) return text(test.message);
        if (value < test.low) return text(test.lowMessage);
        return std::nullopt;
    case EntryCheckKind::Order: {
        // Compared only while the partner is shown and holds a number.
        if (!partner || !isShown(partner)) return std::nullopt;
        // A partner holding no number, such as an empty one, skips the comparison instead of
        // refusing.
        const std::optional<double> other = toNumber(partner->text());
        if (!other || holds(test.relation, value, *other)) return std::nullopt;
        return text(test.message);
    }
    }
    return std::nullopt;
}

void paint(QLineEdit* box, const QColor& colour) {
    QPalette palette = box->palette();
    // An invalid colour falls back to the application palette's base for this box, which undoes an
    // earlier red.
    palette.setColor(QPalette::Base,
                     colour.isValid() ? colour : QApplication::palette(box).color(QPalette::Base));
    box->setPalette(palette);
}

} // namespace

LeaveOutcome entryOutcome(QLineEdit* box, const EntryTest& test, const EntryRules& rules,
                          const QLineEdit* partner, const BoundOwnCheck& own) {
    std::optional<QString> refusal;
    bool number = true; // the box holds a number or passes empty
    // A blank box skips every test only where the rules let it pass; otherwise it goes through the
    // number test like any other text.
    if (!(rules.emptyPasses && isBlank(box))) {
        if (const std::optional<double> value = toNumber(box->text())) {
            refusal = kindRefusal(test, *value, partner);
            // The window's own check runs only after the kind's test has passed, so at most one
            // refusal message is produced.
            if (!refusal && own) {
                if (const std::optional<std::string_view> ownRefusal = own(*value))
                    refusal = text(*ownRefusal);
            }
        } else {
            number = false;
            // For a text that is not a number, PositiveOnly uses its own wording and every other
            // kind uses the program's numbers-only message.
            refusal = test.kind == EntryCheckKind::PositiveOnly ? kPositiveOnlyMessage : rules.numbersOnly;
        }
    }

    // The action may run after the box is destroyed; the guarded pointer then turns it into a
    // no-op.
    QPointer<QLineEdit> refused(box);
    const QColor accepted = rules.accepted;
    if (!refusal) {
        // A program that empties boxes never paints them, so acceptance needs no action; painting
        // programs restore the accepted colour.
        if (rules.refusal == Refusal::Empty) return LeaveOutcome::accept();
        return LeaveOutcome::accept([refused, accepted] {
            if (refused) paint(refused, accepted);
        });
    }
    const Message message{*refusal, kErrorTitle, MsgIcon::Critical};
    switch (rules.refusal) {
    case Refusal::Empty:
        return LeaveOutcome::refuse(message, [refused] {
            if (refused) refused->setText(QString());
        });
    case Refusal::Mark:
        // The text stays; the colour says whether it is a number.
        return LeaveOutcome::refuse(message, [refused, number, accepted] {
            if (refused) paint(refused, number ? accepted : kRefusedFieldColor);
        });
    case Refusal::EmptyAndMark:
        return LeaveOutcome::refuse(message, [refused] {
            if (!refused) return;
            refused->setText(QString());
            paint(refused, kRefusedFieldColor);
        });
    }
    return LeaveOutcome::refuse(message);
}

void watchEntry(QLineEdit* box, const EntryTest& test, const EntryRules& rules,
                std::function<const QLineEdit*()> partner, BoundOwnCheck own) {
    // Test and rules are copied into the check, so it outlives the caller's arguments; the partner
    // function is called at each leave, not once.
    LeaveGuard::instance().watch(box, [box, test, rules, partner = std::move(partner), own = std::move(own)] {
        return entryOutcome(box, test, rules, partner ? partner() : nullptr, own);
    });
}

} // namespace common
