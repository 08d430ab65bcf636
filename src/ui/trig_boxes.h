#pragma once
#include <QString>

namespace ui {

// The cosine information box: label + cosine, a line feed and the cosine's
// angle report, information icon. Shows nothing when the report cannot be
// made (the callers ignore that failure).
void CosineInfoBox(const QString& label, const QString& cosineText, const QString& title = QStringLiteral("SONUÇ"));

// The angle dialog of a menu item: asks for an angle in degrees and shows
// its trigonometric functions.
enum class AngleDialog {
    Plain,         // main menu and pole calculator: degrees read with TextToNumber, warning on failure
    WithExtraLine  // low-voltage menu: degrees passed as typed, leading number only (warns only beyond a double)
};
void AngleToTrig(AngleDialog kind);

} // namespace ui
