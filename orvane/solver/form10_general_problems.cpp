#include "form10_general_problems.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"

namespace orvane {

namespace {

// Tiles in one column, tile "1" at the top, tile "21" at the bottom.
constexpr int kTileXTwips = 1215;
constexpr int kTileWidthTwips = 1140;
constexpr int kTileHeightTwips = 285;
constexpr int kFirstTileYTwips = 1560;
constexpr int kLastTileYTwips = 7710;
constexpr double kTilePointSize = 8.0;
constexpr int kMarginPx = 16;

// Top of tile P in pixels: the 21 tiles evenly spread from the first to the last place.
int tileTopPx(int problem) {
    const int doubledTwips = 2 * kFirstTileYTwips + (problem - 1) * 2 * (kLastTileYTwips - kFirstTileYTwips) /
                                                        (Form10::kProblemCount - 1);
    return (doubledTwips + common::kTwipsPerPixel) / (2 * common::kTwipsPerPixel);
}

// The seven quantities in the order of the general problem window: hot side, UA, cold side.
enum Quantity { Wh, ThIn, ThOut, UA, Wc, TcIn, TcOut, kQuantityCount };
const char* const kQuantityHeaders[kQuantityCount] = {
    "Wh\n[kW/K]", "Th,in\n[oC]", "Th,out\n[oC]", "UA\n[kW/K]", "Wc\n[kW/K]", "Tc,in\n[oC]", "Tc,out\n[oC]"};
constexpr int kQuantityColumnPx = 70;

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
} // namespace

Form10::Form10(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form10");
    setWindowTitle("Problem Selection (General)");
    // fixed dialog border, no minimise or maximise button
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    Label3 = new QLabel("Problems to Determine the Heat Exchanger Operating Point", this);
    Label3->setObjectName("Label3");
    QFont heading = Label3->font();
    heading.setPointSize(11);
    heading.setBold(true);
    Label3->setFont(heading);
    Label3->setAlignment(Qt::AlignCenter);

    OLE1 = new QTextBrowser(this);
    OLE1->setObjectName("OLE1");

    // Tile controls in ProblemNumber order.
    const std::array<std::pair<orvane::ProblemTile**, const char*>, kProblemCount> names{{
        {&Label2, "Label2"},   {&Label4, "Label4"},   {&Label12, "Label12"}, {&Label5, "Label5"},
        {&Label8, "Label8"},   {&Label7, "Label7"},   {&Label6, "Label6"},   {&Label1, "Label1"},
        {&Label11, "Label11"}, {&Label10, "Label10"}, {&Label9, "Label9"},   {&Label16, "Label16"},
        {&Label15, "Label15"}, {&Label14, "Label14"}, {&Label13, "Label13"}, {&Label21, "Label21"},
        {&Label20, "Label20"}, {&Label19, "Label19"}, {&Label18, "Label18"}, {&Label17, "Label17"},
        {&Label22, "Label22"},
    }};
    QList<QWidget*> column;
    for (int i = 0; i < kProblemCount; ++i) {
        const int problem = i + 1;
        auto* t = new orvane::ProblemTile(QString::fromLatin1(names[static_cast<size_t>(i)].second),
                                          QString::number(problem), kTilePointSize, this);
        t->setGeometry(common::twipsToPx(kTileXTwips), tileTopPx(problem), common::twipsToPx(kTileWidthTwips),
                       common::twipsToPx(kTileHeightTwips));
        connect(t, &orvane::ProblemTile::clicked, this, [this, problem] { tileClick(problem); });
        *names[static_cast<size_t>(i)].first = t;
        tiles_[static_cast<size_t>(i)] = t;
        column << t;
    }
    orvane::placeProblemTable(OLE1, problemTable(), column);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();

    const int width = OLE1->geometry().right() + 1 + common::twipsToPx(kTileXTwips);
    const int height = tiles_.back()->geometry().bottom() + 1 + kMarginPx + 8;
    Label3->setGeometry(kMarginPx, kMarginPx, width - 2 * kMarginPx, 24);
    setFixedSize(width, height);
}

void Form10::setVisible(bool visible) {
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
    if (problem < 1 || problem > kProblemCount) return nullptr;
    return tiles_[static_cast<size_t>(problem - 1)];
}

void Form10::tileClick(int problem) {
    openGeneralProblem(*this, problem);
}

} // namespace orvane
