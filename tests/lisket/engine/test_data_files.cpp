// The data-file codec: the three formats byte for byte, line ends, short and long files,
// the list index, the size limit, titles of another kind and box lines the boxes would not keep.
#include "lisket/engine/data_files.h"
#include "lisket_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using lisket::DataFileContent;
using lisket::DataFileKind;
using lisket_test::CaseName;
using lisket_test::kPoint;

namespace {

// Comma as the decimal separator and point as the group separator, the reverse of kPoint; only the
// comma-locale cases decode with it.
const common::NumberSeparators kComma{",", "."};

// Title, index line "1" and ten box lines, every one ended by CR LF: twelve lines, 78 bytes in
// all, the size the round trip expects.
const std::string kSinglePipeBytes =
    "Insulation single pipe file\r\n1\r\n143\r\n20\r\n0.07\r\n0.95\r\n1\r\n20\r\n50\r\n75\r\n"
    "100\r\n150\r\n";
const DataFileContent kSinglePipeContent{1,
                                         {"143", "20", "0.07", "0.95", "1", "20", "50", "75", "100", "150"}};

// Title, index line "0" and twelve box lines: fourteen lines of CR LF, 80 bytes.
const std::string kVesselBytes =
    "Insulation vessel file\r\n0\r\n1.2\r\n1.8\r\n0.8\r\n150\r\n20\r\n0.05\r\n1\r\n1\r\n"
    "20\r\n50\r\n75\r\n100\r\n";
const DataFileContent kVesselContent{
    0, {"1.2", "1.8", "0.8", "150", "20", "0.05", "1", "1", "20", "50", "75", "100"}};

// The multiple-pipes test case: rows 15, 17 and 20 filled.
DataFileContent morePipesContent() {
    DataFileContent c{0, {"25", "150", "25", "0.05", "0.90", "1"}};
    // Six fixed boxes plus three for each of rows 13 to 25 (13 × 3 = 39) make 45; unfilled rows
    // keep empty strings.
    c.texts.resize(45);
    const auto fill = [&c](int row, const char* L, const char* Nv, const char* Nf) {
        // Row 13 starts at text 6; row 15 gives 6 + 3 × 2 = 12, row 17 gives 18 and row 20 gives
        // 27.
        const std::size_t first = 6 + 3 * static_cast<std::size_t>(row - 13);
        c.texts[first] = L;
        c.texts[first + 1] = Nv;
        c.texts[first + 2] = Nf;
    };
    // Rows 15, 17 and 20 hold the same values as the lines morePipesBytes writes for them.
    fill(15, "78", "25", "14");
    fill(17, "28", "14", "6");
    fill(20, "24", "8", "8");
    return c;
}

// Seven header lines then three lines per row for 13 rows: 46 lines, 149 bytes (56 header, 60 for
// ten empty rows, 12 + 11 + 10 for the filled ones).
std::string morePipesBytes() {
    std::string b = "Insulation more pipes file\r\n25\r\n150\r\n25\r\n0.05\r\n0.90\r\n1\r\n";
    for (int row = 13; row <= 25; ++row) {
        // An empty row is still three lines, each CR LF alone, so later rows keep their line
        // numbers.
        if (row == 15)
            b += "78\r\n25\r\n14\r\n";
        else if (row == 17)
            b += "28\r\n14\r\n6\r\n";
        else if (row == 20)
            b += "24\r\n8\r\n8\r\n";
        else
            b += "\r\n\r\n\r\n";
    }
    return b;
}

} // namespace

namespace lisket {
// Declared in lisket so that gtest finds it by argument-dependent lookup and prints index and
// texts when an EXPECT_EQ on DataFileContent fails.
void PrintTo(const DataFileContent& c, std::ostream* os) {
    *os << "index " << c.index << ", texts";
    for (const auto& t : c.texts)
        *os << " [" << t << "]";
}
} // namespace lisket

