// Encoding and checking of the insulation data files.
#include "lisket/engine/data_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace lisket {

namespace {

std::vector<std::string> morePipesBoxes() {
    // There are 6 single boxes and then rows 13 to 25 of three arrays, row by row: 6 + 13 × 3 = 45
    // boxes. With the title line this matches the 46 lines of the format.
    std::vector<std::string> boxes{"Text11", "Text12", "Text13", "Text14", "Text15", "Text16"};
    for (int row = 13; row <= 25; ++row)
        for (const char* array : {"Text3", "Text4", "Text5"})
            boxes.push_back(std::string(array) + "(" + std::to_string(row) + ")");
    return boxes;
}

const char* kindName(DataFileKind kind) {
    switch (kind) {
    case DataFileKind::Vessel:
        return "vessel";
    case DataFileKind::SinglePipe:
        return "single pipe";
    case DataFileKind::MorePipes:
        return "more pipes";
    }
    // Reached only for a value outside the three kinds; such a value gets an empty name.
    return "";
}

// UTF-8 to Latin-1; false for invalid UTF-8 or a character above U+00FF.
bool toLatin1(std::string_view utf8, std::string& out) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const auto next = static_cast<unsigned char>(utf8[++i]);
            out.push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
        } else {
            return false;
        }
    }
    return true;
}

std::string fromLatin1(std::string_view latin1) {
    std::string out;
    // Reserves the size of the input, which is the least the output can take; bytes of 0x80 and
    // above expand to two bytes.
    out.reserve(latin1.size());
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // This is the reverse of toLatin1: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Lines split at LF, one CR before each LF removed; a final LF adds no line.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view line = bytes.substr(start, end - start);
        // A CR is dropped only before an LF; a last line without LF keeps it. "a\r\nb\n" gives "a"
        // and "b", "a\n\nb" gives three lines, and empty input gives none.
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Nearest integer, halves to the even one.
double roundHalfEven(double x) {
    const double down = std::floor(x);
    const double diff = x - down;
    if (diff < 0.5) return down;
    if (diff > 0.5) return down + 1;
    // Exact halves go to the even neighbour: 2.5 → 2, 3.5 → 4, −0.5 → 0 (floor −1, and fmod gives
    // −1, so −1 + 1).
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

constexpr auto kKinds =
    std::to_array({DataFileKind::Vessel, DataFileKind::SinglePipe, DataFileKind::MorePipes});

bool isNonZeroBox(const DataFileFormat& format, const std::string& box) {
    return std::find(format.nonZeroBoxes.begin(), format.nonZeroBoxes.end(), box) !=
           format.nonZeroBoxes.end();
}

// Why a box would not keep `text` as it stands (the rest of "Line n ..."), or nothing.
const char* boxFault(const std::string& text, bool nonZero, const common::NumberSeparators& seps) {
    // An empty box is accepted as it stands.
    if (text.empty()) return nullptr;
    const std::optional<double> value = common::parseNumber(text, seps);
    if (!value) return "is not a number.";
    if (*value < common::kLowestEntryNumber) return "holds a negative number, which the box does not take.";
    if (nonZero && *value == 0.0) return "holds 0, which the box does not take.";
    return nullptr;
}

DecodedDataFile refused(std::string cause) {
    DecodedDataFile d;
    d.cause = std::move(cause);
    return d;
}

} // namespace

const DataFileFormat& dataFileFormat(DataFileKind kind) {
    // The formats are built once, on first call, and shared after that. The line counts are the
    // title, the list index when there is a list, and one line per box: 1 + 1 + 12 = 14 for vessel
    // and 1 + 1 + 10 = 12 for single pipe.
    static const DataFileFormat vessel{.title = "Insulation vessel file",
                                       .lineCount = 14,
                                       .listEntries = 3,
                                       .boxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                                                 "Text7", "Text8", "Text10", "Text11", "Text12", "Text13"},
                                       .nonZeroBoxes = {"Text1", "Text2", "Text3"}, // L, H, W or D
                                       .defaultName = "vessel.inv",
                                       .suffix = "inv",
                                       .filter = "Vessel insulation file (*.inv);;All files (*)"};
    static const DataFileFormat singlePipe{.title = "Insulation single pipe file",
                                           .lineCount = 12,
                                           .listEntries = 14,
                                           .boxes = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text10",
                                                     "Text11", "Text12", "Text13", "Text14"},
                                           .nonZeroBoxes = {},
                                           .defaultName = "singlepipe.insp",
                                           .suffix = "insp",
                                           .filter = "Single pipe insulation file (*.insp);;All files (*)"};
    static const DataFileFormat morePipes{.title = "Insulation more pipes file",
                                          .lineCount = 46,
                                          .listEntries = 0,
                                          .boxes = morePipesBoxes(),
                                          .nonZeroBoxes = {},
                                          .defaultName = "morepipes.inmp",
                                          .suffix = "inmp",
                                          .filter = "More pipes insulation file (*.inmp);;All files (*)"};
    switch (kind) {
    case DataFileKind::Vessel:
        return vessel;
    case DataFileKind::SinglePipe:
        return singlePipe;
    case DataFileKind::MorePipes:
        // Any value that is not one of the first two kinds gets the more-pipes format.
        break;
    }
    return morePipes;
}

