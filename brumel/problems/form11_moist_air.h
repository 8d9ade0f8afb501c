// The moist-air calculator Form11: never shown, so a plain object without a widget. Callers write
// the pressure, the dry bulb and a second property as texts, call Pesmor and read the air state
// back as texts in the calculator's display formats.
#pragma once

#include "brumel/problems/engine/air_state.h"

#include <QString>

namespace brumel {

class Form11 {
  public:
    QString Text2; // in: pressure [bar]
    QString Text3; // in: dry bulb [oC]
    QString Text4; // in: RH [%] (option 3), wet bulb [oC] (option 1) or enthalpy [kJ/kg] (option 2)

    QString Text9;  // out: wet bulb [oC], "###0.00"
    QString Text11; // out: absolute humidity [kg/kg], "##0.00000"
    QString Text13; // out: enthalpy [kJ/kg dry air], "####0.0000"
    QString Text15; // out: relative humidity [%], "##0.0"

    // False, and the outputs untouched, when an input is not a number or the state has no
    // solution; the windows then say "There is no solution".
    bool Pesmor(AirStateOption option);

    // Leaves the calculator holding a state worked out by a problem calculation: the three
    // inputs as written and the state in the display formats.
    void hold(const QString& p, const QString& tdb, const QString& second, const AirState& state);

  private:
    void show(const AirState& state);
};

} // namespace brumel
