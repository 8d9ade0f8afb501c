// The general problem window described as tables: entry fields with their overlays and checks,
// the sought quantities per problem, test data per flow arrangement, and the result labels.
#pragma once

#include "common/ui/window_kit.h"
#include "orvane/solver/form8_general_problem.h"

#include <array>

namespace orvane {

namespace form8_fields {

enum class LeaveCheckKind { NumbersOnly, PositiveOnly, BelowPartner, AbovePartner };

// One quantity of "INPUT DATA". Place in twips inside the frame; fields are 960 x 300 twips.
struct EntryRow {
    common::NumericField* Form8::*field;
    const char* fieldName;
    const char* caption;
    QLabel* Form8::*overlay;
    const char* overlayName;
    int xTwips;
    int yTwips;
    LeaveCheckKind check;
    common::NumericField* Form8::*partner; // order checks only
    const char* orderMessage;              // order checks only
};

constexpr int kFieldWidthTwips = 960;
constexpr int kFieldHeightTwips = 300;

inline const std::array<EntryRow, 7> kEntries{{
    {&Form8::Text1, "Text1", "Wh [kW/K] =", &Form8::Label25, "Label25", 1800, 840,
     LeaveCheckKind::PositiveOnly, nullptr, nullptr},
    {&Form8::Text3, "Text3", "Th,in  [oC] =", &Form8::Label26, "Label26", 1800, 1200,
     LeaveCheckKind::NumbersOnly, nullptr, nullptr},
    {&Form8::Text4, "Text4", "Th,out  [oC] =", &Form8::Label27, "Label27", 1800, 1560,
     LeaveCheckKind::BelowPartner, &Form8::Text3, "Th,OUT must be less than Th,IN"},
    {&Form8::Text7, "Text7", "UA  [kW/K] =", &Form8::Label28, "Label28", 5880, 1320,
     LeaveCheckKind::PositiveOnly, nullptr, nullptr},
    {&Form8::Text2, "Text2", "Wc [kW/K] =", &Form8::Label29, "Label29", 9840, 840,
     LeaveCheckKind::PositiveOnly, nullptr, nullptr},
    {&Form8::Text5, "Text5", "Tc,in  [oC] =", &Form8::Label30, "Label30", 9840, 1200,
     LeaveCheckKind::NumbersOnly, nullptr, nullptr},
    {&Form8::Text6, "Text6", "Tc,out  [oC] =", &Form8::Label31, "Label31", 9840, 1560,
     LeaveCheckKind::AbovePartner, &Form8::Text5, "Tc,IN must be less than Tc,OUT"},
}};

// The two sought quantities of problems 1 to 21, in the order they are covered.
struct Sought {
    common::NumericField* Form8::*first;
    common::NumericField* Form8::*second;
};

inline const std::array<Sought, 21> kSought{{
    {&Form8::Text7, &Form8::Text3}, // 1: UA, Th,in
    {&Form8::Text7, &Form8::Text4}, // 2: UA, Th,out
    {&Form8::Text7, &Form8::Text5}, // 3: UA, Tc,in
    {&Form8::Text7, &Form8::Text6}, // 4: UA, Tc,out
    {&Form8::Text7, &Form8::Text1}, // 5: UA, Wh
    {&Form8::Text7, &Form8::Text2}, // 6: UA, Wc
    {&Form8::Text1, &Form8::Text2}, // 7: Wh, Wc
    {&Form8::Text3, &Form8::Text4}, // 8: Th,in, Th,out
    {&Form8::Text3, &Form8::Text5}, // 9: Th,in, Tc,in
    {&Form8::Text3, &Form8::Text6}, // 10: Th,in, Tc,out
    {&Form8::Text4, &Form8::Text5}, // 11: Th,out, Tc,in
    {&Form8::Text4, &Form8::Text6}, // 12: Th,out, Tc,out
    {&Form8::Text5, &Form8::Text6}, // 13: Tc,in, Tc,out
    {&Form8::Text1, &Form8::Text3}, // 14: Wh, Th,in
    {&Form8::Text1, &Form8::Text4}, // 15: Wh, Th,out
    {&Form8::Text2, &Form8::Text5}, // 16: Wc, Tc,in
    {&Form8::Text2, &Form8::Text6}, // 17: Wc, Tc,out
    {&Form8::Text2, &Form8::Text3}, // 18: Wc, Th,in
    {&Form8::Text2, &Form8::Text4}, // 19: Wc, Th,out
    {&Form8::Text1, &Form8::Text5}, // 20: Wh, Tc,in
    {&Form8::Text1, &Form8::Text6}, // 21: Wh, Tc,out
}};

// "OUTPUT DATA": three groups (hot, exchanger, cold); the second-solution partner stands to the
// right of its first-solution label.
enum class ResultGroup { Hot, Exchanger, Cold };

struct ResultRow {
    QLabel* Form8::*label;
    const char* labelName;
    const char* caption;
    ResultGroup group;
    int row;
    QLabel* Form8::*second;
    const char* secondName;
};

inline const std::array<ResultRow, 15> kResults{{
    {&Form8::Label10, "Label10", "Wh [kW/K] =", ResultGroup::Hot, 0, &Form8::Label32, "Label32"},
    {&Form8::Label11, "Label11", "Th,in  [oC] =", ResultGroup::Hot, 1, &Form8::Label33, "Label33"},
    {&Form8::Label12, "Label12", "Th,out  [oC] =", ResultGroup::Hot, 2, nullptr, nullptr},
    {&Form8::Label13, "Label13", "Th,ave [oC] =", ResultGroup::Hot, 3, &Form8::Label34, "Label34"},
    {&Form8::Label14, "Label14", "UA  [kW/K] =", ResultGroup::Exchanger, 0, nullptr, nullptr},
    {&Form8::Label15, "Label15", "Q  [kW] =", ResultGroup::Exchanger, 1, &Form8::Label35, "Label35"},
    {&Form8::Label16, "Label16", "NTU =", ResultGroup::Exchanger, 2, &Form8::Label36, "Label36"},
    {&Form8::Label17, "Label17", "Omega  =", ResultGroup::Exchanger, 3, &Form8::Label37, "Label37"},
    {&Form8::Label18, "Label18", "Effectiveness =", ResultGroup::Exchanger, 4, &Form8::Label38, "Label38"},
    {&Form8::Label19, "Label19", "dTfluids [oC] =", ResultGroup::Exchanger, 5, &Form8::Label39, "Label39"},
    {&Form8::Label20, "Label20", "LMTD [oC] =", ResultGroup::Exchanger, 6, &Form8::Label40, "Label40"},
    {&Form8::Label21, "Label21", "Wc [kW/K] =", ResultGroup::Cold, 0, &Form8::Label41, "Label41"},
    {&Form8::Label22, "Label22", "Tc,in  [oC] =", ResultGroup::Cold, 1, &Form8::Label42, "Label42"},
    {&Form8::Label23, "Label23", "Tc,out  [oC] =", ResultGroup::Cold, 2, nullptr, nullptr},
    {&Form8::Label24, "Label24", "Tc,ave [oC] =", ResultGroup::Cold, 3, &Form8::Label43, "Label43"},
}};

} // namespace form8_fields

} // namespace orvane
