/*
 * Opens a libxlsxwriter workbook at folder/fileName with fixed document properties, builds the
 * shared cell formats on top of one another, and wraps a writer callback in the command line's
 * exit codes.
 */
#include "common/workbook/template_writer.h"

#include <cstdio>

namespace common::templates {

lxw_workbook* newTemplateBook(const std::string& folder, const char* fileName, const char* title,
                              const char* company) {
    const std::string path = folder + "/" + fileName;
    // A nullptr from workbook_new is passed straight back with no message of its own.
    lxw_workbook* book = workbook_new(path.c_str());
    if (book == nullptr) return nullptr;
    lxw_doc_properties props{};
    // lxw_doc_properties holds char* fields, hence the casts; the strings are only handed to
    // workbook_set_properties here.
    props.title = const_cast<char*>(title);
    props.company = const_cast<char*>(company);
    props.created = kTemplateDate;
    workbook_set_properties(book, &props);
    return book;
}

lxw_format* boldFormat(lxw_workbook* book, double pointSize) {
    // Each call adds a separate format to the book, so two calls yield two distinct formats.
    lxw_format* f = workbook_add_format(book);
    format_set_bold(f);
    if (pointSize > 0) format_set_font_size(f, pointSize);
    return f;
}

lxw_format* columnHeadFormat(lxw_workbook* book) {
    // Built on boldFormat with its default size of 0, so the font size is left unchanged.
    lxw_format* f = boldFormat(book);
    format_set_align(f, LXW_ALIGN_CENTER);
    format_set_border(f, LXW_BORDER_THIN);
    return f;
}

lxw_format* captionFormat(lxw_workbook* book) {
    lxw_format* f = workbook_add_format(book);
    format_set_border(f, LXW_BORDER_THIN);
    return f;
}

lxw_format* valueFormat(lxw_workbook* book) {
    // Starts from captionFormat, so a value cell has its caption's thin border plus right
    // alignment.
    lxw_format* f = captionFormat(book);
    format_set_align(f, LXW_ALIGN_RIGHT);
    return f;
}

int runTemplateWriter(int argc, char** argv, const char* fileName, bool (*write)(const std::string& folder)) {
    // Exactly one argument is accepted; exit code 2 keeps a usage error apart from 1 for a failed
    // write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    if (!write(argv[1])) {
        std::fprintf(stderr, "cannot write %s/%s\n", argv[1], fileName);
        return 1;
    }
    return 0;
}

} // namespace common::templates
