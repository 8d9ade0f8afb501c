// The report kit: a template filled into the per-user working copy, the failure message with its
// cause, and the report window configured as another program's report window would be.
#include "common/ui/file_dialogs.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/program_folder.h"
#include "common/ui/report_fill.h"
#include "common/ui/report_window.h"
#include "common/workbook/workbook.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <zip.h>

namespace {

// kMainNs goes on the workbook and worksheet roots; kRelNs only on the workbook, whose r:id
// attributes need the prefix.
constexpr const char* kXmlDecl = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr const char* kMainNs = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
constexpr const char* kRelNs =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// Wraps Relationship elements in a package relationships part.
std::string rels(const std::string& body) {
    return std::string(kXmlDecl) +
           R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + body +
           "</Relationships>";
}
// The Type is the relationships namespace plus the short type, so rel("rId3", "styles",
// "styles.xml") gives Type ".../relationships/styles".
std::string rel(const char* id, const char* type, const char* target) {
    return std::string("<Relationship Id=\"") + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
           "\" Target=\"" + target + "\"/>";
}
// A minimal worksheet holding only sheetData with the given rows.
std::string sheet(const std::string& rows) {
    return std::string(kXmlDecl) + "<worksheet " + kMainNs + "><sheetData>" + rows +
           "</sheetData></worksheet>";
}

// A template with two worksheets, "Front" (A1 = 1) and "Data" (A1 = 2).
bool writeTemplate(const QString& path) {
    // The common content-type prefix; each Override appends its own ending such as
    // "worksheet+xml".
    const std::string types = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    // Parts keyed by their path inside the zip. Workbook rels map rId1 to sheet1 (Front), rId2 to
    // sheet2 (Data) and rId3 to the styles part. std::map iterates in name order, so
    // [Content_Types].xml is added first.
    std::map<std::string, std::string> parts{
        {"[Content_Types].xml",
         std::string(kXmlDecl) +
             R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)" +
             R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)" +
             R"(<Default Extension="xml" ContentType="application/xml"/>)" +
             R"(<Override PartName="/xl/workbook.xml" ContentType=")" + types + R"(sheet.main+xml"/>)" +
             R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType=")" + types +
             R"(worksheet+xml"/>)" + R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType=")" +
             types + R"(worksheet+xml"/>)" + R"(<Override PartName="/xl/styles.xml" ContentType=")" + types +
             R"(styles+xml"/>)" + "</Types>"},
        {"_rels/.rels", rels(rel("rId1", "officeDocument", "xl/workbook.xml"))},
        {"xl/workbook.xml", std::string(kXmlDecl) + "<workbook " + kMainNs + " " + kRelNs + "><sheets>" +
                                R"(<sheet name="Front" sheetId="1" r:id="rId1"/>)" +
                                R"(<sheet name="Data" sheetId="2" r:id="rId2"/>)" + "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         rels(rel("rId1", "worksheet", "worksheets/sheet1.xml") +
              rel("rId2", "worksheet", "worksheets/sheet2.xml") + rel("rId3", "styles", "styles.xml"))},
        {"xl/worksheets/sheet1.xml", sheet(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")},
        {"xl/worksheets/sheet2.xml", sheet(R"(<row r="1"><c r="A1"><v>2</v></c></row>)")},
        {"xl/styles.xml",
         std::string(kXmlDecl) + "<styleSheet " + kMainNs + ">" +
             R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)" +
             R"(<fills count="1"><fill><patternFill patternType="none"/></fill></fills>)" +
             R"(<borders count="1"><border/></borders>)" +
             R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)" +
             R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)" +
             "</styleSheet>"},
    };
    // The libzip error code lands in error but is not inspected; any failure just returns false.
    int error = 0;
    // ZIP_TRUNCATE drops any archive already at the path. QFile::encodeName converts the path to
    // the file system's encoding.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [name, data] : parts) {
        // With freep 0 the buffer is referenced, not copied, so parts must outlive zip_close; it
        // does, as a local that lives until the function returns.
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        if (!s || zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_discard closes the archive without writing the pending changes.
            zip_discard(z);
            return false;
        }
    }
    // libzip writes the archive only at zip_close, so its result decides whether a usable file
    // exists.
    return zip_close(z) == 0;
}

