/*
 * Builds the window for central compensation of a whole installation and runs its two
 * calculations. The constructor lays out the menus, the transformer option frame, the power input,
 * the two power-factor lists and four result rows, and connects every handler. Form_Load must run
 * before any click, because it creates report_, results_ and meterResults_, which the handlers
 * use. "Hesapla" sends the transformer choice, the entered power and both factors to
 * comp::Installation, writes the results, keeps the tangents and arms the report. The
 * meter-reading menu item prompts for three readings, writes only the capacitor box and disarms
 * the report.
 */
#include "power/Form27.h"

#include "common/value_lists.h"
#include "power/compensation.h"
#include "power/widgets/power_triangle.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"

KORVALIS_REGISTER_FORM(Form27);

namespace comp = korvalis::comp;

namespace {

// These are list positions, not values. Form_Load and Command2_Click both select through these
// constants, so opening the window and clearing it give the same two selections.
constexpr int kExistingDefault = 30;  // "0.70"
constexpr int kDesiredDefault = 1;    // "0.99"

} // namespace

Form27::Form27() : ui::Form(QStringLiteral("Form27"), QStringLiteral("Komple Tesis Kompanzasyonu"), 10800, 4260) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    Mn_AKIM = addItem(a, "Mn_AKIM", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    Mn_Farad = addItem(a, "Mn_Farad", QStringLiteral("Kondansatör As ve Üs Katları Arası Dönüşümü Aç"));
    b = addMenu("b", QStringLiteral("Ek Hesaplamalar"));
    Mn_COS = addSubmenu(b, "Mn_COS", QStringLiteral("Cosinüs Değeri İle İlgili Bilgiler"));
    Mn_CFİ = addItem(Mn_COS, "Mn_CFİ", QStringLiteral("Cos Fi Değeri İle İlgili Bilgiler"));
    Mn_CTETA = addItem(Mn_COS, "Mn_CTETA", QStringLiteral("Cos Teta Değeri İle İlgili Bilgiler"));
    Mn_SYCKOM = addItem(
        b, "Mn_SYCKOM",
        QStringLiteral("Aktif(W) ve Reaktif(VAr) Sayaçların Yazdığı Değerlere Göre Kompanzasyon Hesabı"));
    mn_gucc = addItem(b, "mn_gucc", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));

    Frame1 = frame("Frame1", QStringLiteral("Tesisin Trafo Durumu"), 120, 60, 5280, 780);
    Option1 = option("Option1", QStringLiteral("Trafo Yok"), 150, 240, 3000, 240, Frame1);
    Option2 = option("Option2", QStringLiteral("Trafo Var"), 150, 480, 3000, 240, Frame1);

    Label1 = label("Label1", QString(), 120, 1020, 3500, 420);
    Text1 = textBox("Text1", 3720, 1020, 1200, 315);
    Label12 = label("Label12", QString(), 4980, 1050, 480, 255);
    // The helper creates both power-factor rows at height 1575 and returns the two lists. The same
    // struct is later passed to ConnectCosineInfoItems, so the cosine menu items read the lists
    // made here.
    const power_widgets::PowerFactorLists factors = power_widgets::AddPowerFactorRows(this, "Label2", "Label3", 1575);
    Combo1 = factors.existing;
    Combo2 = factors.desired;

    // Results on the right: caption above, box and unit below.
    struct Row {
        const char *label, *caption, *box, *unitName, *unit;
        QLineEdit** target;
    };
    const Row rows[] = {
        {"Label4", "Tesise Yapılacak Kompanzasyon Sistemine Bağlanacak Toplam Kondansatör Gücü", "Text2", "Label8",
         "kVAr", &Text2},
        {"Label5", "Tesisin Çektiği Toplam Akım", "Text3", "Label9", "A", &Text3},
        {"Label6", "Tesisin Trafodan Çektiği Güç", "Text4", "Label10", "kW", &Text4},
        {"Label7", "Trafoda Oluşacak Kayıpları Önlemek için Sabit Olarak Bağlanacak Kondansatör Gücü", "Text5",
         "Label11", "kVAr", &Text5},
    };
    // Each result row sits 840 below the previous one. For k = 3 the caption starts at 2640, the
    // box at 3075 and the unit at 3105, so the last box ends at 3390, above the button row at
    // 3600. Writing through target fills the Text2..Text5 members, which later code uses directly.
    for (int k = 0; k < 4; ++k) {
        const int top = 120 + k * 840;
        label(rows[k].label, QString::fromUtf8(rows[k].caption), 5640, top, 5040, 420);
        *rows[k].target = resultBox(rows[k].box, 5640, top + 435, 4200, 315);
        label(rows[k].unitName, QString::fromUtf8(rows[k].unit), 9900, top + 465, 780, 255);
    }

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3600, 2040, 495);
    Command4 = button("Command4", QStringLiteral("NOT"), 2280, 3600, 2040, 495);
    Command2 = button("Command2", QStringLiteral("Temizle"), 4440, 3600, 2040, 495);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 6600, 3600, 2040, 495);
    Command3 = mainMenuReturn("Command3", 8760, 3600, 1920, 495);

    ui::NumericKeyFilter(Text1);
    // toggled fires both when an option is checked and when it is unchecked, so the filter makes
    // each handler run once, for the option that became checked.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form27::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form27::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form27::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form27::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form27::Command5_Click);
    ui::ConnectCompanionOpener(mn_guc, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(Mn_AKIM, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(Mn_Farad, QStringLiteral("Form10"), 1);
    ui::ConnectCompanionOpener(mn_gucc, QStringLiteral("Form30"));
    power_widgets::ConnectCosineInfoItems(Mn_CFİ, Mn_CTETA, factors);
    connect(Mn_SYCKOM, &QAction::triggered, this, &Form27::Mn_SYCKOM_Click);
    setDefaultButton(Command1);
}

void Form27::Form_Load() {
    // The two lists are set before Option1 is checked. The check fires Option1_Click through the
    // toggled connection, which hides the transformer rows before the first calculation.
    Combo1->setCurrentIndex(kExistingDefault);
    Combo2->setCurrentIndex(kDesiredDefault);
    Command2->setToolTip(QStringLiteral("Hesabı Sil"));
    Option1->setChecked(true);
    // "Rapor Ver" reports the last calculation only while its inputs stand.
    report_ = new ui::ReportGuard(Command5, {Text1, Combo1, Combo2, Option1, Option2});
    // The captions and units of each calculation's boxes: the transformer
    // option renames the power box. The meter readings give the capacitor
    // power at the desired power factor.
    const QList<QWidget*> names = controls({"Label1", "Label12", "Label2", "Label3", "Label4", "Label8", "Label5",
                                            "Label9", "Label6", "Label10", "Label7", "Label11"});
    // The meter calculation names only the desired-factor caption and the capacitor row. Those are
    // the only inputs and outputs it involves.
    const QList<QWidget*> meterNames = controls({"Label3", "Label4", "Label8"});
    // Both Results objects share report_ and the Text2 box. Command2_Click therefore clears both,
    // since either may have written Text2 last.
    results_ = new ui::Results(this, {.shown = {Text2, Text3, Text4, Text5}, .report = report_, .names = names});
    meterResults_ = new ui::Results(this, {.shown = {Text2}, .report = report_, .names = meterNames});
    Text1->setFocus();
}

// With own true, the input asks for the transformer's apparent power in kVA and the two
// transformer rows become visible. With own false, the input asks for the total load power in kW
// and those rows are hidden.
void Form27::showTransformer(bool own) {
    Label1->setText(own ? QStringLiteral("Trafonun Görünür Gücünü Giriniz")
                        : QStringLiteral("Tesisteki Alıcıların Toplam Gücünü Giriniz"));
    Label12->setText(own ? QStringLiteral("kVA") : QStringLiteral("kW"));
    for (QWidget* w : controls({"Label6", "Label7", "Text4", "Text5", "Label10", "Label11"}))
        w->setVisible(own);
}

void Form27::Option1_Click() { showTransformer(false); }
void Form27::Option2_Click() { showTransformer(true); }

void Form27::Command1_Click() {
    // Only Option2 selects the transformer case. Command5_Click derives the same choice from
    // Option1, which agrees because Form_Load always leaves one of the two options checked.
    const comp::Transformer t = Option2->isChecked() ? comp::Transformer::Own : comp::Transformer::None;
    comp::Tangents tangents;
    comp::InstallationResults r;
    // Text1 is the only box checked before the lambda runs. The lambda fills r and tangents by
    // reference, and nothing from them reaches the window or TanFi/TanTeta unless Calculate
    // reports success.
    const bool ok = ui::Calculate(
        {Text1}, QStringLiteral("DEĞERİ GİRİNİZ..."),
        [&] {
            r = comp::Installation(t, ui::s(Text1->text()), ui::s(Combo1->currentText()),
                                   ui::s(Combo2->currentText()), tangents);
        },
        results_);
    if (!ok)
        return;
    TanFi = tangents.fi;
    TanTeta = tangents.teta;
    ui::setIfChanged(Text2, ui::q(r.capacitorPower));
    ui::setIfChanged(Text3, ui::q(r.current));
    // Without a transformer, the two transformer boxes are hidden and this handler leaves them
    // untouched.
    if (t == comp::Transformer::Own) {
        ui::setIfChanged(Text5, ui::q(r.fixedCapacitor));
        ui::setIfChanged(Text4, ui::q(r.transformerPower));
    }
    // The report is armed only after every result is written, so "Rapor Ver" prints values from
    // one finished calculation.
    report_->arm();
}

void Form27::Command2_Click() {
    // Clearing brings back the selections the window opens with.
    Combo1->setCurrentIndex(kExistingDefault);
    Combo2->setCurrentIndex(kDesiredDefault);
    Text1->setText(QString());
    results_->clear();
    meterResults_->clear();
}

void Form27::Command5_Click() {
    const comp::Transformer t = Option1->isChecked() ? comp::Transformer::None : comp::Transformer::Own;
    // The report lines are built from the boxes' current text, not from r, together with the
    // tangents that the last successful Command1_Click stored.
    ui::SaveTextReport(QStringLiteral("Komple Tesis Kompanzasyon Hesabı"), [this, t] {
        auto s = [](const QLineEdit* box) { return ui::s(box->text()); };
        return comp::InstallationReportLines(t,
                                             {s(Text1), ui::s(Combo1->currentText()), ui::s(Combo2->currentText()),
                                              s(Text2), s(Text3), s(Text4), s(Text5)},
                                             {TanFi, TanTeta});
    });
}

void Form27::Command4_Click() {
    ui::ShowNote(QStringLiteral(
        "Elektrik Sayaçlarınızı Sürekli Kontrol Ederek Aktif Sayacın %33'ünden Fazlasını Reaktif Sayaç Geçmeyecek ve "
        "Ayrıca Aktif Sayacın %20'sinden Fazlasını Kapasitif Sayaç Geçmeyecek Şekilde En Uygun Kompanzasyonu Uygulayın. "
        "Ve Günlük Takip Ederseniz Ay Sonunda Cezaya Kalmazsınız. Tesisde Devreye Sürekli Girip Çıkan Alıcı Varsa "
        "Kademe Sayısını ve Kondansatör Gücü Çeşitliliğini Artırın. Kondansatörler Arasında Bir Önceki Kondansatörün 2 "
        "Katı Artarak Sistemi Kurmanız Tavsiye Edilir. Ayrıca En Önemlisi Reaktif Güç Kontrol Rölesi Kullanmanızı "
        "Tavsiye Ederim Çünkü Sürekli Cosinüsü Ölçüp Otomatik Olarak Sistemi Ayarlıyor..."));
}

void Form27::Command3_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form30")});
}

