// Result texts written into a window through its table of controls, by the control names of a
// result table (common/core/result_table.h): nothing searches the widget tree, and a window owned
// by this one with controls of the same names is never written.
//
//   common::showResults(*this, kControls, kStateResults, result.state); // in the locale's separators
//   // or, with texts already formatted:
//   common::showResultTexts(*this, kControls, common::formatResults(kStateResults, state, seps));
#pragma once

#include "common/core/result_table.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/window_table.h"

#include <QString>
#include <QWidget>
#include <iterator>
#include <span>
#include <type_traits>

namespace common {

// Sets the text a label or a box shows; false for any other control and for nullptr.
bool setShownText(QWidget* control, const QString& text);

// Writes each text into the control of its name in `controls`, the window's table of controls.
// False when a text names no label or box of the table (a fault of the two tables, which the
// window's tests find); the other texts are written all the same.
template <class W, class Table>
bool showResultTexts(const W& window, const Table& controls, std::span<const ResultText> texts) {
    const std::span rows(std::data(controls), std::size(controls));
    bool all = true;
    for (const ResultText& t : texts) {
        all = setShownText(controlOf(window, rows, t.control), QString::fromStdString(t.text)) && all;
    }
    return all;
}

// Formats `result` through its result table in the locale's separators and writes the texts.
template <class W, class Table, class Result>
bool showResults(const W& window, const Table& controls,
                 std::type_identity_t<std::span<const ResultRow<Result>>> rows, const Result& result) {
    return showResultTexts(window, controls, formatResults(rows, result, localeSeparators()));
}

} // namespace common
