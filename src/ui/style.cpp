#include "ui/style.h"

#include "ui/helper_thread.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>

namespace ui {
namespace {

// An icon that asks the base style for its pictures the first time any of
// them is needed.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The base style's own pictures: not null, and asking must not read them.
    bool isNull() override { return loaded_ && icon_.isNull(); }
    QString key() const override { return QStringLiteral("korvalis-deferred"); }
    QIconEngine* clone() const override { return new DeferredIcon(base_, which_); }

private:
    const QIcon& icon() {
        if (!loaded_) {
            loaded_ = true;
            if (base_)
                icon_ = base_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<const QStyle> base_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

} // namespace

Style::Style(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void InstallStyle() {
    if (qobject_cast<Style*>(QApplication::style()))
        return;
    // The first picture of the main menu's buttons started a thread for each
    // part of a large fill, about two milliseconds of its start.
    LimitToOneHelperThread();
    QApplication::setStyle(new Style(QApplication::style()->name()));
}

} // namespace ui
