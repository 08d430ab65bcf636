#include "common/calc_error.h"
#include "common/number_symbols_guard.h"
#include "voltage_drop/overhead_line_report.h"
#include "voltage_drop/report_examples.h"

#include <gtest/gtest.h>

using namespace korvalis;
using namespace korvalis::voltage_drop;

namespace {

OverheadReportInput copperExample() {
    OverheadReportInput in;
    in.conductor = OverheadConductor::Copper;
    in.phase = OverheadPhase::Single;
    in.voltage = 220;
    in.length = "100";
    in.power = "5000";
    in.section = "16";
    in.cosPhi = "0.80";
    in.percentDrop = "2.85775";
    in.voltsDrop = "6.28705";
    in.current = "28.41";
    in.dropVerdict = "%5 Sınırından Küçük Olduğundan Uygun";
    in.capacity = "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.";
    in.currentVerdict = "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun";
    in.k = 4.64E-06;
    in.m = 1.434E-06;
    return in;
}

} // namespace

TEST(OverheadReport, CopperSinglePhase) {
    EXPECT_EQ(OverheadLineReport(copperExample()), vd::CopperSinglePhaseReport());
}

// Whether the line is on the table's voltage is read from the voltage as the
// report writes it: 220.00000000000003 and 379.99999999999994 are written
// "220" and "380", and their reports are those of the table's voltage, with
// no factor (220 / 220)² and no line naming the table's voltage.
TEST(OverheadReport, AVoltageWrittenAsTheTablesIsOnTheTable) {
    OverheadReportInput in = copperExample();
    in.voltage = 220.00000000000003;
    EXPECT_EQ(OverheadLineReport(in), vd::CopperSinglePhaseReport());
    in.phase = OverheadPhase::Three;
    in.voltage = 379.99999999999994;
    const std::vector<std::string> lines = OverheadLineReport(in);
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[2], "Gerilim: 380 Volt AC");
    EXPECT_EQ(lines[13], "%V = (4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))");
    EXPECT_EQ(lines[18], "V = %V x Tablo Gerilimi / 100");
}

// The lines where the six variants differ, by their place in the report.
TEST(OverheadReport, VariantsDifferWhereTheyShould) {
    struct Variant {
        OverheadConductor conductor;
        OverheadPhase phase;
        size_t lineCount;
        std::vector<std::pair<size_t, std::string>> lines;  // 0-based index, text
    };
    const Variant variants[] = {
        {OverheadConductor::Copper, OverheadPhase::Three, 28,
         {{1, "Faz Durumu: Trifaze"},
          {5, "Bakır İletken Kesiti: 16 mm²"},
          {13, "%V = (4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))"},
          {19, "V = 2.85775 x 380 / 100"},
          // 5000 / (√3 × 380 × 0.80) = 9.50 A: the brackets hold the whole divisor
          {23, "I = Güç / (Kare kök(3) x Gerilim x Cosinüs)"},
          {24, "I = 5000 / (1.73 x 380 x 0.80)"}}},
        {OverheadConductor::Aluminium, OverheadPhase::Single, 28,
         {{5, "Alüminyum İletken Kesiti: 16"},
          {13, "%V = (4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))"},
          {24, "I = 5000 / (220 x 0.80)"}}},
        {OverheadConductor::Aluminium, OverheadPhase::Three, 28,
         {{5, "Alüminyum İletken Kesiti: 16"},
          {13, "%V = ((4.64E-06) x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))"},
          {24, "I = 5000 / (1.73 x 380 x 0.80)"}}},
        // ALPEK: no tangent line and no reactive line, still two empty lines.
        {OverheadConductor::Alpek, OverheadPhase::Single, 26,
         {{5, "Alpek Kablo Kesiti: 16"},
          {6, "Cosinüs: 0.80"},
          {7, ""},
          {8, ""},
          {9, "Yüzde(%) Olarak Gerilim Düşümü Hesabı:"},
          {10, "%V = K Katsayısı x Hat Uzunluğu x Aktif Güç"},
          {11, "%V = 4.64E-06 x 100 x 5000"},
          {12, "%V = 2.85775"},
          {17, "V = 2.85775 x 220 / 100"},
          {21, "I = Güç / (Gerilim x Cosinüs)"}}},
        {OverheadConductor::Alpek, OverheadPhase::Three, 26,
         {{1, "Faz Durumu: Trifaze"}, {11, "%V = 4.64E-06 x 100 x 5000"}, {17, "V = 2.85775 x 380 / 100"},
          {22, "I = 5000 / (1.73 x 380 x 0.80)"}}},
    };
    for (const Variant& v : variants) {
        OverheadReportInput in = copperExample();
        in.conductor = v.conductor;
        in.phase = v.phase;
        in.voltage = v.phase == OverheadPhase::Single ? 220 : 380;  // the table's voltage
        const std::vector<std::string> lines = OverheadLineReport(in);
        ASSERT_EQ(lines.size(), v.lineCount) << int(v.conductor) << int(v.phase);
        for (const auto& [at, text] : v.lines)
            EXPECT_EQ(lines[at], text) << int(v.conductor) << int(v.phase) << " line " << at + 1;
    }
}

