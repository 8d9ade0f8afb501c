/*
 * Builds the vessel heat-loss window from one table, kControls, in which each row names a member
 * control, its kind, caption, twips place and parent frame, and each entry row also names the
 * VesselBoxes number it holds and its check on leaving. The constructor builds the widgets from
 * the table and collects the entry boxes and result labels in table order. It then chains the tab
 * order and runs the shape reaction. Picking a shape swaps which sketch and which dimension boxes
 * are visible. Calculation reads only the shown boxes, turns them into a VesselInput for the
 * chosen shape, runs VesselLosses and writes each result row through kVesselResults. Saving and
 * loading go to the data-file commands, which use boxes() in its order.
 */
#include "form2_vessel.h"

#include "common/core/shared_texts.h"
#include "common/ui/list_click.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "lisket/data_file_commands.h"
#include "lisket/engine/input_boxes.h"
#include "lisket/engine/vessel_loss.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "lisket/window_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <array>
#include <cstddef>
#include <optional>

namespace lisket {
namespace {

// Client area 11640 x 7500 twips.
constexpr int kWindowWidth = 776;
// Both sizes are the twips of the client area at 15 twips per pixel: 11640 / 15 = 776 and 7500 /
// 15 = 500.
constexpr int kWindowHeight = 500;
// This rectangle is in pixels, not twips. All three sketches get it, stacked on one another, and
// Combo1_Click keeps only the chosen shape's sketch visible.
constexpr QRect kPictureRect{214, 8, 232, 196};

// A dimension's box also refuses zero, however it is written.
constexpr common::EntryTest kDimension = common::nonZero("Value must be greater then 0!");

// An entry box's row data: the number of the boxes it holds, which "Input test data" also writes,
// and its check on leaving.
using Row = common::Control<Form2, common::Entry<Form2, VesselBoxes>>;
using common::ControlKind;
using common::heading;
using common::row;

// The entry box of `row` holding `member`, with its check.
Row holding(Row row, double VesselBoxes::*member, common::EntryTest check = common::numbersOnly()) {
    // `row` arrives by value, so this fills the copy's entry data and returns it. The table rows
    // stay constant. Dimension rows pass kDimension, and every other entry row keeps the
    // numbersOnly default.
    row.data = {member, check};
    return row;
}

// Each helper fixes the left edge, width and height of one layout column and takes only the top,
// all in twips. For example, inputCaption(510) and inputBox(510) share a line: the caption ends at
// 120 + 4140 = 4260, and the box starts 135 twips further right at 4395.
constexpr common::TwipsPlace inputCaption(int top) {
    return {120, top, 4140, 315};
}
constexpr common::TwipsPlace inputBox(int top) {
    return {4395, top, 1200, 315};
}
// These place things inside Frame2. The caption spans 120..1170 and its box starts at 1260.
constexpr common::TwipsPlace thicknessCaption(int top) {
    return {120, top, 1050, 315};
}
constexpr common::TwipsPlace thicknessBox(int top) {
    return {1260, top, 1200, 315};
}
// Buttons are 450 twips high, and the table steps their tops by 570 (180, 750, 1320, ...), which
// leaves 120 twips between buttons.
constexpr common::TwipsPlace button(int top) {
    return {9600, top, 1890, 450};
}
constexpr common::TwipsPlace resultCaption(int top) {
    return {120, top, 2640, 315};
}
// A heat loss spans 2850..4110 twips inside Frame3, to the left of the temperature column.
constexpr common::TwipsPlace loss(int top) {
    return {2850, top, 1260, 315};
}
// A surface temperature spans 4230..5220, inside the 3930..5520 span of the centred "Tsurface"
// heading Label15, so it sits under that heading.
constexpr common::TwipsPlace temperature(int top) {
    return {4230, top, 990, 315};
}

// The shape list and the buttons; "Input Data" top to bottom, Text3's diameter caption Label13 at
// Label3's place; "Thickness of Insulation"; "Results" with the heat losses Label21..Label25 and the
// surface temperatures Label26..Label30. The entry boxes' row order is the completeness order and
// the line order of the .inv file (the data-file tests hold it to the file format's own list).
const auto kControls = std::to_array<Row>({
    heading(row(KEPT(Form2, Label17), ControlKind::Caption, "Vessel selection:", {150, 210, 2850, 270}),
            Qt::AlignLeft | Qt::AlignVCenter),
    row(KEPT(Form2, Combo1), ControlKind::List, "", {150, 540, 2850, 330}),
    row(KEPT(Form2, Command1), ControlKind::Button, "Calculation", button(180)),
    row(KEPT(Form2, Command2), ControlKind::Button, "Clear data", button(750)),
    row(KEPT(Form2, Command3), ControlKind::Button, "Input test data", button(1320)),
    row(KEPT(Form2, Command4), ControlKind::Button, "Save to file", button(1890)),
    row(KEPT(Form2, Command5), ControlKind::Button, "Load from file", button(2460)),
    row(KEPT(Form2, Frame1), ControlKind::Frame, "Input Data", {150, 3210, 5880, 4140}),
    row(KEPT(Form2, Label2), ControlKind::Caption, "Lenght (L) [m]", inputCaption(510), &Form2::Frame1),
    holding(row(KEPT(Form2, Text1), ControlKind::Entry, "", inputBox(510), &Form2::Frame1), &VesselBoxes::L,
            kDimension),
    row(KEPT(Form2, Label1), ControlKind::Caption, "Heigth of Vessel (H) [m]", inputCaption(945),
        &Form2::Frame1),
    holding(row(KEPT(Form2, Text2), ControlKind::Entry, "", inputBox(945), &Form2::Frame1), &VesselBoxes::H,
            kDimension),
    row(KEPT(Form2, Label3), ControlKind::Caption, "Width of Vessel (W) [m]", inputCaption(1380),
        &Form2::Frame1),
    holding(row(KEPT(Form2, Text3), ControlKind::Entry, "", inputBox(1380), &Form2::Frame1), &VesselBoxes::WD,
            kDimension),
    {{}, ControlKind::Caption, "Label4", "Fluid Temperature (T1) [oC]", inputCaption(1815), &Form2::Frame1},
    holding(row(KEPT(Form2, Text4), ControlKind::Entry, "", inputBox(1815), &Form2::Frame1),
            &VesselBoxes::T1),
    {{},
     ControlKind::Caption,
     "Label5",
     "Ambient Temperature (Tout) [oC]",
     inputCaption(2250),
     &Form2::Frame1},
    holding(row(KEPT(Form2, Text5), ControlKind::Entry, "", inputBox(2250), &Form2::Frame1),
            &VesselBoxes::Tout),
    {{},
     ControlKind::Caption,
     "Label8",
     "Insulation Thermal Conductivity (k) [W/(m K)]",
     inputCaption(2685),
     &Form2::Frame1},
    holding(row(KEPT(Form2, Text6), ControlKind::Entry, "", inputBox(2685), &Form2::Frame1), &VesselBoxes::k),
    {{},
     ControlKind::Caption,
     "Label6",
     "Emissivity of Outside Surface (e) [-]",
     inputCaption(3120),
     &Form2::Frame1},
    holding(row(KEPT(Form2, Text7), ControlKind::Entry, "", inputBox(3120), &Form2::Frame1), &VesselBoxes::e),
    {{}, ControlKind::Caption, "Label7", "Wind Coefficinent (WC) [-]", inputCaption(3555), &Form2::Frame1},
    holding(row(KEPT(Form2, Text8), ControlKind::Entry, "", inputBox(3555), &Form2::Frame1),
            &VesselBoxes::WC),
    row(KEPT(Form2, Label13), ControlKind::Caption, "Diameter of Vessel (D) [m]", inputCaption(1380),
        &Form2::Frame1),
    row(KEPT(Form2, Frame2), ControlKind::Frame, "Thickness of Insulation", {6870, 120, 2550, 2940}),
    {{}, ControlKind::Caption, "Label10", "tins1 [mm]", thicknessCaption(600), &Form2::Frame2},
    holding(row(KEPT(Form2, Text10), ControlKind::Entry, "", thicknessBox(600), &Form2::Frame2),
            &VesselBoxes::tins1),
    {{}, ControlKind::Caption, "Label9", "tins2 [mm]", thicknessCaption(1170), &Form2::Frame2},
    holding(row(KEPT(Form2, Text11), ControlKind::Entry, "", thicknessBox(1170), &Form2::Frame2),
            &VesselBoxes::tins2),
    {{}, ControlKind::Caption, "Label12", "tins3 [mm]", thicknessCaption(1740), &Form2::Frame2},
    holding(row(KEPT(Form2, Text12), ControlKind::Entry, "", thicknessBox(1740), &Form2::Frame2),
            &VesselBoxes::tins3),
    {{}, ControlKind::Caption, "Label11", "tins4 [mm]", thicknessCaption(2310), &Form2::Frame2},
    holding(row(KEPT(Form2, Text13), ControlKind::Entry, "", thicknessBox(2310), &Form2::Frame2),
            &VesselBoxes::tins4),
    row(KEPT(Form2, Frame3), ControlKind::Frame, "Results", {6180, 3210, 5310, 4140}),
    row(KEPT(Form2, Label15), ControlKind::Caption, "Tsurface [oC]", {3930, 510, 1590, 315}, &Form2::Frame3),
    {{}, ControlKind::Caption, "Label20", "Heat Loss (bare vessel) [W]", resultCaption(960), &Form2::Frame3},
    row(KEPT(Form2, Label21), ControlKind::Result, "", loss(960), &Form2::Frame3),
    row(KEPT(Form2, Label26), ControlKind::Result, "", temperature(960), &Form2::Frame3),
    {{}, ControlKind::Caption, "Label19", "Heat Loss (tins1) [W]", resultCaption(1560), &Form2::Frame3},
    row(KEPT(Form2, Label22), ControlKind::Result, "", loss(1560), &Form2::Frame3),
    row(KEPT(Form2, Label27), ControlKind::Result, "", temperature(1560), &Form2::Frame3),
    {{}, ControlKind::Caption, "Label18", "Heat Loss (tins2) [W]", resultCaption(2160), &Form2::Frame3},
    row(KEPT(Form2, Label23), ControlKind::Result, "", loss(2160), &Form2::Frame3),
    row(KEPT(Form2, Label28), ControlKind::Result, "", temperature(2160), &Form2::Frame3),
    {{}, ControlKind::Caption, "Label14", "Heat Loss (tins3) [W]", resultCaption(2760), &Form2::Frame3},
    row(KEPT(Form2, Label24), ControlKind::Result, "", loss(2760), &Form2::Frame3),
    row(KEPT(Form2, Label29), ControlKind::Result, "", temperature(2760), &Form2::Frame3),
    {{}, ControlKind::Caption, "Label16", "Heat Loss (tins4) [W]", resultCaption(3360), &Form2::Frame3},
    row(KEPT(Form2, Label25), ControlKind::Result, "", loss(3360), &Form2::Frame3),
    row(KEPT(Form2, Label30), ControlKind::Result, "", temperature(3360), &Form2::Frame3),
});

// Sketch of one vessel shape on legs with its dimensions marked.
class VesselPicture : public QWidget {
  public:
    // The background auto-fills with a white Window colour, so the area outside the drawn shapes
    // is white before paintEvent runs. The shape is fixed for the widget's life.
    VesselPicture(VesselShape shape, const QString& name, QWidget* parent) : QWidget(parent), shape_(shape) {
        setObjectName(name);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

  protected:
    // All geometry is taken as fractions of the widget's own width and height, so the sketch
    // scales with kPictureRect. At 232 x 196, the rectangular front face is at (46.4, 58.8) with
    // size 104.4 x 88.2. The 1-pixel border is pulled in by one pixel on the right and bottom so
    // that it stays inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QColor body(176, 196, 222);
        const QColor dark(70, 90, 120);
        const QColor leg(80, 80, 80);
        const QPen outline(dark, 1.5);
        const QPen dimension(kCaptionColour, 1);
        p.setFont(bodyFont(true, 9));
        const double w = width();
        const double h = height();
        // In every case the legs are drawn first, so the body painted afterwards covers their
        // upper ends.
        switch (shape_) {
        case VesselShape::Rectangular: {
            const QRectF front(w * 0.20, h * 0.30, w * 0.45, h * 0.45);
            // The back face is offset up and to the right. A negative y moves it up in Qt, so at h
            // = 196 the back sits 27.44 pixels higher than the front.
            const QPointF depth(w * 0.16, -h * 0.14);
            // The front legs are listed first and the back legs last. legs() lifts every leg from
            // the third on by depth.y(), so the back legs stand higher to match the oblique view.
            legs(p, leg,
                 {front.left() + 6, front.right() - 6, front.left() + 6 + depth.x(),
                  front.right() - 6 + depth.x()},
                 front.bottom(), h * 0.88, depth.y());
            QPolygonF top{front.topLeft(), front.topLeft() + depth, front.topRight() + depth,
                          front.topRight()};
            QPolygonF side{front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                           front.bottomRight()};
            // The top and side faces are drawn before the front face, so the front's outline lies
            // on top of their shared edges. A lighter top and a darker side give the box its
            // shading.
            p.setPen(outline);
            p.setBrush(body.lighter(115));
            p.drawPolygon(top);
            p.setBrush(body.darker(110));
            p.drawPolygon(side);
            p.setBrush(body);
            p.drawRect(front);
            p.setPen(dimension);
            // L runs under the front face, H runs left of it and W runs along the oblique top-left
            // edge. Each letter is offset off its line.
            arrow(p, {front.left(), front.bottom() + 10}, {front.right(), front.bottom() + 10}, "L", {0, 14});
            arrow(p, {front.left() - 10, front.top()}, {front.left() - 10, front.bottom()}, "H", {-12, 0});
            arrow(p, front.topLeft() + QPointF(-8, 0), front.topLeft() + depth + QPointF(-8, 0), "W",
                  {-10, -8});
            break;
        }
        case VesselShape::HorizontalCylinder: {
            // endWidth is the horizontal extent of each elliptic end cap. At h = 196 the shell is
            // 78.4 pixels high, so each cap is 27.44 pixels wide.
            const QRectF shell(w * 0.18, h * 0.26, w * 0.62, h * 0.40);
            const double endWidth = shell.height() * 0.35;
            // There are two legs, each 20% of the shell length in from an end. They start 2 pixels
            // above the shell bottom, so they reach under the curved outline. A lift of 0 keeps
            // both at the same height.
            legs(p, leg, {shell.left() + shell.width() * 0.2, shell.right() - shell.width() * 0.2},
                 shell.bottom() - 2, h * 0.86, 0);
            p.setPen(outline);
            p.setBrush(body);
            QPainterPath path;
            path.moveTo(shell.topLeft());
            path.lineTo(shell.topRight());
            // Qt angles start at 3 o'clock and a negative sweep runs clockwise. Going from 90 to
            // -90 therefore traces the right half of the far end, from top to bottom.
            path.arcTo(QRectF(shell.right() - endWidth / 2, shell.top(), endWidth, shell.height()), 90, -180);
            path.lineTo(shell.bottomLeft());
            // From 270, a clockwise sweep of 180 degrees passes through 180, which closes the
            // outline along the left half of the near end.
            path.arcTo(QRectF(shell.left() - endWidth / 2, shell.top(), endWidth, shell.height()), 270, -180);
            p.drawPath(path);
            p.setBrush(body.lighter(115));
            // The near end is painted last as a full, lighter ellipse, so it reads as the visible
            // end face.
            p.drawEllipse(QRectF(shell.left() - endWidth / 2, shell.top(), endWidth, shell.height()));
            p.setPen(dimension);
            arrow(p, {shell.left(), shell.top() - 12}, {shell.right(), shell.top() - 12}, "L", {0, -12});
            arrow(p, {shell.left() - endWidth / 2 - 10, shell.top()},
                  {shell.left() - endWidth / 2 - 10, shell.bottom()}, "D", {-12, 0});
            break;
        }
        case VesselShape::VerticalCylinder: {
            // cap is the height of the top and bottom ellipses, 30% of the wall width.
            const QRectF wall(w * 0.30, h * 0.26, w * 0.38, h * 0.52);
            const double cap = wall.width() * 0.30;
            legs(p, leg, {wall.left() + 8, wall.right() - 8}, wall.bottom(), h * 0.92, 0);
            p.setPen(outline);
            p.setBrush(body);
            QPainterPath path;
            path.moveTo(wall.topLeft());
            path.lineTo(wall.bottomLeft());
            // From 180, a positive sweep runs counter-clockwise through 270, which gives the lower
            // half of the bottom ellipse.
            path.arcTo(QRectF(wall.left(), wall.bottom() - cap / 2, wall.width(), cap), 180, 180);
            path.lineTo(wall.topRight());
            p.drawPath(path);
            p.setBrush(body.lighter(115));
            p.drawEllipse(QRectF(wall.left(), wall.top() - cap / 2, wall.width(), cap));
            p.setPen(dimension);
            // The D line sits 8 pixels above the top of the cap ellipse, so it stays clear of the
            // lid.
            const double above = wall.top() - cap / 2 - 8;
            arrow(p, {wall.left(), above}, {wall.right(), above}, "D", {0, -11});
            arrow(p, {wall.right() + 14, wall.top()}, {wall.right() + 14, wall.bottom()}, "H", {12, 0});
            break;
        }
        }
    }

