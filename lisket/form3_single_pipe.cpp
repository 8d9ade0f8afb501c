/*
 * Builds the single-pipe heat-loss window from the table kControls. Each row names a member
 * control, its kind, caption, twips place and frame, and each entry row also names the
 * SinglePipeBoxes number it holds and its check. The size list fills D1 and D2 from
 * kStandardPipeSizes, and its custom entry empties them. The D1 and D2 boxes check their order
 * against each other. Calculation reads every entry box, runs SinglePipeLosses and writes each row
 * through kSinglePipeResults. Diagram hands the work to the Form5 table window. closing_ marks the
 * window as going away from the start of its close.
 */
#include "lisket/form3_single_pipe.h"

#include "common/core/shared_texts.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "lisket/engine/input_boxes.h"
#include "lisket/engine/pipe_loss.h"
#include "lisket/engine/standard_pipe_size.h"
#include "lisket/form5_diagram_table.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "lisket/navigation.h"
#include "lisket/window_look.h"

#include <QCloseEvent>
#include <QPainter>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

namespace lisket {
namespace {

// These are the texts that the order checks on the D1 and D2 rows give when a box is left with the
// two diameters in the wrong relation.
const char* const kD1AboveD2 = "Pipe nominal diameter must be less then pipe outside diameter!";
const char* const kD2BelowD1 = "Pipe outside diameter must be greater then pipe nominam diameter!";

// An entry box's row data: the number of the boxes it holds, which "Input test data" also writes,
// and its check on leaving.
using Row = common::Control<Form3, common::Entry<Form3, SinglePipeBoxes>>;
using common::ControlKind;
using common::heading;
using common::hidden;
using common::Relation;
using common::row;

// The entry box of `row` holding `member`, with its check.
Row holding(Row row, double SinglePipeBoxes::*member,
            common::EntryCheck<Form3> check = common::numbersOnly()) {
    // The check here is an EntryCheck<Form3> rather than a plain test, because the order checks
    // must read the other diameter box of the same window.
    row.data = {member, check};
    return row;
}

// The size list; "Pipe" with D1 and D2, "Input Data", "Thickness of Insulation" (the completeness
// order); "Results", hidden until a calculation, with the heat losses and surface temperatures;
// the buttons at the right edge, top to bottom.
const auto kControls = std::to_array<Row>({
    heading(Row{&Form3::comboCaption,
                ControlKind::Caption,
                "",
                "Nominal pipe diameter, mm(inch):",
                {3630, 150, 4500, 330}},
            Qt::AlignRight | Qt::AlignVCenter),
    row(KEPT(Form3, Combo1), ControlKind::List, "", {8250, 150, 2100, 330}),
    row(KEPT(Form3, Frame4), ControlKind::Frame, "Pipe", {3630, 570, 7920, 1050}),
    {{}, ControlKind::Caption, "", "Pipe nominal diameter (D1) [mm]", {120, 360, 5580, 270}, &Form3::Frame4},
    // The diameters in order: D1 not above D2 while D2 holds a number, and the other way round.
    holding(row(KEPT(Form3, Text1), ControlKind::Entry, "", {5820, 360, 1200, 270}, &Form3::Frame4),
            &SinglePipeBoxes::D1, common::order(&Form3::Text2, Relation::NotAbove, kD1AboveD2)),
    {{}, ControlKind::Caption, "", "Pipe outside diameter (D2) [mm]", {120, 690, 5580, 270}, &Form3::Frame4},
    holding(row(KEPT(Form3, Text2), ControlKind::Entry, "", {5820, 690, 1200, 270}, &Form3::Frame4),
            &SinglePipeBoxes::D2, common::order(&Form3::Text1, Relation::NotBelow, kD2BelowD1)),
    row(KEPT(Form3, Frame1), ControlKind::Frame, "Input Data", {3630, 1680, 7920, 1890}),
    {{}, ControlKind::Caption, "", "Fluid Temperature (T1) [oC]", {120, 360, 5580, 270}, &Form3::Frame1},
    holding(row(KEPT(Form3, Text3), ControlKind::Entry, "", {5820, 360, 1200, 270}, &Form3::Frame1),
            &SinglePipeBoxes::T1),
    {{}, ControlKind::Caption, "", "Ambient Temperature (Tout) [oC]", {120, 660, 5580, 270}, &Form3::Frame1},
    holding(row(KEPT(Form3, Text4), ControlKind::Entry, "", {5820, 660, 1200, 270}, &Form3::Frame1),
            &SinglePipeBoxes::Tout),
    {{},
     ControlKind::Caption,
     "",
     "Insulation Thermal Conductivity (k) [W/(m K)]",
     {120, 960, 5580, 270},
     &Form3::Frame1},
    holding(row(KEPT(Form3, Text5), ControlKind::Entry, "", {5820, 960, 1200, 270}, &Form3::Frame1),
            &SinglePipeBoxes::k),
    {{},
     ControlKind::Caption,
     "",
     "Emissivity of Outside Surface (e) [-]",
     {120, 1260, 5580, 270},
     &Form3::Frame1},
    holding(row(KEPT(Form3, Text6), ControlKind::Entry, "", {5820, 1260, 1200, 270}, &Form3::Frame1),
            &SinglePipeBoxes::e),
    {{}, ControlKind::Caption, "", "Wind Coefficinent (WC) [-]", {120, 1560, 5580, 270}, &Form3::Frame1},
    holding(row(KEPT(Form3, Text7), ControlKind::Entry, "", {5820, 1560, 1200, 270}, &Form3::Frame1),
            &SinglePipeBoxes::WC),
    row(KEPT(Form3, Frame2), ControlKind::Frame, "Thickness of Insulation", {3630, 3630, 2670, 2190}),
    {{}, ControlKind::Caption, "Label3", "tins1 [mm]", {90, 420, 1140, 270}, &Form3::Frame2},
    holding(row(KEPT(Form3, Text10), ControlKind::Entry, "", {1350, 420, 960, 270}, &Form3::Frame2),
            &SinglePipeBoxes::tins1),
    {{}, ControlKind::Caption, "Label9", "tins2 [mm]", {90, 750, 1140, 270}, &Form3::Frame2},
    holding(row(KEPT(Form3, Text11), ControlKind::Entry, "", {1350, 750, 960, 270}, &Form3::Frame2),
            &SinglePipeBoxes::tins2),
    {{}, ControlKind::Caption, "Label12", "tins3 [mm]", {90, 1080, 1140, 270}, &Form3::Frame2},
    holding(row(KEPT(Form3, Text12), ControlKind::Entry, "", {1350, 1080, 960, 270}, &Form3::Frame2),
            &SinglePipeBoxes::tins3),
    {{}, ControlKind::Caption, "Label11(0)", "tins4 [mm]", {90, 1410, 1140, 270}, &Form3::Frame2},
    holding(row(KEPT(Form3, Text13), ControlKind::Entry, "", {1350, 1410, 960, 270}, &Form3::Frame2),
            &SinglePipeBoxes::tins4),
    {{}, ControlKind::Caption, "Label11(1)", "tins5 [mm]", {90, 1740, 1140, 270}, &Form3::Frame2},
    holding(row(KEPT(Form3, Text14), ControlKind::Entry, "", {1350, 1740, 960, 270}, &Form3::Frame2),
            &SinglePipeBoxes::tins5),
    hidden(row(KEPT(Form3, Frame3), ControlKind::Frame, "Results", {6390, 3630, 5160, 2190})),
    {&Form3::surfaceHeading,
     ControlKind::Caption,
     "",
     "Tsurface [oC]",
     {3930, 390, 1170, 270},
     &Form3::Frame3},
    {{},
     ControlKind::Caption,
     "Label10",
     "Heat Loss (bare pipe) [W/m]",
     {120, 660, 2700, 240},
     &Form3::Frame3},
    row(KEPT(Form3, Label18), ControlKind::Result, "", {2910, 660, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label24), ControlKind::Result, "", {4050, 660, 930, 240}, &Form3::Frame3),
    {{}, ControlKind::Caption, "Label13", "Heat Loss (tins1) [W/m]", {120, 900, 2700, 240}, &Form3::Frame3},
    row(KEPT(Form3, Label19), ControlKind::Result, "", {2910, 900, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label25), ControlKind::Result, "", {4050, 900, 930, 240}, &Form3::Frame3),
    {{}, ControlKind::Caption, "Label14", "Heat Loss (tins2) [W/m]", {120, 1140, 2700, 240}, &Form3::Frame3},
    row(KEPT(Form3, Label20), ControlKind::Result, "", {2910, 1140, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label26), ControlKind::Result, "", {4050, 1140, 930, 240}, &Form3::Frame3),
    {{}, ControlKind::Caption, "Label15", "Heat Loss (tins3) [W/m]", {120, 1380, 2700, 240}, &Form3::Frame3},
    row(KEPT(Form3, Label21), ControlKind::Result, "", {2910, 1380, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label27), ControlKind::Result, "", {4050, 1380, 930, 240}, &Form3::Frame3),
    {{},
     ControlKind::Caption,
     "Label16(0)",
     "Heat Loss (tins4) [W/m]",
     {120, 1620, 2700, 240},
     &Form3::Frame3},
    row(KEPT(Form3, Label22), ControlKind::Result, "", {2910, 1620, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label28), ControlKind::Result, "", {4050, 1620, 930, 240}, &Form3::Frame3),
    {{},
     ControlKind::Caption,
     "Label16(1)",
     "Heat Loss (tins5) [W/m]",
     {120, 1860, 2700, 240},
     &Form3::Frame3},
    row(KEPT(Form3, Label23), ControlKind::Result, "", {2910, 1860, 1050, 240}, &Form3::Frame3),
    row(KEPT(Form3, Label29), ControlKind::Result, "", {4050, 1860, 930, 240}, &Form3::Frame3),
    row(KEPT(Form3, Command1), ControlKind::Button, "Calculation", {11790, 240, 1770, 600}),
    row(KEPT(Form3, Command2), ControlKind::Button, "Diagram", {11790, 1170, 1770, 600}),
    row(KEPT(Form3, Command3), ControlKind::Button, "Clear data", {11790, 2100, 1770, 600}),
    row(KEPT(Form3, Command4), ControlKind::Button, "Input test data", {11790, 3030, 1770, 600}),
    row(KEPT(Form3, Command5), ControlKind::Button, "Save to file", {11790, 3960, 1770, 600}),
    row(KEPT(Form3, Command6), ControlKind::Button, "Load from file", {11790, 4890, 1770, 600}),
});

// Client area 13680 x 5880 twips.
constexpr QSize kClientSize(912, 392);
// This is a distance in twips, turned into pixels with twipsToPx in the constructor. kClientSize
// above is 13680 / 15 = 912 by 5880 / 15 = 392 pixels.
constexpr int kPlaceTwips = 200;
// The sketch fills the left column up to x = 232. The frames start at 3630 twips, which is 242
// pixels.
constexpr QRect kPictureRect(8, 8, 224, 376);

// Cross-section of the insulated pipe with D1, D2, D3, hin and hout marked.
class PipeSketch : public QWidget {
  public:
    // No auto-fill is set, so paintEvent paints the white background itself.
    explicit PipeSketch(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));

