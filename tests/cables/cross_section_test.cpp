// The cross-section formulas, the live-check rules and the report texts.
#include "cables/cross_section.h"
#include "cables/cross_section_report.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "common/number_symbols_guard.h"

#include <gtest/gtest.h>

using namespace korvalis;
using namespace korvalis::cables;
using korvalis::CalcError;
using korvalis::NumberToText;

namespace {

// Inputs for TotalSection, plus the parallel count n and the text NumberToText must print for
// SectionPerCable's result.
struct SectionCase {
    Known known;
    Phase phase;
    double length, load, k, e, u, cosPhi;
    int n;
    const char* text;
};

} // namespace

TEST(CrossSection, SectionPerCableOfTheWorkedExamples) {
    // The expected values fit 200 (single phase or DC) or 100 (three-phase) × length × power / (k
    // × e × U²). For example, 200 × 100 × 10000 / (56 × 3 × 220²) = 24.597, which prints as 24.6.
    // In the DC case the 16.667 total becomes 16.67 before the split by 3, which gives 5.5566…
    const SectionCase cases[] = {
        {Known::Power, Phase::Single, 100, 10000, 56, 3, 220, 0.8, 1, "24.6"},
        {Known::Power, Phase::Three, 100, 20000, 56, 3, 380, 0.8, 1, "8.24"},
        // rounded first, then divided, and left as it comes
        {Known::Power, Phase::Direct, 121, 1400, 56, 3, 110, 0.8, 3, "5.55666666666667"},
        // cos phi enters only the three-phase current formula
        {Known::Current, Phase::Single, 100, 10, 56, 3, 220, 0.5, 1, "5.41"},
        {Known::Current, Phase::Three, 100, 10, 56, 3, 380, 0.8, 1, "2.17"},
        {Known::Current, Phase::Direct, 100, 10, 56, 3, 110, 0.8, 2, "5.41"},
        {Known::Power, Phase::Single, 100, 10000, 56, 3, 220, 0.8, 2, "12.3"},
    };
    for (const SectionCase& c : cases) {
        // s is the section for all parallel cables together; SectionPerCable then splits it by n.
        // For example, 24.6 / 2 gives 12.3.
        const double s = TotalSection(c.known, c.phase, c.length, c.load, c.k, c.e, c.u, c.cosPhi);
        EXPECT_EQ(NumberToText(SectionPerCable(c.known, c.phase, s, c.n)), c.text) << c.text;
    }
}

// Each call has a zero in a divisor: e, k, cos φ for a single-phase power load, and U for DC.
TEST(CrossSection, ZeroDivisorsThrow) {
    EXPECT_THROW(TotalSection(Known::Power, Phase::Single, 100, 1000, 56, 0, 220, 0.8), CalcError);
    EXPECT_THROW(TotalSection(Known::Current, Phase::Three, 100, 10, 0, 3, 380, 0.8), CalcError);
    EXPECT_THROW(DemandCurrent(Phase::Single, 1000, 220, 0), CalcError);
    EXPECT_THROW(DemandCurrent(Phase::Direct, 1000, 0, 0.8), CalcError);
}

TEST(CrossSection, DemandCurrent) {
    // 10000 / (220 × 0.8) = 56.818 prints as 56.82, and 20000 / (√3 × 380 × 0.8) = 37.98. DC
    // ignores cos φ: 1400 / 110 = 12.727 prints as 12.73.
    EXPECT_EQ(NumberToText(DemandCurrent(Phase::Single, 10000, 220, 0.8)), "56.82");
    EXPECT_EQ(NumberToText(DemandCurrent(Phase::Three, 20000, 380, 0.8)), "37.98");
    EXPECT_EQ(NumberToText(DemandCurrent(Phase::Direct, 1400, 110, 0.8)), "12.73");
    EXPECT_EQ(DemandCaption("56.82"), "Tesisin/Cihazın Kablo Üzerinden Çektiği Akım 56.82 Amperdir.");
}

