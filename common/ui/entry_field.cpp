#include "entry_field.h"

#include "common/ui/entry_row.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_kit.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStringView>
#include <vector>

namespace common {

NumericField::NumericField(QWidget* parent) : QLineEdit(parent) {
    installOpeningFocus();
    connect(this, &QLineEdit::textChanged, this, &NumericField::filter);
}

NumericField::NumericField(const QString& objectName, QWidget* parent) : NumericField(parent) {
    setObjectName(objectName);
}

namespace {

bool blankChar(QChar c) {
    return c == u' ' || c == u'\t';
}
bool digitChar(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The prefix lengths of `t` that the number grammar accepts (blanks, sign, digits with grouping
// characters and one decimal separator, an exponent, blanks), ascending; whether each one holds
// an exponent. Found in one pass; whether a candidate is finite is left to the parser.
struct NumericStarts {
    std::vector<qsizetype> mantissa; // without exponent
    std::vector<qsizetype> exponent; // with exponent
    bool negativeExponent = false;
};

NumericStarts numericStarts(const QString& t) {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    auto at = [&t](qsizetype i, const QString& token) {
        return !token.isEmpty() && QStringView(t).sliced(i).startsWith(token);
    };
    NumericStarts starts;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && blankChar(t[i]))
        ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    int digits = 0;
    bool point = false;
    while (i < n) {
        if (digitChar(t[i])) {
            ++i;
            ++digits;
        } else if (!point && at(i, decimal)) {
            i += decimal.size();
            point = true;
        } else if (!point && at(i, group)) {
            i += group.size();
        } else {
            break;
        }
        if (digits > 0) starts.mantissa.push_back(i);
    }
    if (digits == 0) return starts;
    if (i < n && blankChar(t[i])) {
        while (i < n && blankChar(t[i]))
            starts.mantissa.push_back(++i);
        return starts;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) starts.negativeExponent = t[i++] == u'-';
        bool exponentDigits = false;
        while (i < n && digitChar(t[i])) {
            starts.exponent.push_back(++i);
            exponentDigits = true;
        }
        while (exponentDigits && i < n && blankChar(t[i]))
            starts.exponent.push_back(++i);
    }
    return starts;
}

// The longest of `lengths` whose prefix is a finite number, given that finite ones come first
// (appending digits never makes a number smaller); 0 when none.
qsizetype longestFinite(const QString& t, const std::vector<qsizetype>& lengths) {
    if (lengths.empty() || !isNumeric(t.left(lengths.front()))) return 0;
    std::size_t good = 0;
    std::size_t bad = lengths.size();
    if (isNumeric(t.left(lengths.back()))) return lengths.back();
    --bad;
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        (isNumeric(t.left(lengths[mid])) ? good : bad) = mid;
    }
    return lengths[good];
}

// Length of the longest numeric start of `t` (0 when none): what removing the last character
// until the rest is a number would leave.
qsizetype longestNumericStart(const QString& t) {
    const NumericStarts starts = numericStarts(t);
    if (!starts.exponent.empty()) {
        // A longer negative exponent only makes the number smaller: the longest is the candidate.
        if (starts.negativeExponent) {
            if (isNumeric(t.left(starts.exponent.back()))) return starts.exponent.back();
        } else if (const qsizetype length = longestFinite(t, starts.exponent)) {
            return length;
        }
    }
    return longestFinite(t, starts.mantissa);
}

} // namespace

void NumericField::filter() {
    const QString t = text();
    if (const auto value = toNumber(t)) {
        if (*value < kLowestEntryNumber) {
            setText(QStringLiteral("0"));
        } else if (clamp_) {
            if (auto replacement = clamp_(*value)) setText(*replacement);
        }
        return;
    }
    if (t.isEmpty()) return;
    // One change for any length of paste; the numeric start then gets the rules above.
    const qsizetype keep = longestNumericStart(t);
    setText(t.left(keep));
    setCursorPosition(static_cast<int>(text().size()));
    for (qsizetype removed = t.size() - keep; removed > 0; --removed)
        beep();
}

bool isShown(const QWidget* w) {
    return w && !w->isHidden() && w->isVisibleTo(w->window());
}

bool isBlank(const QLineEdit* field) {
    return field->text().trimmed().isEmpty();
}

std::optional<double> fieldNumber(const QLineEdit* field) {
    return toNumber(field->text());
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
            outcome.messages.push_back(Message{numbersMessage, kErrorTitle, MsgIcon::Critical});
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

bool valueInEveryShownField(const QList<QLineEdit*>& order) {
    return inputsComplete(order, BlankFocus::First, kInputValueMessage);
}

} // namespace common
