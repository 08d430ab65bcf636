#include "circuits/ohm_law.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

using namespace korvalis;
using namespace korvalis::ohm;

namespace {

// Runs a case as the window does: the typed values copied into their boxes,
// then the two formulas, each reading the boxes as the one before left them.
ResultTexts RunCase(Quantity first, Quantity second, const std::string& a, const std::string& b) {
    const int c = CaseOf(first, second);
    ResultTexts boxes;
    boxes[first] = a;
    boxes[second] = b;
    for (int step = 0; step < 2; ++step)
        boxes[Target(c, step)] = Compute(c, step, a, b, boxes);
    return boxes;
}

} // namespace

TEST(OhmLaw, CaseNumbersFollowTheListOrder) {
    const int expected[4][4] = {{0, 1, 2, 3}, {4, 0, 5, 6}, {7, 8, 0, 9}, {10, 11, 12, 0}};
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(CaseOf(f, s), expected[f][s]) << f << "," << s;
    EXPECT_EQ(CaseOf(-1, 1), 0);
    EXPECT_EQ(CaseOf(0, 4), 0);
}

struct OhmCase {
    Quantity first, second;
    const char *a, *b;
    ResultTexts expected;  // V, I, R, P
};

class OhmCases : public ::testing::TestWithParam<OhmCase> {};

TEST_P(OhmCases, AllFourQuantities) {
    const OhmCase& c = GetParam();
    EXPECT_EQ(RunCase(c.first, c.second, c.a, c.b), c.expected);
}

// 12 V / 2 A / 6 ohm / 24 W in every order, and the cases where a later
// formula reads a rounded earlier result.
INSTANTIATE_TEST_SUITE_P(
    Table, OhmCases,
    ::testing::Values(
        OhmCase{Voltage, Current, "12", "2", {"12", "2", "6", "24"}},
        OhmCase{Voltage, Resistance, "12", "6", {"12", "2", "6", "24"}},
        OhmCase{Voltage, Power, "12", "24", {"12", "2", "6", "24"}},
        OhmCase{Current, Voltage, "2", "12", {"12", "2", "6", "24"}},
        OhmCase{Current, Resistance, "2", "6", {"12", "2", "6", "24"}},
        OhmCase{Current, Power, "2", "24", {"12", "2", "6", "24"}},
        OhmCase{Resistance, Voltage, "6", "12", {"12", "2", "6", "24"}},
        OhmCase{Resistance, Current, "6", "2", {"12", "2", "6", "24"}},
        OhmCase{Resistance, Power, "6", "24", {"12", "2", "6", "24"}},
        OhmCase{Power, Voltage, "24", "12", {"12", "2", "6", "24"}},
        OhmCase{Power, Current, "24", "2", {"12", "2", "6", "24"}},
        OhmCase{Power, Resistance, "24", "6", {"12", "2", "6", "24"}},
        // Rounded to 6 decimals; the typed text is kept as typed.
        OhmCase{Voltage, Resistance, "1", "3", {"1", "0.333333", "3", "0.333333"}},
        OhmCase{Voltage, Resistance, ".5", "2", {".5", "0.25", "2", "0.125"}},
        // Later formulas use the rounded current: 1 x 1.414214, not sqrt(2).
        OhmCase{Power, Resistance, "2", "1", {"1.414214", "1.414214", "1", "2"}},
        OhmCase{Resistance, Power, "1", "2", {"1.414214", "1.414214", "1", "2"}},
        // R = V / rounded I: 1 / 0.333333.
        OhmCase{Power, Voltage, "1", "3", {"3", "0.333333", "9.000009", "1"}},
        // R = rounded V / typed I.
        OhmCase{Current, Power, "3", "1", {"0.333333", "3", "0.111111", "1"}},
        // P = typed I x V as shown; V = 1 x 4e-7 = 4e-7 keeps its digit (not 0).
        OhmCase{Resistance, Current, "0.0000004", "1", {"4E-07", "1", "0.0000004", "4E-07"}},
        // Results below the 6th decimal keep six significant digits.
        // 3.3 V across 10 MΩ: I = 3.3 / 1e7 = 3.3e-7 A (not 0), P = 3.3² / 1e7 = 10.89 / 1e7
        // = 1.089e-6 W (not 1E-06).
        OhmCase{Voltage, Resistance, "3.3", "10000000", {"3.3", "3.3E-07", "10000000", "1.089E-06"}},
        // 1 µW at 10 V: I = 1e-6 / 10 = 1e-7 A (not 0), R = 10 / 1e-7 = 1e8 Ω (not a
        // division by a 0 shown for I).
        OhmCase{Power, Voltage, "0.000001", "10", {"10", "1E-07", "100000000", "0.000001"}},
        // I = 1.2345678e-2 / 1 = 0.012345678: 0.0123457, six significant digits, not 0.012346.
        OhmCase{Power, Current, "0.012345678", "1", {"0.0123457", "1", "0.0123457", "0.012345678"}}));

TEST(OhmLaw, FailuresOfTheFormulas) {
    ResultTexts boxes{"1", "", "0", ""};
    // Case 2 with a resistance of 0: the first formula divides by zero.
    EXPECT_THROW(Compute(2, 0, "1", "0", boxes), CalcError);
    // An empty second value.
    EXPECT_THROW(Compute(1, 0, "12", "", boxes), CalcError);
    // A lone "." is unreadable.
    EXPECT_THROW(Compute(1, 1, ".", "2", boxes), CalcError);
    // Overflow.
    EXPECT_THROW(Compute(1, 0, "1e200", "1e200", boxes), CalcError);
}

