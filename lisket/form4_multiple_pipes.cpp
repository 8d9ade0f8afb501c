#include "form4_multiple_pipes.h"

#include "common/ui/leave_guard.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "lisket/data_file_commands.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QPalette>

namespace lisket {
namespace {

// Geometry in pixels (15 twips each); the window fits the frame's client area below its banner.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 490;
constexpr int kMargin = 10;
constexpr int kRowHeight = 18;

constexpr QRect kInputFrame{kMargin, 4, 430, 156};
constexpr int kInputFirstRowY = 24;
constexpr int kInputRowStep = 21;
constexpr int kInputCaptionWidth = 300;
constexpr int kInputBoxWidth = 90;

constexpr QRect kResultFrame{450, 4, 340, 84};
constexpr int kTotalFirstY = 26;
constexpr int kTotalStep = 28;
constexpr int kTotalCaptionWidth = 236;
constexpr int kTotalWidth = 78;
constexpr int kButtonWidth = 108;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 8;
constexpr int kButtonFirstY = 96;
constexpr int kButtonStep = 34;

constexpr QRect kPipeFrame{kMargin, 164, 780, 322};
constexpr int kHeaderY = 20;
constexpr int kHeaderHeight = 30;
constexpr int kPipeFirstRowY = 54;
constexpr int kPipeRowStep = 20;
struct Column {
    int x;
    int width;
    const char* header;
};
constexpr std::array<Column, 7> kColumns{{
    {10, 60, "NO [mm]"},
    {76, 70, "OD [mm]"},
    {152, 110, "Lenght of Pipes [m]"},
    {268, 110, "Number of Valves"},
    {384, 110, "Number of Flanges"},
    {500, 130, "Bare Pipe Losses [W]"},
    {636, 134, "Insulated Pipe Losses [W]"},
}};

const QColor kCaptionColour(0, 0, 128);           // dark blue
const QColor kResultBackground(0xC0, 0xFF, 0xFF); // light cyan
const QString kNoSolution = QStringLiteral("There is no solution");

const char* const kRowBarePattern = "####0";        // W
const char* const kRowInsulatedPattern = "####0.0"; // W
const char* const kTotalPattern = "####0.#0";       // kW

struct InputBoxRow {
    const char* box;
    const char* caption;
    const char* testData; // with a point; written with the locale's separator
};
constexpr std::array<InputBoxRow, 6> kInputs{{
    {"Text11", "Ambient Temperature (Tout) [oC]", "25"},
    {"Text12", "Fluid Temperature (T1) [oC]", "150"},
    {"Text13", "Thickness of Insulation (delta)  [mm]", "25"},
    {"Text14", "Insulation Thermal Conductivity (k) [W/(m K)]", "0.05"},
    {"Text15", "Emissivity of Outside Surface (e) [-]", "0.90"},
    {"Text16", "Wind Coefficinent (WC) [-]", "1"},
}};

// Rows of the test case: index, length, valves, flanges.
struct TestRow {
    int index;
    const char* length;
    const char* valves;
    const char* flanges;
};
constexpr std::array<TestRow, 3> kTestRows{
    {{15, "78", "25", "14"}, {17, "28", "14", "6"}, {20, "24", "8", "8"}}};

QString arrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

constexpr double kBodyPoints = 8.25;
constexpr double kFramePoints = 9.75;

QFont bodyFont(bool bold = false, double pointSize = kBodyPoints) {
    return common::verdana(pointSize, bold);
}

// A dark-blue caption in the body font.
QLabel* caption(const QString& name, const QString& text, QWidget* parent, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    QLabel* l = common::makeCaption(parent, text, geometry, alignment);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setFont(bodyFont());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kCaptionColour);
    l->setPalette(p);
    return l;
}

QLabel* resultLabel(const QString& name, QWidget* parent, const QRect& geometry) {
    QLabel* l =
        common::makeResultLabel(parent, name, geometry, {QFrame::Box | QFrame::Plain, kResultBackground});
    l->setFont(bodyFont());
    return l;
}

common::NumericField* entryBox(const QString& name, QWidget* parent, const QRect& geometry) {
    auto* f = new common::NumericField(name, parent);
    f->setGeometry(geometry);
    f->setAlignment(Qt::AlignCenter);
    f->setFont(bodyFont());
    common::watchMarked(f); // numbers only, no extra rule
    return f;
}

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent, const QRect& geometry) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    g->setGeometry(geometry);
    g->setFont(bodyFont(true, kFramePoints));
    return g;
}

} // namespace

