#include "platform/settings_file.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <functional>
#include <tuple>

namespace platform::settings_file {
namespace {

const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// One line as the toolkit's reader cuts a file: from its first byte that is
// not blank up to its line end or to a ";" that starts a comment. A quoted
// part, and a backslash before a line end, carry a line over onto the next.
struct Line {
    qsizetype start = 0, size = 0;
    qsizetype equals = -1;  // the first "=" outside quotes; -1 without one
    qsizetype end() const { return start + size; }
};

// Asked at the first line end that a line runs on over, inside quotes or
// after a backslash, with the line up to that line end: whether the line
// ends there instead.
using EndsAt = std::function<bool(const Line& own)>;

// The next line of `data` from `pos` (which it moves past the line); false
// once only blanks and comments are left.
bool nextLine(const QByteArray& data, qsizetype& pos, Line& line, const EndsAt& endsAt = {}) {
    const qsizetype n = data.size();
    qsizetype start = pos;
    while (start < n && isBlank(data[start]))
        ++start;
    qsizetype equals = -1;
    bool quoted = false;
    bool asked = !endsAt;
    auto endsBefore = [&](qsizetype lineEnd) {
        if (asked)
            return false;
        asked = true;
        return endsAt({start, lineEnd - start, equals});
    };
    qsizetype i = start;
    while (i < n) {
        const char c = data[i++];
        if (c == '=') {
            if (!quoted && equals < 0)
                equals = i - 1;
        } else if (isLineEnd(c)) {
            if (i == start + 1)
                ++start;
            else if (!quoted || endsBefore(i - 1)) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The escaped byte belongs to the line; a line end after a
            // backslash continues it (CR LF and LF CR count as one).
            if (i < n) {
                if (isLineEnd(data[i]) && endsBefore(i))
                    break;
                const char escaped = data[i++];
                if (i < n && isLineEnd(escaped) && isLineEnd(data[i]) && data[i] != escaped)
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {  // a comment line: the line starts after it
                while (i < n && !isLineEnd(data[i]))
                    ++i;
                while (i < n && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = {start, i - start, equals};
    return line.size > 0;
}

bool isHexDigit(QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// A section's or a key's name: "\" stands for "/", "%XX" and "%UXXXX" for
// the character of that hexadecimal code.
QString unescapedName(QByteArray raw) {
    const QString text = QString::fromUtf8(raw);
    QString name;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        const qsizetype digitsAt = i + 1 + (i + 1 < text.size() && text[i + 1] == u'U' ? 1 : 0);
        const qsizetype digits = digitsAt == i + 1 ? 2 : 4;
        const QStringView code = QStringView(text).mid(digitsAt, digits);
        if (c != u'%' || digitsAt + digits > text.size() || !std::all_of(code.begin(), code.end(), isHexDigit)) {
            name += c;
            ++i;
            continue;
        }
        name += QChar(char16_t(code.toUShort(nullptr, 16)));
        i = digitsAt + digits;
    }
    return name;
}

QString sectionName(const QByteArray& raw) {
    if (raw.compare("general", Qt::CaseInsensitive) == 0)
        return {};  // the section of keys before the first section
    if (raw.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(raw.mid(1));
    return unescapedName(raw);
}

// A value's text as the reader undoes it: blanks at the ends dropped outside
// quotes, quotes taken away, escapes ("\n", "\x41", "\101", a line end after
// "\") replaced, any other escaped character dropped. A "," outside quotes
// makes the value a list.
struct Unescaped {
    QString text;
    bool list = false;
};

Unescaped unescapedValue(const QByteArray& raw) {
    static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'},  {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    Unescaped out;
    QString& text = out.text;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const qsizetype n = raw.size();
    qsizetype i = 0;
    bool quoted = false, itemQuoted = false;
    qsizetype keep = 0;  // blanks before this point stay at the end of an item
    auto chopBlanks = [&] {
        while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    auto skipBlanks = [&] {
        while (i < n && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        keep = text.size();
    };
    skipBlanks();
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= n)
                return out;  // a "\" at the end: nothing more, blanks kept
            const char e = raw[i++];
            const auto code =
                std::find_if(std::begin(codes), std::end(codes), [e](const char* p) { return p[0] == e; });
            const bool hex = e == 'x' && i < n && std::isxdigit(static_cast<unsigned char>(raw[i]));
            if (code != std::end(codes)) {
                text += QLatin1Char(code[0][1]);
            } else if (hex || (e >= '0' && e <= '7')) {
                const int base = hex ? 16 : 8;
                char32_t value = hex ? 0 : char32_t(e - '0');
                for (; i < n; ++i) {
                    const char d = raw[i];
                    const int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                                      : hex && std::isxdigit(static_cast<unsigned char>(d))
                                          ? std::toupper(static_cast<unsigned char>(d)) - 'A' + 10
                                          : base;
                    if (digit >= base)
                        break;
                    value = value * char32_t(base) + char32_t(digit);
                }
                text += QChar(char16_t(value));
                if (i >= n)
                    return out;  // an escape ends the value: blanks kept
            } else if (isLineEnd(e) && i < n && isLineEnd(raw[i]) && raw[i] != e) {
                ++i;  // a continued line
            }
            keep = text.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        } else if (c == ',' && !quoted) {
            if (!itemQuoted)
                chopBlanks();
            out.list = true;
            text.clear();  // the item is one of a list; the text is no item's
            itemQuoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < n && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            text += utf8(QByteArrayView(raw).sliced(i, j - i));
            i = j;
        }
    }
    if (!itemQuoted)
        chopBlanks();
    return out;
}

// The types a packed value ("@Variant(...)") is unpacked for: those that
// hold no other value. A list, a map or a value of a value may hold others
// to any depth, and the toolkit's reader, unpacking one level inside the
// next, overflows the stack on a crafted value of tens of thousands of
// levels. The program's own keys hold texts and numbers only.
bool holdsNoOtherValue(quint32 type) {
    switch (type) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Char16: case QMetaType::Char32:
    case QMetaType::QChar: case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QStringList:
    case QMetaType::QDate: case QMetaType::QTime: case QMetaType::QDateTime: case QMetaType::QUrl:
    case QMetaType::QUuid:
        return true;
    default:
        return false;
    }
}

// The text of a packed value as the reader gives it. A value of any other
// type than the ones above reads as "" without being unpacked: so do a
// list and a map with the reader (they have no text), whatever they hold.
QString packedText(const QByteArray& bytes, QDataStream::Version version) {
    QDataStream stream(bytes);
    stream.setVersion(version);
    quint32 type = 0;
    stream >> type;
    if (version < QDataStream::Qt_5_0 && type >= 128)
        type -= 97;  // the numbering of the older streams
    if (!holdsNoOtherValue(type))
        return {};
    stream.device()->seek(0);
    QVariant value;
    stream >> value;
    return value.toString();
}

// "@Point(1 2)" and the like: the number of arguments the reader finds.
qsizetype argumentCount(QStringView typed, qsizetype open) {
    const QStringView args = typed.mid(open + 1);
    return args.count(u' ') + args.count(u')');
}

// The text a value gives: the reader turns "@String(...)", "@ByteArray(...)",
// "@Variant(...)", "@DateTime(...)", "@Rect(...)", "@Size(...)",
// "@Point(...)" and "@Invalid()" into values of those types ("@@" stands for
// a plain "@"), and a list or a point has no text.
QString valueText(const QByteArray& raw) {
    const Unescaped v = unescapedValue(raw);
    if (v.list)
        return {};
    const QString& s = v.text;
    if (!s.startsWith(u'@'))
        return s;
    if (s.endsWith(u')')) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(QStringView(s).mid(11, s.size() - 12).toLatin1());
        if (s.startsWith(QLatin1String("@String(")))
            return s.mid(8, s.size() - 9);
        if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = s.at(1) == u'D';
            return packedText(QStringView(s).mid(dateTime ? 10 : 9).toLatin1(),
                              dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
        }
        if ((s.startsWith(QLatin1String("@Rect(")) && argumentCount(s, 5) == 4) ||
            (s.startsWith(QLatin1String("@Size(")) && argumentCount(s, 5) == 2) ||
            (s.startsWith(QLatin1String("@Point(")) && argumentCount(s, 6) == 2) || s == QLatin1String("@Invalid()"))
            return {};
    }
    if (s.startsWith(QLatin1String("@@")))
        return s.mid(1);
    return s;
}

// A line the reader takes for a section or a key.
struct Entry {
    bool section = false;
    QString name;  // the section's or the key's name
    Line line;     // in the whole file, byte-order mark included
};

// The position after the line end of the line holding `pos`; `missing` when
// that line is the file's last one and has no line end.
qsizetype afterLineEnd(const QByteArray& file, qsizetype pos, bool& missing) {
    while (pos < file.size() && !isLineEnd(file[pos]))
        ++pos;
    missing = pos == file.size();
    if (pos < file.size())
        pos += file[pos] == '\r' && pos + 1 < file.size() && file[pos + 1] == '\n' ? 2 : 1;
    return pos;
}

// What a line of the file, from `from` to its line end or to `to`, shows a
// person: blanks or a comment (nothing), a key or a section header (an
// entry: a "=" in it or a "[" first, stray quotes and all), or other text.
enum class Shows { Nothing, Entry, Text };

Shows shown(const QByteArray& data, qsizetype from, qsizetype to) {
    qsizetype end = from;
    while (end < to && !isLineEnd(data[end]))
        ++end;
    const QByteArray text = data.mid(from, end - from).trimmed();
    if (text.isEmpty() || text.startsWith(';'))
        return Shows::Nothing;
    return text.startsWith('[') || text.contains('=') ? Shows::Entry : Shows::Text;
}

// How the lines that run on (a stray quote, a backslash at their end) are
// read. A line of a key of `oneLine` in its section (the program's own keys,
// which hold no value of several lines) ends at its own line end, whatever
// follows: the lines after it are lines of their own, a user's section
// header among them. So does a line of a key of `values` in `section` (the
// keys being saved) where one of the lines it runs on over shows a key or a
// section, or where they show nothing but blanks and comments: they are
// lines of their own that the reader joined to the value; lines that show
// other text only ("1\"" after "A=\"4") are the rest of that value. Judged
// as a person sees the lines, not as the reader goes on afresh after the
// key's line: a second stray quote would take the lines after it into a
// value of its own then ("\"sDecimal=." after "Not=1\""). Every other line
// runs on as the toolkit's reader runs it on.
struct OwnLines {
    const QString& section;
    const Values& values;
    const OneLineKeys& oneLine;
};

std::vector<Entry> entriesOf(const QByteArray& file, const OwnLines* own = nullptr) {
    const qsizetype mark = file.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const QByteArray data = file.mid(mark);
    std::vector<Entry> entries;
    QString current;  // the keys before the first section are in none
    EndsAt endsAt;
    if (own)
        endsAt = [&](const Line& line) {
            if (line.equals < 0 || data[line.start] == '[')
                return false;
            const QString name = unescapedName(data.mid(line.start, line.equals - line.start).trimmed());
            if (current == own->oneLine.section && own->oneLine.keys.contains(name))
                return true;
            if (current != own->section ||
                std::none_of(own->values.begin(), own->values.end(), [&](const auto& v) { return v.first == name; }))
                return false;
            // Mostly the next line shows a key, and that is enough to know:
            // the value's end, which may lie far on, is sought only otherwise.
            bool last = false;
            const qsizetype next = afterLineEnd(data, line.end(), last);
            if (shown(data, next, data.size()) == Shows::Entry)
                return true;
            qsizetype valueEnd = line.start;
            Line value;
            nextLine(data, valueEnd, value);
            bool text = false;
            for (qsizetype at = next; at < valueEnd; at = afterLineEnd(data, at, last)) {
                const Shows s = shown(data, at, valueEnd);
                if (s == Shows::Entry)
                    return true;
                text = text || s == Shows::Text;
            }
            return !text;
        };
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line, endsAt)) {
        const QByteArray text = data.mid(line.start, line.size);
        line.start += mark;
        if (line.equals >= 0)
            line.equals += mark;
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            current = sectionName(text.mid(1, (close < 0 ? text.size() : close) - 1).trimmed());
            entries.push_back({true, current, line});
        } else if (line.equals >= 0) {
            entries.push_back({false, unescapedName(file.mid(line.start, line.equals - line.start).trimmed()), line});
        }
    }
    return entries;
}

QByteArray valueOf(const QByteArray& file, const Line& line) {
    return file.mid(line.equals + 1, line.end() - line.equals - 1);
}

// "1" and "." are written as they are; anything the reader would take for
// something else (a "," splits a list, a ";" starts a comment, blanks at the
// ends are dropped) goes in quotes, with quotes and backslashes escaped.
QByteArray escaped(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    bool plain = true;
    for (char c : utf8)
        plain = plain && (static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c)) ||
                          c == '.' || c == '-' || c == '+' || c == '_');
    if (plain)
        return utf8;
    QByteArray out = "\"";
    for (char c : utf8) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + '"';
}

