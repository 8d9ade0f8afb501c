// General problem window: five givens of one of the 21 problems in, the operating point out.
#pragma once

#include "common/ui/caption_label.h"
#include "common/ui/entry_field.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_table.h"
#include "orvane/solver/engine/general_solver.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class Form8 : public common::Dialog {
    Q_OBJECT
  public:
    explicit Form8(QWidget* parent = nullptr);

    // Parameters written by the problem list.
    QLabel* Label9 = nullptr;               // FlowArrangement as shown, "1".."8"
    common::CaptionLabel* Label1 = nullptr; // ProblemNumber "1".."21"; a change prepares the window
    QLineEdit* Text8 = nullptr;             // CloseFlag, "1" after Close (hidden)

    // "INPUT DATA": the seven quantities, each with the overlay that covers it when sought.
    QGroupBox* Frame1 = nullptr;
    common::NumericField* Text1 = nullptr; // Wh [kW/K]
    common::NumericField* Text2 = nullptr; // Wc [kW/K]
    common::NumericField* Text3 = nullptr; // Th,in [degC]
    common::NumericField* Text4 = nullptr; // Th,out [degC]
    common::NumericField* Text5 = nullptr; // Tc,in [degC]
    common::NumericField* Text6 = nullptr; // Tc,out [degC]
    common::NumericField* Text7 = nullptr; // UA [kW/K]
    QLabel* Label25 = nullptr;             // overlay of Text1
    QLabel* Label26 = nullptr;             // overlay of Text3
    QLabel* Label27 = nullptr;             // overlay of Text4
    QLabel* Label28 = nullptr;             // overlay of Text7
    QLabel* Label29 = nullptr;             // overlay of Text2
    QLabel* Label30 = nullptr;             // overlay of Text5
    QLabel* Label31 = nullptr;             // overlay of Text6

    // "OUTPUT DATA": first solution (always shown) and second solution (problems 18 and 20).
    QGroupBox* Frame2 = nullptr;
    QLabel* Label10 = nullptr; // Wh [kW/K]
    QLabel* Label11 = nullptr; // Th,in [degC]
    QLabel* Label12 = nullptr; // Th,out [degC]
    QLabel* Label13 = nullptr; // Th,ave [degC]
    QLabel* Label14 = nullptr; // UA [kW/K]
    QLabel* Label15 = nullptr; // Q [kW]
    QLabel* Label16 = nullptr; // NTU
    QLabel* Label17 = nullptr; // Omega
    QLabel* Label18 = nullptr; // effectiveness
    QLabel* Label19 = nullptr; // dTfluids = Q/UA [degC]
    QLabel* Label20 = nullptr; // counter-flow LMTD [degC]
    QLabel* Label21 = nullptr; // Wc [kW/K]
    QLabel* Label22 = nullptr; // Tc,in [degC]
    QLabel* Label23 = nullptr; // Tc,out [degC]
    QLabel* Label24 = nullptr; // Tc,ave [degC]
    QLabel* Label32 = nullptr; // second solution: Wh
    QLabel* Label33 = nullptr; // Th,in
    QLabel* Label34 = nullptr; // Th,ave
    QLabel* Label35 = nullptr; // Q
    QLabel* Label36 = nullptr; // NTU
    QLabel* Label37 = nullptr; // Omega
    QLabel* Label38 = nullptr; // effectiveness
    QLabel* Label39 = nullptr; // dTfluids
    QLabel* Label40 = nullptr; // LMTD
    QLabel* Label41 = nullptr; // Wc
    QLabel* Label42 = nullptr; // Tc,in
    QLabel* Label43 = nullptr; // Tc,ave

    QPushButton* Command1 = nullptr; // "Calculation"
    QPushButton* Command5 = nullptr; // "Next"
    QPushButton* Command2 = nullptr; // "Clear"
    QPushButton* Command3 = nullptr; // "Test data"
    QPushButton* Command7 = nullptr; // "Back"
    QPushButton* Command4 = nullptr; // "Close"

    // True when every shown entry field holds text; otherwise the first blank one in the order
    // Wh, Th,in, Th,out, UA, Wc, Tc,in, Tc,out has the focus and one message was shown.
    bool InputsComplete();

    // The seven entry fields in their order on screen (Wh, Th,in, Th,out, UA, Wc, Tc,in, Tc,out),
    // and the result labels by column.
    QList<QLineEdit*> entryFields() const;
    QList<QLabel*> firstResultColumn() const;  // Label10 .. Label24
    QList<QLabel*> secondResultColumn() const; // Label32 .. Label43

    // Rows of the output frame, built at run time: the result labels' widths come from the font.
    using OutputRow = common::Control<Form8>;
    // The controls the window's tables keep, by name: results, reports and the flow-rate window
    // go through them.
    const common::ControlIndex& controls() const { return controls_; }

    // Centred on the screen each time it opens.
    void setVisible(bool visible) override;

  public slots:
    void Command1_Click(); // "Calculation"
    void Command5_Click(); // "Next"
    void Command2_Click(); // "Clear"
    void Command3_Click(); // "Test data"
    void Command7_Click(); // "Back"
    void Command4_Click(); // "Close"

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    // Rows of the input frame's headings, hints and title, placed from the built entry fields.
    using TitleRow = common::Control<Form8, common::NoData, common::CaptionLabel*>;

    void buildInputs();
    void buildInputTitles();
    void buildTitleRows(const common::ControlLook& look, std::size_t from, std::size_t to);
    void buildOutputs();
    void buildButtons();
    // Shows "Unknown" over the two sought quantities and empties the givens.
    void prepare(const QString& problem);
    // The calculation; false when it produced no results (incomplete entries or no solution).
    bool calculate();
    // FlowArrangement as the calculation reads it (single precision).
    float arrangementNumber() const;
    void showResults(const orvane::GeneralResultTexts& texts);

    std::vector<TitleRow> titles_;
    QLabel* hotHeading_ = nullptr;         // "HOT FLUID"
    QLabel* coldHeading_ = nullptr;        // "COLD FLUID"
    std::vector<OutputRow> outputs_;       // the frame, first-solution labels and their captions
    std::vector<OutputRow> secondOutputs_; // second-solution labels (their own background)
    common::ControlIndex controls_;        // every control the tables keep, by name
};

} // namespace orvane