// On a voltage other than the table's the percentage formula shows the factor
// (table / U)² and names the table's voltage, and the volts are taken on U.
TEST(OverheadReport, TypedVoltageEntersThePercentAndTheVolts) {
    OverheadReportInput in = copperExample();
    in.voltage = 110;
    in.percentDrop = "11.431";
    in.voltsDrop = "12.5741";
    in.current = "56.82";
    in.dropVerdict = "%5 Sınırından Büyük Olduğundan Uygun Değil";
    EXPECT_EQ(OverheadLineReport(in), vd::CopperSinglePhaseTypedReport());

    // Aluminium three-phase on 400 V keeps its "((K)" and takes the 380 V table.
    in.conductor = OverheadConductor::Aluminium;
    in.phase = OverheadPhase::Three;
    in.voltage = 400;
    std::vector<std::string> lines = OverheadLineReport(in);
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[13], " * Tablo Gerilimi = 380 Volt (Katsayıların Verildiği Gerilim)");
    EXPECT_EQ(lines[14], "%V = (((4.64E-06) x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))) x (380 / 400)²");
    EXPECT_EQ(lines[20], "V = 11.431 x 400 / 100");

    // ALPEK 3x120+95 (K 2.23E-07) on 400 V, 500 m, 75000 W, cos 0.70:
    // 8.3625 × (380 / 400)² = 7.54715625 %, × 400 / 100 = 30.188625 V,
    // I = 75000 / (√3 × 400 × 0.70) = 154.65 A.
    in.conductor = OverheadConductor::Alpek;
    in.k = 2.23E-07;
    in.length = "500";
    in.power = "75000";
    in.cosPhi = "0.70";
    in.percentDrop = "7.54715625";
    in.voltsDrop = "30.188625";
    in.current = "154.65";
    lines = OverheadLineReport(in);
    ASSERT_EQ(lines.size(), 27u);
    const std::vector<std::string> middle(lines.begin() + 9, lines.begin() + 21);
    EXPECT_EQ(middle, (std::vector<std::string>{
                          "Yüzde(%) Olarak Gerilim Düşümü Hesabı:",
                          "%V = K Katsayısı x Hat Uzunluğu x Aktif Güç x (Tablo Gerilimi / Gerilim)²",
                          " * Tablo Gerilimi = 380 Volt (Katsayıların Verildiği Gerilim)",
                          "%V = 2.23E-07 x 500 x 75000 x (380 / 400)²",
                          "%V = 7.54715625",
                          "%5 Sınırından Büyük Olduğundan Uygun Değil",
                          "",
                          "Gerilim Düşümü Hesabı:",
                          "V = %V x Gerilim / 100",
                          "V = 7.54715625 x 400 / 100",
                          "V = 30.188625",
                          "",
                      }));
    EXPECT_EQ(lines[23], "I = 75000 / (1.73 x 400 x 0.70)");
}

TEST(OverheadReport, EmptyVerdictsGiveEmptyLinesAndAZeroCosineFails) {
    OverheadReportInput in = copperExample();
    in.dropVerdict.clear();
    in.currentVerdict.clear();
    const std::vector<std::string> lines = OverheadLineReport(in);
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[27], "");
    in.cosPhi = "-0.00";
    EXPECT_THROW(OverheadLineReport(in), CalcError);
    in.conductor = OverheadConductor::Alpek;
    EXPECT_NO_THROW(OverheadLineReport(in));
}

// With the decimal comma in force the coefficients, the tangent, the boxes'
// texts and the 1.73 printed for √3 all carry the comma.
using OverheadReportSymbols = NumberSymbolsTest;

TEST_F(OverheadReportSymbols, ConstantsFollowTheDecimalComma) {
    useTurkishSymbols();
    OverheadReportInput in = copperExample();
    in.cosPhi = "0,80";
    in.percentDrop = "2,85775";
    in.voltsDrop = "6,28705";
    in.current = "28,41";
    struct Variant {
        OverheadPhase phase;
        double voltage;
        size_t lineCount;
        std::vector<std::pair<size_t, std::string>> lines;  // 0-based index, text
    };
    const Variant variants[] = {
        {OverheadPhase::Single, 220, 28,
         {{6, "Cosinüs: 0,80"},
          {7, "Tanjant: 0,75"},
          {13, "%V = (4,64E-06 x 100 x 5000) + (1,434E-06 x 100 x (0,75 x 5000))"},
          {19, "V = 2,85775 x 220 / 100"},
          {24, "I = 5000 / (220 x 0,80)"}}},
        {OverheadPhase::Three, 380, 28, {{19, "V = 2,85775 x 380 / 100"}, {24, "I = 5000 / (1,73 x 380 x 0,80)"}}},
        // A typed voltage with decimals, in the factor and in the volts.
        {OverheadPhase::Single, 110.5, 29,
         {{14, "%V = ((4,64E-06 x 100 x 5000) + (1,434E-06 x 100 x (0,75 x 5000))) x (220 / 110,5)²"},
          {20, "V = 2,85775 x 110,5 / 100"},
          {25, "I = 5000 / (110,5 x 0,80)"}}},
    };
    for (const Variant& v : variants) {
        in.phase = v.phase;
        in.voltage = v.voltage;
        const std::vector<std::string> lines = OverheadLineReport(in);
        ASSERT_EQ(lines.size(), v.lineCount);
        for (const auto& [at, text] : v.lines)
            EXPECT_EQ(lines[at], text) << int(v.phase) << " line " << at + 1;
    }
}