// The line end of the file's first line; LF when it has none.
QByteArray lineEndOf(const QByteArray& file) {
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] == '\n')
            return "\n";
        if (file[i] == '\r')
            return i + 1 < file.size() && file[i + 1] == '\n' ? "\r\n" : "\r";
    }
    return "\n";
}

// The last byte before `to` and from `from` on that is not blank; -1 when
// there is none.
qsizetype lastNotBlank(const QByteArray& file, qsizetype from, qsizetype to) {
    for (qsizetype i = to - 1; i >= from; --i)
        if (!isBlank(file[i]))
            return i;
    return -1;
}

// A change of the file: `size` bytes from `start` replaced by `text`.
struct Edit {
    qsizetype start, size;
    QByteArray text;
};

QByteArray applied(const QByteArray& file, std::vector<Edit> edits) {
    // From the end, so that each edit's place holds; at one place the
    // replacement first, then what goes before it.
    std::sort(edits.begin(), edits.end(),
              [](const Edit& a, const Edit& b) { return a.start > b.start || (a.start == b.start && a.size > b.size); });
    QByteArray out = file;
    for (const Edit& e : edits)
        out.replace(e.start, e.size, e.text);
    return out;
}

// Every key of `entries`, but the keys of `values` in `section`: its
// section, its name and the bytes of its value, in the file's order.
std::vector<std::tuple<QString, QString, QByteArray>> otherKeys(const QByteArray& file,
                                                                 const std::vector<Entry>& entries,
                                                                 const QString& section, const Values& values) {
    std::vector<std::tuple<QString, QString, QByteArray>> keys;
    QString current;  // the keys before the first section are in none
    for (const Entry& e : entries) {
        if (e.section) {
            current = e.name;
            continue;
        }
        const bool mine = current == section && std::any_of(values.begin(), values.end(), [&](const auto& v) {
                              return v.first == e.name;
                          });
        if (!mine)
            keys.emplace_back(current, e.name, valueOf(file, e.line));
    }
    return keys;
}

