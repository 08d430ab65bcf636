#pragma once

class QLineEdit;

namespace ui {

// Number boxes take digits, Backspace and one "."; any other typed character
// (comma, minus, letters, Ctrl+V) becomes "." and a second "." is refused.
// Text pasted through the context menu is not filtered.
void NumericKeyFilter(QLineEdit* box);

// Digits and Backspace only; anything else typed is dropped.
void DigitKeyFilter(QLineEdit* box);

} // namespace ui
