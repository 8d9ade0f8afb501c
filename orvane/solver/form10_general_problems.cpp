/*
 * Builds the dialog that lists the 21 general problems: a table whose rows mark which two of the
 * seven quantities each problem seeks, and a column of numbered tiles beside it. The constructor
 * builds the heading, table and tiles from static control rows and gathers the tiles in problem
 * order into tiles_. It then lets placeProblemTable fit the table to that column, and only after
 * that derives the dialog's fixed size and the heading's width from the table's and last tile's
 * geometry. A tile click hands its number to openGeneralProblem, and tile() maps 1..21 back to a
 * tile.
 */
#include "form10_general_problems.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"

#include <array>
#include <variant>

namespace orvane {

namespace {

// Tiles in one column, tile "1" at the top, tile "21" at the bottom.
constexpr int kTileXTwips = 1215;
// Tile tops lie about 307.5 twips apart, so at 285 twips high neighbouring tiles leave a gap of
// roughly 22 twips.
constexpr int kTileWidthTwips = 1140;
constexpr int kTileHeightTwips = 285;
// Used both for the tiles' bold font in the constructor and as makeProblemTile's template
// argument, so the two stay in step.
constexpr int kTilePointSize = 8;
constexpr int kMarginPx = 16;

// The seven quantities in the order of the general problem window: hot side, UA, cold side.
enum Quantity { Wh, ThIn, ThOut, UA, Wc, TcIn, TcOut, kQuantityCount };
// Column q of the table must match enum value q, because problemTable compares the column index
// with a problem's sought pair.
const char* const kQuantityHeaders[kQuantityCount] = {
    "Wh\n[kW/K]", "Th,in\n[oC]", "Th,out\n[oC]", "UA\n[kW/K]", "Wc\n[kW/K]", "Tc,in\n[oC]", "Tc,out\n[oC]"};
// Seven columns of 70 px give a quantity area 490 px wide.
constexpr int kQuantityColumnPx = 70;

// Every kSought entry names two different quantities, so each table row shows exactly two Unknown
// cells.
struct GeneralProblem {
    Quantity first;
    Quantity second;
};

// The two sought quantities of each ProblemNumber.
constexpr GeneralProblem kSought[Form10::kProblemCount] = {
    {UA, ThIn},    {UA, ThOut},  {UA, TcIn},    {UA, TcOut},   {UA, Wh},       {UA, Wc},      {Wh, Wc},
    {ThIn, ThOut}, {ThIn, TcIn}, {ThIn, TcOut}, {ThOut, TcIn}, {ThOut, TcOut}, {TcIn, TcOut}, {Wh, ThIn},
    {Wh, ThOut},   {Wc, TcIn},   {Wc, TcOut},   {Wc, ThIn},    {Wc, ThOut},    {Wh, TcIn},    {Wh, TcOut},
};

// One row per kSought entry in ProblemNumber order, so row P - 1 lines up with tile P. For problem
// 1 ({UA, ThIn}) the cells read given, Unknown, given, Unknown, given, given, given.
orvane::ProblemTable problemTable() {
    orvane::ProblemTable t;
    t.tileHeader = "Problem\nNo.";
    for (const char* h : kQuantityHeaders) {
        t.headers << QString::fromLatin1(h);
        t.columnWidthsPx << kQuantityColumnPx;
    }
    for (const GeneralProblem& p : kSought) {
        QList<orvane::ProblemTableCell> row;
        for (int q = 0; q < kQuantityCount; ++q) {
            const bool sought = q == p.first || q == p.second;
            row << orvane::ProblemTableCell{sought ? "Unknown" : "given", sought};
        }
        t.rows << row;
    }
    return t;
}

using Row = common::Control<Form10, int, orvane::ProblemTile*, QTextBrowser*>;
using common::ControlKind;
using common::row;

// The heading; its width follows the table (set once the table stands).
inline const auto kHeading = std::to_array<Row>({
    common::aligned(row(KEPT(Form10, Label3), ControlKind::Label,
                        "Problems to Determine the Heat Exchanger Operating Point",
                        common::pxPlace(kMarginPx, kMarginPx, 0, 24)),
                    Qt::AlignCenter),
});

// The problem table (placed beside the tiles once they stand) and the hidden copy of FlowArrangement.
inline const auto kTableAndFlag = std::to_array<Row>({
    common::made(Row(row(KEPT(Form10, OLE1), ControlKind::Made, "", {})),
                 &orvane::makeProblemTableView<Form10>),
    common::hidden(row(KEPT(Form10, Text1), ControlKind::Box, "", {})),
});

// Every tile shares the column's x, width and height; only its top differs, and the problem number
// is carried as the row's data for makeProblemTile.
constexpr Row tileRow(common::Kept<Form10, orvane::ProblemTile> kept, int problem, int top) {
    return {.member = kept.member,
            .kind = ControlKind::Made,
            .name = kept.name,
            .place = {kTileXTwips, top, kTileWidthTwips, kTileHeightTwips},
            .data = problem,
            .make = &orvane::makeProblemTile<Form10, kTilePointSize>};
}

// Tiles in ProblemNumber order, one column, "1" at the top; the 21 places are evenly spread
// (half twips rounded up).
inline const std::array<Row, Form10::kProblemCount> kTiles{{
    tileRow(KEPT(Form10, Label2), 1, 1560),   tileRow(KEPT(Form10, Label4), 2, 1868),
    tileRow(KEPT(Form10, Label12), 3, 2175),  tileRow(KEPT(Form10, Label5), 4, 2483),
    tileRow(KEPT(Form10, Label8), 5, 2790),   tileRow(KEPT(Form10, Label7), 6, 3098),
    tileRow(KEPT(Form10, Label6), 7, 3405),   tileRow(KEPT(Form10, Label1), 8, 3713),
    tileRow(KEPT(Form10, Label11), 9, 4020),  tileRow(KEPT(Form10, Label10), 10, 4328),
    tileRow(KEPT(Form10, Label9), 11, 4635),  tileRow(KEPT(Form10, Label16), 12, 4943),
    tileRow(KEPT(Form10, Label15), 13, 5250), tileRow(KEPT(Form10, Label14), 14, 5558),
    tileRow(KEPT(Form10, Label13), 15, 5865), tileRow(KEPT(Form10, Label21), 16, 6173),
    tileRow(KEPT(Form10, Label20), 17, 6480), tileRow(KEPT(Form10, Label19), 18, 6788),
    tileRow(KEPT(Form10, Label18), 19, 7095), tileRow(KEPT(Form10, Label17), 20, 7403),
    tileRow(KEPT(Form10, Label22), 21, 7710),
}};
} // namespace

Form10::Form10(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form10");
    setWindowTitle("Problem Selection (General)");
    // fixed dialog border, no minimise or maximise button
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Three passes with different fonts reuse one look: bold 11 pt for the heading, the dialog's
    // own font for the table and hidden box, and the bold tile font for the tiles.
    common::ControlLook look;
    look.font = common::fontWith(font(), 11, true);
    common::buildControlsIn<Form10, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *this, std::span<const Row>(kHeading), look);
    look.font = font();
    common::buildControlsIn<Form10, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *this, std::span<const Row>(kTableAndFlag), look);
    look.font = common::fontWith(font(), kTilePointSize, true);
    common::buildControlsIn<Form10, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *this, std::span<const Row>(kTiles), look);

    // tiles_ must be filled before placeProblemTable, since the table is fitted to this column.
    // Each Row's member is a variant, and its ProblemTile pointer-to-member alternative reads the
    // field buildControlsIn has just set.
    QList<QWidget*> column;
    for (size_t i = 0; i < kTiles.size(); ++i) {
        tiles_[i] = this->*std::get<orvane::ProblemTile * Form10::*>(kTiles[i].member);
        column << tiles_[i];
    }
    orvane::placeProblemTable(OLE1, problemTable(), column);

    // Read only after placeProblemTable has placed OLE1: the table's right edge plus a right
    // margin as wide as the tiles' 1215 twip left offset.
    const int width = OLE1->geometry().right() + 1 + common::twipsToPx(kTileXTwips);
    // The height runs to the bottom of tile 21, plus the margin and 8 more pixels.
    const int height = tiles_.back()->geometry().bottom() + 1 + kMarginPx + 8;
    // The heading spans the full width less both margins, which is why its row was built with
    // width 0.
    Label3->setGeometry(kMarginPx, kMarginPx, width - 2 * kMarginPx, 24);
    setFixedSize(width, height);
}

void Form10::setVisible(bool visible) {
    // Acts only on the change from hidden to shown; hiding, or showing an already visible dialog,
    // goes straight to the base class.
    if (visible && !isVisible()) {
        if (!placed_)
            common::centreOnScreen(this);
        else
            move(pos()); // an explicit place: not re-centred on the owner
        placed_ = true;
    }
    common::Dialog::setVisible(visible);
}

orvane::ProblemTile* Form10::tile(int problem) const {
    // Out-of-range numbers give nullptr instead of indexing tiles_; problem P sits at index P - 1.
    if (problem < 1 || problem > kProblemCount) return nullptr;
    return tiles_[static_cast<size_t>(problem - 1)];
}

void Form10::tileClick(int problem) {
    openGeneralProblem(*this, problem);
}

} // namespace orvane
