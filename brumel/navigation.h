// Hand-overs between Brumel's windows: the navigation buttons of the tower-type window and of
// the eight problem windows.
#pragma once

class QMdiSubWindow;

namespace brumel {

// Every navigation target sits at the top left of the main window's area with this size.
inline constexpr int kChildWidthTwips = 14100;
inline constexpr int kChildHeightTwips = 9300;

// The order of the three steps of opening a window, as each button does it.
enum class OpenOrder { ShowFocusMove, ShowMoveFocus };

// Shows `window` (it is created already), gives it the focus and places it.
void openWindow(QMdiSubWindow& window, OpenOrder order);

// "CALCULATE" of the tower-type window: Problem 1 of the chosen tower type.
void openProblem1();

class Form1;
class ProblemWindow;

// A CALCULATE or an input change in `window` makes the results of every later window of its
// chain stale: their next-problem buttons are disabled until they are calculated again.
void outdateLaterProblems(const ProblemWindow& window);

// Connects the navigation buttons of a window as it is created.
void connectNavigation(Form1& window);
void connectNavigation(ProblemWindow& window);

} // namespace brumel