  private:
    // The order of `xs` matters: the first two legs stand at `top`, and every later leg is shifted
    // by `lift`. The painter's pen is saved and restored, so callers keep theirs.
    static void legs(QPainter& p, const QColor& colour, std::initializer_list<double> xs, double top,
                     double bottom, double lift) {
        p.save();
        p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::FlatCap));
        int i = 0;
        for (double x : xs) {
            const double shift = i++ >= 2 ? lift : 0; // legs at the back stand higher
            p.drawLine(QPointF(x, top + shift), QPointF(x, bottom + shift));
        }
        p.restore();
    }

    // A dimension line with arrow heads at both ends and its letter beside the middle.
    static void arrow(QPainter& p, QPointF a, QPointF b, const char* letter, QPointF labelOffset) {
        // The line itself is drawn even when a equals b.
        p.drawLine(a, b);
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        // A zero-length line has no direction, so the heads and the letter are skipped rather than
        // dividing by zero.
        if (length <= 0) return;
        const QPointF u = d / length;
        // n is u turned by 90 degrees. Each head stroke goes 6 pixels back along the line and 3
        // pixels to either side of it.
        const QPointF n(-u.y(), u.x());
        constexpr double head = 6;
        // At `a` the head opens toward b, and at `b` it opens toward a, so both heads point
        // outward.
        for (auto [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
            p.drawLine(tip, tip + dir * head + n * (head / 2));
            p.drawLine(tip, tip + dir * head - n * (head / 2));
        }
        // The letter is centred in a 20 x 18 box at the midpoint of the line plus the caller's
        // offset.
        const QPointF mid = (a + b) / 2 + labelOffset;
        p.drawText(QRectF(mid.x() - 10, mid.y() - 9, 20, 18), Qt::AlignCenter, QString::fromLatin1(letter));
    }

    // Fixed at construction; it chooses which case paintEvent draws.
    VesselShape shape_;
};

} // namespace

