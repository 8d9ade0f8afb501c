#include "entry_field.h"

#include "common/ui/locale_numbers.h"

#include <QApplication>
#include <QPalette>

namespace common {

NumericField::NumericField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &NumericField::filter);
}

NumericField::NumericField(const QString& objectName, QWidget* parent) : NumericField(parent) {
    setObjectName(objectName);
}

void NumericField::filter() {
    const QString t = text();
    if (const auto value = toNumber(t)) {
        if (*value < 0.0) {
            setText(QStringLiteral("0"));
        } else if (clamp_) {
            if (auto replacement = clamp_(*value)) setText(*replacement);
        }
        return;
    }
    if (t.isEmpty()) return;
    setText(t.left(t.size() - 1));
    setCursorPosition(static_cast<int>(text().size()));
    beep();
}

namespace {

std::function<void()> emptier(QLineEdit* field) {
    return [f = QPointer<QLineEdit>(field)] {
        if (f) f->setText(QString());
    };
}

LeaveOutcome numericOutcome(QLineEdit* field, const QString& message) {
    if (field->text().trimmed().isEmpty() || isNumeric(field->text())) return LeaveOutcome::accept();
    return LeaveOutcome::refuse(Message{message, QStringLiteral("Error"), MsgIcon::Critical}, emptier(field));
}

} // namespace

void watchNumbersOnly(QLineEdit* field, const QString& message) {
    LeaveGuard::instance().watch(field, [field, message] { return numericOutcome(field, message); });
}

void watchPositiveOnly(QLineEdit* field) {
    watchNumbersOnly(field, kPositiveOnlyMessage);
}

void watchOrder(QLineEdit* field, QLineEdit* other, std::function<bool(double, double)> holds,
                const QString& message) {
    LeaveGuard::instance().watch(field, [field, other, holds, message] {
        LeaveOutcome outcome = numericOutcome(field, kNumbersOnlyMessage);
        if (outcome.refused || field->text().trimmed().isEmpty()) return outcome;
        if (!isShown(other) || other->text().trimmed().isEmpty()) return outcome;
        const double own = toNumberOr0(field->text());
        const double theirs = toNumberOr0(other->text());
        if (holds(own, theirs)) return outcome;
        return LeaveOutcome::refuse(Message{message, QStringLiteral("Error"), MsgIcon::Critical},
                                    emptier(field));
    });
}

bool isShown(const QWidget* w) {
    return w && !w->isHidden() && w->isVisibleTo(w->window());
}

bool isBlank(const QLineEdit* field) {
    return field->text().trimmed().isEmpty();
}

bool inputsComplete(const QList<QLineEdit*>& order, BlankFocus focus, const Message& message) {
    LeaveGuard::Suspend unchecked;
    bool complete = true;
    for (QLineEdit* field : order) {
        if (!isShown(field) || !isBlank(field)) continue;
        field->setFocus(Qt::OtherFocusReason);
        complete = false;
        if (focus == BlankFocus::First) break;
    }
    if (!complete) showMessage(message);
    return complete;
}

namespace {

void paint(QLineEdit* field, bool refused) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base,
                     refused ? kRefusedFieldColor : QApplication::palette(field).color(QPalette::Base));
    field->setPalette(palette);
}

} // namespace

void watchMarked(QLineEdit* field, const QString& numbersMessage, ExtraCheck extraCheck) {
    LeaveGuard::instance().watch(field, [field, numbersMessage, extraCheck] {
        LeaveOutcome outcome;
        if (extraCheck) {
            if (std::optional<Message> refusal = extraCheck()) {
                outcome.refused = true;
                outcome.messages.push_back(*refusal);
            }
        }
        const bool numeric = field->text().isEmpty() || isNumeric(field->text());
        if (!numeric) {
            outcome.refused = true;
            outcome.messages.push_back(Message{numbersMessage, QStringLiteral("Error"), MsgIcon::Critical});
        }
        QPointer<QLineEdit> f(field);
        outcome.then = [f, numeric] {
            if (f) paint(f, !numeric);
        };
        return outcome;
    });
}

bool isMarked(const QLineEdit* field) {
    return field->palette().color(QPalette::Base) == kRefusedFieldColor;
}

bool InputsComplete(const QList<QLineEdit*>& order) {
    return inputsComplete(order, BlankFocus::First, kInputValueMessage);
}

} // namespace common