EncodedDataFile EncodeDataFile(DataFileKind kind, const DataFileContent& content) {
    const DataFileFormat& format = dataFileFormat(kind);
    EncodedDataFile file;
    // The texts must match the format's boxes one to one and in order; a different count produces
    // no bytes, only a cause.
    if (content.texts.size() != format.boxes.size()) {
        file.cause = "A " + std::string(kindName(kind)) + " file holds " +
                     std::to_string(format.boxes.size()) + " values, not " +
                     std::to_string(content.texts.size()) + ".";
        return file;
    }
    const auto line = [&file](std::string_view latin1) {
        file.bytes.append(latin1);
        file.bytes.append("\r\n");
    };
    line(format.title);
    // The index line is written only for formats that have a list. Every line, including the last,
    // ends in CR LF.
    if (format.listEntries > 0) line(std::to_string(content.index));
    for (std::size_t i = 0; i < content.texts.size(); ++i) {
        std::string latin1;
        if (!toLatin1(content.texts[i], latin1)) {
            // The bytes written so far are discarded, so a failed result never carries a partial
            // file.
            file.bytes.clear();
            file.cause = "The value of " + format.boxes[i] + " holds a character that the file cannot store.";
            return file;
        }
        line(latin1);
    }
    return file;
}

DecodedDataFile DecodeDataFile(DataFileKind kind, std::string_view bytes,
                               const common::NumberSeparators& seps) {
    const DataFileFormat& format = dataFileFormat(kind);
    // The size cap is checked here too, so it also holds for bytes that did not come through
    // ReadDataFile.
    if (bytes.size() > kMaxDataFileBytes) return refused("The file is larger than 64 KiB.");
    const std::vector<std::string_view> lines = splitLines(bytes);
    // A title belonging to another kind is named before the line count is checked. The file's own
    // title is not required, and lines past lineCount are ignored.
    if (!lines.empty())
        for (DataFileKind other : kKinds)
            if (other != kind && lines[0] == dataFileFormat(other).title)
                return refused("The file is a " + std::string(kindName(other)) + " file, not a " +
                               kindName(kind) + " file.");
    if (static_cast<int>(lines.size()) < format.lineCount)
        return refused("The file has " + std::to_string(lines.size()) + " lines; a " + kindName(kind) +
                       " file has " + std::to_string(format.lineCount) + ".");

    DecodedDataFile d;
    std::size_t next = 1; // line 1, the title, is not checked
    if (format.listEntries > 0) {
        const std::string indexText = fromLatin1(lines[next++]);
        // The index is read with the caller's separators and then rounded half-even: "1.5" → 2,
        // "2.5" → 2, "−0.4" → 0 (accepted).
        const auto number = common::parseNumber(indexText, seps);
        if (!number) return refused("Line 2 is not a number.");
        const double index = roundHalfEven(*number);
        // The range test is written as a negation, so a NaN index is refused as well.
        if (!(index >= 0 && index <= format.listEntries - 1))
            return refused("Line 2 must be a list entry from 0 to " + std::to_string(format.listEntries - 1) +
                           ".");
        d.content.index = static_cast<int>(index);
    }
    for (std::size_t i = 0; i < format.boxes.size(); ++i) {
        const std::string text = fromLatin1(lines[next++]);
        if (const char* fault = boxFault(text, isNonZeroBox(format, format.boxes[i]), seps))
            return refused("Line " + std::to_string(next) + " " + fault);
        d.content.texts.push_back(text);
    }
    return d;
}

DecodedDataFile ReadDataFile(DataFileKind kind, const std::filesystem::path& path,
                             const common::NumberSeparators& seps) {
    std::error_code ec;
    // The size is read before opening, so an oversized file is refused without being read.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return refused("The file could not be read.");
    if (size > kMaxDataFileBytes) return refused("The file is larger than 64 KiB.");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused("The file could not be read.");
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read, for example when the file shrank after its size was taken, is refused rather
    // than decoding padding.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return refused("The file could not be read.");
    return DecodeDataFile(kind, bytes, seps);
}

} // namespace lisket
