// Orvane's single-instance windows, addressed by name: created on first use, fresh after discard.
#pragma once

namespace orvane {

class MDIForm1;
class Form5;
class Form10;
class Form11;
class Form8;
class Form6;
class Form7;
class Form2;
class Form3;
class Form9;
class Form13;

MDIForm1& mdiForm1();
Form5& form5();
Form10& form10();
Form11& form11();
Form8& form8();
Form6& form6();
Form7& form7();
Form2& form2();
Form3& form3();
Form9& form9();
Form13& form13();

// Existing instance or nullptr; discard releases it so the next use creates it afresh.
Form5* existingForm5();
Form10* existingForm10();
Form11* existingForm11();
Form8* existingForm8();
Form6* existingForm6();
Form7* existingForm7();
Form2* existingForm2();
Form3* existingForm3();
Form9* existingForm9();
Form13* existingForm13();
void discardForm5();
void discardForm10();
void discardForm11();
void discardForm8();
void discardForm6();
void discardForm7();
void discardForm2();
void discardForm3();
void discardForm9();
void discardForm13();

} // namespace orvane
