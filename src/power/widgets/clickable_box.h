#pragma once
#include <QLineEdit>

class QMouseEvent;

namespace power {

// A result box that reports a click: a press and a release of the left
// button over it, as a user's click on a box. Read-only, and no input method
// writes into it, as into any result box (ui::RefuseInputMethodWhileLocked).
class ClickableBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ClickableBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace power
