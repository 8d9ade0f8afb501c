// The data files of the vessel, single-pipe and multiple-pipes windows through their real
// buttons and the dialog seams: the bytes written, loading back, refused files, a failing
// save, Cancel, and a file of another window.
#include "common/ui/file_dialogs.h"
#include "common/ui/leave_guard.h"
#include "lisket/engine/data_files.h"
#include "lisket/form2_vessel.h"
#include "lisket/form3_single_pipe.h"
#include "lisket/form4_multiple_pipes.h"
#include "lisket/lisket_app.h"
#include "lisket/mdiform1_main_frame.h"
#include "tests/common/file_size_limit.h"
#include "tests/common/window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lisket;

namespace {

// The four message texts are compared whole against what the windows show, so each must match the
// shown text character for character. Failure messages carry a cause after a newline, which the
// tests split off.
const QString kSaved = QStringLiteral("Data successfuly saved fo file!");
const QString kLoaded = QStringLiteral("Data successfuly loaded from file!");
const QString kNotSaved = QStringLiteral("Data could not be saved to file!");
const QString kNotLoaded = QStringLiteral("Data could not be loaded from file!");

// These are the keys that window() dispatches on, and they also serve as data row values; any
// other string falls through to the multiple-pipes window.
const QString kVessel = QStringLiteral("vessel");
const QString kSinglePipe = QStringLiteral("single pipe");
const QString kMorePipes = QStringLiteral("more pipes");

// The dialogs answer from a script and record what they were asked.
struct Dialogs {
    // An empty optional answers as Cancel: cancelIsSilent sets neither path, and the windows then
    // write and read nothing.
    std::optional<QString> savePath;
    std::optional<QString> openPath;
    // Every request is appended here, so a test can count the dialogs shown and check the title,
    // default name, filter and suffix that each was asked with.
    QList<common::SaveDialogOptions> saves;
    QList<common::OpenDialogOptions> opens;
    // The lambdas capture this, so a Dialogs must outlive every click that opens a dialog; the
    // test class creates it in init() and resets it in cleanup().
    Dialogs() {
        common::setSaveDialogFunction([this](const common::SaveDialogOptions& o) {
            saves << o;
            return savePath;
        });
        common::setOpenDialogFunction([this](const common::OpenDialogOptions& o) {
            opens << o;
            return openPath;
        });
    }
    // Installing empty functions drops the lambdas that hold this, so no dialog call made after
    // destruction reaches a freed object.
    ~Dialogs() {
        common::setSaveDialogFunction({});
        common::setOpenDialogFunction({});
    }
};

// Each line, the last included, ends with CR LF. For example, {"a","1"} gives the 6 bytes
// "a\r\n1\r\n", and an empty list gives no bytes.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// A file that cannot be opened reads as empty bytes, the same as an empty file, so tests that must
// tell these apart also check QFile::exists.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// WriteOnly truncates an existing file; the result is true only when every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Takes a snapshot of the box texts in the order the boxes are given.
QStringList texts(const QList<QLineEdit*>& boxes) {
    QStringList t;
    for (const QLineEdit* b : boxes)
        t << b->text();
    return t;
}

// Box must convert to const QLineEdit*; the names come out in the order the window hands its boxes
// over.
template <class Box> QStringList names(const QList<Box*>& boxes) {
    QStringList n;
    for (const QLineEdit* b : boxes)
        n << b->objectName();
    return n;
}

// Same as the QLineEdit overload, for the multiple-pipes window's numeric fields, which convert to
// const QLineEdit*.
QStringList texts(const QList<common::NumericField*>& boxes) {
    QStringList t;
    for (const QLineEdit* b : boxes)
        t << b->text();
    return t;
}

// The 46 lines of the multiple-pipes test data; `comma` writes its decimals with a comma.
QStringList morePipesTestLines(bool comma) {
    // Seven header lines come first: the title, five numbers and "1". The comma flag changes only
    // the two decimals, and each keeps its length.
    QStringList lines = {"Insulation more pipes file", "25", "150", "25", comma ? "0,05" : "0.05",
                         comma ? "0,90" : "0.90",      "1"};
    // Rows 13 to 25 add three lines each, 13 × 3 = 39, for 46 in all. At CRLF the file is 149
    // bytes: 56 for the header, 12, 11 and 10 for rows 15, 17 and 20, and 2 for each of the 30
    // empty lines.
    for (int row = 13; row <= 25; ++row) {
        if (row == 15)
            lines << "78"
                  << "25"
                  << "14";
        else if (row == 17)
            lines << "28"
                  << "14"
                  << "6";
        else if (row == 20)
            lines << "24"
                  << "8"
                  << "8";
        else
            lines << ""
                  << ""
                  << "";
    }
    return lines;
}

} // namespace

