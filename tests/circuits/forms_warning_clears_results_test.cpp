// A calculation of the circuit windows that ends in a warning leaves no result
// of earlier inputs: while the warning is open and after it, what the
// calculation shows is as on a fresh window, the inputs stay as typed and its
// report is withdrawn; the next good calculation gives the worked numbers again.
#include "support/failed_calculation.h"
#include "support/window_helpers.h"

#include <QAction>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::dialogs;

struct Typed {
    const char* box;
    const char* text;
};

struct WarnedCalculation {
    const char* name;
    const char* window;
    std::vector<const char*> first;  // options pressed before typing
    std::vector<Typed> example;      // the worked example's inputs
    const char* button;
    std::vector<const char*> results;  // boxes, and a list that shows the row used
    std::vector<const char*> worked;   // what the worked example shows in them
    std::vector<Typed> failing;        // typed over the example's inputs
    const char* warning;
    const char* report = nullptr;  // the report's button or menu item
};

void PrintTo(const WarnedCalculation& c, std::ostream* os) { *os << c.name; }

// Worked by hand:
// Form8 bridge, R4 = R3 × R2 / R1 = 150 × 200 / 100 = 300 Ω; R1 = 0 divides by zero.
// Form8 divider, V2 = V1 × R2 / (R1 + R2) = 12 × 2000 / 3000 = 8 V.
// Form9, 12 V and 2 A: P = 2 × 12 = 24 W, R = 12 / 2 = 6 Ω; with 0 A the power
//   0 × 12 = 0 W is written, then R = 12 / 0 fails.
// Form11, copper: 100 m / 2.5 mm² × 0.0178 Ω·mm²/m = 0.712 Ω.
// Form13, nickel-chromium, 31.4 m, 2 mm, 220 V: A = 2² × 3.14 / 4 = 3.14 mm²,
//   R = 31.4 / 3.14 × 1.1 = 11 Ω, I = 220 / 11 = 20 A, P = 220² / 11 = 4400 W,
//   J = 20 / 3.14 = 6.36942675159236 A/mm²; a diameter of 0 writes 0 mm², then
//   R divides by it.
// Form14 star to delta, Ra 1, Rb 2, Rc 3: P = 3·1 + (2·3 + 2·1) = 11; sides
//   11 / 3 = 3.66666666666667, 11 / 2 = 5.5, 11 / 1 = 11; with Rb 0, P = 3,
//   the left side 3 / 3 = 1 is written, then 3 / 0 fails.
// Form14 delta to star, a 6, b 2, c 4: S = 12; legs 6·4 / 12 = 2, 6·2 / 12 = 1,
//   4·2 / 12 = 0.666666666666667.
// Form15, 12 V, 2 V, 20 mA: R = (12 − 2) / 20 × 1000 = 500 Ω, P = 0.02² × 500
//   = 0.2 W; 0 mA divides by zero.
// Form43 single layer, r 1, l 10, N 100: 2r/l = 0.2, its own row "0,20" with
//   K = 0.92; L = 0.92 × 100² × 0.00987 × 1² × 4 / 10 = 36.3216 → 36.322 µH,
//   wire 10 / 100 = 0.1 cm, semi-empirical 1² × 0.394 × 100² / (9 + 100)
//   = 36.1468 → 36.147 µH; with no turns the list had already moved.
// Form43 honeycomb, r 2, l 1, c 0.5, N 200: 2² × 0.315 × 200² / (12 + 9 + 5)
//   = 50400 / 26 = 1938.4615 → 1938.462 µH, wire √(0.5 × 1 / 200) = 0.05 cm;
//   with N 0 the inductance 0 is written, then the wire divides by zero.
const WarnedCalculation kCalculations[] = {
    {"Form8_bridge", "Form8", {"Option1"}, {{"Text1", "100"}, {"Text2", "200"}, {"Text3", "150"}}, "Command1",
     {"Text6"}, {"300"}, {{"Text1", "0"}}, "DEĞERLERİ GİRİNİZ..."},
    {"Form8_divider", "Form8", {}, {{"Text7", "12"}, {"Text8", "1000"}, {"Text9", "2000"}}, "Command5",
     {"Text10"}, {"8"}, {{"Text8", ""}}, "DEĞERLERİ GİRİNİZ..."},
    {"Form9", "Form9", {}, {{"Text1", "12"}, {"Text2", "2"}}, "Command1", {"Text3", "Text4", "Text5", "Text6"},
     {"12", "2", "6", "24"}, {{"Text2", "0"}}, "DEĞERLERİ GİRİNİZ...", "Command4"},
    {"Form11", "Form11", {}, {{"Text1", "100"}, {"Text2", "2.5"}}, "Command1", {"Text4"}, {"0.712"},
     {{"Text2", "0"}}, "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...", "Command2"},
    {"Form13", "Form13", {}, {{"Text6", "31.4"}, {"Text7", "2"}, {"Text8", "220"}}, "Command4",
     {"Text10", "Text9", "Text11", "Text12", "Text13"}, {"3.14", "11", "20", "4400", "6.36942675159236"},
     {{"Text7", "0"}}, "DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ...", "mn_Jul"},
    {"Form14_star_to_delta", "Form14", {}, {{"Text5", "1"}, {"Text3", "2"}, {"Text4", "3"}}, "Command5",
     {"Text6", "Text8", "Text7"}, {"3.66666666666667", "5.5", "11"}, {{"Text3", "0"}},
     "HATA:DEĞERLERİ GİRİNİZ..."},
    {"Form14_delta_to_star", "Form14", {}, {{"Text10", "6"}, {"Text9", "2"}, {"Text11", "4"}}, "Command6",
     {"Text14", "Text12", "Text13"}, {"2", "1", "0.666666666666667"}, {{"Text10", ""}},
     "HATA: DEĞERLERİ GİRİNİZ..."},
    {"Form15", "Form15", {"Option1"}, {{"Text1", "12"}, {"Text2", "2"}, {"Text3", "20"}}, "Command2",
     {"Text4", "Text5"}, {"500", "0.2"}, {{"Text3", "0"}}, "DEĞERLERİ GİRİNİZ...", "Command5"},
    {"Form43_single_layer", "Form43", {}, {{"Text1", "1"}, {"Text2", "10"}, {"Text3", "100"}}, "Command1",
     {"Text4", "Text5", "Text6", "Combo1"}, {"36.322", "0.1", "36.147", "0,20"}, {{"Text3", ""}},
     "DEĞERLERİ GİRİNİZ..."},
    {"Form43_honeycomb", "Form43", {}, {{"Text7", "2"}, {"Text8", "1"}, {"Text9", "0.5"}, {"Text10", "200"}},
     "Command2", {"Text11", "Text12"}, {"1938.462", "0.05"}, {{"Text10", "0"}}, "DEĞERLERİ GİRİNİZ..."},
};

