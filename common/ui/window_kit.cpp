#include "window_kit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace common {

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
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(font);
    button->setGeometry(place);
    return button;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace common
