#include "brumel/shell/frmmain_main_window.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/problem_window.h"
#include "brumel/shell/toolbar_icons.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/main_frame.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_placement.h"
#include "common/ui/window_table.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>

namespace brumel {

namespace {

constexpr int kClientWidthTwips = 15090;
constexpr int kClientHeightTwips = 10485;
constexpr int kStripHeightTwips = 765;
constexpr int kStatusTopTwips = 360;
constexpr int kStatusHeightTwips = 345;
// The designed client area holds the toolbar, the problem windows' area and the status strip.
constexpr int kToolbarHeightTwips = kClientHeightTwips - kStripHeightTwips - kChildHeightTwips;
constexpr int kToolbarIconPx = 16;

// The status strip: the status line spans its full width.
class StatusStrip : public QWidget {
  public:
    StatusStrip(const frmMain& main, QWidget* parent) : QWidget(parent), main_(main) {}

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (main_.lblstatus) {
            main_.lblstatus->setGeometry(0, common::twipsToPx(kStatusTopTwips), width(),
                                         common::twipsToPx(kStatusHeightTwips));
        }
    }

  private:
    const frmMain& main_;
};

// Keeps the keyboard from switching the area's windows (Ctrl+Tab and Ctrl+Shift+Tab): a later
// problem window is reached only through the next-problem buttons, which stay disabled while an
// earlier window of its chain has inputs changed since its last calculation.
class NoKeyboardWindowSwitch : public QObject {
  public:
    explicit NoKeyboardWindowSwitch(QMdiArea& area) : QObject(&area), area_(area) {
        qApp->installEventFilter(this);
    }
    ~NoKeyboardWindowSwitch() override {
        if (qApp) qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool switchKey = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                               key->modifiers().testFlag(Qt::ControlModifier);
        auto* widget = qobject_cast<QWidget*>(watched);
        return switchKey && widget && area_.isAncestorOf(widget);
    }

  private:
    QMdiArea& area_;
};

// The toolbar's keys reach its commands from every field of the area, before the field's own use
// of the same key: on an X11 desktop Ctrl+E moves a field's caret to the end of the line, which
// would keep the report from running and drop the selection that typing replaces.
class ToolbarKeysFirst : public QObject {
  public:
    explicit ToolbarKeysFirst(frmMain& main) : QObject(&main), main_(main) { qApp->installEventFilter(this); }
    ~ToolbarKeysFirst() override {
        if (qApp) qApp->removeEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != &main_ && !main_.isAncestorOf(widget))) return false;
        const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
        // Not accepted, the override leaves the key to the shortcut; the field never sees it.
        for (const QAction* command : main_.tbToolBar->actions())
            if (command->shortcut() == pressed) return true;
        return false;
    }

  private:
    const frmMain& main_;
};

QWidget* makeStatusStrip(frmMain& main, const common::NoData&, QWidget* parent) {
    return new StatusStrip(main, parent);
}

using Row = common::Control<frmMain, common::NoData, QWidget*>;
using common::ControlKind;

// The strip under the area, as wide as the client; the layout places it.
const auto kStrip = std::to_array<Row>({
    common::made(common::row(KEPT(frmMain, Picture1), ControlKind::Made, "",
                             {0, 0, kClientWidthTwips, kStripHeightTwips}),
                 &makeStatusStrip),
});
// In the strip: the decimal note and the status line (its width follows the strip's).
const auto kStripControls = std::to_array<Row>({
    common::row(KEPT(frmMain, Label1), ControlKind::Label, "Note: As decimal separator use",
                {120, 120, 3015, 255}),
    common::row(KEPT(frmMain, lblstatus), ControlKind::Label, "",
                {0, kStatusTopTwips, kClientWidthTwips, kStatusHeightTwips}),
});
// In the client: the report flag, never shown.
const auto kFlag = std::to_array<Row>({
    common::hidden(common::row(KEPT(frmMain, Text1), ControlKind::Box, "0", {0, 0, 1500, 450})),
});

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(kApplicationTitle);

    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    tbToolBar->setIconSize(QSize(kToolbarIconPx, kToolbarIconPx));
    tbToolBar->setFixedHeight(common::twipsToPx(kToolbarHeightTwips));
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    // Each command also has a key, shown in its tooltip, that works from every window of the area.
    struct ButtonRow {
        QAction** action;
        const char* caption;
        const char* key;
        ToolbarIcon icon;
        QKeySequence shortcut;
    };
    const ButtonRow rows[] = {
        {&menuButton, "Menu    ", "menu", ToolbarIcon::Menu, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {&excelButton, "Excel    ", "Excel", ToolbarIcon::Report, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {&exitButton, "Exit     ", "Exit", ToolbarIcon::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    for (const ButtonRow& row : rows) {
        QAction* a = tbToolBar->addAction(toolbarIcon(row.icon), row.caption);
        a->setObjectName(row.key);
        a->setData(QString(row.key));
        a->setShortcut(row.shortcut);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(QString(row.caption).trimmed(),
                                                    row.shortcut.toString(QKeySequence::NativeText)));
        const QString key = row.key;
        connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        *row.action = a;
    }
    new ToolbarKeysFirst(*this);

    common::ControlLook look;
    look.font = font();
    look.captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    common::buildControlsIn(*this, *this, std::span<const Row>(kStrip), look);
    Picture1->setFixedHeight(common::twipsToPx(kStripHeightTwips));
    area_ = common::setMdiClient(*this, nullptr, Picture1);
    new NoKeyboardWindowSwitch(*area_);
    common::buildControlsIn(*this, *Picture1, std::span<const Row>(kStripControls), look);
    common::buildControlsIn(*this, *centralWidget(), std::span<const Row>(kFlag), look);

    // The client area as designed, toolbar and status strip inside it; the status line spans the
    // strip's width.
    resize(common::twipsToPx(kClientWidthTwips), common::twipsToPx(kClientHeightTwips));

    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* w) {
        if (auto* problem = qobject_cast<ProblemWindow*>(w)) problem->activated();
    });
}

void frmMain::addChild(QMdiSubWindow* child) {
    if (child->mdiArea() != area_) area_->addSubWindow(child);
}

void frmMain::load() {
    Label1->setText(common::decimalNote(Label1->text()));
    form1().show();
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    if (key == "Excel") {
        if (excelCommand) excelCommand();
    } else if (key == "Exit") {
        close();
    } else if (key == "menu") {
        Form1& f = form1();
        f.show();
        area_->setActiveSubWindow(&f);
        f.setFocus(Qt::OtherFocusReason);
        setStatusText(QString());
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    common::writeWindowPlacement(kApplicationTitle, this);
    QMainWindow::closeEvent(event);
}

} // namespace brumel
