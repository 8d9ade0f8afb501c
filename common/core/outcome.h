// How a calculation ended: solved; refused from the given values before anything was computed or
// rewritten; or failed after computing started, when the window also empties that calculation's
// results. Not solved, it carries the message the window shows (title kErrorTitle, critical icon)
// and, where a program needs it, a detail: the boxes a refusal empties, the fault it found.
//
//   using StateOutcome = common::Outcome<RefusedBoxes>;   // or common::Outcome<> without a detail
//   r.outcome = StateOutcome::refusal(kAboveXmaxMessage, {{InputBox::Text4}, InputBox::Text4});
//   if (!r.outcome.solved()) common::showMessage(QString::fromStdString(r.outcome.message));
//
// A result struct keeps its outcome beside the quantities it computed (member `outcome`); until a
// calculation says otherwise, it has failed with "There is no solution".
#pragma once

#include "common/core/shared_texts.h"

#include <string>
#include <string_view>
#include <utility>

namespace common {

enum class Ending {
    Solved,
    Refused, // found from the given values before anything changed: the window changes nothing else
    Failed,  // found after computing started: the window also empties this calculation's results
};

// The detail of an outcome that needs none.
struct NoDetail {
    bool operator==(const NoDetail&) const = default;
};

template <class Detail = NoDetail> struct Outcome {
    Ending ending = Ending::Failed;
    std::string message = kNoSolutionMessage; // empty when solved
    Detail detail{};                          // what a refusal or failure names besides its message

    bool solved() const { return ending == Ending::Solved; }
    bool refused() const { return ending == Ending::Refused; }
    bool failed() const { return ending == Ending::Failed; }

    static Outcome success() { return {Ending::Solved, {}, {}}; }
    static Outcome refusal(std::string_view message, Detail detail = {}) {
        return {Ending::Refused, std::string(message), std::move(detail)};
    }
    static Outcome failure(std::string_view message = kNoSolutionMessage, Detail detail = {}) {
        return {Ending::Failed, std::string(message), std::move(detail)};
    }
};

} // namespace common
