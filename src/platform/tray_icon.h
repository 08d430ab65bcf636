#pragma once
#include <QObject>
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
    void show();
    void remove();  // removing an icon that is already gone does nothing
    bool isShown() const;
    QString tip() const;
signals:
    // 515: left double click, 516: right button pressed.
    void notification(int code);
private:
    QSystemTrayIcon* icon_;
};

} // namespace platform
