// General problem list: the table of the 21 problems and their tiles; a tile opens the general
// problem window for its ProblemNumber.
#pragma once

#include "orvane/solver/problem_tiles.h"

#include "common/ui/window_kit.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <array>

namespace orvane {

class Form10 : public common::Dialog {
    Q_OBJECT
  public:
    static constexpr int kProblemCount = 21;

    explicit Form10(QWidget* parent = nullptr);

    // Tile P (1..21): prepares the general problem window for P and shows it modally.
    void tileClick(int problem);
    // The tile of ProblemNumber P (1..21).
    orvane::ProblemTile* tile(int problem) const;

    QLabel* Label3 = nullptr;     // heading
    QTextBrowser* OLE1 = nullptr; // table of the 21 problems
    QLineEdit* Text1 = nullptr;   // copy of FlowArrangement (hidden)

    // Tiles, named as in the window; the caption is the ProblemNumber.
    orvane::ProblemTile* Label2 = nullptr;  // 1
    orvane::ProblemTile* Label4 = nullptr;  // 2
    orvane::ProblemTile* Label12 = nullptr; // 3
    orvane::ProblemTile* Label5 = nullptr;  // 4
    orvane::ProblemTile* Label8 = nullptr;  // 5
    orvane::ProblemTile* Label7 = nullptr;  // 6
    orvane::ProblemTile* Label6 = nullptr;  // 7
    orvane::ProblemTile* Label1 = nullptr;  // 8
    orvane::ProblemTile* Label11 = nullptr; // 9
    orvane::ProblemTile* Label10 = nullptr; // 10
    orvane::ProblemTile* Label9 = nullptr;  // 11
    orvane::ProblemTile* Label16 = nullptr; // 12
    orvane::ProblemTile* Label15 = nullptr; // 13
    orvane::ProblemTile* Label14 = nullptr; // 14
    orvane::ProblemTile* Label13 = nullptr; // 15
    orvane::ProblemTile* Label21 = nullptr; // 16
    orvane::ProblemTile* Label20 = nullptr; // 17
    orvane::ProblemTile* Label19 = nullptr; // 18
    orvane::ProblemTile* Label18 = nullptr; // 19
    orvane::ProblemTile* Label17 = nullptr; // 20
    orvane::ProblemTile* Label22 = nullptr; // 21

    // Centred on the screen when first shown; later shows keep the place.
    void setVisible(bool visible) override;

  private:
    std::array<orvane::ProblemTile*, kProblemCount> tiles_{};
    bool placed_ = false;
};

} // namespace orvane
