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

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    using QWidget::QWidget;
    QLabel* statusLine = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (statusLine) {
            statusLine->setGeometry(0, common::twipsToPx(kStatusTopTwips), width(),
                                    common::twipsToPx(kStatusHeightTwips));
        }
    }
};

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
    struct ButtonRow {
        QAction** action;
        const char* caption;
        const char* key;
        ToolbarIcon icon;
    };
    const ButtonRow rows[] = {{&menuButton, "Menu    ", "menu", ToolbarIcon::Menu},
                              {&excelButton, "Excel    ", "Excel", ToolbarIcon::Report},
                              {&exitButton, "Exit     ", "Exit", ToolbarIcon::Exit}};
    for (const ButtonRow& row : rows) {
        QAction* a = tbToolBar->addAction(toolbarIcon(row.icon), row.caption);
        a->setObjectName(row.key);
        a->setData(QString(row.key));
        const QString key = row.key;
        connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        *row.action = a;
    }

    auto* strip = new StatusStrip(this);
    Picture1 = strip;
    Picture1->setObjectName("Picture1");
    Picture1->setFixedHeight(common::twipsToPx(kStripHeightTwips));
    area_ = common::setMdiClient(*this, nullptr, Picture1);
    Label1 = new QLabel("Note: As decimal separator use", Picture1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(common::twipsRect(120, 120, 3015, 255));
    lblstatus = new QLabel(Picture1);
    lblstatus->setObjectName("lblstatus");
    strip->statusLine = lblstatus;
    Text1 = new QLineEdit("0", centralWidget());
    Text1->setObjectName("Text1");
    Text1->hide();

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
