// Condenser and evaporator operating points (capacity ratio Omega = 0) and the texts of their result labels.
#pragma once

#include "common/core/number_text.h"
#include "common/core/outcome.h"
#include "common/core/result_table.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::solver {

// Messages of the two windows' order checks on leaving a box.
inline constexpr std::string_view kTcInOrderMessage = "Tc,IN must be less than Tc,OUT";
inline constexpr std::string_view kTcOutOrderMessage = "Tc,OUT must be less than Tcon";
inline constexpr std::string_view kTevaOrderMessage = "Teva must be less than Th,OUT";
inline constexpr std::string_view kThOutOrderMessage = "Th,OUT must be less than Th,IN";

// ---- Condenser: the condensing fluid stays at Tcon, the cold fluid goes from Tc,in to Tc,out.

// PhaseChangeProblem of the condenser: the quantity sought.
enum class CondenserProblem : int { UA = 1, Wc = 2, Tcon = 3, TcIn = 4, TcOut = 5 };

// The five quantities as typed; the one sought is not read.
struct CondenserInputs {
    double tcon = 0.0;  // degC
    double wc = 0.0;    // kW/K
    double tcIn = 0.0;  // degC
    double tcOut = 0.0; // degC
    double ua = 0.0;    // kW/K
};

struct CondenserOperatingPoint {
    double tcon = 0.0; // degC
    double ua = 0.0;   // kW/K
    double q = 0.0;    // kW
    double ntu = 0.0;
    double omega = 0.0; // always 0
    double effectiveness = 0.0;
    double dTfluids = 0.0; // K: Q/UA, the log-mean of Tcon - Tc,in and Tcon - Tc,out
    double wc = 0.0;       // kW/K
    double tcIn = 0.0;     // degC
    double tcOut = 0.0;    // degC
    double tcAve = 0.0;    // degC
};

struct CondenserResult {
    std::optional<CondenserOperatingPoint> point; // set when solved
    common::Outcome<> outcome;
};

// The Calculation of the condenser window. The cold stream must lie below Tcon at both ends and be
// heated: problems 1 and 2 need Tc,in < Tc,out < Tcon, problem 3 Tc,in < Tc,out, problem 4
// Tc,out < Tcon, problem 5 Tc,in < Tcon; every given Wc and UA must be above 0. Problems 4 and 5 take
// Q from the effectiveness, Wc (1 - e^-NTU) (Tcon - Tc,in), so a tiny NTU still gives its duty.
// Otherwise, or where a result is not finite (problem 4 with an effectiveness that rounds to 1), Q is
// not above 0 in any problem (or has underflowed below the smallest normal double at a subnormal Wc
// or UA) or a temperature lies below absolute zero (problem 4 at a large NTU), "There is no solution".
CondenserResult SolveCondenser(CondenserProblem problem, const CondenserInputs& in);

// ---- Evaporator: the evaporating fluid stays at Teva, the hot fluid goes from Th,in to Th,out.

enum class EvaporatorProblem : int { UA = 1, Wh = 2, Teva = 3, ThIn = 4, ThOut = 5 };

struct EvaporatorInputs {
    double teva = 0.0;  // degC
    double wh = 0.0;    // kW/K
    double thIn = 0.0;  // degC
    double thOut = 0.0; // degC
    double ua = 0.0;    // kW/K
};

struct EvaporatorOperatingPoint {
    double wh = 0.0;    // kW/K
    double thIn = 0.0;  // degC
    double thOut = 0.0; // degC
    double thAve = 0.0; // degC
    double ua = 0.0;    // kW/K
    double q = 0.0;     // kW
    double ntu = 0.0;
    double omega = 0.0; // always 0
    double effectiveness = 0.0;
    double dTfluids = 0.0; // K: Q/UA, the log-mean of Th,in - Teva and Th,out - Teva
    double teva = 0.0;     // degC
};

struct EvaporatorResult {
    std::optional<EvaporatorOperatingPoint> point; // set when solved
    common::Outcome<> outcome;
};