class CircuitWarning : public ::testing::TestWithParam<WarnedCalculation> {
protected:
    template <class T = QWidget>
    T* control(const char* name) const {
        return ui::control<T>(QString::fromLatin1(GetParam().window), QString::fromLatin1(name));
    }
    void type(const std::vector<Typed>& inputs) const {
        for (const Typed& t : inputs)
            wh::type(control<QLineEdit>(t.box), t.text);
    }
    void calculate(const std::vector<Typed>& inputs) const {
        type(inputs);
        ui::press(control<QAbstractButton>(GetParam().button));
    }
    // What the results show, with the report.
    testing_support::Shown shownResults() const {
        QList<QWidget*> results;
        for (const char* name : GetParam().results)
            results << control(name);
        QList<QObject*> report;
        if (GetParam().report)
            report << reportControl();
        return testing_support::shown(results, report);
    }
    QObject* reportControl() const {
        const QString window = QString::fromLatin1(GetParam().window), name = QString::fromLatin1(GetParam().report);
        if (auto* item = ui::form(window)->findChild<QAction*>(name))
            return item;
        return ui::control<QAbstractButton>(window, name);
    }
    bool reportOffered() const { return shownResults().enabled == QList<bool>{true}; }
    QStringList inputs() const {
        QStringList texts;
        for (const Typed& t : GetParam().example)
            texts << control<QLineEdit>(t.box)->text();
        return texts;
    }
};

TEST_P(CircuitWarning, LeavesNoResultOfTheCalculationBefore) {
    const WarnedCalculation& c = GetParam();
    QStringList worked;
    for (const char* text : c.worked)
        worked << QString::fromUtf8(text);
    ui::form(QString::fromLatin1(c.window))->showWindow();
    for (const char* option : c.first)
        ui::press(control<QAbstractButton>(option));
    const testing_support::Shown fresh = shownResults();
    ASSERT_EQ(fresh.texts, QStringList(worked.size(), QString()));
    ASSERT_EQ(fresh.enabled, QList<bool>(c.report ? 1 : 0, false));

    calculate(c.example);
    ASSERT_TRUE(dialogs().boxes.empty());
    ASSERT_EQ(shownResults().texts, worked);
    if (c.report) {
        ASSERT_TRUE(reportOffered());
    }

    type(c.failing);
    const QStringList typed = inputs();
    testing_support::expectWarned(control<QAbstractButton>(c.button), c.warning,
                                  [&] { EXPECT_EQ(shownResults(), fresh); });
    EXPECT_EQ(inputs(), typed);

    dialogs().reset();
    calculate(c.example);
    EXPECT_TRUE(dialogs().boxes.empty());
    EXPECT_EQ(shownResults().texts, worked);
    if (c.report) {
        EXPECT_TRUE(reportOffered());
    }
}

struct CalculationName {
    std::string operator()(const ::testing::TestParamInfo<WarnedCalculation>& info) const {
        return info.param.name;
    }
};

INSTANTIATE_TEST_SUITE_P(Calculations, CircuitWarning, ::testing::ValuesIn(kCalculations), CalculationName());

} // namespace
