// The cable voltage drop, its verdict and the report texts.
#include "voltage_drop/cable_voltage_drop.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis::voltage_drop;
using korvalis::NumberToText;

// Each case runs CableLineDrop with the known kind, phase, length, load, k, section, n, u and
// cosPhi, and compares both results as NumberToText prints them. The first case traces as 2 x 100
// x 2000 / (56 x 2.5 x 1 x 220) = 12.987 V, and 12.987 / 220 x 100 = 5.903 per cent. With n at 2
// the volts halve.
TEST(CableVoltageDrop, WorkedExamples) {
    struct Case {
        Known known;
        Phase phase;
        double length, load, k, section;
        int n;
        double u, cosPhi;
        const char *volts, *percent;
    } cases[] = {
        {Known::Power, Phase::Single, 100, 2000, 56, 2.5, 1, 220, 0.8, "12.987012987013", "5.90318772137"},
        {Known::Power, Phase::Single, 100, 2000, 56, 2.5, 2, 220, 0.8, "6.493506493506", "2.951593860685"},
        {Known::Current, Phase::Three, 50, 20, 56, 4, 1, 380, 0.8, "6.185895741317", "1.627867300347"},
        {Known::Current, Phase::Three, 50, 20, 56, 4, 1, 400, 0.8, "6.185895741317", "1.546473935329"},
        {Known::Power, Phase::Direct, 20, 1000, 56, 2.5, 1, 110, 0.8, "2.597402597403", "2.361275088548"},
    };
    for (const Case& c : cases) {
        const CableDrop d = CableLineDrop(c.known, c.phase, c.length, c.load, c.k, c.section, c.n, c.u, c.cosPhi);
        // The third and fourth cases differ only in u. Their volts stay 6.1859, since √3 x 50 x 20
        // x 0.8 / (56 x 4) holds no voltage, while the per cent falls from 1.628 to 1.546. The
        // full √3 is used here; 1.73 would give 6.1786.
        EXPECT_EQ(NumberToText(d.volts), c.volts);
        EXPECT_EQ(NumberToText(d.percent), c.percent);
    }
    // A conductivity k of 0 throws CalcError, and so does a voltage of 0 with the current known,
    // instead of returning a result.
    EXPECT_THROW(CableLineDrop(Known::Power, Phase::Single, 100, 2000, 0, 2.5, 1, 220, 0.8), korvalis::CalcError);
    EXPECT_THROW(CableLineDrop(Known::Current, Phase::Single, 100, 20, 56, 2.5, 1, 0, 0.8), korvalis::CalcError);
}

// The per cent drop is judged against a limit of 5: just under, just over and exactly 5 each give
// their own verdict.
TEST(CableVoltageDrop, VerdictAgainstFive) {
    using korvalis::Verdict;
    EXPECT_EQ(PercentVerdict(4.99), Verdict::Below);
    EXPECT_EQ(PercentVerdict(5.01), Verdict::Above);
    EXPECT_EQ(PercentVerdict(5), Verdict::AtLimit);
    // The flag picks the Toprakta wording for true and the Havada wording for false, and the
    // ampere text goes in as given.
    EXPECT_EQ(SectionCapacityCaption(true, "68"), "Seçilen Kesit Toprakta 68 Amper Akım Taşımaktadır.");
    EXPECT_EQ(SectionCapacityCaption(false, "37"), "Seçilen Kesit Havada 37 Amper Akım Taşımaktadır.");
}

