/*
 * Builds the single-pipe heat-loss table and exports it into the diagram workbook, then shows the
 * result in the chart window. The table comes from the single-pipe window's boxes. Command1_Click
 * reads and solves the table, then keeps it as display texts. Command2_Click sends the single-pipe
 * window's current box texts, together with whatever texts Command1_Click last kept, into a
 * working copy of the workbook. It then reads that copy back and hands the curves to the chart
 * window. Both return false without a message when no single-pipe window is open.
 */
#include "lisket/form5_diagram_table.h"

#include "common/core/shared_texts.h"
#include "common/ui/entry_field.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/program_folder.h"
#include "common/ui/report_fill.h"
#include "lisket/engine/diagram_export.h"
#include "lisket/engine/diagram_table.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form7_pipe_heat_loss.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"

#include <QDir>
#include <optional>

namespace lisket {
namespace {

const QString kNotWritten = QStringLiteral("The heat-loss diagram could not be written.");

void showNotWritten(const QString& cause) {
    common::showReportFailure(cause, kNotWritten);
}

} // namespace

Form5::Form5() {
    // Until the first run each box holds the name of its array.
    for (auto& row : texts_)
        for (int c = 0; c < kTableColumns; ++c)
            row[static_cast<size_t>(c)] = QString("Text%1").arg(c + 1);
}

// Column and index count from 1, as the control arrays do; at() throws std::out_of_range outside
// 1..7 or 1..19, e.g. Text(1, 20).
const QString& Form5::Text(int column, int index) const {
    return texts_.at(static_cast<size_t>(index - 1)).at(static_cast<size_t>(column - 1));
}

bool Form5::Command1_Click() {
    Form3* source = existingForm3();
    if (!source) return false;
    // All eleven boxes are read before complete() is checked once, so one message covers any
    // unreadable box.
    common::FieldNumbers read;
    std::array<double, kPipeThicknesses> tins{};
    // Text10..Text14 fill tins[0..4] in this order, which is the order of the tins1..tins5 columns
    // of the table.
    const QList<QLineEdit*> thicknesses{source->Text10, source->Text11, source->Text12, source->Text13,
                                        source->Text14};
    for (size_t i = 0; i < tins.size(); ++i)
        tins[i] = read(thicknesses[static_cast<int>(i)]);
    const double T1 = read(source->Text3);
    const double Tout = read(source->Text4);
    const double k = read(source->Text5);
    const double e = read(source->Text6);
    const double WC = read(source->Text7);
    if (!read.complete()) {
        common::showMessage(common::kNoSolutionMessage, common::kErrorTitle, common::MsgIcon::Critical);
        return false;
    }
    const DiagramResult table = DiagramTable(T1, Tout, k, e, WC, tins);
    // On failure the solver's own message is shown and texts_ keeps its previous contents.
    if (!table.outcome.solved()) {
        common::showMessage(QString::fromStdString(table.outcome.message), common::kErrorTitle,
                            common::MsgIcon::Critical);
        return false;
    }
    // Formatted with the locale's decimal separators; Command2_Click hands the same separators to
    // ExportDiagram together with these texts.
    const DiagramTexts texts = DiagramTableTexts(table, common::localeSeparators());
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t c = 0; c < texts[i].size(); ++c)
            texts_[i][c] = QString::fromStdString(texts[i][c]);
    return true;
}

bool Form5::Command2_Click() {
    Form3* source = existingForm3();
    if (!source) return false;
    DiagramExportInput input;
    // The header fields take the boxes as typed now, while the table comes from the last
    // successful Command1_Click, so edits made since then reach only the header.
    input.fluidTemperatureText = source->Text3->text().toStdString();
    const QList<QLineEdit*> thicknesses{source->Text10, source->Text11, source->Text12, source->Text13,
                                        source->Text14};
    for (size_t i = 0; i < input.thicknessTexts.size(); ++i)
        input.thicknessTexts[i] = thicknesses[static_cast<int>(i)]->text().toStdString();
    for (size_t i = 0; i < texts_.size(); ++i)
        for (size_t c = 0; c < texts_[i].size(); ++c)
            input.table[i][c] = texts_[i][c].toStdString();

    // The template is read from the program folder, and the filled copy is written under the same
    // file name in the report working folder.
    const QString templatePath = QDir(common::programFolder()).filePath(kDiagramTemplateName);
    const QString workingCopy = QDir(common::reportWorkingFolder()).filePath(kDiagramTemplateName);
    const common::WorkbookStatus saved = ExportDiagram(templatePath.toStdString(), workingCopy.toStdString(),
                                                       input, common::localeSeparators());
    if (!saved) {
        showNotWritten(QString::fromStdString(saved.error()));
        return false;
    }
    // The chart window draws the copy as saved.
    QString error;
    const std::optional<QList<DiagramCurve>> curves = readDiagram(workingCopy, &error);
    if (!curves) {
        showNotWritten(error);
        return false;
    }
    Form7& chart = form7();
    chart.showDiagram(*curves);
    // Setting the opener to the single-pipe window's diagram button means that closing the chart
    // returns the focus to that button.
    chart.setOpener(source->Command2);
    mdiForm1().openChild(chart);
    return true;
}

} // namespace lisket
