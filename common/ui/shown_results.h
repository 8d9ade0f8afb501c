// Result texts written into a window through the index of its controls (common/ui/window_table.h),
// by the control names of a result table (common/core/result_table.h): nothing searches the widget
// tree, and a window owned by this one with controls of the same names is never written.
//
//   controls_ = common::buildControls(*this, kControls, look);          // the window keeps its index
//   common::showResults(controls_, kStateResults, result.state);        // in the locale's separators
//   // or, with texts already formatted:
//   common::showResultTexts(controls_, common::formatResults(kStateResults, state, seps));
#pragma once

#include "common/core/result_table.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

// Sets the text a label or a box shows; false for any other control and for nullptr.
bool setShownText(QWidget* control, const QString& text);

// Writes each text into the control of its name in `controls`, the window's index. A text that
// names no label or box of the window is a fault of its tables: it stops the program (each window's
// tests check its result tables with missingResultControls, so no user meets it).
void showResultTexts(const ControlIndex& controls, std::span<const ResultText> texts);

// Formats `result` through its result table in the locale's separators and writes the texts.
template <class Result>
void showResults(const ControlIndex& controls, std::type_identity_t<std::span<const ResultRow<Result>>> rows,
                 const Result& result, Shown shown = Shown::Solved) {
    showResultTexts(controls, formatResults(rows, result, localeSeparators(), shown));
}

// The controls a result table names that the window keeps no label or box for in `controls`:
// empty when every result has its place. For the window's tests.
template <class Rows>
std::vector<std::string_view> missingResultControls(const ControlIndex& controls, const Rows& rows) {
    std::vector<std::string_view> missing;
    for (const auto& row : rows) {
        QWidget* control = controlOf(controls, row.control);
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control))
            missing.push_back(row.control);
    }
    return missing;
}

} // namespace common