namespace {
// One formula the report prints. kind picks DropFormula, PercentFormula or CurrentFormula, and
// known and phase pick the variant. words and numbers are the two lines expected, the second with
// sample's values put in.
struct FormulaCase {
    int kind;  // 1 volts, 2 per cent, 3 current
    Known known;
    Phase phase;
    const char* words;
    const char* numbers;
};
// A second copy of the report's formula lines with U 231, T 112, L 17,
// X 4999, A 2.5, c 0.85, k 57 and n 3 put in.
const FormulaCase kFormulas[] = {
    {1, Known::Power, Phase::Single, "V = (2 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "V = (2 x 17 x 4999) / (57 x (2.5 x 3) x 231)"},
    {1, Known::Power, Phase::Three, "V = (Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "V = (17 x 4999) / (57 x (2.5 x 3) x 231)"},
    {1, Known::Power, Phase::Direct, "V = (2 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "V = (2 x 17 x 4999) / (57 x (2.5 x 3) x 112)"},
    {1, Known::Current, Phase::Single, "V = (2 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat))", "V = (2 x 17 x 4999 x 0.85) / (57 x (2.5 x 3))"},
    {1, Known::Current, Phase::Three, "V = (Kare kök(3) x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat))", "V = (1.73 x 17 x 4999 x 0.85) / (57 x (2.5 x 3))"},
    {1, Known::Current, Phase::Direct, "V = (2 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat))", "V = (2 x 17 x 4999) / (57 x (2.5 x 3))"},
    {2, Known::Power, Phase::Single, "%V = (200 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim^2)", "%V = (200 x 17 x 4999) / (57 x (2.5 x 3) x 231^2)"},
    {2, Known::Power, Phase::Three, "%V = (100 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim^2)", "%V = (100 x 17 x 4999) / (57 x (2.5 x 3) x 231^2)"},
    {2, Known::Power, Phase::Direct, "%V = (200 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim^2)", "%V = (200 x 17 x 4999) / (57 x (2.5 x 3) x 112^2)"},
    {2, Known::Current, Phase::Single, "%V = (200 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "%V = (200 x 17 x 4999 x 0.85) / (57 x (2.5 x 3) x 231)"},
    {2, Known::Current, Phase::Three, "%V = (Kare Kök(3) x 100 x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "%V = (1.73 x 100 x 17 x 4999 x 0.85) / (57 x (2.5 x 3) x 231)"},
    {2, Known::Current, Phase::Direct, "%V = (200 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)", "%V = (200 x 17 x 4999) / (57 x (2.5 x 3) x 112)"},
    // The divisor in brackets: 4999 / (231 × 0.85) = 25.46 A, 4999 / (√3 × 231 × 0.85) = 14.70 A.
    {3, Known::Power, Phase::Single, "I = Güç / (Gerilim x Cosinüs)", "I = 4999 / (231 x 0.85)"},
    {3, Known::Power, Phase::Three, "I = Güç / (Karekök(3) x Gerilim x Cosinüs)", "I = 4999 / (1.73 x 231 x 0.85)"},
    {3, Known::Power, Phase::Direct, "I = Güç / Gerilim", "I = 4999 / 112"},

};
// Every field holds a different text, so each expected line shows which field it read.
// Direct-current formulas show typedU 112 where the others show u 231.
CableDropReportInput sample(Known known, Phase phase) {
    CableDropReportInput in;
    in.known = known;
    in.phase = phase;
    in.u = "231";
    in.typedU = "112";
    in.length = "17";
    in.load = "4999";
    in.section = "2.5";
    in.cosPhi = "0.85";
    in.k = "57";
    in.parallel = "3";
    in.n = "3";
    in.volts = "1.5";
    in.percent = "0.7";
    in.verdict = "%5 Sınırından Küçük Olduğundan Uygun";
    in.current = "22.1";
    return in;
}
} // namespace

TEST(CableVoltageDropReport, EveryFormulaString) {
    // The Power per cent lines square the voltage (231^2) while the Current ones do not.
    // Three-phase Power lines drop the leading 2 and use 100 in place of 200.
    for (const FormulaCase& c : kFormulas) {
        const auto in = sample(c.known, c.phase);
        const ReportFormula f = c.kind == 1 ? DropFormula(in) : c.kind == 2 ? PercentFormula(in) : CurrentFormula(in);
        EXPECT_EQ(f.words, c.words);
        EXPECT_EQ(f.numbers, c.numbers);
    }
}

// With the decimal comma in force the boxes' and lists' texts carry commas,
// and so does the 1.73 printed for √3: one decimal symbol per line.
using CableVoltageDropReportSymbols = NumberSymbolsTest;

// With the Turkish symbols in force, section and cosPhi are typed with commas, and the printed
// 1.73 must turn into 1,73 to match them. A null words entry skips the words check for that case.
TEST_F(CableVoltageDropReportSymbols, ConstantsFollowTheDecimalComma) {
    useTurkishSymbols();
    const FormulaCase cases[] = {
        {1, Known::Current, Phase::Three, nullptr, "V = (1,73 x 17 x 4999 x 0,85) / (57 x (2,5 x 3))"},
        {2, Known::Current, Phase::Three, nullptr, "%V = (1,73 x 100 x 17 x 4999 x 0,85) / (57 x (2,5 x 3) x 231)"},
        {3, Known::Power, Phase::Single, "I = Güç / (Gerilim x Cosinüs)", "I = 4999 / (231 x 0,85)"},
        {3, Known::Power, Phase::Three, "I = Güç / (Karekök(3) x Gerilim x Cosinüs)", "I = 4999 / (1,73 x 231 x 0,85)"},
    };
    for (const FormulaCase& c : cases) {
        CableDropReportInput in = sample(c.known, c.phase);
        in.section = "2,5";
        in.cosPhi = "0,85";
        const ReportFormula f = c.kind == 1 ? DropFormula(in) : c.kind == 2 ? PercentFormula(in) : CurrentFormula(in);
        if (c.words) {
            EXPECT_EQ(f.words, c.words);
        }
        EXPECT_EQ(f.numbers, c.numbers);
    }
}

// Rebuilds the worked report for a 5000 W single-phase line and checks its head line by line.
// parallel holds Yok and n holds 1: the numbers line shows (10 x 1), so the formula reads n, while
// the Parelel Hat Sayısı line shows the parallel text.
TEST(CableVoltageDropReport, TheWorkedExampleAndLengths) {
    CableDropReportInput in = sample(Known::Power, Phase::Single);
    in.u = "220";
    in.typedU = "220";
    in.length = "100";
    in.load = "5000";
    in.section = "10";
    in.cosPhi = "0.80";
    in.k = "56";
    in.parallel = "Yok";
    in.n = "1";
    const auto lines = CableDropReportLines(in);
    const std::vector<std::string> head = {
        "Kablolu Hatlarda Gerilim Düşümü Hesabı:", "Faz Durumu: Monofaze", "Gerilim: 220 Volt AC",
        "Hat Uzunluğu: 100 Metre", "Güç: 5000 Watt", "Kablo Kesiti: 10 mm²", "Cosinüs: 0.80",
        "Öziletkenlik Sabiti: 56 Sm/mm²", "Parelel Hat Sayısı : Yok", "", "Gerilim Düşümü Hesabı:",
        "V = (2 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x (Kablo Kesiti x Parelel Hat) x Gerilim)",
        "V = (2 x 100 x 5000) / (56 x (10 x 1) x 220)"};
    // The size is asserted first so the indexing below stays inside the list.
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13), head);
    EXPECT_EQ(lines[19], "%5 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(lines[25], "Hesaplanan Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo Seçmeniz gerekmektedir...");
    // Line counts for the other variants: direct current and a known current each give fewer lines
    // than the 26 of a known power on single or three phases.
    struct Case {
        Known known;
        Phase phase;
        size_t count;
    } cases[] = {{Known::Power, Phase::Three, 26},  {Known::Power, Phase::Direct, 24},
                 {Known::Current, Phase::Single, 23}, {Known::Current, Phase::Direct, 21}};
    for (const Case& c : cases)
        EXPECT_EQ(CableDropReportLines(sample(c.known, c.phase)).size(), c.count);
    const auto dc = CableDropReportLines(sample(Known::Current, Phase::Direct));
    EXPECT_EQ(dc[1], "Gerilim: 112 Volt DC");
    EXPECT_EQ(dc[19], "Tesisin İhtiyaç Duyduğu Akım: 4999");
}
