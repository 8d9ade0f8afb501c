// Each test function runs as its own process in fresh folders of its own: two functions of one
// program find their home, data, settings, cache, runtime and temporary folders apart, each in the
// folder named after the entry (<program>.<function>), empty at its start.
#include "tests/common/window_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The folders under HOME that a fresh run starts with.
const QStringList kFreshFolders = {"cache", "config", "data", "runtime", "tmp"};

// Fails where a folder the test writes to lies outside the entry's own folder or holds what an
// earlier run left; then leaves a file there for the next run to miss.
void checkOwnFreshFolders() {
    const QString home = QDir::homePath();
    const QString own = QCoreApplication::applicationName() + "." + QTest::currentTestFunction();
    QCOMPARE(QFileInfo(home).fileName(), own);
    QDir homeDir(home);
    QCOMPARE(homeDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             kFreshFolders);
    for (const QString& folder : kFreshFolders)
        QVERIFY2(
            QDir(homeDir.filePath(folder)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            qPrintable(folder));

    for (const bool testMode : {false, true}) {
        QStandardPaths::setTestModeEnabled(testMode);
        for (const auto location : {QStandardPaths::AppLocalDataLocation, QStandardPaths::AppConfigLocation,
                                    QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
            const QString path = QStandardPaths::writableLocation(location);
            QVERIFY2(path.startsWith(home + "/"), qPrintable(path));
        }
    }
    // Where a QTemporaryDir or QTemporaryFile goes.
    QCOMPARE(QDir::tempPath(), homeDir.filePath("tmp"));

    const QString workingFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QStandardPaths::setTestModeEnabled(false);
    QVERIFY(QDir().mkpath(workingFolder));
    QFile leftOver(workingFolder + "/Report.xlsx");
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
}

} // namespace

class TestFolders : public QObject {
    Q_OBJECT

  private slots:
    void firstFunctionWorksInItsOwnFolders() { checkOwnFreshFolders(); }
    void secondFunctionWorksInItsOwnFolders() { checkOwnFreshFolders(); }
};

WINDOW_TEST_MAIN(TestFolders)
#include "test_test_folders.moc"
