// Brumel's single-instance windows, addressed by name: created hidden on first use, visible only
// when shown.
#pragma once

#include <QString>

namespace brumel {

class frmMain;
class Form1;
class Form5;
class Form2;
class Form10;
class Form3;
class Form8;
class Form6;
class Form9;
class Form4;
class Form11;

// The activation hint of the windows that take a water flow rate.
inline constexpr const char* kFlowRateHint =
    "Recommended water mass flow rate is 0 - 200 [kg/s] with accuracy +/- 2%";

frmMain& mainWindow();
Form1& form1();
Form5& form5();
Form2& form2();
Form10& form10();
Form3& form3();
Form8& form8();
Form6& form6();
Form9& form9();
Form4& form4();
// The hidden moist-air calculator, created on first use and kept until discardAllWindows().
Form11& form11();

frmMain* existingMainWindow();
Form1* existingForm1();
Form5* existingForm5();
Form2* existingForm2();
Form10* existingForm10();
Form3* existingForm3();
Form8* existingForm8();
Form6* existingForm6();
Form9* existingForm9();
Form4* existingForm4();

// Discards every window, the main window last (tests start each case afresh).
void discardAllWindows();

// The status line of the main window.
void setStatusText(const QString& text);
QString statusText();

} // namespace brumel
