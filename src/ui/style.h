#pragma once
#include <QIcon>
#include <QProxyStyle>

namespace ui {

// The look of every window: the desktop's own style, unchanged, except that
// the pictures of the menu bar's overflow button are read only when the
// button is drawn. A menu bar makes that button, hidden, when it is
// created; reading its picture files asks every image plug-in of the
// toolkit whether it knows them, which cost the start of the program some
// milliseconds for a button that the windows, whose menus fit, never show.
class Style : public QProxyStyle {
    Q_OBJECT
public:
    explicit Style(const QString& baseStyle);
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes Style the application's style, wrapping the style in use; once,
// before the first window is created.
void InstallStyle();

} // namespace ui
