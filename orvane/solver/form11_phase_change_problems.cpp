/*
 * Builds the phase change problem window as a child of the main frame: a table of the five
 * problems and a column of five numbered tiles beside it. The hidden Text1 box holds the mode, and
 * each change of its text makes showMode rebuild the table for that mode and place it against the
 * tile column again. The constructor builds the heading, table, tiles and mode box into a client
 * widget and runs showMode once. It then fixes the client's size from the table's and last tile's
 * geometry and places it in the main frame. A tile click passes its number to
 * openPhaseChangeProblem.
 */
#include "form11_phase_change_problems.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/mdiform1_main_frame.h"

#include <variant>

namespace orvane {

namespace {

// Tiles in one column, 600 twips apart.
constexpr int kTileXTwips = 480;
// Tile P's top is 2400 + (P - 1) * 600 twips, so tile 5 starts at 4800; at 495 twips high each
// tile leaves a 105 twip gap above the next.
constexpr int kFirstTileYTwips = 2400;
constexpr int kTilePitchTwips = 600;
constexpr int kTileWidthTwips = 1095;
constexpr int kTileHeightTwips = 495;
// Used for both the tiles' bold font and makeProblemTile's template argument.
constexpr int kTilePointSize = 18;
constexpr int kMarginPx = 16;

// Display texts for one table row: the sought quantity with its unit, and the four givens.
struct PhaseChangeRow {
    const char* sought;
    const char* given;
};

// Problem 1..5 of each mode: the sought quantity and the four givens.
constexpr PhaseChangeRow kCondenser[Form11::kProblemCount] = {
    {"UA  [kW/K]", "Tcon, Wc, Tc,in, Tc,out"}, {"Wc  [kW/K]", "Tcon, UA, Tc,in, Tc,out"},
    {"Tcon  [oC]", "UA, Wc, Tc,in, Tc,out"},   {"Tc,in  [oC]", "UA, Tcon, Wc, Tc,out"},
    {"Tc,out  [oC]", "UA, Tcon, Wc, Tc,in"},
};
// Mirrors kCondenser row by row, with Teva, Wh and Th in place of Tcon, Wc and Tc.
constexpr PhaseChangeRow kEvaporator[Form11::kProblemCount] = {
    {"UA  [kW/K]", "Teva, Wh, Th,in, Th,out"}, {"Wh  [kW/K]", "Teva, UA, Th,in, Th,out"},
    {"Teva  [oC]", "UA, Wh, Th,in, Th,out"},   {"Th,in  [oC]", "UA, Teva, Wh, Th,out"},
    {"Th,out  [oC]", "UA, Teva, Wh, Th,in"},
};

// Mode "1" or "2" gives an Unknown and a Given column for that exchanger. Any other text, blank
// included, shows both exchangers' sought quantities side by side with no givens. The column
// widths total 360 px in both layouts (130 + 230, 180 + 180).
orvane::ProblemTable problemTable(const QString& mode) {
    orvane::ProblemTable t;
    t.tileHeader = "Problem\nNo.";
    t.pointSize = 9.0;
    t.headerHeightPx = 34;
    if (mode == "1" || mode == "2") {
        const PhaseChangeRow* rows = mode == "1" ? kCondenser : kEvaporator;
        t.headers << "Unknown"
                  << "Given";
        t.columnWidthsPx << 130 << 230;
        // Row i is problem i + 1, which lines up with tile i + 1.
        for (int i = 0; i < Form11::kProblemCount; ++i)
            t.rows << QList<orvane::ProblemTableCell>{{QString::fromLatin1(rows[i].sought), true},
                                                      {QString::fromLatin1(rows[i].given), false}};
    } else {
        t.headers << "Unknown\n(condenser)"
                  << "Unknown\n(evaporator)";
        t.columnWidthsPx << 180 << 180;
        for (int i = 0; i < Form11::kProblemCount; ++i)
            t.rows << QList<orvane::ProblemTableCell>{{QString::fromLatin1(kCondenser[i].sought), true},
                                                      {QString::fromLatin1(kEvaporator[i].sought), true}};
    }
    return t;
}

using Row = common::Control<Form11, int, orvane::ProblemTile*, QTextBrowser*>;
using common::ControlKind;
using common::row;

// The heading; its width follows the table (set once the table stands).
inline const auto kHeading = std::to_array<Row>({
    common::aligned(row(KEPT(Form11, Label8), ControlKind::Label, "Problems to Determine the Operating Point",
                        common::pxPlace(kMarginPx, kMarginPx, 0, 24)),
                    Qt::AlignLeft | Qt::AlignVCenter),
});

// The problem table (placed beside the tiles once they stand).
inline const auto kTable = std::to_array<Row>({
    common::made(Row(row(KEPT(Form11, OLE1), ControlKind::Made, "", {})),
                 &orvane::makeProblemTableView<Form11>),
});

// A tile's top follows from its problem number alone; problem 3 sits at 2400 + 2 * 600 = 3600
// twips.
constexpr Row tileRow(common::Kept<Form11, orvane::ProblemTile> kept, int problem) {
    return {.member = kept.member,
            .kind = ControlKind::Made,
            .name = kept.name,
            .place = {kTileXTwips, kFirstTileYTwips + (problem - 1) * kTilePitchTwips, kTileWidthTwips,
                      kTileHeightTwips},
            .data = problem,
            .make = &orvane::makeProblemTile<Form11, kTilePointSize>};
}

// Tiles in problem order, one column, "1" at the top.
inline const std::array<Row, Form11::kProblemCount> kTiles{{
    tileRow(KEPT(Form11, Label4), 1),
    tileRow(KEPT(Form11, Label1), 2),
    tileRow(KEPT(Form11, Label2), 3),
    tileRow(KEPT(Form11, Label5), 4),
    tileRow(KEPT(Form11, Label3), 5),
}};

// PhaseChangeMode: "1" condenser, "2" evaporator (hidden).
inline const auto kMode = std::to_array<Row>({
    common::hidden(row(KEPT(Form11, Text1), ControlKind::Box, "", {})),
});
} // namespace

Form11::Form11(QWidget* parent) : common::FrameChild("Form11", "Problem Selection", parent) {

    // All controls are built into client rather than the frame child itself; client is what gets
    // sized and handed to placeIn.
    auto* client = new QWidget(this);
    client->setObjectName("Form11Client");

    common::ControlLook look;
    look.font = common::fontWith(client->font(), 11, true);
    common::buildControlsIn<Form11, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *client, std::span<const Row>(kHeading), look);
    look.font = client->font();
    common::buildControlsIn<Form11, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *client, std::span<const Row>(kTable), look);
    look.font = common::fontWith(client->font(), kTilePointSize, true);
    common::buildControlsIn<Form11, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *client, std::span<const Row>(kTiles), look);
    // tiles_ is filled before showMode runs, because showMode hands this column to
    // placeProblemTable.
    for (size_t i = 0; i < kTiles.size(); ++i)
        tiles_[i] = this->*std::get<orvane::ProblemTile * Form11::*>(kTiles[i].member);
    look.font = client->font();
    common::buildControlsIn<Form11, int, orvane::ProblemTile*, QTextBrowser*>(
        *this, *client, std::span<const Row>(kMode), look);

    // Connected only after kMode has created Text1. The direct showMode call lays the table out
    // for the current, possibly empty, mode text before any size is read.
    connect(Text1, &QLineEdit::textChanged, this, &Form11::showMode);
    showMode();

    // Read after showMode has placed OLE1; the right margin equals the tiles' 480 twip left
    // offset.
    const int width = OLE1->geometry().right() + 1 + common::twipsToPx(kTileXTwips);
    // The same 480 twip margin, converted to pixels, is added below the last tile.
    const int height = tiles_.back()->geometry().bottom() + 1 + common::twipsToPx(kTileXTwips);
    // The heading spans the width less both 16 px margins.
    Label8->setGeometry(kMarginPx, kMarginPx, width - 2 * kMarginPx, 24);
    client->setFixedSize(width, height);
    placeIn(mdiForm1(), client);
}

orvane::ProblemTile* Form11::tile(int problem) const {
    // Numbers outside 1..5 give nullptr; problem P sits at index P - 1.
    if (problem < 1 || problem > kProblemCount) return nullptr;
    return tiles_[static_cast<size_t>(problem - 1)];
}

void Form11::showMode() {
    // The mode is read fresh on each call, and textChanged fires for text set in code as well as
    // typed, so either way the table is laid out again.
    const QString mode = Text1->text();
    QList<QWidget*> column;
    // The column is rebuilt from tiles_ in problem order on each call.
    for (auto* t : tiles_)
        column << t;
    orvane::placeProblemTable(OLE1, problemTable(mode), column);
}

void Form11::tileClick(int problem) {
    openPhaseChangeProblem(*this, problem);
}

} // namespace orvane
