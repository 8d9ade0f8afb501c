/*
 * Builds and runs the multiple-pipes window: six inputs shared by all pipes, a table of pipe rows
 * holding length, valve and flange counts, and the bare and insulated losses of each row and in
 * total. The constructor builds every control from static tables (kControls, kHeadings, and
 * kPipeRow repeated for each of the kPipeRows rows) and collects the entry boxes into boxes_. That
 * list sets the tab order and the order InputsComplete checks. Calculation checks the inputs,
 * reads the boxes through their member pointers into a MultiplePipesInput, runs
 * MultiplePipesLosses, and writes the results through each row's control index and the window's.
 */
#include "form4_multiple_pipes.h"

#include "common/core/shared_texts.h"
#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "lisket/data_file_commands.h"
#include "lisket/engine/input_boxes.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "lisket/window_look.h"

#include <QPalette>

namespace lisket {
namespace {

// Client area 12000 x 7350 twips: the window fits the frame's client area below its banner.
constexpr int kWindowWidth = 800;
// Both pixel sizes are the twip sizes divided by 15, as 12000 / 15 = 800 and 7350 / 15 = 490.
constexpr int kWindowHeight = 490;

// An input box's row data: the input it holds, which "Input test data" also writes, its check on
// leaving, and the pattern its test value shows in where it keeps a trailing zero ("0.90").
struct InputBox : common::Entry<Form4, MultiplePipesInput> {
    // Null means the test value is written with plainText; "0.00" is given only to the emissivity
    // box, so a value such as 0.9 shows as "0.90".
    const char* testPattern = nullptr;
};
using Row = common::Control<Form4, InputBox>;
using common::ControlKind;
using common::row;

// The input box of `row` holding `member`.
Row holding(Row row, double MultiplePipesInput::*member, const char* testPattern = nullptr) {
    // The same row table drives building, reading, test filling and saving, so this member pointer
    // is the only link between a box and its field in MultiplePipesInput.
    row.data.member = member;
    row.data.testPattern = testPattern;
    return row;
}

// "INPUT DATA" (the tab and data-file order), "RESULTS" with the totals, the buttons below it,
// then the frame of the pipe table.
const auto kControls = std::to_array<Row>({
    row(KEPT(Form4, Frame2), ControlKind::Frame, "INPUT DATA", {150, 60, 6450, 2340}),
    {{}, ControlKind::Caption, "", "Ambient Temperature (Tout) [oC]", {120, 360, 4500, 270}, &Form4::Frame2},
    holding(row(KEPT(Form4, Text11), ControlKind::Entry, "", {4770, 360, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::Tout),
    {{}, ControlKind::Caption, "", "Fluid Temperature (T1) [oC]", {120, 675, 4500, 270}, &Form4::Frame2},
    holding(row(KEPT(Form4, Text12), ControlKind::Entry, "", {4770, 675, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::T1),
    {{},
     ControlKind::Caption,
     "",
     "Thickness of Insulation (delta)  [mm]",
     {120, 990, 4500, 270},
     &Form4::Frame2},
    holding(row(KEPT(Form4, Text13), ControlKind::Entry, "", {4770, 990, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::delta),
    {{},
     ControlKind::Caption,
     "",
     "Insulation Thermal Conductivity (k) [W/(m K)]",
     {120, 1305, 4500, 270},
     &Form4::Frame2},
    holding(row(KEPT(Form4, Text14), ControlKind::Entry, "", {4770, 1305, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::k),
    {{},
     ControlKind::Caption,
     "",
     "Emissivity of Outside Surface (e) [-]",
     {120, 1620, 4500, 270},
     &Form4::Frame2},
    holding(row(KEPT(Form4, Text15), ControlKind::Entry, "", {4770, 1620, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::e, "0.00"),
    {{}, ControlKind::Caption, "", "Wind Coefficinent (WC) [-]", {120, 1935, 4500, 270}, &Form4::Frame2},
    holding(row(KEPT(Form4, Text16), ControlKind::Entry, "", {4770, 1935, 1350, 270}, &Form4::Frame2),
            &MultiplePipesInput::WC),
    row(KEPT(Form4, Frame3), ControlKind::Frame, "RESULTS", {6750, 60, 5100, 1260}),
    row(KEPT(Form4, Label14), ControlKind::Caption, "Total Losses of Bare Pipes [kW]", {120, 390, 3540, 270},
        &Form4::Frame3),
    row(KEPT(Form4, Label15), ControlKind::Caption, "Total Losses of Insulated  Pipes [kW]",
        {120, 810, 3540, 270}, &Form4::Frame3),
    row(KEPT(Form4, Label20), ControlKind::Result, "", {3810, 390, 1170, 270}, &Form4::Frame3),
    row(KEPT(Form4, Label21), ControlKind::Result, "", {3810, 810, 1170, 270}, &Form4::Frame3),
    row(KEPT(Form4, Command1), ControlKind::Button, "Calculation", {6750, 1440, 1620, 420}),
    row(KEPT(Form4, Command3), ControlKind::Button, "Clear data", {8490, 1440, 1620, 420}),
    row(KEPT(Form4, Command4), ControlKind::Button, "Input test data", {10230, 1440, 1620, 420}),
    row(KEPT(Form4, Command5), ControlKind::Button, "Save to file", {8490, 1950, 1620, 420}),
    row(KEPT(Form4, Command6), ControlKind::Button, "Load from file", {10230, 1950, 1620, 420}),
    row(KEPT(Form4, Frame1), ControlKind::Frame, "INPUT PIPE DATA", {150, 2460, 11700, 4830}),
});

// The pipe table's column headings.
const auto kHeadings = std::to_array<common::Control<Form4>>({
    {{}, ControlKind::Caption, "", "NO [mm]", {150, 300, 900, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "OD [mm]", {1140, 300, 1050, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "Lenght of Pipes [m]", {2280, 300, 1650, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "Number of Valves", {4020, 300, 1650, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "Number of Flanges", {5760, 300, 1650, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "Bare Pipe Losses [W]", {7500, 300, 1950, 450}, &Form4::Frame1},
    {{}, ControlKind::Caption, "", "Insulated Pipe Losses [W]", {9540, 300, 2010, 450}, &Form4::Frame1},
});

// One pipe row at the first row's place; row r stands kPipeRowStepTwips * r lower, and its control
// names carry the control-array index ("Text3(13)"). The two captions take the row's sizes; each box
// holds an input of the row's run.
using PipeControl = common::Control<Form4::PipeRow, common::Entry<Form4::PipeRow, PipeRunInput>>;
// The first row's cells sit at top 810 twips inside Frame1, so the third row (r = 2) sits at 810 +
// 2 * 300 = 1410.
constexpr int kPipeRowStepTwips = 300;

// The box of a pipe row holding `member` of its run.
PipeControl holding(PipeControl row, double PipeRunInput::*member) {
    row.data.member = member;
    return row;
}

// The template for one pipe row: the two captions get the row's nominal size and outside diameter,
// the three boxes hold L, Nv and Nf, and the two results show bare and insulated losses.
const auto kPipeRow = std::to_array<PipeControl>({
    row(KEPT(Form4::PipeRow, Label18), ControlKind::Caption, "", {210, 810, 780, 270}),
    row(KEPT(Form4::PipeRow, Label19), ControlKind::Caption, "", {1200, 810, 930, 270}),
    holding(row(KEPT(Form4::PipeRow, Text3), ControlKind::Entry, "", {2340, 810, 1530, 270}),
            &PipeRunInput::L),
    holding(row(KEPT(Form4::PipeRow, Text4), ControlKind::Entry, "", {4080, 810, 1530, 270}),
            &PipeRunInput::Nv),
    holding(row(KEPT(Form4::PipeRow, Text5), ControlKind::Entry, "", {5820, 810, 1530, 270}),
            &PipeRunInput::Nf),
    row(KEPT(Form4::PipeRow, Label16), ControlKind::Result, "", {7560, 810, 1830, 270}),
    row(KEPT(Form4::PipeRow, Label17), ControlKind::Result, "", {9600, 810, 1890, 270}),
});

} // namespace

Form4::Form4(QWidget* parent)
    : common::FrameChild(QStringLiteral("Form4"), QStringLiteral("PART OF INSULATION"), parent) {
    setHelpContext(kHelpMultiplePipes);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form4Client"));
    client->setFont(bodyFont());
    client->setFixedSize(kWindowWidth, kWindowHeight);
    // This must run before the tab-order loop, because buildControls is what fills boxes_.
    buildControls(client);
    // Tab order: the six inputs, then each row's length, valves, flanges.
    for (int i = 1; i < boxes_.size(); ++i)
        setTabOrder(boxes_[i - 1], boxes_[i]);
    // The client is placed in the main frame first, and the window is then moved to the frame's
    // top left corner.
    placeIn(mdiForm1(), client);
    move(0, 0); // Load: top left corner of the frame
}

void Form4::buildControls(QWidget* client) {
    const common::ControlLook look = windowLook();
    controls_ = common::buildControls<Form4, InputBox>(*this, kControls, look, client);
    // Entry rows are appended in kControls order, so boxes_[0..5] are always the six window
    // inputs; InputsComplete and the tab order depend on this prefix.
    for (const Row& row : kControls)
        if (row.kind == ControlKind::Entry)
            boxes_ << this->*std::get<common::NumericField * Form4::*>(row.member);

    common::ControlLook headingLook = look;
    headingLook.font = bodyFont(true);
    headingLook.captionAlignment = Qt::AlignCenter;
    headingLook.captionWordWrap = true;
    controls_.add(common::buildControls<Form4, common::NoData>(*this, kHeadings, headingLook));

    common::ControlLook rowLook = look;
    rowLook.captionAlignment = Qt::AlignCenter;
    for (int r = 0; r < kPipeRows; ++r) {
        const int index = kFirstPipeRow + r;
        const PipeRowSize& size = kPipeRowSizes[static_cast<std::size_t>(r)];
        // The built names such as "Text3(13)" live in these byte arrays, and each cell's name
        // pointer is aimed at one of them, so the arrays must stay alive through the buildControls
        // call below.
        std::array<QByteArray, kPipeRow.size()> names;
        std::array<PipeControl, kPipeRow.size()> cells = kPipeRow;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            names[c] = QStringLiteral("%1(%2)").arg(QString::fromLatin1(cells[c].name)).arg(index).toLatin1();
            cells[c].name = names[c].constData();
            cells[c].place.top += r * kPipeRowStepTwips;
        }
        // Only the first two cells are captions, so they take the row's size texts in place of the
        // template's empty captions.
        cells[0].caption = size.nominalCaption;
        cells[1].caption = size.odCaption;
        PipeRow& row = rows_[static_cast<std::size_t>(r)];
        const common::ControlIndex built =
            common::buildControls<PipeRow, common::Entry<PipeRow, PipeRunInput>>(row, cells, rowLook, Frame1);
        for (std::size_t c = 0; c < cells.size(); ++c)
            row.controls.keep(kPipeRow[c].name, common::controlOf(built, cells[c].name));
        controls_.add(built);
        boxes_ << row.Text3 << row.Text4 << row.Text5;
    }

    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form4::Command6_Click);
}

bool Form4::InputsComplete() {
    common::LeaveGuard::Suspend unchecked; // focus moves here run no leave check
    const common::Message message = common::kInputValueMessage;
    // The six window inputs must all be filled; the first empty one gets the message and the
    // focus, and the pipe rows are not checked.
    for (int i = 0; i < 6; ++i) {
        if (!boxes_[i]->text().isEmpty()) continue;
        common::showMessage(message);
        boxes_[i]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    bool complete = true;
    for (const PipeRow& row : rows_) {
        const std::array<common::NumericField*, 3> cells{row.Text3, row.Text4, row.Text5};
        // A wholly empty row is unused and passes. In a partly filled row, the first empty box of
        // the three gets the message and the focus, and the check goes on to the following rows.
        if (cells[0]->text().isEmpty() && cells[1]->text().isEmpty() && cells[2]->text().isEmpty()) continue;
        for (common::NumericField* cell : cells) {
            if (!cell->text().isEmpty()) continue;
            common::showMessage(message);
            cell->setFocus(Qt::OtherFocusReason);
            complete = false;
            break;
        }
    }
    return complete;
}

void Form4::Command1_Click() {
    if (!InputsComplete()) return;
    // Every box is read first, and read.complete() is checked once after all of them, so a box
    // that cannot be read stops the run before the engine is called.
    common::FieldNumbers read;
    MultiplePipesInput in;
    for (const Row& input : kControls)
        if (input.kind == ControlKind::Entry)
            in.*input.data.member = read(this->*std::get<common::NumericField * Form4::*>(input.member));
    for (int r = 0; r < kPipeRows; ++r) {
        const PipeRow& row = rows_[static_cast<std::size_t>(r)];
        // Once InputsComplete has passed, an empty length means the whole row is empty, so its
        // in.rows entry keeps its default value.
        if (row.Text3->text().isEmpty()) continue; // skipped rows keep their labels
        PipeRunInput run;
        for (const PipeControl& cell : kPipeRow)
            if (cell.kind == ControlKind::Entry)
                run.*cell.data.member = read(row.*std::get<common::NumericField * PipeRow::*>(cell.member));
        in.rows[static_cast<std::size_t>(r)] = run;
    }
    if (!read.complete()) {
        common::showMessage(common::kNoSolutionMessage);
        return;
    }
    MultiplePipesResult result;
    {
        common::WaitCursor wait;
        // The wait cursor covers only the computation, so it is gone before any message box
        // appears.
        result = MultiplePipesLosses(in);
    }
    if (!result.outcome.solved()) {
        // A refusal from the inputs changes nothing; a failure on the way empties the results.
        if (result.outcome.failed()) {
            // Only rows with a length were sent to the engine, so only their results are cleared;
            // empty rows already have none.
            for (const PipeRow& row : rows_) {
                if (row.Text3->text().isEmpty()) continue;
                row.Label16->clear();
                row.Label17->clear();
            }
            Label20->clear();
            Label21->clear();
        }
        common::showMessage(QString::fromStdString(result.outcome.message));
        return;
    }
    for (int r = 0; r < kPipeRows; ++r) {
        const auto& computed = result.rows[static_cast<std::size_t>(r)];
        // Rows for which the engine returned no result keep their labels as they are.
        if (!computed) continue;
        common::showResults(rows_[static_cast<std::size_t>(r)].controls, kPipeRunResults, *computed);
    }
    // The totals go through the window's own index, whose names come from kPipeTotalResults, after
    // the per-row results.
    common::showResults(controls_, kPipeTotalResults, result);
}

std::vector<std::string_view> Form4::missingResultControls() const {
    // Names are gathered from the window index and then from every row's index, so a name missing
    // in several rows is listed once for each of those rows.
    std::vector<std::string_view> missing = common::missingResultControls(controls_, kPipeTotalResults);
    for (const PipeRow& row : rows_)
        for (std::string_view name : common::missingResultControls(row.controls, kPipeRunResults))
            missing.push_back(name);
    return missing;
}

void Form4::Command3_Click() {
    // All boxes are emptied, including the six inputs. The row captions with the pipe sizes are
    // kept.
    for (common::NumericField* box : boxes_)
        box->setText(QString());
    for (const PipeRow& row : rows_) {
        row.Label16->clear();
        row.Label17->clear();
    }
    Label20->clear();
    Label21->clear();
}

void Form4::Command4_Click() {
    // Clearing first leaves any row without test data empty, rather than keeping what the user
    // typed there.
    Command3_Click();
    const MultiplePipesInput& test = kMultiplePipesTestData;
    for (const Row& input : kControls) {
        if (input.kind != ControlKind::Entry) continue;
        // The value is taken from the test data through the same member pointer that Calculation
        // uses to write it back.
        const double value = test.*input.data.member;
        (this->*std::get<common::NumericField * Form4::*>(input.member))
            ->setText(input.data.testPattern ? common::fmt(value, input.data.testPattern)
                                             : common::plainText(value));
    }
    for (int r = 0; r < kPipeRows; ++r) {
        // Only rows holding a test run are filled; the others stay empty from the clear above.
        const std::optional<PipeRunInput>& run = test.rows[static_cast<std::size_t>(r)];
        if (!run) continue;
        for (const PipeControl& cell : kPipeRow)
            if (cell.kind == ControlKind::Entry)
                (rows_[static_cast<std::size_t>(r)].*std::get<common::NumericField * PipeRow::*>(cell.member))
                    ->setText(common::plainText(*run.*cell.data.member));
    }
}

void Form4::Command5_Click() {
    // Saving goes through the shared data-file command for this window, which reads the boxes from
    // this Form4.
    saveMorePipesFile(*this);
}

void Form4::Command6_Click() {
    // Loading goes through the matching data-file command, which writes the file's values into
    // this Form4's boxes.
    loadMorePipesFile(*this);
}

} // namespace lisket
