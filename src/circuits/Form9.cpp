#include "circuits/Form9.h"

#include "circuits/ohm_law.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"
#include "ui/report.h"

KORVALIS_REGISTER_FORM(Form9);

namespace ohm = korvalis::ohm;

Form9::Form9() : ui::Form(QStringLiteral("Form9"), QStringLiteral("OHM ve WATT KANUNU"), 7800, 4680) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşüm Bölümünü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_direnç = addItem(a, "mn_direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güç = addItem(a, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    asasasasdfdfgg = addMenu("asasasasdfdfgg", QStringLiteral("Ek Hesaplamalar"));
    mn_iletkenlik = addItem(asasasasdfdfgg, "mn_iletkenlik",
                            QStringLiteral("İletkenlik-Siemens(Direnç'in Tersi) Değerini Hesaplama"));
    mn_SDenDir = addItem(asasasasdfdfgg, "mn_SDenDir", QStringLiteral("Siemens Değerini Biliyorum Direnç Değerini Bulacağım"));

    label("Label1", QStringLiteral("Birinci Birimi Seçiniz"), 240, 240, 2400, 255);
    Combo1 = combo("Combo1", 240, 510, 2400, 315);
    label("Label2", QStringLiteral("Birinci Değeri Giriniz"), 2880, 240, 2400, 255);
    Text1 = textBox("Text1", 2880, 510, 2400, 315);
    label("Label3", QStringLiteral("İkinci Birimi Seçiniz"), 240, 960, 2400, 255);
    Combo2 = combo("Combo2", 240, 1230, 2400, 315);
    label("Label4", QStringLiteral("İkinci Değeri Giriniz"), 2880, 960, 2400, 255);
    Text2 = textBox("Text2", 2880, 1230, 2400, 315);
    Command1 = button("Command1", QStringLiteral("HESAPLA"), 5520, 510, 2040, 1035);

    // One result row per quantity, in list order: caption, box, unit.
    const char* captions[4] = {"GERİLİM", "AKIM", "DİRENÇ", "GÜÇ"};
    const char* labelNames[4] = {"Label5", "Label6", "Label7", "Label8"};
    const char* boxNames[4] = {"Text3", "Text4", "Text5", "Text6"};
    QLineEdit** boxes[4] = {&Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < 4; ++i) {
        const int top = 1920 + i * 600;
        label(labelNames[i], QString::fromUtf8(captions[i]), 240, top + 30, 1200, 255);
        *boxes[i] = resultBox(boxNames[i], 1440, top, 3360, 315);
    }
    label("Label9", QStringLiteral("V"), 4890, 1950, 300, 255);
    label("Label10", QStringLiteral("A"), 4890, 2550, 300, 255);
    ui::OhmSign(this, "Image1", 4860, 3120);
    label("Label11", QStringLiteral(" W"), 4845, 3750, 360, 255);

    Command3 = button("Command3", QStringLiteral("Temizle"), 5520, 1920, 2040, 495);
    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 5520, 2520, 2040, 495);
    Command2 = mainMenuReturn("Command2", 5520, 3720, 2040, 495);

    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    // The lists start with nothing selected; the load handler selects the defaults.
    for (QComboBox* list : {Combo1, Combo2}) {
        ui::fillList(list, ohm::QuantityEntries());
        list->setCurrentIndex(-1);
        connect(list, &QComboBox::currentIndexChanged, this, &Form9::SameQuantityCheck);
    }
    report_ = new ui::ReportGuard(Command4, {Text1, Text2, Combo1, Combo2});
    results_ = new ui::Results(this, {.shown = {Text3, Text4, Text5, Text6}, .report = report_});

    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form9::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form9::Command4_Click);
    ui::ConnectCompanionOpener(mn_direnç, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_güç, QStringLiteral("Form10"), 5);
    connect(mn_iletkenlik, &QAction::triggered, this, &Form9::mn_iletkenlik_Click);
    connect(mn_SDenDir, &QAction::triggered, this, &Form9::mn_SDenDir_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form9::Form_Load() {
    Text1->setToolTip(QStringLiteral("Birinci Değeri Giriniz"));
    Text2->setToolTip(QStringLiteral("İkinci Değeri Giriniz"));
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    select(Combo1, ohm::Voltage);
    select(Combo2, ohm::Current);
    report_->disarm();
}

QLineEdit* Form9::boxOf(int quantity) const {
    QLineEdit* const boxes[4] = {Text3, Text4, Text5, Text6};
    return boxes[quantity];
}

// A selection made from code runs the check once, whether or not the shown
// entry changes.
void Form9::select(QComboBox* list, int index) {
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    SameQuantityCheck();
}

void Form9::SameQuantityCheck() {
    if (Combo1->currentIndex() == Combo2->currentIndex()) {
        Command1->setEnabled(false);
        ui::MsgBox(QStringLiteral("AYNI DEĞERLERİ SEÇTİNİZ !"), ui::MsgIcon::None, ui::MsgButtons::Ok,
                   QStringLiteral("OHM ve WATT KANUNU"));
    } else {
        Command1->setEnabled(true);
    }
}

void Form9::Command1_Click() {
    bool computed = false;
    const bool ok = ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [&] {
        const int c = ohm::CaseOf(Combo1->currentIndex(), Combo2->currentIndex());
        if (c == 0)
            return;
        CalculationCase = c;
        ui::setIfChanged(boxOf(Combo1->currentIndex()), Text1->text());
        ui::setIfChanged(boxOf(Combo2->currentIndex()), Text2->text());
        const std::string first = ui::s(Text1->text()), second = ui::s(Text2->text());
        for (int step = 0; step < 2; ++step) {
            const ohm::ResultTexts now = {ui::s(Text3->text()), ui::s(Text4->text()), ui::s(Text5->text()),
                                          ui::s(Text6->text())};
            const std::string value = ohm::Compute(c, step, first, second, now);
            ui::setIfChanged(boxOf(ohm::Target(c, step)), ui::q(value));
        }
        computed = true;
    }, results_);
    if (ok && computed)
        report_->arm();
}

// The results are emptied before the lists go back to their defaults: the
// same-quantity message a reset may raise stands over empty boxes.
void Form9::Command3_Click() {
    for (QLineEdit* box : {Text1, Text2})
        box->setText(QString());
    results_->clear();
    select(Combo1, ohm::Voltage);
    select(Combo2, ohm::Current);
}

void Form9::Command4_Click() {
    const int c = CalculationCase;
    if (c == 0)
        return;
    ui::SaveTextReport(QStringLiteral("Ohm ve Watt Kanunu Hesabı"), [this, c] {
        return ohm::ReportLines(c, {ui::s(Text1->text()), ui::s(Text2->text())},
                                {ui::s(Text3->text()), ui::s(Text4->text()), ui::s(Text5->text()),
                                 ui::s(Text6->text())});
    });
}

void Form9::Command2_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

void Form9::mn_iletkenlik_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [] {
        const double g = ohm::Reciprocal(ui::PromptForPositive(QStringLiteral("Alıcı Elemanın Direncini Giriniz(Ohm)")));
        ui::ShowResult(ui::q(ohm::ConductanceText(g)));
    });
}

void Form9::mn_SDenDir_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [] {
        const double r = ohm::Reciprocal(
            ui::PromptForPositive(QStringLiteral("Alıcı Elemanın Siemens(İletkenlik) Değerini Giriniz")));
        ui::ShowResult(ui::q(ohm::ResistanceFromConductanceText(r)));
    });
}