        // All radii follow the width. At width 224, r3 = 89.6, r2 = 49.28 and r1 ≈ 40.41, with the
        // centre at (112, 165.44).
        const QPointF c(width() / 2.0, height() * 0.44);
        const double r3 = width() * 0.40;
        const double r2 = r3 * 0.55;
        const double r1 = r2 * 0.82;
        // The circles are drawn from the outside in, so the insulation, the pipe wall and the bore
        // each paint over the one before.
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(250, 220, 110));
        p.drawEllipse(c, r3, r3);
        p.setBrush(QColor(140, 144, 152));
        p.drawEllipse(c, r2, r2);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(c, r1, r1);

        // Diameter lines D1, D2 and D3 below the section.
        p.setFont(bodyFont(true));
        const auto dims = std::to_array<std::pair<double, QString>>(
            {{r1, QStringLiteral("D1")}, {r2, QStringLiteral("D2")}, {r3, QStringLiteral("D3")}});
        // The first dimension line lies 22 pixels below the outer circle, at about y = 277 for the
        // sizes above, and each next line is 24 pixels lower, which keeps all three inside the
        // 376-pixel height.
        double y = c.y() + r3 + 22;
        for (const auto& [radius, name] : dims) {
            p.setPen(QPen(QColor(0, 0, 128), 1));
            p.drawLine(QPointF(c.x() - radius, y), QPointF(c.x() + radius, y));
            p.drawLine(QPointF(c.x() - radius, y - 4), QPointF(c.x() - radius, y + 4));
            p.drawLine(QPointF(c.x() + radius, y - 4), QPointF(c.x() + radius, y + 4));
            p.drawText(QRectF(c.x() - 20, y - 16, 40, 14), Qt::AlignCenter, name);
            // Dotted leaders run from the section's centre height down to each dimension line at
            // ±radius.
            p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
            p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() - radius, y));
            p.drawLine(QPointF(c.x() + radius, c.y()), QPointF(c.x() + radius, y));
            y += 24;
        }

        // hin inside the pipe, hout outside the insulation.
        p.setPen(QPen(QColor(196, 30, 30), 1.5));
        p.drawText(QRectF(c.x() - 30, c.y() - 10, 60, 20), Qt::AlignCenter, QStringLiteral("hin"));
        // The hout leader runs diagonally up-right from 0.72·√2 ≈ 1.02·r3 to √2·r3 from the
        // centre, so it starts just outside the insulation's outer edge.
        const QPointF from(c.x() + r3 * 0.72, c.y() - r3 * 0.72);
        const QPointF to(c.x() + r3 * 1.0, c.y() - r3 * 1.0);
        p.drawLine(from, to);
        p.drawText(QRectF(to.x() - 34, to.y() - 20, 44, 16), Qt::AlignCenter, QStringLiteral("hout"));
    }
};

} // namespace