// Returns the markers "<unreadable>" and "<no sheet>" instead of failing, so a QCOMPARE shows
// which step went wrong. An empty cell in an existing sheet gives an empty string.
std::string cellText(const QString& path, const std::string& worksheet, const char* address) {
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return "<unreadable>";
    auto sheet = book->worksheetNamed(worksheet);
    // The expected texts such as "2.5" assume the C default locale that initTestCase sets.
    return sheet ? sheet->cellText(address, common::localeSeparators()) : "<no sheet>";
}

// The report window as a second program configures it (captions, names and default name of its own).
common::ReportWindowLayout otherProgramLayout() {
    // Designated initialisers must follow the declaration order of ReportWindowLayout's members.
    // Each button entry is an object name, a caption and a geometry.
    return {.objectName = "Form2",
            .title = "EXCEL",
            .size = QSize(600, 500),
            .viewName = "OLE1",
            .view = QRect(8, 8, 420, 480),
            .save = {"Command1", "Save to excel file", QRect(440, 380, 150, 33)},
            .print = {"Command2", "Print", QRect(440, 420, 150, 33)},
            .back = {"Command3", "Back", QRect(440, 460, 150, 33)},
            .pathName = "Text1",
            .buttonFont = common::verdana(12, true),
            .enlargement = QSize(0, 0)};
}

} // namespace

