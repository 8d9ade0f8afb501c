// General flow-rate window: mass and volume flow rates of the hot and the cold fluid of the
// operating point shown by the general problem window.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {

class Form2 : public common::Dialog {
    Q_OBJECT
  public:
    explicit Form2(QWidget* parent = nullptr);

    // True when the side's shown boxes hold text; otherwise "Please input all values!" and the
    // focus in the topmost blank box of the frame.
    bool HotInputsComplete();
    bool ColdInputsComplete();

    // Centred on the screen, not on the owner.
    void setVisible(bool visible) override;

    // The controls the window's tables keep, by name: the report reads them.
    const common::ControlIndex& controls() const { return controls_; }

    // Hot fluid frame "HOT FLUID".
    QGroupBox* Frame1 = nullptr;
    QLabel* Label7 = nullptr;               // "Mean Pressure [bar] ="
    common::NumericField* Text24 = nullptr; // hot fluid pressure, bar
    QLabel* Label1 = nullptr;               // "Hot fluid:"
    QComboBox* Combo1 = nullptr;            // hot FluidIndex
    QPushButton* Command2 = nullptr;        // "Calculation" (hot)
    QLabel* Label13 = nullptr;              // density caption
    QLabel* Label14 = nullptr;              // specific-heat caption
    QLabel* Label9 = nullptr;               // mass-flow caption
    QLabel* Label10 = nullptr;              // volume-flow caption
    QLabel* Label4 = nullptr;               // rho, first column, kg/m3
    QLabel* Label5 = nullptr;               // cp, first column, J/(kg K)
    QLabel* Label2 = nullptr;               // M, first column, kg/s
    QLabel* Label3 = nullptr;               // V, first column, m3/s
    QLabel* Label21 = nullptr;              // rho, second column
    QLabel* Label22 = nullptr;              // cp, second column
    QLabel* Label23 = nullptr;              // M, second column
    QLabel* Label24 = nullptr;              // V, second column
    common::NumericField* Text30 = nullptr; // "Your Data" density, kg/m3
    common::NumericField* Text31 = nullptr; // "Your Data" specific heat, J/(kg K)

    // Cold fluid frame "COLD FLUID".
    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;               // "Average Pressure [bar] ="
    common::NumericField* Text25 = nullptr; // cold fluid pressure, bar
    QLabel* Label16 = nullptr;              // "Cold fluid:"
    QComboBox* Combo2 = nullptr;            // cold FluidIndex
    QPushButton* Command3 = nullptr;        // "Calculation" (cold)
    QLabel* Label18 = nullptr;              // density caption
    QLabel* Label17 = nullptr;              // specific-heat caption
    QLabel* Label20 = nullptr;              // mass-flow caption
    QLabel* Label19 = nullptr;              // volume-flow caption
    QLabel* Label11 = nullptr;              // rho, first column, kg/m3
    QLabel* Label6 = nullptr;               // cp, first column, J/(kg K)
    QLabel* Label15 = nullptr;              // M, first column, kg/s
    QLabel* Label12 = nullptr;              // V, first column, m3/s
    QLabel* Label25 = nullptr;              // rho, second column
    QLabel* Label26 = nullptr;              // cp, second column
    QLabel* Label27 = nullptr;              // M, second column
    QLabel* Label28 = nullptr;              // V, second column
    common::NumericField* Text5 = nullptr;  // "Your Data" density, kg/m3
    common::NumericField* Text4 = nullptr;  // "Your Data" specific heat, J/(kg K)

    // Buttons beside the frames.
    QPushButton* Command1 = nullptr; // "EXCEL" (the report)
    QPushButton* Command6 = nullptr; // "Clear"
    QPushButton* Command5 = nullptr; // "Test data"
    QPushButton* Command7 = nullptr; // "Back"
    QPushButton* Command4 = nullptr; // "Close"

    // Wait notice of the report (hidden).
    QGroupBox* Frame3 = nullptr;
    QLabel* Label68 = nullptr;

    QLineEdit* Text6 = nullptr; // TwoSolutionFlag (hidden): "1" for problems 18 and 20, else "0"
    QLineEdit* Text7 = nullptr; // TwoSolutionProblem (hidden): "18" or "20"
    QLineEdit* Text1 = nullptr; // FlowArrangement for the report (hidden)

    // One fluid frame: its controls, each one of the members above, and what tells the two frames
    // apart; both frames share one layout.
    struct Side;

  private:
    // The control a side names.
    template <class Widget> Widget* at(common::Kept<Form2, Widget> control) const {
        return this->*control.member;
    }

    void buildSide(const Side& side);
    void buildButtons();
    void listClicked(const Side& side);
    void calculate(const Side& side);
    bool inputsComplete(const Side& side);
    // Hides the side's results as a list click does (the "Your Data" boxes stay as they are).
    void hideResults(const Side& side);
    void showYourData(const Side& side);
    // A calculation without finite results: one message, the side's results emptied and hidden.
    void failSide(const Side& side, const QString& message);
    void testData();
    void clear();
    void back();
    void closeWindow();
    void excel();

    common::ControlIndex controls_; // both sides' and the window's controls, by name
};

} // namespace orvane
