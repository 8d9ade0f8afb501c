// Single-pipe window: heat loss per metre and surface temperature of one horizontal pipe, bare and
// under five insulation thicknesses; its inputs also feed the heat-loss diagram.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/single_window.h"
#include "common/ui/window_table.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMdiSubWindow>
#include <QPushButton>
#include <string_view>
#include <vector>

namespace lisket {

class Form3 : public common::FrameChild {
    Q_OBJECT
  public:
    // Created inside the main frame, 200 twips from the left and top, "Custom" selected.
    explicit Form3(QWidget* parent = nullptr);

    // The list's reaction: entry 0 empties D1 and D2, the others write the standard diameters.
    void Combo1_Click();
    // "Calculation".
    void Command1_Click();
    // "Diagram": the heat-loss table, its workbook and the chart window.
    void Command2_Click();
    // "Clear data".
    void Command3_Click();
    // "Input test data".
    void Command4_Click();
    // The twelve boxes in the order of the completeness check; the first empty one takes the focus.
    bool InputsComplete();

    // The entry boxes in table order, the order of the completeness check: D1, D2, T1, Tout, k, e,
    // WC, tins1..tins5.
    QList<QLineEdit*> inputBoxes() const;
    // The result labels in table order: each row's heat loss (Label18..Label23), then its surface
    // temperature (Label24..Label29).
    QList<QLabel*> resultLabels() const;
    // The controls its result tables name that its table of controls lacks: empty in a sound window.
    std::vector<std::string_view> missingResultControls() const;
    // The controls the window's table keeps, by name, and the entry boxes with their checks.
    const common::ControlIndex& controls() const { return controls_; }

    QWidget* Picture1 = nullptr;
    QLabel* comboCaption = nullptr; // "Nominal pipe diameter, mm(inch):"
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame4 = nullptr;            // "Pipe"
    QGroupBox* Frame1 = nullptr;            // "Input Data"
    QGroupBox* Frame2 = nullptr;            // "Thickness of Insulation"
    QGroupBox* Frame3 = nullptr;            // "Results"
    common::NumericField* Text1 = nullptr;  // D1 [mm]
    common::NumericField* Text2 = nullptr;  // D2 [mm]
    common::NumericField* Text3 = nullptr;  // T1 [degC]
    common::NumericField* Text4 = nullptr;  // Tout [degC]
    common::NumericField* Text5 = nullptr;  // k [W/(m K)]
    common::NumericField* Text6 = nullptr;  // e [-]
    common::NumericField* Text7 = nullptr;  // WC [-]
    common::NumericField* Text10 = nullptr; // tins1 [mm]
    common::NumericField* Text11 = nullptr; // tins2 [mm]
    common::NumericField* Text12 = nullptr; // tins3 [mm]
    common::NumericField* Text13 = nullptr; // tins4 [mm]
    common::NumericField* Text14 = nullptr; // tins5 [mm]
    QLabel* Label18 = nullptr;              // q0 [W/m]
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr; // q5 [W/m]
    QLabel* Label24 = nullptr; // T1 [degC]
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;        // Ts5 [degC]
    QLabel* surfaceHeading = nullptr; // "Tsurface [oC]" above the temperatures
    QPushButton* Command1 = nullptr;  // "Calculation"
    QPushButton* Command2 = nullptr;  // "Diagram"
    QPushButton* Command3 = nullptr;  // "Clear data"
    QPushButton* Command4 = nullptr;  // "Input test data"
    QPushButton* Command5 = nullptr;  // "Save to file"
    QPushButton* Command6 = nullptr;  // "Load from file"

    // Closed, waiting only for its deletion: no longer the single-pipe window for the others.
    bool isClosing() const { return closing_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls(QWidget* client);
    void clearResults();

    common::ControlIndex controls_;
    bool closing_ = false;
};

} // namespace lisket
