/*
 * Runs a registered field's check when the focus moves from it to another widget of the same
 * window, and blocks input to that window while a refusal is being shown. One LeaveGuard, created
 * on first use and never deleted, listens to focusChanged and filters every application event. A
 * refusal puts the focus back in the field and sets blockedWindow_. A zero-delay timer then shows
 * the messages, runs the follow-up and clears the block. A target that does not cause validation
 * defers the check into pendingField_. A mnemonic shortcut runs the check before its control acts.
 */
#include "leave_guard.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace common {
namespace {
// A widget without this property counts as causing validation, as causesValidation shows.
constexpr const char* kCausesValidation = "causesValidation";

// The window a field belongs to: the MDI child that holds it, else its top-level window.
QWidget* scopeOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        // The MDI child is tested before isWindow, so fields in two children of one frame belong
        // to different scopes.
        if (auto* child = qobject_cast<QMdiSubWindow*>(p)) return child;
        if (p->isWindow()) return p;
    }
    return nullptr;
}
} // namespace

LeaveGuard& LeaveGuard::instance() {
    // Allocated on the heap and never deleted, so it is never destroyed after the application
    // object.
    static LeaveGuard* guard = new LeaveGuard; // lives with the application
    return *guard;
}

LeaveGuard::LeaveGuard() {
    connect(qApp, &QApplication::focusChanged, this, &LeaveGuard::onFocusChanged);
    qApp->installEventFilter(this);
}

void LeaveGuard::watch(QWidget* field, LeaveCheck check) {
    // The destroyed connection is made only once per field; watching again just replaces the
    // check, and removal keeps dead pointers out of checks_.
    if (!checks_.contains(field))
        connect(field, &QObject::destroyed, this, [this, field] { checks_.remove(field); });
    checks_.insert(field, std::move(check));
}

void LeaveGuard::setCausesValidation(QWidget* widget, bool causes) {
    widget->setProperty(kCausesValidation, causes);
}

bool LeaveGuard::causesValidation(const QWidget* w) {
    const QVariant v = w->property(kCausesValidation);
    return !v.isValid() || v.toBool();
}

LeaveOutcome LeaveGuard::outcomeNow(QWidget* field) const {
    const auto check = checks_.constFind(field);
    return check == checks_.constEnd() ? LeaveOutcome::accept() : (*check)();
}

void LeaveGuard::onFocusChanged(QWidget* old, QWidget* now) {
    // A null new focus (the focus left the application) runs no check and leaves any pending field
    // pending.
    if (suspended_ > 0 || refusalPending() || now == nullptr) return;
    QWidget* field = nullptr;
    // The field is the old focus when it is watched and in the new focus's window; otherwise it is
    // a deferred field of that window that the focus has not returned to.
    if (old && checks_.contains(old) && scopeOf(old) == scopeOf(now))
        field = old;
    else if (pendingField_ && pendingField_ != now && scopeOf(pendingField_) == scopeOf(now))
        field = pendingField_;
    if (!field) return;
    if (field == passedByShortcut_) {
        passedByShortcut_.clear();
        emit left(field);
        return;
    }
    if (!causesValidation(now)) {
        pendingField_ = field;
        return;
    }
    pendingField_.clear();
    if (check(field)) emit left(field);
}

bool LeaveGuard::check(QWidget* field) {
    LeaveOutcome outcome = checks_.value(field)();
    if (!outcome.refused) {
        if (outcome.then) outcome.then();
        return true;
    }
    QWidget* window = scopeOf(field);
    // Set before setFocus, so the focusChanged caused by putting the focus back returns early at
    // refusalPending().
    blockedWindow_ = window;
    field->setFocus(Qt::OtherFocusReason);
    QPointer<QWidget> target(field);
    // Deferred so the messages appear after the current focus and input handling has finished. The
    // window and field are QPointers because they may be destroyed before the timer fires.
    QTimer::singleShot(0, this, [this, target, window = QPointer<QWidget>(window), outcome] {
        for (const Message& m : outcome.messages)
            showMessage(m);
        if (outcome.then) outcome.then();
        if (window) window->activateWindow();
        if (target) target->setFocus(Qt::OtherFocusReason);
        // Cleared last, so the focus moves made just above run no check either.
        blockedWindow_.clear();
    });
    return false;
}

bool LeaveGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // While a refusal is pending, input to the blocked window is swallowed and input to other
    // windows passes.
    if (refusalPending()) return scopeOf(widget) == blockedWindow_;

    // A mnemonic aimed at another control counts as leaving the focused field.
    if (event->type() == QEvent::Shortcut && suspended_ == 0) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != widget && checks_.contains(focus) && scopeOf(focus) == scopeOf(widget) &&
            causesValidation(widget)) {
            // A refused check swallows the shortcut, so its control does not act.
            if (!check(focus)) return true;
            // The mark lets the focus change that follows the shortcut emit left without checking
            // again. The zero-delay timer clears it in case no such focus change comes.
            passedByShortcut_ = focus;
            QTimer::singleShot(0, this, [this] { passedByShortcut_.clear(); });
        }
    }
    return false;
}

} // namespace common