namespace {

// Every CR LF of a file turned into LF.
std::string lfOnly(std::string bytes) {
    // Drops every CR byte wherever it stands; the test bytes carry CR only before LF.
    std::string out;
    for (char c : bytes)
        if (c != '\r') out.push_back(c);
    return out;
}

// The first `count` lines with their line ends; `bytes` must hold at least `count` LFs.
// firstLines(kSinglePipeBytes, 11) leaves 73 bytes, without the "150" line.
std::string firstLines(const std::string& bytes, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
}

// Takes the content by value, so the shared constants stay as they are.
DataFileContent withText(DataFileContent c, std::size_t i, std::string text) {
    c.texts[i] = std::move(text);
    return c;
}

DataFileContent withIndex(DataFileContent c, int index) {
    c.index = index;
    return c;
}

std::string withLine2(const std::string& bytes, const std::string& line2) {
    const std::size_t start = bytes.find('\n') + 1;
    const std::size_t end = bytes.find('\r', start);
    return bytes.substr(0, start) + line2 + bytes.substr(end);
}

// ---- Test-data files byte for byte, both ways ------------------------------------------------

struct RoundTripCase {
    std::string name;
    DataFileKind kind;
    DataFileContent content;
    std::string bytes;
    // Expected byte count, checked apart from the bytes so a length mismatch is named on its own.
    std::size_t size;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFileRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Encodes, compares bytes and length, then decodes the encoded bytes and expects the starting
// content back.
TEST_P(DataFileRoundTrip, WritesTheBytesAndReadsThemBack) {
    const RoundTripCase& c = GetParam();
    const auto encoded = lisket::EncodeDataFile(c.kind, c.content);
    ASSERT_TRUE(encoded.ok()) << encoded.cause;
    EXPECT_EQ(encoded.bytes, c.bytes);
    EXPECT_EQ(encoded.bytes.size(), c.size);
    // Every case decodes under kPoint; for the comma case, "0,07" must still load under the point
    // locale, and the text comes back as written.
    const auto decoded = lisket::DecodeDataFile(c.kind, encoded.bytes, kPoint);
    ASSERT_TRUE(decoded.ok()) << decoded.cause;
    EXPECT_EQ(decoded.content, c.content);
}

// VesselEmptyHiddenBox drops "1.8" (80 − 3 = 77 bytes); ZeroThicknessAndMinusZero writes "0" for a
// "20" and "-0" for another "20", one byte shorter at 79.
INSTANTIATE_TEST_SUITE_P(
    TestData, DataFileRoundTrip,
    testing::Values(
        RoundTripCase{"SinglePipe", DataFileKind::SinglePipe, kSinglePipeContent, kSinglePipeBytes, 78},
        RoundTripCase{"Vessel", DataFileKind::Vessel, kVesselContent, kVesselBytes, 80},
        RoundTripCase{"MorePipes", DataFileKind::MorePipes, morePipesContent(), morePipesBytes(), 149},
        RoundTripCase{
            "SinglePipeCommaLocale", DataFileKind::SinglePipe,
            withText(withText(kSinglePipeContent, 2, "0,07"), 3, "0,95"),
            "Insulation single pipe file\r\n1\r\n143\r\n20\r\n0,07\r\n0,95\r\n1\r\n20\r\n50\r\n75\r\n100\r\n"
            "150\r\n",
            78},
        RoundTripCase{
            "VesselEmptyHiddenBox", DataFileKind::Vessel, withIndex(withText(kVesselContent, 1, ""), 1),
            "Insulation vessel file\r\n1\r\n1.2\r\n\r\n0.8\r\n150\r\n20\r\n0.05\r\n1\r\n1\r\n20\r\n50\r\n"
            "75\r\n100\r\n",
            77},
        RoundTripCase{"ZeroThicknessAndMinusZero", DataFileKind::Vessel,
                      withText(withText(kVesselContent, 8, "0"), 4, "-0"),
                      "Insulation vessel file\r\n0\r\n1.2\r\n1.8\r\n0.8\r\n150\r\n-0\r\n0.05\r\n1\r\n1\r\n"
                      "0\r\n50\r\n75\r\n100\r\n",
                      79}),
    CaseName{});

// Nothing is checked on the way out: a text is written as the box holds it, one byte a character.
TEST(DataFileEncode, ALatinOneCharacterIsOneByte) {
    const auto encoded =
        lisket::EncodeDataFile(DataFileKind::SinglePipe, withText(kSinglePipeContent, 0, "143\xC2\xB0"));
    ASSERT_TRUE(encoded.ok()) << encoded.cause;
    EXPECT_EQ(encoded.bytes,
              "Insulation single pipe file\r\n1\r\n143\xB0\r\n20\r\n0.07\r\n0.95\r\n1\r\n20\r\n"
              "50\r\n75\r\n100\r\n150\r\n");
}

TEST(DataFileEncode, ACharacterOutsideLatinOneIsACause) {
    // A three-byte UTF-8 character has no Latin-1 byte, so encoding fails and yields no bytes at
    // all.
    const auto encoded =
        lisket::EncodeDataFile(DataFileKind::SinglePipe, withText(kSinglePipeContent, 4, "1\xE2\x82\xAC"));
    EXPECT_FALSE(encoded.ok());
    EXPECT_TRUE(encoded.bytes.empty());
}

TEST(DataFileEncode, AWrongNumberOfTextsIsACause) {
    // The vessel needs twelve texts; eleven are refused.
    DataFileContent c = kVesselContent;
    c.texts.pop_back();
    EXPECT_FALSE(lisket::EncodeDataFile(DataFileKind::Vessel, c).ok());
}

// ---- Reading: line ends, length, index ---------------------------------------------------

struct DecodeCase {
    std::string name;
    DataFileKind kind;
    std::string bytes;
    common::NumberSeparators seps;
    std::optional<DataFileContent> expected; // nothing: refused
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFileDecode : public testing::TestWithParam<DecodeCase> {};

// A refusal must carry a cause and no texts, so a file is never half loaded.
TEST_P(DataFileDecode, LoadsWholeOrRefusesWithACause) {
    const DecodeCase& c = GetParam();
    const auto decoded = lisket::DecodeDataFile(c.kind, c.bytes, c.seps);
    if (c.expected) {
        ASSERT_TRUE(decoded.ok()) << decoded.cause;
        EXPECT_EQ(decoded.content, *c.expected);
    } else {
        EXPECT_FALSE(decoded.ok());
        EXPECT_FALSE(decoded.cause.empty());
        EXPECT_TRUE(decoded.content.texts.empty());
    }
}

// Row 15 emptied, its three lines ending in LF alone.
std::string emptiedRow15() {
    std::string b = morePipesBytes();
    // The 12 bytes of row 15's three lines become three bare LFs, so one file mixes LF and CR LF
    // line ends.
    return b.replace(b.find("78\r\n25\r\n14\r\n"), 12, "\n\n\n");
}

DataFileContent emptyRow15(DataFileContent c) {
    // Texts 12 to 14 are row 15 (6 + 3 × 2).
    c.texts[12] = c.texts[13] = c.texts[14] = "";
    return c;
}

// A missing final CR LF loads, and a trailing empty line is read as the last box. Eleven
// single-pipe lines or 40 more-pipes lines are refused, while extra lines are ignored. substr(27)
// and substr(22) drop only the title text. The index rounds half to even (1.5 and 2.5 both give 2)
// and "0,6" under kComma gives 1. A negative, empty or non-numeric index is refused, as are 3 for
// the vessel, 14 for the single pipe and one byte over kMaxDataFileBytes.
INSTANTIATE_TEST_SUITE_P(
    Files, DataFileDecode,
    testing::Values(
        DecodeCase{"LfOnly", DataFileKind::SinglePipe, lfOnly(kSinglePipeBytes), kPoint, kSinglePipeContent},
        DecodeCase{"NoFinalLineEnd", DataFileKind::Vessel, kVesselBytes.substr(0, kVesselBytes.size() - 2),
                   kPoint, kVesselContent},
        DecodeCase{"TrailingEmptyLineCounts", DataFileKind::SinglePipe,
                   firstLines(kSinglePipeBytes, 11) + "\r\n", kPoint, withText(kSinglePipeContent, 9, "")},
        DecodeCase{"OneLineShort", DataFileKind::SinglePipe, firstLines(kSinglePipeBytes, 11), kPoint,
                   std::nullopt},
        DecodeCase{"MorePipesOf40Lines", DataFileKind::MorePipes, firstLines(morePipesBytes(), 40), kPoint,
                   std::nullopt},
        DecodeCase{"EmptyFile", DataFileKind::Vessel, "", kPoint, std::nullopt},
        DecodeCase{"ExtraLinesIgnored", DataFileKind::Vessel, kVesselBytes + "more\r\nlines\r\n", kPoint,
                   kVesselContent},
        DecodeCase{"EmptyRowWithoutCarriageReturns", DataFileKind::MorePipes, emptiedRow15(), kPoint,
                   emptyRow15(morePipesContent())},
        DecodeCase{"UnknownTitleLoads", DataFileKind::SinglePipe,
                   "Any title at all" + kSinglePipeBytes.substr(27), kPoint, kSinglePipeContent},
        DecodeCase{"EmptyTitleLoads", DataFileKind::Vessel, kVesselBytes.substr(22), kPoint, kVesselContent},
        DecodeCase{"IndexHalfRoundsToEven1_5", DataFileKind::Vessel, withLine2(kVesselBytes, "1.5"), kPoint,
                   withIndex(kVesselContent, 2)},
        DecodeCase{"IndexHalfRoundsToEven2_5", DataFileKind::Vessel, withLine2(kVesselBytes, "2.5"), kPoint,
                   withIndex(kVesselContent, 2)},
        DecodeCase{"IndexCommaLocale", DataFileKind::Vessel, withLine2(kVesselBytes, "0,6"), kComma,
                   withIndex(kVesselContent, 1)},
        DecodeCase{"IndexNegative", DataFileKind::Vessel, withLine2(kVesselBytes, "-1"), kPoint,
                   std::nullopt},
        DecodeCase{"IndexBeyondVesselList", DataFileKind::Vessel, withLine2(kVesselBytes, "3"), kPoint,
                   std::nullopt},
        DecodeCase{"Index7ForTheSinglePipe", DataFileKind::SinglePipe, withLine2(kSinglePipeBytes, "7"),
                   kPoint, withIndex(kSinglePipeContent, 7)},
        DecodeCase{"Index14BeyondSinglePipeList", DataFileKind::SinglePipe, withLine2(kSinglePipeBytes, "14"),
                   kPoint, std::nullopt},
        DecodeCase{"IndexNotANumber", DataFileKind::Vessel, withLine2(kVesselBytes, "x"), kPoint,
                   std::nullopt},
        DecodeCase{"IndexEmpty", DataFileKind::SinglePipe, withLine2(kSinglePipeBytes, ""), kPoint,
                   std::nullopt},
        DecodeCase{"LargerThan64KiB", DataFileKind::Vessel,
                   kVesselBytes + std::string(lisket::kMaxDataFileBytes + 1 - kVesselBytes.size(), ' '),
                   kPoint, std::nullopt}),
    CaseName{});

// ---- Reading: titles of another kind and box lines, with the cause shown to the user ----------

// `bytes` with line `number` (1 = the title) replaced by `text`.
std::string withLine(const std::string& bytes, int number, const std::string& text) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i)
        start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find('\r', start);
    return bytes.substr(0, start) + text + bytes.substr(end);
}

struct CheckedLineCase {
    std::string name;
    DataFileKind kind;
    int line; // 1: the title
    std::string text;
    common::NumberSeparators seps;
    std::string cause; // empty: the file loads with the text in its box
};

void PrintTo(const CheckedLineCase& c, std::ostream* os) {
    *os << c.name;
}

// MorePipes breaks out of the switch to the final return, as would any kind the switch does not
// list.
std::string testBytes(DataFileKind kind) {
    switch (kind) {
    case DataFileKind::Vessel:
        return kVesselBytes;
    case DataFileKind::SinglePipe:
        return kSinglePipeBytes;
    case DataFileKind::MorePipes:
        break;
    }
    return morePipesBytes();
}

class DataFileCheckedLines : public testing::TestWithParam<CheckedLineCase> {};

TEST_P(DataFileCheckedLines, RefuseWhatTheBoxWouldNotKeep) {
    const CheckedLineCase& c = GetParam();
    const auto decoded = lisket::DecodeDataFile(c.kind, withLine(testBytes(c.kind), c.line, c.text), c.seps);
    if (c.cause.empty()) {
        ASSERT_TRUE(decoded.ok()) << decoded.cause;
        // Kinds with a list have an index line, so their boxes start one line later.
        const bool list = lisket::dataFileFormat(c.kind).listEntries > 0;
        if (c.line > 1) {
            EXPECT_EQ(decoded.content.texts.at(static_cast<std::size_t>(c.line - (list ? 3 : 2))), c.text);
        }
    } else {
        // The cause must match the message text exactly, and a refused file keeps no texts.
        EXPECT_EQ(decoded.cause, c.cause);
        EXPECT_TRUE(decoded.content.texts.empty());
    }
}

// Causes as the refusal message's second line shows them; by hand from the box rules (every
// box takes no sign, the vessel's L, H and W or D take no 0, and the parser's grammar).
INSTANTIATE_TEST_SUITE_P(
    Files, DataFileCheckedLines,
    testing::Values(
        CheckedLineCase{"VesselFileInTheSinglePipeWindow", DataFileKind::SinglePipe, 1,
                        "Insulation vessel file", kPoint,
                        "The file is a vessel file, not a single pipe file."},
        CheckedLineCase{"SinglePipeFileInTheVesselWindow", DataFileKind::Vessel, 1,
                        "Insulation single pipe file", kPoint,
                        "The file is a single pipe file, not a vessel file."},
        CheckedLineCase{"MorePipesFileInTheVesselWindow", DataFileKind::Vessel, 1,
                        "Insulation more pipes file", kPoint,
                        "The file is a more pipes file, not a vessel file."},
        CheckedLineCase{"VesselFileInTheMorePipesWindow", DataFileKind::MorePipes, 1,
                        "Insulation vessel file", kPoint,
                        "The file is a vessel file, not a more pipes file."},
        CheckedLineCase{"TitleInOtherCaseIsUnknown", DataFileKind::SinglePipe, 1, "INSULATION VESSEL FILE",
                        kPoint, ""},
        CheckedLineCase{"ExponentBeyondTheDoubleRange", DataFileKind::SinglePipe, 3, "1e400", kPoint,
                        "Line 3 is not a number."},
        CheckedLineCase{"LargeExponentWithinRange", DataFileKind::SinglePipe, 3, "1e300", kPoint, ""},
        CheckedLineCase{"NegativeInABoxWithoutSign", DataFileKind::SinglePipe, 4, "-5", kPoint,
                        "Line 4 holds a negative number, which the box does not take."},
        CheckedLineCase{"MinusZeroStaysAsTyped", DataFileKind::SinglePipe, 4, "-0", kPoint, ""},
        CheckedLineCase{"LettersInARowBox", DataFileKind::MorePipes, 8, "abc", kPoint,
                        "Line 8 is not a number."},
        CheckedLineCase{"NumberThenLetters", DataFileKind::Vessel, 6, "150abc", kPoint,
                        "Line 6 is not a number."},
        CheckedLineCase{"DegreeSignAfterTheNumber", DataFileKind::SinglePipe, 3, "143\xB0", kPoint,
                        "Line 3 is not a number."},
        CheckedLineCase{"BlanksOnly", DataFileKind::Vessel, 7, "  ", kPoint, "Line 7 is not a number."},
        CheckedLineCase{"BlanksAroundANumber", DataFileKind::Vessel, 7, " 20 ", kPoint, ""},
        CheckedLineCase{"LastLineOfMorePipes", DataFileKind::MorePipes, 46, "x", kPoint,
                        "Line 46 is not a number."},
        CheckedLineCase{"EmptyRowBox", DataFileKind::MorePipes, 9, "", kPoint, ""},
        CheckedLineCase{"EmptyTemperature", DataFileKind::SinglePipe, 3, "", kPoint, ""},
        CheckedLineCase{"ZeroVesselLength", DataFileKind::Vessel, 3, "0", kPoint,
                        "Line 3 holds 0, which the box does not take."},
        CheckedLineCase{"ZeroDiameterWrittenWithDecimals", DataFileKind::Vessel, 5, "0.000", kPoint,
                        "Line 5 holds 0, which the box does not take."},
        CheckedLineCase{"ZeroVesselThickness", DataFileKind::Vessel, 11, "0", kPoint, ""},
        CheckedLineCase{"ZeroPipeLength", DataFileKind::MorePipes, 8, "0", kPoint, ""},
        CheckedLineCase{"CommaUnderACommaLocale", DataFileKind::SinglePipe, 5, "0,07", kComma, ""},
        CheckedLineCase{"PointGroupsUnderACommaLocale", DataFileKind::SinglePipe, 5, "0.07", kComma, ""},
        CheckedLineCase{"TwoCommasUnderACommaLocale", DataFileKind::SinglePipe, 5, "0,0,7", kComma,
                        "Line 5 is not a number."}),
    CaseName{});

// A file of exactly kMaxDataFileBytes loads; together with the one-byte-over case, this pins the
// limit as inclusive.
TEST(DataFileDecode, ExactlyTheSizeLimitLoads) {
    const std::string bytes =
        kVesselBytes + std::string(lisket::kMaxDataFileBytes - kVesselBytes.size(), ' ');
    EXPECT_TRUE(lisket::DecodeDataFile(DataFileKind::Vessel, bytes, kPoint).ok());
}

// The line count is the box count plus title and index, 12 + 2 and 10 + 2, or plus the title alone
// for more pipes, 45 + 1.
TEST(DataFileFormats, TitlesLinesAndBoxes) {
    const auto& vessel = lisket::dataFileFormat(DataFileKind::Vessel);
    EXPECT_STREQ(vessel.title, "Insulation vessel file");
    EXPECT_EQ(vessel.lineCount, 14);
    EXPECT_EQ(vessel.boxes.size(), 12u);
    const auto& single = lisket::dataFileFormat(DataFileKind::SinglePipe);
    EXPECT_STREQ(single.title, "Insulation single pipe file");
    EXPECT_EQ(single.lineCount, 12);
    EXPECT_EQ(single.boxes.size(), 10u);
    const auto& more = lisket::dataFileFormat(DataFileKind::MorePipes);
    EXPECT_STREQ(more.title, "Insulation more pipes file");
    EXPECT_EQ(more.lineCount, 46);
    ASSERT_EQ(more.boxes.size(), 45u);
    // Box 6 is the first row box (row 13) and box 44 the last (row 25), matching the offsets
    // morePipesContent uses.
    EXPECT_EQ(more.boxes[6], "Text3(13)");
    EXPECT_EQ(more.boxes[44], "Text5(25)");
}

// ---- Reading a file ----------------------------------------------------------------------

class DataFileRead : public testing::Test {
  protected:
    void SetUp() override {
        // A folder per test name keeps tests apart; remove_all first clears what an earlier run
        // may have left.
        folder_ = std::filesystem::temp_directory_path() /
                  ("lisket_data_files_" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path write(const char* name, const std::string& bytes) {
        const auto path = folder_ / name;
        // Binary mode keeps CR LF as written; the temporary stream is closed at the end of this
        // statement, before the path is read.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path folder_;
};

TEST_F(DataFileRead, ReadsAFileWhole) {
    // Reading from disk must give the same content as the in-memory bytes it was written from.
    const auto decoded =
        lisket::ReadDataFile(DataFileKind::MorePipes, write("morepipes.inmp", morePipesBytes()), kPoint);
    ASSERT_TRUE(decoded.ok()) << decoded.cause;
    EXPECT_EQ(decoded.content, morePipesContent());
}

TEST_F(DataFileRead, RefusesAMissingFileAFolderAndAnOversizedFile) {
    EXPECT_FALSE(lisket::ReadDataFile(DataFileKind::Vessel, folder_ / "missing.inv", kPoint).ok());
    EXPECT_FALSE(lisket::ReadDataFile(DataFileKind::Vessel, folder_, kPoint).ok());
    // kVesselBytes plus kMaxDataFileBytes LFs is 80 bytes over the limit; only this refusal's
    // cause is compared.
    const auto big = write("big.inv", kVesselBytes + std::string(lisket::kMaxDataFileBytes, '\n'));
    const auto decoded = lisket::ReadDataFile(DataFileKind::Vessel, big, kPoint);
    EXPECT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.cause, "The file is larger than 64 KiB.");
}

} // namespace
