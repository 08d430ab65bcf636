/*
 * Builds and drives the AC power window. A voltage choice, the voltage and current boxes and the
 * cos list go to ac::Calculate, which writes eleven power and waveform results into the result
 * boxes. The constructor lays out the controls and wires the buttons, the menu items and the
 * voltage presets. Form_Load then fills the cos list and creates the report guard and the results
 * holder that the Hesapla, Temizle and Rapor Ver handlers use, so it has to run before any button
 * is pressed. The watt menu item computes a current, writes it into the current box and presses
 * Hesapla so the results follow it.
 */
#include "power/Form21.h"

#include "common/value_lists.h"
#include "power/ac_power.h"
#include "power/widgets/power_triangle.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"
#include "ui/trig_boxes.h"
#include "ui/voltage_presets.h"

KORVALIS_REGISTER_FORM(Form21);

namespace ac = korvalis::ac;

Form21::Form21() : ui::Form(QStringLiteral("Form21"), QStringLiteral("Alternatif Akımda Güç Hesaplanması"), 9720, 5460) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güç = addItem(a, "mn_güç", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    aaa = addMenu("aaa", QStringLiteral("Ek Hesaplamalar"));
    mn_WtoA = addItem(aaa, "mn_WtoA", QStringLiteral("Watt Değerinden Akım Hesaplama"));
    mn_Cos = addItem(aaa, "mn_Cos", QStringLiteral("Seçilen Cosinüs Değeri İle İlgili Bilgiler"));

    Frame4 = frame("Frame4", QStringLiteral("Gerilim Seçeneği"), 120, 60, 9480, 780);
    const char* optionNames[4] = {"Option1", "Option2", "Option3", "Option4"};
    const char* optionCaptions[4] = {"1 Faz AC Gerilim (220 Volt)", "3 Faz AC Gerilim (380 Volt)",
                                     "Gerilimi Ben Gireceğim (Monofaze)", "Gerilimi Ben Gireceğim (Trifaze)"};
    QRadioButton** options[4] = {&Option1, &Option2, &Option3, &Option4};
    for (int k = 0; k < 4; ++k) {
        // The four options sit in one row, each 2330 right of the last: the fourth starts at 150 +
        // 3 × 2330 = 7140 and ends at 9390, inside the 9480-wide frame.
        auto* o = add<ui::OptionButton>(optionNames[k], 150 + k * 2330, 240, 2250, 450, Frame4);
        o->setText(QString::fromUtf8(optionCaptions[k]));
        *options[k] = o;
    }

    Frame1 = frame("Frame1", QStringLiteral("Verilenler"), 120, 900, 4680, 1800);
    label("Label14", QStringLiteral("Gerilimi Giriniz"), 150, 330, 2100, 255, Frame1);
    Text1 = textBox("Text1", 2280, 285, 1680, 315, Frame1);
    label("Label15", QStringLiteral("V"), 3990, 330, 400, 255, Frame1);
    label("Label2", QStringLiteral("Akımı Giriniz"), 150, 780, 2100, 255, Frame1);
    Text2 = textBox("Text2", 2280, 735, 1680, 315, Frame1);
    label("Label16", QStringLiteral("A"), 3990, 780, 400, 255, Frame1);
    label("Label6", QStringLiteral("Cosinüs Değerini Seçiniz"), 150, 1230, 2100, 255, Frame1);
    Combo1 = combo("Combo1", 2280, 1185, 1000, 315, Frame1);
    power_widgets::PowerTrianglePicture(this, "Image1", 3420, 1950, 1140, 630, QStringLiteral("φ"));

    Frame2 = frame("Frame2", QStringLiteral("Sonuçlar"), 4920, 900, 4680, 1800);
    struct ResultRow {
        const char *label, *caption, *box, *unitName, *unit;
        QLineEdit** target;
    };
    const ResultRow powers[] = {
        {"Label3", "Aktif Güç(P)", "Text3", "Label18", " W", &Text3},
        {"Label4", "Reaktif Güç(Q)", "Text4", "Label17", "VAr", &Text4},
        {"Label5", "Görünür Güç(S)", "Text5", "Label19", "VA", &Text5},
    };
    for (int k = 0; k < 3; ++k) {
        // Rows step by 450, so the three powers stand at 285, 735 and 1185, level with Text1,
        // Text2 and Combo1 in the inputs frame.
        const int top = 285 + k * 450;
        label(powers[k].label, QString::fromUtf8(powers[k].caption), 150, top + 45, 1620, 255, Frame2);
        *powers[k].target = resultBox(powers[k].box, 1800, top, 2160, 315, Frame2);
        label(powers[k].unitName, QString::fromUtf8(powers[k].unit), 4020, top + 45, 560, 255, Frame2);
    }

    // Upper row: the voltage's values; lower row: the current's.
    Frame3 = frame("Frame3", QStringLiteral("Ek Hesaplama Sonuçları"), 120, 2760, 9480, 1860);
    const ResultRow waves[] = {
        {"Label9", "Gerilimin Etkin Değeri", "Text9", nullptr, nullptr, &Text9},
        {"Label7", "Gerilimin Maksimum Değeri", "Text7", nullptr, nullptr, &Text7},
        {"Label8", "Gerilimin Ortalama Değeri", "Text8", nullptr, nullptr, &Text8},
        {"Label1", "Gerilimin Ani Değeri", "Text6", nullptr, nullptr, &Text6},
        {"Label10", "Akımın Etkin Değeri", "Text10", nullptr, nullptr, &Text10},
        {"Label11", "Akımın Maksimum Değeri", "Text11", nullptr, nullptr, &Text11},
        {"Label12", "Akımın Ortalama Değeri", "Text12", nullptr, nullptr, &Text12},
        {"Label13", "Akımın Ani Değeri", "Text13", nullptr, nullptr, &Text13},
    };
    for (int k = 0; k < 8; ++k) {
        // Four columns and two rows: k % 4 picks the column and k / 4 the row. So k = 5, the
        // current's maximum, lands at left 150 + 2320 = 2470 and top 270 + 780 = 1050, right under
        // the voltage's maximum.
        const int left = 150 + (k % 4) * 2320, top = 270 + (k / 4) * 780;
        label(waves[k].label, QString::fromUtf8(waves[k].caption), left, top, 2250, 255, Frame3);
        *waves[k].target = resultBox(waves[k].box, left, top + 270, 2160, 315, Frame3);
    }

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 4800, 2250, 495);
    Command3 = button("Command3", QStringLiteral("Temizle"), 2490, 4800, 2250, 495);
    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 4860, 4800, 2250, 495);
    Command2 = mainMenuReturn("Command2", 7350, 4800, 2250, 495);

    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    // The presets bind Option1 and Option2 to fixed voltages for Text1 and leave Option3 and
    // Option4 to the user's entry; Command3_Click relies on this when it re-applies the selection.
    presets_ = new ui::VoltagePresets(Text1);
    presets_->addFixed(Option1, korvalis::VoltagePresets::SinglePhase);
    presets_->addFixed(Option2, korvalis::VoltagePresets::ThreePhase);
    presets_->addUserEntry(Option3);
    presets_->addUserEntry(Option4);
    // Tab follows the controls as they are made: from the voltage options
    // down to the buttons, as the window shows them.

    connect(Command1, &QPushButton::clicked, this, &Form21::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form21::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form21::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form21::Command4_Click);
    // All three items open the same form, Form10, and differ only in the number they pass.
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_güç, QStringLiteral("Form10"), 5);
    connect(mn_WtoA, &QAction::triggered, this, &Form21::mn_WtoA_Click);
    connect(mn_Cos, &QAction::triggered, this, &Form21::mn_Cos_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
}

