// The data files of the three input windows (.inv, .insp, .inmp): a title line, then one box
// text per line, CR LF after every line, single-byte (Latin-1) text without a byte-order mark.
// Box texts cross this interface as UTF-8.
#pragma once

#include "common/core/number_text.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lisket {

enum class DataFileKind { Vessel, SinglePipe, MorePipes };

inline constexpr std::size_t kMaxDataFileBytes = 64 * 1024;

struct DataFileFormat {
    const char* title;                     // line 1
    int lineCount;                         // lines the format has, the title included
    int listEntries;                       // entries of the window's list (line 2 is its index); 0: no list
    std::vector<std::string> boxes;        // the boxes of the remaining lines, in file order
    std::vector<std::string> nonZeroBoxes; // boxes whose leave check also refuses 0 (dimensions)
    const char* defaultName;               // "vessel.inv"
    const char* suffix;                    // "inv"
    const char* filter;                    // dialog filter, "Vessel insulation file (*.inv);;All files (*)"
};

// Vessel: 14 lines, shape index 0-2, Text1..Text8, Text10..Text13.
// Single pipe: 12 lines, size index 0-13, Text3..Text7, Text10..Text14.
// More pipes: 46 lines, no list, Text11..Text16, then per row 13..25 Text3(i), Text4(i), Text5(i).
const DataFileFormat& dataFileFormat(DataFileKind kind);

// A window's part of a file: the list index (ignored without a list) and the box texts in
// the order of DataFileFormat::boxes.
struct DataFileContent {
    int index = 0;
    std::vector<std::string> texts;
    friend bool operator==(const DataFileContent&, const DataFileContent&) = default;
};

// Bytes to write, or the cause why they cannot be made.
struct EncodedDataFile {
    std::string bytes;
    std::string cause; // empty on success
    bool ok() const { return cause.empty(); }
};

// The file's bytes: a text that is not UTF-8 or holds a character outside Latin-1, or a wrong
// number of texts, gives a cause instead.
EncodedDataFile EncodeDataFile(DataFileKind kind, const DataFileContent& content);

// A whole file checked, or the cause of its refusal (shown on a message's second line).
struct DecodedDataFile {
    DataFileContent content;
    std::string cause; // empty on success
    bool ok() const { return cause.empty(); }
};

// At most 64 KiB; lines split at LF with one CR before it removed (a final line end adds no
// line); a title that is another kind's title is refused, naming that kind, any other title
// loads; at least the format's line count, extra lines ignored; line 2 of a format with a list
// is a number in `seps`, rounded half to even, an index of the list. Every box line is what its
// box keeps as it is: empty, or a number in `seps` that is not negative (the typing filter turns
// a negative number into "0" and cuts anything else to a number) and not 0 in a box of
// nonZeroBoxes (its leave check refuses 0). A refusal names the line.
DecodedDataFile DecodeDataFile(DataFileKind kind, std::string_view bytes,
                               const common::NumberSeparators& seps);

// The same from a file; a file over 64 KiB is refused before it is read.
DecodedDataFile ReadDataFile(DataFileKind kind, const std::filesystem::path& path,
                             const common::NumberSeparators& seps);

} // namespace lisket
