// Brumel's main window: toolbar "Menu", "Excel", "Exit", the status strip with the decimal
// note and the status line, the hidden report flag, and the area that holds every other window.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace brumel {

// The application title: caption of the main window and name of its settings.
inline constexpr const char* kApplicationTitle = "BRUMELA";

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return area_; }
    void addChild(QMdiSubWindow* child);

    // Load: completes the decimal note and shows the tower-type window.
    void load();
    // The toolbar's command handler, by the clicked button's key.
    void tbToolBar_ButtonClick(const QString& key);

    QToolBar* tbToolBar = nullptr;
    QAction* menuButton = nullptr;  // key "menu"
    QAction* excelButton = nullptr; // key "Excel"
    QAction* exitButton = nullptr;  // key "Exit"
    QWidget* Picture1 = nullptr;    // status strip
    QLabel* Label1 = nullptr;       // decimal-separator note
    QLabel* lblstatus = nullptr;    // status line
    QLineEdit* Text1 = nullptr;     // report flag "0" / "1" (hidden)

    // The "Excel" command; set by the report.
    std::function<void()> excelCommand;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QMdiArea* area_ = nullptr;
};

} // namespace brumel
