/*
 * Prints a text document on the system's default printer, without a dialog, through a replaceable
 * function, and offers a separate PDF path. Failures come back as false with an optional reason
 * text; a null error pointer is allowed.
 */
#include "printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace common {
namespace {

bool printOnDefaultPrinter(QTextDocument& document, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null info means no default printer is configured; nothing is printed.
    if (info.isNull()) {
        if (error) *error = QStringLiteral("No printer is installed.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    document.print(&printer);
    // QTextDocument::print returns nothing, so the printer's state afterwards is the only failure
    // signal.
    if (printer.printerState() == QPrinter::Error) {
        if (error) *error = QStringLiteral("The printer reported an error.");
        return false;
    }
    return true;
}

PrintFunction& printFunction() {
    static PrintFunction f = printOnDefaultPrinter;
    return f;
}

} // namespace

bool printDocument(QTextDocument& document, QString* error) {
    return printFunction()(document, error);
}

PrintFunction setPrintFunction(PrintFunction f) {
    PrintFunction old = std::move(printFunction());
    // An empty function reinstates the default printer path.
    printFunction() = f ? std::move(f) : PrintFunction(printOnDefaultPrinter);
    return old;
}

bool printToPdf(QTextDocument& document, const QString& pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

} // namespace common
