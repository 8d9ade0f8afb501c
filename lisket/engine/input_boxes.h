// What the input boxes of the vessel and single-pipe windows hold, box by box as numbers: the
// members their entry rows name, the test data "Input test data" writes, and the calculations' inputs
// made from them. The multiple-pipes window's boxes are MultiplePipesInput's and PipeRunInput's own
// members.
#pragma once

#include "lisket/engine/multiple_pipes.h"
#include "lisket/engine/pipe_loss.h"
#include "lisket/engine/standard_pipe_size.h"
#include "lisket/engine/vessel_loss.h"

namespace lisket {

// The vessel window's twelve boxes: dimensions in m, temperatures in degC, k in W/(m K), thicknesses
// in mm.
struct VesselBoxes {
    double L = 0;
    double H = 0;
    double WD = 0; // width or diameter
    double T1 = 0;
    double Tout = 0;
    double k = 0;
    double e = 0;
    double WC = 0;
    double tins1 = 0;
    double tins2 = 0;
    double tins3 = 0;
    double tins4 = 0;
};

inline constexpr VesselBoxes kVesselTestData{.L = 1.2,
                                             .H = 1.8,
                                             .WD = 0.8,
                                             .T1 = 150,
                                             .Tout = 20,
                                             .k = 0.05,
                                             .e = 1,
                                             .WC = 1,
                                             .tins1 = 20,
                                             .tins2 = 50,
                                             .tins3 = 75,
                                             .tins4 = 100};

// The vessel calculation's input for `shape` (the dimension the shape hides stays 0).
constexpr VesselInput vesselInput(VesselShape shape, const VesselBoxes& b) {
    VesselInput in;
    in.shape = shape;
    in.size.L = shape != VesselShape::VerticalCylinder ? b.L : 0;
    in.size.H = shape != VesselShape::HorizontalCylinder ? b.H : 0;
    in.size.WD = b.WD;
    in.T1 = b.T1;
    in.Tout = b.Tout;
    in.k = b.k;
    in.e = b.e;
    in.WC = b.WC;
    in.tins = {b.tins1, b.tins2, b.tins3, b.tins4};
    return in;
}

// The single-pipe window's boxes: diameters and thicknesses in mm, temperatures in degC, k in
// W/(m K). D1 takes part in the checks only.
struct SinglePipeBoxes {
    double D1 = 0;
    double D2 = 0;
    double T1 = 0;
    double Tout = 0;
    double k = 0;
    double e = 0;
    double WC = 0;
    double tins1 = 0;
    double tins2 = 0;
    double tins3 = 0;
    double tins4 = 0;
    double tins5 = 0;
};

// "Input test data" picks this entry of the size list, which writes D1 and D2.
inline constexpr int kSinglePipeTestSize = 1; // "ND 20"
inline constexpr SinglePipeBoxes kSinglePipeTestData{.D1 = kStandardPipeSizes[kSinglePipeTestSize].D1_mm,
                                                     .D2 = kStandardPipeSizes[kSinglePipeTestSize].D2_mm,
                                                     .T1 = 143,
                                                     .Tout = 20,
                                                     .k = 0.07,
                                                     .e = 0.95,
                                                     .WC = 1,
                                                     .tins1 = 20,
                                                     .tins2 = 50,
                                                     .tins3 = 75,
                                                     .tins4 = 100,
                                                     .tins5 = 150};

constexpr SinglePipeInput singlePipeInput(const SinglePipeBoxes& b) {
    SinglePipeInput in;
    in.T1 = b.T1;
    in.Tout = b.Tout;
    in.D2 = b.D2;
    in.k = b.k;
    in.e = b.e;
    in.WC = b.WC;
    in.tins = {b.tins1, b.tins2, b.tins3, b.tins4, b.tins5};
    return in;
}

// The multiple-pipes window's test case: the six inputs and three rows (ND 32, 50 and 100).
inline constexpr MultiplePipesInput kMultiplePipesTestData{
    .Tout = 25,
    .T1 = 150,
    .delta = 25,
    .k = 0.05,
    .e = 0.90,
    .WC = 1,
    .rows = {{std::nullopt, std::nullopt, PipeRunInput{.L = 78, .Nv = 25, .Nf = 14}, std::nullopt,
              PipeRunInput{.L = 28, .Nv = 14, .Nf = 6}, std::nullopt, std::nullopt,
              PipeRunInput{.L = 24, .Nv = 8, .Nf = 8}}},
};

} // namespace lisket
