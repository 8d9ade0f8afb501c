// What the two Problem 2 windows share: their layout, the checks of the name-plate fields,
// Problem 1's values as its window shows them, and the acceptance test shown through the window's
// result tables.
#pragma once

#include "brumel/problems/engine/problem2.h"
#include "brumel/problems/input_fields.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/result_tables.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brumel {

class ProblemWindow;

// Problem 1's characteristic, flows and pressure as its window shows them.
struct Problem1Shown {
    QString NTU, L, G, p;
};
// Read through Problem 1's rows: its fields by the input each holds, its NTU by the label its result
// table shows it in.
template <class P1>
Problem1Shown problem1Shown(const P1& p1, Problem1Fields<P1> fields,
                            const ProblemTables<Problem1Inputs, Problem1Result>& tables) {
    return {.NTU = shownResult(p1, tables.result, &Problem1Result::NTU),
            .L = fieldBox(p1, fields, &Problem1Inputs::L_kg_s)->text(),
            .G = fieldBox(p1, fields, &Problem1Inputs::G_kg_s)->text(),
            .p = fieldBox(p1, fields, &Problem1Inputs::p_bar)->text()};
}

// The six name-plate fields of a Problem 2 window, top to bottom (brumel/problems/field_tables.h).
template <class W> using NamePlateFields = Fields<W, Problem2Inputs>;

// The labels that carry Problem 1's L1, G1 and p (the cross-flow window's; none in the counter-flow
// window).
struct Problem1Carriers {
    QLabel* L = nullptr;
    QLabel* G = nullptr;
    QLabel* p = nullptr;
};

// What differs between the tables of the two Problem 2 windows; places in twips.
template <class W> struct AcceptanceTable {
    NamePlateFields<W> fields;
    Kept<W, QLabel> Qd;
    std::array<Kept<W, QLabel>, 3> design; // tdb, twb, tw,in
    std::array<Kept<W, QLabel>, 5> inlet;  // tdb, twb, h, RH, x
    std::array<Kept<W, QLabel>, 5> outlet;
    std::array<Kept<W, QLabel>, 7> acceptance; // t2, Qa, deviation, NTU, cooling degree, range, approach
    const char* airTitle;
    const char* inletTdbCaption;
    const char* inletRHCaption;
    const char* acceptanceTitle;
    int acceptanceTop;
    const char* QaCaption;
    const char* approachCaption;
    std::vector<ProblemRow<W>> beforeAcceptance; // rows of the window's own between the frames
};

