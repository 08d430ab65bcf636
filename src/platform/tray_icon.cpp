/*
 * Shows the notification-area icon from the event loop, not at once: show records the wish and
 * queues showNow, which makes the icon on first use and shows it only while it is still wanted and
 * a tray exists. remove clears the wish and hides the icon, so a remove before the queued call
 * keeps it hidden.
 */
#include "platform/tray_icon.h"

#include "platform/program_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace platform {

TrayIcon::TrayIcon(QObject* owner, const QString& tip, QMenu* menu) : QObject(owner), tip_(tip), menu_(menu) {}

TrayIcon::~TrayIcon() { remove(); }

void TrayIcon::show() {
    wanted_ = true;
    QTimer::singleShot(0, this, &TrayIcon::showNow);
}

void TrayIcon::showNow() {
    if (!wanted_ || (icon_ && icon_->isVisible()) || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    if (!icon_) {
        icon_ = new QSystemTrayIcon(this);
        icon_->setIcon(ProgramIcon());
        icon_->setToolTip(tip_);
        icon_->setContextMenu(menu_);
        // A double click sends 515 and a context request 516; any other activation sends nothing.
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick)
                emit notification(515);
            else if (r == QSystemTrayIcon::Context)
                emit notification(516);
        });
    }
    icon_->show();
}

void TrayIcon::remove() {
    wanted_ = false;
    if (icon_)
        icon_->hide();
}

bool TrayIcon::isShown() const { return icon_ && icon_->isVisible(); }
QString TrayIcon::tip() const { return tip_; }

} // namespace platform
