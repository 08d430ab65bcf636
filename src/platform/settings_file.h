#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The settings file as text: sections ("[KAYIT]") of "key=value" lines in the
// toolkit's INI format. The program reads its few values from it and changes
// a file by editing only the lines of its own keys, so every other byte
// (other sections, comments, keys it does not know, the byte-order mark, the
// line ends) stays as it was. A file edited by hand with another editor reads
// as the toolkit's own INI reader reads it: a UTF-8 byte-order mark at its
// start is skipped, a line ends at LF, CR LF or a lone CR, a ";" outside
// quotes starts a comment to the end of its line (also after "[KAYIT]" or
// after a value), "#" starts none, names are case-sensitive and blanks around
// them and around a value do not count, and a line that ends in a backslash
// or inside a quote runs on over the next. The one exception is the
// program's own keys (`oneLine` below), which hold no value of several lines.
//
// `oneLine`: the program's own keys, keys of one section that hold no value
// of several lines; a line of one of them in that section ends at its own
// line end, whatever it ends with: a backslash before that line end carries
// nothing on (the value ends before it, as the reader ends one at a
// backslash that ends the file), a quote left open closes there, and the
// lines after it read as lines of their own, a section header among them
// ("PROGRAMKACDEFACALISTI=7\" reads 7, and a "[Diger]" under it is a
// header). Where a line of the user's runs on over one of their lines, that
// line is part of the user's value, as the toolkit reads it.
namespace platform::settings_file {

struct OneLineKeys {
    QString section;
    QStringList keys;
};

// The value of `key` in `section` as the text the toolkit's reader gives for
// it (quotes and escapes undone; a list, such as an unquoted "a,b", or a
// value of another type has no text and reads as ""); nullopt when the file
// does not have the key. A key given twice counts by its last line, also
// across two appearances of its section. Section "" holds the keys before
// the file's first section and those of "[General]", as that reader groups
// them. A value the toolkit keeps packed ("@Variant(...)") is unpacked only
// when it holds a text, a number, a truth value, a character, a date or
// time, an address, an identifier or a list of texts; any other (a list or
// a map of values, which may nest to any depth) reads as "" without being
// unpacked, where the toolkit's reader would descend into it.
std::optional<QString> Read(const QByteArray& file, const QString& section, const QString& key,
                            const OneLineKeys& oneLine = {});

// The value of `key` in `section` as it stands in the file, before the
// reader undoes anything: the bytes after "=" up to a comment or the line's
// end, without the blanks around them, quotes and escapes kept (`,` and
// `","` as they are, `,\` with its backslash); nullopt when the file does
// not have the key. A key given twice counts by its last line, as with Read.
// For a value a user writes by hand that the reader would take for something
// else.
std::optional<QByteArray> WrittenValue(const QByteArray& file, const QString& section, const QString& key,
                                       const OneLineKeys& oneLine = {});

using Values = std::vector<std::pair<QString, QString>>;  // key, value

// The file with each key of `section` set to its value, every other key
// reading as it did, a new key reading back as a line of its own (for the
// toolkit's reader too), and a saved key found in place by the next save, so
// the file does not grow from one save to the next. A line the key already
// has is rewritten in place: its key and value become "key=value" (quoted
// where the reader would take the value for something else), its leading
// blanks, a comment after it and its line end stay. A line of a key of
// `oneLine` ends at its line end, so every line after it stays byte for
// byte. For another key whose value runs on over the lines after it (a stray
// quote, a backslash at its end, as a hand edit leaves them), only the key's
// own line is rewritten where one of those lines shows a key or a section (a
// "=" in it, a "[" first), or where they hold only blanks and comments: they
// stay as they were and read as lines of their own again, a line of a key
// being saved among them rewritten in place too, and another such slip among
// them runs on as it would alone; lines that show other text only ("1\""
// after "A=\"4") are the rest of a value written over several lines,
// rewritten whole with it.
// A new key goes after the last line of the section that is not blank, a new
// section at the end of the file after an empty line (a last line without
// its line end, one of blanks too, ends first). A new line ends as the
// file's first line ends (LF, CR LF or CR; LF in a file without a line end);
// the empty line before a new section ends as the line before it where that
// ends in a lone CR and the file's line end is LF, and new lines right before
// an empty LF line end in LF where the file's line end is a lone CR: either
// would join the two into one CR LF. The toolkit's reader joins the next line
// to one of `oneLine` that ends in a backslash or inside a quote: where the
// line before a new key's place ends inside an open quote or with a
// backslash, the key goes right after the section's header instead. Where
// that does not read back either (the header's own line runs on), and where
// a new section at the end would not, the section is written anew before the
// file's first line, after the comments and blank lines at its top, with an
// empty line after it (and a "[General]" line after that when keys come
// before the file's first section, so that they stay in no section).
QByteArray With(const QByteArray& file, const QString& section, const Values& values,
                const OneLineKeys& oneLine = {});

} // namespace platform::settings_file