// The buttons, fields and result frames of a Problem 2 window.
template <class W> std::vector<ProblemRow<W>> acceptanceRows(const AcceptanceTable<W>& t) {
    using common::ControlKind;
    constexpr Qt::Alignment kCentred = Qt::AlignCenter;
    auto centred = [](const char* caption, const common::TwipsPlace& place,
                      QGroupBox* W::*frame) -> ProblemRow<W> {
        return common::aligned(ProblemRow<W>{{}, ControlKind::Caption, "", caption, place, frame}, kCentred);
    };
    std::vector<ProblemRow<W>> rows{
        common::row(KEPT(W, Command1), ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        common::row(KEPT(W, Command2), ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(KEPT(W, Command3), ControlKind::Button, "GoTo Problem 3", problemButtonPlace(11800)),
        centred("COOLING TOWER SPECIFICATION", {240, 870, 5400, 270}, nullptr),
    };
    append(rows, inputRows<W, Problem2Inputs>("Name Plate Data", {240, 1170, 5400, 3000}, t.fields));
    append(rows,
           {
               centred("DESIGN DATA USE FOR CALCULATION", {240, 4290, 5400, 270}, nullptr),
               {&W::CalculatedFrame, ControlKind::Frame, "", "To be Calculated", {240, 4590, 5400, 810}},
           });
    append(rows, labelRows<W>(&W::CalculatedFrame, {{t.Qd, "Design heat capacity, Qd [kW]"}}, 120, 3600, 1440,
                              330));
    rows.push_back({&W::DesignFrame,
                    ControlKind::Frame,
                    "",
                    "Design Air and Water Inlet Data",
                    {240, 5490, 5400, 1590}});
    const auto& d = t.design;
    append(rows, labelRows<W>(&W::DesignFrame,
                              {{d[0], "Ambient dry bulb temperature IN, [oC]"},
                               {d[1], "Ambient wet bulb temp. IN, [oC]"},
                               {d[2], "Water temperature IN, [oC]"}},
                              120, 3600, 1440, 330));
    append(rows, {
                     {&W::AirFrame, ControlKind::Frame, "", t.airTitle, {5880, 870, 7980, 2670}},
                     centred("Inlet Air (2)", {120, 300, 3780, 270}, &W::AirFrame),
                     centred("Outlet Air (2)", {4080, 300, 3780, 270}, &W::AirFrame),
                 });
    const auto& in = t.inlet;
    append(rows, labelRows<W>(&W::AirFrame,
                              {{in[0], t.inletTdbCaption},
                               {in[1], "twb,in  [oC]"},
                               {in[2], "h,in  [kJ/kg]"},
                               {in[3], t.inletRHCaption},
                               {in[4], "x,in  [-]"}},
                              120, 2190, 1500, 630));
    const auto& out = t.outlet;
    append(rows, labelRows<W>(&W::AirFrame,
                              {{out[0], "tdb,out  [oC]"},
                               {out[1], "twb,out  [oC]"},
                               {out[2], "h,out  [kJ/kg]"},
                               {out[3], "RH,out  [%]"},
                               {out[4], "x,out  [-]"}},
                              4080, 2190, 1500, 630));
    append(rows, t.beforeAcceptance);
    rows.push_back({&W::AcceptanceFrame,
                    ControlKind::Frame,
                    "",
                    t.acceptanceTitle,
                    {5880, t.acceptanceTop, 7980, 3180}});
    const auto& a = t.acceptance;
    append(rows, labelRows<W>(&W::AcceptanceFrame,
                              {{a[0], "Water temperature OUT for NTU (2) = const., [oC]"},
                               {a[1], t.QaCaption},
                               {a[2], "( Qa - Qd ) / Qd * 100,  [%]"},
                               {a[3], "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
                               {a[4], "Cooling degree [-]"},
                               {a[5], "Range  [oC]"},
                               {a[6], t.approachCaption}},
                              120, 5700, 1650, 330));
    return rows;
}

// Steps 1 to 3 of "CALCULATE": every field holds a number, the water and air temperatures in
// order, the fields found by the input each holds. False after the refusal's box.
bool namePlateAccepted(const ProblemWindow& window, const FieldBoxes<Problem2Inputs>& box);

// Problem 1's values as shown into `in`; false when one is not a number.
bool takeProblem1(const Problem1Shown& problem1, Problem2Inputs& in);

// The name-plate values and Problem 1's as shown; nothing when one is not a number.
template <class W>
std::optional<Problem2Inputs> acceptanceInputs(const W& window, NamePlateFields<W> fields,
                                               const Problem1Shown& problem1) {
    Problem2Inputs in;
    if (!readFields(window, fields, in) || !takeProblem1(problem1, in)) return std::nullopt;
    return in;
}

// Shows a calculation that was not refused: the carriers of Problem 1's texts, and through the
// window's `tables` the fields rounded and every result, or nothing when it failed. A solved one
// leaves the calculator holding the outlet air at Problem 1's pressure text, writes the completion
// text and enables "GoTo Problem 3". True when solved; a refusal changes nothing.
bool showAcceptanceTest(ProblemWindow& window, const Problem1Carriers& carriers,
                        const ProblemTables<Problem2Inputs, Problem2Result>& tables,
                        const Problem1Shown& problem1, const Problem2Inputs& in, const Problem2Result& r);

} // namespace brumel