Form4& form4() {
    return common::singleWindow<Form4>().get();
}
Form4* existingForm4() {
    return common::singleWindow<Form4>().existing();
}
void discardForm4() {
    common::singleWindow<Form4>().discard();
}

Form4::Form4(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("PART OF INSULATION"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form4Client"));
    client->setFont(bodyFont());
    client->setFixedSize(kWindowWidth, kWindowHeight);
    buildInputs(client);
    buildResultsAndButtons(client);
    buildPipeTable(client);
    // Tab order: the six inputs, then each row's length, valves, flanges.
    for (int i = 1; i < boxes_.size(); ++i)
        setTabOrder(boxes_[i - 1], boxes_[i]);
    setWidget(client);
    mdiForm1().addChild(this);
    setFixedSize(sizeHint());
    move(0, 0); // Load: top left corner of the frame
}

void Form4::buildInputs(QWidget* client) {
    Frame2 = frame(QStringLiteral("Frame2"), QStringLiteral("INPUT DATA"), client, kInputFrame);
    int y = kInputFirstRowY;
    for (const InputBoxRow& item : kInputs) {
        caption(QString(), QString::fromLatin1(item.caption), Frame2, {8, y, kInputCaptionWidth, kRowHeight});
        boxes_ << entryBox(QString::fromLatin1(item.box), Frame2,
                           {8 + kInputCaptionWidth + 10, y, kInputBoxWidth, kRowHeight});
        y += kInputRowStep;
    }
    Text11 = boxes_[0];
    Text12 = boxes_[1];
    Text13 = boxes_[2];
    Text14 = boxes_[3];
    Text15 = boxes_[4];
    Text16 = boxes_[5];
}

void Form4::buildPipeTable(QWidget* client) {
    Frame1 = frame(QStringLiteral("Frame1"), QStringLiteral("INPUT PIPE DATA"), client, kPipeFrame);
    for (const Column& c : kColumns) {
        QLabel* header = caption(QString(), QString::fromLatin1(c.header), Frame1,
                                 {c.x, kHeaderY, c.width, kHeaderHeight}, Qt::AlignCenter);
        header->setWordWrap(true);
        header->setFont(bodyFont(true));
    }
    for (int r = 0; r < kPipeRows; ++r) {
        const int index = kFirstPipeRow + r;
        const PipeRowSize& size = kPipeRowSizes[static_cast<std::size_t>(r)];
        const int y = kPipeFirstRowY + r * kPipeRowStep;
        const auto place = [y](int column) {
            const Column& c = kColumns[static_cast<std::size_t>(column)];
            return QRect(c.x + 4, y, c.width - 8, kRowHeight);
        };
        PipeRow& row = rows_[static_cast<std::size_t>(r)];
        row.Label18 = caption(arrayName("Label18", index), QString::fromLatin1(size.nominalCaption), Frame1,
                              place(0), Qt::AlignCenter);
        row.Label19 = caption(arrayName("Label19", index), QString::fromLatin1(size.odCaption), Frame1,
                              place(1), Qt::AlignCenter);
        row.Text3 = entryBox(arrayName("Text3", index), Frame1, place(2));
        row.Text4 = entryBox(arrayName("Text4", index), Frame1, place(3));
        row.Text5 = entryBox(arrayName("Text5", index), Frame1, place(4));
        row.Label16 = resultLabel(arrayName("Label16", index), Frame1, place(5));
        row.Label17 = resultLabel(arrayName("Label17", index), Frame1, place(6));
        boxes_ << row.Text3 << row.Text4 << row.Text5;
    }
}

void Form4::buildResultsAndButtons(QWidget* client) {
    Frame3 = frame(QStringLiteral("Frame3"), QStringLiteral("RESULTS"), client, kResultFrame);
    Label14 = caption(QStringLiteral("Label14"), QStringLiteral("Total Losses of Bare Pipes [kW]"), Frame3,
                      {8, kTotalFirstY, kTotalCaptionWidth, kRowHeight});
    Label15 = caption(QStringLiteral("Label15"), QStringLiteral("Total Losses of Insulated  Pipes [kW]"),
                      Frame3, {8, kTotalFirstY + kTotalStep, kTotalCaptionWidth, kRowHeight});
    Label20 = resultLabel(QStringLiteral("Label20"), Frame3,
                          {8 + kTotalCaptionWidth + 10, kTotalFirstY, kTotalWidth, kRowHeight});
    Label21 = resultLabel(QStringLiteral("Label21"), Frame3,
                          {8 + kTotalCaptionWidth + 10, kTotalFirstY + kTotalStep, kTotalWidth, kRowHeight});

    const auto button = [client](const char* name, const char* text, int x, int y) {
        QPushButton* b = common::makeButton(client, QString::fromLatin1(name), QString::fromLatin1(text),
                                            {x, y, kButtonWidth, kButtonHeight}, bodyFont(true));
        b->setAutoDefault(false);
        return b;
    };
    const int x0 = kResultFrame.left();
    const int x1 = x0 + kButtonWidth + kButtonGap;
    const int x2 = x1 + kButtonWidth + kButtonGap;
    Command1 = button("Command1", "Calculation", x0, kButtonFirstY);
    Command3 = button("Command3", "Clear data", x1, kButtonFirstY);
    Command4 = button("Command4", "Input test data", x2, kButtonFirstY);
    Command5 = button("Command5", "Save to file", x1, kButtonFirstY + kButtonStep);
    Command6 = button("Command6", "Load from file", x2, kButtonFirstY + kButtonStep);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form4::Command6_Click);
}

