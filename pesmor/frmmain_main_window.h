// frmMain, Pesmor's main window: input pair, pressure and two inputs with their entry checks and
// boundary values, the moist-air state and properties, the report and the window placement.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/leave_guard.h"
#include "common/ui/report_fill.h"
#include "common/ui/window_table.h"
#include "pesmor/engine/boundary_values.h"
#include "pesmor/engine/moist_air_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QComboBox;
class QMenu;
class QAction;
class QStatusBar;

namespace pesmor {

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);

    // Selection of the input pair (SelectionOption = list index 0..4).
    QLabel* Label11 = nullptr;   // "Selection option"
    QComboBox* Combo1 = nullptr; // the five input pairs

    // "Input data"
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;              // "Absolute pressure, Pa [bar]"
    common::NumericField* Text2 = nullptr; // p [bar]
    QLabel* Label7 = nullptr;              // caption of the first input, per option
    common::NumericField* Text3 = nullptr; // first input
    QLabel* Label8 = nullptr;              // caption of the second input, per option
    common::NumericField* Text4 = nullptr; // second input

    QPushButton* Command1 = nullptr; // "Calculate"
    QPushButton* Command2 = nullptr; // "Reset"
    QPushButton* Command3 = nullptr; // "Excel"

    // "Boundary values": row 1 maximum dry bulb, row 2 one of three captions with the shared
    // value Label19, row 3 maximum enthalpy.
    QGroupBox* Frame3 = nullptr;
    QLabel* Label14 = nullptr; // "Maximum dry bulb temperature, [oC]"
    QLabel* Label12 = nullptr; // row 1 value
    QLabel* Label13 = nullptr; // "Minimum wet bulb temperature, [oC]"
    QLabel* Label15 = nullptr; // "Minimum enthalpy, [kJ/kg]"
    QLabel* Label17 = nullptr; // "Maximum absolute humidity, [-]"
    QLabel* Label19 = nullptr; // row 2 value
    QLabel* Label16 = nullptr; // "Maximum enthalpy, [kJ/kg]"
    QLabel* Label21 = nullptr; // row 3 value

    // "Output of calculation": nine state rows (their captions, the array "Label2(0)".."Label2(8)",
    // stay as built) and four property rows.
    QGroupBox* Frame2 = nullptr;
    QLabel* Label10 = nullptr; // "THERMODYNAMIC PROPERTIES"
    QLabel* Label9 = nullptr;  // "THERMOPHYSICAL PROPERTIES"
    QLabel* Label3 = nullptr;  // cp caption
    QLabel* Label4 = nullptr;  // lam caption
    QLabel* Label5 = nullptr;  // mi caption
    QLabel* Label6 = nullptr;  // Pr caption
    QLabel* l7 = nullptr;      // p [bar]
    QLabel* l8 = nullptr;      // tdb [degC]
    QLabel* l9 = nullptr;      // twb [degC]
    QLabel* l10 = nullptr;     // tdp [degC]
    QLabel* l11 = nullptr;     // x [kg/kg dry air]
    QLabel* l12 = nullptr;     // ro [kg/m3]
    QLabel* l13 = nullptr;     // h [kJ/kg dry air]
    QLabel* l14 = nullptr;     // pv [bar]
    QLabel* l15 = nullptr;     // RH [%]
    QLabel* l16 = nullptr;     // cp [kJ/(kg dry air K)]
    QLabel* l17 = nullptr;     // lam [W/(m K)]
    QLabel* l18 = nullptr;     // mi [Pa s]
    QLabel* l19 = nullptr;     // Pr [-]

    // Wait notice of the report.
    QFrame* Frame4 = nullptr;
    QLabel* Label68 = nullptr; // "Please wait while report is been created ..."

    QStatusBar* StatusBar1 = nullptr;
    QMenu* dok = nullptr;    // "Source"
    QAction* ie = nullptr;   // "Properties": the description document
    QAction* exit = nullptr; // "Exit"

    int selectionOption() const;

    // The controls below the banner by name, every result label among them: results are written
    // through them, and the tests check the result tables against them.
    const common::ControlIndex& controls() const { return controls_; }

    // The boxes' own checks, run once a box holds a number (the pressure within its range): each
    // writes the boundary rows an accepted value allows and moves the focus on; the message of a
    // refusal, or nothing.
    std::optional<std::string_view> checkText2(double p);
    std::optional<std::string_view> checkText3(double v);
    std::optional<std::string_view> checkText4(double v);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    common::ControlIndex controls_;

    std::optional<SelectionOption> option() const;
    common::NumericField* box(InputBox which) const;
    void buildControls();
    void watchFields();

    void combo1Click();
    void combo1GotFocus();
    void reset();
    void calculate();
    void writeReport();
    std::vector<common::ReportCell> reportCells() const;
    void openProperties();
    void exitProgram();

    // A refusal found by "Calculate": shown as on leaving, at once.
    void showRefusal(common::NumericField* box, const common::LeaveOutcome& outcome);
    // After the user's own move: the focus goes on to `next` without a check.
    void moveFocusLater(QWidget* next);
    void hideBoundaryRows();
    // One boundary value into its row, through kBoundaryResults.
    void showBoundary(double BoundaryValues::*value, double number);
    void clearResults();

    Qt::FocusReason combo1FocusReason_ = Qt::OtherFocusReason;
    bool rechecking_ = false; // "Calculate" runs the checks again: no focus moves
    int focusPlaced_ = 0;     // counts the handlers' own focus placements
    bool exiting_ = false;    // "Exit": the placement is not written
};

} // namespace pesmor
