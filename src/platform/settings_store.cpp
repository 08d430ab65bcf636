#include "platform/settings_store.h"

#include "common/number_format.h"

#include <QCoreApplication>
#include <cstdlib>
#include <QLocale>
#include <QSettings>

#include <mutex>
#include <thread>

namespace platform {
namespace {

QSettings store(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvalis"), app);
}

void save(const QString& app, const QString& section, const QString& key, const QString& value) {
    QSettings s = store(app);
    s.beginGroup(section);
    s.setValue(key, value);
    s.sync();
}

std::mutex pendingLock;
std::thread pending;

} // namespace

void WaitForSettingsSaved() {
    std::lock_guard lock(pendingLock);
    if (pending.joinable())
        pending.join();
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    WaitForSettingsSaved();
    QSettings s = store(app);
    s.beginGroup(section);
    return s.value(key, defaultValue).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    WaitForSettingsSaved();
    save(app, section, key, value);
}

void SaveSettingInBackground(const QString& app, const QString& section, const QString& key, const QString& value) {
    WaitForSettingsSaved();
    static const bool waitsAtExit = [] {
        qAddPostRoutine(WaitForSettingsSaved);
        std::atexit(WaitForSettingsSaved);
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    std::lock_guard lock(pendingLock);
    pending = std::thread([=] { save(app, section, key, value); });
}

QString DecimalSymbol() {
    const QString stored = GetSetting(kAppName, kSection, kDecimalKey, QString());
    if (!stored.isEmpty())
        return stored;
    return QLocale::system().decimalPoint();
}

void SetDecimalSymbol(const QString& symbol) {
    SaveSetting(kAppName, kSection, kDecimalKey, symbol);
    ApplyNumberSymbols();
}

void ApplyNumberSymbols() {
    korvalis::NumberSymbols sym;
    const QString decimal = DecimalSymbol();  // one read of the settings
    sym.decimal = decimal.toStdString();
    QString group = QLocale::system().groupSeparator();
    if (group == decimal || group.isEmpty())
        group = decimal == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    sym.grouping = group.toStdString();
    korvalis::setNumberSymbols(sym);
}

} // namespace platform