Form3::Form3(QWidget* parent) : common::FrameChild("Form3", "SINGLE PIPES", parent) {
    // Sets the help context of this window to the single-pipe help topic.
    setHelpContext(kHelpSinglePipe);
    auto* client = new QWidget(this);
    client->setObjectName("Form3Client");
    client->setFixedSize(kClientSize);
    client->setFont(bodyFont());

    // The sketch is not in kControls and is created here, before the table's widgets.
    Picture1 = new PipeSketch(client);
    Picture1->setGeometry(kPictureRect);
    buildControls(client);

    // Tab order: the size list, first on screen (the window opens with the focus in it), then D1,
    // D2, T1, Tout, k, e, WC, tins1..tins5, "Diagram", "Calculation" and the other buttons.
    QWidget* previous = nullptr;
    QList<QWidget*> chain{Combo1};
    // inputBoxes() gives the twelve boxes in table order: D1, D2, T1, Tout, k, e, WC,
    // tins1..tins5.
    for (QLineEdit* box : inputBoxes())
        chain << box;
    chain << Command2 << Command1 << Command3 << Command4 << Command5 << Command6;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }

    // Places the client area in the main frame's window (mdiForm1()).
    placeIn(mdiForm1(), client); // fixed single border: not resizable
    // Load: 200 twips from the left and top of the frame's client area, "Custom" selected.
    const int place = common::twipsToPx(kPlaceTwips);
    move(place, place);
    // Only `activated` is connected to the list, and that signal comes from user picks, not from
    // setCurrentIndex. The reaction is therefore called by hand, and it empties D1 and D2 for the
    // custom entry.
    Combo1->setCurrentIndex(kCustomPipeSize);
    Combo1_Click();
}

