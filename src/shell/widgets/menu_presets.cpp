#include "shell/widgets/menu_presets.h"

#include "ui/controls.h"
#include "ui/navigation.h"
#include "ui/registry.h"

#include <QAbstractButton>

namespace ui {

void ApplyConfiguration(Form* window, const std::vector<const char*>& shown, const std::vector<const char*>& hidden,
                        const QString& caption) {
    auto set = [window](const std::vector<const char*>& names, bool visible) {
        for (const char* name : names)
            window->control<QWidget>(QString::fromLatin1(name))->setVisible(visible);
    };
    set(shown, true);
    set(hidden, false);
    window->setWindowTitle(caption);
}

void ConnectSectionOpener(Form* menu, QAbstractButton* button, const QString& target,
                          std::function<void(Form*)> presets) {
    RecordTarget(target, button);
    button->setEnabled(Registry::has(target));
    QObject::connect(button, &QAbstractButton::clicked, menu, [menu, target, presets = std::move(presets)] {
        Form* opened = OpenAsSection(menu, target);
        if (presets)
            presets(opened);
    });
}

void ConnectSectionOpeners(Form* menu, std::initializer_list<SectionOpener> openers) {
    for (const SectionOpener& o : openers)
        ConnectSectionOpener(menu, o.button, QString::fromLatin1(o.target));
}

} // namespace ui