// The file's entries as the program reads it: a line of a key of `oneLine`
// in its section ends at its own line end.
std::vector<Entry> readEntries(const QByteArray& file, const OneLineKeys& oneLine) {
    static const Values none;
    const OwnLines own{oneLine.section, none, oneLine};
    return entriesOf(file, &own);
}

// Whether `after` holds the values saved, and every other key as the
// entries of `before` do.
bool readsBack(const QByteArray& before, const std::vector<Entry>& entries, const QByteArray& after,
               const QString& section, const Values& values, const OneLineKeys& oneLine) {
    for (const auto& [key, value] : values)
        if (Read(after, section, key, oneLine) != value)
            return false;
    return otherKeys(before, entries, section, values) ==
           otherKeys(after, readEntries(after, oneLine), section, values);
}

} // namespace

namespace {

// The bytes of the value of `key` in `section` as they stand after "=",
// from the key's last line; nullopt when the file does not have the key.
std::optional<QByteArray> rawValue(const QByteArray& file, const QString& section, const QString& key,
                                   const OneLineKeys& oneLine) {
    std::optional<QByteArray> value;
    bool inSection = section.isEmpty();  // the keys before the first section are in ""
    for (const Entry& e : readEntries(file, oneLine)) {
        if (e.section)
            inSection = e.name == section;
        else if (inSection && e.name == key)
            value = valueOf(file, e.line);
    }
    return value;
}

} // namespace

