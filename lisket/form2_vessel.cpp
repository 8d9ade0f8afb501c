#include "form2_vessel.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "lisket/data_file_commands.h"
#include "lisket/engine/vessel_loss.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <array>
#include <optional>

namespace lisket {
namespace {

// Geometry in pixels (15 twips each).
constexpr int kWindowWidth = 776;
constexpr int kWindowHeight = 500;
constexpr int kMargin = 10;
constexpr int kRowHeight = 21;

constexpr QRect kShapeCaption{kMargin, 14, 190, 18};
constexpr QRect kShapeList{kMargin, 36, 190, 22};
constexpr QRect kPictureRect{214, 8, 232, 196};
constexpr QRect kThicknessFrame{458, 8, 170, 196};
constexpr int kThicknessFirstRowY = 40;
constexpr int kThicknessRowStep = 38;
constexpr int kButtonX = 640;
constexpr int kButtonWidth = 126;
constexpr int kButtonHeight = 30;
constexpr int kButtonFirstY = 12;
constexpr int kButtonStep = 38;

constexpr QRect kInputFrame{kMargin, 214, 392, 276};
constexpr int kInputFirstRowY = 34;
constexpr int kInputRowStep = 29;
constexpr int kInputCaptionWidth = 276;
constexpr int kBoxWidth = 80;

constexpr QRect kResultFrame{412, 214, 354, 276};
constexpr int kResultHeadingY = 34;
constexpr int kResultFirstRowY = 64;
constexpr int kResultRowStep = 40;
constexpr int kResultCaptionWidth = 176;
constexpr int kLossWidth = 84;
constexpr int kTemperatureWidth = 66;

const QColor kCaptionColour(0, 0, 128);           // dark blue
const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan
const QString kNoSolution = QStringLiteral("There is no solution");
const QString kZeroMessage = QStringLiteral("Value must be greater then 0!");

const char* const kLossPattern = "#######0.0";    // W
const char* const kTemperaturePattern = "###0.0"; // degC

struct BoxRow {
    const char* box;
    const char* label;
    const char* caption;
    const char* testData; // with a point; written with the locale's separator
};

// Frame1 top to bottom; Text3's diameter caption Label13 stands at Label3's place.
constexpr std::array<BoxRow, 8> kInputBoxes{{
    {"Text1", "Label2", "Lenght (L) [m]", "1.2"},
    {"Text2", "Label1", "Heigth of Vessel (H) [m]", "1.8"},
    {"Text3", "Label3", "Width of Vessel (W) [m]", "0.8"},
    {"Text4", "Label4", "Fluid Temperature (T1) [oC]", "150"},
    {"Text5", "Label5", "Ambient Temperature (Tout) [oC]", "20"},
    {"Text6", "Label8", "Insulation Thermal Conductivity (k) [W/(m K)]", "0.05"},
    {"Text7", "Label6", "Emissivity of Outside Surface (e) [-]", "1"},
    {"Text8", "Label7", "Wind Coefficinent (WC) [-]", "1"},
}};
constexpr std::array<BoxRow, 4> kThicknessBoxes{{
    {"Text10", "Label10", "tins1 [mm]", "20"},
    {"Text11", "Label9", "tins2 [mm]", "50"},
    {"Text12", "Label12", "tins3 [mm]", "75"},
    {"Text13", "Label11", "tins4 [mm]", "100"},
}};

struct ResultRow {
    const char* caption;
    const char* captionText;
    const char* loss;
    const char* temperature;
};
constexpr std::array<ResultRow, 5> kResultRows{{
    {"Label20", "Heat Loss (bare vessel) [W]", "Label21", "Label26"},
    {"Label19", "Heat Loss (tins1) [W]", "Label22", "Label27"},
    {"Label18", "Heat Loss (tins2) [W]", "Label23", "Label28"},
    {"Label14", "Heat Loss (tins3) [W]", "Label24", "Label29"},
    {"Label16", "Heat Loss (tins4) [W]", "Label25", "Label30"},
}};

constexpr double kBodyPoints = 8.25;
constexpr double kFramePoints = 9.75;
constexpr double kResultsTitlePoints = 12;

QFont bodyFont(bool bold = false, double pointSize = kBodyPoints) {
    return common::verdana(pointSize, bold);
}

// A dark-blue caption, right-aligned against its box.
QLabel* caption(const QString& name, const QString& text, QWidget* parent, const QRect& geometry) {
    QLabel* l = common::makeCaption(parent, text, geometry);
    l->setObjectName(name);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kCaptionColour);
    l->setPalette(p);
    return l;
}

QLabel* resultLabel(const QString& name, QWidget* parent, const QRect& geometry) {
    return common::makeResultLabel(parent, name, geometry, {QFrame::Box | QFrame::Plain, kResultBackground});
}

common::NumericField* entryBox(const QString& name, QWidget* parent, const QRect& geometry) {
    auto* f = new common::NumericField(name, parent);
    f->setGeometry(geometry);
    f->setAlignment(Qt::AlignCenter);
    f->setFrame(false);
    return f;
}

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent, const QRect& geometry,
                 double titlePointSize = kFramePoints) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(geometry);
    g->setFont(bodyFont(true, titlePointSize));
    return g;
}

