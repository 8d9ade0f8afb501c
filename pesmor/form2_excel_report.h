// Form2, "EXCEL": the filled report's worksheet, saved as a copy, printed, or left with "Back".
#pragma once

#include "common/ui/window_kit.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pesmor {

class Form2 : public common::Dialog {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    // Shows the workbook at `path` and keeps the path in ReportWorkbookPath.
    void prepare(const QString& path);

    QTableWidget* OLE1 = nullptr;    // view of the first worksheet
    QLineEdit* Text1 = nullptr;      // ReportWorkbookPath (hidden)
    QPushButton* Command1 = nullptr; // "Save to excel file"
    QPushButton* Command2 = nullptr; // "Print"
    QPushButton* Command3 = nullptr; // "Back"

  private:
    void saveToExcelFile();
    void print();
};

} // namespace pesmor
