// Multiple-pipes window: bare and insulated heat loss of up to 13 standard pipe sizes, each
// with its length, valves and flanges, for one insulation, and the totals in kW.
#pragma once

#include "common/ui/entry_field.h"
#include "common/ui/single_window.h"
#include "common/ui/window_table.h"
#include "lisket/engine/multiple_pipes.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMdiSubWindow>
#include <QPushButton>
#include <array>
#include <string_view>
#include <vector>

namespace lisket {

class Form4 : public common::FrameChild {
    Q_OBJECT
  public:
    // Created inside the main frame at its top left corner.
    explicit Form4(QWidget* parent = nullptr);

    QGroupBox* Frame2 = nullptr;            // "INPUT DATA"
    common::NumericField* Text11 = nullptr; // Tout, degC
    common::NumericField* Text12 = nullptr; // T1, degC
    common::NumericField* Text13 = nullptr; // delta, mm
    common::NumericField* Text14 = nullptr; // k, W/(m K)
    common::NumericField* Text15 = nullptr; // e
    common::NumericField* Text16 = nullptr; // WC

    QGroupBox* Frame1 = nullptr; // "INPUT PIPE DATA"
    // One pipe row, control-array index 13..25.
    struct PipeRow {
        QLabel* Label18 = nullptr;             // nominal size caption
        QLabel* Label19 = nullptr;             // outside diameter caption
        common::NumericField* Text3 = nullptr; // length, m
        common::NumericField* Text4 = nullptr; // valves
        common::NumericField* Text5 = nullptr; // flanges
        QLabel* Label16 = nullptr;             // bare loss, W
        QLabel* Label17 = nullptr;             // insulated loss, W
        common::ControlIndex controls;         // by the names of kPipeRow, without the row's index
    };
    // Row of control-array index `index` (13..25).
    const PipeRow& row(int index) const { return rows_[static_cast<std::size_t>(index - kFirstPipeRow)]; }

    QGroupBox* Frame3 = nullptr; // "RESULTS"
    QLabel* Label14 = nullptr;   // "Total Losses of Bare Pipes [kW]"
    QLabel* Label15 = nullptr;   // "Total Losses of Insulated  Pipes [kW]"
    QLabel* Label20 = nullptr;   // bare total, kW
    QLabel* Label21 = nullptr;   // insulated total, kW

    QPushButton* Command1 = nullptr; // "Calculation"
    QPushButton* Command3 = nullptr; // "Clear data"
    QPushButton* Command4 = nullptr; // "Input test data"
    QPushButton* Command5 = nullptr; // "Save to file"
    QPushButton* Command6 = nullptr; // "Load from file"

    // Text11..Text16, then each row's Text3, Text4, Text5: the tab and data-file order.
    QList<common::NumericField*> boxes() const { return boxes_; }

    // The controls the window's tables keep, by name, and the entry boxes with their checks.
    const common::ControlIndex& controls() const { return controls_; }

    // The six inputs, then every row with any text; one message per gap (see the .cpp).
    bool InputsComplete();

    // The controls its result tables name that its tables of controls lack (the totals' table,
    // each pipe row's): empty in a sound window.
    std::vector<std::string_view> missingResultControls() const;

  public slots:
    void Command1_Click(); // calculation
    void Command3_Click(); // clear data
    void Command4_Click(); // test data
    void Command5_Click(); // save to file
    void Command6_Click(); // load from file

  private:
    void buildControls(QWidget* client);

    std::array<PipeRow, kPipeRows> rows_{};
    common::ControlIndex controls_;
    QList<common::NumericField*> boxes_;
};

} // namespace lisket
