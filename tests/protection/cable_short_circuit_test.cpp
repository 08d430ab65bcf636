/*
 * Checks the cable short-circuit lookups, the three withstand calculations, the minimum
 * short-circuit current against the breaker's magnetic trip current with its verdict caption, the
 * report names, and the minimum report's lines for the parallel count and decimal symbol. Table
 * indexes out of range and divisions by a zero time, current or length throw CalcError.
 */
#include "common/calc_error.h"
#include "common/number_symbols_guard.h"
#include "protection/cable_short_circuit.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis::cablesc;

TEST(CableShortCircuit, KFactorTableEveryCell) {
    struct Row { Insulation ins; Conductor con; double k; };
    const Row rows[] = {{Insulation::Pvc, Conductor::Copper, 96.4},
                        {Insulation::Pvc, Conductor::Aluminium, 62},
                        {Insulation::Xlpe, Conductor::Copper, 136},
                        {Insulation::Xlpe, Conductor::Aluminium, 87}};
    for (const auto& r : rows)
        EXPECT_EQ(ShortCircuitKFactor(r.ins, r.con), r.k);
    EXPECT_EQ(InsulationName(Insulation::Pvc), "PVC");
    EXPECT_EQ(InsulationName(Insulation::Xlpe), "XLPE");
    EXPECT_EQ(ConductorName(Conductor::Copper), "Bakır");
    EXPECT_EQ(ConductorName(Conductor::Aluminium), "Alüminyum");
}

TEST(CableShortCircuit, SectionAndParallelFactorsEveryCell) {
    // 1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300 mm²
    const double ksec[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9, 0.85, 0.8, 0.75, 0.72};
    // Sections up to 95 mm² (index 10) keep factor 1; only the five larger ones reduce it, down to
    // 0.72 at 300 mm².
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(SectionFactor(i), ksec[i]) << i;
    EXPECT_THROW(SectionFactor(16), korvalis::CalcError);
    EXPECT_THROW(SectionFactor(-1), korvalis::CalcError);
    const double kpar[] = {1, 2, 2.7, 3, 3.2};  // "Yok", "2", "3", "4", "5"
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ParallelFactor(i), kpar[i]) << i;
    EXPECT_THROW(ParallelFactor(5), korvalis::CalcError);
    EXPECT_EQ(Resistivity(Conductor::Copper), 0.018);
    EXPECT_EQ(Resistivity(Conductor::Aluminium), 0.027);
}

TEST(CableShortCircuit, WithstandInEachMode) {
    // 10000 × 1 / 96.4 = 103.73 mm²; 87 × 95 / √0.5 = 11688.48 A = 11.68848 kA; (96.4 × 120 /
    // 10000)² = 1.338, shown as 1.34.
    EXPECT_EQ(MinimumSection(10000, 1, 96.4), 103.73);
    EXPECT_EQ(MaximumCurrentKa(87, 95, 0.5), 11.68848);
    EXPECT_EQ(MaximumTime(96.4, 120, 10000), 1.34);
    EXPECT_THROW(MaximumCurrentKa(87, 95, 0), korvalis::CalcError);
    EXPECT_THROW(MaximumTime(96.4, 120, 0), korvalis::CalcError);
}

TEST(CableShortCircuit, MinimumCurrentAgainstTheBreaker) {
    struct Case { double u; double ksec; double kpar; double rho; double l; double s; double amperes; };
    // Results round to whole amperes: 320 / (1.5 × 0.018 × 80) = 148.1 gives 148, halving the
    // length doubles it to 296, and 0.8 × 400 × 0.72 × 2 / (1.5 × 0.027 × 400 / 300) = 8533.3
    // gives 8533.
    const Case cases[] = {
        {400, 1, 1, 0.018, 100, 2.5, 148},  {400, 1, 1, 0.018, 50, 2.5, 296},
        {400, 1, 1, 0.018, 58, 95, 9706},   {400, 1, 1, 0.018, 20, 95, 28148},
        {400, 0.72, 2, 0.027, 200, 300, 8533},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimumCurrentAmperes(c.u, c.ksec, c.kpar, c.rho, c.l, c.s), c.amperes) << c.l;
    EXPECT_THROW(MinimumCurrentAmperes(400, 1, 1, 0.018, 0, 2.5), korvalis::CalcError);
    // 16 A × setting 10 = 160 A = 0.16 kA.
    EXPECT_EQ(MagneticTripCurrentKa(10, 16), 0.16);
    // Judge takes Ikmin first and the trip current second: 0.148 kA lies below 0.16 kA, 0.296 kA
    // above it.
    EXPECT_EQ(korvalis::Judge(0.148, 0.16), korvalis::Verdict::Below);
    EXPECT_EQ(korvalis::Judge(0.296, 0.16), korvalis::Verdict::Above);
    // The verdict names what Ikmin is compared with, the magnetic trip
    // current, not the breaking capacity: read against that, green would say
    // the opposite of what is true.
    EXPECT_EQ(ProtectionCaption(korvalis::Verdict::Below),
              "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Küçük Olduğu İçin Kablo Korunmayacaktır...");
    EXPECT_EQ(ProtectionCaption(korvalis::Verdict::Above),
              "Hesaplanan Kısa Devre Akımı, Şalter Manyetik Açma Akımından Büyük Olduğu İçin Kablo Korunacaktır...");
    // AtLimit has no caption.
    EXPECT_EQ(ProtectionCaption(korvalis::Verdict::AtLimit), "");
}

