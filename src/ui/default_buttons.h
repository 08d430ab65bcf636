#pragma once
#include <QList>

class QPushButton;
class QTabWidget;

namespace ui {

class Form;

struct TabButtons {
    int tab;
    QPushButton* calculate;
    QPushButton* clear;  // nullptr: the cancel button is left as it is
};

// On every change of the shown tab (also from code), that tab's calculate
// button becomes the window's default button and its clear button the cancel
// button. A tab without a row changes nothing.
void DefaultButtonPerTab(Form* form, QTabWidget* tabs, const QList<TabButtons>& rows);

} // namespace ui
