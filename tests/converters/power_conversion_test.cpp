/*
 * Checks ConvertPowers and PowerReportLines. The helper convert runs one conversion from a known
 * power and a cosine, records each text the callback writes into its slot, and turns a thrown
 * CalcError into a failed flag. Each case can then check both how far the conversion got and
 * whether it failed. The report test compares every line built for each of the three known powers.
 */
#include "common/calc_error.h"
#include "converters/power_conversion.h"

#include <gtest/gtest.h>

using namespace korvalis;

namespace {

// Runs the conversion and returns the three results as written; "-" marks a
// result not written.
std::vector<std::string> convert(KnownPower known, const std::string& x, const std::string& c, bool* failed) {
    // Slots 0, 1 and 2 hold apparent, active and reactive power, as the expected triples show; a
    // slot still "-" afterwards was never written.
    std::vector<std::string> out(3, "-");
    *failed = false;
    try {
        ConvertPowers(known, x, c, [&](int r, const std::string& t) { out[r] = t; });
    } catch (const CalcError&) {
        *failed = true;
    }
    return out;
}

} // namespace

TEST(PowerConversion, OtherTwoPowers) {
    struct Case {
        KnownPower known;
        const char* x;
        const char* cosine;
        std::vector<std::string> results;
        bool fails;
    };
    // With cosine 0.80 and sine 0.6, the triple 1000 VA, 800 W and 600 VAr is reached from any of
    // the three known powers. Cosine 1.00 leaves Q = 500 × 0 = 0, and −0.00 leaves P = 500 × 0 =
    // 0. The failing rows expect nothing written when a known reactive power meets sine 0 or a
    // known active power meets cosine 0, while an empty or lone "." apparent power is still copied
    // into slot 0 before reading fails.
    const Case cases[] = {
        {KnownPower::Apparent, "1000", "0.80", {"1000", "800", "600"}, false},
        {KnownPower::Active, "800", "0.80", {"1000", "800", "600"}, false},
        {KnownPower::Reactive, "600", "0.80", {"1000", "800", "600"}, false},
        {KnownPower::Apparent, "500", "1.00", {"500", "500", "0"}, false},
        {KnownPower::Apparent, "500", "-0.00", {"500", "0", "500"}, false},
        // Failures part way keep what was written before.
        {KnownPower::Apparent, "", "0.80", {"", "-", "-"}, true},
        {KnownPower::Apparent, ".", "0.80", {".", "-", "-"}, true},
        {KnownPower::Reactive, "600", "1.00", {"-", "-", "-"}, true},
        {KnownPower::Active, "800", "-0.00", {"-", "-", "-"}, true},
        {KnownPower::Active, "", "0.80", {"-", "-", "-"}, true},
    };
    for (const Case& c : cases) {
        bool failed = false;
        EXPECT_EQ(convert(c.known, c.x, c.cosine, &failed), c.results) << c.x << " " << c.cosine;
        EXPECT_EQ(failed, c.fails) << c.x << " " << c.cosine;
    }
}

TEST(PowerConversion, ReportLinesFollowTheKnownPower) {
    EXPECT_EQ(PowerReportLines(KnownPower::Apparent, "1000", "0.80", "1000", "800", "600"),
              (std::vector<std::string>{"Alternatif Akımda Güçlerin Birbirine Çevirilmesi:", "Görünür Güç: 1000 VA",
                                        "Cosinüs: 0.80", "Sinüs: 0.6", "", "Aktif Güç:", "P = Görünür Güç x Cosinüs",
                                        "P = 1000 x 0.80", "P = 800 Watt", "", "Reaktif Güç:",
                                        "Q = Görünür Güç x Sinüs", "Q = 1000 x 0.6", "Q = 600 VAr"}));
    // A known active power leads to the apparent power first, through the cosine, and the reactive
    // power is then taken from that apparent power.
    EXPECT_EQ(PowerReportLines(KnownPower::Active, "800", "0.80", "1000", "800", "600"),
              (std::vector<std::string>{"Alternatif Akımda Güçlerin Birbirine Çevirilmesi:", "Aktif Güç: 800 Waat",
                                        "Cosinüs: 0.80", "Sinüs: 0.6", "", "Görünüs Güç:", "S = Aktif Güç / Cosinüs",
                                        "S = 800 / 0.80", "S = 1000 VA", "", "Reaktif Güç:",
                                        "Q = Görünür Güç x Sinüs", "Q = 1000 x 0.6", "Q = 600 VAr"}));
    EXPECT_EQ(PowerReportLines(KnownPower::Reactive, "600", "0.80", "1000", "800", "600"),
              (std::vector<std::string>{"Alternatif Akımda Güçlerin Birbirine Çevirilmesi:", "Reaktif Güç: 600 VAr",
                                        "Cosinüs: 0.80", "Sinüs: 0.6", "", "Görünüs Güç:", "S = Reaktif Güç / Sinüs",
                                        "S = 600 / 0.6", "S = 1000 VA", "", "Aktif Güç:",
                                        "P = Görünür Güç x Cosinüs", "P = 1000 x 0.80", "P = 800 Watt"}));
}