Form2::Form2(QWidget* parent)
    : common::FrameChild(QStringLiteral("Form2"), QStringLiteral("VESSEL INSULATION"), parent) {
    // Sets the help context of this window to the vessel help topic.
    setHelpContext(kHelpVessel);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form2Client"));
    client->setFont(bodyFont());
    // The client gets a fixed size from the twips constants above, so the layout is not stretched.
    client->setFixedSize(kWindowWidth, kWindowHeight);
    // This must run before the tab chain is built, because it creates Combo1, the buttons and the
    // boxes, and it fills boxes_.
    buildControls(client);
    // Tab order: the shape list, first on screen (the window opens with the focus in it), the
    // twelve boxes in their completeness order, then the buttons.
    QList<QWidget*> chain{Combo1};
    for (common::NumericField* box : boxes_)
        chain << box;
    chain << Command1 << Command2 << Command3 << Command4 << Command5;
    // setTabOrder links each pair of neighbours in turn, giving Combo1 → Text1 … Text13 → Command1
    // … Command5.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // Places the client area in the main frame's window (mdiForm1()).
    placeIn(mdiForm1(), client);
    // Load: the rectangular layout with the results hidden, at the frame's top left corner.
    selectShape(static_cast<int>(VesselShape::Rectangular));
    move(0, 0);
}

