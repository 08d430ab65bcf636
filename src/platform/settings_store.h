#pragma once
#include <QString>

// The per-user settings store: application, section and key, values kept as
// text. Where it lives on disk is the toolkit's per-user settings area.
namespace platform {

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Saves on a worker thread, so that the caller (the start of the program)
// does not wait for the disk. Every later read or save of a setting, and the
// end of the program, wait for it first.
void SaveSettingInBackground(const QString& app, const QString& section, const QString& key, const QString& value);
// Waits until a save on the worker thread is on disk.
void WaitForSettingsSaved();

// The program's own keys.
inline const QString kAppName = QStringLiteral("KORVALİS_V2.3");
inline const QString kSection = QStringLiteral("KAYIT");
inline const QString kSetupCounterKey = QStringLiteral("KURULUMYAPILDIMI");
inline const QString kRunCounterKey = QStringLiteral("PROGRAMKACDEFACALISTI");
inline const QString kDecimalKey = QStringLiteral("sDecimal");

// The program keeps its own decimal symbol; when it has none stored the
// user's locale gives it. Applying it sets what TextToNumber and
// NumberToText use. The program never changes a system-wide setting.
QString DecimalSymbol();
void SetDecimalSymbol(const QString& symbol);
void ApplyNumberSymbols();

} // namespace platform
