#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The settings file as text: sections ("[KAYIT]") of "key=value" lines, as
// the toolkit's INI format writes them. The program reads its few values
// from it and changes a file by editing only the lines of its own keys, so
// every other line (other sections, comments, keys it does not know) stays
// byte for byte as it was.
namespace platform::settings_file {

// The value of `key` in `section`, as the text it stands for (quotes and
// backslash escapes undone); nullopt when the file does not have it. A key
// given twice counts by its last line, as the toolkit reads it.
std::optional<QString> Read(const QByteArray& file, const QString& section, const QString& key);

using Values = std::vector<std::pair<QString, QString>>;  // key, value

// The file with each key of `section` set to its value: a line the key
// already has is rewritten in place, a new key goes after the section's last
// line, a new section at the end of the file.
QByteArray With(const QByteArray& file, const QString& section, const Values& values);

} // namespace platform::settings_file