// The lines themselves are checked byte for byte through the window.
TEST(CableShortCircuit, ReportNamesOfEachMode) {
    EXPECT_EQ(WithstandReportName(Mode::Section), "Kısa Devre Akımına Göre Kablonun Kesit Hesabı");
    EXPECT_EQ(WithstandReportName(Mode::Current), "Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri");
    EXPECT_EQ(WithstandReportName(Mode::Time), "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı");
}

// The minimum report's lines that depend on the parallel count and on the
// decimal symbol. 400 V, copper (0.018), 100 m of 2.5 mm², In 16 A set to 10:
// Ikmin = (0.8 x 400 x 1 x Kpar) / (1.5 x 0.018 x (2 x 100 / 2.5)) = 320 Kpar / 2.16 A,
// 148.148 A = 0.148 kA alone, 296.296 A = 0.296 kA with two cables (Kpar 2);
// the magnetic trip current 16 x 10 = 160 A = 0.16 kA. The box texts are
// given as the window shows them under each decimal symbol.
using MinimumReportLinesTest = NumberSymbolsTest;

TEST_F(MinimumReportLinesTest, ParallelCountAndTheDecimalSymbolInForce) {
    struct Case {
        const char* what;
        bool decimalComma;
        const char* parallel;
        double kpar;
        const char *section, *ikmin;
        const char *parallelLine, *words, *symbols, *numbers, *trip;
    };
    const Case cases[] = {
        {"no parallel cable, decimal point", false, "Yok", 1, "2.5", "0.148",
         "Parelel Kablo Sayısı: Yok",
         "Minimum Kısa Devre Akımı = (0.8 x Şebeke Gerilimi x 95 mm² Büyük Kablolar için Düzeltme Katsayısı x Parelel "
         "Kablolar İçin Düzeltme Katsayısı) / (1.5 x Özdirenç x (2 x Kablo Uzunluğu / Kablo Kesiti))",
         "Ikmin = (0.8 x Ur x Ksec x Kpar) / (1.5 x p x (2 x L / S))",
         "Ikmin = (0.8 x 400 x 1 x 1) / (1.5 x 0.018 x (2 x 100 / 2.5))",
         "Şalter Manyetik Açma Akımı = 0.16 kA"},
        {"two cables, decimal comma", true, "2", 2, "2,5", "0,296",
         "Parelel Kablo Sayısı: 2 Adet",
         "Minimum Kısa Devre Akımı = (0,8 x Şebeke Gerilimi x 95 mm² Büyük Kablolar için Düzeltme Katsayısı x Parelel "
         "Kablolar İçin Düzeltme Katsayısı) / (1,5 x Özdirenç x (2 x Kablo Uzunluğu / Kablo Kesiti))",
         "Ikmin = (0,8 x Ur x Ksec x Kpar) / (1,5 x p x (2 x L / S))",
         "Ikmin = (0,8 x 400 x 1 x 2) / (1,5 x 0,018 x (2 x 100 / 2,5))",
         "Şalter Manyetik Açma Akımı = 0,16 kA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only useTurkishSymbols is called, never a switch back, so the point case must come
        // first; placed second it would run under the comma.
        if (c.decimalComma)
            useTurkishSymbols();
        MinimumReport r;
        r.conductor = "Bakır";
        r.rho = Resistivity(Conductor::Copper);
        // Index 1 is 2.5 mm², factor 1, which is the 1 after 400 in the numbers line.
        r.ksec = SectionFactor(1);
        r.kpar = c.kpar;
        r.isKa = MagneticTripCurrentKa(10, 16);
        r.volts = "400";
        r.length = "100";
        r.section = c.section;
        r.parallel = c.parallel;
        r.breaker = "16";
        r.setting = "10";
        r.ikmin = c.ikmin;
        const std::vector<std::string> lines = MinimumReportLines(r);
        // Of the 20 lines, indexes 6, 10 to 13 and 17 are those that change with the parallel
        // count or the symbol.
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[6], c.parallelLine);
        EXPECT_EQ(lines[10], c.words);
        EXPECT_EQ(lines[11], c.symbols);
        EXPECT_EQ(lines[12], c.numbers);
        // The result line reuses the given Ikmin text, so it carries the case's symbol.
        EXPECT_EQ(lines[13], std::string("Ikmin = ") + c.ikmin + " kA");
        EXPECT_EQ(lines[17], c.trip);
    }
}

} // namespace
