#include "ui/navigation.h"

#include "ui/controls.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>

namespace ui {

void setSectionLook(Form* target) {
    if (target->isTwoMode())
        target->setSectionLook(true);
}

void setCompanionLook(Form* target) {
    if (target->isTwoMode())
        target->setSectionLook(false);
}

namespace {

// Shows target in place of the opener.
Form* showInstead(Form* opener, const QString& target) {
    Form* t = Registry::get(target);
    t->showWindow();
    if (opener && opener != t)
        opener->hide();
    return t;
}

constexpr const char* kTargetProperty = "opensWindow";

QStringList& recordedTargets() {
    static QStringList targets;
    return targets;
}

} // namespace

Form* OpenAsSection(Form* opener, const QString& target) {
    Form* t = showInstead(opener, target);
    setSectionLook(t);
    return t;
}

Form* OpenByCrossLink(Form* opener, const QString& target) {
    Form* t = showInstead(opener, target);
    if (t->isTwoMode()) {
        QAbstractButton* cross = t->crossLinkButton();
        const bool crossHidden = cross && cross->isHidden();
        t->setSectionLook(true);
        if (cross)
            cross->setHidden(crossHidden);
    }
    return t;
}

Form* OpenAsCompanion(const QString& target, int tab) {
    Form* t = Registry::get(target);
    QTabWidget* tabs = tab >= 0 ? t->control<QTabWidget>(QStringLiteral("SSTab1")) : nullptr;
    const bool shownAsSection = t->isVisible() && t->inSectionLook();
    t->showWindow();
    if (tabs)
        tabs->setCurrentIndex(tab);
    if (!shownAsSection)
        setCompanionLook(t);
    return t;
}

void RecordTarget(const QString& target, QObject* opener) {
    if (!recordedTargets().contains(target))
        recordedTargets().append(target);
    if (opener)
        opener->setProperty(kTargetProperty, target);
}

QStringList RecordedTargets() { return recordedTargets(); }

QString OpenerTarget(const QObject* opener) { return opener->property(kTargetProperty).toString(); }

void ConnectCompanionOpener(QAction* item, const QString& target, int tab) {
    RecordTarget(target, item);
    QObject::connect(item, &QAction::triggered, item, [target, tab] { OpenAsCompanion(target, tab); });
}

void ConnectCompanionOpener(QAbstractButton* button, const QString& target, int tab) {
    RecordTarget(target, button);
    QObject::connect(button, &QAbstractButton::clicked, button, [target, tab] { OpenAsCompanion(target, tab); });
}

void ConnectCrossLink(Form* self, QAbstractButton* button, const QString& target) {
    RecordTarget(target, button);
    QObject::connect(button, &QAbstractButton::clicked, self, [self, target] { OpenByCrossLink(self, target); });
}

namespace {
QString& mainMenuName() {
    static QString name;
    return name;
}
} // namespace

bool SetMainMenu(const QString& window) {
    mainMenuName() = window;
    return true;
}

QString MainMenu() { return mainMenuName(); }

void CloseCompanion(Form* self) { self->hide(); }

void CloseCompanionByName(const QString& window) {
    Form* f = Registry::get(window);
    if (QAbstractButton* b = f->closeButton()) {
        press(b);
        return;
    }
    f->hide();
}

void ReturnToMainMenu(Form* self, const QStringList& companions, const QStringList& hideDirectly) {
    // A name in the lists that is no window is a fault of the section: it
    // stops, naming it, before anything is shown or hidden.
    for (const QStringList* names : {&companions, &hideDirectly})
        for (const QString& name : *names)
            Registry::check(name);
    Registry::get(MainMenu())->showWindow();
    self->hide();
    for (const QString& c : companions)
        CloseCompanionByName(c);
    for (const QString& h : hideDirectly)
        if (Registry::isLoaded(h))
            Registry::get(h)->hide();
}

} // namespace ui
