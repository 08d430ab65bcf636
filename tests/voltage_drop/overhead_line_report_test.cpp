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
          // 5000 / (√3 × 220 × 0.80) = 16.40 A: the brackets hold the whole divisor
          {23, "I = Güç / (Kare kök(3) x Gerilim x Cosinüs)"},
          {24, "I = 5000 / (1.73 x 220 x 0.80)"}}},
        {OverheadConductor::Aluminium, OverheadPhase::Single, 28,
         {{5, "Alüminyum İletken Kesiti: 16"},
          {13, "%V = (4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))"},
          {24, "I = 5000 / (220 x 0.80)"}}},
        {OverheadConductor::Aluminium, OverheadPhase::Three, 28,
         {{5, "Alüminyum İletken Kesiti: 16"},
          {13, "%V = ((4.64E-06) x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))"},
          {24, "I = 5000 / (1.73 x 220 x 0.80)"}}},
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
          {22, "I = 5000 / (1.73 x 220 x 0.80)"}}},
    };
    for (const Variant& v : variants) {
        OverheadReportInput in = copperExample();
        in.conductor = v.conductor;
        in.phase = v.phase;
        const std::vector<std::string> lines = OverheadLineReport(in);
        ASSERT_EQ(lines.size(), v.lineCount) << int(v.conductor) << int(v.phase);
        for (const auto& [at, text] : v.lines)
            EXPECT_EQ(lines[at], text) << int(v.conductor) << int(v.phase) << " line " << at + 1;
    }
}

TEST(OverheadReport, TypedVoltageShowsWhereItIsUsed) {
    // The volts are taken on the 220 V base; the typed voltage shows in the
    // supply line and the current formula only.
    OverheadReportInput in = copperExample();
    in.voltage = 230;
    in.current = "27.17";
    const std::vector<std::string> lines = OverheadLineReport(in);
    EXPECT_EQ(lines[2], "Gerilim: 230 Volt AC");
    // 2.85775 × 220 / 100 = 6.28705 V: the table's 220 V, not the typed 230 V
    EXPECT_EQ(lines[18], "V = %V x Tablo Gerilimi / 100");
    EXPECT_EQ(lines[19], "V = 2.85775 x 220 / 100");
    EXPECT_EQ(lines[20], "V = 6.28705");
    EXPECT_EQ(lines[24], "I = 5000 / (230 x 0.80)");  // 5000 / (230 × 0.80) = 27.17 A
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
        std::vector<std::pair<size_t, std::string>> lines;  // 0-based index, text
    };
    const Variant variants[] = {
        {OverheadPhase::Single,
         {{6, "Cosinüs: 0,80"},
          {7, "Tanjant: 0,75"},
          {13, "%V = (4,64E-06 x 100 x 5000) + (1,434E-06 x 100 x (0,75 x 5000))"},
          {19, "V = 2,85775 x 220 / 100"},
          {24, "I = 5000 / (220 x 0,80)"}}},
        {OverheadPhase::Three, {{19, "V = 2,85775 x 380 / 100"}, {24, "I = 5000 / (1,73 x 220 x 0,80)"}}},
    };
    for (const Variant& v : variants) {
        in.phase = v.phase;
        const std::vector<std::string> lines = OverheadLineReport(in);
        ASSERT_EQ(lines.size(), 28u);
        for (const auto& [at, text] : v.lines)
            EXPECT_EQ(lines[at], text) << int(v.phase) << " line " << at + 1;
    }
}
