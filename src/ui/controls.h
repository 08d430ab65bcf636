#pragma once
#include <initializer_list>
#include <optional>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTabWidget>
#include <QString>
#include <string>

namespace ui {

// A command button whose caption wraps over several lines like the captions
// of the original layouts, which are sized for wrapped text.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    // Where the caption is centred and wrapped: inside the button's edge with
    // some room to it, so that no line runs up to the edge.
    QRect captionRect() const;
protected:
    void paintEvent(QPaintEvent* e) override;
};

// An option button whose caption wraps like a command button's, for
// captions sized for wrapped text.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    // Where the caption is wrapped, beside the option's circle.
    QRect captionRect() const;
protected:
    void paintEvent(QPaintEvent* e) override;
    // A click anywhere on the option selects it, also on a wrapped line.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A label with word wrap; captions are sized for wrapped text too. Lines
// break as keepUnitsWhole allows.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
protected:
    void paintEvent(QPaintEvent* e) override;
};

// The text a wrapped caption (label, option, button, tab, message) draws for
// `caption`: the same characters as they look, with no line break allowed
// after a "/" inside a word ("Sm/mm²", "10^-6/K") nor between a number and
// the word after it ("220 Volt", "100 PPM").
QString keepUnitsWhole(const QString& caption);

// A frame as the layouts draw it: its top edge runs through the middle of
// the caption, which interrupts it, so the controls placed under the caption
// keep a gap to both.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
    // Where the caption stands, in the frame's coordinates (empty without one).
    QRect captionRect() const;
    // The height of the top edge.
    int topEdge() const;
protected:
    void paintEvent(QPaintEvent* e) override;
};

// The tabbed control. Controls on a tab are placed in twips measured from the
// tab control's own top-left corner, as the layouts give them; place() turns
// that into the page's coordinates.
class TabControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);
    // Tabs of equal width across the control, their captions wrapped over as
    // many lines as the longest needs: for captions too long to stand in one
    // row. Call before the first addPage.
    void wrapCaptions();
    QWidget* addPage(const QString& caption);
    // Wraps the tab captions into rows (ui::RowTabBar) when one row cannot
    // hold them; call before the first addPage.
    void setTabsInRows();
    QWidget* page(int index) const { return widget(index); }
    // Where the tab bar draws tab `index` and its caption, in the bar's
    // coordinates, and whether the caption wraps there.
    struct TabCaption {
        QRect shape, text;
        bool wraps = false;
    };
    TabCaption tabCaption(int index) const;
    // Where the tab control lays its pages out, in pixels: right before the
    // control was ever shown too.
    QRect pageArea() const;
    // Offset of a page's origin inside the tab control, in pixels.
    QPoint pageOffset() const { return pageArea().topLeft(); }
    void place(QWidget* w, int left, int top, int width, int height);
};

// Writes only when the shown value differs, so that a polling tick that
// changes nothing costs nothing and a selection in a result box survives.
// A box written so shows its text from the first character.
void setIfChanged(QLineEdit* box, const QString& text);
void setIfChanged(QLabel* label, const QString& text);
void setIfChanged(QAbstractButton* button, const QString& caption);
void setVisibleIfChanged(QWidget* w, bool visible);
void setEnabledIfChanged(QWidget* w, bool enabled);

// What an option shows, hides, enables and disables. A window whose options
// switch groups of controls names each group once and applies the chosen
// option's look in one function.
struct ControlLook {
    QList<QWidget*> shown = {}, hidden = {}, enabled = {}, disabled = {};
};
void applyLook(const ControlLook& look);

// Text conversions between the calc library (UTF-8 std::string) and Qt.
inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string s(const QString& t) { return t.toStdString(); }

// Numbers and the program's texts at the controls. The controls are where
// a text turns into what the user sees: a number is written with the
// decimal symbol in force (Txt, Fmt) and read back in the form it was
// written (Num); a text of the program arrives in its source form (see
// common/number_format.h: "." as decimal point, no grouping, a decimal comma
// kept as it stands) and is shown with InForce, NumberInForce or fillList.
// The turn changes only a decimal point, never a comma.
double Num(const QString& text);           // TextToNumber; throws CalcError
double Num(const QLineEdit* box);
double Num(const QComboBox* list);         // the selected entry's text
// "Nothing chosen", met one way: the selected row of a list, or none. A
// window that keeps something else while nothing is chosen asks Chosen; a
// calculation that needs a row asks ChosenRow, which throws CalcError (the
// window's warning) when nothing is chosen. Whether the row lies inside a
// calc table is the calc lookup's check (korvalis::TableIndex), not the
// window's.
std::optional<int> Chosen(const QComboBox* list);
int ChosenRow(const QComboBox* list);
// The same for a set of options: the place in `options` of the chosen one.
// A calculation that needs one asks ChosenOption, which throws CalcError
// (the window's warning) when none of them is chosen, so that it never goes
// on with a factor an earlier run found.
int ChosenOption(std::initializer_list<const QRadioButton*> options);
// A box without key filter that the user types a number into: "," and "."
// are both the decimal point, as the filter would make them (TypedNumber).
double TypedNum(const QLineEdit* box);
// The leading number of a shown text ("2,5 mm²", an answer to a prompt),
// with the decimal symbol in force as its decimal point (LeadingValue): no
// leading number gives 0; one beyond the range of a double, or not 0 but
// below full precision, throws CalcError as Num's does.
double LeadingNum(const QString& text);
// A text of the program in its source form ("0.85", "6.3 kV") as shown:
// every "." between two digits written with the decimal symbol in force.
// Nothing else changes: a decimal comma of the source ("4x2,5") stays, and
// so does a point that is not between two digits. Defaults, captions,
// tooltips, table cells.
QString InForce(const QString& text);
// A number of the source written on its own ("0.1", "-33", "0.") as shown:
// its "." is its decimal point and is written with the symbol in force,
// also where no digit follows it.
QString NumberInForce(const std::string& sourceNumber);
QString Txt(double x);                     // NumberToText
QString Txt(double x, int decimals);       // RoundToDecimals, then NumberToText
QString Fmt(double x, const char* pattern); // FormatWithPattern

// Text boxes used as the cells of one table: the largest font, no larger
// than theirs, at which every cell's text stands whole with `margin` pixels
// to spare on either side inside the box, the same for every cell.
void fitCellTexts(const QList<QLineEdit*>& cells, int margin = 2);
// The width a box gives its text, inside its frame and inner margins.
int textRoom(const QLineEdit* box);

// Fills a drop-down list (replacing what it holds) with entries in their
// source form, each shown as InForce shows it ("0.80" reads "0,80" while ","
// is; a decimal comma of the source, "0,25", stays). Read an entry back
// with Num or LeadingNum, never against a fixed text.
void fillList(QComboBox* list, const std::vector<std::string>& entries);
// Fills it with the entries verbatim, unchanged under either symbol: names
// whose digits are no number to show ("397,5 MCM"), texts no list reads as
// numbers.
void fillListVerbatim(QComboBox* list, const std::vector<std::string>& entries);

// Empties every text box of a window, on every tab; labels, lists, options
// and colours stay as they are.
void ClearAllTextBoxes(QWidget* window);

// Runs a button's click handler exactly as a click would, also when the
// button is hidden or was never shown.
void press(QAbstractButton* button);

} // namespace ui
