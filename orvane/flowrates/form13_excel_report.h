// Form13, "Excel report": the filled report's first worksheet, saved as a copy or printed.
#pragma once

#include "common/ui/report_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace orvane {

class Form13 : public common::ReportWindow {
    Q_OBJECT
  public:
    explicit Form13(QWidget* parent = nullptr);

    QTableWidget* OLE1 = view;           // view of the first worksheet
    QPushButton* Command1 = saveButton;  // "Save to EXCEL"
    QPushButton* Command3 = printButton; // "Print"
    QPushButton* Command2 = backButton;  // "Back"
    QLineEdit* Text1 = pathBox;          // ReportWorkbookPath (hidden)
};

} // namespace orvane
