#include "ui/registry.h"

#include "ui/calculation.h"

#include <QHash>
#include <QPointer>
#include <map>

namespace ui {
namespace {

struct Entry {
    Registry::Factory factory;
    QPointer<Form> instance;
};

std::map<QString, Entry>& entries() {
    static std::map<QString, Entry> e;
    return e;
}

} // namespace

bool Registry::add(const QString& name, Factory factory) {
    entries()[name].factory = std::move(factory);
    return true;
}

bool Registry::has(const QString& name) { return entries().count(name) > 0; }

bool Registry::isLoaded(const QString& name) {
    auto it = entries().find(name);
    return it != entries().end() && it->second.instance;
}

Form* Registry::get(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end())
        return nullptr;
    Entry& e = it->second;
    if (!e.instance) {
        Form* f = e.factory();
        e.instance = f;
        f->Form_Load();
        Results::takeFreshAll(f);
    }
    return e.instance;
}

QList<Form*> Registry::loaded() {
    QList<Form*> out;
    for (auto& [name, e] : entries())
        if (e.instance)
            out << e.instance;
    return out;
}

QStringList Registry::names() {
    QStringList out;
    for (auto& [name, e] : entries())
        out << name;
    return out;
}

void Registry::reset() {
    for (auto& [name, e] : entries()) {
        if (e.instance) {
            Form* f = e.instance;
            e.instance = nullptr;
            delete f;
        }
    }
}

} // namespace ui
