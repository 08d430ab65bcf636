// A calculation of the converter windows that ends in a warning leaves no
// result of earlier inputs; the next good calculation computes as before.
#include "support/failed_calculation.h"

#include <gtest/gtest.h>

namespace {

using testing_support::FailedCalculation;
using namespace testing_support::steps;

const char* const kValues = "DEĞERLERİ GİRİNİZ...";
const char* const kValue = "DEĞERİ GİRİNİZ...";
const char* const kDielectric = "DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ...";
const char* const kValuesAndMaterial = "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...";
const char* const kValueAndFactor = "HATA: DEĞERİ GİRİNİZ VE GÜÇ KATSAYISINI SEÇİNİZ...";

const testing_support::FailingCalculation kCases[] = {
    // The auxiliary calculations, one case per tab.
    // 10 A in 2.5 mm²: 10 / 2.5 = 4 A/mm²; then a section of 0.
    {.name = "Form25_current_density", .window = "Form25", .prepare = {tab(0), press("Option1")},
     .good = {type("Text1", "10"), type("Text2", "2.5")}, .calculate = "Command1", .results = {{"Text3", "4"}},
     .failing = {type("Text2", "0")}, .warning = kValues},
    // 0.1 H at 50 Hz: 0.1 × 50 × 6.28318530717959 = 31.4159265358980 (15 digits);
    // then no inductance.
    {.name = "Form25_inductive_reactance", .window = "Form25", .prepare = {tab(1), press("Option4")},
     .good = {type("Text4", "0.1"), type("Text5", "50")}, .calculate = "Command6",
     .results = {{"Text6", "31.415926535898"}}, .failing = {type("Text4", "")}, .warning = kValues},
    // 1 µF at 50 Hz: 1 / (1e-6 × 50 × 2π) = 10000 / π = 3183.09886183791 Ω;
    // then a capacitance of 0.
    {.name = "Form25_capacitive_reactance", .window = "Form25", .prepare = {tab(2), press("Option6")},
     .good = {type("Text7", "0.000001"), type("Text8", "50")}, .calculate = "Command9",
     .results = {{"Text9", "3183.09886183791"}}, .failing = {type("Text7", "0")}, .warning = kValues},
    // 0.01 C at 10 V: 0.01 / 10 = 0.001 F; then 0 V.
    {.name = "Form25_capacitance", .window = "Form25", .prepare = {tab(3), press("Option8")},
     .good = {type("Text10", "0.01"), type("Text11", "10")}, .calculate = "Command12",
     .results = {{"Text12", "0.001"}}, .failing = {type("Text11", "0")}, .warning = kValues},
    // 0.001 F at 10 V: 0.001 × 0.5 × 10² = 0.05 J; then no capacitance.
    {.name = "Form25_capacitor_energy", .window = "Form25", .prepare = {tab(4), press("Option11")},
     .good = {type("Text13", "0.001"), type("Text14", "10")}, .calculate = "Command15",
     .results = {{"Text15", "0.05"}}, .failing = {type("Text13", "")}, .warning = kValues},
    // 10 C in 2 s: 10 / 2 = 5 A; then 0 s.
    {.name = "Form25_current_law", .window = "Form25", .prepare = {tab(5), press("Option17")},
     .good = {type("Text22", "10"), type("Text23", "2")}, .calculate = "Command3", .results = {{"Text24", "5"}},
     .failing = {type("Text23", "0")}, .warning = kValues},
    // 1 mH and 1 µF: 1 / (√1e-9 × 2π) = 1 / (3.16227766017e-5 × 6.28318530718)
    // = 5032.9212104487 Hz; then L = 0.
    {.name = "Form25_resonance", .window = "Form25", .prepare = {tab(6), press("Option14")},
     .good = {type("Text19", "0.001"), type("Text20", "0.000001")}, .calculate = "Command27",
     .results = {{"Text21", "5032.9212104487"}}, .failing = {type("Text19", "0")}, .warning = kValues},
    // 0.5 H carrying 2 A: 0.5 × 0.5 × 2² = 1 J; then no current.
    {.name = "Form25_coil_energy", .window = "Form25", .prepare = {tab(7)},
     .good = {type("Text16", "0.5"), type("Text17", "2")}, .calculate = "Command23", .results = {{"Text18", "1"}},
     .failing = {type("Text17", "")}, .warning = kValues},
    // 1000 kHz: 300000 / 1000 = 300 m; then 0 kHz.
    {.name = "Form25_antenna", .window = "Form25", .prepare = {tab(8), press("Option20")},
     .good = {type("Text25", "1000")}, .calculate = "Command8", .results = {{"Text26", "300"}},
     .failing = {type("Text25", "0")}, .warning = kValue},
    // 1 m² at 0.1 mm of air: 1 / 0.0001 × 8.854e-12 = 8.854e-8 F; then a distance of 0.
    {.name = "Form25_plate_capacitor", .window = "Form25", .prepare = {tab(9)},
     .good = {type("Text27", "1"), type("Text28", "0.0001")}, .calculate = "Command14",
     .results = {{"Text29", "8.854E-08"}}, .failing = {type("Text28", "0")}, .warning = kDielectric},
    // 12 V, 0.5 H, 10 Ω, 0.05 s: τ = 0.5 / 10 = 0.05 s; rising 1.2 × (1 − e^-1)
    // = 0.758544670594 A, decaying 1.2 × e^-1 = 0.441455329406 A; then R = 0
    // (the time constant divides by it).
    {.name = "Form25_coil_on_direct_voltage", .window = "Form25", .prepare = {tab(10)},
     .good = {type("Text30", "12"), type("Text31", "0.5"), type("Text32", "10"), type("Text33", "0.05")},
     .calculate = "Command18",
     .results = {{"Text36", "0.05"}, {"Text34", "0.758544670594"}, {"Text35", "0.441455329406"}},
     .failing = {type("Text32", "0")}, .warning = kValues},
    // 10 V, 100 µF, 1000 Ω, 1 s: τ = 1000 × 0.0001 = 0.1 s; e^-10 = 4.539993e-5:
    // charged to 10 × (1 − e^-10) = 9.999546000702 V with 0.01 × e^-10 =
    // 4.53999e-7 A, discharged to 10 × e^-10 = 0.000453999298 V with
    // −4.53999e-7 A; then R = 0 (τ = 0 is shown, then divided by).
    {.name = "Form25_capacitor_on_direct_voltage", .window = "Form25", .prepare = {tab(11)},
     .good = {type("Text37", "10"), type("Text38", "0.0001"), type("Text39", "1000"), type("Text40", "1")},
     .calculate = "Command20",
     .results = {{"Text45", "0.1"}, {"Text41", "9.999546000702"}, {"Text43", "4.53999E-07"},
                 {"Text42", "0.000453999298"}, {"Text44", "-4.53999E-07"}},
     .failing = {type("Text39", "0")}, .warning = kValues},
    // 7 strands of 0.5 mm: 7 × 0.25 / 4 × π = 1.3744 -> 1.37 mm²; then no strand count.
    {.name = "Form25_stranded_section", .window = "Form25", .prepare = {tab(12), press("Option22")},
     .good = {type("Text46", "0.5"), type("Text47", "7")}, .calculate = "Command22", .results = {{"Text48", "1.37"}},
     .failing = {type("Text47", "")}, .warning = kValues},

    // Copper, 1 Ω at 20 °C taken to 100 °C: 1 × (80 × 0.00393 + 1) = 1.3144 Ω;
    // then no resistance.
    {.name = "Form28_resistance_at_temperature", .window = "Form28",
     .good = {type("Text1", "1"), type("Text2", "100")}, .calculate = "Command1", .results = {{"Text3", "1.3144"}},
     .failing = {type("Text1", "")}, .warning = kValuesAndMaterial},

    // 1000 VA at cos φ 0.80: P = 800 W, Q = 1000 × 0.6 = 600 VAr; then a lone
    // ".", which the apparent power is copied from before it is read.
    {.name = "Form30_powers", .window = "Form30", .prepare = {press("Option1")}, .good = {type("Text1", "1000")},
     .calculate = "Command1", .results = {{"Text2", "1000"}, {"Text3", "800"}, {"Text4", "600"}},
     .failing = {type("Text1", ".")}, .warning = kValueAndFactor, .report = "Command5"},
};

INSTANTIATE_TEST_SUITE_P(ConverterWindows, FailedCalculation, ::testing::ValuesIn(kCases),
                         testing_support::CalculationName());

} // namespace
