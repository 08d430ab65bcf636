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

#include <algorithm>
#include <cmath>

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

static bool showsText(const QWidget* w) {
    return usesBaseRole(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// The text colour the desktop gives such a control.
static QColor normalTextColor(const QWidget* w) {
    const QPalette p = QApplication::palette(w);
    if (usesBaseRole(w))
        return p.color(QPalette::Active, QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(w))
        return p.color(QPalette::Active, QPalette::ButtonText);
    return p.color(QPalette::Active, QPalette::WindowText);
}

static void keepTextReadable(QWidget* w, const QColor& back) {
    if (!showsText(w) || contrastRatio(foreColor(w), back) >= kReadableContrast)
        return;
    const QColor normal = normalTextColor(w);
    setForeColor(w, contrastRatio(normal, back) >= kReadableContrast ? normal : readableTextOn(back));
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
    keepTextReadable(w, c);
}

static double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor& back) {
    return contrastRatio(Qt::black, back) >= contrastRatio(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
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
