// Texts that more than one program shows, letter for letter, kept once. They are plain character
// arrays, so they become a QString in a window and a std::string in an engine where they are used.
// A text that one program alone shows stays with that program.
#pragma once

namespace common {

// Title of every error box (critical icon).
inline constexpr char kErrorTitle[] = "Error";

// A calculation without a finite, meaningful result.
inline constexpr char kNoSolutionMessage[] = "There is no solution";

// "Calculate" with an input box left empty (Pesmor's and Brumel's windows).
inline constexpr char kAllFieldsRequireDataMessage[] = "All fields require data";

// A box left holding a text that is not a number, as Lisket's, Pesmor's and Brumel's boxes word
// it. Orvane's boxes say "number only": kNumbersOnlyMessage beside the check in entry_field.h.
inline constexpr char kNumbersOnlyPluralMessage[] = "Invalid entries, please enter numbers only";

} // namespace common