void Form21::Form_Load() {
    // The default cos and the checked Option1 are set before the report guard below exists, so
    // neither counts as a change to the inputs it watches.
    ui::fillList(Combo1, korvalis::CosPhiList());
    Combo1->setCurrentIndex(korvalis::kCosPhiDefaultIndex);
    Text3->setToolTip(QStringLiteral("İş'e Dönüştürülen Güç"));
    Text4->setToolTip(QStringLiteral("Boş'a Giden Güç"));
    Text5->setToolTip(QStringLiteral("Şebeke'den Çekilen Bileşke Güç"));
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Option1->setChecked(true);
    // "Rapor Ver" reports the last calculation only while its inputs stand.
    report_ = new ui::ReportGuard(Command4, {Text1, Text2, Combo1, Option1, Option2, Option3, Option4});
    // The results holder owns the eleven output boxes and the guard; ui::Calculate is handed it,
    // and Command3_Click clears through it.
    results_ = new ui::Results(this, {.shown = {Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12,
                                                Text13},
                                      .report = report_});
    Text2->setFocus();  // the caret starts in the current box
}

bool Form21::threePhase() const { return Option2->isChecked() || Option4->isChecked(); }

void Form21::Command1_Click() {
    // Indexed by the ac::Result the callback receives, so the order follows that enum, not the
    // screen: Text5 (apparent power) comes before Text4 (reactive), and Text6, the voltage's
    // instantaneous value, sits tenth.
    QLineEdit* const boxes[] = {Text3, Text5, Text4, Text9, Text7, Text8, Text10, Text11, Text12, Text6, Text13};
    const bool ok = ui::Calculate(
        {Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
        [&] {
            // The cos text is stored as the calculation starts, so the report takes its sine from
            // the value these results used; Command4_Click still passes the list's current text
            // beside it.
            LastCos = Combo1->currentText();
            ac::Calculate(threePhase() ? ac::Phase::Three : ac::Phase::Single, ui::s(Text1->text()),
                          ui::s(Text2->text()), ui::s(LastCos),
                          [&](ac::Result r, const std::string& t) { ui::setIfChanged(boxes[r], ui::q(t)); });
        },
        results_);
    // Only a completed calculation arms the report; a failed one does not arm it here.
    if (ok)
        report_->arm();
}

void Form21::Command3_Click() {
    // Only the two inputs and the results are cleared; the voltage option and the cos choice stay
    // as they are.
    Text1->setText(QString());
    Text2->setText(QString());
    // A locked voltage box shows its preset again rather than an empty box
    // the user cannot type into.
    presets_->applySelected();
    results_->clear();
}

void Form21::Command4_Click() {
    const ac::Phase phase = threePhase() ? ac::Phase::Three : ac::Phase::Single;
    // The phase is read once at the click; the lambda reads the boxes whenever it is run.
    ui::SaveTextReport(QStringLiteral("Alternatif Akımda Güç Hesabı"), [this, phase] {
        auto t = [](const QLineEdit* box) { return ui::s(box->text()); };
        // The report wants the boxes in its own order, not the calculation's: after the three
        // powers come Text9, Text7, Text8 and Text6 (the voltage's effective, maximum, average and
        // instantaneous values), then the current's four.
        return ac::ReportLines(phase, {t(Text1), t(Text2), ui::s(Combo1->currentText()), ui::s(LastCos), t(Text3),
                                       t(Text4), t(Text5), t(Text9), t(Text7), t(Text8), t(Text6), t(Text10),
                                       t(Text11), t(Text12), t(Text13)});
    });
}

// Form10, the form the conversion items open, is named for the return to the main menu.
void Form21::Command2_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

void Form21::mn_WtoA_Click() {
    ui::ShowNote(QStringLiteral("Program Üzerinden:\nGerilim Seçeneği Kısmını Seçiniz veya Gerilimi Giriniz.\n"
                                "Cosinüs Değerini Seçiniz."));
    const QString watts = ui::PromptText(QStringLiteral("Gücü Watt(W) Cinsinden Giriniz"));
    // The current is written inside the guard: one that cannot be shown ends
    // in the warning, and nothing is handed to the window.
    QString current;
    const bool ok = ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        // The current is computed from the voltage now in Text1 and the cos now selected, not from
        // the values of any earlier calculation.
        current = ui::Txt(ac::CurrentFromWatts(threePhase() ? ac::Phase::Three : ac::Phase::Single, ui::s(watts),
                                               ui::s(Combo1->currentText()), ui::s(Text1->text())));
    });
    if (!ok)
        return;
    Text2->setText(current);
    // Pressing Hesapla recomputes every result with the new current, so the boxes agree with it
    // before the note appears.
    ui::press(Command1);
    ui::ShowResult(QStringLiteral("Hesaplanan Akım Değeri ") + current +
                   QStringLiteral(" Amperdir.\nHesapladığınız Değer Program Üzerine Aktarılmıştır."));
}

// Describes whichever cos is selected now, whether or not a calculation has used it.
void Form21::mn_Cos_Click() { ui::CosineInfoBox(QStringLiteral("Seçilen Cosinüs Değeri  "), Combo1->currentText()); }
