#include "data_file_commands.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/file_writing.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "lisket/engine/data_files.h"
#include "lisket/form2_vessel.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/navigation.h"

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <utility>

namespace lisket {
namespace {

const QString kSaved = QStringLiteral("Data successfuly saved fo file!");
const QString kLoaded = QStringLiteral("Data successfuly loaded from file!");
const QString kNotSaved = QStringLiteral("Data could not be saved to file!");
const QString kNotLoaded = QStringLiteral("Data could not be loaded from file!");
const QString kInformation = QStringLiteral("Information");
const QString kError = QStringLiteral("Error");

// What the handlers need of a window: its format, its boxes and list, its own reactions.
struct DataFileWindow {
    DataFileKind kind;
    QList<QLineEdit*> boxes;               // in file order
    QComboBox* list;                       // nothing for the multiple-pipes window
    std::function<bool()> inputsComplete;  // before a save
    std::function<void(int index)> select; // the list's reaction to a loaded index
};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

template <class Box> QList<QLineEdit*> lineEdits(const QList<Box*>& boxes) {
    return {boxes.begin(), boxes.end()};
}

void refuse(const QString& message, const QString& cause) {
    common::showMessage(message + QLatin1Char('\n') + cause, kError, common::MsgIcon::Critical);
}

void save(const DataFileWindow& w) {
    if (!w.inputsComplete()) return;
    const DataFileFormat& format = dataFileFormat(w.kind);
    Q_ASSERT(std::cmp_equal(w.boxes.size(), format.boxes.size()));
    const std::optional<QString> path = common::askSaveFileName(
        common::SaveDialogOptions{QStringLiteral("Save to file"), QString::fromLatin1(format.defaultName),
                                  QString::fromLatin1(format.filter), QString::fromLatin1(format.suffix)});
    if (!path) return; // cancel ends the save silently

    DataFileContent content;
    content.index = w.list ? w.list->currentIndex() : 0;
    for (QLineEdit* box : w.boxes)
        content.texts.push_back(box->text().toStdString());
    const EncodedDataFile encoded = EncodeDataFile(w.kind, content);
    if (!encoded.ok()) {
        refuse(kNotSaved, text(encoded.cause));
        return;
    }
    // A failed write (a full disk included) leaves an old file whole.
    if (const std::optional<QString> cause = common::writeFileAtomically(
            *path, QByteArrayView(encoded.bytes.data(), static_cast<qsizetype>(encoded.bytes.size())))) {
        refuse(kNotSaved, *cause);
        return;
    }
    common::showMessage(kSaved, kInformation, common::MsgIcon::Information);
}

void load(const DataFileWindow& w) {
    const DataFileFormat& format = dataFileFormat(w.kind);
    Q_ASSERT(std::cmp_equal(w.boxes.size(), format.boxes.size()));
    const std::optional<QString> path = common::getOpenFileName(
        common::OpenDialogOptions{QStringLiteral("Load from file"), QString::fromLatin1(format.filter)});
    if (!path) return; // cancel ends the load silently

    // The whole file is read and checked before any box changes.
    const DecodedDataFile decoded =
        ReadDataFile(w.kind, std::filesystem::path(path->toStdString()), common::localeSeparators());
    if (!decoded.ok()) {
        refuse(kNotLoaded, text(decoded.cause));
        return;
    }
    if (w.list) w.select(decoded.content.index);
    // Each text goes through the box's typing filter; no leave check runs.
    for (int i = 0; i < w.boxes.size(); ++i)
        w.boxes[i]->setText(text(decoded.content.texts[static_cast<std::size_t>(i)]));
    common::showMessage(kLoaded, kInformation, common::MsgIcon::Information);
}

DataFileWindow vessel(Form2& w) {
    return {DataFileKind::Vessel, lineEdits(w.boxes()), w.Combo1, [&w] { return w.InputsComplete(); },
            [&w](int index) { w.selectShape(index); }};
}

DataFileWindow singlePipe(Form3& w) {
    // T1 onwards: the list stands for D1 and D2.
    return {DataFileKind::SinglePipe, w.inputBoxes().mid(2), w.Combo1, [&w] { return w.InputsComplete(); },
            [&w](int index) {
                // The selection's own reaction, then the handler's second run of it.
                w.Combo1->setCurrentIndex(index);
                w.Combo1_Click();
                w.Combo1_Click();
            }};
}

DataFileWindow morePipes(Form4& w) {
    return {DataFileKind::MorePipes, lineEdits(w.boxes()), nullptr, [&w] { return w.InputsComplete(); }, {}};
}

} // namespace

void saveVesselFile(Form2& window) {
    save(vessel(window));
}
void loadVesselFile(Form2& window) {
    load(vessel(window));
}
void saveSinglePipeFile(Form3& window) {
    save(singlePipe(window));
}
void loadSinglePipeFile(Form3& window) {
    load(singlePipe(window));
}
void saveMorePipesFile(Form4& window) {
    save(morePipes(window));
}
void loadMorePipesFile(Form4& window) {
    load(morePipes(window));
}

} // namespace lisket