// Children of a frame keep the body font; the frame's own title is bold.
void bodyFontFor(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets)
        w->setFont(bodyFont());
}

// Sketch of one vessel shape on legs with its dimensions marked.
class VesselPicture : public QWidget {
  public:
    VesselPicture(VesselShape shape, const QString& name, QWidget* parent) : QWidget(parent), shape_(shape) {
        setObjectName(name);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

  protected:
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
        switch (shape_) {
        case VesselShape::Rectangular: {
            const QRectF front(w * 0.20, h * 0.30, w * 0.45, h * 0.45);
            const QPointF depth(w * 0.16, -h * 0.14);
            legs(p, leg,
                 {front.left() + 6, front.right() - 6, front.left() + 6 + depth.x(),
                  front.right() - 6 + depth.x()},
                 front.bottom(), h * 0.88, depth.y());
            QPolygonF top{front.topLeft(), front.topLeft() + depth, front.topRight() + depth,
                          front.topRight()};
            QPolygonF side{front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                           front.bottomRight()};
            p.setPen(outline);
            p.setBrush(body.lighter(115));
            p.drawPolygon(top);
            p.setBrush(body.darker(110));
            p.drawPolygon(side);
            p.setBrush(body);
            p.drawRect(front);
            p.setPen(dimension);
            arrow(p, {front.left(), front.bottom() + 10}, {front.right(), front.bottom() + 10}, "L", {0, 14});
            arrow(p, {front.left() - 10, front.top()}, {front.left() - 10, front.bottom()}, "H", {-12, 0});
            arrow(p, front.topLeft() + QPointF(-8, 0), front.topLeft() + depth + QPointF(-8, 0), "W",
                  {-10, -8});
            break;
        }
        case VesselShape::HorizontalCylinder: {
            const QRectF shell(w * 0.18, h * 0.26, w * 0.62, h * 0.40);
            const double endWidth = shell.height() * 0.35;
            legs(p, leg, {shell.left() + shell.width() * 0.2, shell.right() - shell.width() * 0.2},
                 shell.bottom() - 2, h * 0.86, 0);
            p.setPen(outline);
            p.setBrush(body);
            QPainterPath path;
            path.moveTo(shell.topLeft());
            path.lineTo(shell.topRight());
            path.arcTo(QRectF(shell.right() - endWidth / 2, shell.top(), endWidth, shell.height()), 90, -180);
            path.lineTo(shell.bottomLeft());
            path.arcTo(QRectF(shell.left() - endWidth / 2, shell.top(), endWidth, shell.height()), 270, -180);
            p.drawPath(path);
            p.setBrush(body.lighter(115));
            p.drawEllipse(QRectF(shell.left() - endWidth / 2, shell.top(), endWidth, shell.height()));
            p.setPen(dimension);
            arrow(p, {shell.left(), shell.top() - 12}, {shell.right(), shell.top() - 12}, "L", {0, -12});
            arrow(p, {shell.left() - endWidth / 2 - 10, shell.top()},
                  {shell.left() - endWidth / 2 - 10, shell.bottom()}, "D", {-12, 0});
            break;
        }
        case VesselShape::VerticalCylinder: {
            const QRectF wall(w * 0.30, h * 0.26, w * 0.38, h * 0.52);
            const double cap = wall.width() * 0.30;
            legs(p, leg, {wall.left() + 8, wall.right() - 8}, wall.bottom(), h * 0.92, 0);
            p.setPen(outline);
            p.setBrush(body);
            QPainterPath path;
            path.moveTo(wall.topLeft());
            path.lineTo(wall.bottomLeft());
            path.arcTo(QRectF(wall.left(), wall.bottom() - cap / 2, wall.width(), cap), 180, 180);
            path.lineTo(wall.topRight());
            p.drawPath(path);
            p.setBrush(body.lighter(115));
            p.drawEllipse(QRectF(wall.left(), wall.top() - cap / 2, wall.width(), cap));
            p.setPen(dimension);
            const double above = wall.top() - cap / 2 - 8;
            arrow(p, {wall.left(), above}, {wall.right(), above}, "D", {0, -11});
            arrow(p, {wall.right() + 14, wall.top()}, {wall.right() + 14, wall.bottom()}, "H", {12, 0});
            break;
        }
        }
    }

