// The window kit and the shared seams: twips, Escape, help window, save and open dialogs,
// opening with the desktop, and the window's place in the settings.
#include "common/ui/desktop.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/help_window.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_placement.h"
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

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

    void centredOnTheScreen() {
        QWidget window;
        window.resize(200, 100);
        common::centreOnScreen(&window);
        QCOMPARE(window.geometry().center(), window.screen()->availableGeometry().center());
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
