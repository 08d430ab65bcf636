#include "platform/tray_icon.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace platform {

TrayIcon::TrayIcon(QObject* owner, const QString& tip, QMenu* menu) : QObject(owner), icon_(new QSystemTrayIcon(this)) {
    icon_->setIcon(QIcon(QStringLiteral(":/korvalis.png")));
    icon_->setToolTip(tip);
    icon_->setContextMenu(menu);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick)
            emit notification(515);
        else if (r == QSystemTrayIcon::Context)
            emit notification(516);
    });
}

TrayIcon::~TrayIcon() { remove(); }

void TrayIcon::show() {
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon_->show();
}

void TrayIcon::remove() { icon_->hide(); }
bool TrayIcon::isShown() const { return icon_->isVisible(); }
QString TrayIcon::tip() const { return icon_->toolTip(); }

} // namespace platform
