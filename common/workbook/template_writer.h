// Helpers of the build-time programs that write the report templates with libxlsxwriter:
// a workbook with reproducible document properties, the cell formats the templates share, and
// the command line "PROGRAM OUTPUT_FOLDER".
#pragma once

#include <xlsxwriter.h>

#include <ctime>
#include <string>

namespace common::templates {

inline constexpr std::time_t kTemplateDate = 1704067200; // 2024-01-01 00:00 UTC: reproducible files

// A new workbook "folder/fileName" with the given title and company; nullptr when it cannot be made.
lxw_workbook* newTemplateBook(const std::string& folder, const char* fileName, const char* title,
                              const char* company);

// Bold, at `pointSize` when it is above zero.
lxw_format* boldFormat(lxw_workbook* book, double pointSize = 0);
// Bold, centred, thin border: column heads.
lxw_format* columnHeadFormat(lxw_workbook* book);
// Thin border: row captions.
lxw_format* captionFormat(lxw_workbook* book);
// Thin border, right-aligned: the empty cells reports fill.
lxw_format* valueFormat(lxw_workbook* book);

// Runs `write(folder)` for the folder given as the only argument; 2 on a wrong command line,
// 1 when the file cannot be written (`fileName` names it in the message), 0 otherwise.
int runTemplateWriter(int argc, char** argv, const char* fileName, bool (*write)(const std::string& folder));

} // namespace common::templates
