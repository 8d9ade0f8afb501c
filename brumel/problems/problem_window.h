// Base of the eight problem windows: a borderless child of the main window with its headings,
// its buttons, the next-problem button's enabling and an activation hook.
#pragma once

#include "brumel/problems/engine/tower_type.h"
#include "brumel/problems/result_tables.h"
#include "common/core/result_table.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/shown_results.h"
#include "common/ui/single_window.h"
#include "common/ui/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brumel {

// The place of a problem window's button in its bottom row, from its left edge in twips.
common::TwipsPlace problemButtonPlace(int leftTwips);

struct ProblemWindowLayout {
    const char* windowName; // "Form5"
    TowerType tower;
    int problem;                  // 1..4
    const char* heading;          // "Problem1: DETERMINATION OF PERFORMANCE INDICATORS"
    const char* headingName;      // control name of the heading label
    const char* towerHeadingName; // control name of "COUNTER FLOW" / "CROSS FLOW"
};

class ProblemWindow : public common::FrameChild {
    Q_OBJECT
  public:
    explicit ProblemWindow(const ProblemWindowLayout& layout, QWidget* parent = nullptr);

    const ProblemWindowLayout& layout() const { return layout_; }
    TowerType tower() const { return layout_.tower; }
    int problem() const { return layout_.problem; }

    // The window's "CALCULATE" button and its "GoTo Problem N" button (nullptr for Problem 4),
    // which starts disabled.
    void keepButtons(QPushButton* calculate, QPushButton* nextProblem);
    QPushButton* calculateButton() const { return calculate_; }
    // "GoTo Problem N": enabled by a successful calculation, disabled by any change of an input.
    void enableNextProblem();
    void disableNextProblem();
    QPushButton* nextProblemButton() const;

    // Run whenever the window becomes the area's active window (shown or clicked into).
    virtual void activated();

    // The client area where the window's frames and fields go.
    QWidget* client() const { return client_; }

    // The controls the window's table keeps, by name ("lbl2", "Text13", "l4"): results and reports
    // go through them (common::controlOf).
    const common::ControlIndex& controls() const { return controls_; }
    void keepControls(const common::ControlIndex& controls) { controls_.add(controls); }

    // A calculation that was not refused, through the window's tables: the fields written again from
    // the values as typed, then every part of the result, or empty texts where it did not solve.
    // A name the window's table lacks stops the program (common::showResultTexts).
    template <class Inputs, class Result>
    void showProblem(const ProblemTables<Inputs, Result>& tables, const Inputs& in, const Result& r) const {
        common::showResults(controls_, tables.fields, in);
        const common::Shown shown = shownWhen(r.solved());
        common::showResults(controls_, tables.result, r, shown);
        common::showResults(controls_, tables.inlet, r.inlet, shown);
        common::showResults(controls_, tables.outlet, r.outlet, shown);
        common::showResults(controls_, tables.indicators, r.indicators, shown);
    }

    // The keyboard order: the input fields top to bottom, then the buttons left to right. Tab
    // walks it round; the window opens with the focus in its first field.
    void keepKeyboardOrder(const std::vector<QWidget*>& fields, const std::vector<QWidget*>& buttons);
    QWidget* firstField() const { return firstField_; }
    // The input fields top to bottom, as the window's field rows list them.
    const std::vector<QLineEdit*>& inputFields() const { return inputFields_; }

  private:
    ProblemWindowLayout layout_;
    QWidget* client_ = nullptr;
    QPushButton* calculate_ = nullptr;
    common::ControlIndex controls_;
    QPushButton* nextProblem_ = nullptr;
    QWidget* firstField_ = nullptr;
    std::vector<QLineEdit*> inputFields_;
};

// Texts that several problem windows show.
inline constexpr char kMissingDataTitle[] = "Missing Data";
inline constexpr char kWaterOrderMessage[] =
    "Outlet water temperature must be less then inlet water temperature";
inline constexpr char kAirOrderMessage[] =
    "Ambient wet bulb temperature must be less then dry bulb temperature";

// The "There is no solution" box of a calculation; the window's next-problem button stays disabled.
void refuseNoSolution(ProblemWindow& window);
// The "Missing Data" box of a calculation that finds no number where it needs one.
void showMissingData();
// The same box; the window's next-problem button stays disabled.
void refuseMissingData(ProblemWindow& window);

// The wait notice of a running calculation: its label shown and painted with the hourglass pointer,
// both undone when the scope ends, whichever way it ends.
class WaitNotice {
  public:
    explicit WaitNotice(QLabel& label) : label_(label) {
        label_.show();
        label_.repaint();
    }
    ~WaitNotice() { label_.hide(); }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

  private:
    common::WaitCursor pointer_;
    QLabel& label_;
};

} // namespace brumel
