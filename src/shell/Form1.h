#pragma once
#include "ui/form.h"

#include <QPixmap>
#include <QStatusBar>

class QTimer;
namespace platform { class TrayIcon; class SingleInstance; }
namespace ui { class PollingTimer; }

// The scrolling credit line: a strip across the top of the window whose text
// is drawn at a moving left edge, so a scroll step repaints only the text.
class CreditStrip : public QWidget {
    Q_OBJECT
public:
    explicit CreditStrip(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    void setTextLeft(int px);
    int textLeft() const { return left_; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QString text_;
    QPixmap rendered_;
    int left_ = 0;
};

// The main menu: every calculator is reached from here, directly or through
// the category menus.
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;
    void Form_Load() override;

    ui::CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command16, *Command17,
        *Command18, *Command19, *Command20, *Command21, *Command22;
    CreditStrip* Label5;
    QStatusBar* StatusBar1;
    ui::PollingTimer* Timer1;
    QMenu* smenü;
    QAction *ssim, *snor, *ekran, *mn_Kapat;
    platform::TrayIcon* trayIcon = nullptr;

    // Left of the credit label in twips (it scrolls in steps of 10 twips).
    int label5Left() const { return label5Left_; }

    void Timer1_Timer();
    void Command6_Click();
    void mn_Kapat_Click();
    void ssim_Click();
    void snor_Click();
    void ekran_Click();
    void mn_trigonometri_Click();
    // The notification codes of the icon (515 double click, 516 right button).
    void Form_MouseMove(int code);

    // The credit line of the label and the status bar.
    static QString creditLine();

private:
    void buildButtons();
    void buildMenus();
    void buildStatusBar();
    void openFrom(const QString& control, const QString& target);
    bool askExit();
    void updateClock();

    int label5Left_ = -2800;
    QLabel* datePanel_ = nullptr;
    QLabel* timePanel_ = nullptr;
    QTimer* clock_ = nullptr;
    std::unique_ptr<platform::SingleInstance> instance_;
};