  private:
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
        p.drawLine(a, b);
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0) return;
        const QPointF u = d / length;
        const QPointF n(-u.y(), u.x());
        constexpr double head = 6;
        for (auto [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
            p.drawLine(tip, tip + dir * head + n * (head / 2));
            p.drawLine(tip, tip + dir * head - n * (head / 2));
        }
        const QPointF mid = (a + b) / 2 + labelOffset;
        p.drawText(QRectF(mid.x() - 10, mid.y() - 9, 20, 18), Qt::AlignCenter, QString::fromLatin1(letter));
    }

    VesselShape shape_;
};

} // namespace

Form2& form2() {
    return common::singleWindow<Form2>().get();
}
Form2* existingForm2() {
    return common::singleWindow<Form2>().existing();
}
void discardForm2() {
    common::singleWindow<Form2>().discard();
}

Form2::Form2(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("VESSEL INSULATION"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form2Client"));
    client->setFont(bodyFont());
    client->setFixedSize(kWindowWidth, kWindowHeight);
    buildTop(client);
    buildInputs(client);
    buildResults(client);
    // Tab order: the twelve boxes in their completeness order, then the buttons and the list.
    QList<QWidget*> chain;
    for (common::NumericField* box : boxes_)
        chain << box;
    chain << Command1 << Command2 << Command3 << Command4 << Command5 << Combo1;
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    setWidget(client);
    mdiForm1().addChild(this);
    setFixedSize(sizeHint());
    // Load: the rectangular layout with the results hidden, at the frame's top left corner.
    selectShape(static_cast<int>(VesselShape::Rectangular));
    move(0, 0);
}

void Form2::buildTop(QWidget* client) {
    Label17 = caption(QStringLiteral("Label17"), QStringLiteral("Vessel selection:"), client, kShapeCaption);
    Label17->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label17->setFont(bodyFont(true));
    Combo1 = new QComboBox(client);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(kShapeList);
    Combo1->addItems({QStringLiteral("Rectangular"), QStringLiteral("Horizontal Cylindrical"),
                      QStringLiteral("Vertical Cylindical")});
    // The layout follows every selection made by code; a user's pick runs it too, also when the
    // entry is already chosen (running it twice gives the same layout).
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form2::Combo1_Click);
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });

    Picture1 = new VesselPicture(VesselShape::Rectangular, QStringLiteral("Picture1"), client);
    Picture2 = new VesselPicture(VesselShape::HorizontalCylinder, QStringLiteral("Picture2"), client);
    Picture3 = new VesselPicture(VesselShape::VerticalCylinder, QStringLiteral("Picture3"), client);
    for (QWidget* picture : {Picture1, Picture2, Picture3})
        picture->setGeometry(kPictureRect);

    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "Calculation"},  {"Command2", "Clear data"},     {"Command3", "Input test data"},
        {"Command4", "Save to file"}, {"Command5", "Load from file"},
    };
    int y = kButtonFirstY;
    for (const auto& [name, text] : buttons) {
        QPushButton* b = common::makeButton(client, QString::fromLatin1(name), QString::fromLatin1(text),
                                            {kButtonX, y, kButtonWidth, kButtonHeight}, bodyFont(true));
        b->setAutoDefault(false);
        y += kButtonStep;
    }
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    Command3 = findChild<QPushButton*>(QStringLiteral("Command3"));
    Command4 = findChild<QPushButton*>(QStringLiteral("Command4"));
    Command5 = findChild<QPushButton*>(QStringLiteral("Command5"));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);
}

