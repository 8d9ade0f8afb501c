// Lisket's single-instance windows, addressed by name: created on first use, fresh after discard
// (all in lisket_app.cpp).
#pragma once

namespace lisket {

class MDIForm1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form7;

MDIForm1& mdiForm1();
MDIForm1* existingMdiForm1();
void discardMdiForm1();

// Vessel and multiple-pipes windows.
Form2& form2();
Form2* existingForm2();
void discardForm2();
Form4& form4();
Form4* existingForm4();
void discardForm4();

Form3& form3();
Form3* existingForm3();
void discardForm3();

// The table worker: no widget, created by the first diagram and kept for the run.
Form5& form5();
Form5* existingForm5();
void discardForm5();

Form7& form7();
Form7* existingForm7();
void discardForm7();

} // namespace lisket
