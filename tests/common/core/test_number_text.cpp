/*
 * Tests conversion between field text and numbers under a pair of separators, decimal first and
 * grouping second. parseNumber turns text into an optional double and returns empty when the text
 * is not a number; formatPattern writes a value through a picture pattern; formatPlain writes up
 * to fifteen significant digits. The parameterised suites take their case names from wordsOf,
 * because gtest accepts only letters, digits and underscores in names.
 */
#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

using common::formatPattern;
using common::formatPlain;
using common::NumberSeparators;
using common::parseNumber;

namespace {
const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", "."};

// A case name in words for a text: "1,5" gives "1Comma5", "" gives "Empty".
std::string wordsOf(std::string_view text) {
    // Letters and digits are kept and known punctuation becomes a word. Any other character
    // becomes "X", and a run of blanks counts once. For example, "  7.25  " gives
    // "Blank7PointBlank"...
    std::string name;
    // Walks the text one character at a time.
    for (const char c : text) {
        // The cast to unsigned char keeps isalnum defined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
            continue;
        }
        const char* word = c == '.'   ? "Point"
                           : c == ',' ? "Comma"
                           : c == '-' ? "Minus"
                           : c == '+' ? "Plus"
                           : c == ' ' ? "Blank"
                           : c == '$' ? "Dollar"
                           : c == '(' ? "Open"
                           : c == ')' ? "Close"
                           : c == '#' ? "Hash"
                                      : "X";
        // A blank is skipped when the name already ends in "Blank", so "  7.25  " gives
        // "Blank7Point25Blank" and "   " gives "Blank".
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "Blank") != 0 || c != ' ') name += word;
    }
    // An empty name is not a valid test name, so "" becomes "Empty".
    return name.empty() ? "Empty" : name;
}

// value is compared only when numeric is true.
struct ParseCase {
    const char* text;
    bool numeric;
    double value;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParsePointLocale : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePointLocale, AcceptsWhatTheFieldAccepts) {
    const ParseCase& c = GetParam();
    const auto v = parseNumber(c.text, kPoint);
    // ASSERT stops the case before an empty optional could be dereferenced.
    ASSERT_EQ(v.has_value(), c.numeric) << '"' << c.text << '"';
    if (c.numeric) {
        EXPECT_DOUBLE_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

// Numeric or not by the entry fields' number rule: blanks around, a sign, digits, one decimal point
// (also leading or trailing), the grouping character ignored in the integer part (after the point it
// makes the text no number), an exponent with digits; never inf, nan, hex, currency, brackets or a
// value that is not finite.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePointLocale,
    ::testing::Values(ParseCase{"12", true, 12}, ParseCase{"12a", false, 0}, ParseCase{"1a2", false, 0},
                      ParseCase{"1a", false, 0}, ParseCase{"-", false, 0}, ParseCase{"+", false, 0},
                      ParseCase{"-3", true, -3}, ParseCase{"+3", true, 3}, ParseCase{"1.", true, 1},
                      ParseCase{".5", true, 0.5}, ParseCase{".", false, 0}, ParseCase{"1e", false, 0},
                      ParseCase{"1e-", false, 0}, ParseCase{"2e3", true, 2000},
                      ParseCase{"2E-3", true, 0.002}, ParseCase{"1,5", true, 15}, ParseCase{",", false, 0},
                      ParseCase{"  7.25  ", true, 7.25}, ParseCase{"", false, 0}, ParseCase{"   ", false, 0},
                      ParseCase{"inf", false, 0}, ParseCase{"nan", false, 0}, ParseCase{"0x10", false, 0},
                      ParseCase{"$5", false, 0}, ParseCase{"(5)", false, 0}, ParseCase{"1e999", false, 0},
                      ParseCase{"1e-999", true, 0}, ParseCase{"1.2.3", false, 0}, ParseCase{"1 2", false, 0},
                      ParseCase{"-0", true, 0}, ParseCase{"1.2,3", false, 0}, ParseCase{"1.,5", false, 0},
                      ParseCase{"1,2.5", true, 12.5}),
    [](const ::testing::TestParamInfo<ParseCase>& p) { return wordsOf(p.param.text); });

// With kComma, "." is the grouping character, so "1.5" reads as 15. "1.2,3" reads as 12.3 because
// the grouping character lies in the integer part, and "1,2.3" is rejected because it comes after
// the decimal separator.
TEST(ParseCommaLocale, SeparatorsSwapRoles) {
    EXPECT_DOUBLE_EQ(*parseNumber("1,5", kComma), 1.5);
    EXPECT_DOUBLE_EQ(*parseNumber("1.5", kComma), 15.0);
    EXPECT_DOUBLE_EQ(*parseNumber("3,", kComma), 3.0);
    EXPECT_FALSE(parseNumber(",", kComma));
    EXPECT_FALSE(parseNumber("1,2,3", kComma));
    // The grouping character belongs to the integer part.
    EXPECT_DOUBLE_EQ(*parseNumber("1.2,3", kComma), 12.3);
    EXPECT_FALSE(parseNumber("1,2.3", kComma));
    EXPECT_FALSE(parseNumber(",.5", kComma));
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* point;
    const char* comma;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " as " << c.pattern;
}

class Format : public ::testing::TestWithParam<FormatCase> {};

// Each row is checked in both locales; only the decimal separator changes, as none of the expected
// texts contains a grouping character.
TEST_P(Format, PatternInBothLocales) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatPattern(c.value, c.pattern, kPoint), c.point) << c.value << " " << c.pattern;
    EXPECT_EQ(formatPattern(c.value, c.pattern, kComma), c.comma) << c.value << " " << c.pattern;
}