// Each test function starts with fresh seams, dialogs and a temporary folder from init(), and ends
// with all three windows discarded in cleanup(). Because of this, windows and files from one
// function never reach the next.
class TestDataFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordedSeams> seams;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<QTemporaryDir> folder;

    // Unlike openFromFrame, a frame that does not become active only produces a warning here; the
    // test goes on and fails on its own checks.
    static void showFrame() {
        MDIForm1& frame = mdiForm1();
        frame.show();
        QApplication::setActiveWindow(&frame);
        if (!QTest::qWaitForWindowActive(&frame)) qWarning("frame did not become active");
    }

    // Each accessor triggers the frame's menu command and returns what the form accessor gives.
    // The tests call window() again while a window is open and expect the same window back.
    Form2& vessel() {
        showFrame();
        mdiForm1().Single_vessel->trigger();
        return form2();
    }
    Form3& singlePipe() {
        showFrame();
        mdiForm1().Single_pipe->trigger();
        return form3();
    }
    Form4& morePipes() {
        showFrame();
        mdiForm1().More_pipes->trigger();
        return form4();
    }

    // The window's test data, its save and load buttons and its boxes of the file.
    struct Window {
        // window() fills the buttons positionally in this order: test data, clear, save, load. The
        // command each window uses for each role is therefore fixed there.
        QPushButton* testData;
        QPushButton* clear;
        QPushButton* save;
        QPushButton* load;
        // This is a copy taken when window() ran. To see the texts after a click, the tests call
        // window() again.
        QStringList boxTexts;
        QComboBox* list;      // nothing for the multiple-pipes window
        // boxesStandInTheFileLineOrder compares this against the format's own list.
        QStringList boxNames; // of the boxes of the file, in the order the window hands them over
    };
    Window window(const QString& which) {
        if (which == kVessel) {
            Form2& w = vessel();
            QStringList t;
            for (QLineEdit* b : w.boxes())
                t << b->text();
            return {w.Command3, w.Command2, w.Command4, w.Command5, t, w.Combo1, names(w.boxes())};
        }
        if (which == kSinglePipe) {
            Form3& w = singlePipe();
            // The single-pipe window's file boxes start at its third input box, so mid(2) cuts the
            // first two from both the texts and the names; the other windows hand over boxes()
            // whole.
            const QList<QLineEdit*> all = w.inputBoxes();
            return {w.Command4,        w.Command3, w.Command5,       w.Command6,
                    texts(all.mid(2)), w.Combo1,   names(all.mid(2))};
        }
        Form4& w = morePipes();
        return {w.Command4, w.Command3, w.Command5, w.Command6, texts(w.boxes()), nullptr, names(w.boxes())};
    }

    // The path lies inside the temporary folder, which exists only between init() and cleanup().
    QString path(const QString& name) const { return folder->filePath(name); }

  private slots:
    // The C locale is set before any window opens, so decimals in boxes and files use a point
    // unless a test sets another locale first.
    void init() {
        QLocale::setDefault(QLocale::c());
        seams = std::make_unique<RecordedSeams>();
        dialogs = std::make_unique<Dialogs>();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    // Discarding under LeaveGuard::Suspend skips the leave check that closing would run. The
    // posted DeferredDelete events are then delivered, so the windows are deleted before the next
    // function opens new ones.
    void cleanup() {
        {
            const common::LeaveGuard::Suspend closing;
            discardForm2();
            discardForm3();
            discardForm4();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Resetting the dialogs restores the default dialog functions. Destroying the
        // QTemporaryDir removes the folder together with every file the test left in it.
        dialogs.reset();
        seams.reset();
        folder.reset();
        QLocale::setDefault(QLocale::c());
    }

    // A window hands its boxes to the file in the order of its table's rows: that order must be the
    // file's line order, which the format keeps in its own list.
    void boxesStandInTheFileLineOrder_data() {
        // The row names match the keys, so a failing row names its window.
        QTest::addColumn<QString>("which");
        QTest::addColumn<DataFileKind>("kind");
        QTest::newRow("vessel") << kVessel << DataFileKind::Vessel;
        QTest::newRow("single pipe") << kSinglePipe << DataFileKind::SinglePipe;
        QTest::newRow("more pipes") << kMorePipes << DataFileKind::MorePipes;
    }
    void boxesStandInTheFileLineOrder() {
        QFETCH(QString, which);
        QFETCH(DataFileKind, kind);
        QStringList lines;
        // The format's box list is read in its own order and compared with the window's names.
        // Reordering either side makes this test fail.
        for (const std::string& name : dataFileFormat(kind).boxes)
            lines << QString::fromStdString(name);
        QCOMPARE(window(which).boxNames, lines);
    }

    // "Input test data", then "Save to file": the file byte for byte and the dialog's settings;
    // then "Clear data" and "Load from file" bring every box back.
    void saveAndLoadTestData_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QString>("filter");
        // These fourteen lines are the title, the shape index, then twelve box values. At CRLF
        // they make 24+3+5+5+5+5+4+6+3+3+4+4+4+5 = 80 bytes, the size checked below.
        const QStringList vesselLines = {"Insulation vessel file",
                                         "0",
                                         "1.2",
                                         "1.8",
                                         "0.8",
                                         "150",
                                         "20",
                                         "0.05",
                                         "1",
                                         "1",
                                         "20",
                                         "50",
                                         "75",
                                         "100"};
        // These twelve lines are the title, the size index, then ten box values. At CRLF they make
        // 29+3+5+4+6+6+3+4+4+4+5+5 = 78 bytes.
        const QStringList pipeLines = {"Insulation single pipe file",
                                       "1",
                                       "143",
                                       "20",
                                       "0.07",
                                       "0.95",
                                       "1",
                                       "20",
                                       "50",
                                       "75",
                                       "100",
                                       "150"};
        QStringList vesselComma = vesselLines;
        QStringList pipeComma = pipeLines;
        // The loop starts at index 2, so the title and the list index keep their form; only box
        // values take the comma. Each replacement keeps its length, so the comma files have the
        // same byte counts as the point files.
        for (int i = 2; i < vesselComma.size(); ++i)
            vesselComma[i].replace('.', ',');
        for (int i = 2; i < pipeComma.size(); ++i)
            pipeComma[i].replace('.', ',');
        const QString vesselFilter = "Vessel insulation file (*.inv);;All files (*)";
        const QString pipeFilter = "Single pipe insulation file (*.insp);;All files (*)";
        const QString morePipesFilter = "More pipes insulation file (*.inmp);;All files (*)";
        // The German locale stands for a comma-decimal locale in the "comma" rows.
        QTest::newRow("vessel, point")
            << kVessel << QLocale::c() << crlf(vesselLines) << "vessel.inv" << vesselFilter;
        QTest::newRow("vessel, comma")
            << kVessel << QLocale(QLocale::German) << crlf(vesselComma) << "vessel.inv" << vesselFilter;
        QTest::newRow("single pipe, point")
            << kSinglePipe << QLocale::c() << crlf(pipeLines) << "singlepipe.insp" << pipeFilter;
        QTest::newRow("single pipe, comma")
            << kSinglePipe << QLocale(QLocale::German) << crlf(pipeComma) << "singlepipe.insp" << pipeFilter;
        QTest::newRow("more pipes, point") << kMorePipes << QLocale::c() << crlf(morePipesTestLines(false))
                                           << "morepipes.inmp" << morePipesFilter;
        QTest::newRow("more pipes, comma")
            << kMorePipes << QLocale(QLocale::German) << crlf(morePipesTestLines(true)) << "morepipes.inmp"
            << morePipesFilter;
    }
    void saveAndLoadTestData() {
        QFETCH(QString, which);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, defaultName);
        QFETCH(QString, filter);
        // The locale is set before the window opens and before the test data fills it, so both the
        // boxes and the saved file follow it.
        QLocale::setDefault(locale);
        Window w = window(which);
        QTest::mouseClick(w.testData, Qt::LeftButton);
        // The boxes are read again after the click, because w.boxTexts was taken before the test
        // data filled them.
        const QStringList filled = window(which).boxTexts;
        // The save dialog returns this path, which is also the default name it is expected to
        // offer.
        dialogs->savePath = path(defaultName);
        QTest::mouseClick(w.save, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kSaved});
        QCOMPARE(seams->messages[0].title, QString("Information"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Information);
        QCOMPARE(dialogs->saves.size(), 1);
        QCOMPARE(dialogs->saves[0].title, QString("Save to file"));
        QCOMPARE(dialogs->saves[0].defaultName, defaultName);
        QCOMPARE(dialogs->saves[0].filter, filter);
        // The default suffix is the part after the first dot, for example "inv" from "vessel.inv".
        QCOMPARE(dialogs->saves[0].defaultSuffix, defaultName.section('.', 1));
        QCOMPARE(readAll(path(defaultName)), bytes);
        if (which == kVessel) QCOMPARE(bytes.size(), 80);
        if (which == kSinglePipe) QCOMPARE(bytes.size(), 78);
        if (which == kMorePipes) QCOMPARE(bytes.size(), 149);

        QTest::mouseClick(w.clear, Qt::LeftButton);
        if (w.list) w.list->setCurrentIndex(w.list->count() - 1);
        dialogs->openPath = path(defaultName);
        QTest::mouseClick(w.load, Qt::LeftButton);
        QCOMPARE(dialogs->opens.size(), 1);
        QCOMPARE(dialogs->opens[0].title, QString("Load from file"));
        QCOMPARE(dialogs->opens[0].filter, filter);
        QCOMPARE(seams->messageTexts(), (QStringList{kSaved, kLoaded}));
        QCOMPARE(seams->messages[1].title, QString("Information"));
        QCOMPARE(window(which).boxTexts, filled);
        if (w.list) QCOMPARE(w.list->currentIndex(), which == kVessel ? 0 : 1);
    }

    // Saving over an existing file replaces it as a whole.
    void saveReplacesAnOldFileWhole() {
        // The old 500-byte file is larger than the 80-byte save, so any leftover tail would show
        // in the size.
        Form2& w = vessel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QVERIFY(writeAll(path("old.inv"), QByteArray(500, 'z')));
        dialogs->savePath = path("old.inv");
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kSaved});
        QCOMPARE(readAll(path("old.inv")).size(), 80);
        QVERIFY(readAll(path("old.inv")).startsWith("Insulation vessel file\r\n0\r\n1.2\r\n"));
    }

    // A file carries no locale mark: comma texts loaded under a point locale keep their text
    // (the filter passes them: a comma groups), and an index "1,5" reads as 15 there.
    void commaFileUnderAPointLocale() {
        // Under the C locale set by init(), this comma file still loads, and the boxes keep the
        // comma texts as written.
        Form2& w = vessel();
        QVERIFY(writeAll(path("c.inv"), crlf({"Insulation vessel file", "0", "1,2", "1,8", "0,8", "150", "20",
                                              "0,05", "1", "1", "20", "50", "75", "100"})));
        dialogs->openPath = path("c.inv");
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kLoaded});
        QCOMPARE(w.Text1->text(), QString("1,2"));
        QCOMPARE(w.Text6->text(), QString("0,05"));
        QVERIFY(writeAll(path("i.inv"), crlf({"Insulation vessel file", "1,5", "1", "1", "1", "150", "20",
                                              "1", "1", "1", "20", "50", "75", "100"})));
        dialogs->openPath = path("i.inv");
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QCOMPARE(seams->messages.size(), 2);
        QVERIFY(seams->messages[1].text.startsWith(kNotLoaded + "\n"));
        QCOMPARE(w.Text1->text(), QString("1,2"));
        QCOMPARE(w.Combo1->currentIndex(), 0);
    }

    // An incomplete window shows its message and no dialog.
    void saveChecksCompletenessFirst() {
        // After the test data is filled, one box per window is cleared. Each save click must stop
        // at the completeness check, giving three equal messages, no save dialog and no file.
        for (const QString& which : {kVessel, kSinglePipe, kMorePipes}) {
            Window w = window(which);
            QTest::mouseClick(w.testData, Qt::LeftButton);
            if (which == kVessel) form2().Text6->clear();
            if (which == kSinglePipe) form3().Text12->clear();
            if (which == kMorePipes) form4().row(17).Text4->clear();
            dialogs->savePath = path("x");
            QTest::mouseClick(w.save, Qt::LeftButton);
        }
        QCOMPARE(seams->messageTexts(), QStringList(3, "Please input value!"));
        QVERIFY(dialogs->saves.isEmpty());
        QVERIFY(!QFile::exists(path("x")));
    }

    // Cancel in either dialog writes and reads nothing and says nothing.
    void cancelIsSilent() {
        // Neither dialog path is set, so both dialogs answer Cancel. Three windows with one save
        // and one load each give three requests of each kind, and the folder stays empty.
        for (const QString& which : {kVessel, kSinglePipe, kMorePipes}) {
            Window w = window(which);
            QTest::mouseClick(w.testData, Qt::LeftButton);
            const QStringList before = window(which).boxTexts;
            QTest::mouseClick(w.save, Qt::LeftButton);
            QTest::mouseClick(w.load, Qt::LeftButton);
            QCOMPARE(window(which).boxTexts, before);
        }
        QCOMPARE(dialogs->saves.size(), 3);
        QCOMPARE(dialogs->opens.size(), 3);
        QVERIFY(seams->messages.isEmpty());
        QCOMPARE(QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    // A folder at the chosen path: the message with its cause, and nothing else changes;
    // an old file at a path that then fails stays byte for byte.
    void failingSaveSaysSo() {
        // A folder with the chosen name makes the write fail. The message must give kNotSaved,
        // then a non-empty cause, with an Error title and Critical icon. The folder must still be
        // an empty directory and the boxes unchanged.
        Form2& w = vessel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QVERIFY(QDir(folder->path()).mkdir("taken.inv"));
        dialogs->savePath = path("taken.inv");
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages[0].text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], kNotSaved);
        QVERIFY(!lines[1].trimmed().isEmpty());
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QVERIFY(QFileInfo(path("taken.inv")).isDir());
        QCOMPARE(QDir(path("taken.inv")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
        QCOMPARE(w.Text1->text(), QString("1.2"));
    }

    // "name.txt" typed where "name.txt.inv" exists: the question names "name.txt.inv", the file
    // written; No leaves it as it was and says nothing, Yes replaces it.
    void replaceQuestionNamesTheFileWritten_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void replaceQuestionNamesTheFileWritten() {
        // The typed name lacks the vessel suffix, so the save writes "name.txt.inv". The replace
        // question must name that path, and seams->replace answers it. "name.txt" itself is never
        // touched in either case.
        QFETCH(bool, replace);
        Form2& w = vessel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        const QByteArray old = "older data\r\n";
        QVERIFY(writeAll(path("name.txt.inv"), old));
        QVERIFY(writeAll(path("name.txt"), old));
        dialogs->savePath = path("name.txt");
        seams->replace = replace;
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QCOMPARE(seams->replaceQuestions, QStringList{path("name.txt.inv")});
        QCOMPARE(seams->messageTexts(), replace ? QStringList{kSaved} : QStringList{});
        QCOMPARE(readAll(path("name.txt.inv")).startsWith("Insulation vessel file\r\n"), replace);
        QCOMPARE(readAll(path("name.txt")), old);
    }

    // A disk that is full (a file-size limit of 40 bytes: the 80-byte vessel file cannot be
    // written whole): the failure message with its cause, never the success one, and an old
    // file keeps its bytes; without an old file no file is left.
    void fullDiskKeepsTheOldFile_data() {
        // The "good old file" row checks that a failed write leaves an existing file intact; the
        // "no old file" row checks that nothing is created.
        QTest::addColumn<QByteArray>("old"); // empty: no file at the chosen path
        QTest::newRow("good old file") << crlf({"Insulation vessel file", "2", "3", "3", "3", "90", "10",
                                                "0.04", "0.9", "1", "10", "20", "30", "40"});
        QTest::newRow("no old file") << QByteArray();
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QByteArray, old);
        Form2& w = vessel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        if (!old.isEmpty()) QVERIFY(writeAll(path("vessel.inv"), old));
        dialogs->savePath = path("vessel.inv");
        {
            // The limit applies only inside this block, so the reads below are not limited. Since
            // 40 bytes is less than the 80-byte vessel file, the write cannot complete.
            const FileSizeLimit full(40);
            QVERIFY(full.active());
            QTest::mouseClick(w.Command4, Qt::LeftButton);
        }
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages[0].text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], kNotSaved);
        QVERIFY(!lines[1].trimmed().isEmpty());
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QCOMPARE(QFile::exists(path("vessel.inv")), !old.isEmpty());
        if (!old.isEmpty()) QCOMPARE(readAll(path("vessel.inv")), old);
        // The entry list includes every kind of entry, so any partial or temporary file left
        // beside vessel.inv would fail this comparison.
        const QStringList left = QDir(folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QCOMPARE(left, old.isEmpty() ? QStringList{} : QStringList{"vessel.inv"});
    }

    // Files that are refused change nothing and name the cause on the message's second line.
    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at the chosen path
        auto vesselFile = [](const QString& index) {
            return crlf({"Insulation vessel file", index, "2", "3", "4", "100", "10", "0.04", "0.9", "1",
                         "10", "20", "30", "40"});
        };
        auto pipeFile = [](const QString& index) {
            return crlf({"Insulation single pipe file", index, "100", "10", "0.04", "0.9", "1", "10", "20",
                         "30", "40", "50"});
        };
        QTest::newRow("vessel index -1") << kVessel << vesselFile("-1");
        QTest::newRow("vessel index 3") << kVessel << vesselFile("3");
        QTest::newRow("vessel index x") << kVessel << vesselFile("x");
        QTest::newRow("vessel index empty") << kVessel << vesselFile("");
        QTest::newRow("single pipe index 14") << kSinglePipe << pipeFile("14");
        // This file has only three lines where twelve are expected.
        QTest::newRow("single pipe file of three lines") << kSinglePipe << crlf({"t", "7", "1"});
        // chopped(4) removes "40\r\n", the last line, leaving 13 of the 14 lines.
        QTest::newRow("vessel file short by one line") << kVessel << vesselFile("0").chopped(4);
        // mid(0, 40) keeps the first 40 of the 46 lines, so the last six box lines are missing.
        QStringList forty = morePipesTestLines(false).mid(0, 40);
        QTest::newRow("40-line more pipes file") << kMorePipes << crlf(forty);
        // The file is 46 valid lines followed by 65537 'x' bytes, one more than 64 KiB.
        QTest::newRow("more pipes over 64 KiB")
            << kMorePipes << (crlf(morePipesTestLines(false)) + QByteArray(64 * 1024 + 1, 'x'));
        // With empty bytes nothing is written, so the open dialog returns a path to a missing
        // file.
        QTest::newRow("no such file") << kVessel << QByteArray();
    }
    void refusedFilesChangeNothing() {
        QFETCH(QString, which);
        QFETCH(QByteArray, bytes);
        Window w = window(which);
        QTest::mouseClick(w.testData, Qt::LeftButton);
        const QStringList before = window(which).boxTexts;
        // The index is -1 for the multiple-pipes window, which has no list; it is compared only
        // when a list exists.
        const int index = w.list ? w.list->currentIndex() : -1;
        if (which == kVessel) {
            // The results are shown first, so the check at the end proves that a refused load
            // leaves them shown; a successful load hides them, as vesselIndexTakesTheShapeLayout
            // checks.
            QTest::mouseClick(form2().Command1, Qt::LeftButton); // results shown
            QVERIFY(!form2().Frame3->isHidden());
        }
        if (!bytes.isEmpty()) QVERIFY(writeAll(path("data"), bytes));
        dialogs->openPath = path("data");
        QTest::mouseClick(w.load, Qt::LeftButton);
        QCOMPARE(seams->messages.size(), 1);
        const QStringList lines = seams->messages[0].text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], kNotLoaded);
        QVERIFY(!lines[1].trimmed().isEmpty());
        QCOMPARE(seams->messages[0].title, QString("Error"));
        QCOMPARE(seams->messages[0].icon, common::MsgIcon::Critical);
        QCOMPARE(window(which).boxTexts, before);
        if (w.list) QCOMPARE(w.list->currentIndex(), index);
        if (which == kVessel) QVERIFY(!form2().Frame3->isHidden());
    }

    // Line 2 chooses the shape through the list's reaction: the layout, results hidden, and
    // every box filled, hidden ones too; halves go to the even entry.
    void vesselIndexTakesTheShapeLayout_data() {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("shape");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("1.5 goes to 2") << "1.5" << 2;
        QTest::newRow("2.5 goes to 2") << "2.5" << 2;
        QTest::newRow("0 again") << "0" << 0;
    }
    void vesselIndexTakesTheShapeLayout() {
        QFETCH(QString, index);
        QFETCH(int, shape);
        Form2& w = vessel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        // Showing the results first lets the load prove that it hides them again.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // LF only, no last line end, an extra line.
        QVERIFY(writeAll(path("v.inv"), "anything\n" + index.toLatin1() +
                                            "\n2\n3\n4\n100\n10\n0.04\n0.9\n1\n10\n20\n30\n40\nextra"));
        // The file has LF line ends only, no final line end, a title that is no window's, and a
        // 15th line. Despite all of these it must load.
        dialogs->openPath = path("v.inv");
        QTest::mouseClick(w.Command5, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kLoaded});
        // Both "1.5" and "2.5" give 2, so halves go to the even entry.
        QCOMPARE(w.Combo1->currentIndex(), shape);
        QVERIFY(w.Frame3->isHidden());
        QCOMPARE(texts(w.boxes()),
                 (QStringList{"2", "3", "4", "100", "10", "0.04", "0.9", "1", "10", "20", "30", "40"}));
        // Picture2 shows only for shape 1, Text2 hides for shape 1, and Text1 hides for shape 2.
        QCOMPARE(w.Picture2->isHidden(), shape != 1);
        QCOMPARE(w.Text2->isHidden(), shape == 1);
        QCOMPARE(w.Text1->isHidden(), shape == 2);
    }

    // The size list of the single pipe: index 9 writes its diameters in the locale, index 0
    // empties them.
    void singlePipeIndexWritesTheDiameters_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::newRow("ND 125, point") << QLocale::c() << "9"
                                       << "125"
                                       << "141.3";
        QTest::newRow("ND 125, comma") << QLocale(QLocale::German) << "9"
                                       << "125"
                                       << "141,3";
        QTest::newRow("Custom") << QLocale::c() << "0"
                                << ""
                                << "";
    }
    void singlePipeIndexWritesTheDiameters() {
        QFETCH(QLocale, locale);
        QFETCH(QString, index);
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QLocale::setDefault(locale);
        Form3& w = singlePipe();
        // Filling the test data first gives the diameter boxes text, so index 0 emptying them is
        // seen as a change.
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(writeAll(path("p.insp"), crlf({"Insulation single pipe file", index, "100", "10", "0.04",
                                               "0.9", "1", "10", "20", "30", "40", "50"})));
        dialogs->openPath = path("p.insp");
        QTest::mouseClick(w.Command6, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kLoaded});
        QCOMPARE(w.Combo1->currentIndex(), index.toInt());
        QCOMPARE(w.Text1->text(), d1);
        QCOMPARE(w.Text2->text(), d2);
        QCOMPARE(w.Text3->text(), QString("100"));
        QCOMPARE(w.Text14->text(), QString("50"));
    }

    // A file saved by another window is refused by its title, naming its kind, even where its
    // lines would fit (a vessel file's shape index is a valid pipe size); nothing changes.
    void fileOfAnotherWindowIsRefused_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        QTest::addColumn<QString>("cause");
        QTest::newRow("vessel into single pipe")
            << kVessel << kSinglePipe << "The file is a vessel file, not a single pipe file.";
        QTest::newRow("single pipe into vessel")
            << kSinglePipe << kVessel << "The file is a single pipe file, not a vessel file.";
        QTest::newRow("vessel into more pipes")
            << kVessel << kMorePipes << "The file is a vessel file, not a more pipes file.";
        QTest::newRow("more pipes into single pipe")
            << kMorePipes << kSinglePipe << "The file is a more pipes file, not a single pipe file.";
    }
    void fileOfAnotherWindowIsRefused() {
        QFETCH(QString, from);
        QFETCH(QString, into);
        QFETCH(QString, cause);
        Window source = window(from);
        QTest::mouseClick(source.testData, Qt::LeftButton);
        if (from == kVessel) form2().Combo1->setCurrentIndex(2);
        dialogs->savePath = path("saved");
        QTest::mouseClick(source.save, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kSaved});

        // The source window stays open while the target opens from the frame. Only the target's
        // boxes and list are checked afterwards.
        Window target = window(into);
        const QStringList before = target.boxTexts;
        const int index = target.list ? target.list->currentIndex() : -1;
        // The save adds the window's suffix to "saved", so the real name is read back from the
        // folder, which must hold exactly one file.
        const QStringList saved = QDir(folder->path()).entryList(QDir::Files); // "saved" and its suffix
        QCOMPARE(saved.size(), 1);
        dialogs->openPath = path(saved[0]);
        QTest::mouseClick(target.load, Qt::LeftButton);
        // The cause appears on the message's second line, naming both the file's kind and the
        // window's kind.
        QCOMPARE(seams->messageTexts(), (QStringList{kSaved, kNotLoaded + "\n" + cause}));
        QCOMPARE(seams->messages[1].title, QString("Error"));
        QCOMPARE(seams->messages[1].icon, common::MsgIcon::Critical);
        QCOMPARE(window(into).boxTexts, before);
        if (target.list) QCOMPARE(target.list->currentIndex(), index);
    }

    // A title that is no window's loads: any text file with numbers on the right lines fills
    // the multiple-pipes boxes line by line.
    void morePipesTakeAnUnknownTitle() {
        Form4& w = morePipes();
        QStringList lines = morePipesTestLines(false);
        // Only the title changes from the test data; the loaded file must still fill every box.
        lines[0] = "pipes of the boiler house";
        QVERIFY(writeAll(path("m.inmp"), crlf(lines)));
        dialogs->openPath = path("m.inmp");
        QTest::mouseClick(w.Command6, Qt::LeftButton);
        QCOMPARE(seams->messageTexts(), QStringList{kLoaded});
        QCOMPARE(w.row(15).Text3->text(), QString("78"));
        QCOMPARE(w.row(20).Text5->text(), QString("8"));
        QCOMPARE(w.Text15->text(), QString("0.90"));
    }

    // A box line that its box would not keep as it stands refuses the whole file, naming the
    // line; the boxes before it are not filled either.
    void lineTheBoxWouldNotKeepIsRefused_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cause");
        QTest::newRow("1e400 for T1") << kSinglePipe << 3 << "1e400"
                                      << "Line 3 is not a number.";
        QTest::newRow("-5 for Tout") << kSinglePipe << 4 << "-5"
                                     << "Line 4 holds a negative number, which the box does not take.";
        QTest::newRow("abc for a pipe length") << kMorePipes << 8 << "abc"
                                               << "Line 8 is not a number.";
        QTest::newRow("0 for the vessel's height") << kVessel << 4 << "0"
                                                   << "Line 4 holds 0, which the box does not take.";
        QTest::newRow("two decimal points on the last line") << kMorePipes << 46 << "1.5."
                                                             << "Line 46 is not a number.";
    }
    void lineTheBoxWouldNotKeepIsRefused() {
        QFETCH(QString, which);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, cause);
        Window w = window(which);
        QTest::mouseClick(w.testData, Qt::LeftButton);
        const QStringList before = window(which).boxTexts;
        const int index = w.list ? w.list->currentIndex() : -1;
        // A file each window loads, other than its test data.
        QStringList lines = morePipesTestLines(false);
        // The vessel and single-pipe files use list indexes 1 and 9, unlike the test data's 0 and
        // 1, so any partial load would show in the box or list checks.
        if (which == kVessel)
            lines = QString("Insulation vessel file|1|2|3|4|100|10|0.04|0.9|1|10|20|30|40").split('|');
        if (which == kSinglePipe)
            lines = QString("Insulation single pipe file|9|100|10|0.04|0.9|1|10|20|30|40|50").split('|');
        lines[line - 1] = text;
        QVERIFY(writeAll(path("data"), crlf(lines)));
        dialogs->openPath = path("data");
        QTest::mouseClick(w.load, Qt::LeftButton);
        // There must be exactly one message: kNotLoaded and, on its second line, the cause naming
        // the line.
        QCOMPARE(seams->messageTexts(), QStringList{kNotLoaded + "\n" + cause});
        // All boxes are compared, so boxes before the bad line that were filled and left that way
        // would fail here.
        QCOMPARE(window(which).boxTexts, before);
        if (w.list) QCOMPARE(w.list->currentIndex(), index);
    }
};

WINDOW_TEST_MAIN(TestDataFiles)
#include "test_data_files.moc"
