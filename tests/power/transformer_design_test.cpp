/*
 * Checks the transformer design that fills the results window. It compares the handoff rows (box,
 * caption, unit) against a second copy, every box of the worked 100 W example, the echo boxes that
 * keep typed text, and the inputs that are refused. Design takes nine input strings and returns
 * kHandoffRows texts in the order of HandoffRows(). byBox pairs each text with its row's box name
 * so tests can look boxes up by name.
 */
#include "common/calc_error.h"
#include "power/transformer_design.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace korvalis::trafo;

namespace {

// A second copy of the results window's rows (box, caption, unit), written
// out once from the design notes' table, in the order they are written.
struct Row {
    const char* box;
    // Caption and unit are nullptr for rows that have none.
    const char* caption;
    const char* unit;
};
// The order must match HandoffRows(), because each text of Design's result is matched to a row by
// position.
const Row kExpectedRows[] = {
    {"Text9", "Nüve Kesit Alanı", "cm²"},
    {"Text11", "Orta Ayak b Uzunluğu", "mm"},
    {"Text12", "Primer Sargı Sarım Sayısı", "Sipir"},
    {"Text13", "Sekonder Sargı Sarım Sayısı", "Sipir"},
    {"Text14", "Primer İletken Çapı", "mm"},
    {"Text15", "Sekonder İletken Çapı", "mm"},
    {"Text16", "Pencere Yüksekliği", "mm"},
    {"Text17", "Makaranın İçten İçe Yüksekliği", "mm"},
    {"Text18", "Bir Kattaki Primer Sarım Sayısı", "Sipir"},
    {"Text19", "Primer Sargısının Kat Sayısı", nullptr},
    {"Text20", "Bir Kattaki Sekonder Sarım Sayısı", "Sipir"},
    {"Text21", "Sekonder Sargısının Kat sayısı", nullptr},
    {"Text22", "Primer Sargı Yüksekliği", "mm"},
    {"Text23", "Sekonder Sargı Yüksekliği", "mm"},
    {"Text24", "Bir Pencerenin Genişliği", "mm"},
    {"Text2", "Hesaplanan Primer Güç Değeri", " W"},
    {"Text26", "0,5mm Kalınlığındaki Sac'lardan Kullanılacak Sac Miktarı", "Adet"},
    {"Text1", "Verilen Primer Gerilimi", "V"},
    {"Text3", "Verilen Sekonder Gerilimi", "V"},
    {"Text4", "Verilen-Sekonderde Olması İstenen Güç", " W"},
    {"Text10", "Verilen Nüve Orta Alan \"a\" Uzunluğu", "cm"},
    {"Text5", "Sac'ın Genişliği", "mm"},
    {"Text28", nullptr, " mm"},
    {"Text8", nullptr, nullptr},
    {"Text25", nullptr, " mm"},
    {"Text30", nullptr, nullptr},
    {"Text29", nullptr, nullptr},
    {"Text27", nullptr, " mm"},
    {"Text6", nullptr, nullptr},
    {"Text7", nullptr, " mm"},
    {"Text31", nullptr, " mm"},
    {"Text32", "Primer Akımı ", "A"},
    {"Text33", "Sekonder Akımı", "A"},
};

// Lets a null caption or unit compare equal to null, without building a std::string from a null
// pointer.
std::string orNone(const char* s) { return s ? s : "<none>"; }

// 100 W, 220 V to 12 V, 7000, 50 Hz, 90 %, quality 1.5, 3 and a 3 cm leg.
const Inputs kExample{"100", "220", "12", "7000", "50", "90", "1.5", "3", "3"};

// Row k's box name keys text k, so the text order inherits the row order checked by the first
// test.
std::map<std::string, std::string> byBox(const std::array<std::string, kHandoffRows>& texts) {
    std::map<std::string, std::string> m;
    for (int k = 0; k < kHandoffRows; ++k)
        m[HandoffRows()[k].box] = texts[k];
    return m;
}

} // namespace

TEST(TransformerHandoff, EveryRowMatchesTheSecondCopy) {
    // Both tables hold 33 rows.
    ASSERT_EQ(std::size(kExpectedRows), size_t(kHandoffRows));
    for (int k = 0; k < kHandoffRows; ++k) {
        EXPECT_EQ(std::string(HandoffRows()[k].box), kExpectedRows[k].box) << k;
        EXPECT_EQ(orNone(HandoffRows()[k].caption), orNone(kExpectedRows[k].caption)) << k;
        EXPECT_EQ(orNone(HandoffRows()[k].unit), orNone(kExpectedRows[k].unit)) << k;
    }
}

