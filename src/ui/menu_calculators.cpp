#include "ui/menu_calculators.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "ui/calculation.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

namespace ui {
namespace {

std::optional<double> runRow(const MenuCalcRow& row, const QString& prompt, double (*formula)(double, double)) {
    std::optional<double> result;
    QString text;
    TryOrWarn(row.failure, [&] {
        double value = formula(PromptForPositive(prompt), row.pi);
        if (row.radius)
            value = value / 2;
        if (row.decimals >= 0)
            value = korvalis::RoundConductorSize(value, row.decimals);
        value = PositiveResult(value);
        // Written here, so that a value that cannot be shown ends in the
        // warning and nothing is handed to the window.
        text = row.resultText.contains(QLatin1String("%1")) ? row.resultText.arg(Txt(value)) : row.resultText;
        if (row.writeBack)
            row.writeBack(value);
        result = value;
    });
    if (result) {
        if (row.titled)
            ShowResult(text);
        else
            MsgBox(text, MsgIcon::Information);
    }
    return result;
}

} // namespace

MenuCalcRow KesitRow(double pi) {
    MenuCalcRow r;
    r.pi = pi;
    r.resultText = QStringLiteral("Hesaplanan İletkenin Kesiti %1 MiliMetreKare(mm²)'dir...");
    return r;
}

MenuCalcRow RoundedRow(double pi, const QString& resultText) {
    MenuCalcRow r;
    r.pi = pi;
    r.decimals = 2;
    r.resultText = resultText;
    return r;
}

std::optional<double> DiameterToSection(const MenuCalcRow& row) {
    return runRow(row, QStringLiteral("İletkenin Çapını Milimetre (mm) Cinsinden Giriniz..."),
                  &korvalis::SectionFromDiameter);
}

std::optional<double> SectionToDiameter(const MenuCalcRow& row) {
    return runRow(row, QStringLiteral("İletkenin Kesitini MilimetreKare (mm²) Cinsinden Giriniz..."),
                  &korvalis::DiameterFromSection);
}

std::optional<double> HorsepowerToWatt(const QString& failure, const std::function<void(const QString&)>& writeBack,
                                       bool oneLine) {
    std::optional<double> watts;
    QString shown;
    TryOrWarn(failure, [&] {
        const double w = korvalis::WattsFromHorsepower(PromptForNumber(QStringLiteral("Beygirgücü(HP) Değerini Giriniz")));
        // Written here, so that watts that cannot be shown end in the warning.
        shown = Txt(w);
        if (writeBack)
            writeBack(shown);
        watts = w;
    });
    if (watts)
        bb(shown, oneLine);
    return watts;
}

void bb(const QString& watts, bool oneLine) {
    QString text = QStringLiteral("Girdiğiniz Beygirgücü(HP) Değeri ") + watts + QStringLiteral(" Watt'a Karşılık Gelmektedir.");
    if (!oneLine)
        text += QStringLiteral("\nHesapladığınız Watt Değeri Aktarılmıştır...");
    ShowResult(text);
}

} // namespace ui
