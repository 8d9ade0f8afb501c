// The general problem window described as tables: entry rows with their quantities, checks and
// overlays, the result labels of both columns, and the buttons.
#pragma once

#include "common/ui/window_table.h"
#include "orvane/solver/engine/arrangement_test_data.h"
#include "orvane/solver/engine/general_solver.h"
#include "orvane/solver/form8_general_problem.h"

#include <array>

namespace orvane {

namespace form8_fields {

// What the window reads of an entry box's row: the quantity it holds (the solver's member, which
// also says when it is sought and which number of a row of test data the box takes), its check on
// leaving and the overlay that shows "Unknown" in its place. The entry rows in table order are the
// boxes' order on screen, which "Test data" fills and whose first blank box the completeness check
// focuses.
struct Given : common::Entry<Form8, GeneralInputs, std::optional<double>> {
    QLabel* Form8::*overlay = nullptr;
};

using Row = common::Control<Form8, Given>;
using common::ControlKind;
using common::row;

constexpr int kFieldWidthTwips = 960;
constexpr int kFieldHeightTwips = 300;
// A caption ends 90 twips before its field and is 1680 twips wide.
constexpr int kCaptionOffsetTwips = 1770;
constexpr int kCaptionWidthTwips = 1680;

constexpr common::TwipsPlace field(int left, int top) {
    return {left, top, kFieldWidthTwips, kFieldHeightTwips};
}
constexpr common::TwipsPlace captionOf(int left, int top) {
    return {left - kCaptionOffsetTwips, top, kCaptionWidthTwips, kFieldHeightTwips};
}

// An entry box in the input frame with the quantity it holds, its check and its overlay.
constexpr Row entry(common::Kept<Form8, common::NumericField> box, common::TwipsPlace place,
                    GeneralQuantity quantity, common::EntryCheck<Form8> check, QLabel* Form8::*overlay) {
    Given given;
    given.member = quantity;
    given.check = check;
    given.overlay = overlay;
    return {.member = box.member,
            .kind = ControlKind::Entry,
            .name = box.name,
            .place = place,
            .frame = &Form8::Frame1,
            .data = given};
}

using common::Relation;

// "INPUT DATA": per quantity its entry box, the overlay that shows "Unknown" in its place when it
// is sought, and its caption; hot column, UA, cold column.
inline constexpr auto kInputs = std::to_array<Row>({
    row(KEPT(Form8, Frame1), ControlKind::Frame, "INPUT DATA", {120, 90, 12000, 2400}),
    entry(KEPT(Form8, Text1), field(1800, 840), &GeneralInputs::wh, common::positiveOnly(), &Form8::Label25),
    row(KEPT(Form8, Label25), ControlKind::Overlay, "", field(1800, 840), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text1Caption", "Wh [kW/K] =", captionOf(1800, 840), &Form8::Frame1},
    entry(KEPT(Form8, Text3), field(1800, 1200), &GeneralInputs::thIn, common::numbersOnly(),
          &Form8::Label26),
    row(KEPT(Form8, Label26), ControlKind::Overlay, "", field(1800, 1200), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text3Caption", "Th,in  [oC] =", captionOf(1800, 1200), &Form8::Frame1},
    entry(KEPT(Form8, Text4), field(1800, 1560), &GeneralInputs::thOut,
          common::order(&Form8::Text3, Relation::Below, "Th,OUT must be less than Th,IN"), &Form8::Label27),
    row(KEPT(Form8, Label27), ControlKind::Overlay, "", field(1800, 1560), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text4Caption", "Th,out  [oC] =", captionOf(1800, 1560), &Form8::Frame1},
    entry(KEPT(Form8, Text7), field(5880, 1320), &GeneralInputs::ua, common::positiveOnly(), &Form8::Label28),
    row(KEPT(Form8, Label28), ControlKind::Overlay, "", field(5880, 1320), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text7Caption", "UA  [kW/K] =", captionOf(5880, 1320), &Form8::Frame1},
    entry(KEPT(Form8, Text2), field(9840, 840), &GeneralInputs::wc, common::positiveOnly(), &Form8::Label29),
    row(KEPT(Form8, Label29), ControlKind::Overlay, "", field(9840, 840), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text2Caption", "Wc [kW/K] =", captionOf(9840, 840), &Form8::Frame1},
    entry(KEPT(Form8, Text5), field(9840, 1200), &GeneralInputs::tcIn, common::numbersOnly(),
          &Form8::Label30),
    row(KEPT(Form8, Label30), ControlKind::Overlay, "", field(9840, 1200), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text5Caption", "Tc,in  [oC] =", captionOf(9840, 1200), &Form8::Frame1},
    entry(KEPT(Form8, Text6), field(9840, 1560), &GeneralInputs::tcOut,
          common::order(&Form8::Text5, Relation::Above, "Tc,IN must be less than Tc,OUT"), &Form8::Label31),
    row(KEPT(Form8, Label31), ControlKind::Overlay, "", field(9840, 1560), &Form8::Frame1),
    {{}, ControlKind::Caption, "Text6Caption", "Tc,out  [oC] =", captionOf(9840, 1560), &Form8::Frame1},
});

// Every quantity of the solver has exactly one entry box, and every entry box an overlay: a given
// added to the solver without its row here, or a row without one, does not compile.
constexpr bool everyQuantityHasOneBox() {
    for (const QuantityMembers& q : kGeneralQuantities) {
        int boxes = 0;
        for (const Row& row : kInputs)
            if (row.kind == ControlKind::Entry && row.data.member == q.read) ++boxes;
        if (boxes != 1) return false;
    }
    for (const Row& row : kInputs)
        if (row.kind == ControlKind::Entry && (!row.data.member || !row.data.overlay)) return false;
    return true;
}
static_assert(everyQuantityHasOneBox());

// "OUTPUT DATA": three groups (hot, exchanger, cold); the second-solution partner stands to the
// right of its first-solution label.
enum class ResultGroup { Hot, Exchanger, Cold };

struct ResultLabelPlace {
    common::Kept<Form8, QLabel> label; // its caption is named after it ("Label10Caption")
    const char* caption;
    ResultGroup group;
    int row;
    common::Kept<Form8, QLabel> second; // no member: none
};

inline const auto kResults = std::to_array<ResultLabelPlace>({
    {KEPT(Form8, Label10), "Wh [kW/K] =", ResultGroup::Hot, 0, KEPT(Form8, Label32)},
    {KEPT(Form8, Label11), "Th,in  [oC] =", ResultGroup::Hot, 1, KEPT(Form8, Label33)},
    {KEPT(Form8, Label12), "Th,out  [oC] =", ResultGroup::Hot, 2, {}},
    {KEPT(Form8, Label13), "Th,ave [oC] =", ResultGroup::Hot, 3, KEPT(Form8, Label34)},
    {KEPT(Form8, Label14), "UA  [kW/K] =", ResultGroup::Exchanger, 0, {}},
    {KEPT(Form8, Label15), "Q  [kW] =", ResultGroup::Exchanger, 1, KEPT(Form8, Label35)},
    {KEPT(Form8, Label16), "NTU =", ResultGroup::Exchanger, 2, KEPT(Form8, Label36)},
    {KEPT(Form8, Label17), "Omega  =", ResultGroup::Exchanger, 3, KEPT(Form8, Label37)},
    {KEPT(Form8, Label18), "Effectiveness =", ResultGroup::Exchanger, 4, KEPT(Form8, Label38)},
    {KEPT(Form8, Label19), "dTfluids [oC] =", ResultGroup::Exchanger, 5, KEPT(Form8, Label39)},
    {KEPT(Form8, Label20), "LMTD [oC] =", ResultGroup::Exchanger, 6, KEPT(Form8, Label40)},
    {KEPT(Form8, Label21), "Wc [kW/K] =", ResultGroup::Cold, 0, KEPT(Form8, Label41)},
    {KEPT(Form8, Label22), "Tc,in  [oC] =", ResultGroup::Cold, 1, KEPT(Form8, Label42)},
    {KEPT(Form8, Label23), "Tc,out  [oC] =", ResultGroup::Cold, 2, {}},
    {KEPT(Form8, Label24), "Tc,ave [oC] =", ResultGroup::Cold, 3, KEPT(Form8, Label43)},
});

// The buttons beside the frames in the window's font (Enter in a field presses none of them), and
// the hidden CloseFlag box.
using PlainRow = common::Control<Form8>;
constexpr int kButtonLeftTwips = 12360;
constexpr int kButtonWidthTwips = 1800;
constexpr int kButtonHeightTwips = 495;
constexpr common::TwipsPlace button(int top) {
    return {kButtonLeftTwips, top, kButtonWidthTwips, kButtonHeightTwips};
}

inline const auto kBesideFrames = std::to_array<PlainRow>({
    row(KEPT(Form8, Command1), ControlKind::Button, "Calculation", button(240)),
    row(KEPT(Form8, Command5), ControlKind::Button, "Next", button(840)),
    row(KEPT(Form8, Command2), ControlKind::Button, "Clear", button(1440)),
    row(KEPT(Form8, Command3), ControlKind::Button, "Test data", button(2040)),
    row(KEPT(Form8, Command7), ControlKind::Button, "Back", button(4920)),
    row(KEPT(Form8, Command4), ControlKind::Button, "Close", button(5520)),
    common::hidden(row(KEPT(Form8, Text8), ControlKind::Box, "", {})),
});

} // namespace form8_fields

} // namespace orvane
