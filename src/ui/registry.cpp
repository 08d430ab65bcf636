#include "ui/registry.h"

#include "ui/calculation.h"

#include <QHash>
#include <QPointer>
#include <map>
#include <stdexcept>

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

// The entry of a window by its name; a name that is no window stops here.
Entry& entryOf(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end())
        throw std::logic_error("no window named " + name.toStdString());
    return it->second;
}

} // namespace

bool Registry::add(const QString& name, Factory factory) {
    entries()[name].factory = std::move(factory);
    return true;
}

bool Registry::has(const QString& name) { return entries().count(name) > 0; }

void Registry::check(const QString& name) { entryOf(name); }

bool Registry::isLoaded(const QString& name) { return !entryOf(name).instance.isNull(); }

Form* Registry::get(const QString& name) {
    Entry& e = entryOf(name);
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