void Form2::buildControls(QWidget* client) {
    common::ControlLook look = windowLook();
    // The entry boxes are built without a frame; the rest of the shared window look stays as it
    // is.
    look.entryFrame = false;
    // Creates every table row's widget, stores it in the member that the row names and returns the
    // name index that showResults and missingResultControls search.
    controls_ =
        common::buildControls<Form2, common::Entry<Form2, VesselBoxes>>(*this, kControls, look, client);
    Label15->setAlignment(Qt::AlignCenter);
    Frame3->setFont(bodyFont(true, kResultsTitlePoints));
    // The item positions 0, 1 and 2 are what Combo1_Click matches to Picture1..Picture3 and what
    // readInputs casts to VesselShape. Reordering the items would break both.
    Combo1->addItems({QStringLiteral("Rectangular"), QStringLiteral("Horizontal Cylindrical"),
                      QStringLiteral("Vertical Cylindical")});
    // The layout follows every selection made by code and every pick, also of the entry already chosen.
    common::connectListClick(Combo1, this, [this] { Combo1_Click(); });

    // The pictures are not in kControls. They are made here with the shared picture rectangle, and
    // Combo1_Click decides which one shows.
    Picture1 = new VesselPicture(VesselShape::Rectangular, QStringLiteral("Picture1"), client);
    Picture2 = new VesselPicture(VesselShape::HorizontalCylinder, QStringLiteral("Picture2"), client);
    Picture3 = new VesselPicture(VesselShape::VerticalCylinder, QStringLiteral("Picture3"), client);
    for (QWidget* picture : {Picture1, Picture2, Picture3})
        picture->setGeometry(kPictureRect);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);

    // Entry boxes and result labels in table order.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            boxes_ << this->*std::get<common::NumericField * Form2::*>(row.member);
    // Table order puts each row's loss label before its temperature label: Label21, Label26,
    // Label22, Label27 and so on.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Result) results_ << this->*std::get<QLabel * Form2::*>(row.member);
}
void Form2::selectShape(int index) {
    // Setting the index that is already current raises no change from the list, so in that case
    // the reaction is called directly.
    if (Combo1->currentIndex() == index)
        Combo1_Click();
    else
        Combo1->setCurrentIndex(index); // raises the list's reaction
}

