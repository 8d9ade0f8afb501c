#include "lisket/form3_single_pipe.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "lisket/engine/pipe_loss.h"
#include "lisket/engine/standard_pipe_size.h"
#include "lisket/form5_diagram_table.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "lisket/navigation.h"

#include <QCloseEvent>
#include <QPainter>
#include <array>
#include <optional>
#include <tuple>

namespace lisket {
namespace {

constexpr int kTestDataEntry = 1;

// Test data: box, the value as written with a point (the locale's separator replaces it).
struct TestValue {
    const char* box;
    double value;
};
constexpr std::array<TestValue, 10> kTestData{{
    {"Text3", 143},
    {"Text4", 20},
    {"Text5", 0.07},
    {"Text6", 0.95},
    {"Text7", 1},
    {"Text10", 20},
    {"Text11", 50},
    {"Text12", 75},
    {"Text13", 100},
    {"Text14", 150},
}};

// Entry boxes: name, caption label name (empty where the window gives it none), caption.
struct BoxRow {
    const char* box;
    const char* captionLabel;
    const char* caption;
};
constexpr std::array<BoxRow, 2> kPipeBoxes{{
    {"Text1", "", "Pipe nominal diameter (D1) [mm]"},
    {"Text2", "", "Pipe outside diameter (D2) [mm]"},
}};
constexpr std::array<BoxRow, 5> kInputBoxes{{
    {"Text3", "", "Fluid Temperature (T1) [oC]"},
    {"Text4", "", "Ambient Temperature (Tout) [oC]"},
    {"Text5", "", "Insulation Thermal Conductivity (k) [W/(m K)]"},
    {"Text6", "", "Emissivity of Outside Surface (e) [-]"},
    {"Text7", "", "Wind Coefficinent (WC) [-]"},
}};
constexpr std::array<BoxRow, 5> kThicknessBoxes{{
    {"Text10", "Label3", "tins1 [mm]"},
    {"Text11", "Label9", "tins2 [mm]"},
    {"Text12", "Label12", "tins3 [mm]"},
    {"Text13", "Label11(0)", "tins4 [mm]"},
    {"Text14", "Label11(1)", "tins5 [mm]"},
}};

// Result rows: caption label, caption, heat-loss label, surface-temperature label.
struct ResultRow {
    const char* captionLabel;
    const char* caption;
    const char* loss;
    const char* surface;
};
constexpr std::array<ResultRow, 6> kResultRows{{
    {"Label10", "Heat Loss (bare pipe) [W/m]", "Label18", "Label24"},
    {"Label13", "Heat Loss (tins1) [W/m]", "Label19", "Label25"},
    {"Label14", "Heat Loss (tins2) [W/m]", "Label20", "Label26"},
    {"Label15", "Heat Loss (tins3) [W/m]", "Label21", "Label27"},
    {"Label16(0)", "Heat Loss (tins4) [W/m]", "Label22", "Label28"},
    {"Label16(1)", "Heat Loss (tins5) [W/m]", "Label23", "Label29"},
}};
constexpr const char* kLossPattern = "####0.#0";
constexpr const char* kSurfacePattern = "####.0";

// Buttons, top to bottom at the right edge.
struct ButtonRow {
    const char* name;
    const char* caption;
};
constexpr std::array<ButtonRow, 6> kButtons{{
    {"Command1", "Calculation"},
    {"Command2", "Diagram"},
    {"Command3", "Clear data"},
    {"Command4", "Input test data"},
    {"Command5", "Save to file"},
    {"Command6", "Load from file"},
}};

const QString kErrorTitle = QStringLiteral("Error");
const QString kNoSolution = QStringLiteral("There is no solution");
const QString kD1AboveD2 = QStringLiteral("Pipe nominal diameter must be less then pipe outside diameter!");
const QString kD2BelowD1 =
    QStringLiteral("Pipe outside diameter must be greater then pipe nominam diameter!");

// Geometry in pixels; the client area is 912 x 392.
constexpr QSize kClientSize(912, 392);
constexpr int kPlaceTwips = 200;
constexpr QRect kPictureRect(8, 8, 224, 376);
constexpr int kMiddleX = 242;
constexpr int kMiddleWidth = 528;
constexpr QRect kListCaptionRect(kMiddleX, 10, 300, 22);
constexpr QRect kListRect(kMiddleX + 308, 10, 140, 22);
constexpr QRect kFrame4Rect(kMiddleX, 38, kMiddleWidth, 70);
constexpr QRect kFrame1Rect(kMiddleX, 112, kMiddleWidth, 126);
constexpr int kLowerFramesY = 242;
constexpr int kLowerFramesHeight = 146;
constexpr int kFrame2Width = 178; // wide enough for its bold title
constexpr int kFrameGap = 6;
constexpr QRect kFrame2Rect(kMiddleX, kLowerFramesY, kFrame2Width, kLowerFramesHeight);
constexpr QRect kFrame3Rect(kMiddleX + kFrame2Width + kFrameGap, kLowerFramesY,
                            kMiddleWidth - kFrame2Width - kFrameGap, kLowerFramesHeight);
constexpr int kCaptionX = 8;
constexpr int kCaptionWidth = 372;
constexpr int kBoxX = kCaptionX + kCaptionWidth + 8;
constexpr int kBoxWidth = 80;
constexpr int kRowHeight = 18;
constexpr int kPipeFirstRowY = 24;
constexpr int kPipeRowStep = 22;
constexpr int kInputFirstRowY = 24;
constexpr int kInputRowStep = 20;
constexpr int kThicknessFirstRowY = 28;
constexpr int kThicknessRowStep = 22;
constexpr int kThicknessCaptionWidth = 76;
constexpr int kThicknessBoxWidth = 64;
// The results sit below the large "Results" title and clear the frame's bottom line.
constexpr int kResultHeadingY = 26;
constexpr int kResultFirstRowY = 44;
constexpr int kResultRowStep = 16;
constexpr int kResultCaptionWidth = 180;
constexpr int kLossX = 8 + kResultCaptionWidth + 6;
constexpr int kLossWidth = 70;
constexpr int kSurfaceX = kLossX + kLossWidth + 6;
constexpr int kSurfaceWidth = 62;
constexpr int kButtonX = 786;
constexpr int kButtonWidth = 118;
constexpr int kButtonHeight = 40;
constexpr int kButtonFirstY = 16;
constexpr int kButtonStep = 62;

const QColor kCaptionColor(0, 0, 128);         // dark blue
const QColor kResultBackground(192, 255, 255); // light cyan
constexpr double kBodyPoints = 8.25;
constexpr double kFramePoints = 9.75;
constexpr double kResultsTitlePoints = 12;

using common::verdana;

QLabel* captionLabel(const QString& name, const QString& caption, QWidget* parent, const QRect& r) {
    QLabel* l = common::makeCaption(parent, caption, r);
    if (!name.isEmpty()) l->setObjectName(name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kCaptionColor);
    l->setPalette(p);
    return l;
}

common::NumericField* entryBox(const QString& name, QWidget* parent, const QRect& r) {
    auto* box = new common::NumericField(name, parent);
    box->setGeometry(r);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent, const QRect& r,
                 double titlePoints) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    g->setFont(verdana(titlePoints, true));
    return g;
}

// Children of a frame keep the body font, not the frame title's.
void bodyFont(QWidget* w) {
    w->setFont(verdana(kBodyPoints, false));
}

// Cross-section of the insulated pipe with D1, D2, D3, hin and hout marked.
class PipeSketch : public QWidget {
  public:
    explicit PipeSketch(QWidget* parent) : QWidget(parent) { setObjectName("Picture1"); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));

