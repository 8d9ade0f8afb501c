// Numeric entry field: a line edit whose every change runs the typing filter, and the completeness
// checks of a window's boxes. Its check on leaving is its row's (common/ui/entry_row.h).
#pragma once

#include "common/core/shared_texts.h"
#include "common/ui/leave_guard.h"
#include "common/ui/messages.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <functional>
#include <optional>

namespace common {

class NumericField : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumericField(QWidget* parent = nullptr);
    NumericField(const QString& objectName, QWidget* parent);

    // Extra rule on a numeric, non-negative text: the replacement text, if any (upper clamps).
    using Clamp = std::function<std::optional<QString>(double value)>;
    void setClamp(Clamp clamp) { clamp_ = std::move(clamp); }

  private:
    // Runs on every change, typed or set by the program; re-enters itself through setText.
    void filter();
    Clamp clamp_;
};

// Orvane's numbers-only wording; Lisket's, Pesmor's and Brumel's is kNumbersOnlyPluralMessage.
inline const QString kNumbersOnlyMessage = QStringLiteral("Invalid entries, please enter number only");
inline const QString kPositiveOnlyMessage =
    QStringLiteral("Invalid entries, please enter positive number only");
inline const QString kInputAllValues = QStringLiteral("Please input all values!");

// A field counts as shown when it is not hidden within its window.
bool isShown(const QWidget* w);
bool isBlank(const QLineEdit* field);
// A field's number in the locale; nothing for an empty field or a text that is not a number.
std::optional<double> fieldNumber(const QLineEdit* field);

// Reads the fields of one calculation: a field without a number reads as 0 and leaves the
// reading incomplete, which the caller checks before it calculates.
class FieldNumbers {
  public:
    double operator()(const QLineEdit* field) {
        const std::optional<double> value = fieldNumber(field);
        complete_ = complete_ && value.has_value();
        return value.value_or(0);
    }
    bool complete() const { return complete_; }

  private:
    bool complete_ = true;
};

enum class BlankFocus { First, Last };
// Visits the shown fields in `order`; blank ones (after trimming) take the focus, the first
// (stopping there) or the last (visiting all). One message when any was blank.
bool inputsComplete(const QList<QLineEdit*>& order, BlankFocus focus = BlankFocus::Last,
                    const Message& message = Message{kInputAllValues, kErrorTitle, MsgIcon::Critical});

// Lisket's leave check: `extraCheck` first (a refusal keeps the focus, the text and the colour),
// then the numbers-only test, which alone paints: refused red (QPalette::Base 255, 0, 0), accepted
// the default colour. No check changes the text.
using ExtraCheck = std::function<std::optional<Message>()>;
void watchMarked(QLineEdit* field, const QString& numbersMessage = kNumbersOnlyPluralMessage,
                 ExtraCheck extraCheck = {});
// True while the field carries the refusal colour (red: QPalette::Base 255, 0, 0).
bool isMarked(const QLineEdit* field);

// Lisket's completeness check: true when every shown field in `order` holds a value; otherwise the
// first blank one takes the focus and "Please input value!" is shown.
inline const Message kInputValueMessage{QStringLiteral("Please input value!"), kErrorTitle,
                                        MsgIcon::Critical};
bool valueInEveryShownField(const QList<QLineEdit*>& order);

} // namespace common
