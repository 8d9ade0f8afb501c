#include "lisket/form7_pipe_heat_loss.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "common/workbook/workbook.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QLogValueAxis>
#include <QMdiArea>
#include <QSplineSeries>
#include <QTimer>

namespace lisket {
namespace {

// Curves: name and colour, plotted from the column after the diameters onwards.
struct CurveRow {
    const char* name;
    QColor colour;
};
const auto kCurves = std::to_array<CurveRow>({
    {"Bare Pipe", QColor(255, 0, 0)},
    {"tins1", QColor(255, 153, 0)},
    {"tins2", QColor(255, 102, 0)},
    {"tins3", QColor(51, 102, 255)},
    {"tins4", QColor(255, 0, 255)},
    {"tins5", QColor(255, 255, 0)},
});
constexpr int kCurvePenPx = 3;
constexpr int kFirstDataRow = 4;
constexpr int kLastDataRow = 22;
constexpr int kDiameterColumn = 2;        // B
constexpr double kLossAxisMin = 10;       // W/m
constexpr double kLossAxisMax = 10000;    // W/m
constexpr double kDiameterAxisMin = 10;   // mm
constexpr double kDiameterAxisMax = 1000; // mm
const QString kLossTitle = QStringLiteral("Heat Loss [W/m]");
const QString kDiameterTitle = QStringLiteral("Outside Pipe Diameter [mm]");
constexpr int kMinorTicksPerDecade = 8;

// Places in twips: client 14055 x 7515, OLE1 14055 x 7455; the input column's rows from 3840,
// 240 apart.
constexpr int kClientWidthTwips = 14055;
constexpr int kClientHeightTwips = 7515;
constexpr int kChartHeightTwips = 7455;
constexpr int kRowStepTwips = 240;
constexpr int kCaptionGapPx = 4;

// One row of the input column: its caption Label1(i) and its box, kept in a row of its own.
struct InputCells {
    QLabel* caption = nullptr;
    QLineEdit* box = nullptr;
};
using Cell = common::Control<InputCells>;

// Rows of the input column top to bottom: the caption and the box (its first text is its name) at
// the first row's place, the member keeping the box, and the single-pipe box it repeats.
struct InputRow {
    std::array<Cell, 2> cells;
    int labelIndex;
    QLineEdit* Form7::*box;
    common::NumericField* Form3::*source;
};
using common::ControlKind;
Cell caption(const char* name, const char* text) {
    return {&InputCells::caption, ControlKind::Caption, name, text, {9960, 3840, 3015, 285}};
}
Cell box(const char* name) {
    return {&InputCells::box, ControlKind::Box, name, name, {12960, 3840, 735, 285}};
}
const auto kInputRows = std::to_array<InputRow>({
    {{caption("Label1(0)", "Thickness of insulation (1)"), box("Text1")}, 0, &Form7::Text1, &Form3::Text10},
    {{caption("Label1(4)", "Thickness of insulation (2)"), box("Text2")}, 4, &Form7::Text2, &Form3::Text11},
    {{caption("Label1(3)", "Thickness of insulation (3)"), box("Text3")}, 3, &Form7::Text3, &Form3::Text12},
    {{caption("Label1(2)", "Thickness of insulation (4)"), box("Text4")}, 2, &Form7::Text4, &Form3::Text13},
    {{caption("Label1(1)", "Thickness of insulation (5)"), box("Text5")}, 1, &Form7::Text5, &Form3::Text14},
    {{caption("Label1(5)", "Fluid temperature [oC]"), box("Text6")}, 5, &Form7::Text6, &Form3::Text3},
    {{caption("Label1(6)", "Ambient temperature [oC]"), box("Text7")}, 6, &Form7::Text7, &Form3::Text4},
    {{caption("Label1(7)", "Thermal Conductivity [W/(m K)]"), box("Text8")}, 7, &Form7::Text8, &Form3::Text5},
    {{caption("Label1(8)", "Surface Emissivity [-]"), box("Text9")}, 8, &Form7::Text9, &Form3::Text6},
    {{caption("Label1(9)", "Wind Coefficinet [-]"), box("Text10")}, 9, &Form7::Text10, &Form3::Text7},
});

// The frame's child window that holds `control`; nothing when none does.
QMdiSubWindow* childWindowOf(QWidget* control) {
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(w)) return window;
    return nullptr;
}

QLogValueAxis* logAxis(const QString& title, double min, double max) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setLabelFormat("%.0f");
    axis->setMinorTickCount(kMinorTicksPerDecade);
    axis->setMinorGridLineVisible(true);
    axis->setGridLineVisible(true);
    axis->setRange(min, max);
    axis->setTitleText(title);
    return axis;
}

} // namespace