        const QPointF c(width() / 2.0, height() * 0.44);
        const double r3 = width() * 0.40;
        const double r2 = r3 * 0.55;
        const double r1 = r2 * 0.82;
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(250, 220, 110));
        p.drawEllipse(c, r3, r3);
        p.setBrush(QColor(140, 144, 152));
        p.drawEllipse(c, r2, r2);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(c, r1, r1);

        // Diameter lines D1, D2 and D3 below the section.
        p.setFont(verdana(kBodyPoints, true));
        const std::array<std::pair<double, QString>, 3> dims{
            {{r1, QStringLiteral("D1")}, {r2, QStringLiteral("D2")}, {r3, QStringLiteral("D3")}}};
        double y = c.y() + r3 + 22;
        for (const auto& [radius, name] : dims) {
            p.setPen(QPen(QColor(0, 0, 128), 1));
            p.drawLine(QPointF(c.x() - radius, y), QPointF(c.x() + radius, y));
            p.drawLine(QPointF(c.x() - radius, y - 4), QPointF(c.x() - radius, y + 4));
            p.drawLine(QPointF(c.x() + radius, y - 4), QPointF(c.x() + radius, y + 4));
            p.drawText(QRectF(c.x() - 20, y - 16, 40, 14), Qt::AlignCenter, name);
            p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
            p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() - radius, y));
            p.drawLine(QPointF(c.x() + radius, c.y()), QPointF(c.x() + radius, y));
            y += 24;
        }

        // hin inside the pipe, hout outside the insulation.
        p.setPen(QPen(QColor(196, 30, 30), 1.5));
        p.drawText(QRectF(c.x() - 30, c.y() - 10, 60, 20), Qt::AlignCenter, QStringLiteral("hin"));
        const QPointF from(c.x() + r3 * 0.72, c.y() - r3 * 0.72);
        const QPointF to(c.x() + r3 * 1.0, c.y() - r3 * 1.0);
        p.drawLine(from, to);
        p.drawText(QRectF(to.x() - 34, to.y() - 20, 44, 16), Qt::AlignCenter, QStringLiteral("hout"));
    }
};

} // namespace

