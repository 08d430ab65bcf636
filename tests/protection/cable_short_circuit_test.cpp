#include "common/calc_error.h"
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
    EXPECT_EQ(MinimumSection(10000, 1, 96.4), 103.73);
    EXPECT_EQ(MaximumCurrentKa(87, 95, 0.5), 11.68848);
    EXPECT_EQ(MaximumTime(96.4, 120, 10000), 1.34);
    EXPECT_THROW(MaximumCurrentKa(87, 95, 0), korvalis::CalcError);
    EXPECT_THROW(MaximumTime(96.4, 120, 0), korvalis::CalcError);
}

TEST(CableShortCircuit, MinimumCurrentAgainstTheBreaker) {
    struct Case { double u; double ksec; double kpar; double rho; double l; double s; double amperes; };
    const Case cases[] = {
        {400, 1, 1, 0.018, 100, 2.5, 148},  {400, 1, 1, 0.018, 50, 2.5, 296},
        {400, 1, 1, 0.018, 58, 95, 9706},   {400, 1, 1, 0.018, 20, 95, 28148},
        {400, 0.72, 2, 0.027, 200, 300, 8533},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimumCurrentAmperes(c.u, c.ksec, c.kpar, c.rho, c.l, c.s), c.amperes) << c.l;
    EXPECT_THROW(MinimumCurrentAmperes(400, 1, 1, 0.018, 0, 2.5), korvalis::CalcError);
    EXPECT_EQ(CutOffCapacityKa(10, 16), 0.16);
    EXPECT_EQ(korvalis::Judge(0.148, 0.16), korvalis::Verdict::Below);
    EXPECT_EQ(korvalis::Judge(0.296, 0.16), korvalis::Verdict::Above);
    EXPECT_EQ(ProtectionCaption(korvalis::Verdict::AtLimit), "");
}

// The lines themselves are checked byte for byte through the window.
TEST(CableShortCircuit, ReportNamesOfEachMode) {
    EXPECT_EQ(WithstandReportName(Mode::Section), "Kısa Devre Akımına Göre Kablonun Kesit Hesabı");
    EXPECT_EQ(WithstandReportName(Mode::Current), "Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri");
    EXPECT_EQ(WithstandReportName(Mode::Time), "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı");
}

} // namespace
