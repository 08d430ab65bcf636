#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// The settings file as text: sections ("[KAYIT]") of "key=value" lines in the
// toolkit's INI format. A file edited by hand with another editor reads as the
// toolkit's own INI reader reads it: a UTF-8 byte-order mark at its start is
// skipped, a line ends at LF, CR LF or a lone CR, a ";" outside quotes starts
// a comment to the end of its line (also after "[KAYIT]" or after a value),
// "#" starts none, names are case-sensitive and blanks around them and
// around a value do not count. The program reads its few values from it and
// changes a file by editing only the lines of its own keys, so every other
// byte (other sections, comments, keys it does not know, the byte-order mark,
// the line ends) stays as it was.
namespace platform::settings_file {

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
std::optional<QString> Read(const QByteArray& file, const QString& section, const QString& key);

// The value of `key` in `section` as it stands in the file, before the
// reader undoes anything: the bytes after "=" up to a comment or the line's
// end, without the blanks around them, quotes and escapes kept (`,` and
// `","` as they are); nullopt when the file does not have the key. A key
// given twice counts by its last line, as with Read. For a value a user
// writes by hand that the reader would take for something else.
std::optional<QByteArray> WrittenValue(const QByteArray& file, const QString& section, const QString& key);

using Values = std::vector<std::pair<QString, QString>>;  // key, value

// The file with each key of `section` set to its value. A line the key
// already has is rewritten in place: its key and value become "key=value"
// (quoted where the reader would take the value for something else), its
// leading blanks, a comment after it and its line end stay. Where its value
// runs on over the lines after it (a stray quote, a backslash at its end, as
// a hand edit leaves them), only the key's own line is rewritten: the lines
// the reader had joined to it stay as they were and read as lines of their
// own again, a line of a key being saved among them rewritten in place too,
// and another such slip among them runs on as it would alone. So it is
// always for a key of `kept`: the program's keys hold no value of several
// lines, so every line after the mended one stays byte for byte, a user's
// note or a line of plain text too, and the mended line keeps its own line
// end. For another key, so it is where one of those lines shows a key or a
// section (a "=" in it, a "[" first), or where they hold only blanks and
// comments; lines that show other text only ("1\"" after "A=\"4") are the
// rest of a value written over several lines, rewritten whole with it.
// A new key goes after the last line of the section that is not blank, a new
// section at the end of the file after an empty line (a last line without
// its line end, one of blanks too, ends first). A new line ends as the
// file's first line ends (LF, CR LF or CR; LF in a file without a line end).
// A new key must read back as a line of its own and leave every other key
// reading as it did (with the lines joined to a saved key's line read as
// lines of their own). Where the line before its place ends inside an open
// quote or with a backslash (the reader joins the next line to such a
// line), it goes right after the section's header instead. Where that does
// not read back either (the header's own line runs on), and where a new
// section at the end would not, the section is written anew before the
// file's first line, after the comments and blank lines at its top, with an
// empty line after it (and a "[General]" line after that when keys come
// before the file's first section, so that they stay in no section). So the
// next save finds a saved key in place, and the file does not grow from one
// save to the next.
// `kept`: the keys of `section` that the program saves, this time or at
// another (the program's keys). A save leaves each of them that the file has
// reading as it did, also where a line it mends brings a section header or
// an earlier line of one of them to light (a hand-edited
// "PROGRAMKACDEFACALISTI=7\" above a "[Diger]"): such a key is saved too,
// with the value it read, as a line of its own in the section; a key of them
// hidden in a value that the mended line ran on over (not read before) reads
// as its line is written. A new
// line goes only where it stays in the section when a later save mends a
// line of theirs, so a key saved now does not pass into the section of the
// user's that such a mend brings to light.
QByteArray With(const QByteArray& file, const QString& section, const Values& values, const QStringList& kept = {});

} // namespace platform::settings_file
