#pragma once
// What a calculation of a voltage-drop window shows, as the user sees it, to
// compare with the fresh window's look.
#include "ui/colors.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <initializer_list>
#include <ostream>

namespace vd {

// The texts of the result boxes and verdicts, their colours and whether they
// stand hidden, and whether a report can be written.
struct Shown {
    QStringList texts;
    QList<QColor> colours;
    QList<bool> hidden;
    bool report = false;
    bool operator==(const Shown&) const = default;
};

inline Shown shown(std::initializer_list<QWidget*> results, const QAbstractButton* report = nullptr) {
    Shown s;
    for (QWidget* w : results) {
        if (auto* box = qobject_cast<QLineEdit*>(w))
            s.texts << box->text();
        else if (auto* label = qobject_cast<QLabel*>(w))
            s.texts << label->text();
        s.colours << ui::backColor(w) << ui::foreColor(w);
        s.hidden << w->isHidden();
    }
    s.report = report && report->isEnabled();
    return s;
}

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.texts.join(QStringLiteral(" | ")).toStdString() << (s.report ? " (report)" : "");
}

} // namespace vd
