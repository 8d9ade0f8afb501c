// The window kit and the shared seams: twips, Escape, Enter on buttons, the focus after a modal box,
// help window, save and open dialogs, opening with the desktop, the window's place in the
// settings, results written through the window's table and a list's Click.
#include "common/ui/desktop.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_window.h"
#include "common/ui/list_click.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_placement.h"
#include "common/ui/window_table.h"
#include "tests/common/window_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <array>

namespace {

// A small window designed by its table: a frame with an entry box, its overlay and caption, a
// result, a hidden flag box, a list and a button outside the frame.
struct KitWindow : QWidget {
    QGroupBox* Frame1 = nullptr;
    common::NumericField* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text8 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
};

using common::ControlKind;
using KitRow = common::Control<KitWindow, int>;

using common::hidden;
using common::row;

const auto kKitTable = std::to_array<KitRow>({
    row(KEPT(KitWindow, Frame1), ControlKind::Frame, "INPUT DATA", {120, 90, 6000, 2400}),
    {.member = &KitWindow::Text1,
     .kind = ControlKind::Entry,
     .name = "Text1",
     .place = {1800, 840, 960, 300},
     .frame = &KitWindow::Frame1,
     .data = 7},
    row(KEPT(KitWindow, Label2), ControlKind::Overlay, "Unknown", {1800, 840, 960, 300}, &KitWindow::Frame1),
    {{}, ControlKind::Caption, "Text1Caption", "Wh [kW/K] =", {30, 840, 1680, 300}, &KitWindow::Frame1},
    row(KEPT(KitWindow, Label3), ControlKind::Result, "", {1800, 1320, 960, 300}, &KitWindow::Frame1),
    hidden(row(KEPT(KitWindow, Text8), ControlKind::Box, "", {})),
    row(KEPT(KitWindow, Combo1), ControlKind::List, "", {6300, 240, 2400, 360}),
    row(KEPT(KitWindow, Command1), ControlKind::Button, "Calculation", {6300, 840, 1500, 500}),
});

// One repeated row of a window's controls, kept in a plain struct.
struct KitCells {
    QLabel* caption = nullptr;
    QLineEdit* box = nullptr;
};
const auto kKitCells = std::to_array<common::Control<KitCells>>({
    {&KitCells::caption, ControlKind::Caption, "Label1(0)", "tins1 [mm]", {90, 420, 1140, 270}},
    {&KitCells::box, ControlKind::Entry, "Text10", "", {1350, 420, 960, 270}},
});

// A result of two quantities, one shown in the result label, one in the hidden box.
struct KitResult {
    double Q_kW = 0;
    double T_degC = 0;
};
const auto kKitResults = std::to_array<common::ResultRow<KitResult>>({
    {"Label3", "###0.0", &KitResult::Q_kW},
    {"Text8", "0.00", &KitResult::T_degC},
});

// A window (or a dialog) with an entry field and two kit buttons that count their presses; the
// first button is the one a dialog would make its default.
template <class Base> struct KeyWindow {
    Base window;
    QLineEdit* field = new common::NumericField("Text1", &window);
    QPushButton* first = common::makeButton(&window, "Command1", "Calculation", {}, QFont());
    QPushButton* second = common::makeButton(&window, "Command2", "Clear", {}, QFont());
    int firstPresses = 0;
    int secondPresses = 0;

    KeyWindow() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w :
             {static_cast<QWidget*>(field), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
            layout->addWidget(w);
        QObject::connect(first, &QPushButton::clicked, [this] { ++firstPresses; });
        QObject::connect(second, &QPushButton::clicked, [this] { ++secondPresses; });
    }
};

} // namespace

