#pragma once
// What the generator window tests share: picking a factor from the viewer's
// tables as a user does, by clicking the factor box and then a cell.
#include "power/Form34.h"
#include "power/Form35.h"
#include "power/widgets/clickable_box.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QtTest/QTest>

namespace generator_tests {

inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Opens the viewer from a factor box and picks a cell in it.
inline void pick(QLineEdit* factorBox, const char* cell) {
    click(factorBox);
    click(ui::form<Form35>()->cell(QString::fromLatin1(cell)));
}

// The factors of the worked demand example: 1.00, 0.93, 0.96, 0.96.
inline void pickWorkedFactors(Form34* f) {
    pick(f->Text2, "Text37");   // 0 °C, 0 m: 1.00
    pick(f->Text3, "Text127");  // 0.7: 0.93
    pick(f->Text4, "Text139");  // 45 °C: 0.96
    pick(f->Text5, "Text156");  // <1500: 0.96
}

} // namespace generator_tests
