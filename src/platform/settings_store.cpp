#include "platform/settings_store.h"

#include "common/number_format.h"

#include <QLocale>
#include <QSettings>

namespace platform {
namespace {

QSettings store(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvalis"), app);
}

} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    QSettings s = store(app);
    s.beginGroup(section);
    return s.value(key, defaultValue).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    QSettings s = store(app);
    s.beginGroup(section);
    s.setValue(key, value);
    s.sync();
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
    sym.decimal = DecimalSymbol().toStdString();
    QString group = QLocale::system().groupSeparator();
    if (group == DecimalSymbol() || group.isEmpty())
        group = DecimalSymbol() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    sym.grouping = group.toStdString();
    korvalis::setNumberSymbols(sym);
}

} // namespace platform