Form3& form3() {
    // A closed window still waiting for its deletion gives way to a fresh one.
    auto& slot = common::singleWindow<Form3>();
    if (Form3* w = slot.existing(); w && w->isClosing()) slot.discard();
    return slot.get();
}
Form3* existingForm3() {
    Form3* w = common::singleWindow<Form3>().existing();
    return w && !w->isClosing() ? w : nullptr;
}
void discardForm3() {
    common::singleWindow<Form3>().discard();
}

Form3::Form3(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName("Form3");
    setWindowTitle("SINGLE PIPES");
    setAttribute(Qt::WA_DeleteOnClose);
    // fixed single border, a minimize button, no maximize button
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName("Form3Client");
    client->setFixedSize(kClientSize);
    client->setFont(verdana(kBodyPoints, false));

    Picture1 = new PipeSketch(client);
    Picture1->setGeometry(kPictureRect);
    buildInputs(client);
    buildResults(client);
    buildButtons(client);
    watchBoxes();

    // tab order: D1, D2, T1, Tout, k, e, WC, tins1..tins5, "Diagram", "Calculation"
    QWidget* previous = nullptr;
    QList<QWidget*> chain;
    for (QLineEdit* box : inputBoxes())
        chain << box;
    chain << Command2 << Command1 << Command3 << Command4 << Command5 << Command6 << Combo1;
    for (QWidget* w : chain) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }

    setWidget(client);
    mdiForm1().addChild(this);
    setFixedSize(sizeHint()); // fixed single border: not resizable
    // Load: 200 twips from the left and top of the frame's client area, "Custom" selected.
    const int place = common::twipsToPx(kPlaceTwips);
    move(place, place);
    Combo1->setCurrentIndex(kCustomPipeSize);
    Combo1_Click();
}

// Closing activates the next child window at once, while the closed one is deleted only later:
// from the start of the close on, the other windows no longer find it.
void Form3::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QMdiSubWindow::closeEvent(event);
    closing_ = event->isAccepted();
}

