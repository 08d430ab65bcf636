#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QMenu;
class QSystemTrayIcon;

namespace platform {

// The notification-area icon. When the desktop has no notification area the
// icon is simply not shown; the program works from its windows.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(QObject* owner, const QString& tip, QMenu* menu);
    ~TrayIcon() override;
    // The icon comes up as soon as the event loop runs: finding out whether
    // the desktop has a notification area takes a round trip to its message
    // bus, which is not made before the window that asked is on screen.
    void show();
    void remove();  // removing an icon that is already gone does nothing
    bool isShown() const;
    QString tip() const;
signals:
    // 515: left double click, 516: right button pressed.
    void notification(int code);
private:
    void showNow();

    QString tip_;
    QPointer<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;  // made when it is first shown
    bool wanted_ = false;
};

} // namespace platform
