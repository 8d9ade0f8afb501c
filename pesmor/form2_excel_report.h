// Form2, "EXCEL": the filled report's worksheet, saved as a copy, printed, or left with "Back".
#pragma once

#include "common/ui/report_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace pesmor {

class Form2 : public common::ReportWindow {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    QTableWidget* OLE1 = view;           // view of the worksheet
    QLineEdit* Text1 = pathBox;          // ReportWorkbookPath (hidden)
    QPushButton* Command1 = saveButton;  // "Save to excel file"
    QPushButton* Command2 = printButton; // "Print"
    QPushButton* Command3 = backButton;  // "Back"
};

} // namespace pesmor
