// The words of tests/common/window_shows.h: each form holds where the window shows what it says
// and fails where it does not, a control the window lacks included.
#include "tests/common/window_shows.h"
#include "tests/common/window_test_support.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// A window with a shown and a hidden label, a frame holding a label, a red box, a white box with
// the focus, a list, two controls of one name, and an owned dialog with a control of its own name.
struct ShownWindow : QWidget {
    // Every control is a child of this window and is deleted with it. The label lambda only names
    // a label. The box lambda also sets the box's Base palette colour, which the red: and white:
    // rows of expectation_data are checked against.
    ShownWindow() {
        setObjectName("ShownWindow");
        auto label = [this](const char* name, const char* text, QWidget* parent) {
            auto* l = new QLabel(text, parent);
            l->setObjectName(name);
            return l;
        };
        auto box = [this](const char* name, const char* text, const QColor& base) {
            auto* b = new QLineEdit(text, this);
            b->setObjectName(name);
            QPalette p = b->palette();
            p.setColor(QPalette::Base, base);
            b->setPalette(p);
            return b;
        };
        label("l8", "20.004", this);
        // Label32 keeps its text but is hidden, so "Label32=3.00" is expected to fail while
        // "-Label32" and "-Label32=3.00" hold.
        label("Label32", "3.00", this)->hide();
        auto* frame = new QGroupBox("Output", this);
        frame->setObjectName("Frame2");
        // The frame is hidden but l9 inside it is not, and the row "l9=13.69" expects l9 to count
        // as shown.
        frame->hide();
        label("l9", "13.69", frame);
        box("Text3", "", QColor(255, 0, 0));
        // Kept as a member so that expectation() can give this box the focus once the window is
        // active.
        text4 = box("Text4", "50", QColor(255, 255, 255));
        auto* list = new QComboBox(this);
        list->setObjectName("Combo1");
        list->addItems({"Steam", "R22"});
        // Index 1 is "R22", the entry that the row "Combo1=R22" expects the list to show.
        list->setCurrentIndex(1);
        // Two labels share the name Twice, so "Twice=a" is expected to fail and ownControl(w,
        // "Twice") to return nullptr.
        label("Twice", "a", this);
        label("Twice", "b", this);
        // The dialog is a separate window parented to this one, so its Label23 is expected not to
        // count as the window's own: "Label23=owned" fails and ownControl returns nullptr.
        auto* owned = new QDialog(this);
        label("Label23", "owned", owned);
    }
    QLineEdit* text4 = nullptr;
};

} // namespace

class TestWindowShows : public QObject {
    Q_OBJECT

  private slots:
    void expectation_data() {
        QTest::addColumn<QString>("expectation");
        QTest::addColumn<bool>("holds");
        QTest::newRow("label shows its text") << "l8=20.004" << true;
        QTest::newRow("label shows another text") << "l8=20.00" << false;
        QTest::newRow("text begins so") << "~l8=20.0" << true;
        QTest::newRow("text begins otherwise") << "~l8=20.1" << false;
        QTest::newRow("hidden label's text is not shown") << "Label32=3.00" << false;
        QTest::newRow("hidden label") << "-Label32" << true;
        QTest::newRow("shown label is not hidden") << "-l8" << false;
        QTest::newRow("hidden label holding its text") << "-Label32=3.00" << true;
        QTest::newRow("hidden label holding another text") << "-Label32=" << false;
        QTest::newRow("label in a hidden frame counts as shown") << "l9=13.69" << true;
        QTest::newRow("empty box") << "Text3=" << true;
        QTest::newRow("box text") << "Text4=50" << true;
        QTest::newRow("list shows its entry") << "Combo1=R22" << true;
        QTest::newRow("red box") << "red:Text3" << true;
        QTest::newRow("white box is not red") << "red:Text4" << false;
        QTest::newRow("white box") << "white:Text4" << true;
        QTest::newRow("colour of a label") << "red:l8" << false;
        QTest::newRow("focus") << "focus:Text4" << true;
        QTest::newRow("focus elsewhere") << "focus:Text3" << false;
        QTest::newRow("missing control") << "Label99=" << false;
        QTest::newRow("missing control hidden") << "-Label99" << false;
        QTest::newRow("misspelt name") << "L8=20.004" << false;
        QTest::newRow("control of an owned window") << "Label23=owned" << false;
        QTest::newRow("two controls of one name") << "Twice=a" << false;
        QTest::newRow("no text given") << "l8" << false;
    }
    // Each row builds a fresh window and checks one expectation, so rows cannot disturb each
    // other. A failing row must also yield a mismatch that starts with the expectation and ": ".
    void expectation() {
        QFETCH(QString, expectation);
        QFETCH(bool, holds);
        ShownWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The focus is set only after the window is active, so Text4 is the application's focus
        // widget when "focus:Text4" is checked.
        w.text4->setFocus();
        const QStringList mismatches = shownMismatches(w, {expectation});
        QCOMPARE(mismatches.isEmpty(), holds);
        if (!holds)
            QVERIFY2(mismatches.first().startsWith(expectation + ": "), qPrintable(mismatches.first()));
    }

    // ownControl is checked on a window that is never shown: it finds a uniquely named control of
    // the window itself and returns nullptr for a duplicate name or one held in an owned dialog.
    void ownControlIsTheWindowsOwn() {
        ShownWindow w;
        QCOMPARE(ownControl(w, "l8")->objectName(), QString("l8"));
        QCOMPARE(ownControl(w, "Label23"), nullptr);
        QCOMPARE(ownControl(w, "Twice"), nullptr);
    }
};

WINDOW_TEST_MAIN(TestWindowShows)
#include "test_window_shows.moc"
