// A calculation of the circuit windows that ends in a warning leaves no result
// of earlier inputs; the next good calculation gives the worked numbers again.
#include "support/failed_calculation.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FailedCalculation;
using namespace testing_support::steps;

const char* const kValues = "DEĞERLERİ GİRİNİZ...";
const char* const kValuesAndMaterial = "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...";
// The conversions' warnings carry no title of their own.
const char* const kAppTitle = "Korvalis";

// Worked by hand:
// Form8 bridge, R4 = R3 × R2 / R1 = 150 × 200 / 100 = 300 Ω; R1 = 0 divides by zero.
// Form8 divider, V2 = V1 × R2 / (R1 + R2) = 12 × 2000 / 3000 = 8 V.
// Form9, 12 V and 2 A: P = 2 × 12 = 24 W, R = 12 / 2 = 6 Ω; with 0 A the power
//   0 × 12 = 0 W is written, then R = 12 / 0 fails.
// Form11, copper: 100 m / 2.5 mm² × 0.0178 Ω·mm²/m = 0.712 Ω.
// Form13, nickel-chromium, 31.4 m, 2 mm, 220 V: A = 2² × 3.14 / 4 = 3.14 mm²,
//   R = 31.4 / 3.14 × 1.1 = 11 Ω, I = 220 / 11 = 20 A, P = 220² / 11 = 4400 W,
//   J = 20 / 3.14 = 6.36942675159236 A/mm²; a diameter of 0 writes 0 mm², then
//   R divides by it.
// Form14 star to delta, Ra 1, Rb 2, Rc 3: P = 3·1 + (2·3 + 2·1) = 11; sides
//   11 / 3 = 3.66666666666667, 11 / 2 = 5.5, 11 / 1 = 11; with Rb 0, P = 3,
//   the left side 3 / 3 = 1 is written, then 3 / 0 fails.
// Form14 delta to star, a 6, b 2, c 4: S = 12; legs 6·4 / 12 = 2, 6·2 / 12 = 1,
//   4·2 / 12 = 0.666666666666667.
// Form15, 12 V, 2 V, 20 mA: R = (12 − 2) / 20 × 1000 = 500 Ω, P = 0.02² × 500
//   = 0.2 W; 0 mA divides by zero.
// Form43 single layer, r 1, l 10, N 100: 2r/l = 0.2, its own row "0,20" with
//   K = 0.92; L = 0.92 × 100² × 0.00987 × 1² × 4 / 10 = 36.3216 → 36.322 µH,
//   wire 10 / 100 = 0.1 cm, semi-empirical 1² × 0.394 × 100² / (9 + 100)
//   = 36.1468 → 36.147 µH; with no turns the list had already moved.
// Form43 honeycomb, r 2, l 1, c 0.5, N 200: 2² × 0.315 × 200² / (12 + 9 + 5)
//   = 50400 / 26 = 1938.4615 → 1938.462 µH, wire √(0.5 × 1 / 200) = 0.05 cm;
//   with N 0 the inductance 0 is written, then the wire divides by zero.
const testing_support::FailingCalculation kCalculations[] = {
    {.name = "Form8_bridge", .window = "Form8", .prepare = {press("Option1")},
     .good = {type("Text1", "100"), type("Text2", "200"), type("Text3", "150")}, .calculate = "Command1",
     .results = {{"Text6", "300"}}, .failing = {type("Text1", "0")}, .warning = kValues},
    {.name = "Form8_divider", .window = "Form8",
     .good = {type("Text7", "12"), type("Text8", "1000"), type("Text9", "2000")}, .calculate = "Command5",
     .results = {{"Text10", "8"}}, .failing = {type("Text8", "")}, .warning = kValues},
    {.name = "Form9", .window = "Form9", .good = {type("Text1", "12"), type("Text2", "2")}, .calculate = "Command1",
     .results = {{"Text3", "12"}, {"Text4", "2"}, {"Text5", "6"}, {"Text6", "24"}}, .failing = {type("Text2", "0")},
     .warning = kValues, .report = "Command4"},
    {.name = "Form11", .window = "Form11", .good = {type("Text1", "100"), type("Text2", "2.5")},
     .calculate = "Command1", .results = {{"Text4", "0.712"}}, .failing = {type("Text2", "0")},
     .warning = kValuesAndMaterial, .report = "Command2"},
    {.name = "Form13", .window = "Form13",
     .good = {type("Text6", "31.4"), type("Text7", "2"), type("Text8", "220")}, .calculate = "Command4",
     .results = {{"Text10", "3.14"}, {"Text9", "11"}, {"Text11", "20"}, {"Text12", "4400"},
                 {"Text13", "6.36942675159236"}},
     .failing = {type("Text7", "0")}, .warning = kValuesAndMaterial, .report = "mn_Jul"},
    {.name = "Form14_star_to_delta", .window = "Form14",
     .good = {type("Text5", "1"), type("Text3", "2"), type("Text4", "3")}, .calculate = "Command5",
     .results = {{"Text6", "3.66666666666667"}, {"Text8", "5.5"}, {"Text7", "11"}}, .failing = {type("Text3", "0")},
     .warning = "HATA:DEĞERLERİ GİRİNİZ...", .warningTitle = kAppTitle},
    {.name = "Form14_delta_to_star", .window = "Form14",
     .good = {type("Text10", "6"), type("Text9", "2"), type("Text11", "4")}, .calculate = "Command6",
     .results = {{"Text14", "2"}, {"Text12", "1"}, {"Text13", "0.666666666666667"}},
     .failing = {type("Text10", "")}, .warning = "HATA: DEĞERLERİ GİRİNİZ...", .warningTitle = kAppTitle},
    {.name = "Form15", .window = "Form15", .prepare = {press("Option1")},
     .good = {type("Text1", "12"), type("Text2", "2"), type("Text3", "20")}, .calculate = "Command2",
     .results = {{"Text4", "500"}, {"Text5", "0.2"}}, .failing = {type("Text3", "0")}, .warning = kValues,
     .report = "Command5"},
    // The list shows the row of 2r/l the inductance was worked from.
    {.name = "Form43_single_layer", .window = "Form43",
     .good = {type("Text1", "1"), type("Text2", "10"), type("Text3", "100")}, .calculate = "Command1",
     .results = {{"Text4", "36.322"}, {"Text5", "0.1"}, {"Text6", "36.147"}, {"Combo1", "0,20"}},
     .failing = {type("Text3", "")}, .warning = kValues},
    {.name = "Form43_honeycomb", .window = "Form43",
     .good = {type("Text7", "2"), type("Text8", "1"), type("Text9", "0.5"), type("Text10", "200")},
     .calculate = "Command2", .results = {{"Text11", "1938.462"}, {"Text12", "0.05"}},
     .failing = {type("Text10", "0")}, .warning = kValues},
};

INSTANTIATE_TEST_SUITE_P(CircuitWindows, FailedCalculation, ::testing::ValuesIn(kCalculations),
                         testing_support::CalculationName());

} // namespace
