// Condenser and evaporator problem list: five tiles and their table; a tile opens the condenser
// or the evaporator window for its problem, by the PhaseChangeMode in Text1.
#pragma once

#include "common/ui/single_window.h"
#include "orvane/solver/problem_tiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <array>

namespace orvane {

class Form11 : public common::FrameChild {
    Q_OBJECT
  public:
    static constexpr int kProblemCount = 5;

    // Created inside the main frame.
    explicit Form11(QWidget* parent = nullptr);

    // Tile P (1..5): prepares the condenser window ("1" in Text1) or the evaporator window
    // (anything else) for problem P and shows it modally over the main frame.
    void tileClick(int problem);
    orvane::ProblemTile* tile(int problem) const;

    QLabel* Label8 = nullptr;     // heading
    QTextBrowser* OLE1 = nullptr; // table of the five problems
    QLineEdit* Text1 = nullptr;   // PhaseChangeMode "1" condenser, "2" evaporator (hidden)

    // Tiles, named as in the window; the caption is the problem number.
    orvane::ProblemTile* Label4 = nullptr; // 1
    orvane::ProblemTile* Label1 = nullptr; // 2
    orvane::ProblemTile* Label2 = nullptr; // 3
    orvane::ProblemTile* Label5 = nullptr; // 4
    orvane::ProblemTile* Label3 = nullptr; // 5

  private:
    // The table and note of the mode in Text1.
    void showMode();

    std::array<orvane::ProblemTile*, kProblemCount> tiles_{};
};

} // namespace orvane
