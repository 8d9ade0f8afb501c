// Shared body of the condenser and evaporator windows: five entry boxes with their "Unknown"
// overlays, eleven result labels and five buttons, all driven by each window's own table.
#pragma once

#include "common/core/outcome.h"
#include "common/core/result_table.h"
#include "common/ui/caption_label.h"
#include "common/ui/entry_field.h"
#include "common/ui/entry_row.h"
#include "common/ui/window_table.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane {

class PhaseChangeWindow;

// Where a control stands in its frame: left (0) or right (1) column, row from the top.
struct Place {
    int column = 0;
    int row = 0;
};

// One entry box with everything the window reads of it: its caption and place, the overlay that
// shows "Unknown" in its place when its quantity is sought, the quantity it holds (named by the
// PhaseChangeProblem that seeks it, as the engine numbers its problems), its "Test data" value
// (the engine's), its place in InputsComplete's order and its check on leaving, which the window kit
// installs. The rows stand in tab order; a window writes them with a PhaseChangeBoxWriter.
struct PhaseChangeBox {
    common::Kept<PhaseChangeWindow, common::NumericField> box;
    std::string_view caption; // "Wc [kW/K] ="
    Place place;
    common::Kept<PhaseChangeWindow, QLabel> overlay;
    int soughtIn = 0;       // 1 to 5
    double testValue = 0.0; // written into the hidden box too
    int visited = 0;        // InputsComplete visits the boxes from 1 to 5
    common::EntryCheck<PhaseChangeWindow> check;
};

// Writes the box rows of a window whose engine reads `Inputs`: a row names the engine's input
// `quantity` it holds, and the problem that seeks it and its test value follow from the engine's
// table of sought quantities (problem P at P - 1) and its test data.
template <class Inputs> struct PhaseChangeBoxWriter {
    const std::array<double Inputs::*, 5>& sought;
    const Inputs& testData;

    constexpr PhaseChangeBox
    operator()(common::Kept<PhaseChangeWindow, common::NumericField> box, std::string_view caption,
               Place place, common::Kept<PhaseChangeWindow, QLabel> overlay, double Inputs::*quantity,
               int visited, common::EntryCheck<PhaseChangeWindow> check = common::numbersOnly()) const {
        int soughtIn = 0;
        for (std::size_t i = 0; i < sought.size(); ++i)
            if (sought[i] == quantity) soughtIn = static_cast<int>(i) + 1;
        return {box, caption, place, overlay, soughtIn, testData.*quantity, visited, check};
    }
};

// Every problem seeks the quantity of exactly one box, and InputsComplete visits each box once.
constexpr bool eachQuantityAndVisitOnce(const std::array<PhaseChangeBox, 5>& boxes) {
    for (int n = 1; n <= 5; ++n) {
        int sought = 0;
        int visited = 0;
        for (const PhaseChangeBox& row : boxes) {
            sought += row.soughtIn == n ? 1 : 0;
            visited += row.visited == n ? 1 : 0;
        }
        if (sought != 1 || visited != 1) return false;
    }
    return true;
}

// A result label with its caption, and where the two stand.
struct PhaseChangeResultPlace {
    common::Kept<PhaseChangeWindow, QLabel> label; // Label13 .. Label23
    std::string_view caption;                      // "Tcon  [oC] ="
    Place place;
};

// One Calculation: reads the given boxes (PhaseChangeWindow::givens), solves, and on success writes
// the results through the window's result controls; returns the engine's outcome. A refusal leaves
// the window as it was; a failure also empties the results (the window does both).
using Calculation = common::Outcome<> (*)(PhaseChangeWindow& window, int problem);

struct PhaseChangeWindowTable {
    std::string_view windowCaption;       // "Condenser"
    std::string_view titleLabel;          // control holding the title
    std::string_view problemCaptionLabel; // control holding "Selected problem:"
    std::string_view nextButton;          // "Command3" / "Command2"
    std::array<std::string_view, 2> inputHeadings;
    std::array<std::string_view, 2> hints; // under the input headings, left and right
    std::array<std::string_view, 2> outputHeadings;
    std::array<PhaseChangeBox, 5> boxes;            // in tab order
    std::array<PhaseChangeResultPlace, 11> results; // Label13 .. Label23
    bool testDataEmptiesResults = false;
    bool clearEmptiesResults = false;
    bool centredOnScreen = false; // else centred on its owner
    Calculation calculate = nullptr;
};

class PhaseChangeWindow : public common::Dialog {
    Q_OBJECT
  public:
    PhaseChangeWindow(const PhaseChangeWindowTable& table, QWidget* parent);

    common::CaptionLabel* Label7 = nullptr; // PhaseChangeProblem "1".."5"; a change prepares the window

    QGroupBox* Frame5 = nullptr; // "INPUT DATA"
    common::NumericField* Text2 = nullptr;
    common::NumericField* Text3 = nullptr;
    common::NumericField* Text5 = nullptr;
    common::NumericField* Text6 = nullptr;
    common::NumericField* Text7 = nullptr;
    QLabel* Label8 = nullptr; // overlays ("Unknown"), one per box as the window's table pairs them
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;

    QGroupBox* Frame1 = nullptr; // "OUTPUT DATA"
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;

    QPushButton* Command1 = nullptr; // "Calculation"
    QPushButton* Command5 = nullptr; // "Test data"
    QPushButton* Command6 = nullptr; // "Clear"
    QPushButton* Command7 = nullptr; // "Back"

    // True when every shown entry box holds text other than blanks; otherwise the last blank shown
    // box of the window's order has the focus and one message was shown.
    bool InputsComplete();
    // The number a given box holds for the calculation: 0 for the hidden box of the sought quantity,
    // which is never read.
    double given(common::NumericField* PhaseChangeWindow::*box) const;
    // The engine's inputs as the boxes give them, each box into the quantity its row holds (the
    // member `sought` names for its problem).
    template <class Inputs> Inputs givens(const std::array<double Inputs::*, 5>& sought) const {
        Inputs in{};
        for (const PhaseChangeBox& row : table_.boxes)
            in.*sought[static_cast<std::size_t>(row.soughtIn - 1)] = given(row.box.member);
        return in;
    }
    // The controls the window's tables keep, by name: results are written through them, and the
    // flow-rate windows and reports read them by the names the design gives them.
    const common::ControlIndex& controls() const { return controls_; }
    // The window's table (a twin's design).
    const PhaseChangeWindowTable& windowTable() const { return table_; }

  public slots:
    void Command1_Click(); // "Calculation"
    void Command5_Click(); // "Test data"
    void Command6_Click(); // "Clear"
    void Command7_Click(); // "Back"

  protected:
    // Built from the window's table; a twin keeps them under its own control names.
    QLabel* titleLabel_ = nullptr;
    QLabel* problemCaptionLabel_ = nullptr;
    QPushButton* nextButton_ = nullptr;

    void setVisible(bool visible) override;
    void reject() override;

  private:
    void buildInputs();
    void buildOutputs();
    void buildButtons();
    // Set-up for the problem written into Label7.
    void prepare(const QString& problem);
    void emptyResults();
    common::ControlLook look() const;

    const PhaseChangeWindowTable& table_;
    QList<common::NumericField*> boxes_;
    common::ControlIndex controls_;
};

} // namespace orvane
