#include "form11_phase_change_problems.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/mdiform1_main_frame.h"

namespace orvane {

namespace {

// Tiles in one column, 600 twips apart.
constexpr int kTileXTwips = 480;
constexpr int kFirstTileYTwips = 2400;
constexpr int kTilePitchTwips = 600;
constexpr int kTileWidthTwips = 1095;
constexpr int kTileHeightTwips = 495;
constexpr double kTilePointSize = 18.0;
constexpr int kMarginPx = 16;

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
constexpr PhaseChangeRow kEvaporator[Form11::kProblemCount] = {
    {"UA  [kW/K]", "Teva, Wh, Th,in, Th,out"}, {"Wh  [kW/K]", "Teva, UA, Th,in, Th,out"},
    {"Teva  [oC]", "UA, Wh, Th,in, Th,out"},   {"Th,in  [oC]", "UA, Teva, Wh, Th,out"},
    {"Th,out  [oC]", "UA, Teva, Wh, Th,in"},
};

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
} // namespace

Form11::Form11(QWidget* parent) : common::FrameChild("Form11", "Problem Selection", parent) {

    auto* client = new QWidget(this);
    client->setObjectName("Form11Client");

    Label8 = new QLabel("Problems to Determine the Operating Point", client);
    Label8->setObjectName("Label8");
    QFont heading = Label8->font();
    heading.setPointSize(11);
    heading.setBold(true);
    Label8->setFont(heading);

    OLE1 = new QTextBrowser(client);
    OLE1->setObjectName("OLE1");

    const std::array<std::pair<orvane::ProblemTile**, const char*>, kProblemCount> names{{
        {&Label4, "Label4"},
        {&Label1, "Label1"},
        {&Label2, "Label2"},
        {&Label5, "Label5"},
        {&Label3, "Label3"},
    }};
    for (int i = 0; i < kProblemCount; ++i) {
        const int problem = i + 1;
        auto* t = new orvane::ProblemTile(QString::fromLatin1(names[static_cast<size_t>(i)].second),
                                          QString::number(problem), kTilePointSize, client);
        t->setGeometry(common::twipsRect(kTileXTwips, kFirstTileYTwips + i * kTilePitchTwips, kTileWidthTwips,
                                         kTileHeightTwips));
        connect(t, &orvane::ProblemTile::clicked, this, [this, problem] { tileClick(problem); });
        *names[static_cast<size_t>(i)].first = t;
        tiles_[static_cast<size_t>(i)] = t;
    }

    Text1 = new QLineEdit(client);
    Text1->setObjectName("Text1");
    Text1->hide();
    connect(Text1, &QLineEdit::textChanged, this, &Form11::showMode);
    showMode();

    const int width = OLE1->geometry().right() + 1 + common::twipsToPx(kTileXTwips);
    const int height = tiles_.back()->geometry().bottom() + 1 + common::twipsToPx(kTileXTwips);
    Label8->setGeometry(kMarginPx, kMarginPx, width - 2 * kMarginPx, 24);
    client->setFixedSize(width, height);
    placeIn(mdiForm1(), client);
}

orvane::ProblemTile* Form11::tile(int problem) const {
    if (problem < 1 || problem > kProblemCount) return nullptr;
    return tiles_[static_cast<size_t>(problem - 1)];
}

void Form11::showMode() {
    const QString mode = Text1->text();
    QList<QWidget*> column;
    for (auto* t : tiles_)
        column << t;
    orvane::placeProblemTable(OLE1, problemTable(mode), column);
}

void Form11::tileClick(int problem) {
    openPhaseChangeProblem(*this, problem);
}

} // namespace orvane