TEST(OhmLawReport, GerilimAkimExample) {
    const std::vector<std::string> expected = {
        "Ohm ve Watt Kanunu Hesabı:", "Gerilim: 12", "Akım: 2", "",
        "Direnç = Gerilim / Akım", "Direnç = 12 / 2", "Direnç = 6", "",
        "Güç = Gerilim x Akım", "Güç = 12 x 2", "Güç = 24"};
    EXPECT_EQ(ReportLines(1, {"12", "2"}, {"12", "2", "6", "24"}), expected);
}

TEST(OhmLawReport, EveryCaseNamesItsBoxes) {
    // Distinct box texts show which box each line reads.
    const ResultTexts boxes = {"T3", "T4", "T5", "T6"};
    struct Row {
        int c;
        std::vector<std::string> lines;  // lines 2, 3, 5, 6, 7, 9, 10, 11
    };
    const Row rows[] = {
        {1, {"Gerilim: T1", "Akım: T2", "Direnç = Gerilim / Akım", "Direnç = T1 / T2", "Direnç = T5",
             "Güç = Gerilim x Akım", "Güç = T1 x T2", "Güç = T6"}},
        {2, {"Gerilim: T1", "Direnç: T2", "Akım = Gerilim / Direnç", "Akım = T1 / T2", "Akım = T4",
             "Güç = Gerilim^2 / Direnç", "Güç = T1^2 / T2", "Güç = T6"}},
        {3, {"Gerilim: T1", "Güç: T2", "Akım = Güç / Gerilim", "Akım = T2 / T1", "Akım = T4",
             "Direnç = Gerilim^2 / Güç", "Direnç = T1^2 / T2", "Direnç = T5"}},
        {4, {"Akım: T1", "Gerilim: T2", "Direnç = Gerilim / Akım", "Direnç = T2 / T1", "Direnç = T5",
             "Güç = Gerilim x Akım", "Güç = T2 x T1", "Güç = T6"}},
        {5, {"Akım: T1", "Direnç: T2", "Gerilim = Akım x Direnç", "Gerilim = T1 x T2", "Gerilim = T3",
             "Güç = Akım^2 x Direnç", "Güç = T1^2 x T2", "Güç = T6"}},
        {6, {"Akım: T1", "Güç: T2", "Gerilim = Güç / Akım", "Gerilim = T2 / T1", "Gerilim = T3",
             "Direnç = Gerilim / Akım", "Direnç = T3 / T1", "Direnç = T5"}},
        {7, {"Direnç: T1", "Gerilim: T2", "Akım = Gerilim / Direnç", "Akım = T2 / T1", "Akım = T4",
             "Güç = Gerilim^2 / Direnç", "Güç = T2^2 / T1", "Güç = T6"}},
        {8, {"Direnç: T1", "Akım: T2", "Gerilim = Direnç x Akım", "Gerilim = T1 x T2", "Gerilim = T3",
             "Güç = Gerilim x Akım", "Güç = T3 x T2", "Güç = T6"}},
        {9, {"Direnç: T1", "Güç: T2", "Akım = Karekök(Güç / Direnç)", "Akım = Karekök(T2 / T1)", "Akım = T4",
             "Gerilim = Akım x Direnç", "Gerilim = T4 x T1", "Gerilim = T3"}},
        {10, {"Güç: T1", "Gerilim: T2", "Akım = Güç / Gerilim", "Akım = T1 / T2", "Akım = T4",
              "Direnç = Gerilim / Akım", "Direnç = T2 / T4", "Direnç = T5"}},
        {11, {"Güç: T1", "Akım: T2", "Gerilim = Güç / Akım", "Gerilim = T1 / T2", "Gerilim = T3",
              "Direnç = Gerilim / Akım", "Direnç = T3 / T2", "Direnç = T5"}},
        {12, {"Güç: T1", "Direnç: T2", "Akım = Karekök(Güç / Direnç)", "Akım = Karekök(T1 / T2)", "Akım = T4",
              "Gerilim = Akım x Direnç", "Gerilim = T4 x T2", "Gerilim = T3"}},
    };
    for (const Row& r : rows) {
        const auto lines = ReportLines(r.c, {"T1", "T2"}, boxes);
        ASSERT_EQ(lines.size(), 11u) << r.c;
        EXPECT_EQ(lines[0], "Ohm ve Watt Kanunu Hesabı:");
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[7], "");
        const std::vector<std::string> got = {lines[1], lines[2], lines[4], lines[5],
                                              lines[6], lines[8], lines[9], lines[10]};
        EXPECT_EQ(got, r.lines) << "case " << r.c;
    }
    EXPECT_TRUE(ReportLines(0, {"1", "2"}, boxes).empty());
}

TEST(OhmLawDialogs, ReciprocalTexts) {
    EXPECT_EQ(ConductanceText(Reciprocal(4)), "Alıcının İletkenliği 0.25 Siemens'dir...");
    EXPECT_EQ(ConductanceText(Reciprocal(3)), "Alıcının İletkenliği 0.333333333333333 Siemens'dir...");
    EXPECT_EQ(ResistanceFromConductanceText(Reciprocal(0.001)), "Alıcının Direnci Değeri 1000 Ohm'dur...");
    EXPECT_THROW(Reciprocal(0), CalcError);
}
