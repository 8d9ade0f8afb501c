// Form13, "Excel report": the filled report's first worksheet, saved as a copy or printed.
#pragma once

#include "common/ui/window_kit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class Form13 : public common::Dialog {
    Q_OBJECT
  public:
    explicit Form13(QWidget* parent = nullptr);

    // Shows the workbook at `path` (kept in ReportWorkbookPath); enlarged for two solutions.
    void prepare(const QString& path, bool twoSolutions);

    // Centred on the screen, not on the owner.
    void setVisible(bool visible) override;

    QTableWidget* OLE1 = nullptr;    // view of the first worksheet
    QPushButton* Command1 = nullptr; // "Save to EXCEL"
    QPushButton* Command3 = nullptr; // "Print"
    QPushButton* Command2 = nullptr; // "Back"
    QLineEdit* Text1 = nullptr;      // ReportWorkbookPath (hidden)

  private:
    void saveToExcel();
    void print();
    void placeControls(bool enlarged);
};
