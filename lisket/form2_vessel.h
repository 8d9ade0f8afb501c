// Vessel window: heat loss and surface temperature of a rectangular, horizontal-cylinder or
// vertical-cylinder vessel, bare and with four insulation thicknesses.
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
#include <optional>
#include <string_view>
#include <vector>

namespace lisket {

struct VesselInput;

class Form2 : public common::FrameChild {
    Q_OBJECT
  public:
    // Created inside the main frame at its top left corner.
    explicit Form2(QWidget* parent = nullptr);

    QLabel* Label17 = nullptr; // "Vessel selection:"
    QComboBox* Combo1 = nullptr;
    QWidget* Picture1 = nullptr; // rectangular box
    QWidget* Picture2 = nullptr; // horizontal cylinder
    QWidget* Picture3 = nullptr; // vertical cylinder

    QGroupBox* Frame1 = nullptr;           // "Input Data"
    common::NumericField* Text1 = nullptr; // L, m
    common::NumericField* Text2 = nullptr; // H, m
    common::NumericField* Text3 = nullptr; // W or D, m
    common::NumericField* Text4 = nullptr; // T1, degC
    common::NumericField* Text5 = nullptr; // Tout, degC
    common::NumericField* Text6 = nullptr; // k, W/(m K)
    common::NumericField* Text7 = nullptr; // e
    common::NumericField* Text8 = nullptr; // WC
    QLabel* Label1 = nullptr;              // height caption
    QLabel* Label2 = nullptr;              // length caption
    QLabel* Label3 = nullptr;              // width caption (rectangular)
    QLabel* Label13 = nullptr;             // diameter caption (cylinders), at Label3's place

    QGroupBox* Frame2 = nullptr;            // "Thickness of Insulation"
    common::NumericField* Text10 = nullptr; // tins1, mm
    common::NumericField* Text11 = nullptr;
    common::NumericField* Text12 = nullptr;
    common::NumericField* Text13 = nullptr;

    QGroupBox* Frame3 = nullptr; // "Results", hidden until a calculation
    QLabel* Label15 = nullptr;   // "Tsurface [oC]"
    // Heat loss Q0..Q4 in W and surface temperature T1, Ts1..Ts4 in degC of the five rows.
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;

    QPushButton* Command1 = nullptr; // "Calculation"
    QPushButton* Command2 = nullptr; // "Clear data"
    QPushButton* Command3 = nullptr; // "Input test data"
    QPushButton* Command4 = nullptr; // "Save to file"
    QPushButton* Command5 = nullptr; // "Load from file"

    // Text1..Text8, Text10..Text13: the completeness order and the data-file order.
    QList<common::NumericField*> boxes() const { return boxes_; }
    // The result labels in table order: each row's heat loss (Label21..Label25), then its surface
    // temperature (Label26..Label30).
    QList<QLabel*> results() const { return results_; }

    // The controls the window's tables keep, by name, and the entry boxes with their checks.
    const common::ControlIndex& controls() const { return controls_; }

    // Every box that the chosen shape shows holds text; else one message and the focus there.
    bool InputsComplete();

    // The controls its result tables name that its table of controls lacks: empty in a sound window.
    std::vector<std::string_view> missingResultControls() const;

    // Selects a shape and runs the list's reaction even when the shape is already chosen.
    void selectShape(int index);

  public slots:
    void Combo1_Click();   // shape layout
    void Command1_Click(); // calculation
    void Command2_Click(); // clear data
    void Command3_Click(); // test data
    void Command4_Click(); // save to file
    void Command5_Click(); // load from file

  private:
    void buildControls(QWidget* client);
    void clearResults();
    // The numbers the chosen shape's calculation reads; nothing when a box holds none.
    std::optional<VesselInput> readInputs() const;

    common::ControlIndex controls_;
    QList<common::NumericField*> boxes_;
    QList<QLabel*> results_;
};

} // namespace lisket
