#include "shell/Form19.h"

#include "platform/mail_link.h"
#include "platform/program_icon.h"
#include "platform/settings_store.h"
#include "ui/controls.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QMouseEvent>

KORVALIS_REGISTER_FORM(Form19);

Form19::Form19() : ui::Form(QStringLiteral("Form19"), QStringLiteral("Hakkında"), 4005, 4905) {
    setFont(ui::arialFont(8.25));
    setWindowIcon(platform::ProgramIcon());
    Label2 = label("Label2", QStringLiteral("KORVALİS "), 480, 120, 3090, 345);
    Label2->setFont(ui::arialFont(14.25, true));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3 = label("Label3", QStringLiteral("Versiyon 2.3"), 1320, 600, 1575, 375);
    Label3->setFont(ui::arialFont(12, true));
    Label1 = label("Label1", QString(), 120, 1080, 3735, 2775);
    Label1->setFont(ui::arialFont(8.25, true));
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    Label4 = label("Label4", QString(), 120, 3960, 3735, 255);
    Label4->setFont(ui::arialFont(8.25, true));
    Command1 = mainMenuReturn("Command1", 120, 4320, 3735, 495);
    Command1->setFont(ui::arialFont(8.25, true));
    connect(Command1, &QPushButton::clicked, this, &Form19::Command1_Click);
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, false, 35);
}

QString Form19::contactAddress() { return QStringLiteral("korvalis@example.org"); }

QString Form19::creditText() {
    return QStringLiteral("KORVALİS — ELEKTRİK VE ELEKTRONİK HESAPLAMALARI. BU PROGRAM TAMAMEN ÜCRETSİZDİR. "
                          "GÖRÜŞ, ÖNERİ VE İSTEKLERİNİZ İÇİN E-POSTA ADRESİMİZ: ") +
           contactAddress() +
           QStringLiteral("\nGÜLE GÜLE KULLANIN...\n\nNot: Bu Hesaplama programından dolayı oluşacak problemlerden "
                          "mesul değilim. Gerçek değerler için profesyonel projecilerle görüşünüz...");
}

void Form19::Form_Load() {
    using namespace platform;
    // Empty when no count is stored; a damaged one shows as the count it reads as.
    const QString runs = GetSetting(kAppName, kSection, kRunCounterKey, QString()).isEmpty()
                             ? QString()
                             : ui::Txt(double(ReadCounter(kRunCounterKey)));
    Label1->setToolTip(QStringLiteral("e-Mail Göndermek İçin Tıkla..."));
    Label4->setText(QStringLiteral("Bu Program ") + runs + QStringLiteral(" Defa Çalışmıştır..."));
    Timer1->setEnabled(true);
}

void Form19::Timer1_Timer() {
    static const QString text = creditText();
    ++typed_;
    Label1->setText(Label1->text() + text.at(typed_ - 1));
    if (typed_ == text.size()) {
        typed_ = 0;
        Label1->setText(text);
        Timer1->setEnabled(false);
    }
}

bool Form19::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && Label1->rect().contains(e->position().toPoint()))
            Label1_Click();
    }
    return ui::Form::eventFilter(watched, event);
}

void Form19::Label1_Click() { platform::OpenMailLink(contactAddress()); }

void Form19::Command1_Click() { ui::ReturnToMainMenu(this); }
