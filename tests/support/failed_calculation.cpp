#include "support/failed_calculation.h"

#include "ui/colors.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

QString textOf(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentIndex() < 0 ? QString() : list->currentText();
    return QString();
}

bool isEnabled(const QObject* o) {
    if (auto* item = qobject_cast<const QAction*>(o))
        return item->isEnabled();
    return qobject_cast<const QWidget*>(o)->isEnabled();
}

} // namespace

Shown shown(const QList<QWidget*>& results, const QList<QObject*>& actions) {
    Shown s;
    for (const QWidget* w : results) {
        s.texts << textOf(w);
        s.colours << ui::backColor(w) << ui::foreColor(w);
        s.hidden << w->isHidden();
    }
    for (const QObject* o : actions)
        s.enabled << isEnabled(o);
    return s;
}

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "texts \"" << s.texts.join(QStringLiteral(" | ")).toStdString() << "\", back/fore colours";
    for (int i = 0; i + 1 < s.colours.size(); i += 2)
        *os << ' ' << s.colours[i].name().toStdString() << '/' << s.colours[i + 1].name().toStdString();
    *os << ", hidden";
    for (int i = 0; i < s.hidden.size(); ++i)
        if (s.hidden[i])
            *os << " #" << i + 1;
    *os << ", buttons";
    for (bool on : s.enabled)
        *os << (on ? " on" : " off");
}

void expectWarned(const std::function<void()>& start, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen) {
    FakeDialogs& d = dialogs();
    int messages = 0;
    d.whileOpen = [&](const Box& b) {
        if (b.kind != Box::Message || ++messages != warning.notesBefore + 1)
            return;
        SCOPED_TRACE("while the warning is open");
        expect();
        if (alsoWhileOpen)
            alsoWhileOpen();
    };
    start();
    d.whileOpen = nullptr;
    EXPECT_EQ(messages, warning.notesBefore + 1) << "message boxes: the notes before the warning, then the warning";
    if (messages > 0) {
        EXPECT_EQ(d.last().kind, Box::Message);
        EXPECT_EQ(d.last().text, warning.text);
    }
    SCOPED_TRACE("after the warning closed");
    expect();
}

void expectWarned(QAbstractButton* button, const Warning& warning, const std::function<void()>& expect,
                  const std::function<void()>& alsoWhileOpen) {
    expectWarned([button] { ui::press(button); }, warning, expect, alsoWhileOpen);
}

} // namespace testing_support