// The three readings are asked for in order: active energy, reactive energy, then hours. Only
// Combo2, the desired factor, is read from the window; Combo1 plays no part here.
void Form27::Mn_SYCKOM_Click() {
    ui::MsgBox(QStringLiteral("Aktif ve Reaktif Sayaçların Yazdığı Değerlere Göre Kompanzasyon Hesabı için\n"
                              "Tesisdeki Bütün Alıcıların Çalıştığı belirli bir zaman aralığında değerleri "
                              "alınız...\n\nNot: Cosinüsü Yükseltmek İstediğiniz Değeri Form Üzerindeki Cos teta'dan "
                              "Seçiniz"),
               ui::MsgIcon::Information);
    const QString active = ui::PromptText(QStringLiteral("Aktif Sayaçtaki Gücü KiloWattSaat(kWh) Cinsinden Giriniz"));
    const QString reactive =
        ui::PromptText(QStringLiteral("Reaktif Sayaçtaki Gücü KiloVoltAmperReaktifSaat(kVArh) Cinsinden Giriniz"));
    const QString hours =
        ui::PromptText(QStringLiteral("Zamanı Saat Cinsinden Giriniz\nSayaçlardan Alınan Değerlerin Zaman Aralığı"));
    // No box of the window is asked for: the warning paints none.
    const bool ok = ui::Calculate(
        {}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
        [&] {
            // Meters count up from 0: the active energy and the time span are
            // above it, and the reactive meter may have counted nothing.
            const double qc = comp::CapacitorFromMeters(ui::PositiveFromAnswer(active),
                                                        ui::NotNegativeFromAnswer(reactive),
                                                        ui::PositiveFromAnswer(hours), ui::s(Combo2->currentText()));
            // Only the capacitor box is written. Text3..Text5 keep whatever they showed, which is
            // why the report is disarmed below.
            Text2->setText(ui::Txt(qc));
        },
        meterResults_);
    if (!ok)
        return;
    // The capacitor box now holds a result the report's other lines do not belong to.
    report_->disarm();
    // The confirmation appears only when the calculation succeeded, after the report has been
    // disarmed.
    ui::MsgBox(QStringLiteral("Hesaplanan Değerler Forma Aktarılmıştır..."), ui::MsgIcon::Information);
}
