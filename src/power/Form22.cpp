/*
 * Builds and drives the window that sizes a capacitor for one inductive load. The power, current
 * and frequency boxes and the existing and desired power-factor lists go to comp::SingleLoad,
 * which writes the capacitor's power, capacitance, delta capacitance and current. The phase
 * options decide the captions: showPhase hides the delta row for single phase and renames the
 * capacitance caption. Form_Load creates the report guard and the results holder that the buttons
 * use. A successful calculation also keeps the two tangents SingleLoad returns, because the report
 * needs them besides the boxes' texts.
 */
#include "power/Form22.h"

#include "common/value_lists.h"
#include "power/compensation.h"
#include "power/widgets/power_triangle.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"

KORVALIS_REGISTER_FORM(Form22);

namespace comp = korvalis::comp;

namespace {

// The mains frequency written into Text5 when the window is built and again by Temizle.
const char* const kFrequency = "50";

} // namespace

Form22::Form22()
    : ui::Form(QStringLiteral("Form22"),
               QStringLiteral("Alternatif Akımda Endüktif Alıcının Güç Katsayısının Düzeltilmesi - Tek Tek Kompanzasyon  "),
               11520, 4680) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güç = addItem(a, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_kondansatör = addItem(a, "mn_kondansatör", QStringLiteral("Kondansatör As ve Üs Katları Arası Dönüşümü Aç"));
    tybvng = addMenu("tybvng", QStringLiteral("Elektrikte Kullanılan Yardımcı Programlar"));
    mn_Kapasitif = addItem(tybvng, "mn_Kapasitif",
                           QStringLiteral("Kondansatörün Kapasitif Reaktansı Hesaplanması Bölümünü Aç"));
    aaaaaa = addMenu("aaaaaa", QStringLiteral("Ek Hesaplamalar"));
    rffhgbnhj = addSubmenu(aaaaaa, "rffhgbnhj", QStringLiteral("Cosinüs Değeri İle İlgili Bilgiler"));
    Mn_CFİ = addItem(rffhgbnhj, "Mn_CFİ", QStringLiteral("Cos Fi Değeri İle İlgili Bilgiler"));
    Mn_CTETA = addItem(rffhgbnhj, "Mn_CTETA", QStringLiteral("Cos Teta Değeri İle İlgili Bilgiler"));
    mn_HPHesapla = addItem(aaaaaa, "mn_HPHesapla", QStringLiteral("Beygirgücü (HP) Değerini Watt Değerine Çevirme"));
    mn_gucc = addItem(aaaaaa, "mn_gucc", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));

    Frame1 = frame("Frame1", QStringLiteral("Gerilim Seçeneği"), 120, 60, 5280, 780);
    Option1 = option("Option1", QStringLiteral("1 Faz AC Gerilim (220 V)"), 150, 240, 4000, 240, Frame1);
    Option2 = option("Option2", QStringLiteral("3 Faz AC Gerilim (380 V)"), 150, 480, 4000, 240, Frame1);

    // Inputs on the left, one row each.
    label("Label2", QStringLiteral("Endüktif Alıcının Gücünü Giriniz"), 120, 990, 3500, 420);
    Text2 = textBox("Text2", 3720, 990, 1200, 315);
    label("Label10", QStringLiteral(" W"), 4980, 1020, 420, 255);
    label("Label4", QStringLiteral("Endüktif Alıcının Çektiği Akımı Giriniz"), 120, 1500, 3500, 420);
    Text4 = textBox("Text4", 3720, 1500, 1200, 315);
    label("Label11", QStringLiteral("A"), 4980, 1530, 420, 255);
    // The helper makes the existing and desired power-factor lists, captioned Label3 and Label6,
    // placed with 2055 between the current row (1500) and the frequency row (3180). The returned
    // pair is also handed to the cosine info items below.
    const power_widgets::PowerFactorLists factors = power_widgets::AddPowerFactorRows(this, "Label3", "Label6", 2055);
    Combo1 = factors.existing;
    Combo2 = factors.desired;
    label("Label5", QStringLiteral("Şebeke Frekansı"), 120, 3180, 3500, 255);
    Text5 = textBox("Text5", 3720, 3135, 1200, 315);
    label("Label16", QStringLiteral("Hz"), 4980, 3165, 420, 255);

    // Results on the right: caption above, box and unit below.
    label("Label7", QStringLiteral("Endüktif Alıcıya Parelel Bağlanacak Kondansatör'ün Gücü"), 6300, 120, 5040, 420);
    // Result rows step by 840: the captions are at 120, 960, 1800 and 2640, and each box is 435
    // below its caption (555, 1395, 2235, 3075).
    Text7 = resultBox("Text7", 6300, 555, 4200, 315);
    label("Label15", QStringLiteral("kVAr"), 10560, 585, 900, 255);
    // Label8 is created without text; showPhase gives it its caption once an option becomes
    // checked.
    Label8 = label("Label8", QString(), 6300, 960, 5040, 420);
    Text8 = resultBox("Text8", 6300, 1395, 4200, 315);
    label("Label14", QStringLiteral("µF"), 10560, 1425, 900, 255);
    Label9 = label("Label9", QStringLiteral("Endüktif Alıcıya ÜÇGEN Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi"),
                   6300, 1800, 5040, 420);
    Text9 = resultBox("Text9", 6300, 2235, 4200, 315);
    Label13 = label("Label13", QStringLiteral("µF"), 10560, 2265, 900, 255);
    label("Label1", QStringLiteral("Endüktif Alıcıya Bağlanacak Kondansatör'ün Çekeceği Akım"), 6300, 2640, 5040, 420);
    Text1 = resultBox("Text1", 6300, 3075, 4200, 315);
    label("Label12", QStringLiteral("A"), 10560, 3105, 900, 255);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3900, 2700, 495);
    Command3 = button("Command3", QStringLiteral("Temizle"), 2940, 3900, 2700, 495);
    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 5880, 3900, 2700, 495);
    Command2 = mainMenuReturn("Command2", 8700, 3900, 2700, 495, QString());

    for (QLineEdit* box : {Text2, Text4, Text5})
        ui::NumericKeyFilter(box);
    Text5->setText(QString::fromLatin1(kFrequency));
    // toggled fires for the option turned off as well as for the one turned on, so the check runs
    // only the handler of the option that became selected.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form22::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form22::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form22::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form22::Command4_Click);
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_güç, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(mn_kondansatör, QStringLiteral("Form10"), 1);
    ui::ConnectCompanionOpener(mn_Kapasitif, QStringLiteral("Form25"), 2);
    ui::ConnectCompanionOpener(mn_gucc, QStringLiteral("Form30"));
    power_widgets::ConnectCosineInfoItems(Mn_CFİ, Mn_CTETA, factors);
    connect(mn_HPHesapla, &QAction::triggered, this, &Form22::mn_HPHesapla_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form22::Form_Load() {
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
    Combo2->setCurrentIndex(1);  // "0.99"
    // If Option1 was unchecked, checking it fires toggled through the constructor's connection,
    // which runs showPhase(false): the delta row is hidden and Label8 gets its single-phase
    // caption. This happens before the report guard is made.
    Option1->setChecked(true);
    // "Rapor Ver" reports the last calculation only while its inputs stand.
    report_ = new ui::ReportGuard(Command4, {Text2, Text4, Text5, Combo1, Combo2, Option1, Option2});
    // The captions and units of every box: the phase renames the capacitance.
    const QList<QWidget*> names = controls({"Label2", "Label10", "Label4", "Label11", "Label3", "Label6", "Label5",
                                            "Label16", "Label7", "Label15", "Label8", "Label14", "Label9", "Label13",
                                            "Label1", "Label12"});
    results_ = new ui::Results(this, {.shown = {Text1, Text7, Text8, Text9}, .report = report_, .names = names});
    Text2->setFocus();
}

void Form22::showPhase(bool three) {
    // The delta capacitance row applies only to three phase; its caption and unit are hidden
    // together with the box.
    for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(Text9), static_cast<QWidget*>(Label13)})
        w->setVisible(three);
    Label8->setText(three ? QStringLiteral("Endüktif Alıcıya YILDIZ Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi")
                          : QStringLiteral("Endüktif Alıcıya Bağlanacak Kondansatör'ün Kapasitesi"));
}