// Texts worked out by hand from the pattern rules ("0" always shown, "#" when significant, rounding
// half away from zero on the 15-digit decimal form, no "-0"). 88.0, 137.9, 4.57, 0.693, 7.1035E-01,
// 7.4461E-04 and 4.4316E-01 are also texts of worked examples.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Format,
    ::testing::Values(
        FormatCase{88.0, "###0.0", "88.0", "88,0"}, FormatCase{137.92, "###0.0", "137.9", "137,9"},
        FormatCase{4.565, "##0.00", "4.57", "4,57"}, FormatCase{0.05, "###0.0", "0.1", "0,1"},
        FormatCase{-0.04, "###0.0", "0.0", "0,0"}, FormatCase{-0.06, "###0.0", "-0.1", "-0,1"},
        FormatCase{2.5, "####0", "3", "3"}, FormatCase{-2.5, "####0", "-3", "-3"},
        FormatCase{0.69315, "#0.000", "0.693", "0,693"}, FormatCase{0.5, "0.0000", "0.5000", "0,5000"},
        FormatCase{1131.3000000000002, "###0.0", "1131.3", "1131,3"},
        FormatCase{12345.678, "###0.0", "12345.7", "12345,7"},
        FormatCase{0.71035, "0.0000E+00", "7.1035E-01", "7,1035E-01"},
        FormatCase{0.00074461, "0.0000E+00", "7.4461E-04", "7,4461E-04"},
        FormatCase{0.443159, "0.0000E+00", "4.4316E-01", "4,4316E-01"},
        FormatCase{99999.6, "0.0000E+00", "1.0000E+05", "1,0000E+05"},
        FormatCase{0.0, "0.0000E+00", "0.0000E+00", "0,0000E+00"},
        FormatCase{1234.5, "#0.000E+00", "1.235E+03", "1,235E+03"},
        FormatCase{-0.012345, "0.00E-00", "-1.23E-02", "-1,23E-02"},
        FormatCase{12.0, "0.00E-00", "1.20E01", "1,20E01"}, FormatCase{0.5, "####.0", ".5", ",5"},
        FormatCase{0.0, "####.0", ".0", ",0"}, FormatCase{3.14159, "####0.#0", "3.14", "3,14"},
        FormatCase{9.995, "##0.00", "10.00", "10,00"}, FormatCase{1.0005, "0.000", "1.001", "1,001"},
        FormatCase{2.675, "0.00", "2.68", "2,68"},
        FormatCase{1e20, "###0.0", "100000000000000000000.0", "100000000000000000000,0"}),
    // Named after the text shown in the point locale.
    [](const ::testing::TestParamInfo<FormatCase>& p) { return wordsOf(p.param.point); });

// Fifteen significant digits hide the binary tail, so 1131.3000000000002 gives "1131.3" and 0.1 +
// 0.2 gives "0.3". 0.0001 stays plain, but 0.00001 and 1e20 switch to exponent form, while the
// fifteen-digit integer 123456789012345 stays plain.
TEST(FormatPlain, FifteenSignificantDigits) {
    EXPECT_EQ(formatPlain(1131.3000000000002, kPoint), "1131.3");
    EXPECT_EQ(formatPlain(1131.3000000000002, kComma), "1131,3");
    EXPECT_EQ(formatPlain(3.0, kPoint), "3");
    EXPECT_EQ(formatPlain(-0.25, kPoint), "-0.25");
    EXPECT_EQ(formatPlain(0.0001, kPoint), "0.0001");
    EXPECT_EQ(formatPlain(0.00001, kPoint), "1E-05");
    EXPECT_EQ(formatPlain(1e20, kPoint), "1E+20");
    EXPECT_EQ(formatPlain(123456789012345.0, kPoint), "123456789012345");
    EXPECT_EQ(formatPlain(0.1 + 0.2, kPoint), "0.3");
}

// NaN and both infinities give an empty text from either formatter.
TEST(FormatNeverShowsNonFinite, EmptyText) {
    EXPECT_EQ(formatPattern(std::nan(""), "###0.0", kPoint), "");
    EXPECT_EQ(formatPattern(INFINITY, "0.0000E+00", kPoint), "");
    EXPECT_EQ(formatPlain(-INFINITY, kPoint), "");
}

} // namespace