void Form2::buildInputs(QWidget* client) {
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("Input Data"), client, kInputFrame);
    QList<QWidget*> inner;
    int y = kInputFirstRowY;
    for (const BoxRow& item : kInputBoxes) {
        const QRect captionRect(8, y, kInputCaptionWidth, kRowHeight);
        inner << caption(QString::fromLatin1(item.label), QString::fromLatin1(item.caption), Frame1,
                         captionRect);
        auto* box = entryBox(QString::fromLatin1(item.box), Frame1,
                             {captionRect.right() + 10, y, kBoxWidth, kRowHeight});
        inner << box;
        boxes_ << box;
        y += kInputRowStep;
    }
    const int diameterY = kInputFirstRowY + 2 * kInputRowStep;
    Label13 = caption(QStringLiteral("Label13"), QStringLiteral("Diameter of Vessel (D) [m]"), Frame1,
                      {8, diameterY, kInputCaptionWidth, kRowHeight});
    inner << Label13;

    Frame2 =
        frame(QStringLiteral("Frame2"), QStringLiteral("Thickness of Insulation"), client, kThicknessFrame);
    y = kThicknessFirstRowY;
    for (const BoxRow& item : kThicknessBoxes) {
        inner << caption(QString::fromLatin1(item.label), QString::fromLatin1(item.caption), Frame2,
                         {8, y, 70, kRowHeight});
        auto* box = entryBox(QString::fromLatin1(item.box), Frame2, {84, y, kBoxWidth, kRowHeight});
        inner << box;
        boxes_ << box;
        y += kThicknessRowStep;
    }
    bodyFontFor(inner);

    const auto field = [this](const char* name) {
        return findChild<common::NumericField*>(QString::fromLatin1(name));
    };
    const auto label = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    Text1 = field("Text1");
    Text2 = field("Text2");
    Text3 = field("Text3");
    Text4 = field("Text4");
    Text5 = field("Text5");
    Text6 = field("Text6");
    Text7 = field("Text7");
    Text8 = field("Text8");
    Text10 = field("Text10");
    Text11 = field("Text11");
    Text12 = field("Text12");
    Text13 = field("Text13");
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");

    // Dimensions refuse zero however it is written; every box then takes numbers only.
    for (common::NumericField* dimension : {Text1, Text2, Text3}) {
        common::watchMarked(
            dimension, common::kNumbersOnlyPluralMessage, [dimension]() -> std::optional<common::Message> {
                const std::optional<double> value = common::toNumber(dimension->text());
                if (value && *value == 0.0)
                    return common::Message{kZeroMessage, QStringLiteral("Error"), common::MsgIcon::Critical};
                return std::nullopt;
            });
    }
    for (common::NumericField* box : boxes_)
        if (box != Text1 && box != Text2 && box != Text3) common::watchMarked(box);
}

