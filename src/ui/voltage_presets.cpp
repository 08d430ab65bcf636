#include "ui/voltage_presets.h"

#include "common/number_format.h"
#include "ui/controls.h"

#include <QLineEdit>
#include <QRadioButton>

namespace ui {

VoltagePresets::VoltagePresets(QLineEdit* box) : QObject(box), box_(box) {}

void VoltagePresets::add(QRadioButton* option, const QString& text, bool enabled, Order order) {
    presets_.append({option, text, enabled, order});
    const Preset p = presets_.last();
    connect(option, &QRadioButton::toggled, this, [this, p](bool on) {
        if (on)
            apply(p);
    });
}

void VoltagePresets::addFixed(QRadioButton* option, double volts) {
    add(option, q(korvalis::NumberToText(volts)), false, Order::EnabledFirst);
}

void VoltagePresets::addUserEntry(QRadioButton* option, const QString& startText) {
    add(option, startText, true, Order::TextFirst);
}

void VoltagePresets::applySelected() {
    for (const Preset& p : presets_)
        if (p.option->isChecked())
            apply(p);
}

void VoltagePresets::apply(const Preset& p) {
    if (p.order == Order::EnabledFirst)
        box_->setEnabled(p.enabled);
    box_->setText(p.text);
    if (p.order == Order::TextFirst)
        box_->setEnabled(p.enabled);
}

} // namespace ui
