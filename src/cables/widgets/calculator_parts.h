#pragma once
#include "common/verdict.h"

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QRadioButton;
class QRect;
class QString;
class QWidget;

// What the line and cable calculators share: their small pictures, the
// verdict writer, the voltage and conductor option frames, the converter menus
// and the option rules that also run when code selects an option that is
// selected already. They live with the cable windows; the voltage-drop
// windows, which build on the cable calculations, use them too. They keep the
// framework's namespace, as the windows call them.
namespace ui {

class CommandButton;
class Form;
class PaintedPicture;

// The small bitmaps of the calculators, drawn by code.
void paintRightArrow(QPainter& p, const QRect& r);  // blue arrow to the right
void paintBentArrow(QPainter& p, const QRect& r);   // blue arrow bent down and to the right
void paintCosPhi(QPainter& p, const QRect& r);      // the symbol cos φ, black
ui::PaintedPicture* picture(ui::Form* form, const char* name, int left, int top, int width, int height,
                            void (*painter)(QPainter&, const QRect&), QWidget* parent = nullptr);

// Writes a verdict: its caption and, for a verdict, the label's text colour
// and the judged box's background (VerdictGreen or VerdictRed). No verdict
// (a value exactly at its limit) empties the caption and gives the box its
// normal background back. Writes only what changes; the label is shown.
void showVerdict(QLabel* label, QLineEdit* box, korvalis::Verdict verdict, const QString& caption);

// Option rules: each runs when its option becomes selected, by the user or
// from code, and select() runs it also when the option is selected already.
class OptionRules {
public:
    void on(QRadioButton* option, std::function<void()> rule);
    void select(QRadioButton* option);

private:
    QHash<QRadioButton*, std::function<void()>> rules_;
};

// An option whose caption wraps over two lines.
QRadioButton* wrappedOption(ui::Form* f, const char* name, const QString& caption, int left, int top, int width,
                            int height, QWidget* parent);

// The voltage options of the line calculators ("Gerilim Seçeneği", Frame3
// with Option5, Option6, Option4, Option10, Option3), 2415 x 2295 twips.
struct VoltageOptions {
    QGroupBox* frame;
    QRadioButton *option5, *option6, *option4, *option10, *option3;
};
VoltageOptions addVoltageOptions(ui::Form* f, int left, int top);
// Their presets: apply(volts, editable, alternating current) for each option.
void onVoltagePresets(OptionRules& rules, const VoltageOptions& o,
                      const std::function<void(const char* volts, bool editable, bool ac)>& apply);

// The conductor options ("İletken Sabitini Seçiniz/Giriniz", Frame4 with
// Label3, Option7 to Option9, Text2 and Command7), 2415 x 2775 twips.
struct ConductorOptions {
    QGroupBox* frame;
    QRadioButton *option7, *option8, *option9;
    QLineEdit* text2;
    ui::CommandButton* command7;
};
ConductorOptions addConductorOptions(ui::Form* f, int left, int top, const QString& heading);

// The converter menus "a" (power, voltage, current prefixes) and "aa"
// (length, area), each item opening its converter beside the window.
struct ConverterMenus {
    QMenu *a, *aa;
    QAction *power, *voltage, *current, *length, *area;
};
ConverterMenus addConverterMenus(ui::Form* f);
// A menu item that opens `target` beside the window (on `tab` of its SSTab1);
// disabled while the target is not built into the program.
void opensCompanion(QAction* item, const QString& target, int tab = -1);

} // namespace ui