void Form2::buildResults(QWidget* client) {
    Frame3 =
        frame(QStringLiteral("Frame3"), QStringLiteral("Results"), client, kResultFrame, kResultsTitlePoints);
    QList<QWidget*> inner;
    const int lossX = 8 + kResultCaptionWidth + 6;
    const int temperatureX = lossX + kLossWidth + 8;
    Label15 = caption(QStringLiteral("Label15"), QStringLiteral("Tsurface [oC]"), Frame3,
                      {temperatureX - 20, kResultHeadingY, kTemperatureWidth + 40, kRowHeight});
    Label15->setAlignment(Qt::AlignCenter);
    inner << Label15;
    int y = kResultFirstRowY;
    QList<QLabel*> losses;
    QList<QLabel*> temperatures;
    for (const ResultRow& row : kResultRows) {
        inner << caption(QString::fromLatin1(row.caption), QString::fromLatin1(row.captionText), Frame3,
                         {8, y, kResultCaptionWidth, kRowHeight});
        losses << resultLabel(QString::fromLatin1(row.loss), Frame3, {lossX, y, kLossWidth, kRowHeight});
        temperatures << resultLabel(QString::fromLatin1(row.temperature), Frame3,
                                    {temperatureX, y, kTemperatureWidth, kRowHeight});
        y += kResultRowStep;
    }
    for (QLabel* l : losses + temperatures)
        inner << l;
    bodyFontFor(inner);
    results_ = losses + temperatures;
    Label21 = results_[0];
    Label22 = results_[1];
    Label23 = results_[2];
    Label24 = results_[3];
    Label25 = results_[4];
    Label26 = results_[5];
    Label27 = results_[6];
    Label28 = results_[7];
    Label29 = results_[8];
    Label30 = results_[9];
}

void Form2::selectShape(int index) {
    if (Combo1->currentIndex() == index)
        Combo1_Click();
    else
        Combo1->setCurrentIndex(index); // raises the list's reaction
}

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
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Text3, Label1, Label2, Label3})
            w->show();
        break;
    case 1:
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text3, Label2, Label13})
            w->show();
        Label3->hide();
        break;
    case 2:
        for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Label1, Label13})
            w->show();
        Label3->hide();
        break;
    default:
        break;
    }
}

bool Form2::InputsComplete() {
    QList<QLineEdit*> order;
    for (common::NumericField* box : boxes_)
        order << box;
    return common::InputsComplete(order);
}

void Form2::clearResults() {
    for (QLabel* l : results_)
        l->clear();
}

void Form2::Command1_Click() {
    if (!InputsComplete()) return;
    const std::optional<VesselInput> in = readInputs();
    if (!in) {
        common::showMessage(kNoSolution);
        return;
    }
    VesselResult result;
    {
        common::WaitCursor wait;
        result = VesselLosses(*in);
    }
    if (result.status == CalcStatus::Refused) {
        common::showMessage(kNoSolution);
        return;
    }
    if (result.status == CalcStatus::Failed) {
        clearResults();
        Frame3->hide();
        common::showMessage(kNoSolution);
        return;
    }
    Frame3->show();
    for (int i = 0; i < 5; ++i)
        results_[i]->setText(common::fmt(result.rows[i].Q, kLossPattern));
    for (int i = 0; i < 5; ++i)
        results_[5 + i]->setText(common::fmt(result.rows[i].Ts, kTemperaturePattern));
}

std::optional<VesselInput> Form2::readInputs() const {
    common::FieldNumbers read;
    VesselInput in;
    in.shape = static_cast<VesselShape>(Combo1->currentIndex());
    // The dimension the shape hides is not read.
    in.size.L = in.shape != VesselShape::VerticalCylinder ? read(Text1) : 0;
    in.size.H = in.shape != VesselShape::HorizontalCylinder ? read(Text2) : 0;
    in.size.WD = read(Text3);
    in.T1 = read(Text4);
    in.Tout = read(Text5);
    in.k = read(Text6);
    in.e = read(Text7);
    in.WC = read(Text8);
    in.tins = {read(Text10), read(Text11), read(Text12), read(Text13)};
    if (!read.complete()) return std::nullopt;
    return in;
}

void Form2::Command2_Click() {
    for (common::NumericField* box : boxes_)
        box->setText(QString());
    Frame3->hide();
}

void Form2::Command3_Click() {
    std::array<const char*, 12> values{};
    for (std::size_t i = 0; i < kInputBoxes.size(); ++i)
        values[i] = kInputBoxes[i].testData;
    for (std::size_t i = 0; i < kThicknessBoxes.size(); ++i)
        values[kInputBoxes.size() + i] = kThicknessBoxes[i].testData;
    for (int i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(common::withLocaleDecimal(values[static_cast<std::size_t>(i)]));
}

void Form2::Command4_Click() {
    saveVesselFile(*this);
}

void Form2::Command5_Click() {
    loadVesselFile(*this);
}

} // namespace lisket
