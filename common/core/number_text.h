// Numeric test, text-to-number conversion and pattern formatting shared by all four programs.
// Plain C++: the locale enters only as its decimal and grouping separators (UTF-8).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

// The lowest number an entry box keeps: its typing filter turns a number below it into "0". The
// engines refuse what no box can hold.
inline constexpr double kLowestEntryNumber = 0.0;

struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";
};

// The whole text as a number: blanks around, a sign, digits, grouping characters in the
// integer part (ignored), the decimal separator (a trailing one allowed), an exponent e/E
// with optional sign and at least one digit. Anything else, or a non-finite result, is not numeric.
std::optional<double> parseNumber(std::string_view text, const NumberSeparators& seps);

// Display pattern: "0" digit always shown, "#" digit shown when significant, "." the decimal
// separator, "E+00"/"E-00" a signed exponent. Rounded half away from zero on the value's
// 15-significant-digit decimal form; no grouping; never "-0.0".
std::string formatPattern(double value, std::string_view pattern, const NumberSeparators& seps);

// A value written unformatted: up to 15 significant digits, no trailing zeros,
// exponent form "1E+20" / "1E-05" outside 1e-4 .. 1e15.
std::string formatPlain(double value, const NumberSeparators& seps);

} // namespace common
