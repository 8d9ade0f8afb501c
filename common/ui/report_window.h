// The report window: a read-only grid of the first worksheet of a filled report, a button that
// saves a copy through the save dialog, one that prints it and one that goes back. Each program
// gives its captions, control names, places and save texts.
#pragma once

#include "common/ui/window_kit.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace common {

struct ReportButtonRow {
    QString objectName; // "Command1"
    QString caption;    // "Save to EXCEL"
    QRect place;        // pixels
};

struct ReportWindowLayout {
    QString objectName; // "Form13"
    QString title;      // "Excel report"
    QSize size;         // pixels
    QString viewName;   // the grid ("OLE1")
    QRect view;
    ReportButtonRow save;
    ReportButtonRow print;
    ReportButtonRow back;
    QString pathName; // hidden box holding the working copy's path ("Text1")
    QFont buttonFont;
    QSize enlargement =
        QSize(0, 0);   // added to the window and the grid, buttons moved by it (prepare(.., true))
    int rowsShown = 0; // > 0: the grid's height fits this many rows below its header, the window
                       // growing or shrinking with it
};

struct ReportSaveTexts {
    QString dialogTitle;    // "Save to file"
    QString defaultName;    // "Tesk9_Report.xlsx"
    QString successMessage; // shown with title "Information"
    QString filter = QStringLiteral("Excel workbook (*.xlsx)");
};

class ReportWindow : public Dialog {
    Q_OBJECT
  public:
    ReportWindow(const ReportWindowLayout& layout, const ReportSaveTexts& save, QWidget* parent = nullptr);

    // Shows the first worksheet of the workbook at `path` (kept in the hidden path box), the
    // window enlarged or in its design size. False with the cause when it cannot be read back;
    // the grid is then empty.
    bool prepare(const QString& path, bool enlarged, QString* error = nullptr);
    // prepare, then the window modally over `owner`; when the workbook cannot be read back, the
    // report failure message with its cause instead of an empty window.
    bool runOver(QWidget* owner, const QString& path, bool enlarged);

    // Centred on the screen, not on the owner; the focus starts on the save button, and Tab walks
    // the buttons in the order they stand (the grid takes no focus).
    void setVisible(bool visible) override;

  protected:
    QTableWidget* view = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* backButton = nullptr;
    QLineEdit* pathBox = nullptr;

  private:
    void saveCopy();
    void print();
    void place(bool enlarged);

    ReportWindowLayout layout_;
    ReportSaveTexts save_;
};

} // namespace common
