#include "common/calc_error.h"
#include "protection/lv_short_circuit.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis::lvsc;
using korvalis::Verdict;

Values run(double kva, double uk, double pcu, double length, double phase, double neutral, int start, int material,
           int end) {
    Values v;
    Factors(start, material, end, v);
    StartOfLine(kva, uk, v);
    Line(length, phase, neutral, v);
    Loop(kva, uk, pcu, v);
    return v;
}

TEST(LvShortCircuit, WorkedExamples) {
    const Values a = run(1000, 6, 10500, 100, 95, 50, 0, 0, 1);
    EXPECT_NEAR(a.skMva, 16.6667, 1e-4);
    EXPECT_EQ(a.i1kA, 25.26);  // rounded to 2 decimals, not to whole kA
    EXPECT_EQ(a.rl, 29.14);
    EXPECT_EQ(a.xl, 8);
    EXPECT_EQ(a.rn, 55.36);
    EXPECT_EQ(a.xn, 8);
    EXPECT_DOUBLE_EQ(a.zt, 9.6);
    EXPECT_DOUBLE_EQ(a.rt, 1.68);
    EXPECT_NEAR(a.xt, 9.4519, 1e-4);
    EXPECT_NEAR(a.r, 86.18, 1e-9);
    EXPECT_NEAR(a.x, 25.4519, 1e-4);
    EXPECT_NEAR(a.z, 89.86, 5e-3);
    EXPECT_EQ(a.i2kA, 2.44);

    // The largest current at the end: the conductors at 20 °C, RL = RN =
    // 50/(35·16)·1000 = 89.29; R = 4.6 + 2·89.29 = 183.18, X = 15.3245 +
    // 2·4.5 = 24.3245, Z = 184.788 mΩ; I2 = 1.05·231/184.788 = 1.3126 kA.
    const Values b = run(400, 4, 4600, 50, 16, 16, 1, 1, 0);
    EXPECT_EQ(b.i1kA, 13.71);
    EXPECT_EQ(b.rl, 89.29);
    EXPECT_EQ(b.rn, 89.29);
    EXPECT_EQ(b.xl, 4.5);
    EXPECT_DOUBLE_EQ(b.zt, 16);
    EXPECT_DOUBLE_EQ(b.rt, 4.6);
    EXPECT_NEAR(b.xt, 15.3245, 1e-4);
    EXPECT_NEAR(b.r, 183.18, 1e-9);
    EXPECT_NEAR(b.x, 24.3245, 1e-4);
    EXPECT_NEAR(b.z, 184.788, 1e-3);
    EXPECT_EQ(b.i2kA, 1.31);

    // A small transformer's start-of-line current keeps its digits, not 0.
    EXPECT_EQ(run(10, 4, 100, 10, 1.5, 1.5, 0, 0, 1).i1kA, 0.38);
}

