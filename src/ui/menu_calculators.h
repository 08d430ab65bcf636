#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace ui {

// One member of the menu-calculator families: each window that offers
// "diameter to section", "section to diameter" or "horsepower to watt"
// instantiates the family with its own row. A diameter or a section of 0
// or below, and a result that comes out 0 (the section of a diameter whose
// square is 0 in a double), is refused with the row's failure, in every
// window.
struct MenuCalcRow {
    double pi = 3.14;
    int decimals = -1;         // -1: shown unrounded; else RoundConductorSize to these decimals
    QString resultText;        // "%1" stands for the value; lines joined by "\n"
    bool titled = true;        // false: an information box without a title of its own
    QString failure = QStringLiteral("DEĞERİ GİRİNİZ...");
    bool radius = false;       // the section-to-diameter copy that gives the radius
    std::function<void(double)> writeBack;  // runs before the box when the window keeps the value
};

// The window rows that show the shared boxes.
MenuCalcRow KesitRow(double pi = 3.14);  // "Hesaplanan İletkenin Kesiti ... MiliMetreKare(mm²)'dir..."
// The rows that round their result to two decimals (keeping two significant
// digits of a thin size) and show it in resultText.
MenuCalcRow RoundedRow(double pi, const QString& resultText);

std::optional<double> DiameterToSection(const MenuCalcRow& row);
std::optional<double> SectionToDiameter(const MenuCalcRow& row);

// The horsepower prompt; writeBack receives the watts as text before the
// `bb` box is shown. oneLine: the copy that writes nothing back shows only
// the first line.
std::optional<double> HorsepowerToWatt(const QString& failure, const std::function<void(const QString&)>& writeBack,
                                       bool oneLine = false);

// The shared result box of the horsepower item.
void bb(const QString& watts, bool oneLine = false);

} // namespace ui