// Closing activates the next child window at once, while the closed one is deleted only later:
// from the start of the close on, the other windows no longer find it.
void Form3::closeEvent(QCloseEvent* event) {
    // The flag is set before the base close runs, so code reached during the close already sees
    // it. It is then reset to whether the close was accepted, so an ignored close leaves the
    // window findable again.
    closing_ = true;
    QMdiSubWindow::closeEvent(event);
    closing_ = event->isAccepted();
}

void Form3::buildControls(QWidget* client) {
    common::ControlLook look = windowLook();
    // Result labels are built without a frame, and entry boxes without their frame.
    look.result.frame = QFrame::NoFrame;
    look.entryFrame = false;
    controls_ =
        common::buildControls<Form3, common::Entry<Form3, SinglePipeBoxes>>(*this, kControls, look, client);
    surfaceHeading->setAlignment(Qt::AlignCenter);
    Frame3->setFont(bodyFont(true, kResultsTitlePoints));
    // Items are added in array order, so a list index is also the kStandardPipeSizes index that
    // Combo1_Click reads.
    for (const StandardPipeSize& size : kStandardPipeSizes)
        Combo1->addItem(QString::fromUtf8(size.caption));
    // activated fires on every user pick, including a pick of the entry already chosen, so
    // choosing a size again rewrites D1 and D2.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { saveSinglePipeFile(*this); });
    connect(Command6, &QPushButton::clicked, this, [this] { loadSinglePipeFile(*this); });
}

QList<QLineEdit*> Form3::inputBoxes() const {
    // The list is rebuilt from the table on each call, so it always follows the table order.
    QList<QLineEdit*> boxes;
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            boxes << this->*std::get<common::NumericField * Form3::*>(row.member);
    return boxes;
}