// The reaction first hides every dimension caption and box except Label3, then shows the ones the
// shape uses. Frame3 is hidden, so results from another shape or from older inputs never stay on
// screen.
void Form2::Combo1_Click() {
    const int index = Combo1->currentIndex();
    Picture1->setVisible(index == 0);
    Picture2->setVisible(index == 1);
    Picture3->setVisible(index == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label13, Text1, Text2, Text3})
        w->hide();
    Frame1->show();
    Frame2->show();
    Frame3->hide();
    switch (index) {
    case 0:
        // Rectangular: L, H and W with their own captions. Label13 stays hidden from the loop
        // above.
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Label1, Label2, Label3})
            w->show();
        break;
    case 1:
        // Horizontal cylinder: L and D. Text3 holds D under Label13, and Label3 must be hidden
        // explicitly because the hide loop skips it and Label13 takes its place.
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text3, Label2, Label13})
            w->show();
        Label3->hide();
        break;
    case 2:
        // Vertical cylinder: H and D, again with Text3 under Label13 and Label3 hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Label1, Label13})
            w->show();
        Label3->hide();
        break;
    // An index of -1 (an empty list) leaves every dimension box and every sketch hidden.
    default:
        break;
    }
}

bool Form2::InputsComplete() {
    // The boxes are copied into a QLineEdit list because that is the type the shared check takes.
    // Only shown boxes are tested, so the hidden dimension of a cylinder may stay empty.
    QList<QLineEdit*> order;
    for (common::NumericField* box : boxes_)
        order << box;
    return common::valueInEveryShownField(order);
}

