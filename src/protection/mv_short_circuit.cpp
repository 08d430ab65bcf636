/*
 * Computes each medium-voltage short-circuit quantity as a separate function of sums the caller
 * already holds: ΣR and ΣX of the power lines, the network reactance Z_Q and the transformers
 * built by TransformerAt. Impedances are resistance and reactance sums passed through the local
 * hypot, and currents and ratios divide by them. Each result is rounded where it is made, so a
 * value passed on is already rounded. The line helpers and entry strings build what the entry
 * window adds to those sums.
 */
#include "protection/mv_short_circuit.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis::mvsc {

namespace {

double hypot(double a, double b) { return Sqrt(Finite(Mul(a, a) + Mul(b, b))); }

} // namespace

// For 10 kV and 500 MVA this gives 1.1·100/500 = 0.22 Ω.
double NetworkReactance(double kv, double initialMva) { return Div(Mul(1.1, Mul(kv, kv)), initialMva); }

double CentreImpedance(double sumR, double sumX, double zq) {
    return RoundToDecimals(hypot(sumR, Finite(sumX + zq)), 4);
}

double FaultCurrentKa(double kv, double impedance) {
    // No voltage is no network: a cleared window must not show a current of 0.
    if (kv == 0)
        throw CalcError("no medium voltage");
    return RoundToDecimals(Div(Mul(1.1, kv), Mul(Sqrt(3), impedance)), 2);
}

Transformer TransformerAt(double kv, double mva, double copperLossKw, double ukPercent) {
    Transformer t;
    // For 1 MVA with 10 kW of copper loss, u_R = 1 %, and at u_k of 6 % u_X = √35 = 5.92 %. The
    // root throws when u_R exceeds u_k.
    t.uR = Div(copperLossKw, Mul(mva, 10));
    t.uX = Sqrt(Mul(ukPercent, ukPercent) - Mul(t.uR, t.uR));
    const double u2 = Mul(kv, kv);
    t.r = Div(Mul(u2, t.uR), Mul(mva, 100));
    t.x = Div(Mul(u2, t.uX), Mul(mva, 100));
    return t;
}

double BusbarPathImpedance(double sumR, double sumX, double zq, const Transformer& power, const Transformer& customer) {
    const double r = Finite(sumR + power.r + customer.r);
    const double x = Finite(sumX + zq + power.x + customer.x);
    return RoundToDecimals(hypot(r, x), 4);
}

double LineEndImpedance(double sumR, double sumX, double zq, const Transformer& power) {
    // A default Transformer has zero R and X, so the busbar formula reduces to the line-end one.
    return BusbarPathImpedance(sumR, sumX, zq, power, Transformer{});
}

double BusbarImpedance(double busbarPath, double kv) {
    // 0.16 is 0.4², so this scales Ω at U kV by (0.4/U)².
    return RoundToDecimals(Div(Mul(0.16, busbarPath), Mul(kv, kv)), 4);
}

double BusbarCurrentKa(double z3) {
    const double k = 1.1 * 0.4;  // 0.44000000000000006, as the product gives it
    return RoundToDecimals(Div(k, Mul(z3, Sqrt(3))), 2);
}

double FarFromGeneratorRatio(double zq, double sumX) { return RoundToDecimals(Div(zq, Finite(sumX + zq)), 2); }

double ResistanceToReactance(double sumR, double sumX, double zq) {
    return RoundToDecimals(Div(sumR, Finite(sumX + zq)), 4);
}

double BreakingPower(double kv, double ik1) { return RoundToDecimals(Mul(Mul(Sqrt(3), kv), ik1), 2); }

double PeakFactor(double sumR, double sumX, double zq) {
    const double ratio = Div(sumR, Finite(sumX + zq));
    // A ratio ΣR/(ΣX+Z_Q) of 0 gives 2.00, and 0.1 gives 1.02 + 0.98·0.741 = 1.75.
    return RoundToDecimals(1.02 + 0.98 * Finite(std::exp(-3 * ratio)), 2);
}

double ImpulseCurrentKa(double kappa, double ik1) { return RoundToDecimals(Mul(Mul(kappa, Sqrt(2)), ik1), 2); }

Verdict FarFromGenerator(double q) { return Judge(0.5, q); }

std::string FarFromGeneratorCaption(Verdict v) {
    switch (v) {
    case Verdict::Above: return "Sonuç 0,5'den Küçük Olduğundan Uygun";
    case Verdict::Below: return "Sonuç 0,5'den Büyük Olduğundan Uygun Değil";
    case Verdict::AtLimit: break;
    }
    // At the limit the caption is empty, so showVerdict writes an empty caption.
    return "";
}

// The typed values are one conductor's: a three-phase fault sees them per
// phase; only parallel lines share the current.
LineImpedance OverheadLine(double ohmPerKm, double reactancePerKm, double km, double count) {
    return {Div(Mul(ohmPerKm, km), count), Div(Mul(reactancePerKm, km), count)};
}

LineImpedance CableLine(double ohmPerKm, double milliHenryPerKm, double km, double count) {
    // For example, 0.4 mH/km becomes 0.126 Ω/km before the shared overhead formula divides by the
    // count.
    return OverheadLine(ohmPerKm, Mul(kMilliHenryToOhm, milliHenryPerKm), km, count);
}

std::string OverheadEntry(const std::string& km, const std::string& count, const std::string& conductor) {
    return "Hat Şekli: Havai - " + km + " km - Hat Adet Sayısı: " + count + " - İletken Cinsi: " + conductor;
}

std::string CableEntry(const std::string& km, const std::string& count, const std::string& section) {
    return "Hat Şekli: Yeraltı - " + km + " km - Hat Adet Sayısı: " + count + " - Kablo Kesiti: " + section + " mm²";
}

} // namespace korvalis::mvsc
