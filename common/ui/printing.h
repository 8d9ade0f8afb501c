// Printing on the default printer without a dialog, replaceable in tests.
#pragma once

#include <QString>
#include <functional>

class QTextDocument;

namespace common {

// True when printed; false with a reason (no printer, printer error).
using PrintFunction = std::function<bool(QTextDocument& document, QString* error)>;
bool printDocument(QTextDocument& document, QString* error = nullptr);
PrintFunction setPrintFunction(PrintFunction f);

// Prints to a PDF file (used by tests in place of a printer).
bool printToPdf(QTextDocument& document, const QString& pdfPath);

} // namespace common
