#include "lisket/form7_pipe_heat_loss.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "common/workbook/workbook.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QChart>
#include <QChartView>
#include <QLogValueAxis>
#include <QMdiArea>
#include <QSplineSeries>

namespace lisket {
namespace {

// Curves: name and colour, plotted from the column after the diameters onwards.
struct CurveRow {
    const char* name;
    QColor colour;
};
const std::array<CurveRow, 6> kCurves{{
    {"Bare Pipe", QColor(255, 0, 0)},
    {"tins1", QColor(255, 153, 0)},
    {"tins2", QColor(255, 102, 0)},
    {"tins3", QColor(51, 102, 255)},
    {"tins4", QColor(255, 0, 255)},
    {"tins5", QColor(255, 255, 0)},
}};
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

// Places in twips: client 14055 x 7515, OLE1 14055 x 7455, labels at 9960 (3015 wide), boxes
// at 12960 (735 x 285), rows from 3840, 240 apart.
constexpr int kClientWidthTwips = 14055;
constexpr int kClientHeightTwips = 7515;
constexpr int kChartHeightTwips = 7455;
constexpr int kLabelLeftTwips = 9960;
constexpr int kLabelWidthTwips = 3015;
constexpr int kBoxLeftTwips = 12960;
constexpr int kBoxWidthTwips = 735;
constexpr int kBoxHeightTwips = 285;
constexpr int kFirstRowTopTwips = 3840;
constexpr int kRowStepTwips = 240;
constexpr int kCaptionGapPx = 4;

// Rows of the input column top to bottom: caption label index, caption, box, single-pipe box.
struct InputRow {
    int labelIndex;
    const char* caption;
    const char* box;
    const char* source;
};
constexpr std::array<InputRow, 10> kInputRows{{
    {0, "Thickness of insulation (1)", "Text1", "Text10"},
    {4, "Thickness of insulation (2)", "Text2", "Text11"},
    {3, "Thickness of insulation (3)", "Text3", "Text12"},
    {2, "Thickness of insulation (4)", "Text4", "Text13"},
    {1, "Thickness of insulation (5)", "Text5", "Text14"},
    {5, "Fluid temperature [oC]", "Text6", "Text3"},
    {6, "Ambient temperature [oC]", "Text7", "Text4"},
    {7, "Thermal Conductivity [W/(m K)]", "Text8", "Text5"},
    {8, "Surface Emissivity [-]", "Text9", "Text6"},
    {9, "Wind Coefficinet [-]", "Text10", "Text7"},
}};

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

Form7& form7() {
    return common::singleWindow<Form7>().get();
}
Form7* existingForm7() {
    return common::singleWindow<Form7>().existing();
}
void discardForm7() {
    common::singleWindow<Form7>().discard();
}

Form7::Form7(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName("Form7");
    setWindowTitle("PIPE HEAT LOSS");
    setAttribute(Qt::WA_DeleteOnClose);
    // fixed single border, no maximise button
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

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
    OLE1->setGeometry(0, 0, common::twipsToPx(kClientWidthTwips), common::twipsToPx(kChartHeightTwips));

    for (size_t r = 0; r < kInputRows.size(); ++r) {
        const InputRow& row = kInputRows[r];
        const int top = common::twipsToPx(kFirstRowTopTwips + static_cast<int>(r) * kRowStepTwips);
        auto* caption = new QLabel(row.caption, client);
        caption->setObjectName(QString("Label1(%1)").arg(row.labelIndex));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setContentsMargins(0, 0, kCaptionGapPx, 0);
        caption->setGeometry(common::twipsToPx(kLabelLeftTwips), top, common::twipsToPx(kLabelWidthTwips),
                             common::twipsToPx(kBoxHeightTwips));
        Label1[static_cast<size_t>(row.labelIndex)] = caption;
        auto* box = new QLineEdit(row.box, client);
        box->setObjectName(row.box);
        box->setGeometry(common::twipsToPx(kBoxLeftTwips), top, common::twipsToPx(kBoxWidthTwips),
                         common::twipsToPx(kBoxHeightTwips));
        QPalette p = box->palette();
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }
    Text1 = findChild<QLineEdit*>("Text1");
    Text2 = findChild<QLineEdit*>("Text2");
    Text3 = findChild<QLineEdit*>("Text3");
    Text4 = findChild<QLineEdit*>("Text4");
    Text5 = findChild<QLineEdit*>("Text5");
    Text6 = findChild<QLineEdit*>("Text6");
    Text7 = findChild<QLineEdit*>("Text7");
    Text8 = findChild<QLineEdit*>("Text8");
    Text9 = findChild<QLineEdit*>("Text9");
    Text10 = findChild<QLineEdit*>("Text10");

    setWidget(client);
    MDIForm1& frame = mdiForm1();
    frame.addChild(this);
    setFixedSize(sizeHint());
    // Load: the top left corner of the frame's client area.
    move(0, 0);
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (active == this) Form_Activate();
    });
}

QList<QLineEdit*> Form7::boxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10};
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
    for (const InputRow& row : kInputRows) {
        QLineEdit* target = findChild<QLineEdit*>(row.box);
        const QLineEdit* from = source ? source->findChild<QLineEdit*>(row.source) : nullptr;
        target->setText(from ? from->text() : QString());
    }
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
            const auto d = sheet->cell(common::cellAddress({row, kDiameterColumn}));
            const auto q = sheet->cell(common::cellAddress({row, column}));
            if (d && q && d->number && q->number) curve.points.append(QPointF(*q->number, *d->number));
        }
        curves.append(curve);
    }
    return curves;
}

} // namespace lisket
