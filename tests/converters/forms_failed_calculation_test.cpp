// A calculation that ends in a warning leaves no result of earlier inputs:
// a good calculation, a failing one (its results as on a fresh window while
// the warning is open and after, the inputs as typed, no report), then the
// good one again, as the same calculation gives it.
#include "support/failed_calculation.h"
#include "support/window_helpers.h"
#include "ui/registry.h"

#include <QRadioButton>
#include <QTabWidget>
#include <utility>
#include <vector>

namespace {

using testing_support::dialogs;
using Texts = std::vector<std::pair<const char*, const char*>>;  // control, text

const char* const kValues = "DEĞERLERİ GİRİNİZ...";
const char* const kValue = "DEĞERİ GİRİNİZ...";
const char* const kDielectric = "DEĞERLERİ GİRİNİZ VE DİELEKTRİK MADDE CİNSİNİ SEÇİNİZ...";
const char* const kValuesAndMaterial = "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...";
const char* const kValueAndFactor = "HATA: DEĞERİ GİRİNİZ VE GÜÇ KATSAYISINI SEÇİNİZ...";

struct FailCase {
    const char* name;
    const char* form;
    int tab;             // -1: a window without tabs
    const char* option;  // nullptr: the option selected at load
    const char* calculate;
    Texts good;          // typed
    Texts results;       // what the good calculation shows
    Texts bad;           // typed over the good inputs
    const char* warning;
    const char* report;  // the report button, or nullptr
};

void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailedCalculation : public ::testing::TestWithParam<FailCase> {
protected:
    template <class T>
    T* control(const char* name) {
        T* c = form_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void typeAll(const Texts& inputs) {
        for (const auto& [box, text] : inputs)
            wh::type(control<QLineEdit>(box), text);
    }
    testing_support::Shown shownResults() {
        QList<QWidget*> boxes;
        for (const auto& [box, text] : GetParam().results)
            boxes << control<QLineEdit>(box);
        QList<QObject*> report;
        if (GetParam().report)
            report << control<QPushButton>(GetParam().report);
        return testing_support::shown(boxes, report);
    }
    QStringList expected() {
        QStringList texts;
        for (const auto& [box, text] : GetParam().results)
            texts << QString::fromUtf8(text);
        return texts;
    }
    bool reportEnabled() {
        const char* report = GetParam().report;
        return report && control<QPushButton>(report)->isEnabled();
    }
    void goodCalculation() {
        const FailCase& c = GetParam();
        typeAll(c.good);
        ui::press(control<QPushButton>(c.calculate));
        EXPECT_TRUE(dialogs().boxes.empty());
        EXPECT_EQ(shownResults().texts, expected());
        if (c.report) {
            EXPECT_TRUE(reportEnabled());
        }
    }
    ui::Form* form_ = nullptr;
};

TEST_P(FailedCalculation, WarningLeavesResultsAsOnAFreshWindow) {
    const FailCase& c = GetParam();
    form_ = ui::form(QString::fromLatin1(c.form));
    ASSERT_NE(form_, nullptr);
    if (c.tab >= 0)
        control<QTabWidget>("SSTab1")->setCurrentIndex(c.tab);
    if (c.option)
        ui::press(control<QRadioButton>(c.option));
    const testing_support::Shown fresh = shownResults();
    ASSERT_EQ(fresh.texts, QStringList(int(c.results.size()), QString()));
    ASSERT_EQ(fresh.enabled, QList<bool>(c.report ? 1 : 0, false));

    goodCalculation();

    typeAll(c.bad);
    testing_support::expectWarned(control<QPushButton>(c.calculate), c.warning,
                                  [&] { EXPECT_EQ(shownResults(), fresh); });
    EXPECT_EQ(dialogs().last().title, "UYARI");
    for (const auto& [box, text] : c.bad)
        EXPECT_EQ(control<QLineEdit>(box)->text(), QString::fromUtf8(text)) << box;

    dialogs().reset();
    goodCalculation();
}

const FailCase kCases[] = {
    // The auxiliary calculations, one case per tab.
    // 10 A in 2.5 mm²: 10 / 2.5 = 4 A/mm²; then a section of 0.
    {"Form25_current_density", "Form25", 0, "Option1", "Command1", {{"Text1", "10"}, {"Text2", "2.5"}},
     {{"Text3", "4"}}, {{"Text2", "0"}}, kValues, nullptr},
    // 0.1 H at 50 Hz: 0.1 × 50 × 6.28318530717959 = 31.4159265358980 (15 digits);
    // then no inductance.
    {"Form25_inductive_reactance", "Form25", 1, "Option4", "Command6", {{"Text4", "0.1"}, {"Text5", "50"}},
     {{"Text6", "31.415926535898"}}, {{"Text4", ""}}, kValues, nullptr},
    // 1 µF at 50 Hz: 1 / (1e-6 × 50 × 2π) = 10000 / π = 3183.09886183791 Ω;
    // then a capacitance of 0.
    {"Form25_capacitive_reactance", "Form25", 2, "Option6", "Command9", {{"Text7", "0.000001"}, {"Text8", "50"}},
     {{"Text9", "3183.09886183791"}}, {{"Text7", "0"}}, kValues, nullptr},
    // 0.01 C at 10 V: 0.01 / 10 = 0.001 F; then 0 V.
    {"Form25_capacitance", "Form25", 3, "Option8", "Command12", {{"Text10", "0.01"}, {"Text11", "10"}},
     {{"Text12", "0.001"}}, {{"Text11", "0"}}, kValues, nullptr},
    // 0.001 F at 10 V: 0.001 × 0.5 × 10² = 0.05 J; then no capacitance.
    {"Form25_capacitor_energy", "Form25", 4, "Option11", "Command15", {{"Text13", "0.001"}, {"Text14", "10"}},
     {{"Text15", "0.05"}}, {{"Text13", ""}}, kValues, nullptr},
    // 10 C in 2 s: 10 / 2 = 5 A; then 0 s.
    {"Form25_current_law", "Form25", 5, "Option17", "Command3", {{"Text22", "10"}, {"Text23", "2"}},
     {{"Text24", "5"}}, {{"Text23", "0"}}, kValues, nullptr},
    // 1 mH and 1 µF: 1 / (√1e-9 × 2π) = 1 / (3.16227766017e-5 × 6.28318530718)
    // = 5032.9212104487 Hz; then L = 0.
    {"Form25_resonance", "Form25", 6, "Option14", "Command27", {{"Text19", "0.001"}, {"Text20", "0.000001"}},
     {{"Text21", "5032.9212104487"}}, {{"Text19", "0"}}, kValues, nullptr},
    // 0.5 H carrying 2 A: 0.5 × 0.5 × 2² = 1 J; then no current.
    {"Form25_coil_energy", "Form25", 7, nullptr, "Command23", {{"Text16", "0.5"}, {"Text17", "2"}},
     {{"Text18", "1"}}, {{"Text17", ""}}, kValues, nullptr},
    // 1000 kHz: 300000 / 1000 = 300 m; then 0 kHz.
    {"Form25_antenna", "Form25", 8, "Option20", "Command8", {{"Text25", "1000"}}, {{"Text26", "300"}},
     {{"Text25", "0"}}, kValue, nullptr},
    // 1 m² at 0.1 mm of air: 1 / 0.0001 × 8.854e-12 = 8.854e-8 F; then a distance of 0.
    {"Form25_plate_capacitor", "Form25", 9, nullptr, "Command14", {{"Text27", "1"}, {"Text28", "0.0001"}},
     {{"Text29", "8.854E-08"}}, {{"Text28", "0"}}, kDielectric, nullptr},
    // 12 V, 0.5 H, 10 Ω, 0.05 s: τ = 0.5 / 10 = 0.05 s; rising 1.2 × (1 − e^-1)
    // = 0.758544670594 A, decaying 1.2 × e^-1 = 0.441455329406 A; then R = 0
    // (the time constant divides by it).
    {"Form25_coil_on_direct_voltage", "Form25", 10, nullptr, "Command18",
     {{"Text30", "12"}, {"Text31", "0.5"}, {"Text32", "10"}, {"Text33", "0.05"}},
     {{"Text36", "0.05"}, {"Text34", "0.758544670594"}, {"Text35", "0.441455329406"}}, {{"Text32", "0"}}, kValues,
     nullptr},
    // 10 V, 100 µF, 1000 Ω, 1 s: τ = 1000 × 0.0001 = 0.1 s; e^-10 = 4.539993e-5:
    // charged to 10 × (1 − e^-10) = 9.999546000702 V with 0.01 × e^-10 =
    // 4.53999e-7 A, discharged to 10 × e^-10 = 0.000453999298 V with
    // −4.53999e-7 A; then R = 0 (τ = 0 is shown, then divided by).
    {"Form25_capacitor_on_direct_voltage", "Form25", 11, nullptr, "Command20",
     {{"Text37", "10"}, {"Text38", "0.0001"}, {"Text39", "1000"}, {"Text40", "1"}},
     {{"Text45", "0.1"},
      {"Text41", "9.999546000702"},
      {"Text43", "4.53999E-07"},
      {"Text42", "0.000453999298"},
      {"Text44", "-4.53999E-07"}},
     {{"Text39", "0"}}, kValues, nullptr},
    // 7 strands of 0.5 mm: 7 × 0.25 / 4 × π = 1.3744 -> 1.37 mm²; then no strand count.
    {"Form25_stranded_section", "Form25", 12, "Option22", "Command22", {{"Text46", "0.5"}, {"Text47", "7"}},
     {{"Text48", "1.37"}}, {{"Text47", ""}}, kValues, nullptr},

    // Copper, 1 Ω at 20 °C taken to 100 °C: 1 × (80 × 0.00393 + 1) = 1.3144 Ω;
    // then no resistance.
    {"Form28_resistance_at_temperature", "Form28", -1, nullptr, "Command1", {{"Text1", "1"}, {"Text2", "100"}},
     {{"Text3", "1.3144"}}, {{"Text1", ""}}, kValuesAndMaterial, nullptr},

    // 1000 VA at cos φ 0.80: P = 800 W, Q = 1000 × 0.6 = 600 VAr; then a lone
    // ".", which the apparent power is copied from before it is read.
    {"Form30_powers", "Form30", -1, "Option1", "Command1", {{"Text1", "1000"}},
     {{"Text2", "1000"}, {"Text3", "800"}, {"Text4", "600"}}, {{"Text1", "."}}, kValueAndFactor, "Command5"},
};

INSTANTIATE_TEST_SUITE_P(Converters, FailedCalculation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.name); });

} // namespace
