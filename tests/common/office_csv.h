// A workbook as a spreadsheet program reads it: LibreOffice, headless, converts it to CSV. The
// conversion needs no Qt, so the engine tests use it too; officeCsv and csvColumnB are its form for
// the window tests.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#ifdef QT_CORE_LIB
#include <QFile>
#include <QString>
#include <QStringList>
#endif

namespace testsupport {

// Comma, double quote, UTF-8, first line 1, cells as shown (without the "as shown" token numbers
// are written unformatted).
inline constexpr const char* kCsvAsShownFilter =
    "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true";

// LibreOffice's program on the PATH (soffice or libreoffice); nothing when it is not installed.
inline std::optional<std::filesystem::path> findOffice() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        for (const char* name : {"soffice", "libreoffice"}) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
    return std::nullopt;
}

// `s` as one word of a shell command, whatever it holds.
inline std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Converts `workbook` with `filter` into `outDir`, in a profile of its own, and tells whether
// `outName` is there afterwards (the program exits 0 even when it fails: the file tells). A first
// start on a fresh profile can end before converting (more often on a loaded machine), so a
// missing file gets two more tries; each try ends after 300 s at the latest.
inline bool convertWithOffice(const std::filesystem::path& office, const std::filesystem::path& workbook,
                              const std::filesystem::path& outDir, const std::string& outName,
                              const std::string& filter = kCsvAsShownFilter) {
    namespace fs = std::filesystem;
    std::string profile = (fs::temp_directory_path() / "office-profile-XXXXXX").string();
    if (::mkdtemp(profile.data()) == nullptr) return false;
    const std::string command =
        "timeout 300 " + quoted(office.string()) + " " + quoted("-env:UserInstallation=file://" + profile) +
        " --headless --norestore --convert-to " + quoted(filter) + " --outdir " + quoted(outDir.string()) +
        " " + quoted(workbook.string()) + " >/dev/null 2>&1";
    for (int attempt = 0; attempt < 3 && !fs::exists(outDir / outName); ++attempt)
        static_cast<void>(std::system(command.c_str()));
    std::error_code ignored;
    fs::remove_all(profile, ignored);
    return fs::exists(outDir / outName);
}

#ifdef QT_CORE_LIB

inline const QString kCsvAsShown = QString::fromLatin1(kCsvAsShownFilter);

// Converts `workbook` into `outDir` and returns the lines of `csvName` there, or nothing when no
// CSV was written.
inline std::optional<QStringList> officeCsv(const QString& office, const QString& workbook,
                                            const QString& outDir, const QString& csvName,
                                            const QString& filter = kCsvAsShown) {
    if (!convertWithOffice(QFile::encodeName(office).toStdString(), QFile::encodeName(workbook).toStdString(),
                           QFile::encodeName(outDir).toStdString(), QFile::encodeName(csvName).toStdString(),
                           filter.toStdString()))
        return std::nullopt;
    QFile csv(outDir + "/" + csvName);
    if (!csv.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(csv.readAll()).split('\n');
}

// Column B of CSV row `row` (from 1); captions in column A may hold quoted commas.
inline QString csvColumnB(const QStringList& lines, int row) {
    const QString line = lines.value(row - 1);
    bool inQuotes = false;
    int column = 0;
    QString field;
    for (QChar ch : line) {
        if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ',' && !inQuotes) {
            if (++column > 1) break;
        } else if (column == 1) {
            field += ch;
        }
    }
    return field.trimmed();
}

#endif // QT_CORE_LIB

} // namespace testsupport