void Form2::clearResults() {
    // Empties the text of all ten result labels.
    for (QLabel* l : results_)
        l->clear();
}

void Form2::Command1_Click() {
    // When a shown box is empty, InputsComplete has already given its message and moved the focus.
    if (!InputsComplete()) return;
    const std::optional<VesselInput> in = readInputs();
    // No VesselInput means that some shown box held text that would not read as a number.
    if (!in) {
        common::showMessage(common::kNoSolutionMessage);
        return;
    }
    VesselResult result;
    {
        // The wait cursor lives only for this block, so it is restored before any message below is
        // shown.
        common::WaitCursor wait;
        result = VesselLosses(*in);
    }
    if (!result.outcome.solved()) {
        // A refusal from the inputs changes nothing; a failure on the way empties the results.
        if (result.outcome.failed()) {
            clearResults();
            Frame3->hide();
        }
        common::showMessage(QString::fromStdString(result.outcome.message));
        return;
    }
    // Row i of the result is written to the labels that kVesselResults[i] names, so result.rows
    // may not hold more rows than kVesselResults has entries.
    Frame3->show();
    for (std::size_t i = 0; i < result.rows.size(); ++i)
        common::showResults(controls_, kVesselResults[i], result.rows[i]);
}

std::vector<std::string_view> Form2::missingResultControls() const {
    // Collects, for every result row, the names its table lists that controls_ lacks, in row
    // order.
    std::vector<std::string_view> missing;
    for (const VesselRowResults& rows : kVesselResults)
        for (std::string_view name : common::missingResultControls(controls_, rows))
            missing.push_back(name);
    return missing;
}