QList<QLabel*> Form3::resultLabels() const {
    // Table order puts each row's loss label before its temperature label: Label18, Label24,
    // Label19, Label25 and so on.
    QList<QLabel*> labels;
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Result) labels << this->*std::get<QLabel * Form3::*>(row.member);
    return labels;
}

std::vector<std::string_view> Form3::missingResultControls() const {
    // Collects, for every result row, the names its table lists that controls_ lacks, in row
    // order.
    std::vector<std::string_view> missing;
    for (const PipeRowResults& rows : kSinglePipeResults)
        for (std::string_view name : common::missingResultControls(controls_, rows))
            missing.push_back(name);
    return missing;
}

bool Form3::InputsComplete() {
    // Every box here is always shown, so all twelve must hold text.
    return common::valueInEveryShownField(inputBoxes());
}

void Form3::Combo1_Click() {
    const int entry = Combo1->currentIndex();
    // Any index at or below kCustomPipeSize, including -1 for an empty list, and any index past
    // the table, empties D1 and D2 instead of indexing the table.
    if (entry <= kCustomPipeSize || entry >= static_cast<int>(kStandardPipeSizes.size())) {
        Text1->setText(QString());
        Text2->setText(QString());
        return;
    }
    const StandardPipeSize& size = kStandardPipeSizes[static_cast<size_t>(entry)];
    // D1 is written with QString::number and D2 through plainText, the same formatter the test
    // data uses.
    Text1->setText(QString::number(size.D1_mm));
    Text2->setText(common::plainText(size.D2_mm));
}

void Form3::Command3_Click() {
    // Choosing the custom entry and running the reaction empties D1 and D2, which is why the loop
    // skips the first two boxes.
    Combo1->setCurrentIndex(kCustomPipeSize);
    Combo1_Click();
    for (QLineEdit* box : inputBoxes().mid(2))
        box->setText(QString());
    // Results are hidden, not emptied: the labels keep their text until the next calculation
    // overwrites it.
    Frame3->hide();
}

// The list's test entry writes D1 and D2; the rows then write every box's test value (D1 and D2
// as the list wrote them).
void Form3::Command4_Click() {
    // Calls the reaction directly for the same reason as the constructor: setCurrentIndex does not
    // raise `activated`.
    Combo1->setCurrentIndex(kSinglePipeTestSize);
    Combo1_Click();
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            (this->*std::get<common::NumericField * Form3::*>(row.member))
                ->setText(common::plainText(kSinglePipeTestData.*row.data.member));
}

void Form3::clearResults() {
    // Clears every result label and, unlike Command3_Click, also hides Frame3.
    for (QLabel* l : resultLabels())
        l->clear();
    Frame3->hide();
}

void Form3::Command1_Click() {
    if (!InputsComplete()) return;
    common::FieldNumbers read;
    SinglePipeBoxes boxes;
    // Every entry row is read, since this window hides none of its boxes.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            boxes.*row.data.member = read(this->*std::get<common::NumericField * Form3::*>(row.member));
    // The input is built before the completeness test, but it is only used once every box has been
    // read as a number.
    const SinglePipeInput in = singlePipeInput(boxes);
    if (!read.complete()) {
        common::showMessage(common::kNoSolutionMessage, common::kErrorTitle, common::MsgIcon::Critical);
        return;
    }

    const SinglePipeResult result = SinglePipeLosses(in);
    if (!result.outcome.solved()) {
        // A refusal from the inputs changes nothing; a failure on the way empties the results.
        if (result.outcome.failed()) clearResults();
        common::showMessage(QString::fromStdString(result.outcome.message), common::kErrorTitle,
                            common::MsgIcon::Critical);
        return;
    }
    // Row i goes to the labels that kSinglePipeResults[i] names, and Frame3 is shown only after
    // all rows are written.
    for (std::size_t i = 0; i < result.rows.size(); ++i)
        common::showResults(controls_, kSinglePipeResults[i], result.rows[i]);
    Frame3->show();
}

void Form3::Command2_Click() {
    // The inputs must be complete before the table window is asked for anything, and the wait
    // cursor stays until this method returns.
    if (!InputsComplete()) return;
    const common::WaitCursor hourglass;
    // The table is written only when all its rows succeed, the export only after the table.
    Form5& worker = form5();
    // Form5::Command1_Click reports whether its table was written; when it was not, no export
    // follows.
    if (!worker.Command1_Click()) return;
    worker.Command2_Click();
}

} // namespace lisket