Form7::Form7(QWidget* parent) : common::FrameChild("Form7", "PIPE HEAT LOSS", parent) {
    setHelpContext(kHelpChartWindow);
    auto* client = new QWidget(this);
    client->setObjectName("Form7Client");
    client->setFixedSize(common::twipsToPx(kClientWidthTwips), common::twipsToPx(kClientHeightTwips));

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->addAxis(logAxis(kLossTitle, kLossAxisMin, kLossAxisMax), Qt::AlignBottom);
    chart->addAxis(logAxis(kDiameterTitle, kDiameterAxisMin, kDiameterAxisMax), Qt::AlignLeft);
    OLE1 = new QChartView(chart, client);
    OLE1->setObjectName("OLE1");
    OLE1->setRenderHint(QPainter::Antialiasing, true);
    // The chart draws no focus frame and takes no keys: the first box gets the opening focus. Its
    // viewport would take the focus on the view's behalf.
    OLE1->setFocusPolicy(Qt::NoFocus);
    OLE1->viewport()->setFocusPolicy(Qt::NoFocus);
    OLE1->setGeometry(0, 0, common::twipsToPx(kClientWidthTwips), common::twipsToPx(kChartHeightTwips));

    // The input column stands over the chart's right part.
    common::ControlLook look;
    look.font = client->font();
    for (std::size_t r = 0; r < kInputRows.size(); ++r) {
        const InputRow& row = kInputRows[r];
        std::array<Cell, 2> cells = row.cells;
        for (Cell& cell : cells)
            cell.place.top += static_cast<int>(r) * kRowStepTwips;
        InputCells built;
        common::buildControls<InputCells, common::NoData>(built, cells, look, client);
        built.caption->setContentsMargins(0, 0, kCaptionGapPx, 0);
        QPalette p = built.box->palette();
        p.setColor(QPalette::Base, Qt::white);
        built.box->setPalette(p);
        Label1[static_cast<std::size_t>(row.labelIndex)] = built.caption;
        this->*row.box = built.box;
    }

    MDIForm1& frame = mdiForm1();
    placeIn(frame, client);
    // Load: the top left corner of the frame's client area.
    move(0, 0);
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active == this) Form_Activate();
    });
}

// The area activates another child once the chart is gone, by its own order; the opener's window
// is activated after that, and its control takes the focus.
void Form7::closeEvent(QCloseEvent* event) {
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted() || !opener_) return;
    QTimer::singleShot(0, opener_, [opener = opener_] {
        QMdiSubWindow* window = childWindowOf(opener);
        if (!window || !window->isVisible() || !opener->isVisible()) return;
        if (QMdiArea* area = window->mdiArea()) area->setActiveSubWindow(window);
        opener->setFocus(Qt::OtherFocusReason);
    });
}

QList<QLineEdit*> Form7::boxes() const {
    QList<QLineEdit*> boxes;
    for (const InputRow& row : kInputRows)
        boxes << this->*row.box;
    return boxes;
}

void Form7::showDiagram(const QList<DiagramCurve>& curves) {
    QChart* chart = OLE1->chart();
    chart->removeAllSeries();
    const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
    for (const DiagramCurve& curve : curves) {
        auto* series = new QSplineSeries;
        series->setName(curve.name);
        for (const CurveRow& item : kCurves)
            if (curve.name == QLatin1String(item.name)) series->setPen(QPen(item.colour, kCurvePenPx));
        for (const QPointF& p : curve.points)
            if (p.x() > 0 && p.y() > 0) series->append(p);
        chart->addSeries(series);
        series->attachAxis(horizontal.front());
        series->attachAxis(vertical.front());
    }
}

void Form7::Form_Activate() {
    Form3* source = existingForm3();
    for (const InputRow& row : kInputRows)
        (this->*row.box)->setText(source ? (source->*row.source)->text() : QString());
}

std::optional<QList<DiagramCurve>> readDiagram(const QString& path, QString* error) {
    auto book = common::Workbook::open(path.toStdString());
    if (!book) {
        if (error) *error = QString::fromStdString(book.error());
        return std::nullopt;
    }
    auto sheet = book->firstWorksheet();
    if (!sheet) {
        if (error) *error = QString::fromStdString(sheet.error());
        return std::nullopt;
    }
    QList<DiagramCurve> curves;
    for (size_t c = 0; c < kCurves.size(); ++c) {
        DiagramCurve curve{QString::fromLatin1(kCurves[c].name), {}};
        const int column = kDiameterColumn + 1 + static_cast<int>(c);
        for (int row = kFirstDataRow; row <= kLastDataRow; ++row) {
            const auto d = sheet->cell(common::cellAddress({.row = row, .column = kDiameterColumn}));
            const auto q = sheet->cell(common::cellAddress({.row = row, .column = column}));
            if (d && q && d->number && q->number) curve.points.append(QPointF(*q->number, *d->number));
        }
        curves.append(curve);
    }
    return curves;
}

} // namespace lisket