class TestWindowKit : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    std::unique_ptr<RecordedSeams> seams;

  private slots:
    void initTestCase() {
        QVERIFY(scratch.isValid());
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() { seams = std::make_unique<RecordedSeams>(); }
    void cleanup() {
        seams.reset();
        common::setSaveDialogFunction({});
        common::setOpenDialogFunction({});
        common::setOpenWithDesktopFunction({});
    }

    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("px");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("whole pixel") << 8835 << 589;
        QTest::newRow("half a pixel rounds up") << 100 << 7;
        QTest::newRow("below half rounds down") << 500 << 33;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, px);
        QCOMPARE(common::twipsToPx(twips), px);
        QCOMPARE(common::twipsRect(twips, twips, twips, twips), QRect(px, px, px, px));
    }

    // The windows have no cancel button: Escape closes none, the close box still does.
    void escapeClosesNoDialog() {
        common::Dialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        dialog.close();
        QVERIFY(!dialog.isVisible());
    }

    // Enter and Return press the focused button, in a plain window and in a dialog; in a field they
    // press nothing, also in a dialog, whose first button Qt would otherwise take for its default.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("firstPresses");
        QTest::addColumn<int>("secondPresses");
        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        QTest::newRow("Return on a window's button") << false << "Command2" << ret << false << 0 << 1;
        QTest::newRow("keypad Enter on a window's button") << false << "Command2" << enter << true << 0 << 1;
        QTest::newRow("Return on a dialog's button") << true << "Command2" << ret << false << 0 << 1;
        QTest::newRow("keypad Enter on a dialog's first button")
            << true << "Command1" << enter << true << 1 << 0;
        QTest::newRow("Return in a window's field") << false << "Text1" << ret << false << 0 << 0;
        QTest::newRow("Return in a dialog's field") << true << "Text1" << ret << false << 0 << 0;
        QTest::newRow("keypad Enter in a dialog's field") << true << "Text1" << enter << true << 0 << 0;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(bool, inDialog);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, firstPresses);
        QFETCH(int, secondPresses);
        KeyWindow<QWidget> plain;
        KeyWindow<common::Dialog> dialog;
        QWidget& window = inDialog ? static_cast<QWidget&>(dialog.window) : plain.window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusedName(), focus);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        const int first = inDialog ? dialog.firstPresses : plain.firstPresses;
        const int second = inDialog ? dialog.secondPresses : plain.secondPresses;
        QCOMPARE(first, firstPresses);
        QCOMPARE(second, secondPresses);
        QVERIFY(window.isVisible()); // no dialog answered Enter by closing
        QCOMPARE(focusedName(), focus);
    }

    // After a real message box or modal window closes, the focus is back on the control that had
    // it and its window is active, although offscreen no window manager gives either back.
    void focusComesBackAfterAModalBox_data() {
        QTest::addColumn<bool>("messageBox");
        QTest::newRow("message box") << true;
        QTest::newRow("modal window") << false;
    }
    void focusComesBackAfterAModalBox() {
        QFETCH(bool, messageBox);
        common::setMessageFunction({});
        common::setModalRunner({});
        KeyWindow<QWidget> w;
        common::Dialog modal;
        QObject::connect(w.second, &QPushButton::clicked, [&] {
            if (messageBox) {
                common::showMessage("There is no solution");
                return;
            }
            QTimer::singleShot(20, &modal, &QDialog::accept);
            common::runModal(modal, &w.window);
        });
        w.window.show();
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.second->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusedName(), QString("Command2"));
        MessageBoxAnswerer answer;
        QTest::mouseClick(w.second, Qt::LeftButton);
        QCOMPARE(w.secondPresses, 1);
        QCOMPARE(answer.shownTexts, messageBox ? QStringList{"There is no solution"} : QStringList{});
        QTRY_COMPARE(QApplication::activeWindow(), &w.window);
        QTRY_COMPARE(focusedName(), QString("Command2"));
    }

    // A window that fits stands in the middle of the screen's available area; one wider or taller
    // than the area keeps its left or top edge on it, so its title bar, menus and toolbar stay
    // within reach.
    void centredOnTheScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("middleAcross");
        QTest::addColumn<bool>("middleDown");
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTest::newRow("fits") << QSize(200, 100) << true << true;
        QTest::newRow("as large as the screen") << screen << true << true;
        QTest::newRow("taller") << QSize(200, screen.height() + 150) << true << false;
        QTest::newRow("wider") << QSize(screen.width() + 1, 100) << false << true;
        QTest::newRow("wider and taller") << screen + QSize(300, 200) << false << false;
    }
    void centredOnTheScreen() {
        QFETCH(QSize, size);
        QFETCH(bool, middleAcross);
        QFETCH(bool, middleDown);
        QWidget window;
        window.resize(size);
        common::centreOnScreen(&window);
        const QRect available = window.screen()->availableGeometry();
        if (middleAcross) {
            QCOMPARE(window.geometry().center().x(), available.center().x());
        } else {
            QCOMPARE(window.pos().x(), available.left());
        }
        if (middleDown) {
            QCOMPARE(window.geometry().center().y(), available.center().y());
        } else {
            QCOMPARE(window.pos().y(), available.top());
        }
    }

    void styleBuilders() {
        QWidget parent;
        QLabel* result = common::makeResultLabel(&parent, "Label9", QRect(1, 2, 30, 20));
        QCOMPARE(result->objectName(), QString("Label9"));
        QCOMPARE(result->geometry(), QRect(1, 2, 30, 20));
        QVERIFY(result->text().isEmpty());
        QCOMPARE(result->alignment(), Qt::AlignCenter);
        QCOMPARE(result->palette().color(QPalette::Window), QColor(Qt::white));
        QLabel* caption = common::makeCaption(&parent, "Th,in [oC]", QRect(0, 0, 80, 20));
        QCOMPARE(caption->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        const QFont font = common::verdana(12, true);
        QCOMPARE(font.family(), QString("Verdana"));
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(font.bold());
    }

    // A result or overlay label made by the kit draws a text that fits exactly as a plain label
    // does (frames, fills and alignments of the programs' result labels).
    void fittingTextsDrawAsAPlainLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        const int box = QFrame::Box | QFrame::Plain;
        const int sunken = QFrame::Panel | QFrame::Sunken;
        QTest::newRow("centred in a box") << "137.9" << box << int(Qt::AlignCenter) << 0;
        QTest::newRow("centred, sunken panel") << "4571.63" << sunken << int(Qt::AlignCenter) << 0;
        QTest::newRow("right, with a margin")
            << "0.5000" << box << int(Qt::AlignRight | Qt::AlignVCenter) << 3;
        QTest::newRow("left, no frame")
            << "Unknown" << int(QFrame::NoFrame) << int(Qt::AlignLeft | Qt::AlignVCenter) << 0;
        QTest::newRow("just fits") << "888888888" << box << int(Qt::AlignCenter) << 0;
        QTest::newRow("empty") << "" << box << int(Qt::AlignCenter) << 0;
    }

    void fittingTextsDrawAsAPlainLabel() {
        QFETCH(QString, text);
        QFETCH(int, frame);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QWidget parent;
        QLabel* kit = common::makeResultLabel(&parent, "Label9", QRect(0, 0, 64, 20), {frame, Qt::white});
        auto* plain = new QLabel(&parent);
        plain->setGeometry(kit->geometry());
        plain->setFrameStyle(frame);
        plain->setAutoFillBackground(true);
        plain->setPalette(kit->palette());
        for (QLabel* l : {kit, plain}) {
            l->setAlignment(Qt::Alignment(alignment));
            l->setMargin(margin);
            l->setText(text);
        }
        if (text == "888888888") { // exactly as wide as its room
            const int width = kit->fontMetrics().horizontalAdvance(text) + 2 * kit->frameWidth();
            kit->resize(width, kit->height());
            plain->resize(width, plain->height());
        }
        QVERIFY(qobject_cast<common::FittingLabel*>(kit)->drawn().whole);
        QCOMPARE(kit->grab().toImage(), plain->grab().toImage());
    }

    // A text wider than its label (UA of a very large exchanger, Form8's 13 characters in a place
    // for ten) never shows as other digits: it is drawn whole in a smaller font, or, where even the
    // smallest is too wide, ends in the overflow mark with the whole text in the tooltip. text()
    // stays the whole text.
    void wideTextsShowWholeOrMarked_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("13 characters, smaller font") << "4571631004.86" << true;
        QTest::newRow("25 characters, marked") << "4571631004571631004.86001" << false;
    }

    void wideTextsShowWholeOrMarked() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QWidget parent;
        QLabel* label = common::makeResultLabel(&parent, "Label14", QRect(0, 0, 0, 20));
        QFont font = label->font();
        font.setPointSize(9);
        label->setFont(font);
        // room for ten characters, as Form8's result labels have
        label->resize(label->fontMetrics().horizontalAdvance("8888888888") + 6, 20);
        label->setText(text);
        QCOMPARE(label->text(), text);
        const auto drawn = qobject_cast<common::FittingLabel*>(label)->drawn();
        QCOMPARE(drawn.whole, whole);
        QVERIFY(drawn.font.pointSizeF() < font.pointSizeF());
        QVERIFY(drawn.font.pointSizeF() >=
                font.pointSizeF() * common::FittingLabel::kSmallestFitShare - 1e-9);
        QVERIFY(QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= label->contentsRect().width());
        if (whole) {
            QCOMPARE(drawn.text, text);
        } else {
            QVERIFY2(drawn.text.endsWith(QChar(0x2026)), qPrintable(drawn.text));
            QVERIFY(text.startsWith(drawn.text.chopped(1)));
        }
        // What is drawn differs from the plain label, which shows the middle of the text cut at both ends.
        auto* plain = new QLabel(text, &parent);
        plain->setGeometry(label->geometry());
        plain->setFont(font);
        plain->setFrameStyle(label->frameStyle());
        plain->setAlignment(label->alignment());
        plain->setAutoFillBackground(true);
        plain->setPalette(label->palette());
        QVERIFY(label->grab().toImage() != plain->grab().toImage());
        if (const QString dir = qEnvironmentVariable("KIT_GRAB_DIR"); !dir.isEmpty())
            label->grab().save(dir + "/wide_" + QString::number(text.size()) + ".png");

        // The tooltip holds the whole text where the label marks it cut.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &tip);
        if (whole) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), text);
            QToolTip::hideText();
        }
    }

    void helpWindowAtItsContext() {
        QFile page(scratch.filePath("second.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<h1>Second topic</h1>");
        page.close();
        common::configureHelp({"Kit Help", {{1, "index.html"}, {7, "second.html"}}});
        common::setHelpFolder(scratch.path());
        QCOMPARE(common::helpPage(7), QString("second.html"));
        QCOMPARE(common::helpPage(99), QString("index.html"));
        common::HelpWindow& help = common::showHelp(7);
        QCOMPARE(help.windowTitle(), QString("Kit Help"));
        QVERIFY(help.browser->toPlainText().contains("Second topic"));
        // A missing page says which one and where it was looked for.
        help.showContext(1);
        QVERIFY(help.browser->toPlainText().contains("index.html"));
        help.hide();
        common::setHelpFolder(QString());
    }

    // Any chosen name not ending in ".xlsx" gets it; the content is always a workbook.
    void saveDialogAppendsXlsx_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("old extension kept and xlsx added") << "/d/report.xls"
                                                           << "/d/report.xls.xlsx";
        QTest::newRow("no extension") << "/d/report"
                                      << "/d/report.xlsx";
        QTest::newRow("xlsx in capitals") << "/d/REPORT.XLSX"
                                          << "/d/REPORT.XLSX";
        QTest::newRow("xlsx") << "/d/report.xlsx"
                              << "/d/report.xlsx";
    }
    void saveDialogAppendsXlsx() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        common::setSaveDialogFunction([&](const common::SaveDialogOptions&) { return std::optional(typed); });
        QCOMPARE(
            common::askSaveFileName({"Save to file", "Tesk9_Report.xlsx", "Excel workbook (*.xlsx)", "xlsx"}),
            std::optional(chosen));
    }

    // The replace question is asked about the name that will be written, once, after the suffix
    // is added; No ends like cancel. Files in a scratch folder; "typed" is what the dialog gives.
    void replaceQuestionNamesTheFinalFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("asked");  // empty: no question
        QTest::addColumn<QString>("chosen"); // empty: nothing to write
        QTest::newRow("suffix added, that file exists, Yes")
            << "rep.xls"
            << "xlsx" << QStringList{"rep.xls.xlsx"} << true << "rep.xls.xlsx"
            << "rep.xls.xlsx";
        QTest::newRow("suffix added, that file exists, No")
            << "rep.xls"
            << "xlsx" << QStringList{"rep.xls.xlsx"} << false << "rep.xls.xlsx"
            << "";
        QTest::newRow("only the typed name exists: no question")
            << "rep.xls"
            << "xlsx" << QStringList{"rep.xls"} << true << ""
            << "rep.xls.xlsx";
        QTest::newRow("data file name with another extension")
            << "name.txt"
            << "inv" << QStringList{"name.txt", "name.txt.inv"} << false << "name.txt.inv"
            << "";
        QTest::newRow("suffix typed, file exists") << "rep.xlsx"
                                                   << "xlsx" << QStringList{"rep.xlsx"} << true << "rep.xlsx"
                                                   << "rep.xlsx";
        QTest::newRow("new file: no question") << "new"
                                               << "xlsx" << QStringList{} << true << ""
                                               << "new.xlsx";
        QTest::newRow("no suffix asked for, file exists") << "plain"
                                                          << "" << QStringList{"plain"} << true << "plain"
                                                          << "plain";
    }
    void replaceQuestionNamesTheFinalFile() {
        QFETCH(QString, typed);
        QFETCH(QString, suffix);
        QFETCH(QStringList, existing);
        QFETCH(bool, replace);
        QFETCH(QString, asked);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& name : existing) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        common::setSaveDialogFunction(
            [&](const common::SaveDialogOptions&) { return std::optional(folder.filePath(typed)); });
        seams->replace = replace;
        const auto result = common::askSaveFileName({"Save to file", "x", "", suffix});
        QCOMPARE(seams->replaceQuestions,
                 asked.isEmpty() ? QStringList{} : QStringList{folder.filePath(asked)});
        QCOMPARE(result, chosen.isEmpty() ? std::nullopt : std::optional(folder.filePath(chosen)));
        QVERIFY(seams->messages.isEmpty());
    }

    // The real dialog asks nothing itself: "rep.xls" typed where both "rep.xls" and
    // "rep.xls.xlsx" exist gives one question, about "rep.xls.xlsx".
    void realDialogLeavesTheQuestionToTheFinalName() {
        common::setSaveDialogFunction({});
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString name : {"rep.xls", "rep.xls.xlsx"}) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        bool typed = false;
        QStringList boxesOfTheDialog;
        int polls = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (++polls > 250) {
                // Nothing may block the test: whatever is still open is cancelled.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxesOfTheDialog << box->text();
                box->reject();
                return;
            }
            if (typed) return;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                if (!name) return;
                typed = true;
                dialog->setDirectory(folder.path());
                name->setText("rep.xls");
                // Queued: a question the dialog asked in accept() is seen by the next poll.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        poll.start();
        const auto chosen =
            common::askSaveFileName({"Save to file", "Report.xlsx", "Excel workbook (*.xlsx)", "xlsx"});
        poll.stop();
        QVERIFY(typed);
        QCOMPARE(boxesOfTheDialog, QStringList{});
        QCOMPARE(seams->replaceQuestions, QStringList{folder.filePath("rep.xls.xlsx")});
        QCOMPARE(chosen, std::optional(folder.filePath("rep.xls.xlsx")));
    }

    void openDialogSeam() {
        QList<common::OpenDialogOptions> asked;
        common::setOpenDialogFunction([&](const common::OpenDialogOptions& o) -> std::optional<QString> {
            asked.append(o);
            return std::nullopt;
        });
        QVERIFY(!common::getOpenFileName({"Open", "Vessel insulation file (*.inv);;All files (*)"}));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QString("Open"));
        QCOMPARE(asked[0].filter, QString("Vessel insulation file (*.inv);;All files (*)"));
    }

    void openWithDesktopSeamRecords() {
        QStringList opened;
        common::setOpenWithDesktopFunction([&](const QString& path) {
            opened << path;
            return true;
        });
        QVERIFY(common::openWithDesktop("/some/For Soft.html"));
        QCOMPARE(opened, QStringList{"/some/For Soft.html"});
    }

    void openWithDesktopNamesAMissingFile() {
        const QString missing = scratch.filePath("For Soft.html");
        QVERIFY(!common::openWithDesktop(missing));
        QCOMPARE(seams->messages.size(), 1);
        QVERIFY(seams->messages[0].text.contains(QDir::toNativeSeparators(missing)));
        QCOMPARE(seams->messages[0].title, QString("Error"));
    }

    // The outer geometry in twips as plain number texts; a minimised frame writes nothing.
    // A window's table makes its controls: each kept in its member under its control name, in its
    // frame, at its place in twips by the one rounding rule, with its caption and look.
    void tableBuildsTheWindow() {
        KitWindow w;
        common::ControlLook look;
        look.font = common::verdana(9, false);
        look.frameFont = common::verdana(9, true);
        look.buttonFont = common::verdana(12, true);
        common::buildControls<KitWindow, int>(w, kKitTable, look);

        const QList<QWidget*> members{w.Frame1, w.Text1, w.Label2, w.Label3, w.Text8, w.Combo1, w.Command1};
        const QStringList names{"Frame1", "Text1", "Label2", "Label3", "Text8", "Combo1", "Command1"};
        for (int i = 0; i < members.size(); ++i) {
            QVERIFY2(members[i], qPrintable(names[i]));
            QCOMPARE(members[i]->objectName(), names[i]);
        }
        QCOMPARE(w.Text1->parentWidget(), w.Frame1);
        QCOMPARE(w.Combo1->parentWidget(), &w);
        // 1800 twips is 120 px, 840 is 56, 960 is 64, 300 is 20; 90 twips rounds to 6 px.
        QCOMPARE(w.Text1->geometry(), QRect(120, 56, 64, 20));
        QCOMPARE(w.Frame1->geometry(), QRect(8, 6, 400, 160));
        QCOMPARE(w.Label2->geometry(), w.Text1->geometry());
        QVERIFY(w.Label2->isHidden());
        QCOMPARE(w.Label2->text(), QString("Unknown"));
        QVERIFY(w.Text8->isHidden());
        auto* caption = w.Frame1->findChild<QLabel*>("Text1Caption");
        QVERIFY(caption);
        QCOMPARE(caption->text(), QString("Wh [kW/K] ="));
        QCOMPARE(caption->geometry().right() + 1 + 6, w.Text1->x());
        QCOMPARE(w.Command1->text(), QString("Calculation"));
        QVERIFY(w.Command1->font().bold());
        QVERIFY(w.Frame1->font().bold());
        QVERIFY(!w.Text1->font().bold()); // children of a bold-titled frame keep the window's font
        QCOMPARE(w.Text1->alignment(), Qt::AlignCenter);
        QCOMPARE(w.Label3->frameStyle(), QFrame::Box | QFrame::Plain);
    }

    // The look's options reach the rows: borderless boxes, coloured captions that wrap; rows
    // outside a frame stand in the given client area, also for a row kept in a plain struct.
    void lookOptionsAndClientArea() {
        KitWindow w;
        auto* client = new QWidget(&w);
        common::ControlLook look;
        look.entryFrame = false;
        look.captionColour = QColor(0, 0, 128);
        look.captionWordWrap = true;
        common::buildControls<KitWindow, int>(w, kKitTable, look, client);
        QCOMPARE(w.Combo1->parentWidget(), client);
        QCOMPARE(w.Text1->parentWidget(), w.Frame1);
        QVERIFY(!w.Text1->hasFrame());
        auto* caption = w.Frame1->findChild<QLabel*>("Text1Caption");
        QVERIFY(caption);
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(caption->wordWrap());

        KitCells cells;
        common::buildControls<KitCells, common::NoData>(cells, kKitCells, {}, client);
        QVERIFY(cells.caption && cells.box);
        QCOMPARE(cells.caption->parentWidget(), client);
        QCOMPARE(cells.box->objectName(), QString("Text10"));
        QCOMPARE(cells.box->geometry(), QRect(90, 28, 64, 18));
        QVERIFY(cells.box->hasFrame());
        QVERIFY(!cells.caption->wordWrap());
    }

    // Reading a control back goes through the index its window's table filled: a window owned by
    // this one with a control of the same name (a dialog over its opener) is not confused with it,
    // and a caption that no member keeps is not found.
    void controlsAreReadThroughTheIndex() {
        KitWindow w;
        const common::ControlIndex controls = common::buildControls<KitWindow, int>(w, kKitTable, {});
        KitWindow owned;
        const common::ControlIndex ownedControls =
            common::buildControls<KitWindow, int>(owned, kKitTable, {});
        owned.setParent(&w, Qt::Dialog);
        owned.Label3->setText("owned");
        w.Label3->setText("12.5");
        w.Combo1->addItems({"Steam", "R22"});
        w.Combo1->setCurrentIndex(1);

        QCOMPARE(common::controlOf(controls, "Label3"), static_cast<QWidget*>(w.Label3));
        QCOMPARE(common::controlOf(ownedControls, "Label3"), static_cast<QWidget*>(owned.Label3));
        QCOMPARE(common::shownText(common::controlOf(controls, "Label3")), QString("12.5"));
        QCOMPARE(common::shownText(common::controlOf(controls, "Combo1")), QString("R22"));
        QCOMPARE(common::shownText(common::controlOf(controls, "Text1")), QString());
        QCOMPARE(common::controlOf(controls, "Text1Caption"), nullptr);
        QCOMPARE(common::controlOf(controls, "Label99"), nullptr);
        QCOMPARE(common::shownText(nullptr), QString());
    }

    // A window built from several tables keeps one index: each table's controls are found, and
    // where two tables name a control alike the first one built stays.
    void oneIndexForSeveralTables() {
        KitWindow w;
        KitCells cells;
        auto* client = new QWidget(&w);
        common::ControlIndex controls = common::buildControls<KitWindow, int>(w, kKitTable, {});
        controls.add(common::buildControls<KitCells, common::NoData>(cells, kKitCells, {}, client));
        QCOMPARE(common::controlOf(controls, "Label3"), static_cast<QWidget*>(w.Label3));
        QCOMPARE(common::controlOf(controls, "Text10"), static_cast<QWidget*>(cells.box));
        KitWindow again;
        controls.add(common::buildControls<KitWindow, int>(again, kKitTable, {}));
        QCOMPARE(common::controlOf(controls, "Label3"), static_cast<QWidget*>(w.Label3));
    }

    // Results go into the controls their table names, through the window's index: a window owned
    // by this one with controls of the same names keeps its texts. A name the index lacks (or a
    // caption no member keeps) is found by the tables' check; a result left unsolved empties its
    // labels; a row without a pattern shows the plain text.
    void resultsAreWrittenThroughTheIndex() {
        KitWindow w;
        const common::ControlIndex controls = common::buildControls<KitWindow, int>(w, kKitTable, {});
        KitWindow owned;
        common::buildControls<KitWindow, int>(owned, kKitTable, {});
        owned.setParent(&w, Qt::Dialog);
        owned.Label3->setText("owned");

        QLocale::setDefault(QLocale(QLocale::German));
        common::showResults(controls, kKitResults, KitResult{.Q_kW = 12.34, .T_degC = 5});
        QLocale::setDefault(QLocale::c());
        QCOMPARE(w.Label3->text(), QString("12,3"));
        QCOMPARE(w.Text8->text(), QString("5,00"));
        QCOMPARE(owned.Label3->text(), QString("owned"));
        QVERIFY(owned.Text8->text().isEmpty());
        QVERIFY(common::missingResultControls(controls, kKitResults).empty());

        const auto misnamed =
            std::to_array<common::ResultRow<KitResult>>({{"Label99", "0.0", &KitResult::Q_kW},
                                                         {"Text1Caption", "0.0", &KitResult::Q_kW},
                                                         {"Label3", "", &KitResult::Q_kW}});
        const std::vector<std::string_view> missing = common::missingResultControls(controls, misnamed);
        QCOMPARE(missing, (std::vector<std::string_view>{"Label99", "Text1Caption"}));

        common::showResults(controls, std::span(misnamed).last(1),
                            KitResult{.Q_kW = 1131.3000000000002, .T_degC = 5});
        QCOMPARE(w.Label3->text(), QString("1131.3"));
        common::showResults(controls, kKitResults, KitResult{.Q_kW = 12.34, .T_degC = 5},
                            common::Shown::Unsolved);
        QVERIFY(w.Label3->text().isEmpty());
        QVERIFY(w.Text8->text().isEmpty());
    }

    // A list's Click runs once for each pick by the user, changed or not, and for each change by the
    // program; a pick by the keyboard signals both a change and a pick.
    void listClickRunsOncePerPick_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("runs");
        QTest::newRow("user picks another entry") << "key down" << 1;
        QTest::newRow("user picks the entry shown") << "activate shown" << 1;
        QTest::newRow("program chooses another entry") << "set 2" << 1;
        QTest::newRow("program chooses the entry shown") << "set 0" << 0;
        QTest::newRow("user picks twice, one turn apart") << "key down, turn, key down" << 2;
    }
    void listClickRunsOncePerPick() {
        QFETCH(QString, how);
        QFETCH(int, runs);
        KitWindow w;
        common::buildControls<KitWindow, int>(w, kKitTable, {});
        w.Combo1->addItems({"Steam", "R22", "R134a"});
        w.Combo1->setCurrentIndex(0);
        int clicks = 0;
        common::connectListClick(w.Combo1, &w, [&clicks] { ++clicks; });
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Combo1->setFocus();
        for (const QString& step : how.split(", ")) {
            if (step == "key down") QTest::keyClick(w.Combo1, Qt::Key_Down);
            if (step == "activate shown") emit w.Combo1->activated(w.Combo1->currentIndex());
            if (step.startsWith("set ")) w.Combo1->setCurrentIndex(step.mid(4).toInt());
            if (step == "turn") QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        QCOMPARE(clicks, runs);
    }

    void windowPlacementInTwips() {
        const QString app = "KitPlacementTest";
        QSettings(common::kSettingsOrganisation, app).clear();
        QMainWindow frame;
        frame.setGeometry(100, 80, 1024, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        common::writeWindowPlacement(app, &frame);
        const QRect outer = frame.frameGeometry();
        {
            QSettings settings(common::kSettingsOrganisation, app);
            QVERIFY(settings.fileName().startsWith(
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
            settings.beginGroup("Settings");
            QCOMPARE(settings.value("MainLeft").toString(), QString::number(outer.left() * 15));
            QCOMPARE(settings.value("MainTop").toString(), QString::number(outer.top() * 15));
            QCOMPARE(settings.value("MainWidth").toString(), QString::number(outer.width() * 15));
            QCOMPARE(settings.value("MainHeight").toString(), QString::number(outer.height() * 15));
            QVERIFY(!settings.value("MainWidth").toString().contains(QRegularExpression("[^0-9-]")));
        }
        QSettings(common::kSettingsOrganisation, app).clear();
        frame.showMinimized();
        QTRY_VERIFY(frame.isMinimized());
        common::writeWindowPlacement(app, &frame);
        QVERIFY(QSettings(common::kSettingsOrganisation, app).allKeys().isEmpty());
    }
};

WINDOW_TEST_MAIN(TestWindowKit)
#include "test_window_kit.moc"