void Form22::Option1_Click() { showPhase(false); }
void Form22::Option2_Click() { showPhase(true); }

void Form22::Command1_Click() {
    QLineEdit* const boxes[] = {Text1, Text8, Text7, Text9};  // by comp::LoadResult
    // Option2 decides three phase here, while Command4_Click tests Option1; both give the same
    // phase, since exactly one of the two radio buttons is checked.
    const comp::LoadPhase phase = Option2->isChecked() ? comp::LoadPhase::Three : comp::LoadPhase::Single;
    // SingleLoad fills this as it works. The pair is copied into TanFi and TanTeta only after
    // success, so a failed calculation leaves the report the last good pair.
    comp::Tangents tangents;
    const bool ok = ui::Calculate(
        {Text2, Text4, Text5}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
        [&] {
            auto t = [](const QComboBox* c) { return ui::s(c->currentText()); };
            comp::SingleLoad(phase,
                             {ui::s(Text2->text()), ui::s(Text4->text()), t(Combo1), t(Combo2), ui::s(Text5->text())},
                             tangents,
                             [&](comp::LoadResult r, const std::string& v) { ui::setIfChanged(boxes[r], ui::q(v)); });
        },
        results_);
    if (!ok)
        return;
    TanFi = tangents.fi;
    TanTeta = tangents.teta;
    report_->arm();
}

// Only the three typed inputs are reset, with the frequency back to 50; the factor lists, the
// phase option and the stored tangents stay.
void Form22::Command3_Click() {
    Text2->setText(QString());
    Text4->setText(QString());
    Text5->setText(QString::fromLatin1(kFrequency));
    results_->clear();
}

void Form22::Command4_Click() {
    const comp::LoadPhase phase = Option1->isChecked() ? comp::LoadPhase::Single : comp::LoadPhase::Three;
    ui::SaveTextReport(QStringLiteral("Tek Tek Kompanzasyon Hesabı"), [this, phase] {
        auto t = [](const QLineEdit* box) { return ui::s(box->text()); };
        // The report's order differs from the screen's: after the five inputs comes Text1, the
        // capacitor current, which the window shows last.
        return comp::LoadReportLines(phase,
                                     {t(Text2), t(Text4), ui::s(Combo1->currentText()), ui::s(Combo2->currentText()),
                                      t(Text5), t(Text1), t(Text8), t(Text7), t(Text9)},
                                     {TanFi, TanTeta});
    });
}

// The forms named are the three that the menu openers start: Form10, Form25 and Form30.
void Form22::Command2_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form25"), QStringLiteral("Form30")});
}

void Form22::mn_HPHesapla_Click() {
    // The converted watts land in Text2 only; Hesapla is not pressed, so the result boxes keep
    // their previous values until the next calculation.
    ui::HorsepowerToWatt(QStringLiteral("DEĞERİ GİRİNİZ..."), [this](const QString& watts) { Text2->setText(watts); });
}
