/*
 * Reads and writes numbers as text with caller-given decimal and group separators. parseNumber
 * checks the text itself, rebuilds it as plain ASCII and converts it with from_chars. Both
 * formatters first reduce the value to 15 significant decimal digits (toDecimal15), so binary
 * noise beyond that never shows. formatPattern then rounds half away from zero on the digit string
 * at the pattern's last place, and placeDigits lays out the integer and fraction parts.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace common {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty separator never matches; otherwise the parse loop would advance by zero and never end.
bool startsWith(std::string_view s, std::size_t pos, std::string_view what) {
    return !what.empty() && s.substr(pos, what.size()) == what;
}

// Decimal digits of |value| rounded to 15 significant digits: digits "d1d2...d15" and the
// power of ten of d1.
struct Decimal15 {
    std::string digits;
    int exponent = 0;
};

// "%.14e" gives one digit before the point and fourteen after. For 123.456 that is
// "1.23456000000000e+02": digits "123456000000000", exponent 2. The sign is left to the caller.
Decimal15 toDecimal15(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // Form: d.dddddddddddddde[+-]XX
    Decimal15 d;
    // buf[1] is the point, which is skipped.
    d.digits.push_back(buf[0]);
    const char* p = buf + 2;
    while (*p != 'e')
        d.digits.push_back(*p++);
    d.exponent = std::atoi(p + 1);
    return d;
}

// Round a digit string (all significant digits, first digit at power `exponent`) so that the
// last kept digit is at power -decimals; half away from zero. Returns the kept digits as an
// integer string (possibly "0") for the value scaled by 10^decimals.
std::string roundToDecimals(const Decimal15& d, int decimals) {
    // Position (count of digits) kept: digits with power >= -decimals.
    const int keep = d.exponent + decimals + 1;
    // Example: 0.06 with one decimal has exponent -2, so keep is 0; the first digit 6 rounds up to
    // "1", meaning 0.1. For 0.006, keep is -1 and the result is "0".
    if (keep <= 0) {
        // Everything is below the last kept place; round on the first digit only when it is
        // directly below that place.
        if (keep == 0 && d.digits[0] >= '5') return "1";
        return "0";
    }
    std::string kept;
    for (int i = 0; i < keep; ++i)
        kept.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    // One following digit is enough to decide, since the digits are already rounded to 15.
    // Example: 123.456 with one decimal gives keep 4, "1234", next digit '5', result "1235".
    const bool roundUp = keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5';
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        // The carry can add a digit: "999" becomes "1000". The scientific path in formatPattern
        // trims that extra digit.
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            ++kept[i];
        else
            kept.insert(kept.begin(), '1');
    }
    // Leading zeros are stripped; an all-zero result becomes "0".
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? "0" : kept.substr(first);
}

// Example: "0.00#" gives intZeros 1, decimals 3, minDecimals 2 and hasPoint.
struct Pattern {
    int intZeros = 0;    // integer digits always shown
    int decimals = 0;    // placeholders after the point
    int minDecimals = 0; // decimals always shown (up to the last "0")
    bool hasPoint = false;
    bool scientific = false;
    bool expPlus = false; // "E+": sign always shown
    int expDigits = 0;
};

// Reading stops at the first character that fits none of the steps, and the rest of the pattern is
// ignored. A '#' before the point adds no always-shown digit.
Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    std::size_t i = 0;
    for (; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i)
        if (pattern[i] == '0') ++p.intZeros;
    if (i < pattern.size() && pattern[i] == '.') {
        p.hasPoint = true;
        for (++i; i < pattern.size() && (pattern[i] == '#' || pattern[i] == '0'); ++i) {
            ++p.decimals;
            if (pattern[i] == '0') p.minDecimals = p.decimals;
        }
    }
    if (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'e')) {
        p.scientific = true;
        ++i;
        // With "E-" or a bare "E", the exponent's sign appears only when it is negative.
        if (i < pattern.size() && (pattern[i] == '+' || pattern[i] == '-')) p.expPlus = pattern[i++] == '+';
        for (; i < pattern.size() && pattern[i] == '0'; ++i)
            ++p.expDigits;
    }
    return p;
}

// Scaled integer digits -> "int.frac" text with the pattern's digit rules.
std::string placeDigits(std::string scaled, const Pattern& p, const NumberSeparators& seps) {
    // Padding leaves at least one integer digit: "5" with two decimals becomes "005", giving int
    // "0" and frac "05".
    if (static_cast<int>(scaled.size()) <= p.decimals)
        scaled.insert(0, static_cast<std::size_t>(p.decimals) + 1 - scaled.size(), '0');
    std::string intPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(p.decimals));
    std::string frac = scaled.substr(scaled.size() - static_cast<std::size_t>(p.decimals));
    // Integer part: drop leading zeros down to the pattern's always-shown digits.
    const auto nz = intPart.find_first_not_of('0');
    // intPart may end up empty, as with "#.##" for 0.5, which starts with the separator.
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (static_cast<int>(intPart.size()) < p.intZeros)
        intPart.insert(0, static_cast<std::size_t>(p.intZeros) - intPart.size(), '0');
    // Trailing zeros go only down to minDecimals: with "0.0#", frac "50" becomes "5".
    while (static_cast<int>(frac.size()) > p.minDecimals && frac.back() == '0')
        frac.pop_back();
    std::string out = intPart;
    if (p.hasPoint) out += seps.decimal;
    out += frac;
    return out;
}

} // namespace

// Allows blanks around the number, one sign, ASCII digits, at most one decimal separator, and
// group separators anywhere before it (their positions are not checked). With group "." and
// decimal ",", "1.234,5" reads as 1234.5.
std::optional<double> parseNumber(std::string_view text, const NumberSeparators& seps) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    std::string ascii;
    if (i < n && (text[i] == '+' || text[i] == '-')) ascii.push_back(text[i++]);
    int mantissaDigits = 0;
    bool point = false;
    while (i < n) {
        if (isDigit(text[i])) {
            ascii.push_back(text[i++]);
            ++mantissaDigits;
        } else if (!point && startsWith(text, i, seps.decimal)) {
            ascii.push_back('.');
            i += seps.decimal.size();
            point = true;
        } else if (!point && startsWith(text, i, seps.group)) {
            i += seps.group.size();
        } else {
            break;
        }
    }
    // At least one mantissa digit is required: ",5" reads as 0.5, but "," alone gives nothing.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ascii.push_back(text[i++]);
        int expDigits = 0;
        while (i < n && isDigit(text[i])) {
            ascii.push_back(text[i++]);
            ++expDigits;
        }
        // An 'e' must be followed by digits, so "1e" is rejected.
        if (expDigits == 0) return std::nullopt;
    }
    while (i < n && isBlank(text[i]))
        ++i;
    // Any other trailing text rejects the whole input.
    if (i != n) return std::nullopt;

    // from_chars takes no leading '+'.
    const char* first = ascii.data();
    if (*first == '+') ++first;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (end != ascii.data() + ascii.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number.
        if (ascii.find("e-") != std::string::npos) return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A NaN or infinity gives an empty string.
std::string formatPattern(double value, std::string_view pattern, const NumberSeparators& seps) {
    if (!std::isfinite(value)) return std::string();
    const Pattern p = parsePattern(pattern);
    const bool negative = value < 0.0;
    std::string body;
    bool zero = false;

    if (p.scientific) {
        // A scientific mantissa has one integer digit, so sig counts that digit plus the decimals.
        const int sig = 1 + p.decimals;
        int exponent = 0;
        std::string mant;
        if (value == 0.0) {
            mant = std::string(static_cast<std::size_t>(sig), '0');
            zero = true;
        } else {
            Decimal15 d = toDecimal15(value);
            exponent = d.exponent;
            // Keep `sig` significant digits.
            Decimal15 scaled{d.digits, sig - 1};
            mant = roundToDecimals(scaled, 0);
            // The carry case: 9.996 with sig 3 gives "1000", so the exponent rises to 1, "100" is
            // kept, and the output is "1.00E+01".
            if (static_cast<int>(mant.size()) > sig) {
                ++exponent;
                mant.pop_back();
            }
        }
        Pattern mp = p;
        mp.intZeros = 1;
        body = placeDigits(mant, mp, seps);
        body += 'E';
        if (exponent < 0)
            body += '-';
        else if (p.expPlus)
            body += '+';
        std::string e = std::to_string(std::abs(exponent));
        if (static_cast<int>(e.size()) < p.expDigits)
            e.insert(0, static_cast<std::size_t>(p.expDigits) - e.size(), '0');
        body += e;
    } else {
        std::string scaled =
            value == 0.0 ? std::string("0") : roundToDecimals(toDecimal15(value), p.decimals);
        // A negative value that rounds to zero prints without a minus: -0.004 with "0.00" gives
        // "0.00".
        zero = scaled == "0";
        body = placeDigits(scaled, p, seps);
    }
    if (negative && !zero) body.insert(0, "-");
    return body;
}

// Shows up to 15 significant digits with trailing zeros removed. An exponent of 15 or more, or
// below -4, switches to E notation. Negative zero also prints "0".
std::string formatPlain(double value, const NumberSeparators& seps) {
    if (!std::isfinite(value)) return std::string();
    if (value == 0.0) return "0";
    const Decimal15 d = toDecimal15(value);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = value < 0 ? "-" : "";
    // Examples: 0.00001 gives "1E-05", and 1e15 gives "1E+15".
    if (d.exponent >= 15 || d.exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += seps.decimal + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        out += e;
    } else if (d.exponent < 0) {
        // 0.0012 has exponent -3, so two zeros follow the point: "0.0012".
        out += "0" + seps.decimal + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
    } else {
        const auto intLen = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= intLen) {
            // 1200 has digits "12" and intLen 4, so zeros are appended: "1200". 1234.5 takes the
            // branch below and gives "1234.5".
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + seps.decimal + digits.substr(intLen);
        }
    }
    return out;
}

} // namespace common