// The index is that of the first standard size strictly above the computed section, and -1 means
// none. A value equal to a size moves on to the next one, so a value equal to the last size also
// gives -1.
TEST(CrossSection, SectionListSearch) {
    const std::vector<std::string> copper2 = {"1.5", "2.5", "4",  "6",   "10",  "16",  "25",  "35",
                                              "50",  "70",  "95", "120", "150", "185", "240", "300"};
    const std::vector<std::string> copper31 = {"16", "25", "35", "50", "70", "95", "120", "150", "185", "240", "300", "400"};
    EXPECT_EQ(SectionListIndex(copper2, 24.6), 6);   // "25"
    EXPECT_EQ(SectionListIndex(copper2, 16), 6);     // equal selects the next
    EXPECT_EQ(SectionListIndex(copper2, 0.5), 0);
    EXPECT_EQ(SectionListIndex(copper2, 350), -1);   // kept
    EXPECT_EQ(SectionListIndex(copper2, 300), -1);
    EXPECT_EQ(SectionListIndex(copper2, 1.8), 1);    // the number, not a re-read text
    EXPECT_EQ(SectionListIndex(copper31, 8.24), 0);
}

TEST(CrossSection, CablesCaptions) {
    // With more than one cable, the size text is wrapped as count(size); an empty size text is
    // still printed.
    EXPECT_EQ(SelectedSectionCaption("2x1.5", 1), "Seçilen Kesit 2x1.5 mm²'dir.");
    EXPECT_EQ(SelectedSectionCaption("3x16+10", 3), "Seçilen Kesit 3(3x16+10) mm²'dir.");
    EXPECT_EQ(SelectedSectionCaption("", 1), "Seçilen Kesit  mm²'dir.");
    EXPECT_EQ(CableCapacityCaption(true, "32"), "Seçilen Kablo Toprakta 32 Amper Akım Taşımaktadır.");
    EXPECT_EQ(CableCapacityCaption(false, "55.5"), "Seçilen Kablo Havada 55.5 Amper Akım Taşımaktadır.");
}

