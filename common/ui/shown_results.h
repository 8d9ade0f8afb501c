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

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

// Sets the text a label or a box shows; false for any other control and for nullptr.
bool setShownText(QWidget* control, const QString& text);

namespace detail {
[[noreturn]] void noControlForResult(std::string_view control);
}

// Writes each text into the control of its name in `controls`, the window's table of controls. A
// text that names no label or box of the table is a fault of the two tables: it stops the program
// (each window's tests check its result tables with missingResultControls, so no user meets it).
template <class W, class Table>
void showResultTexts(const W& window, const Table& controls, std::span<const ResultText> texts) {
    const std::span rows(std::data(controls), std::size(controls));
    for (const ResultText& t : texts) {
        if (!setShownText(controlOf(window, rows, t.control), QString::fromStdString(t.text)))
            detail::noControlForResult(t.control);
    }
}

// Formats `result` through its result table in the locale's separators and writes the texts.
template <class W, class Table, class Result>
void showResults(const W& window, const Table& controls,
                 std::type_identity_t<std::span<const ResultRow<Result>>> rows, const Result& result,
                 Shown shown = Shown::Solved) {
    showResultTexts(window, controls, formatResults(rows, result, localeSeparators(), shown));
}

// The controls a result table names that `window` keeps no label or box for through `controls`:
// empty when every result has its place. For the window's tests.
template <class W, class Table, class Rows>
std::vector<std::string_view> missingResultControls(const W& window, const Table& controls,
                                                    const Rows& rows) {
    const std::span table(std::data(controls), std::size(controls));
    std::vector<std::string_view> missing;
    for (const auto& row : rows) {
        QWidget* control = controlOf(window, table, row.control);
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control))
            missing.push_back(row.control);
    }
    return missing;
}

} // namespace common
