#include "circuits/ohm_law.h"

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::ohm {
namespace {

// Operands of a formula, read when the formula asks for them.
struct Operands {
    const std::string& a;
    const std::string& b;
    const ResultTexts& boxes;
    double A() const { return TextToNumber(a); }
    double B() const { return TextToNumber(b); }
    double box(Quantity q) const { return TextToNumber(boxes[q]); }
};

using Formula = double (*)(const Operands&);

struct Step {
    Quantity target;
    Formula formula;
};

// One report block: the quantity, its formula in words and with the numbers.
// In the numbers, {1} .. {6} stand for the texts of the boxes Text1 .. Text6
// (the two typed values, then the V, A, ohm and W result boxes).
struct ReportBlock {
    Quantity quantity;
    const char* words;
    const char* numbers;
};

struct Case {
    Quantity first, second;
    Step steps[2];        // in the order they are computed
    ReportBlock report[2];  // in the order the report lists them
};

const Case kCases[12] = {
    {Voltage, Current,
     {{Power, [](const Operands& o) { return Mul(o.B(), o.A()); }},
      {Resistance, [](const Operands& o) { return Div(o.A(), o.B()); }}},
     {{Resistance, "Gerilim / Akım", "{1} / {2}"}, {Power, "Gerilim x Akım", "{1} x {2}"}}},
    {Voltage, Resistance,
     {{Current, [](const Operands& o) { return Div(o.A(), o.B()); }},
      {Power, [](const Operands& o) { return Div(Mul(o.A(), o.A()), o.B()); }}},
     {{Current, "Gerilim / Direnç", "{1} / {2}"}, {Power, "Gerilim^2 / Direnç", "{1}^2 / {2}"}}},
    {Voltage, Power,
     {{Current, [](const Operands& o) { return Div(o.B(), o.A()); }},
      {Resistance, [](const Operands& o) { return Div(Mul(o.A(), o.A()), o.B()); }}},
     {{Current, "Güç / Gerilim", "{2} / {1}"}, {Resistance, "Gerilim^2 / Güç", "{1}^2 / {2}"}}},
    {Current, Voltage,
     {{Power, [](const Operands& o) { return Mul(o.B(), o.A()); }},
      {Resistance, [](const Operands& o) { return Div(o.B(), o.A()); }}},
     {{Resistance, "Gerilim / Akım", "{2} / {1}"}, {Power, "Gerilim x Akım", "{2} x {1}"}}},
    {Current, Resistance,
     {{Voltage, [](const Operands& o) { return Mul(o.B(), o.A()); }},
      {Power, [](const Operands& o) { return Mul(o.B(), Mul(o.A(), o.A())); }}},
     {{Voltage, "Akım x Direnç", "{1} x {2}"}, {Power, "Akım^2 x Direnç", "{1}^2 x {2}"}}},
    {Current, Power,
     {{Voltage, [](const Operands& o) { return Div(o.B(), o.A()); }},
      {Resistance, [](const Operands& o) { return Div(o.box(Voltage), o.A()); }}},
     {{Voltage, "Güç / Akım", "{2} / {1}"}, {Resistance, "Gerilim / Akım", "{3} / {1}"}}},
    {Resistance, Voltage,
     {{Power, [](const Operands& o) { return Div(Mul(o.B(), o.B()), o.A()); }},
      {Current, [](const Operands& o) { return Div(o.B(), o.A()); }}},
     {{Current, "Gerilim / Direnç", "{2} / {1}"}, {Power, "Gerilim^2 / Direnç", "{2}^2 / {1}"}}},
    {Resistance, Current,
     {{Voltage, [](const Operands& o) { return Mul(o.B(), o.A()); }},
      {Power, [](const Operands& o) { return Mul(o.B(), o.box(Voltage)); }}},
     {{Voltage, "Direnç x Akım", "{1} x {2}"}, {Power, "Gerilim x Akım", "{3} x {2}"}}},
    {Resistance, Power,
     {{Current, [](const Operands& o) { return Sqrt(Div(o.box(Power), o.A())); }},
      {Voltage, [](const Operands& o) { return Mul(o.A(), o.box(Current)); }}},
     {{Current, "Karekök(Güç / Direnç)", "Karekök({2} / {1})"}, {Voltage, "Akım x Direnç", "{4} x {1}"}}},
    {Power, Voltage,
     {{Current, [](const Operands& o) { return Div(o.A(), o.B()); }},
      {Resistance, [](const Operands& o) { return Div(o.box(Voltage), o.box(Current)); }}},
     {{Current, "Güç / Gerilim", "{1} / {2}"}, {Resistance, "Gerilim / Akım", "{2} / {4}"}}},
    {Power, Current,
     {{Voltage, [](const Operands& o) { return Div(o.A(), o.B()); }},
      {Resistance, [](const Operands& o) { return Div(o.box(Voltage), o.B()); }}},
     {{Voltage, "Güç / Akım", "{1} / {2}"}, {Resistance, "Gerilim / Akım", "{3} / {2}"}}},
    {Power, Resistance,
     {{Current, [](const Operands& o) { return Sqrt(Div(o.A(), o.B())); }},
      {Voltage, [](const Operands& o) { return Mul(o.B(), o.box(Current)); }}},
     {{Current, "Karekök(Güç / Direnç)", "Karekök({1} / {2})"}, {Voltage, "Akım x Direnç", "{4} x {2}"}}},
};

const char* const kNames[4] = {"Gerilim", "Akım", "Direnç", "Güç"};

const Case& caseAt(int caseNo) {
    if (caseNo < 1 || caseNo > 12)
        throw CalcError("no such case");
    return kCases[caseNo - 1];
}

// Replaces {1} .. {6} by the texts of Text1 .. Text6.
std::string fill(const char* pattern, const std::array<std::string, 2>& inputs, const ResultTexts& boxes) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '6' && p[2] == '}') {
            const int n = p[1] - '0';
            out += n <= 2 ? inputs[n - 1] : boxes[n - 3];
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

const std::vector<std::string>& QuantityEntries() {
    static const std::vector<std::string> entries = {"GERİLİM", "AKIM", "DİRENÇ", "GÜÇ"};
    return entries;
}

int CaseOf(int first, int second) {
    if (first < 0 || first > 3 || second < 0 || second > 3 || first == second)
        return 0;
    return 3 * first + (second < first ? second + 1 : second);
}

Quantity Target(int caseNo, int step) { return caseAt(caseNo).steps[step].target; }

std::string Compute(int caseNo, int step, const std::string& a, const std::string& b, const ResultTexts& boxes) {
    const Operands o{a, b, boxes};
    // Six decimals of the unit, but never fewer than six significant digits:
    // 1 µW at 10 V is 1E-07 A, not a 0 the next formula would divide by.
    return NumberToText(RoundToDecimalsKeepingDigits(caseAt(caseNo).steps[step].formula(o), 6));
}

std::vector<std::string> ReportLines(int caseNo, const std::array<std::string, 2>& inputs, const ResultTexts& boxes) {
    if (caseNo < 1 || caseNo > 12)
        return {};
    const Case& c = kCases[caseNo - 1];
    std::vector<std::string> lines = {
        "Ohm ve Watt Kanunu Hesabı:",
        std::string(kNames[c.first]) + ": " + inputs[0],
        std::string(kNames[c.second]) + ": " + inputs[1],
    };
    for (const ReportBlock& block : c.report) {
        const std::string name = std::string(kNames[block.quantity]) + " = ";
        lines.push_back("");
        lines.push_back(name + block.words);
        lines.push_back(name + fill(block.numbers, inputs, boxes));
        lines.push_back(name + boxes[block.quantity]);
    }
    return lines;
}

double Reciprocal(double x) { return Div(1.0, x); }

std::string ConductanceText(double siemens) {
    return "Alıcının İletkenliği " + NumberToText(siemens) + " Siemens'dir...";
}

std::string ResistanceFromConductanceText(double ohm) {
    return "Alıcının Direnci Değeri " + NumberToText(ohm) + " Ohm'dur...";
}

} // namespace korvalis::ohm
