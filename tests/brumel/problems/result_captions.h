// The captions that name the quantities of a problem window's result tables, part by part as its
// ProblemTables hold them, and the check that each field or label a table writes stands where its
// caption names that quantity (tests/common/result_places.h).
#pragma once

#include "brumel/problems/problem_window.h"
#include "brumel/problems/result_tables.h"
#include "tests/common/result_places.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace brumel::test {

template <class Part> using Captions = std::vector<testsupport::QuantityCaption<Part>>;

// As a window's design lists them: the caption on a field's or label's line; a label of an air-state
// grid under its column's heading, on the line of its row's caption (testsupport::inColumn). A part
// the window does not show has none.
template <class Inputs, class Result> struct ProblemCaptions {
    Captions<Inputs> fields;
    Captions<Result> result;
    Captions<AirState> inlet;
    Captions<AirState> outlet;
    Captions<CoolingIndicators> indicators;
};

// One line for each row of the window's tables whose control stands where no caption names its
// quantity, led by the part it belongs to; empty when every row is in place.
template <class Inputs, class Result>
QStringList misplacedProblemResults(const ProblemWindow& window, const ProblemTables<Inputs, Result>& tables,
                                    const ProblemCaptions<Inputs, Result>& captions) {
    QStringList misplaced;
    const auto check = [&](const char* part, const auto& rows, const auto& named) {
        for (const QString& line :
             testsupport::misplacedResults(rows, testsupport::shownPlaces(rows, window.controls()), named))
            misplaced << QString(part) + ", " + line;
    };
    check("fields", tables.fields, captions.fields);
    check("result", tables.result, captions.result);
    check("inlet air", tables.inlet, captions.inlet);
    check("outlet air", tables.outlet, captions.outlet);
    check("indicators", tables.indicators, captions.indicators);
    return misplaced;
}

} // namespace brumel::test
