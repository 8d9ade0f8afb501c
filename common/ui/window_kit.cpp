#include "window_kit.h"

#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace common {
namespace {

// Enter of either keyboard block or Return, without Shift, Ctrl or Alt.
bool isEnter(const QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class EnterOnButtons : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !isEnter(key)) return false;
        // The leave guard swallows keys for a window whose field refused.
        if (LeaveGuard::instance().refusalPending()) return false;
        if (!key->isAutoRepeat() && button->isEnabled()) button->click();
        return true;
    }
};

} // namespace

void installEnterOnButtons() {
    static QPointer<EnterOnButtons> filter;
    if (filter || !qApp) return;
    LeaveGuard::instance(); // its filter first, so that ours is asked before it
    filter = new EnterOnButtons(qApp);
    qApp->installEventFilter(filter);
}

void centreOnScreen(QWidget* window) {
    const QWidget* owner = window->parentWidget();
    if (const QScreen* screen = owner ? owner->screen() : window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QFont fontWith(QFont base, qreal pointSize, bool bold) {
    base.setPointSizeF(pointSize);
    base.setBold(bold);
    return base;
}

QFont verdana(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("Verdana"));
    return fontWith(font, pointSize, bold);
}

QLabel* makeCaption(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* makeResultLabel(QWidget* parent, const QString& objectName, const QRect& place,
                        const ResultLabelStyle& style) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(place);
    label->setFrameStyle(style.frame);
    label->setAlignment(Qt::AlignCenter);
    if (!style.filled) return label;
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, style.background);
    label->setPalette(palette);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QRect& place, const QFont& font) {
    installEnterOnButtons();
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel) || isEnter(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace common