// The Calculation of the evaporator window, the mirror of the condenser: the hot stream must lie
// above Teva at both ends and be cooled (problems 1 and 2: Teva < Th,out < Th,in; 3: Th,out < Th,in;
// 4: Teva < Th,out; 5: Teva < Th,in); every given Wh and UA must be above 0. Otherwise, or where a
// result is not finite, Q is not above 0 or a temperature lies below absolute zero (problem 3 at a
// small NTU), "There is no solution".
EvaporatorResult SolveEvaporator(EvaporatorProblem problem, const EvaporatorInputs& in);

// ---- Result tables: the label that shows each quantity of an operating point, and its pattern.

inline constexpr std::array<common::ResultRow<CondenserOperatingPoint>, 11> kCondenserResults{{
    {"Label13", "###0.0", &CondenserOperatingPoint::tcon},
    {"Label14", "#0.00", &CondenserOperatingPoint::ua},
    {"Label15", "###0.00", &CondenserOperatingPoint::q},
    {"Label16", "#0.000", &CondenserOperatingPoint::ntu},
    {"Label17", "0.0", &CondenserOperatingPoint::omega},
    {"Label18", "0.0000", &CondenserOperatingPoint::effectiveness},
    {"Label19", "###0.0", &CondenserOperatingPoint::dTfluids},
    {"Label20", "##0.00", &CondenserOperatingPoint::wc},
    {"Label21", "###0.0", &CondenserOperatingPoint::tcIn},
    {"Label22", "###0.0", &CondenserOperatingPoint::tcOut},
    {"Label23", "###0.0", &CondenserOperatingPoint::tcAve},
}};

inline constexpr std::array<common::ResultRow<EvaporatorOperatingPoint>, 11> kEvaporatorResults{{
    {"Label13", "##0.00", &EvaporatorOperatingPoint::wh},
    {"Label14", "###0.0", &EvaporatorOperatingPoint::thIn},
    {"Label15", "###0.0", &EvaporatorOperatingPoint::thOut},
    {"Label16", "###0.0", &EvaporatorOperatingPoint::thAve},
    {"Label17", "#0.00", &EvaporatorOperatingPoint::ua},
    {"Label18", "###0.00", &EvaporatorOperatingPoint::q},
    {"Label19", "#0.000", &EvaporatorOperatingPoint::ntu},
    {"Label20", "0.0", &EvaporatorOperatingPoint::omega},
    {"Label21", "0.0000", &EvaporatorOperatingPoint::effectiveness},
    {"Label22", "###0.0", &EvaporatorOperatingPoint::dTfluids},
    {"Label23", "###0.0", &EvaporatorOperatingPoint::teva},
}};

// ---- The quantity each problem seeks (problem P at P - 1), and each window's "Test data", the
// sought quantity's value included (written into its hidden box, never read).

inline constexpr std::array<double CondenserInputs::*, 5> kCondenserSought{
    &CondenserInputs::ua,   &CondenserInputs::wc,    &CondenserInputs::tcon,
    &CondenserInputs::tcIn, &CondenserInputs::tcOut,
};
inline constexpr CondenserInputs kCondenserTestData{
    .tcon = 45.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 40.0, .ua = 5.5};

inline constexpr std::array<double EvaporatorInputs::*, 5> kEvaporatorSought{
    &EvaporatorInputs::ua,   &EvaporatorInputs::wh,    &EvaporatorInputs::teva,
    &EvaporatorInputs::thIn, &EvaporatorInputs::thOut,
};
inline constexpr EvaporatorInputs kEvaporatorTestData{
    .teva = 3.0, .wh = 3.5, .thIn = 17.5, .thOut = 7.0, .ua = 4.5};

// ---- The condenser's Tc,out box on leaving, whose partner depends on the boxes shown: the message,
// or nothing when the value passes. The evaporator's order checks are its rows' (Teva not above Th,out,
// Th,out not above Th,in) with the messages above.

// Condenser Tc,out box [degC]. tcIn: the Tc,in box when shown (a blank one counts as 0), else nothing.
// tcon: the Tcon box when shown and numeric, else nothing. Equal values pass.
std::optional<std::string_view> CondenserTcOutOrderMessage(double tcOut, std::optional<double> tcIn,
                                                           std::optional<double> tcon);

} // namespace orvane::solver