std::optional<VesselInput> Form2::readInputs() const {
    // `read` converts each box and remembers whether any conversion failed; complete() then
    // reports whether every read succeeded.
    common::FieldNumbers read;
    VesselBoxes boxes;
    // Each shown box into the number its row names; the dimension the shape hides is not read.
    for (const Row& row : kControls) {
        if (row.kind != ControlKind::Entry) continue;
        const common::NumericField* box = this->*std::get<common::NumericField * Form2::*>(row.member);
        // A hidden box is never read, so its VesselBoxes member keeps its default value, and the
        // shape's conversion does not use it.
        if (common::isShown(box)) boxes.*row.data.member = read(box);
    }
    if (!read.complete()) return std::nullopt;
    // The list position becomes the VesselShape, which relies on the item order set in
    // buildControls.
    return vesselInput(static_cast<VesselShape>(Combo1->currentIndex()), boxes);
}

void Form2::Command2_Click() {
    // Every box is cleared, including the dimension box the shape hides. The result labels keep
    // their text and are only hidden with Frame3.
    for (common::NumericField* box : boxes_)
        box->setText(QString());
    Frame3->hide();
}

void Form2::Command3_Click() {
    // Writes each box's test value from kVesselTestData, hidden boxes included. The chosen shape
    // and the results are left as they are.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            (this->*std::get<common::NumericField * Form2::*>(row.member))
                ->setText(common::plainText(kVesselTestData.*row.data.member));
}

void Form2::Command4_Click() {
    // Hands the whole window to the save command, which reads the boxes in boxes() order.
    saveVesselFile(*this);
}

void Form2::Command5_Click() {
    // Hands the whole window to the load command, which writes the boxes back in the same order.
    loadVesselFile(*this);
}

} // namespace lisket
