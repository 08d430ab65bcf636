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
    EXPECT_EQ(Judge(0.148, 0.16), Protection::NotProtected);
    EXPECT_EQ(Judge(0.296, 0.16), Protection::Protected);
    EXPECT_EQ(Judge(0.16, 0.16), Protection::AtLimit);
    EXPECT_EQ(ProtectionCaption(Protection::AtLimit), "");
}

TEST(CableShortCircuit, ReportLinesOfEachMode) {
    const WithstandReport r{"PVC", "Bakır", 96.4, 10000, "10", "1", "103.73", "120"};
    const std::vector<std::string> section = {
        "Kısa Devre Akımına Göre Kablonun Minimum Kesit Hesabı:",
        "İzalasyon Seçeneği: PVC",
        "Kablo İletken Çeşidi: Bakır",
        "Kablonun Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımı: 10 kA",
        "Kablonun Kısa Devreye Maruz Kalma Zamanını Giriniz: 1 Saniye",
        "",
        "Amper = kA x 1000",
        "Amper = 10 x 1000",
        "Amper = 10000",
        "",
        "S = Karekök(Isc^2 x t) / k",
        "S = Karekök(10000^2 x 1 ) / 96.4",
        "S = 103.73 mm²",
    };
    EXPECT_EQ(WithstandReportLines(Mode::Section, r), section);
    const WithstandReport t{"PVC", "Bakır", 96.4, 10000, "10", "1", "1.34", "120"};
    const std::vector<std::string> time = {
        "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı:",
        "İzalasyon Seçeneği: PVC",
        "Kablo İletken Çeşidi: Bakır",
        "Kablonun Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımı: 10 kA",
        "Kablonun Kesiti: 120 mm²",
        "",
        "Amper = kA x 1000",
        "Amper = 10 x 1000",
        "Amper = 10000",
        "",
        "t = (k x S / Isc)^2",
        "t = (96.4 x 120 / 10000)^2",
        "t = 1.34 Saniye",
    };
    EXPECT_EQ(WithstandReportLines(Mode::Time, t), time);
    EXPECT_EQ(WithstandReportName(Mode::Section), "Kısa Devre Akımına Göre Kablonun Kesit Hesabı");
    EXPECT_EQ(WithstandReportName(Mode::Current), "Kablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri");
    EXPECT_EQ(WithstandReportName(Mode::Time), "Kablonun Maksimum Dayanacağı Kısa Devre Zamanı");
}

} // namespace
