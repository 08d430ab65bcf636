#pragma once
#include "cables/cross_section.h"

#include <QHash>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPainter;
class QRadioButton;
class QRect;
class QWidget;

namespace ui { class Form; class PaintedPicture; }

// Qt pieces the cable windows share: their small pictures, the verdict
// writer and the option rules that also run when code selects an option
// that is selected already.
namespace cables_ui {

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
void showVerdict(QLabel* label, QLineEdit* box, korvalis::cables::Verdict verdict, const QString& caption);

// Option rules: each runs when its option becomes selected, by the user or
// from code, and select() runs it also when the option is selected already.
class OptionRules {
public:
    void on(QRadioButton* option, std::function<void()> rule);
    void select(QRadioButton* option);

private:
    QHash<QRadioButton*, std::function<void()>> rules_;
};

} // namespace cables_ui
