#include "common/calc_error.h"
#include "common/number_format.h"
#include "protection/mv_short_circuit.h"

#include <gtest/gtest.h>

namespace {

using namespace korvalis::mvsc;
using korvalis::Verdict;

TEST(MvShortCircuit, WorkedExampleWithTheVoltageInTheCurrents) {
    const double sumR = 3.96766666666667, sumX = 1.45899703947692, u = 34.5;
    const double zq = NetworkReactance(u, 1000);
    EXPECT_DOUBLE_EQ(zq, 1.309275);
    const double z1 = CentreImpedance(sumR, sumX, zq);
    EXPECT_EQ(z1, 4.8379);
    const double ik1 = FaultCurrentKa(u, z1);
    EXPECT_EQ(ik1, 4.53);
    const Transformer power = TransformerAt(u, 50, 250, 12);
    const Transformer customer = TransformerAt(u, 1, 11, 6);
    EXPECT_DOUBLE_EQ(power.uR, 0.5);
    EXPECT_DOUBLE_EQ(customer.uR, 1.1);
    // The end of the customer's line, before its transformer:
    // R_T = 34.5²·0.5/5000 = 0.119025 Ω, u_X = √(12² − 0.5²) = 11.98958 %, X_T = 34.5²·11.98958/5000 = 2.85412 Ω;
    // Z2 = √((3.96767 + 0.119025)² + (1.45900 + 1.309275 + 2.85412)²) = √(4.08669² + 5.62239²) = 6.9507 Ω;
    // Ik2 = 1.1·34.5/(√3·6.9507) = 3.152 → 3.15 kA.
    const double z2 = LineEndImpedance(sumR, sumX, zq, power);
    EXPECT_EQ(z2, 6.9507);
    EXPECT_EQ(FaultCurrentKa(u, z2), 3.15);
    // The busbar still sees the customer transformer too: R_T2 = 34.5²·1.1/100 = 13.09275 Ω,
    // X_T2 = 34.5²·√(6² − 1.1²)/100 = 70.20457 Ω; Z = √(17.17944² + 75.82696²) = 77.7487 Ω;
    // Z3 = 0.16·77.7487/34.5² = 0.0105 Ω.
    const double busbarPath = BusbarPathImpedance(sumR, sumX, zq, power, customer);
    EXPECT_EQ(busbarPath, 77.7487);
    const double z3 = BusbarImpedance(busbarPath, u);
    EXPECT_EQ(z3, 0.0105);
    EXPECT_EQ(BusbarCurrentKa(z3), 24.19);
    EXPECT_EQ(FarFromGeneratorRatio(zq, sumX), 0.47);
    EXPECT_EQ(ResistanceToReactance(sumR, sumX, zq), 1.4333);
    EXPECT_EQ(BreakingPower(u, ik1), 270.69);
    const double kappa = PeakFactor(sumR, sumX, zq);
    EXPECT_EQ(kappa, 1.03);
    EXPECT_EQ(ImpulseCurrentKa(kappa, ik1), 6.6);
}

TEST(MvShortCircuit, FailuresAndTheLimit) {
    EXPECT_THROW(NetworkReactance(34.5, 0), korvalis::CalcError);
    EXPECT_THROW(FaultCurrentKa(0, 4.8379), korvalis::CalcError);
    EXPECT_THROW(TransformerAt(34.5, 0, 250, 12), korvalis::CalcError);
    EXPECT_THROW(TransformerAt(34.5, 1, 110, 6), korvalis::CalcError);  // u_k 6 below u_R 11
    EXPECT_EQ(TransformerAt(34.5, 1, 60, 6).uX, 0);                      // u_k equal to u_R
    EXPECT_THROW(BusbarCurrentKa(0), korvalis::CalcError);
    EXPECT_EQ(FarFromGenerator(0.49), Verdict::Above);
    EXPECT_EQ(FarFromGenerator(0.51), Verdict::Below);
    EXPECT_EQ(FarFromGenerator(0.5), Verdict::AtLimit);
    EXPECT_EQ(FarFromGeneratorCaption(Verdict::Below), "Sonuç 0,5'den Büyük Olduğundan Uygun Değil");
    EXPECT_EQ(FarFromGeneratorCaption(Verdict::Above), "Sonuç 0,5'den Küçük Olduğundan Uygun");
    EXPECT_EQ(FarFromGeneratorCaption(Verdict::AtLimit), "");
}

TEST(MvShortCircuit, PowerLinesAndTheirSums) {
    // R′ and X′ are one conductor's per km: R = R′·l/n, X = X′·l/n, only
    // parallel lines dividing them.
    struct Case { double perKm, reactancePerKm, km, count; const char* r; const char* x; };
    const Case overheadCases[] = {
        {1.0742, 0.4, 10, 1, "10.742", "4"},                           // 1.0742·10, 0.4·10
        {1.0742, 0.4, 10, 2, "5.371", "2"},                            // two lines in parallel
        {1.0742, 0.4, 10, 3, "3.58066666666667", "1.33333333333333"},  // 10.742/3, 4/3
    };
    for (const auto& c : overheadCases) {
        const LineImpedance line = OverheadLine(c.perKm, c.reactancePerKm, c.km, c.count);
        EXPECT_EQ(korvalis::NumberToText(line.r), c.r) << c.count;
        EXPECT_EQ(korvalis::NumberToText(line.x), c.x) << c.count;
    }
    const LineImpedance overhead = OverheadLine(1.0742, 0.4, 10, 1);
    // That one line alone at 34.5 kV, S″k 1000 MVA: Z_Q 1.309275 Ω,
    // Z1 = √(10.742² + 5.309275²) = 11.9824 Ω, Ik1 = 1.1·34.5/(√3·11.9824) = 1.83 kA.
    const double z1 = CentreImpedance(overhead.r, overhead.x, NetworkReactance(34.5, 1000));
    EXPECT_EQ(z1, 11.9824);
    EXPECT_EQ(FaultCurrentKa(34.5, z1), 1.83);
    const LineImpedance cable = CableLine(0.387, 0.4, 2, 2);
    EXPECT_DOUBLE_EQ(cable.r, 0.387);
    EXPECT_DOUBLE_EQ(cable.x, 0.1256637061435916);
    // 10.742 + 0.387; 4 + 0.1256637061435916.
    EXPECT_EQ(korvalis::NumberToText(overhead.r + cable.r), "11.129");
    EXPECT_EQ(korvalis::NumberToText(overhead.x + cable.x), "4.12566370614359");
    EXPECT_THROW(OverheadLine(1, 1, 1, 0), korvalis::CalcError);
    EXPECT_EQ(OverheadEntry("10", "1", "3x SWALLOW (AWG 3)"),
              "Hat Şekli: Havai - 10 km - Hat Adet Sayısı: 1 - İletken Cinsi: 3x SWALLOW (AWG 3)");
    EXPECT_EQ(CableEntry("2", "2", "95"), "Hat Şekli: Yeraltı - 2 km - Hat Adet Sayısı: 2 - Kablo Kesiti: 95 mm²");
}

} // namespace