bool Form4::InputsComplete() {
    common::LeaveGuard::Suspend unchecked; // focus moves here run no leave check
    const common::Message message = common::kInputValueMessage;
    for (int i = 0; i < 6; ++i) {
        if (!boxes_[i]->text().isEmpty()) continue;
        common::showMessage(message);
        boxes_[i]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    bool complete = true;
    for (const PipeRow& row : rows_) {
        const std::array<common::NumericField*, 3> cells{row.Text3, row.Text4, row.Text5};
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
    common::FieldNumbers read;
    MultiplePipesInput in;
    in.Tout = read(Text11);
    in.T1 = read(Text12);
    in.delta = read(Text13);
    in.k = read(Text14);
    in.e = read(Text15);
    in.WC = read(Text16);
    for (int r = 0; r < kPipeRows; ++r) {
        const PipeRow& row = rows_[static_cast<std::size_t>(r)];
        if (row.Text3->text().isEmpty()) continue; // skipped rows keep their labels
        in.rows[static_cast<std::size_t>(r)] =
            PipeRunInput{read(row.Text3), read(row.Text4), read(row.Text5)};
    }
    if (!read.complete()) {
        common::showMessage(kNoSolution);
        return;
    }
    MultiplePipesResult result;
    {
        common::WaitCursor wait;
        result = MultiplePipesLosses(in);
    }
    if (result.status != CalcStatus::Ok) {
        if (result.status == CalcStatus::Failed) {
            for (const PipeRow& row : rows_) {
                if (row.Text3->text().isEmpty()) continue;
                row.Label16->clear();
                row.Label17->clear();
            }
            Label20->clear();
            Label21->clear();
        }
        common::showMessage(kNoSolution);
        return;
    }
    for (int r = 0; r < kPipeRows; ++r) {
        const auto& computed = result.rows[static_cast<std::size_t>(r)];
        if (!computed) continue;
        const PipeRow& row = rows_[static_cast<std::size_t>(r)];
        row.Label16->setText(common::fmt(computed->Qbare, kRowBarePattern));
        row.Label17->setText(common::fmt(computed->Qins, kRowInsulatedPattern));
    }
    Label20->setText(common::fmt(result.totalBare_kW, kTotalPattern));
    Label21->setText(common::fmt(result.totalIns_kW, kTotalPattern));
}

void Form4::Command3_Click() {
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
    Command3_Click();
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        boxes_[static_cast<int>(i)]->setText(common::withLocaleDecimal(kInputs[i].testData));
    for (const TestRow& t : kTestRows) {
        const PipeRow& r = row(t.index);
        r.Text3->setText(common::withLocaleDecimal(t.length));
        r.Text4->setText(common::withLocaleDecimal(t.valves));
        r.Text5->setText(common::withLocaleDecimal(t.flanges));
    }
}

void Form4::Command5_Click() {
    saveMorePipesFile(*this);
}

void Form4::Command6_Click() {
    loadMorePipesFile(*this);
}

} // namespace lisket
