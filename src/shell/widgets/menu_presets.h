#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;

namespace ui {

class Form;

// Sets a window whose content is chosen by its opener: the named controls
// shown, then the named ones hidden, then the caption. A name the window does
// not have throws, as any lookup of a control does.
void ApplyConfiguration(Form* window, const std::vector<const char*>& shown, const std::vector<const char*>& hidden,
                        const QString& caption);

// Makes `button` of a menu open `target` as a section, then run `presets`
// on the opened window. The button stays disabled while the target is not
// built into the program; the target is recorded (see RecordTarget).
void ConnectSectionOpener(Form* menu, QAbstractButton* button, const QString& target,
                          std::function<void(Form*)> presets = {});

// The plain openers of a menu, one button and target each.
struct SectionOpener {
    QAbstractButton* button;
    const char* target;
};
void ConnectSectionOpeners(Form* menu, std::initializer_list<SectionOpener> openers);

} // namespace ui
