// Shared fixture of the condenser and evaporator flow-rate windows' tests: the twin windows'
// controls by role, the steps a test takes through them, and the checks both windows pass. Each
// window's test file holds its own rows.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace phase_change_flow {

enum class Mode { Condenser, Evaporator };

// One window's controls by role, and the result labels of the window that opens it.
struct Names {
    const char* phaseT; // Tcon / Teva in the condenser or evaporator window
    const char* Q;      // heat duty there
    const char* pcList;
    const char* pcCalculation;
    const char* hvBox;
    const char* hlBox;
    const char* hv;
    const char* hl;
    const char* p;
    const char* T;
    const char* pcM;
    const char* spList;
    const char* spCalculation;
    const char* pressure;
    const char* rhoBox;
    const char* cpBox;
    const char* rho;
    const char* cp;
    const char* M;
    const char* V;
    const char* excel;
    const char* clear;
    const char* testData;
    const char* back;
    const char* close;
};

const Names& names(Mode mode);

// The condenser or evaporator window that opens the flow-rate window.
QDialog& resultsWindow(Mode mode);
// The flow-rate window over a calculated operating point, shown and active. Its opener is open and
// owns it, as "Next" leaves them.
QDialog& open(Mode mode);
void flushDiscarded();

QWidget* child(QWidget& window, const char* name);
template <class W> W* child(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
}
QString textOf(QWidget& window, const char* name);
bool shown(QWidget& window, const char* name);
// "Label13=100.0" entries: captions of the condenser or evaporator window's result labels.
void setResults(Mode mode, const QStringList& entries);
// "Text25=1" entries: typed into the window's boxes (a complete exponent form is pasted).
void enter(QWidget& window, const QStringList& entries);
void click(QWidget& window, const char* name);
void choose(QWidget& window, const char* list, int index);
QStringList listTexts(QWidget& window, const char* list);
QString focusName();
// Opens the list's drop-down and clicks an entry with the mouse, as a user picks one.
void pickWithMouse(QComboBox* list, int index);

inline const QString kInputAll = QStringLiteral("Please input all values!");
inline const QString kNoSolution = QStringLiteral("There is no solution");

inline constexpr int kYourDataFluid = 10;
inline constexpr int kYourDataPhaseChange = 6;

// The checks both windows pass; a window's test class adds the rows of the data-driven ones.
class PhaseChangeFlowTests : public QObject {
    Q_OBJECT
  public:
    explicit PhaseChangeFlowTests(Mode mode) : mode_(mode) {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensWithFirstEntriesAndNoResults();
    void controlsInTheirPlaces();
    void phaseChangeCalculation();
    void singlePhaseCalculation();
    void yourDataSelection();
    void reChoosingTheSameFluid();
    void listsFitTheirLongestEntry();
    void frameChildrenInsideTheLine();
    void completenessCheck();
    void excelChecksBothFrames();
    void reportCells();
    void testDataAndClear();
    void closeAndBack();
    void tabEndsWithTheButtonsFromTheTop();
    void closeFromNextClosesTheOpener();
    void noFiniteResult();
    void reChoosingTheSameFluid_data();

  private:
    Mode mode_;
};

} // namespace phase_change_flow