std::optional<QString> Read(const QByteArray& file, const QString& section, const QString& key,
                            const OneLineKeys& oneLine) {
    const std::optional<QByteArray> raw = rawValue(file, section, key, oneLine);
    return raw ? std::optional<QString>(valueText(*raw)) : std::nullopt;
}

std::optional<QByteArray> WrittenValue(const QByteArray& file, const QString& section, const QString& key,
                                       const OneLineKeys& oneLine) {
    const std::optional<QByteArray> raw = rawValue(file, section, key, oneLine);
    return raw ? std::optional<QByteArray>(raw->trimmed()) : std::nullopt;
}

namespace {

// Whether each line that starts at one of `starts` in `file` is a key's
// line of its own in `section`, both as the program reads the file (a line
// of a key of `oneLine` in its section ends at its own line end) and as the
// toolkit's reader does (there such a line that ends in a backslash or
// inside a quote joins the next to it): so a line the program adds is one
// for the toolkit's reader too, where a place allows.
bool ownLinesInSection(const QByteArray& file, const QString& section, const std::vector<qsizetype>& starts,
                       const OneLineKeys& oneLine) {
    for (const OneLineKeys& reading : {oneLine, OneLineKeys()}) {
        std::size_t found = 0;
        QString current;  // the keys before the first section are in none
        for (const Entry& e : readEntries(file, reading)) {
            if (e.section)
                current = e.name;
            else if (current == section && std::find(starts.begin(), starts.end(), e.line.start) != starts.end())
                ++found;
        }
        if (found != starts.size())
            return false;
    }
    return true;
}

} // namespace

