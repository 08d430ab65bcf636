// Every calculation of the power windows that ends in a warning leaves no
// result of earlier inputs; the next good calculation computes as before.
#include "generator_window_helpers.h"
#include "power/Form34.h"
#include "support/failed_calculation.h"
#include "ui/registry.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using testing_support::FailedCalculation;
using namespace testing_support::steps;

const char* const kValues = "DEĞERLERİ GİRİNİZ...";
const char* const kValue = "DEĞERİ GİRİNİZ...";

const QStringList kForm4Boxes = [] {
    QStringList boxes;
    for (int n = 1; n <= 33; ++n)
        boxes << QStringLiteral("Text%1").arg(n);
    return boxes;
}();

const testing_support::FailingCalculation kCalculations[] = {
    // 220 V, 10 A, cos 0.80 (sin 0.6): P = 2200 x 0.8, Q = 2200 x 0.6; the peak
    // 220 / 0.707 = 311.17397, its average x 0.636 = 197.90664 and its
    // instantaneous x 0.6 = 186.70438; the current's 14.14427, 8.99576, 8.48656.
    {.name = "Form21_AC_power",
     .window = "Form21",
     .good = {type("Text2", "10")},
     .calculate = "Command1",
     .results = {{"Text3", "1760"}, {"Text4", "1320"}, {"Text5", "2200"}, {"Text9", "220"}, {"Text7", "311.17397"},
                 {"Text8", "197.90664"}, {"Text6", "186.70438"}, {"Text10", "10"}, {"Text11", "14.14427"},
                 {"Text12", "8.99576"}, {"Text13", "8.48656"}},
     .failing = {type("Text2", "")},
     .warning = kValues,
     .report = "Command4"},
    // One load at 220 V, 1000 W, 5 A, 0.80 to 0.99 at 50 Hz: tan phi 0.75,
    // tan theta 0.142492, difference 0.607508. Ic = 5 x 0.8 x 0.607508 = 2.43 A,
    // C = 2.430031 / (50 x 1382.30077) F = 35.16 uF, Qc = 0.61 kVAr. Without the
    // power, Ic and C are written before the power is read.
    {.name = "Form22_single_phase",
     .window = "Form22",
     .good = {type("Text2", "1000"), type("Text4", "5")},
     .calculate = "Command1",
     .results = {{"Text1", "2.43"}, {"Text8", "35.16"}, {"Text7", "0.61"}},
     .alsoWritten = {"Text9"},
     .failing = {type("Text2", "")},
     .warning = kValues,
     .report = "Command4"},
    // Three-phase, 10000 W, 20 A: Ic = 20 x 0.8 x 0.607508 = 9.72 A, Qc = 6.08
    // kVAr; from the rounded 6.08, star 6.08e9 / (50 x 907291.958) = 134.03 uF
    // and delta 6.08e9 / (50 x 2721875.875) = 44.68 uF. At 0 Hz the capacitances
    // divide by zero after Ic and Qc are written.
    {.name = "Form22_three_phase",
     .window = "Form22",
     .prepare = {press("Option2")},
     .good = {type("Text2", "10000"), type("Text4", "20"), type("Text5", "50")},
     .calculate = "Command1",
     .results = {{"Text1", "9.72"}, {"Text7", "6.08"}, {"Text8", "134.03"}, {"Text9", "44.68"}},
     .failing = {type("Text5", "0")},
     .warning = kValues,
     .report = "Command4"},
    // Its own 100 kVA transformer, 0.70 to 0.99: tan phi 1.020204, tan theta
    // 0.142492; 70 kW drawn, Qc = 70 x 0.877712 = 61.44 kVAr, I = 70000 /
    // (0.99 x sqrt 3 x 380) = 107.43 A, the fixed capacitor 100 x 0.05 = 5 kVAr.
    {.name = "Form27_installation",
     .window = "Form27",
     .prepare = {press("Option2")},
     .good = {type("Text1", "100")},
     .calculate = "Command1",
     .results = {{"Text2", "61.44"}, {"Text3", "107.43"}, {"Text4", "70"}, {"Text5", "5"}},
     .failing = {type("Text1", "")},
     .warning = kValue,
     .report = "Command5"},
    // The meters: 1000 kWh and 800 kVArh over 2.5 h, for 0.99: tan phi 0.8,
    // (0.8 - 0.142492282622888) x 1000 / 2.5 = 263.003086950845 kVAr, unrounded.
    // It writes the capacitor box of the reported calculation, so it never
    // enables the report. Its note on the readings comes first, and a good
    // calculation ends in a note that the box holds the result.
    {.name = "Form27_meter_readings",
     .window = "Form27",
     .good = {answer("1000"), answer("800"), answer("2.5")},
     .calculate = "Mn_SYCKOM",
     .results = {{"Text2", "263.003086950845"}},
     .failing = {cancel(), answer("800"), answer("2.5")},
     .warning = {kValues, 1},
     .goodNotes = 2,
     .report = "Command5",
     .goodOffersReport = false},
    // 100 W, 220 V to 12 V, 7000 gauss, 50 Hz, 90 %, c 1.5, 3 A/mm², a = 3 cm:
    // core 1.5 x sqrt 100 = 15 cm², stack 15 / 3 x 10 x 1.05 = 52.5 mm (105
    // laminations of 0.5 mm), N1 = 220e8 / (4.44 x 7000 x 15 x 50) = 943.800943800944,
    // window 3 x 3 x 10 = 90 mm, inside 85 mm, P1 = 100 / 0.9 = 111.111111111111 W,
    // I1 = P1 / 220 = 0.505050505050505 A, I2 = P1 / 12 = 9.25925925925926 A.
    {.name = "Form3_transformer_design",
     .window = "Form3",
     .good = {type("Text1", "100"), type("Text2", "220"), type("Text3", "12"), type("Text6", "90"),
              type("Text8", "3")},
     .calculate = "Command1",
     .results = {{"Text9", "15"}, {"Text11", "52.5"}, {"Text26", "105"}, {"Text12", "943.800943800944"},
                 {"Text16", "90"}, {"Text17", "85"}, {"Text2", "111.111111111111"},
                 {"Text32", "0.505050505050505"}, {"Text33", "9.25925925925926"}, {"Text1", "220"},
                 {"Text3", "12"}, {"Text4", "100"}, {"Text10", "3"}},
     .alsoWritten = kForm4Boxes,
     .failing = {type("Text1", "")},
     .warning = kValues,
     .resultsWindow = "Form4"},
    // 100 kVA at 0.80 with the factors 1.00, 0.93, 0.96, 0.96: the engine
    // 1 / 1.00 x 100 x 0.8 x 1.25 / 0.95 = 105.26 kW, the generator
    // 100 / (0.93 x 0.96 x 0.96) x 1.15 = 134.18 kVA.
    {.name = "Form34_demand",
     .window = "Form34",
     .good = {call([] { generator_tests::pickWorkedFactors(ui::form<Form34>()); }), type("Text1", "100")},
     .calculate = "Command1",
     .results = {{"Text8", "105.26"}, {"Text9", "134.18"}},
     .failing = {type("Text1", "")},
     .warning = "DEĞERLERİ GİRİNİZ VE TABLOLARDAN FAKTÖRLERİ SEÇİNİZ..."},
    // 100 A inrush at 0.80: sqrt 3 x 380 x 100 x 0.8 = 52654.3 W; taken at 65 %:
    // 52654.3 / 0.65 = 81.01 kW; the generator 81.01 / 0.8 = 101.26 kVA.
    {.name = "Form34_inrush",
     .window = "Form34",
     .prepare = {tab(1)},
     .good = {type("Text10", "100")},
     .calculate = "Command5",
     .results = {{"Text11", "81.01"}, {"Text12", "101.26"}},
     .failing = {type("Text10", "")},
     .warning = kValue},
    // A 10 kW motor, 90 %, 0.80, direct on line (7 x the current, 0.35):
    // 10 / 0.9 / 0.8 x 7 x 0.35 = 34.0278 kW at the start; at 65 %
    // 34.0278 / 0.65 = 52.35 kW, the generator 52.3504 / 0.8 = 65.44 kVA.
    {.name = "Form34_motor_starting",
     .window = "Form34",
     .prepare = {tab(2)},
     .good = {type("Text6", "10")},
     .calculate = "Command8",
     .results = {{"Text13", "52.35"}, {"Text7", "65.44"}},
     .failing = {type("Text6", "")},
     .warning = kValue},
    // A 10 m rotor at 12 m/s and 35 %: A = 100 x pi / 4 = 78.5398 m²,
    // 0.625 x 78.5398 x 1728 x 0.35 / 1000 = 29.68805 kW, to 4 decimals 29.6881.
    {.name = "Form47_wind",
     .window = "Form47",
     .good = {type("Text1", "10")},
     .calculate = "Command1",
     .results = {{"Text2", "29.6881"}},
     .failing = {type("Text1", "")},
     .warning = kValue,
     .report = "Command8"},
    // 10 m head, 2 m³/s at 60 %: 0.6 x 9.81 x 10 x 2 = 117.72 kW.
    {.name = "Form47_hydro",
     .window = "Form47",
     .prepare = {tab(1)},
     .good = {type("Text3", "10"), type("Text5", "2")},
     .calculate = "Command6",
     .results = {{"Text4", "117.72"}},
     .failing = {type("Text5", "")},
     .warning = kValues,
     .report = "Command9"},
};

INSTANTIATE_TEST_SUITE_P(PowerWindows, FailedCalculation, ::testing::ValuesIn(kCalculations),
                         testing_support::CalculationName());

} // namespace
