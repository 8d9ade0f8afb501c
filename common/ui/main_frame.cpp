#include "common/ui/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <utility>

namespace common {

QMdiArea* setMdiClient(QMainWindow& frame, QWidget* top, QWidget* bottom) {
    auto* client = new QWidget(&frame);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* area = new QMdiArea(client);
    area->setObjectName("MDIClient");
    if (top) column->addWidget(top);
    column->addWidget(area, 1);
    if (bottom) column->addWidget(bottom);
    frame.setCentralWidget(client);
    return area;
}

QMenu* addNamedMenu(QMainWindow& frame, const char* name, const QString& caption) {
    QMenu* menu = frame.menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addNamedCommand(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* addNamedCommand(QMainWindow& frame, const char* name, const QString& caption) {
    QAction* action = frame.menuBar()->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QLabel* makeStatusPanel(QWidget* parent, const QString& objectName, const QString& text) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(objectName);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    return panel;
}

QIcon drawnIcon(const std::function<void(QPainter&, const QRectF&)>& draw) {
    QIcon icon;
    for (int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p, QRectF(0, 0, side, side));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

HelpKey::HelpKey(std::function<void()> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
    if (qApp) qApp->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    if (!key->isAutoRepeat()) handler_();
    return true;
}

} // namespace common
