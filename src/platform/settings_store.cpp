#include "platform/settings_store.h"

#include "common/number_format.h"
#include "platform/settings_file.h"
#include "ui/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {
namespace {

// The file's bytes; empty when it does not exist yet, nullopt when it exists
// but cannot be read (a save must not replace what it could not read).
std::optional<QByteArray> readFile(const QString& path) {
    QFile f(path);
    if (!f.exists())
        return QByteArray();
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

class DiskStorage : public SettingsStorage {
public:
    std::optional<QByteArray> read(const QString& app) override { return readFile(SettingsFilePath(app)); }
    bool save(const QString& app, const QString& section, const settings_file::Values& values) override {
        const QString path = SettingsFilePath(app);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        const std::optional<QByteArray> before = readFile(path);
        if (!before)
            return false;
        const QByteArray after = SettingsFileAfterSave(*before, section, values);
        return after == *before || ui::SaveFileWhole(path, after);
    }
};

SettingsStorage* installed = nullptr;  // the disk when none

SettingsStorage& storage() {
    static DiskStorage disk;
    return installed ? *installed : disk;
}

bool save(const QString& app, const QString& section, const settings_file::Values& values) {
    return storage().save(app, section, values);
}

// The program's keys, read and saved one line each in any save.
const settings_file::OneLineKeys& programKeys() {
    static const settings_file::OneLineKeys keys{kSection, kProgramKeys};
    return keys;
}

std::mutex pendingLock;
std::thread pending;

} // namespace

QByteArray SettingsFileAfterSave(const QByteArray& file, const QString& section,
                                 const std::vector<std::pair<QString, QString>>& values) {
    return settings_file::With(file, section, values, programKeys());
}

std::optional<QString> SettingIn(const QByteArray& file, const QString& section, const QString& key) {
    return settings_file::Read(file, section, key, programKeys());
}

void InstallSettingsStorage(SettingsStorage* storage) {
    WaitForSettingsSaved();
    installed = storage;
}

QString SettingsFilePath(const QString& app) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Korvalis"), app).fileName();
}

void WaitForSettingsSaved() {
    std::lock_guard lock(pendingLock);
    if (pending.joinable())
        pending.join();
}

// The settings file's bytes once a save under way is done; nullopt when it
// cannot be read.
static std::optional<QByteArray> settingsNow(const QString& app) {
    WaitForSettingsSaved();
    return storage().read(app);
}

// The stored text; nullopt when the key is absent or the file unreadable.
static std::optional<QString> stored(const QString& app, const QString& section, const QString& key) {
    const std::optional<QByteArray> file = settingsNow(app);
    return file ? SettingIn(*file, section, key) : std::nullopt;
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    return stored(app, section, key).value_or(defaultValue);
}

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    return SaveSettings(app, section, {{key, value}});
}

bool SaveSettings(const QString& app, const QString& section, const std::vector<std::pair<QString, QString>>& values) {
    WaitForSettingsSaved();
    return save(app, section, values);
}

void SaveSettingInBackground(const QString& app, const QString& section, const QString& key, const QString& value) {
    WaitForSettingsSaved();
    if (!storage().waitsForDisk()) {
        save(app, section, {{key, value}});
        return;
    }
    static const bool waitsAtExit = [] {
        qAddPostRoutine(WaitForSettingsSaved);
        std::atexit(WaitForSettingsSaved);
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    std::lock_guard lock(pendingLock);
    // A save that fails keeps the old file; the caller goes on with its value.
    pending = std::thread([=] { save(app, section, {{key, value}}); });
}

void RaiseRunCounter() {
    const long long runs = NextCount(ReadCounter(kRunCounterKey));
    SaveSettingInBackground(kAppName, kSection, kRunCounterKey, QString::number(runs));
}

long long ReadCounter(const QString& key) { return CounterOf(GetSetting(kAppName, kSection, key, QString())); }

long long CounterOf(const QString& stored) {
    bool ok = false;
    const double count = stored.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(count) || count <= 0)
        return 0;
    if (count >= double(kCounterMax))
        return kCounterMax;
    return static_cast<long long>(count);
}

long long NextCount(long long count) { return count < kCounterMax ? count + 1 : kCounterMax; }

// Whether a stored text can be the decimal symbol: one printable
// punctuation character. A digit or a blank would merge with the digits
// around it; a letter would be taken for an exponent ("1E+21") or write
// "6.25" as "6e25"; a sign or a dash would be read as the sign of a number
// or of its exponent; a byte that is not UTF-8, a control character or an
// invisible one (a zero-width space, a combining mark) would be a decimal
// point nobody sees, 3.14 shown as "314".
static bool usableDecimalSymbol(const QString& symbol) {
    if (symbol.size() != 1)
        return false;
    const QChar c = symbol.at(0);
    return c.isPunct() && c.category() != QChar::Punctuation_Dash;
}

QString DecimalSymbol() {
    const std::optional<QByteArray> file = settingsNow(kAppName);
    const std::optional<QByteArray> written =
        file ? settings_file::WrittenValue(*file, kSection, kDecimalKey, programKeys()) : std::nullopt;
    if (!written)
        return QLocale::system().decimalPoint();
    // "sDecimal=," is how a user writes the comma by hand; the toolkit's
    // reader would take it for a list of two empty texts. Quoted, and as
    // ".", it reads as written anyway. A backslash or a quote after the
    // comma at the end of its line, as a hand edit leaves one, is a slip
    // that carries nothing on (the symbol's line is its own): the user wrote
    // the comma, and "sDecimal=,\" or "sDecimal=,\"" gives it, as
    // "sDecimal=\"," does with its quote left open.
    if (*written == "," || *written == ",\\" || *written == ",\"")
        return QStringLiteral(",");
    const QString symbol = SettingIn(*file, kSection, kDecimalKey).value_or(QString());
    return usableDecimalSymbol(symbol) ? symbol : QStringLiteral(".");
}

void ApplyNumberSymbols() { ApplyNumberSymbols(DecimalSymbol()); }

void ApplyNumberSymbols(const QString& decimal) {
    korvalis::NumberSymbols sym;
    sym.decimal = decimal.toStdString();
    QString group = QLocale::system().groupSeparator();
    if (group == decimal || group.isEmpty())
        group = decimal == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    sym.grouping = group.toStdString();
    korvalis::setNumberSymbols(sym);
}

} // namespace platform