QByteArray With(const QByteArray& file, const QString& section, const Values& values, const OneLineKeys& oneLine) {
    // The lines the save's keys run on over read as lines of their own.
    const OwnLines own{section, values, oneLine};
    const std::vector<Entry> entries = entriesOf(file, &own);
    const QByteArray eol = lineEndOf(file);
    std::vector<Edit> edits;
    std::vector<bool> found(values.size(), false);
    const Entry* lastHeader = nullptr;  // of the section's last appearance
    const Entry* nextHeader = nullptr;  // the header after it, if any
    bool inSection = false;
    for (const Entry& e : entries) {
        if (e.section) {
            inSection = e.name == section;
            if (inSection)
                lastHeader = &e, nextHeader = nullptr;
            else if (lastHeader && !nextHeader)
                nextHeader = &e;
            continue;
        }
        if (!inSection)
            continue;
        for (std::size_t v = 0; v < values.size(); ++v) {
            if (e.name != values[v].first)
                continue;
            // The key and its value; blanks before a comment and the line end stay.
            qsizetype end = e.line.end();
            while (end > e.line.equals + 1 && (file[end - 1] == ' ' || file[end - 1] == '\t'))
                --end;
            const QByteArray keyText = file.mid(e.line.start, e.line.equals - e.line.start).trimmed();
            edits.push_back({e.line.start, end - e.line.start, keyText + '=' + escaped(values[v].second)});
            found[v] = true;
        }
    }
    QByteArray added;
    std::vector<qsizetype> lineStarts;  // of the new lines, in `added`
    for (std::size_t v = 0; v < values.size(); ++v)
        if (!found[v]) {
            lineStarts.push_back(added.size());
            added += values[v].first.toUtf8() + '=' + escaped(values[v].second) + eol;
        }
    if (added.isEmpty())
        return applied(file, edits);

    const qsizetype mark = file.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    bool missingEnd = false;
    // The new lines go where they read back as lines of their own and
    // change how no other line reads. A line that ends inside an open quote,
    // or with a backslash, runs on into the next line: there the usual place
    // does not do, and the next is tried; the last place always does.
    struct Place {
        Edit edit;
        qsizetype added;  // where `added` starts in the edit's text
    };
    std::vector<Place> places;
    if (lastHeader) {
        // After the section's last line that is not blank, before any
        // blank line that parts it from the next section.
        qsizetype to = file.size();
        if (nextHeader) {  // the start of the next header's line
            to = nextHeader->line.start;
            while (to > lastHeader->line.end() && !isLineEnd(file[to - 1]))
                --to;
        }
        // New lines that end in a lone CR right before an empty LF line would
        // make one CR LF of the two, and the user's empty line would be
        // gone: the last of them ends in LF then, as that empty line does.
        auto insertedAt = [&](qsizetype at, const QByteArray& before) {
            QByteArray text = before + added;
            if (at < file.size() && file[at] == '\n' && text.endsWith('\r'))
                text.back() = '\n';
            places.push_back({{at, 0, text}, before.size()});
        };
        const qsizetype last = std::max(lastNotBlank(file, lastHeader->line.end(), to), lastHeader->line.end() - 1);
        qsizetype at = afterLineEnd(file, last, missingEnd);
        insertedAt(at, missingEnd ? eol : QByteArray());
        // Right after the section's header.
        at = afterLineEnd(file, lastHeader->line.end(), missingEnd);
        insertedAt(at, missingEnd ? eol : QByteArray());
    } else {
        // A new section at the end, an empty line before it.
        QByteArray before;
        if (file.size() > mark && !isLineEnd(file.back()))
            before += eol;  // the last line ends first, a line of blanks too
        const qsizetype last = lastNotBlank(file, mark, file.size());
        if (last >= 0 && afterLineEnd(file, last, missingEnd) == file.size()) {
            // An LF right after the last line's lone CR would make one CR LF
            // of the two: the user's line end changed, the empty line gone.
            // The empty line ends as that line does then.
            before += file.endsWith('\r') && eol == "\n" ? QByteArray("\r") : eol;
        }
        before += '[' + section.toUtf8() + ']' + eol;
        places.push_back({{file.size(), 0, before + added}, before.size()});
    }
    for (const Place& place : places) {
        std::vector<Edit> all = edits;
        all.push_back(place.edit);
        QByteArray out = applied(file, all);
        // The new lines in `out`: the edits before the place move them.
        qsizetype at = place.edit.start + place.added;
        for (const Edit& e : edits)
            if (e.start < place.edit.start)
                at += e.text.size() - e.size;
        std::vector<qsizetype> starts;
        for (qsizetype s : lineStarts)
            starts.push_back(at + s);
        if (readsBack(file, entries, out, section, values, oneLine) &&
            ownLinesInSection(out, section, starts, oneLine))
            return out;
    }
    // The section anew before the file's first line (after comments and
    // blank lines at its top), an empty line after it: there the reader
    // starts a line afresh, and a section may appear twice. Keys before the
    // file's first section stay in no section.
    const QByteArray data = file.mid(mark);
    qsizetype pos = 0;
    Line first;
    qsizetype at = mark;
    if (nextLine(data, pos, first)) {
        at = mark + first.start;
        while (at > mark && (file[at - 1] == ' ' || file[at - 1] == '\t'))
            --at;
    }
    QByteArray block = '[' + section.toUtf8() + ']' + eol + added + eol;
    if (!entries.empty() && !entries.front().section)
        block += "[General]" + eol;
    edits.push_back({at, 0, block});
    return applied(file, edits);
}

} // namespace platform::settings_file