class TestReportKit : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    // init creates a fresh RecordedSeams and cleanup destroys it, so recorded messages never carry
    // over from one test to the next.
    std::unique_ptr<RecordedSeams> seams;

  private slots:
    void initTestCase() {
        QVERIFY(scratch.isValid());
        // The C locale keeps the decimal points in the expected cell texts independent of the
        // machine's locale.
        QLocale::setDefault(QLocale::c());
        QDir(scratch.path()).mkpath("program");
        QDir(scratch.path()).mkpath("working");
        // The template is written once into program/. Fills read it from there and write their
        // copies into working/.
        QVERIFY(writeTemplate(scratch.filePath("program/Kit.xlsx")));
        common::setProgramFolder(scratch.filePath("program"));
        common::setReportWorkingFolder(scratch.filePath("working"));
    }
    void cleanupTestCase() {
        // Empty strings reset both folders, so nothing after this test case sees its temporary
        // paths.
        common::setProgramFolder(QString());
        common::setReportWorkingFolder(QString());
    }
    void init() { seams = std::make_unique<RecordedSeams>(); }
    void cleanup() {
        seams.reset();
        // An empty function drops the stub that reportWindowAsConfigured installs.
        common::setSaveDialogFunction({});
    }

    // Display texts as the window shows them, numbers as numbers; the template stays pristine.
    void fillWritesTheWorkingCopy() {
        QString error;
        // Values are QString or double: "954.0" must come back as typed, 2.5 as a number, and an
        // empty QString clears the template's 1 in A1.
        const auto path = common::fillReport(
            {"Kit.xlsx", {{"B2", QString("954.0")}, {"B3", QString("H2O")}, {"B4", 2.5}, {"A1", QString()}}},
            &error);
        QVERIFY2(path, qPrintable(error));
        QCOMPARE(*path, QDir(scratch.filePath("working")).filePath("Kit.xlsx"));
        QCOMPARE(cellText(*path, "Front", "B2"), std::string("954.0"));
        QCOMPARE(cellText(*path, "Front", "B3"), std::string("H2O"));
        QCOMPARE(cellText(*path, "Front", "B4"), std::string("2.5"));
        QCOMPARE(cellText(*path, "Front", "A1"), std::string());
        // Reading the template itself shows that the fill changed only the working copy.
        QCOMPARE(cellText(scratch.filePath("program/Kit.xlsx"), "Front", "A1"), std::string("1"));
    }

    void fillByWorksheetName() {
        // The third element names the target worksheet; the first test has none and its values
        // land in Front.
        const auto path = common::fillReport({"Kit.xlsx", {{"C1", QString("7")}}, "Data"});
        QVERIFY(path);
        QCOMPARE(cellText(*path, "Data", "C1"), std::string("7"));
        // An empty Front C1 shows the value went only to Data.
        QCOMPARE(cellText(*path, "Front", "C1"), std::string());
    }

    // One message: the first line, then the cause; the wait notice and pointer are gone.
    void failureNamesItsCause_data() {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("worksheet");
        // The first row fails on the file, with no worksheet named. The second row uses an
        // existing template whose worksheet "Problem" does not exist.
        QTest::newRow("missing template") << "Missing.xlsx"
                                          << "";
        QTest::newRow("missing worksheet") << "Kit.xlsx"
                                           << "Problem";
    }
    void failureNamesItsCause() {
        QFETCH(QString, templateName);
        QFETCH(QString, worksheet);
        QWidget notice;
        // notice is passed as the wait notice. After the failure it must be hidden, and no
        // override cursor may remain.
        const auto path = common::fillReportWithNotice({templateName, {{"A1", 1.0}}, worksheet}, &notice);
        QVERIFY(!path);
        QCOMPARE(seams->messages.size(), 1);
        // Splitting on newline must give exactly two lines: kReportFailureMessage, then a
        // non-empty cause.
        const QStringList lines = seams->messages[0].text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], common::kReportFailureMessage);
        QVERIFY(!lines[1].isEmpty());
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QVERIFY(notice.isHidden());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void reportWindowAsConfigured() {
        // The second argument carries the default name and the saved message that the later checks
        // read back.
        common::ReportWindow w(otherProgramLayout(), {"Save to file", "Tesk5_Pesmor.xlsx", "Saved!"});
        QCOMPARE(w.objectName(), QString("Form2"));
        QCOMPARE(w.size(), QSize(600, 500));
        const QList<std::pair<const char*, const char*>> buttons{
            {"Command1", "Save to excel file"}, {"Command2", "Print"}, {"Command3", "Back"}};
        for (const auto& [name, caption] : buttons) {
            auto* b = w.findChild<QPushButton*>(name);
            QVERIFY2(b, name);
            QCOMPARE(b->text(), QString(caption));
        }
        const auto path = common::fillReport({"Kit.xlsx", {{"B2", QString("3.25")}}});
        QVERIFY(path);
        // prepare loads the filled copy into the "OLE1" grid and puts its path into "Text1"; the
        // template's row 1 and the filled B2 give at least two rows.
        QVERIFY(w.prepare(*path, false));
        QCOMPARE(w.findChild<QLineEdit*>("Text1")->text(), *path);
        auto* grid = w.findChild<QTableWidget*>("OLE1");
        QVERIFY(grid->rowCount() >= 2);

        // A name typed with an old extension still gets a workbook named .xlsx.
        std::optional<common::SaveDialogOptions> asked;
        // The stubbed dialog records the options it receives and answers "report.xls", as if the
        // user had typed an old extension.
        common::setSaveDialogFunction([&](const common::SaveDialogOptions& o) -> std::optional<QString> {
            asked = o;
            return scratch.filePath("report.xls");
        });
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(asked);
        QCOMPARE(asked->defaultName, QString("Tesk5_Pesmor.xlsx"));
        // ".xlsx" is appended to the whole chosen name, so report.xls.xlsx is written and
        // report.xls is never created.
        QVERIFY(QFile::exists(scratch.filePath("report.xls.xlsx")));
        QVERIFY(!QFile::exists(scratch.filePath("report.xls")));
        QCOMPARE(seams->messageTexts(), QStringList{"Saved!"});
    }

    // A saved workbook that cannot be read back: the failure message instead of an empty grid.
    void unreadableWorkbookShowsTheFailure() {
        // Plain text under an .xlsx name in the working folder, so loading it as a workbook must
        // fail.
        const QString bad = scratch.filePath("working/Broken.xlsx");
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a workbook");
        }
        common::ReportWindow w(otherProgramLayout(), {"Save to file", "Tesk5_Pesmor.xlsx", "Saved!"});
        QWidget owner;
        // runOver returns false without opening any modal window when the workbook cannot be read.
        QVERIFY(!w.runOver(&owner, bad, false));
        QVERIFY(seams->modalWindows.isEmpty());
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages[0].text.startsWith(common::kReportFailureMessage + "\n"));
        // Longer than the message plus its newline, so some cause text follows the first line.
        QVERIFY(seams->messages[0].text.size() > common::kReportFailureMessage.size() + 1);
    }
};

WINDOW_TEST_MAIN(TestReportKit)
#include "test_report_kit.moc"