void Form3::buildInputs(QWidget* client) {
    auto* listCaption = captionLabel(QString(), "Nominal pipe diameter, mm(inch):", client, kListCaptionRect);
    listCaption->setFont(verdana(kBodyPoints, true));
    Combo1 = new QComboBox(client);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(kListRect);
    for (const StandardPipeSize& size : kStandardPipeSizes)
        Combo1->addItem(QString::fromUtf8(size.caption));
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    Frame4 = frame("Frame4", "Pipe", client, kFrame4Rect, kFramePoints);
    for (size_t i = 0; i < kPipeBoxes.size(); ++i) {
        const int y = kPipeFirstRowY + static_cast<int>(i) * kPipeRowStep;
        bodyFont(captionLabel(kPipeBoxes[i].captionLabel, kPipeBoxes[i].caption, Frame4,
                              {kCaptionX, y, kCaptionWidth, kRowHeight}));
        bodyFont(entryBox(kPipeBoxes[i].box, Frame4, {kBoxX, y, kBoxWidth, kRowHeight}));
    }
    Frame1 = frame("Frame1", "Input Data", client, kFrame1Rect, kFramePoints);
    for (size_t i = 0; i < kInputBoxes.size(); ++i) {
        const int y = kInputFirstRowY + static_cast<int>(i) * kInputRowStep;
        bodyFont(captionLabel(kInputBoxes[i].captionLabel, kInputBoxes[i].caption, Frame1,
                              {kCaptionX, y, kCaptionWidth, kRowHeight}));
        bodyFont(entryBox(kInputBoxes[i].box, Frame1, {kBoxX, y, kBoxWidth, kRowHeight}));
    }
    Frame2 = frame("Frame2", "Thickness of Insulation", client, kFrame2Rect, kFramePoints);
    for (size_t i = 0; i < kThicknessBoxes.size(); ++i) {
        const int y = kThicknessFirstRowY + static_cast<int>(i) * kThicknessRowStep;
        bodyFont(captionLabel(kThicknessBoxes[i].captionLabel, kThicknessBoxes[i].caption, Frame2,
                              {6, y, kThicknessCaptionWidth, kRowHeight}));
        bodyFont(entryBox(kThicknessBoxes[i].box, Frame2,
                          {6 + kThicknessCaptionWidth + 8, y, kThicknessBoxWidth, kRowHeight}));
    }
    Text1 = control<common::NumericField>("Text1");
    Text2 = control<common::NumericField>("Text2");
    Text3 = control<common::NumericField>("Text3");
    Text4 = control<common::NumericField>("Text4");
    Text5 = control<common::NumericField>("Text5");
    Text6 = control<common::NumericField>("Text6");
    Text7 = control<common::NumericField>("Text7");
    Text10 = control<common::NumericField>("Text10");
    Text11 = control<common::NumericField>("Text11");
    Text12 = control<common::NumericField>("Text12");
    Text13 = control<common::NumericField>("Text13");
    Text14 = control<common::NumericField>("Text14");
}

void Form3::buildResults(QWidget* client) {
    Frame3 = frame("Frame3", "Results", client, kFrame3Rect, kResultsTitlePoints);
    auto* heading = captionLabel(QString(), "Tsurface [oC]", Frame3,
                                 {kSurfaceX - 8, kResultHeadingY, kSurfaceWidth + 16, kRowHeight});
    heading->setAlignment(Qt::AlignCenter);
    bodyFont(heading);
    for (size_t i = 0; i < kResultRows.size(); ++i) {
        const ResultRow& row = kResultRows[i];
        const int y = kResultFirstRowY + static_cast<int>(i) * kResultRowStep;
        bodyFont(
            captionLabel(row.captionLabel, row.caption, Frame3, {8, y, kResultCaptionWidth, kRowHeight - 2}));
        for (const auto& [name, x, w] :
             {std::tuple{row.loss, kLossX, kLossWidth}, std::tuple{row.surface, kSurfaceX, kSurfaceWidth}}) {
            bodyFont(common::makeResultLabel(Frame3, name, {x, y, w, kRowHeight - 2},
                                             {QFrame::NoFrame, kResultBackground}));
        }
    }
    Label18 = control<QLabel>("Label18");
    Label19 = control<QLabel>("Label19");
    Label20 = control<QLabel>("Label20");
    Label21 = control<QLabel>("Label21");
    Label22 = control<QLabel>("Label22");
    Label23 = control<QLabel>("Label23");
    Label24 = control<QLabel>("Label24");
    Label25 = control<QLabel>("Label25");
    Label26 = control<QLabel>("Label26");
    Label27 = control<QLabel>("Label27");
    Label28 = control<QLabel>("Label28");
    Label29 = control<QLabel>("Label29");
    Frame3->hide();
}

void Form3::buildButtons(QWidget* client) {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        QPushButton* button = common::makeButton(
            client, kButtons[i].name, kButtons[i].caption,
            {kButtonX, kButtonFirstY + static_cast<int>(i) * kButtonStep, kButtonWidth, kButtonHeight},
            verdana(kBodyPoints, true));
        button->setAutoDefault(false);
    }
    Command1 = control<QPushButton>("Command1");
    Command2 = control<QPushButton>("Command2");
    Command3 = control<QPushButton>("Command3");
    Command4 = control<QPushButton>("Command4");
    Command5 = control<QPushButton>("Command5");
    Command6 = control<QPushButton>("Command6");
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { saveSinglePipeFile(*this); });
    connect(Command6, &QPushButton::clicked, this, [this] { loadSinglePipeFile(*this); });
}

