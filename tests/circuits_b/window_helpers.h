#pragma once
#include "support/fake_dialogs.h"
#include "ui/controls.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace circuits_b {

// Types text into a box through its key filter, replacing what it held.
inline void type(QLineEdit* box, const char* text) {
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

inline std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

// Report lines as a Turkish system writes them: ISO-8859-9, CR LF after each.
inline std::string turkishBytes(const std::vector<std::string>& lines) {
    struct Letter {
        const char* utf8;
        char byte;
    };
    const Letter letters[] = {{"ğ", '\xF0'}, {"Ğ", '\xD0'}, {"ı", '\xFD'}, {"İ", '\xDD'}, {"ş", '\xFE'},
                              {"Ş", '\xDE'}, {"ç", '\xE7'}, {"Ç", '\xC7'}, {"ü", '\xFC'}, {"Ü", '\xDC'},
                              {"ö", '\xF6'}, {"Ö", '\xD6'}};
    std::string out;
    for (std::string line : lines) {
        for (const Letter& l : letters)
            for (size_t at; (at = line.find(l.utf8)) != std::string::npos;)
                line.replace(at, std::string(l.utf8).size(), 1, l.byte);
        out += line + "\r\n";
    }
    return out;
}

} // namespace circuits_b

// A companion window comes from another part of the program; without it the
// menu item has nothing to open.
#define SKIP_UNLESS_REGISTERED(name)                                         \
    if (!ui::Registry::has(QStringLiteral(name)))                            \
    GTEST_SKIP() << name " is not built into this program"
