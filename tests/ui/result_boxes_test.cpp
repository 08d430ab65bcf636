// A result box is written by the program only: in every window, whichever
// way the box is made, an input method or a compose key writes nothing into
// it, and what it shows can still be copied. A box an option locks (a fixed
// voltage) takes nothing either, however the text comes.
#include "platform/web_view.h"
#include "support/still_browser.h"
#include "ui/form.h"
#include "ui/registry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// What the box holds, one-line or multi-line.
QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void write(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

void selectAll(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else
        static_cast<QPlainTextEdit*>(box)->selectAll();
}

// Every read-only box of the window, one-line or multi-line.
QList<QWidget*> readOnlyBoxes(const QWidget* window) {
    QList<QWidget*> boxes;
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        if (b->isReadOnly())
            boxes << b;
    for (QPlainTextEdit* b : window->findChildren<QPlainTextEdit*>())
        if (b->isReadOnly())
            boxes << b;
    return boxes;
}

bool takesInputMethod(QWidget* box) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// What an input method asks of the box with the focus before it switches on
// over it.
bool focusTakesInputMethod() {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(QGuiApplication::focusObject(), &query);
    return query.value(Qt::ImEnabled).toBool();
}

// What a compose key or an input method sends for a dead key and a letter:
// the accent it is composing, then the letter it made, which ends the
// composing. Gives the box as it looked while the accent was composed.
QImage compose(QWidget* box, const QString& accent, const QString& letter) {
    QInputMethodEvent composing(accent, {});
    QApplication::sendEvent(box, &composing);
    const QImage composed = box->grab().toImage();
    QInputMethodEvent made;
    made.setCommitString(letter);
    QApplication::sendEvent(box, &made);
    return composed;
}

TEST(EveryWindow, AnInputMethodWritesNothingIntoAResultBoxAndACopyStillCopies) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    const QString result = QStringLiteral("12.5");
    int boxes = 0;
    for (const QString& name : ui::Registry::names()) {
        if (!name.startsWith(QLatin1String("Form")))
            continue;
        const ui::Form* f = ui::Registry::get(name);
        for (QWidget* box : readOnlyBoxes(f)) {
            SCOPED_TRACE(name.toStdString() + " " + box->objectName().toStdString());
            ++boxes;
            write(box, result);
            EXPECT_FALSE(takesInputMethod(box));
            // What is being composed does not show over the result either.
            const QImage shown = box->grab().toImage();
            EXPECT_TRUE(compose(box, QStringLiteral("^"), QStringLiteral("â")) == shown) << "the accent shows";
            compose(box, QStringLiteral("´"), QStringLiteral("é"));
            QInputMethodEvent commit;  // an input method that commits at once
            commit.setCommitString(QStringLiteral("7"));
            QApplication::sendEvent(box, &commit);
            EXPECT_EQ(textOf(box).toStdString(), result.toStdString());

            QApplication::clipboard()->clear();
            selectAll(box);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), result.toStdString());
        }
    }
    EXPECT_GT(boxes, 0);
}

// Every box that is locked as the window opens (a voltage fixed by the
// option chosen): a key event that carries several characters and an input
// method's commit leave its text, and add nothing to take back.
TEST(EveryWindow, ALockedBoxTakesNoTextByAnyWay) {
    platform::SetWebViewCreator(testing_support::StillBrowser::create);
    QStringList locked;
    for (const QString& name : ui::Registry::names()) {
        if (!name.startsWith(QLatin1String("Form")))
            continue;
        const ui::Form* f = ui::Registry::get(name);
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (box->isEnabled() || box->isReadOnly())
                continue;
            SCOPED_TRACE(name.toStdString() + " " + box->objectName().toStdString());
            locked << name + QLatin1Char(' ') + box->objectName();
            const QString before = box->text();
            const bool undoBefore = box->isUndoAvailable();
            QKeyEvent keys(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1e5"));
            QApplication::sendEvent(box, &keys);
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("1.5"));
            QApplication::sendEvent(box, &commit);
            EXPECT_EQ(box->text().toStdString(), before.toStdString());
            EXPECT_EQ(box->isUndoAvailable(), undoBefore);
        }
    }
    // The boxes a fixed voltage locks when the window opens.
    for (const char* box : {"Form21 Text1", "Form3 Text4", "Form3 Text5"})
        EXPECT_TRUE(locked.contains(QString::fromLatin1(box))) << box << " is not locked as its window opens";
}

// A box the program makes any way, locked at any time: here boxes of the
// test's own, made after the program started and locked after their window
// opened. Read-only with the focus, what an input method commits or composes
// does not reach it, and it tells the input method that it takes no input;
// a copy still copies. Disabled, it takes nothing either. Unlocked again, it
// takes a commit.
TEST(AnyBox, LockedAfterItsWindowOpenedTakesNoInputMethodText) {
    ui::Form* f = ui::Registry::get(QStringLiteral("Form9"));
    f->showWindow();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* line = new QLineEdit(f);
    auto* lines = new QPlainTextEdit(f);
    auto* list = new QComboBox(f);
    list->setEditable(true);
    const QString shown = QStringLiteral("12.5");
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(lines)}) {
        SCOPED_TRACE(box->metaObject()->className());
        write(box, shown);
        box->show();
        box->setFocus();
        ASSERT_EQ(QGuiApplication::focusObject(), box);
        // Locked while it has the focus, as an option locks a box.
        box->setProperty("readOnly", true);
        EXPECT_FALSE(focusTakesInputMethod());
        const QImage before = box->grab().toImage();
        EXPECT_TRUE(compose(box, QStringLiteral("^"), QStringLiteral("â")) == before) << "the accent shows";
        EXPECT_EQ(textOf(box).toStdString(), shown.toStdString());
        QApplication::clipboard()->clear();
        selectAll(box);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), shown.toStdString());

        box->setProperty("readOnly", false);
        box->setEnabled(false);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("7"));
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(textOf(box).toStdString(), shown.toStdString()) << "disabled";
        EXPECT_FALSE(takesInputMethod(box)) << "disabled";

        box->setEnabled(true);
        box->setFocus();
        write(box, QString());
        EXPECT_TRUE(focusTakesInputMethod());
        QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        EXPECT_EQ(textOf(box).toStdString(), "7") << "unlocked";
    }
    // An editable list disabled after its window opened.
    list->setEditText(shown);
    list->setEnabled(false);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("7"));
    QApplication::sendEvent(list, &commit);
    EXPECT_EQ(list->currentText().toStdString(), shown.toStdString());
    EXPECT_FALSE(takesInputMethod(list));
}

} // namespace
