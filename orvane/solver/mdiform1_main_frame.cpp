/*
 * Builds Orvane's main frame. It draws the logo, which serves as both the banner picture and the
 * application icon, builds the banner from the program's texts and colours, and sets up the Mode,
 * Help and Exit menus. Each menu action calls a small slot that passes the request on to the
 * navigation functions or to the help window, and F1 shares the help route. The banner widget must
 * exist before buildFrame, which receives it.
 */
#include "mdiform1_main_frame.h"

#include "common/ui/main_frame.h"
#include "common/ui/program_banner.h"
#include "common/ui/window_kit.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/help_window.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace orvane {

namespace {

// Banner height is kept in twips and converted to pixels by common::twipsToPx when the banner is
// built.
constexpr int kBannerHeightTwips = 1575;
constexpr QSize kFrameSizePx(1024, 700);

const QString kProgramFamily = QStringLiteral("Thermal audit calculators");
const QString kProgramName = QStringLiteral("Orvane");
const QString kProgramPurpose =
    QStringLiteral("Heat-exchanger operating point by the effectiveness-NTU method");
const QString kProgramVersion = QStringLiteral("Version 1.0");
const QString kProgramAuthors = QStringLiteral("Authors: the Orvane development group");

// A cross-flow core with a red hot stream and a blue cold stream.
void drawLogo(QPainter& p, const QRectF& r) {
    // Saving and restoring the painter leaves the caller's pen and brush unchanged, because this
    // routine draws into both the banner and the icon.
    p.save();
    QPainterPath plate;
    // Corner radius is 12% of the width, e.g. 12 px for a 100 px square.
    plate.addRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
    p.fillPath(plate, Qt::white);
    // The core is the central 40% of the rectangle: for a 100×100 rectangle it spans 30..70 on
    // both axes.
    const QRectF core =
        r.adjusted(r.width() * 0.30, r.height() * 0.30, -r.width() * 0.30, -r.height() * 0.30);
    p.fillRect(core, QColor(232, 228, 240));
    const double w = r.width();
    // Stream width is 6% of the width but never under 1.5 px, so a 16 px icon still gets a visible
    // 1.5 px stroke instead of 0.96.
    const double stream = std::max(1.5, w * 0.06);
    p.setPen(QPen(QColor(64, 64, 64), std::max(1.0, w * 0.025)));
    p.drawRect(core);
    const QColor hot(196, 30, 30);
    const QColor cold(28, 76, 200);
    p.setPen(QPen(hot, stream, Qt::SolidLine, Qt::FlatCap));
    // The hot line stops at 20% from the right edge and the arrowhead's base sits at 22%, so the
    // flat cap is hidden under the head.
    p.drawLine(QPointF(r.left() + w * 0.08, r.center().y()), QPointF(r.right() - w * 0.20, r.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(hot);
    p.drawPolygon(QPolygonF{QPointF(r.right() - w * 0.08, r.center().y()),
                            QPointF(r.right() - w * 0.22, r.center().y() - w * 0.08),
                            QPointF(r.right() - w * 0.22, r.center().y() + w * 0.08)});
    p.setPen(QPen(cold, stream, Qt::SolidLine, Qt::FlatCap));
    // The cold stream runs top to bottom through the centre, crossing the hot one inside the core,
    // and its arrowhead points down.
    p.drawLine(QPointF(r.center().x(), r.top() + w * 0.08), QPointF(r.center().x(), r.bottom() - w * 0.20));
    p.setPen(Qt::NoPen);
    p.setBrush(cold);
    p.drawPolygon(QPolygonF{QPointF(r.center().x(), r.bottom() - w * 0.08),
                            QPointF(r.center().x() - w * 0.08, r.bottom() - w * 0.22),
                            QPointF(r.center().x() + w * 0.08, r.bottom() - w * 0.22)});
    p.restore();
}

// The banner across the top of the frame: a logo and the program's name, purpose and version.
QWidget* makeBanner(QWidget* parent) {
    // Colours, spacing and the picture callback all go into one BannerLayout, which ProgramBanner
    // takes by move.
    common::BannerLayout look;
    look.objectName = QStringLiteral("Picture1");
    look.heightPx = common::twipsToPx(kBannerHeightTwips);
    look.family = kProgramFamily;
    look.title = kProgramName;
    look.purpose = kProgramPurpose;
    look.version = kProgramVersion;
    look.credits = kProgramAuthors;
    look.skyLeft = QColor(24, 48, 82);
    look.skyRight = QColor(70, 110, 150);
    look.stripe = QColor(196, 30, 30);
    look.dimText = QColor(200, 218, 236);
    look.leftPicture = drawLogo;
    look.pictureLeft = 14;
    look.pictureTop = 11;
    look.pictureInset = 24;
    look.textGap = 18;
    return new common::ProgramBanner(std::move(look), parent);
}

} // namespace

MDIForm1::MDIForm1(QWidget* parent) : common::MdiFrame(parent) {
    setObjectName("MDIForm1");
    setWindowTitle(kProgramName);
    // The icon is drawn from the same logo routine, so every window of the application shows the
    // banner's picture.
    QApplication::setWindowIcon(common::drawnIcon(drawLogo));
    resize(kFrameSizePx);

    // Picture1 must exist before buildFrame, which places it above the window area.
    Picture1 = makeBanner(this);
    buildFrame(Picture1, common::StatusLayout{});

    // Each menu entry gets its object name and its caption as separate arguments; only Software
    // description differs between the two.
    Mode = common::addNamedMenu(*this, "Mode", "Mode");
    General = common::addNamedCommand(*Mode, "General", "General");
    Condenser = common::addNamedCommand(*Mode, "Condenser", "Condenser");
    Evaporator = common::addNamedCommand(*Mode, "Evaporator", "Evaporator");
    Help = common::addNamedMenu(*this, "Help", "Help");
    Softwaredescription = common::addNamedCommand(*Help, "Softwaredescription", "Software description");
    Exit = common::addNamedCommand(*this, "Exit", "Exit");

    connect(General, &QAction::triggered, this, &MDIForm1::openGeneral);
    // Both phase-change entries share one slot, and each lambda supplies its own mode.
    connect(Condenser, &QAction::triggered, this,
            [this] { openPhaseChangeList(PhaseChangeMode::Condenser); });
    connect(Evaporator, &QAction::triggered, this,
            [this] { openPhaseChangeList(PhaseChangeMode::Evaporator); });
    connect(Softwaredescription, &QAction::triggered, this, &MDIForm1::showSoftwareDescription);
    connect(Exit, &QAction::triggered, this, &MDIForm1::exitProgram);

    // F1 anywhere in the program opens the help at the software description.
    new common::HelpKey([] { orvane::showHelp(orvane::kHelpSoftwareDescription); }, this);
}

// The frame keeps no state of its own here, so restoring or creating the window is left to
// openFlowArrangements.
void MDIForm1::openGeneral() {
    openFlowArrangements();
}

void MDIForm1::openPhaseChangeList(PhaseChangeMode mode) {
    openPhaseChangeProblems(mode);
}

void MDIForm1::showSoftwareDescription() {
    orvane::showHelp(orvane::kHelpSoftwareDescription);
}

} // namespace orvane
