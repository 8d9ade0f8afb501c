/*
 * Builds the parts of an MDI main window. These are a central client with an optional widget above
 * and below the QMdiArea, menus and commands with object names, sunken status panels and icons
 * drawn at several sizes. Two application-wide key filters work alongside: HelpKey runs a handler
 * on an unmodified F1, and CloseChildKey makes Ctrl+F4 close the active child window.
 * MdiFrame::buildFrame must run before addChild, since it creates area_ and the status bar.
 * Closing the frame ends the event loop with exit code 0.
 */
#include "common/ui/main_frame.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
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
    // The object name lets code and tests find the menu by name.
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
    // Each size is drawn at its own resolution rather than scaled from one pixmap, so small icons
    // stay sharp.
    for (int side : {16, 24, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p, QRectF(0, 0, side, side));
        // The painter is ended before the pixmap is copied into the icon.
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
    // F1 with any modifier is passed on untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    // Auto-repeated presses are swallowed without calling the handler, so holding F1 runs it once.
    if (!key->isAutoRepeat()) handler_();
    return true;
}

namespace {

// Ctrl+F4 in the frame or in one of its child windows closes the active child window. The key is
// taken before any shortcut sees it: a desktop that binds it to a child window's own close
// command as well would make it ambiguous, and then neither would act.
class CloseChildKey : public QObject {
  public:
    explicit CloseChildKey(MdiFrame& frame) : QObject(&frame), frame_(frame) {
        qApp->installEventFilter(this);
    }
    ~CloseChildKey() override {
        if (qApp) qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so Ctrl+F4 sent with it still counts, while Ctrl+Shift+F4
        // does not.
        if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only the frame and widgets inside it are handled; other top-level windows such as the
        // help window keep their own Ctrl+F4.
        if (!widget || (widget != &frame_ && !frame_.isAncestorOf(widget))) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting ShortcutOverride makes Qt deliver the key as a plain key press instead of
            // matching it to a shortcut.
            event->accept(); // arrives as a key press, below
            return true;
        }
        // The leave guard swallows keys for a window whose field refused.
        if (LeaveGuard::instance().refusalPending()) return false;
        if (!key->isAutoRepeat()) {
            if (QMdiSubWindow* child = frame_.mdiArea()->activeSubWindow()) child->close();
        }
        return true;
    }

  private:
    MdiFrame& frame_;
};

} // namespace

void MdiFrame::buildFrame(QWidget* banner, const StatusLayout& status) {
    area_ = setMdiClient(*this, banner);
    // Parented to the frame, so the filter is removed when the frame is destroyed.
    new CloseChildKey(*this);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(status.sizeGrip);
    Panel1 =
        makeStatusPanel(StatusBar1, "StatusBar1.Panels(1)", "For help press F1 key or select it from menu");
    Panel2 = makeStatusPanel(StatusBar1, "StatusBar1.Panels(2)", "Note: As decimal separator use");
    for (auto [panel, width] :
         {std::pair{Panel1, status.panel1WidthPx}, std::pair{Panel2, status.panel2WidthPx}}) {
        // A positive width fixes the panel's width; zero or less lets the panel stretch to fill
        // the bar.
        if (width > 0) {
            panel->setFixedWidth(width);
            StatusBar1->addWidget(panel);
        } else {
            StatusBar1->addWidget(panel, 1);
        }
    }
    setStatusBar(StatusBar1);
    // Appends " ." or " ," to the panel's text, depending on how the current locale writes
    // decimals.
    Panel2->setText(decimalNote(Panel2->text()));
}

void MdiFrame::addChild(QMdiSubWindow* child) {
    // A child already in this area is not added a second time.
    if (child->mdiArea() != area_) area_->addSubWindow(child);
}

void MdiFrame::exitProgram() {
    close();
}

void MdiFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    // Ends the event loop even while other top-level windows, such as the help window, are still
    // open.
    QCoreApplication::exit(0);
}

} // namespace common
