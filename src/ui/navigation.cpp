#include "ui/navigation.h"

#include "ui/controls.h"
#include "ui/registry.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace ui {
namespace {

const TwoModePair kPairs[] = {
    {"Form10", "Command1", "Command2", "Command3"},
    {"Form12", "Command1", "Command2", "Command3"},
    {"Form24", "Command2", "Command4", nullptr},
    {"Form25", "Command4", "Command31", nullptr},
    {"Form28", "Command3", "Command4", nullptr},
    {"Form30", "Command3", "Command4", nullptr},
    {"Form31", "Command2", "Command8", nullptr},
    {"Form32", "Command2", "Command5", nullptr},
    {"Form34", "Command2", "Command11", nullptr},
    {"Form52", "Command3", "Command6", nullptr},
    {"Form58", "Command1", "Command2", nullptr},
};

QAbstractButton* buttonOf(Form* f, const char* name) {
    return name ? f->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}

void setShown(Form* f, const char* name, bool shown) {
    if (QAbstractButton* b = buttonOf(f, name))
        b->setVisible(shown);
}

} // namespace

const TwoModePair* twoModePair(const QString& window) {
    for (const auto& p : kPairs)
        if (window == QLatin1String(p.window))
            return &p;
    return nullptr;
}

void setSectionLook(Form* target) {
    if (const TwoModePair* p = twoModePair(target->objectName())) {
        setShown(target, p->closeButton, false);
        setShown(target, p->mainMenuButton, true);
        setShown(target, p->crossLink, true);
    }
}

void setCompanionLook(Form* target) {
    if (const TwoModePair* p = twoModePair(target->objectName())) {
        setShown(target, p->closeButton, true);
        setShown(target, p->mainMenuButton, false);
        setShown(target, p->crossLink, false);
    }
}

namespace {

// Shows target in place of the opener.
Form* showInstead(Form* opener, const QString& target) {
    Form* t = Registry::get(target);
    if (!t)
        return nullptr;
    t->showWindow();
    if (opener && opener != t)
        opener->hide();
    return t;
}

} // namespace

Form* OpenAsSection(Form* opener, const QString& target) {
    Form* t = showInstead(opener, target);
    if (t)
        setSectionLook(t);
    return t;
}

Form* OpenByCrossLink(Form* opener, const QString& target) {
    Form* t = showInstead(opener, target);
    const TwoModePair* p = t ? twoModePair(target) : nullptr;
    if (p) {
        setShown(t, p->closeButton, false);
        setShown(t, p->mainMenuButton, true);
    }
    return t;
}

Form* OpenAsCompanion(const QString& target, int tab) {
    Form* t = Registry::get(target);
    if (!t)
        return nullptr;
    t->showWindow();
    if (tab >= 0)
        if (auto* tabs = t->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
            tabs->setCurrentIndex(tab);
    setCompanionLook(t);
    return t;
}

void CloseCompanion(Form* self) { self->hide(); }

void CloseCompanionByName(const QString& window) {
    Form* f = Registry::get(window);
    if (!f)
        return;
    if (const TwoModePair* p = twoModePair(window)) {
        if (QAbstractButton* b = buttonOf(f, p->closeButton)) {
            press(b);
            return;
        }
    }
    f->hide();
}

void ReturnToMainMenu(Form* self, const QStringList& companions, const QStringList& hideDirectly) {
    if (Form* menu = Registry::get(QStringLiteral("Form1")))
        menu->showWindow();
    self->hide();
    for (const QString& c : companions)
        CloseCompanionByName(c);
    for (const QString& h : hideDirectly)
        if (Registry::isLoaded(h))
            Registry::get(h)->hide();
}

} // namespace ui
