/*
 * Builds Lisket's main frame: a painted banner, the status bar, menus wired to the windows, and F1
 * help chosen by the active child's context. The two painters draw relative to whatever rectangle
 * they get, so drawPipeSection serves both as a banner picture and as the application icon. Child
 * windows are shown through openChild. The single-pipe window comes from form3(), which replaces
 * an instance that is still closing.
 */
#include "lisket/mdiform1_main_frame.h"

#include "common/ui/main_frame.h"
#include "common/ui/modal.h"
#include "common/ui/program_banner.h"
#include "common/ui/single_window.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/lisket_app.h"
#include "lisket/navigation.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace lisket {
namespace {

constexpr QSize kClientSizePx(984, 694);
constexpr double kEighthTurn = 0.785398163397448; // rad, between the heat rays of the icon
constexpr int kBannerHeightPx = 117;
constexpr int kPanel1WidthPx = 522;
constexpr int kPanel2WidthPx = 405;

const QString kProgramFamily = QStringLiteral("Thermal audit calculators");
const QString kProgramName = QStringLiteral("Lisket");
const QString kProgramPurpose = QStringLiteral("Heat loss of bare and insulated pipes and vessels");
const QString kProgramVersion = QStringLiteral("Version 1.0");
const QString kProgramAuthors = QStringLiteral("Authors: the Lisket development group");

// A pipe in cross-section: steel wall inside a yellow insulation layer, heat leaving outwards.
void drawPipeSection(QPainter& p, const QRectF& r) {
    p.save();
    const QPointF c = r.center();
    // Every size scales from the shorter side, so the section stays round in a non-square rect:
    // e.g. a 100 x 60 rect gives an outer radius of 21.6.
    const double outer = std::min(r.width(), r.height()) * 0.36;
    p.setPen(QPen(QColor(90, 70, 20), 1.2));
    p.setBrush(QColor(246, 206, 72));
    p.drawEllipse(c, outer, outer);
    p.setBrush(QColor(120, 124, 132));
    p.drawEllipse(c, outer * 0.55, outer * 0.55);
    p.setBrush(QColor(196, 30, 30));
    // The red disc covers the grey one out to 0.42 of the radius, leaving a grey ring from 0.42 to
    // 0.55; drawing them in another order would hide the ring.
    p.drawEllipse(c, outer * 0.42, outer * 0.42);
    // The width never drops below 1.5 so the rays stay visible at icon sizes: an outer radius of
    // 10 would give 0.8, and 1.5 is used instead.
    p.setPen(QPen(QColor(255, 140, 40), std::max(1.5, outer * 0.08), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kEighthTurn;
        const QPointF dir(std::cos(a), std::sin(a));
        // Rays start at 1.12 of the radius, clear of the insulation's edge. They end at 1.34 x
        // 0.36 ≈ 0.48 of the shorter side from the centre, just inside half of it.
        p.drawLine(c + dir * outer * 1.12, c + dir * outer * 1.34);
    }
    p.restore();
}

// A vessel with an insulation jacket standing on two legs.
void drawVessel(QPainter& p, const QRectF& r) {
    p.save();
    // The body takes the middle 44% of the width and runs from 12% to 74% of the height, leaving
    // the lowest quarter for the legs.
    const QRectF body(r.left() + r.width() * 0.28, r.top() + r.height() * 0.12, r.width() * 0.44,
                      r.height() * 0.62);
    p.setPen(QPen(QColor(90, 70, 20), 1.2));
    p.setBrush(QColor(246, 206, 72));
    p.drawRoundedRect(body, body.width() * 0.3, body.width() * 0.3);
    p.setBrush(QColor(120, 124, 132));
    // The 5 px inset is fixed rather than scaled, so the jacket keeps the same thickness at every
    // size.
    p.drawRoundedRect(body.adjusted(5, 5, -5, -5), body.width() * 0.22, body.width() * 0.22);
    p.setPen(QPen(QColor(64, 64, 64), 3));
    // Each leg runs from the body's bottom to 4 px above the rect's bottom, 4 px further outward
    // than it starts.
    p.drawLine(QPointF(body.left() + 6, body.bottom()), QPointF(body.left() + 2, r.bottom() - 4));
    p.drawLine(QPointF(body.right() - 6, body.bottom()), QPointF(body.right() - 2, r.bottom() - 4));
    p.restore();
}

// The banner across the top of the frame: two pictures and the program's title lines.
common::ProgramBanner* makeBanner(QWidget* parent) {
    common::BannerLayout look;
    look.objectName = QStringLiteral("Frame1");
    look.heightPx = kBannerHeightPx;
    look.family = kProgramFamily;
    look.title = kProgramName;
    look.purpose = kProgramPurpose;
    look.version = kProgramVersion;
    look.credits = kProgramAuthors;
    look.skyLeft = QColor(40, 52, 36);
    look.skyRight = QColor(96, 120, 84);
    look.stripe = QColor(246, 206, 72);
    look.dimText = QColor(222, 232, 210);
    look.leftPicture = drawPipeSection;
    look.rightPicture = drawVessel;
    look.picturePlate = true;
    return new common::ProgramBanner(std::move(look), parent);
}

} // namespace

int helpContextOf(const QMdiSubWindow* child) {
    const auto* own = qobject_cast<const common::FrameChild*>(child);
    // A null child, a window that is not a FrameChild, and a context of 0 all fall back to the
    // frame's own page.
    return own && own->helpContext() != 0 ? own->helpContext() : kHelpMainFrame;
}

MDIForm1::MDIForm1(QWidget* parent) : common::MdiFrame(parent) {
    setObjectName("MDIForm1");
    setWindowTitle(kProgramName);
    // Set on the application, so every window without its own icon shows the same drawn pipe
    // section.
    QApplication::setWindowIcon(common::drawnIcon(drawPipeSection));
    resize(kClientSizePx);

    Frame1 = makeBanner(this);
    buildFrame(Frame1, common::StatusLayout{.panel1WidthPx = kPanel1WidthPx,
                                            .panel2WidthPx = kPanel2WidthPx,
                                            .sizeGrip = false});
    mdiArea()->setBackground(QApplication::palette().color(QPalette::Button));

    Pipes = common::addNamedMenu(*this, "Pipes", "Pipes");
    Single_pipe = common::addNamedCommand(*Pipes, "Single_pipe", "Single pipe");
    More_pipes = common::addNamedCommand(*Pipes, "More_pipes", "Multiple pipes");
    Vessel = common::addNamedMenu(*this, "Vessel", "Vessel");
    Single_vessel = common::addNamedCommand(*Vessel, "Single_vessel", "Single vessel");
    Help = common::addNamedMenu(*this, "Help", "Help");
    Software_description = common::addNamedCommand(*Help, "Software_description", "Software description");
    Exit = common::addNamedCommand(*this, "Exit", "Exit");

    connect(Single_pipe, &QAction::triggered, this, &MDIForm1::openSinglePipe);
    connect(More_pipes, &QAction::triggered, this, [] { openMultiplePipesWindow(); });
    connect(Single_vessel, &QAction::triggered, this, [] { openVesselWindow(); });
    connect(Software_description, &QAction::triggered, this, &MDIForm1::showSoftwareDescription);
    connect(Exit, &QAction::triggered, this, &MDIForm1::exitProgram);

    // F1 anywhere in the program opens the help of the active child window.
    new common::HelpKey([this] { showContextHelp(); }, this);
}

void MDIForm1::openChild(QMdiSubWindow& child) {
    addChild(&child);
    // Clearing both flags first lets a child left minimized or maximized come back at its normal
    // size.
    child.setWindowState((child.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)));
    child.showNormal();
    mdiArea()->setActiveSubWindow(&child);
    child.show();
}

void MDIForm1::openSinglePipe() {
    // form3() rather than existingForm3(), so a closed window still waiting for deletion gives way
    // to a fresh one.
    openChild(form3());
}

void MDIForm1::showSoftwareDescription() {
    showLisketHelp(kHelpMainFrame);
}

void MDIForm1::showContextHelp() {
    // activeSubWindow() is null when no child is active; helpContextOf then yields the frame's own
    // context.
    showLisketHelp(helpContextOf(mdiArea()->activeSubWindow()));
}

} // namespace lisket
