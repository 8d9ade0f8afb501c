// The heat-loss table worker: 19 diameters by the bare pipe and five thicknesses of the
// single-pipe window, kept as display texts, and their export into the diagram workbook.
// It has no widget; it is never shown.
#pragma once

#include <QString>
#include <array>

namespace lisket {

inline constexpr int kTableRows = 19;
inline constexpr int kTableColumns = 7;

class Form5 {
  public:
    Form5();

    // Text1(i)..Text7(i) as the worker's control arrays name them: column 1..7, index 1..19.
    const QString& Text(int column, int index) const;

    // The table from the single-pipe window's boxes; written only when all 19 rows succeed.
    // False (after the message) when the inputs have no solution.
    bool Command1_Click();
    // The export: the working copy "Template.xlsx" filled from the single-pipe window and the
    // table, saved atomically. False (after the message) when it could not be written.
    bool Command2_Click();

  private:
    std::array<std::array<QString, kTableColumns>, kTableRows> texts_;
};

} // namespace lisket
