// A workbook as a spreadsheet program reads it: LibreOffice, headless, converts it to CSV.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

namespace testsupport {

// Comma, double quote, UTF-8, first line 1, cells as shown.
inline const QString kCsvAsShown = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true";

// Converts `workbook` into `outDir` in a profile of its own and returns the lines of `csvName`
// there, or nothing when no CSV was written. A first start on a fresh profile can end before
// converting (more often on a loaded machine), so a missing CSV gets two more tries.
inline std::optional<QStringList> officeCsv(const QString& office, const QString& workbook,
                                            const QString& outDir, const QString& csvName,
                                            const QString& filter = kCsvAsShown) {
    QTemporaryDir profile;
    QFile csv(outDir + "/" + csvName);
    for (int attempt = 0; attempt < 3 && !csv.exists(); ++attempt) {
        QProcess p;
        p.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                         "--headless", "--norestore", "--convert-to", filter, "--outdir", outDir, workbook});
        if (!p.waitForFinished(300000)) p.kill();
    }
    if (!csv.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(csv.readAll()).split('\n');
}

// Column B of CSV row `row` (from 1); captions in column A may hold quoted commas.
inline QString csvColumnB(const QStringList& lines, int row) {
    const QString line = lines.value(row - 1);
    bool quoted = false;
    int column = 0;
    QString field;
    for (QChar ch : line) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            if (++column > 1) break;
        } else if (column == 1) {
            field += ch;
        }
    }
    return field.trimmed();
}

} // namespace testsupport
