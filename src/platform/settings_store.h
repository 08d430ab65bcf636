#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The per-user settings store: application, section and key, values kept as
// text in a file in the toolkit's per-user settings area (INI format).
// A save rewrites the file whole or not at all: a save that cannot complete
// (a full disk, a folder that cannot be written) keeps the old file as it
// was, returns false, and the program goes on with what it holds in memory.
namespace platform {

// The file of an application's settings: the toolkit's per-user INI file
// (tests and tools move it with QSettings::setPath).
QString SettingsFilePath(const QString& app);

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue);
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Several keys of one section in one write: all of them land, or none.
bool SaveSettings(const QString& app, const QString& section, const std::vector<std::pair<QString, QString>>& values);
// The bytes a save of `values` in `section` makes of the settings file's
// bytes `file`; the save writes them in its place.
QByteArray SettingsFileAfterSave(const QByteArray& file, const QString& section,
                                 const std::vector<std::pair<QString, QString>>& values);
// The stored text of `key` in `section` of the settings file's bytes `file`,
// as GetSetting reads it; nullopt when the file does not have the key.
std::optional<QString> SettingIn(const QByteArray& file, const QString& section, const QString& key);

// Where the settings files are kept: on disk, in the toolkit's per-user
// settings area. A test of many files puts a store in memory in its place,
// so that several hundred starts wait for no disk.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // The bytes of `app`'s settings file: empty when it does not exist,
    // nullopt when it exists but cannot be read.
    virtual std::optional<QByteArray> read(const QString& app) = 0;
    // The file's bytes become SettingsFileAfterSave of them, whole or not
    // at all; false when they could not.
    virtual bool save(const QString& app, const QString& section,
                      const std::vector<std::pair<QString, QString>>& values) = 0;
    // Whether a save waits for a disk: SaveSettingInBackground then saves on
    // a worker thread. One that does not is saved at once.
    virtual bool waitsForDisk() const { return true; }
};
// Puts `storage` in the place of the disk, once a save under way is done;
// nullptr puts the disk back.
void InstallSettingsStorage(SettingsStorage* storage);
// Saves on a worker thread, so that the caller (the start of the program)
// does not wait for the disk. Every later read or save of a setting, and the
// end of the program, wait for it first.
void SaveSettingInBackground(const QString& app, const QString& section, const QString& key, const QString& value);
// Waits until a save on the worker thread is on disk.
void WaitForSettingsSaved();
// What the main menu's load saves: the run counter raised by one, on the
// worker thread.
void RaiseRunCounter();

// The program's own keys.
inline const QString kAppName = QStringLiteral("KORVALİS_V2.3");
inline const QString kSection = QStringLiteral("KAYIT");
// The keys of kSection that the program saves; none of them holds a value of
// several lines. Each is read as it is saved, from a line of its own: a stray
// quote or backslash at the end of one of their lines joins no line after it
// to the value, and a save rewrites that line only. Each is named here and
// nowhere else, so that a key added later is read and saved as they are.
inline const QStringList kProgramKeys = {
    QStringLiteral("KURULUMYAPILDIMI"),       // the setup counter
    QStringLiteral("PROGRAMKACDEFACALISTI"),  // the run counter
    QStringLiteral("sDecimal"),               // the decimal symbol
};
inline const QString& kSetupCounterKey = kProgramKeys[0];
inline const QString& kRunCounterKey = kProgramKeys[1];
inline const QString& kDecimalKey = kProgramKeys[2];

// The setup and run counters: a whole number from 0 to kCounterMax. A stored
// text that is no finite number reads as 0; a negative one as 0, a larger
// one as kCounterMax, a fraction without it.
inline constexpr long long kCounterMax = 2147483647;
long long ReadCounter(const QString& key);
// The count a stored text stands for, as ReadCounter reads it ("" when the
// file has no such key).
long long CounterOf(const QString& stored);
// The next count after `count`, never past kCounterMax.
long long NextCount(long long count);

// DecimalSymbol: the program's own decimal symbol as stored, or the user's
// locale's when none is stored; ApplyNumberSymbols sets it as the one
// TextToNumber and NumberToText use. It is read as written, quoted or not:
// `sDecimal=,` and `sDecimal=","` both give ",", and so do `sDecimal=,\` and
// `sDecimal=,"` (a stray mark after the comma at the end of its line, which
// carries nothing on there). A stored symbol that is not one printable
// punctuation character other than a dash ("." "," "٫"), as a damaged or
// hand-edited file may hold, is ignored and "." used. The program never
// changes a system-wide setting.
QString DecimalSymbol();
void ApplyNumberSymbols();
// The same for a symbol the caller holds: the first-run setup uses "." from
// then on, also when it could not be saved.
void ApplyNumberSymbols(const QString& decimal);

} // namespace platform
