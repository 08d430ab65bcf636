#include "ui/colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QTextEdit>
#include <QWidget>

namespace ui {

QColor vbColor(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

unsigned toVbColor(const QColor& c) {
    return unsigned(c.red()) | (unsigned(c.green()) << 8) | (unsigned(c.blue()) << 16);
}

QColor systemWindowColor() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

static bool usesBaseRole(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w);
}

void setBackColor(QWidget* w, const QColor& c) {
    if (backColor(w) == c && (usesBaseRole(w) || w->autoFillBackground()))
        return;
    QPalette p = w->palette();
    if (usesBaseRole(w)) {
        p.setColor(QPalette::Base, c);
    } else {
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Button, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor backColor(const QWidget* w) {
    return w->palette().color(QPalette::Active, usesBaseRole(w) ? QPalette::Base : QPalette::Window);
}

void setForeColor(QWidget* w, const QColor& c) {
    if (foreColor(w) == c)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor foreColor(const QWidget* w) {
    if (usesBaseRole(w))
        return w->palette().color(QPalette::Active, QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(w))
        return w->palette().color(QPalette::Active, QPalette::ButtonText);
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace ui