TEST(TransformerHandoff, WorkedExampleEveryBox) {
    // A = 1.5 × √100 = 15; b = 15 / 3 × 10 × 1.05 = 52.5; N1 = 220e8 / 23310000 = 943.80; N2 =
    // 12e8 / 23310000 × 1.05 = 54.054; P1 = 100 / 0.9.
    const std::map<std::string, std::string> expected = {
        {"Text9", "15"}, {"Text11", "52.5"}, {"Text12", "943.800943800944"}, {"Text13", "54.054054054054"},
        {"Text2", "111.111111111111"}, {"Text32", "0.505050505050505"}, {"Text33", "9.25925925925926"},
        {"Text14", "0.542979580195788"}, {"Text15", "2.06236012892921"}, {"Text16", "90"}, {"Text17", "85"},
        {"Text18", "156.543640129801"}, {"Text19", "6.02899576768735"}, {"Text20", "41.2149162542879"},
        {"Text21", "1.24906359538449"}, {"Text22", "5.0308705328629"}, {"Text23", "3.13828485646406"},
        {"Text24", "13.169155389327"}, {"Text26", "105"}, {"Text5", "86.3383107786539"},
        {"Text28", "11.169155389327"}, {"Text8", "11.169155389327"}, {"Text25", "11.169155389327"},
        {"Text31", "11.169155389327"}, {"Text30", "33"}, {"Text29", "55.5"}, {"Text27", "87"}, {"Text6", "32"},
        {"Text7", "54.5"},
        // The echo boxes, as typed.
        {"Text1", "220"}, {"Text3", "12"}, {"Text4", "100"}, {"Text10", "3"},
    };
    // Comparing the whole map also catches a missing or extra box.
    EXPECT_EQ(byBox(Design(kExample)), expected);
}

TEST(TransformerHandoff, EchoBoxesKeepTheTypedText) {
    Inputs in = kExample;
    // "220." and "3.0" read as the same numbers as before, so computed boxes such as Text9 stay at
    // 15 while the echoes keep the typed text.
    in.primary = "220.";
    in.legWidth = "3.0";
    const auto m = byBox(Design(in));
    EXPECT_EQ(m.at("Text1"), "220.");
    EXPECT_EQ(m.at("Text10"), "3.0");
    EXPECT_EQ(m.at("Text9"), "15");
}

// A design exists only for a leg wide enough to leave an inner height for
// the winding (more than 1/6 cm) and for an efficiency up to 100 %: beyond
// them the dimensions turn negative or the primary takes less than the
// secondary gives.
TEST(TransformerHandoff, DesignsWithoutMeaningAreRefused) {
    // 0.1666666 lies just under 1/6 and is refused, while 0.17 is accepted. For efficiency, 101 is
    // the first refused value, and both 100 and 1 are accepted.
    const struct {
        const char* leg;
        const char* efficiency;
        bool refused;
    } cases[] = {
        {"0.1", "90", true},   {"0.16", "90", true},   {"0.1666666", "90", true},
        {"0.17", "90", false}, {"3", "101", true},     {"3", "150", true},
        {"3", "999", true},    {"3", "100", false},    {"3", "1", false},
    };
    for (const auto& c : cases) {
        Inputs in = kExample;
        in.legWidth = c.leg;
        in.efficiency = c.efficiency;
        if (c.refused)
            EXPECT_THROW(Design(in), korvalis::CalcError) << c.leg << " cm, " << c.efficiency << " %";
        else
            EXPECT_NO_THROW(Design(in)) << c.leg << " cm, " << c.efficiency << " %";
    }
    // At 100 % the primary takes exactly the secondary power; a leg just
    // wide enough leaves a positive inner height.
    Inputs in = kExample;
    in.efficiency = "100";
    // 100 / 1.00 = 100, exactly the secondary power.
    EXPECT_EQ(byBox(Design(in)).at("Text2"), "100");
    in = kExample;
    in.legWidth = "0.17";
    // The window is 3 × 0.17 × 10 = 5.1 mm, and the inner height is 5.1 − 5 = 0.1, written with
    // binary rounding error.
    EXPECT_EQ(byBox(Design(in)).at("Text17"), "0.0999999999999996");
}

TEST(TransformerHandoff, ZeroOrUnreadableInputsFail) {
    using Field = std::string Inputs::*;
    // Member pointers let one loop spoil each of the nine fields in turn, keeping the others at
    // the example.
    const Field fields[] = {&Inputs::power,      &Inputs::primary, &Inputs::secondary,
                            &Inputs::fluxDensity, &Inputs::frequency, &Inputs::efficiency,
                            &Inputs::quality,    &Inputs::currentDensity, &Inputs::legWidth};
    for (const Field f : fields)
        for (const char* bad : {"", "0", "."}) {
            Inputs in = kExample;
            in.*f = bad;
            EXPECT_THROW(Design(in), korvalis::CalcError) << "'" << bad << "'";
        }
    // A leg of 1/6 cm leaves no inner height for a layer.
    Inputs in = kExample;
    // The text has more digits than a double keeps, so it reads as the double nearest 1/6. That is
    // the boundary itself, not a value below it as in the refusal table.
    in.legWidth = "0.166666666666666667";
    EXPECT_THROW(Design(in), korvalis::CalcError);
}
