#include "platform/settings_file.h"

#include <QList>

#include <cctype>

namespace platform::settings_file {
namespace {

// A line as the toolkit's INI reader takes it apart.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    QByteArray name;   // the section's or the key's name
    QByteArray value;  // raw text after "=", blanks trimmed
};

Line parse(const QByteArray& raw) {
    const QByteArray t = raw.trimmed();
    if (t.startsWith('[') && t.endsWith(']'))
        return {Line::Section, t.mid(1, t.size() - 2).trimmed(), {}};
    if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
        return {};
    const qsizetype eq = t.indexOf('=');
    if (eq <= 0)
        return {};
    return {Line::Key, t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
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

QString unescaped(const QByteArray& raw) {
    QByteArray out;
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < raw.size()) {
            const char n = raw[++i];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
        } else if (c == ';' && !quoted) {
            break;  // a comment to the end of the line
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

QList<QByteArray> linesOf(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line feed that ends the last line
    return lines;
}

} // namespace

std::optional<QString> Read(const QByteArray& file, const QString& section, const QString& key) {
    const QByteArray sectionName = section.toUtf8(), keyName = key.toUtf8();
    std::optional<QString> value;
    bool inSection = false;
    for (const QByteArray& raw : linesOf(file)) {
        const Line line = parse(raw);
        if (line.kind == Line::Section)
            inSection = line.name == sectionName;
        else if (line.kind == Line::Key && inSection && line.name == keyName)
            value = unescaped(line.value);
    }
    return value;
}

QByteArray With(const QByteArray& file, const QString& section, const Values& values) {
    const QByteArray sectionName = section.toUtf8();
    QList<QByteArray> lines = linesOf(file);
    // Lines of a file written elsewhere may end in CR LF: new lines follow suit.
    const QByteArray cr = !lines.isEmpty() && lines.first().endsWith('\r') ? "\r" : "";
    std::vector<bool> found(values.size(), false);
    qsizetype sectionEnd = -1;  // after the last line of the section's last appearance
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = parse(lines[i]);
        if (line.kind == Line::Section) {
            inSection = line.name == sectionName;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (!lines[i].trimmed().isEmpty())
            sectionEnd = i + 1;
        if (line.kind != Line::Key)
            continue;
        for (std::size_t v = 0; v < values.size(); ++v) {
            if (line.name == values[v].first.toUtf8()) {
                lines[i] = line.name + '=' + escaped(values[v].second) + (lines[i].endsWith('\r') ? cr : "");
                found[v] = true;
            }
        }
    }
    QList<QByteArray> added;
    for (std::size_t v = 0; v < values.size(); ++v)
        if (!found[v])
            added << values[v].first.toUtf8() + '=' + escaped(values[v].second) + cr;
    if (!added.isEmpty()) {
        if (sectionEnd < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines << cr;
            lines << '[' + sectionName + ']' + cr;
            sectionEnd = lines.size();
        }
        for (qsizetype a = 0; a < added.size(); ++a)
            lines.insert(sectionEnd + a, added[a]);
    }
    QByteArray out = lines.join('\n');
    if (!lines.isEmpty())
        out += '\n';
    return out;
}

} // namespace platform::settings_file
