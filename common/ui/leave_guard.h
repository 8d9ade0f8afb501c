// "Validate on leave": a registered field's check runs when the focus is about to move to another
// widget of the same window (the MDI child that holds it, else its top-level window); a refusal keeps the
// focus in the field and the clicked control does not act (mouse and key input to that window is swallowed
// until the refusal is shown).
#pragma once

#include "common/ui/messages.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace common {

struct LeaveOutcome {
    bool refused = false;
    std::vector<Message> messages; // shown in order once the focus is back in the field
    std::function<void()> then;    // refusal: after the messages (empty or mark the field); accept: at once

    static LeaveOutcome accept(std::function<void()> then = {}) { return {false, {}, std::move(then)}; }
    static LeaveOutcome refuse(Message message, std::function<void()> then = {}) {
        return {true, {std::move(message)}, std::move(then)};
    }
};

using LeaveCheck = std::function<LeaveOutcome()>;

class LeaveGuard : public QObject {
    Q_OBJECT
  public:
    static LeaveGuard& instance();

    void watch(QWidget* field, LeaveCheck check);
    bool isWatched(QWidget* field) const { return checks_.contains(field); }
    // A widget that lets the focus arrive unchecked; the check stays pending until the focus
    // reaches a widget that validates.
    static void setCausesValidation(QWidget* widget, bool causes);
    bool refusalPending() const { return !blockedWindow_.isNull(); }
    // What the field's check finds now, nothing shown or done: a window that checks its boxes again
    // before a calculation shows a refusal itself. An unwatched field passes.
    LeaveOutcome outcomeNow(QWidget* field) const;

    // Programmatic focus moves inside the scope run no check.
    class Suspend {
      public:
        Suspend() { ++instance().suspended_; }
        ~Suspend() { --instance().suspended_; }
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;
    };

  signals:
    // The focus left the field with its check passed; what a window does after a field is left
    // (recalculating a partner, clearing results) connects here.
    void left(QWidget* field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    LeaveGuard();
    void onFocusChanged(QWidget* old, QWidget* now);
    // Runs the field's check; on refusal starts the refusal and returns false.
    bool check(QWidget* field);
    static bool causesValidation(const QWidget* w);

    QHash<QWidget*, LeaveCheck> checks_;
    QPointer<QWidget> blockedWindow_;
    QPointer<QWidget> pendingField_;
    QPointer<QWidget> passedByShortcut_;
    int suspended_ = 0;
};

} // namespace common