TEST(CrossSection, VerdictsAreStrictAndSilentAtTheLimit) {
    // The comparisons are strict, so only an exact tie gives AtLimit. For AtLimit both captions
    // are empty.
    EXPECT_EQ(Judge(2.9999, 3), Verdict::Below);
    EXPECT_EQ(Judge(3.0001, 3), Verdict::Above);
    EXPECT_EQ(Judge(3, 3), Verdict::AtLimit);
    EXPECT_EQ(HeatingVerdictCaption(Verdict::Below), "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun");
    EXPECT_EQ(HeatingVerdictCaption(Verdict::Above), "Akım Taşıma Kapasitesinden Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(HeatingVerdictCaption(Verdict::AtLimit), "");
    EXPECT_EQ(DropVerdictCaption(Verdict::Below, "3"), "%3 Sınırından Küçük Olduğundan Uygun");
    EXPECT_EQ(DropVerdictCaption(Verdict::Above, ""), "% Sınırından Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(DropVerdictCaption(Verdict::AtLimit, "3"), "");
}

// The check current keeps its fraction: a rounded one would pass 32.4 A on a 32 A cable.
TEST(CrossSection, HeatingCurrentIsNotRounded) {
    // 7150 / 220 is exactly 32.5; no rounding happens on the way. When the current is known it is
    // returned as is, and U and cos φ may be 0. Values up to 32767.4 pass, while 32767.6 and 40000
    // throw.
    EXPECT_EQ(HeatingCurrent(Known::Power, Phase::Single, 7150, 220, 1), 32.5);
    EXPECT_EQ(HeatingCurrent(Known::Power, Phase::Single, 6600, 220, 1), 30);
    EXPECT_NEAR(HeatingCurrent(Known::Power, Phase::Three, 20000, 380, 0.8), 37.983, 0.001);
    EXPECT_EQ(HeatingCurrent(Known::Current, Phase::Three, 18.5, 0, 0), 18.5);
    EXPECT_EQ(HeatingCurrent(Known::Current, Phase::Single, 32.4, 0, 0), 32.4);
    EXPECT_EQ(HeatingCurrent(Known::Current, Phase::Three, 32767.4, 0, 0), 32767.4);
    EXPECT_THROW(HeatingCurrent(Known::Current, Phase::Three, 32767.6, 0, 0), CalcError);
    EXPECT_THROW(HeatingCurrent(Known::Current, Phase::Single, 40000, 220, 1), CalcError);
    EXPECT_THROW(HeatingCurrent(Known::Power, Phase::Single, 1000, 220, 0), CalcError);
}

TEST(CrossSection, DropOfTheChosenCable) {
    // The expected texts fit 200 (single phase) or 100 (three-phase) × L × P × (r + x·tan) / (1000
    // × U² × n). For the first case that is 20,000,000 × 7.56525 / 48,400,000 = 3.1261.
    struct Case {
        Phase phase;
        double r, x, u;
        int n;
        double length, power, tan;
        const char* text;
    } cases[] = {
        {Phase::Single, 7.41, 0.207, 220, 1, 50, 2000, 0.75, "3.1261"},
        {Phase::Single, 7.41, 0.207, 220, 1, 50, 2000, 0, "3.062"},
        {Phase::Single, 7.41, 0.207, 220, 1, 50, 1760, 0.75, "2.751"},
        {Phase::Three, 1.83, 0.088, 380, 1, 100, 10 * 380 * 0.8 * 1.7320508075688772, 0.75, "0.6914"},
        {Phase::Three, 1.83, 0.088, 380, 2, 100, 10 * 380 * 0.8 * 1.7320508075688772, 0.75, "0.3457"},
        {Phase::Three, 0, 0, 380, 1, 100, 1000, 0.75, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberToText(CableDropPercent(c.phase, c.r, c.x, c.u, c.n, c.length, c.power, c.tan)), c.text)
            << c.text;
    // 10 A × 220 V × 0.8 gives 1760 W, the power used in the third drop case.
    EXPECT_EQ(NumberToText(PowerFromCurrent(Phase::Single, 10, 220, 0.8)), "1760");
    EXPECT_THROW(CableDropPercent(Phase::Single, 1, 1, 0, 1, 1, 1, 1), CalcError);
}

namespace {
// section selects SectionFormula or CurrentFormula. The formula's text line is compared with words
// and its line with numbers filled in with numbers, character for character, spacing included.
struct FormulaCase {
    Known known;
    Phase phase;
    bool section;
    const char* words;
    const char* numbers;
};
// A second copy of the report's formula lines, with U 231, L 17, X 4999,
// e 2.5, c 0.85, k 57 and n 3 put in.
const FormulaCase kFormulas[] = {
    {Known::Power, Phase::Single, true, "S = ((200 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim^2)) / Parelel Hat", "S = ((200 x 17 x 4999) / (57 x 2.5 x 231^2)) / 3"},
    {Known::Power, Phase::Three, true, "S = ((100 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim^2)) / Parelel Hat", "S = ((100 x 17 x 4999) / (57 x 2.5 x 231^2)) / 3"},
    {Known::Power, Phase::Direct, true, "S = ((200 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim^2)) / Parelel Hat", "S = ((200 x 17 x 4999) / (57 x 2.5 x 231 ^ 2)) / 3"},
    {Known::Current, Phase::Single, true, "S = ((200 x Hat Uzunluğu x Akım) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim)) / Parelel Hat", "S = ((200 x 17 x 4999) / (57 x 2.5 x 231 )) / 3"},
    {Known::Current, Phase::Three, true, "S = ((100 x Karekök(3) x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim)) / Parelel Hat", "S = ((100 x 1.73 x 17 x 4999 x 0.85) / (57 x 2.5 x 231)) / 3"},
    {Known::Current, Phase::Direct, true, "S = ((200 x Hat Uzunluğu x Amper) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim)) / Parelel Hat", "S = ((200 x 17 x 4999) / (57 x 2.5 x 231)) / 3"},
    // The divisor in brackets: 4999 / (231 × 0.85) = 25.46 A, 4999 / (√3 × 231 × 0.85) = 14.70 A.
    {Known::Power, Phase::Single, false, "I = Güç / (Gerilim x Cosinüs)", "I = 4999 / (231 x 0.85)"},
    {Known::Power, Phase::Three, false, "I = Güç / (Karekök(3) x Gerilim x Cosinüs)", "I = 4999 / (1.73 x 231 x 0.85)"},
    {Known::Power, Phase::Direct, false, "I = Güç / Gerilim", "I = 4999 / 231"},

};
// Every field is a text that the report prints as given. parallel and n are both set, and section
// and current stand in the result lines.
CrossSectionReportInput sampleInput(Known known, Phase phase) {
    CrossSectionReportInput in;
    in.known = known;
    in.phase = phase;
    in.u = "231";
    in.length = "17";
    in.load = "4999";
    in.limit = "2.5";
    in.cosPhi = "0.85";
    in.k = "57";
    in.parallel = "3";
    in.n = "3";
    in.section = "9.99";
    in.current = "12.34";
    return in;
}
} // namespace

TEST(CrossSectionReport, EveryFormulaString) {
    for (const FormulaCase& c : kFormulas) {
        const auto in = sampleInput(c.known, c.phase);
        // Only power cases exist for CurrentFormula in kFormulas; the three-phase variants put
        // 1.73 in place of √3.
        const ReportFormula f = c.section ? SectionFormula(in) : CurrentFormula(in);
        EXPECT_EQ(f.words, c.words);
        EXPECT_EQ(f.numbers, c.numbers);
    }
}

// With the decimal comma in force the texts of the boxes and lists carry
// commas, and so does the 1.73 printed for √3: one decimal symbol per line.
using CrossSectionReportSymbols = NumberSymbolsTest;

TEST_F(CrossSectionReportSymbols, ConstantsFollowTheDecimalComma) {
    useTurkishSymbols();
    const FormulaCase cases[] = {
        {Known::Current, Phase::Three, true,
         "S = ((100 x Karekök(3) x Hat Uzunluğu x Akım x Cosinüs) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x "
         "Gerilim)) / Parelel Hat",
         "S = ((100 x 1,73 x 17 x 4999 x 0,85) / (57 x 2,5 x 231)) / 3"},
        {Known::Power, Phase::Single, false, "I = Güç / (Gerilim x Cosinüs)", "I = 4999 / (231 x 0,85)"},
        {Known::Power, Phase::Three, false, "I = Güç / (Karekök(3) x Gerilim x Cosinüs)",
         "I = 4999 / (1,73 x 231 x 0,85)"},
    };
    for (const FormulaCase& c : cases) {
        CrossSectionReportInput in = sampleInput(c.known, c.phase);
        // The box texts are set here with commas already in them; the report formats only the 1.73
        // constant by itself, so that constant follows the symbol in force.
        in.limit = "2,5";
        in.cosPhi = "0,85";
        const ReportFormula f = c.section ? SectionFormula(in) : CurrentFormula(in);
        EXPECT_EQ(f.words, c.words);
        EXPECT_EQ(f.numbers, c.numbers);
    }
}

TEST(CrossSectionReport, TheWorkedExample) {
    // 200 × 100 × 5000 / (56 × 3 × 220²) = 100,000,000 / 8,131,200 = 12.298, shown as 12.3. cos φ
    // stays "0.80" because the text is printed unchanged.
    CrossSectionReportInput in;
    in.known = Known::Power;
    in.phase = Phase::Single;
    in.u = "220";
    in.length = "100";
    in.load = "5000";
    in.limit = "3";
    in.cosPhi = "0.80";
    in.k = "56";
    in.parallel = "Yok";
    in.n = "1";
    in.section = "12.3";
    in.current = "28.41";
    // Twenty-one lines: nine input lines, then a blank line, four section lines with a piece of
    // advice, another blank line, and four current lines with their own advice.
    const std::vector<std::string> expected = {
        "Kesit Hesabı:",
        "Faz Durumu: Monofaze",
        "Gerilim: 220 Volt",
        "Hat Uzunluğu: 100 Metre",
        "Güç: 5000 Watt",
        "Gerilim Düşümü Limiti: %3",
        "Cosinüs: 0.80",
        "Öziletkenlik Sabiti: 56 Sm/mm²",
        "Parelel Hat Sayısı : Yok",
        "",
        "Kesit Hesabı:",
        "S = ((200 x Hat Uzunluğu x Güç) / (Öziletkenlik Sabiti x Gerilim Düşümü Limiti x Gerilim^2)) / Parelel Hat",
        "S = ((200 x 100 x 5000) / (56 x 3 x 220^2)) / 1",
        "S = 12.3",
        "Hesaplanan Kablo/İletken Kesit Değerinden her zaman 1 üst kesit değerini seçmeniz önerilir...",
        "",
        "Tesisin İhtiyaç Duyduğu Akım Hesabı:",
        // 5000 / (220 × 0.80) = 28.41 A, the current the next line prints.
        "I = Güç / (Gerilim x Cosinüs)",
        "I = 5000 / (220 x 0.80)",
        "I = 28.41",
        "Hesaplanan Akım Değerinden Büyük Akım Taşıma Kapasiteli Kablo/İletken Seçmeniz gerekmektedir...",
    };
    EXPECT_EQ(CrossSectionReportLines(in), expected);
}

// DC drops two lines from the power report (21 to 19). A known current drops three (21 to 18),
// because the derived-current block shrinks to a single line.
TEST(CrossSectionReport, VariantLengths) {
    struct Case {
        Known known;
        Phase phase;
        size_t lines;
    } cases[] = {{Known::Power, Phase::Single, 21}, {Known::Power, Phase::Three, 21}, {Known::Power, Phase::Direct, 19},
                 {Known::Current, Phase::Single, 18}, {Known::Current, Phase::Three, 18},
                 {Known::Current, Phase::Direct, 16}};
    for (const Case& c : cases)
        EXPECT_EQ(CrossSectionReportLines(sampleInput(c.known, c.phase)).size(), c.lines);
    const auto dc = CrossSectionReportLines(sampleInput(Known::Current, Phase::Direct));
    // In the DC report the phase line is missing, so the voltage takes index 1 and carries a DC
    // suffix; when the current is known, the load text is printed as the needed current.
    EXPECT_EQ(dc[1], "Gerilim: 231 Volt DC");
    EXPECT_EQ(dc[14], "Tesisin İhtiyaç Duyduğu Akım: 4999");
}

TEST(CrossSectionReport, ConductivityNote) {
    // A single string joined by newlines, with blank lines formed by doubled newlines; the test
    // pins it exactly, including the order of the metals.
    const std::string expected =
        "Özİletkenlik (Sm/mm²) Sabitleri:\n\nGümüş : 62.5\nBakır : 56\nAltın : 44\nAlüminyum : 35\n"
        "Mağnezyum : 22\nWolfram : 18\nÇinko : 16\nPirinç : 12.5\nNikel : 11\nDemir : 8.5\nKalay : 9.1\n"
        "Platin : 8\nKurşun : 4.8\nManganin : 2.3\nNikelin : 2.3\nKonstantan : 2\nCiva : 1.04\n"
        "Krom-Nikel : 0.91\n\nNot: Bu Değerleri 1'e Bölerseniz\nİletkenlerin ÖzDirenç\nSabitlerini Bulursunuz...";
    EXPECT_EQ(ConductivityNote(), expected);
}
