// Message boxes, beep and wait pointer, replaceable so that tests never block on a modal box.
#pragma once

#include "common/core/shared_texts.h"

#include <QString>
#include <functional>

namespace common {

enum class MsgIcon { None, Critical, Information, Exclamation };

struct Message {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::Critical;
};

using MessageFunction = std::function<void(const Message&)>;
using BeepFunction = std::function<void()>;

// Modal box with one OK button over the active window.
void showMessage(const QString& text, const QString& title = kErrorTitle, MsgIcon icon = MsgIcon::Critical);
void showMessage(const Message& message);
// Installs a replacement (tests record instead of blocking); returns the previous one.
MessageFunction setMessageFunction(MessageFunction f);

void beep();
BeepFunction setBeepFunction(BeepFunction f);

// Hourglass pointer for the lifetime of the guard, restored on every path.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace common
