#include "window_kit.h"

#include "common/ui/leave_guard.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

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

// Marks a window that the focus has reached since it was last hidden.
constexpr char kFocusReached[] = "focusReached";

// A window in the sense of the focus: a top-level window or a child window of a frame.
bool isFocusWindow(const QWidget* w) {
    return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w);
}

QWidget* focusWindowOf(QWidget* w) {
    while (!isFocusWindow(w))
        w = w->parentWidget();
    return w;
}

class OpeningFocus : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide) {
            if (!event->spontaneous() && isFocusWindow(widget))
                widget->setProperty(kFocusReached, QVariant());
            return false;
        }
        // A child window passes its focus on to one of its widgets, which then counts.
        if (event->type() != QEvent::FocusIn || isFocusWindow(widget)) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* window = focusWindowOf(widget);
        if (reason == Qt::PopupFocusReason || window->property(kFocusReached).toBool()) return false;
        window->setProperty(kFocusReached, true);
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason)
            return false;
        // The widget takes the focus as Tab gives it; the window draws focus frames as after a Tab.
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        QFocusEvent asTab(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget, &asTab);
        widget->update();
        return true;
    }
};

} // namespace

void installOpeningFocus() {
    static QPointer<OpeningFocus> filter;
    if (filter || !qApp) return;
    filter = new OpeningFocus(qApp);
    qApp->installEventFilter(filter);
}

void installEnterOnButtons() {
    static QPointer<EnterOnButtons> filter;
    if (filter || !qApp) return;
    LeaveGuard::instance(); // its filter first, so that ours is asked before it
    filter = new EnterOnButtons(qApp);
    qApp->installEventFilter(filter);
}

void centreOnScreen(QWidget* window) {
    const QWidget* owner = window->parentWidget();
    const QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QPoint centred = available.center() - window->rect().center();
    // A window larger than the screen keeps its top and left (title bar, menus, toolbar) on it.
    window->move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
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

QRect FittingLabel::textRoom() const {
    // As the label lays out its text: the contents less the margin, and the indent on the side
    // the text is aligned to.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int shift = indent();
    if (shift < 0 && frameWidth() > 0) shift = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (shift > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
        if (a & Qt::AlignLeft) room.setLeft(room.left() + shift);
        if (a & Qt::AlignRight) room.setRight(room.right() - shift);
    }
    return room;
}

FittingLabel::Drawn FittingLabel::drawn() const {
    const QString whole = text();
    const int width = textRoom().width();
    const auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(whole) <= width; };
    if (whole.isEmpty() || wordWrap() || textFormat() == Qt::RichText || fits(font()))
        return {font(), whole, true};
    // Smaller in steps of a tenth of a point down to the smallest share, for the largest that fits.
    const qreal own = font().pointSizeF();
    if (own > 0) {
        QFont smaller = font();
        for (qreal size = own - 0.1; size >= own * kSmallestFitShare - 1e-9; size -= 0.1) {
            smaller.setPointSizeF(size);
            if (fits(smaller)) return {smaller, whole, true};
        }
        smaller.setPointSizeF(own * kSmallestFitShare);
        const QFontMetrics fm(smaller);
        return {smaller, fm.elidedText(whole, Qt::ElideRight, width), false};
    }
    return {font(), fontMetrics().elidedText(whole, Qt::ElideRight, width), false};
}

void FittingLabel::paintEvent(QPaintEvent* event) {
    const Drawn d = drawn();
    if (d.whole && d.font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(d.font);
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, textRoom(), static_cast<int>(a), palette(), isEnabled(), d.text,
                          foregroundRole());
}

bool FittingLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !drawn().whole) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

QLabel* makeCaption(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* makeResultLabel(QWidget* parent, const QString& objectName, const QRect& place,
                        const ResultLabelStyle& style) {
    auto* label = new FittingLabel(parent);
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
    installOpeningFocus();
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(font);
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

namespace {

// Width of the focus frame of a picture or tile, px.
constexpr int kFocusFramePx = 2;

// The shown choices of `choice`'s kind in its parent, in reading order (top to bottom, then left
// to right).
QList<QWidget*> choicesBeside(QWidget* choice) {
    QList<QWidget*> choices;
    if (!choice->parentWidget()) return choices;
    for (QWidget* w : choice->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->metaObject() == choice->metaObject() && !w->isHidden() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            choices << w;
    std::stable_sort(choices.begin(), choices.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return choices;
}

// The nearest choice above (`down` false) or below `from`: the next row first, in it the one
// whose middle lies nearest to `from`'s; nullptr: none.
QWidget* choiceInColumn(const QList<QWidget*>& choices, const QWidget* from, bool down) {
    const auto distance = [from](const QWidget* w) {
        return std::pair{std::abs(w->y() - from->y()),
                         std::abs(w->geometry().center().x() - from->geometry().center().x())};
    };
    QWidget* best = nullptr;
    for (QWidget* w : choices) {
        const bool beyond = down ? w->y() > from->y() : w->y() < from->y();
        if (beyond && (!best || distance(w) < distance(best))) best = w;
    }
    return best;
}

} // namespace

void makeKeyboardChoice(QWidget* choice) {
    installOpeningFocus();
    choice->setFocusPolicy(Qt::StrongFocus);
}

bool choiceKeyPress(QWidget* choice, const QKeyEvent* key, const std::function<void()>& press) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key->isAutoRepeat()) press();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const QList<QWidget*> choices = choicesBeside(choice);
        const qsizetype at = choices.indexOf(choice) + (key->key() == Qt::Key_Right ? 1 : -1);
        if (at >= 0 && at < choices.size()) choices[at]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (QWidget* to = choiceInColumn(choicesBeside(choice), choice, key->key() == Qt::Key_Down))
            to->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void paintFocusFrame(QWidget* choice, QPainter& painter, const QColor& colour) {
    if (!choice->hasFocus()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, kFocusFramePx, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const int inset = kFocusFramePx / 2 + 1;
    painter.drawRect(choice->rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    painter.restore();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel) || isEnter(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace common