// The end-of-line loop: the largest current takes the conductors at 20 °C,
// RL = L/(κ·S)·1000; the smallest takes them at the end of the fault,
// 1.55 times that (IEC 60909-0). Transformer of 1000 kVA, 6 %, 10500 W:
// RT 1.68, XT 9.4519; 100 m, XL = XN = 8 mΩ. 400 kVA, 4 %, 4600 W: RT 4.6,
// XT 15.3245; 50 m, XL = XN = 4.5 mΩ.
TEST(LvShortCircuit, EndOfLineConductorTemperatureFollowsTheChoice) {
    struct Case { const char* what; double kva, uk, pcu, length, phase, neutral; int material, end;
                  double rl, rn, i2; };
    const Case cases[] = {
        // RL = 100/(95·56)·1000 = 18.80, RN = 100/(50·56)·1000 = 35.71; R 56.19,
        // X 25.4519, Z 61.6856; I2 = 1.05·231/61.6856 = 3.932 kA.
        {"copper, largest", 1000, 6, 10500, 100, 95, 50, 0, 0, 18.8, 35.71, 3.93},
        // 1.55 times: RL 29.14, RN 55.36; Z 89.86; I2 = 0.95·231/89.86 = 2.442 kA.
        {"copper, smallest", 1000, 6, 10500, 100, 95, 50, 0, 1, 29.14, 55.36, 2.44},
        {"aluminium, largest", 400, 4, 4600, 50, 16, 16, 1, 0, 89.29, 89.29, 1.31},
        // RL = RN = 50·1.55/(35·16)·1000 = 138.39; R 281.38, Z 282.429;
        // I2 = 0.95·231/282.429 = 0.777 kA.
        {"aluminium, smallest", 400, 4, 4600, 50, 16, 16, 1, 1, 138.39, 138.39, 0.78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Values v = run(c.kva, c.uk, c.pcu, c.length, c.phase, c.neutral, 0, c.material, c.end);
        EXPECT_EQ(v.rl, c.rl);
        EXPECT_EQ(v.rn, c.rn);
        EXPECT_EQ(v.i2kA, c.i2);
    }
}

TEST(LvShortCircuit, ReactancePerMetreBySection) {
    EXPECT_EQ(ReactancePerMetre(1.5), 0.09);
    EXPECT_EQ(ReactancePerMetre(25), 0.09);
    EXPECT_EQ(ReactancePerMetre(35), 0.08);
    EXPECT_EQ(ReactancePerMetre(400), 0.08);
}

TEST(LvShortCircuit, FailingStageKeepsTheEarlierStages) {
    Values v;
    Factors(0, 0, 1, v);
    StartOfLine(100, 1, v);
    Line(10, 16, 16, v);
    // RT 80 mΩ above ZT 16 mΩ: no real reactance.
    EXPECT_THROW(Loop(100, 1, 5000, v), korvalis::CalcError);
    EXPECT_EQ(v.i1kA, 15.16);
    EXPECT_EQ(v.i2kA, 0);
    Values w;
    StartOfLine(0, 4, w);  // no power gives no current yet; the transformer stage fails
    EXPECT_EQ(w.i1kA, 0);
    EXPECT_THROW(Loop(0, 4, 100, w), korvalis::CalcError);
    EXPECT_THROW(StartOfLine(100, 0, w), korvalis::CalcError);

    // A negative length would take resistance out of the loop: refused, and
    // the line keeps the values of the last length.
    for (double length : {-3.0, -0.01}) {
        EXPECT_THROW(Line(length, 16, 16, v), korvalis::CalcError) << length;
        EXPECT_EQ(v.rl, 17.3) << length;
    }
    Line(0, 16, 16, v);
    EXPECT_EQ(v.rl, 0);
}

TEST(LvShortCircuit, ChecksWithTheirLimit) {
    EXPECT_EQ(StartOfLineCheck(kCopper, 95, 25.26, 0.1), Verdict::Above);
    EXPECT_EQ(StartOfLineCheck(kCopper, 1.5, 25.26, 0.1), Verdict::Below);
    EXPECT_EQ(StartOfLineCheck(kCopper, 10, 1.15, 1), Verdict::AtLimit);
    struct Case { double t; double smin; Verdict v; };
    const Case cases[] = {{5, 47.44, Verdict::Above}, {6, 51.97, Verdict::Below},
                          {5.5534, 50, Verdict::AtLimit}};
    for (const auto& c : cases) {
        double smin = -1;
        EXPECT_EQ(EndOfLineCheck(kCopper, 50, 2.44, c.t, smin), c.v) << c.t;
        EXPECT_EQ(smin, c.smin) << c.t;
    }
    double smin = 0;
    EXPECT_THROW(EndOfLineCheck(kCopper, 50, 2.44, -1, smin), korvalis::CalcError);
}

// k by material (PVC): copper 115, aluminium 76. The material also sets κ,
// so the aluminium line of the first worked example has its own I2.
TEST(LvShortCircuit, AdiabaticFactorFollowsTheMaterial) {
    EXPECT_EQ(AdiabaticFactor(0), 115);
    EXPECT_EQ(AdiabaticFactor(1), 76);
    EXPECT_EQ(run(1000, 6, 10500, 100, 95, 50, 0, 0, 1).material, 0);
    const Values al = run(1000, 6, 10500, 100, 95, 50, 0, 1, 1);
    EXPECT_EQ(al.material, 1);
    EXPECT_EQ(al.i1kA, 25.26);  // the transformer alone: the same for both materials
    // RL = 100·1.55/(95·35)·1000 = 46.62, RN = 100·1.55/(50·35)·1000 = 88.57;
    // R = 1.68 + 46.62 + 88.57 = 136.87, X = 25.4519, Z = 139.2164 mΩ;
    // I2 = 0.95·231/139.2164 = 1.576 → 1.58 kA.
    EXPECT_EQ(al.i2kA, 1.58);

    // Start of the line, 95 mm², I1 25.26 kA, t 0.1 s: I²t = 0.1·25260² = 63806760.
    // Copper 115²·95² = 119355625 stands above it; aluminium 76²·95² = 52128400
    // below it (Smin = 25260·√0.1/76 = 105.1 mm² > 95).
    EXPECT_EQ(StartOfLineCheck(AdiabaticFactor(al.material, 95), 95, al.i1kA, 0.1), Verdict::Below);
    EXPECT_EQ(StartOfLineCheck(kCopper, 95, al.i1kA, 0.1), Verdict::Above);

    // End of the line, neutral 50 mm², I2 1.58 kA, t 9 s (√t = 3):
    // Smin = 1580·3/115 = 41.22 with copper's k, 1580·3/76 = 62.37 with aluminium's.
    struct Case { double k; double smin; Verdict v; };
    const Case cases[] = {{kCopper, 41.22, Verdict::Above}, {kAluminium, 62.37, Verdict::Below}};
    for (const auto& c : cases) {
        double smin = -1;
        EXPECT_EQ(EndOfLineCheck(c.k, 50, al.i2kA, 9, smin), c.v) << c.k;
        EXPECT_EQ(smin, c.smin) << c.k;
    }
}

// IEC 60364-4-43, Table 43A (PVC): copper 115 and aluminium 76 up to and
// with 300 mm², 103 and 68 above. The calculation keeps the material; each
// check takes k of the section it judges.
TEST(LvShortCircuit, AdiabaticFactorDropsAbove300Square) {
    struct Case { int material; double section; double k; };
    const Case cases[] = {{0, 1.5, 115}, {0, 300, 115}, {0, 400, 103},
                          {1, 1.5, 76},  {1, 300, 76},  {1, 400, 68}};
    for (const auto& c : cases)
        EXPECT_EQ(AdiabaticFactor(c.material, c.section), c.k) << c.material << " " << c.section;
    EXPECT_EQ(run(1000, 6, 10500, 100, 400, 400, 0, 1, 1).material, 1);

    // 1000 kVA, 6 %: I1 = 25.26 kA; for 3 s I²t = 3·25260² = 1914202800.
    // 400 mm² of copper: 103²·400² = 1697440000 falls short (115 would give
    // 2116000000 and a tick).
    EXPECT_EQ(StartOfLineCheck(AdiabaticFactor(0, 400), 400, 25.26, 3), Verdict::Below);
    EXPECT_EQ(StartOfLineCheck(kCopper, 400, 25.26, 3), Verdict::Above);
}

} // namespace
