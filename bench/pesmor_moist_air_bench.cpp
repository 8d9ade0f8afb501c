// Wet bulb from (p, tdb, RH): x, h, dew point and the wet-bulb search, over p = 1 bar, tdb 0..60 degC
// step 10, RH 10..90 % step 20, at option 0's tolerance. Our path against the same work written out
// term by term (std::pow per term, unguarded loop); the program prints the ratio of the two rates.
// Run: build/bench/pesmor_moist_air_bench [--benchmark_repetitions=5]
#include "pesmor/engine/moist_air_state.h"
#include "properties/moist_air.h"
#include "properties/wet_bulb.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kGoalRatio = 3.5;
constexpr double kTolerance = 1e-10; // kJ/kg, option 0

struct AirState {
    double p, tdb, RH;
};

std::vector<AirState> States() {
    std::vector<AirState> states;
    for (int tdb = 0; tdb <= 60; tdb += 10) {
        for (int RH = 10; RH <= 90; RH += 20) {
            states.push_back({.p = 1.0, .tdb = double(tdb), .RH = double(RH)});
        }
    }
    return states;
}

// The routines and the search written literally, one std::pow per term.
namespace literal {

double pvsateis(double t) {
    if (t < 0) {
        return std::exp(-5.101152 + 0.07729193 * t - 0.002017579 * std::pow(t, 2) -
                        0.0002065871 * std::pow(t, 3) - 1.12064e-05 * std::pow(t, 4) -
                        2.733306e-07 * std::pow(t, 5) - 2.465132e-09 * std::pow(t, 6));
    }
    return std::exp(-5.098158 + 0.07261845 * t - 0.0002974345 * std::pow(t, 2) +
                    1.096061e-06 * std::pow(t, 3) - 3.381446e-09 * std::pow(t, 4) +
                    7.363934e-12 * std::pow(t, 5) - 7.789316e-15 * std::pow(t, 6));
}

double AbsoluteHumidity(double t, double RH, double p) {
    const double ps = pvsateis(t);
    return 0.62198 * (RH / 100) * ps / (p - (RH / 100) * ps);
}

double Enthalpy(double t, double x) {
    return (1.0029 + 5.4e-05 * t) * t + x * (2500.84 + (1.856 + 0.0002 * t) * t);
}

double DewPoint(double pv) {
    const double L = std::log(pv);
    if (pv < 0.0061) {
        return 0.02269088 * std::pow(L, 6) + 0.9304916 * std::pow(L, 5) + 15.77327 * std::pow(L, 4) +
               141.4955 * std::pow(L, 3) + 709.0106 * std::pow(L, 2) + 1895.048 * L + 2133.115;
    }
    return 5.51819e-05 * std::pow(L, 6) + 0.00128514 * std::pow(L, 5) + 0.0178628 * std::pow(L, 4) +
           0.21188 * std::pow(L, 3) + 2.39768 * std::pow(L, 2) + 27.9482 * L + 99.6343;
}

double WetBulb(double p, double tdb, double RH) {
    const double x = AbsoluteHumidity(tdb, RH, p);
    const double h = Enthalpy(tdb, x);
    const double tdp = RH == 0 ? -273 : DewPoint(p * x / (0.62198 + x));
    auto e = [&](double t) { return Enthalpy(t, AbsoluteHumidity(t, 100, p)) - h; };
    double a = tdp;
    double G = tdb;
    const double d0 = e(a);
    const double d9 = e(G);
    double M = 0;
    double r = 0;
    do {
        M = a - d0 * (G - a) / (d9 - d0);
        r = e(M);
        if (r > 0) {
            G = M;
        } else {
            a = M;
        }
    } while (!(std::fabs(r) < kTolerance));
    return M;
}

} // namespace literal

// Our path as Pesmor's option 0 runs it: the Illinois step where the tolerance settles the shown
// wet bulb, the specified sequence elsewhere.
double OurWetBulb(double p, double tdb, double RH) {
    const double x = properties::AbsoluteHumidity(tdb, RH, p);
    const double h = properties::Enthalpy(tdb, x);
    const double tdp = RH == 0 ? -273 : properties::DewPoint(p * x / (properties::kMolarMassRatio + x));
    return pesmor::WetBulbOption0(p, tdb, h, tdp).twb;
}

// The specified fixed-fraction sequence with its guards, as Brumel and Pesmor's options 2 to 4 run it.
double SpecifiedWetBulb(double p, double tdb, double RH) {
    const double x = properties::AbsoluteHumidity(tdb, RH, p);
    const double h = properties::Enthalpy(tdb, x);
    const double tdp = RH == 0 ? -273 : properties::DewPoint(p * x / (properties::kMolarMassRatio + x));
    return properties::WetBulbIteration(p, tdb, h, tdp, kTolerance,
                                        properties::BeyondSaturation::WetBulbIsDryBulb)
        .twb;
}

template <double (*WetBulb)(double, double, double)> void BM_WetBulb(benchmark::State& state) {
    const std::vector<AirState> states = States();
    for (auto _ : state) {
        for (const AirState& s : states) {
            benchmark::DoNotOptimize(WetBulb(s.p, s.tdb, s.RH));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(states.size()));
}
BENCHMARK_TEMPLATE(BM_WetBulb, OurWetBulb)->Name("BM_WetBulbOurs");
BENCHMARK_TEMPLATE(BM_WetBulb, SpecifiedWetBulb)->Name("BM_WetBulbSpecifiedSequence");
BENCHMARK_TEMPLATE(BM_WetBulb, literal::WetBulb)->Name("BM_WetBulbLiteral");

// Console output as usual; keeps each benchmark's wet-bulb calls per second (the median when repeated).
class RateReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> rates;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("items_per_second");
            if (it == run.counters.end()) continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                medians.insert(name);
                rates[name] = it->second;
            } else if (medians.count(name) == 0) {
                rates[name] = it->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::set<std::string> medians;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ref = reporter.rates.find("BM_WetBulbLiteral");
    if (ref == reporter.rates.end() || !(ref->second > 0)) return 0;
    std::printf("Wet-bulb calls per second, literal form: %.3g\n", ref->second);
    const auto specified = reporter.rates.find("BM_WetBulbSpecifiedSequence");
    if (specified != reporter.rates.end()) {
        std::printf("Specified sequence: %.3g calls/s, %.2f x the literal form\n", specified->second,
                    specified->second / ref->second);
    }
    const auto ours = reporter.rates.find("BM_WetBulbOurs");
    if (ours != reporter.rates.end()) {
        const double ratio = ours->second / ref->second;
        std::printf("Ours (option 0 path): %.3g calls/s, %.2f x the literal form, goal %.1f: %s\n",
                    ours->second, ratio, kGoalRatio, ratio >= kGoalRatio ? "reached" : "not reached");
    }
    return 0;
}