void Form3::watchBoxes() {
    // Diameter order: compared only when both diameters hold numbers.
    auto d1AboveD2 = [this]() -> bool {
        const auto d1 = common::toNumber(Text1->text());
        const auto d2 = common::toNumber(Text2->text());
        return d1 && d2 && *d1 > *d2;
    };
    common::watchMarked(Text1, common::kNumbersOnlyPluralMessage,
                        [d1AboveD2]() -> std::optional<common::Message> {
                            if (!d1AboveD2()) return std::nullopt;
                            return common::Message{kD1AboveD2, kErrorTitle, common::MsgIcon::Critical};
                        });
    common::watchMarked(Text2, common::kNumbersOnlyPluralMessage,
                        [d1AboveD2]() -> std::optional<common::Message> {
                            if (!d1AboveD2()) return std::nullopt;
                            return common::Message{kD2BelowD1, kErrorTitle, common::MsgIcon::Critical};
                        });
    for (QLineEdit* box : inputBoxes().mid(2))
        common::watchMarked(box);
}

QList<QLineEdit*> Form3::inputBoxes() const {
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text10, Text11, Text12, Text13, Text14};
}

QList<QLabel*> Form3::resultLabels() const {
    return {Label18, Label19, Label20, Label21, Label22, Label23,
            Label24, Label25, Label26, Label27, Label28, Label29};
}

bool Form3::InputsComplete() {
    return common::InputsComplete(inputBoxes());
}

void Form3::Combo1_Click() {
    const int entry = Combo1->currentIndex();
    if (entry <= kCustomPipeSize || entry >= static_cast<int>(kStandardPipeSizes.size())) {
        Text1->setText(QString());
        Text2->setText(QString());
        return;
    }
    const StandardPipeSize& size = kStandardPipeSizes[static_cast<size_t>(entry)];
    Text1->setText(QString::number(size.D1_mm));
    Text2->setText(common::plainText(size.D2_mm));
}

void Form3::Command3_Click() {
    Combo1->setCurrentIndex(kCustomPipeSize);
    Combo1_Click();
    for (QLineEdit* box : inputBoxes().mid(2))
        box->setText(QString());
    Frame3->hide();
}

void Form3::Command4_Click() {
    Combo1->setCurrentIndex(kTestDataEntry);
    Combo1_Click();
    for (const TestValue& v : kTestData)
        control<QLineEdit>(v.box)->setText(common::plainText(v.value));
}

void Form3::clearResults() {
    for (QLabel* l : resultLabels())
        l->clear();
    Frame3->hide();
}

void Form3::Command1_Click() {
    if (!InputsComplete()) return;
    common::FieldNumbers read;
    SinglePipeInput in;
    in.T1 = read(Text3);
    in.Tout = read(Text4);
    in.D2 = read(Text2);
    in.k = read(Text5);
    in.e = read(Text6);
    in.WC = read(Text7);
    const QList<QLineEdit*> thicknesses{Text10, Text11, Text12, Text13, Text14};
    for (size_t i = 0; i < in.tins.size(); ++i)
        in.tins[i] = read(thicknesses[static_cast<int>(i)]);
    if (!read.complete()) {
        common::showMessage(kNoSolution, kErrorTitle, common::MsgIcon::Critical);
        return;
    }

    const SinglePipeResult result = SinglePipeLosses(in);
    if (result.status != CalcStatus::Ok) {
        // A refusal from the inputs changes nothing; a failure on the way empties the results.
        if (result.status == CalcStatus::Failed) clearResults();
        common::showMessage(kNoSolution, kErrorTitle, common::MsgIcon::Critical);
        return;
    }
    const QList<QLabel*> labels = resultLabels();
    for (size_t i = 0; i < result.rows.size(); ++i) {
        const int row = static_cast<int>(i);
        labels[row]->setText(common::fmt(result.rows[i].q, kLossPattern));
        labels[row + 6]->setText(common::fmt(result.rows[i].Ts, kSurfacePattern));
    }
    Frame3->show();
}

void Form3::Command2_Click() {
    if (!InputsComplete()) return;
    const common::WaitCursor hourglass;
    // The table is written only when all its rows succeed, the export only after the table.
    Form5& worker = form5();
    if (!worker.Command1_Click()) return;
    worker.Command2_Click();
}

} // namespace lisket
