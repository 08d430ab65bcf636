/*
 * Builds the cable short-circuit window with two tabs. The first finds a cable's withstand,
 * solving for section, current or time; the second finds the minimum short-circuit current and
 * judges it against a breaker's magnetic trip. On the first tab the three mode options call
 * setMode, which relabels, moves and hides the input boxes and then clears the tab. Command1 then
 * turns the insulation and conductor options into a k factor and solves for the chosen unknown.
 * Each calculation keeps its intermediate values in members and arms its ReportGuard, and the
 * report buttons combine those members with the boxes' current texts.
 */
#include "protection/Form37.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "protection/widgets/marks.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/registry.h"
#include "ui/report.h"

KORVALIS_REGISTER_FORM(Form37);

namespace sc = korvalis::cablesc;

namespace {

// Used by setMode for whichever caption sits above the section list in the current and time modes.
const QString kSectionCaption = QStringLiteral("Kablonun Kesitini Seçiniz");
const QString kCurrentCaption = QStringLiteral("Kablo Bağlantı Noktasındaki Oluşabilecek Kısa Devre Akımını Giriniz");
const QString kTimeCaption = QStringLiteral("Kısa Devreye Maruz Kalma Zamanını Giriniz");

} // namespace

Form37::Form37()
    : ui::Form(QStringLiteral("Form37"), QStringLiteral("Kablonun Dayanacağı Kısa Devre Akımı Hesaplama"), 8520, 6840) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    bb = addMenu("bb", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(bb, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(bb, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    b = addMenu("b", QStringLiteral("Ek Hesaplamalar"));
    jljkljks = addSubmenu(b, "jljkljks", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_Kesit = addItem(jljkljks, "mn_Kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(jljkljks, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));

    // Page 0 is the withstand tab and page 1 the minimum-current tab; DefaultButtonPerTab below
    // uses these indices.
    SSTab1 = tabs("SSTab1", 120, 120, 8280, 6000);
    QWidget* maxTab = SSTab1->addPage(QStringLiteral("Maksimum Kısa Devre Hesaplaması"));
    QWidget* minTab = SSTab1->addPage(QStringLiteral("Minimum Kısa Devre Hesaplaması"));

    // Tab 0: the withstand of a cable.
    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Seçeneği"), 120, 480, 5160, 1740, maxTab);
    Option1 = option("Option1", QStringLiteral("Kablonun Kesitini Hesaplayacağım"), 120, 300, 4920, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Kablonun Kısa Devre Akımını Hesaplayacağım"), 120, 660, 4920, 285, Frame1);
    // Made with add and setText instead of option() so it can be 555 high against the others' 285,
    // room for its long caption.
    Option7 = add<ui::OptionButton>("Option7", 120, 1020, 4920, 555, Frame1);
    Option7->setText(QStringLiteral(
        "Kısa Devre Akımına ve Kesite Göre Kablonun Ne Kadar Zaman Dayanacağını Hesaplayacağım"));
    Frame2 = frame("Frame2", QStringLiteral("İzalasyon Seçeneği"), 5400, 480, 2760, 780, maxTab);
    Option3 = option("Option3", QStringLiteral("PVC"), 120, 330, 1200, 285, Frame2);
    Option4 = option("Option4", QStringLiteral("XLPE"), 1440, 330, 1200, 285, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("İletken Çeşidi"), 5400, 1440, 2760, 780, maxTab);
    Option6 = option("Option6", QStringLiteral("Bakır"), 120, 330, 1200, 285, Frame3);
    Option5 = option("Option5", QStringLiteral("Alüminyum"), 1320, 330, 1380, 285, Frame3);

    // Label1, Label2, Label3, Label5 and Label6 start empty; setMode writes their captions and
    // units for the chosen mode.
    Label1 = label("Label1", QString(), 120, 2360, 3975, 435, maxTab);
    Text1 = textBox("Text1", 120, 2880, 3375, 315, maxTab);
    Label3 = label("Label3", QString(), 3540, 2910, 600, 255, maxTab);
    // The list takes Text1's place and size; setMode shows one of the two, or moves the list into
    // Text2's column in the time mode.
    Combo1 = combo("Combo1", 120, 2880, 3375, 315, maxTab);
    Label2 = label("Label2", QString(), 4200, 2360, 3960, 435, maxTab);
    Text2 = textBox("Text2", 4200, 2880, 3135, 315, maxTab);
    Label4 = label("Label4", QStringLiteral("mm²"), 7380, 2910, 700, 255, maxTab);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 3360, 8040, 495, maxTab);
    // As wide as the row: the longest caption stands on one line above its box.
    Label5 = label("Label5", QString(), 120, 3960, 8040, 255, maxTab);
    Text3 = textBox("Text3", 120, 4260, 3375, 315, maxTab);
    Label6 = label("Label6", QString(), 3540, 4290, 600, 255, maxTab);
    Image1 = protection::addMark(this, protection::Mark::Arrow, "Image1", 4200, 4200, 600, 435, maxTab);
    Command5 = button("Command5", QStringLiteral("Not"), 4920, 4200, 1320, 435, maxTab);
    Command4 = button("Command4", QStringLiteral("Rapor Ver"), 120, 4920, 3900, 495, maxTab);
    Command2 = button("Command2", QStringLiteral("Temizle"), 4200, 4920, 3960, 495, maxTab);

    // Tab 1: the minimum short-circuit current against the breaker.
    Text4 = minimumRow("Label7", QStringLiteral("Şebeke Gerilimini Giriniz"), "Text4", "Label8", QStringLiteral("V"), 480,
                       minTab);
    Frame4 = frame("Frame4", QStringLiteral("İletken Çeşidi"), 120, 860, 8040, 600, minTab);
    Option8 = option("Option8", QStringLiteral("Bakır"), 240, 270, 1800, 285, Frame4);
    Option9 = option("Option9", QStringLiteral("Alüminyum"), 2400, 270, 1800, 285, Frame4);
    Text5 = minimumRow("Label9", QStringLiteral("Kablo Uzunluğunu Giriniz"), "Text5", "Label10", QStringLiteral("m"),
                       1560, minTab);
    Combo2 = minimumList("Label11", QStringLiteral("Kablonun Kesitini Seçiniz"), "Combo2", "Label12",
                         QStringLiteral("mm²"), 1960, minTab);
    Combo3 = minimumList("Label13", QStringLiteral("Parelel Kablo Sayısını Seçiniz"), "Combo3", "Label14",
                         QStringLiteral("Adet"), 2360, minTab);
    Text6 = minimumRow("Label15", QStringLiteral("Kompak Şalter Akımını Giriniz"), "Text6", "Label16",
                       QStringLiteral("A"), 2760, minTab);
    Combo4 = minimumList("Label17", QStringLiteral("Şalter Manyetik Açma Akımı Ayarını Seçiniz"), "Combo4", nullptr,
                         QString(), 3160, minTab);
    Command6 = button("Command6", QStringLiteral("Hesapla"), 120, 3600, 8040, 495, minTab);
    Text7 = minimumRow("Label18", QStringLiteral("Minimum Kısa Devre Akımı"), "Text7", "Label19", QStringLiteral("kA"),
                       4200, minTab);
    Label20 = label("Label20", QString(), 120, 4620, 8040, 435, minTab);
    Command8 = button("Command8", QStringLiteral("Rapor Ver"), 120, 5220, 3900, 495, minTab);
    Command7 = button("Command7", QStringLiteral("Temizle"), 4200, 5220, 3960, 495, minTab);
    // The mains voltage default; Command7 writes the same 400 back.
    Text4->setText(QStringLiteral("400"));
    // "Yok" (none) is row 0; the chosen row of this list is what ParallelFactor receives.
    ui::fillList(Combo3, {"Yok", "2", "3", "4", "5"});
    // Magnetic trip settings 4 to 13; Form_Load picks index 6, the setting 10.
    ui::fillList(Combo4, {"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});

    Command3 = mainMenuReturn("Command3", 120, 6240, 8280, 495, QString());

    for (QLineEdit* box : {Text1, Text2, Text4, Text5, Text6})
        ui::NumericKeyFilter(box);
    // toggled also fires for the option turning off, so setMode runs once per change, for the
    // option turning on.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) { if (on) Option7_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form37::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form37::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form37::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form37::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form37::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form37::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form37::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form37::Command8_Click);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_cokkesıt, QStringLiteral("Form25"), 12);
    connect(mn_Kesit, &QAction::triggered, this, &Form37::mn_kesit_Click);
    // A report belongs to its tab's last calculation: editing a reported
    // input (or choosing another mode) withdraws it.
    report0_ = new ui::ReportGuard(Command4, {Text1, Text2, Combo1, Option1, Option2, Option7});
    report1_ = new ui::ReportGuard(Command8, {Text4, Text5, Text6, Combo2, Combo3, Combo4, Option8, Option9});
    // A result typed over withdraws it too: the report would print the typed
    // text beside the values kept from the calculation.
    report0_->watchResults({Text3});
    report1_->watchResults({Text7});
    // The mode names the withstand calculation's inputs and its result anew.
    results0_ = new ui::Results(this, {.shown = {Text3},
                                       .report = report0_,
                                       .names = {Label1, Label2, Label3, Label4, Label5, Label6}});
    results1_ = new ui::Results(this, {.shown = {Text7, Label20}, .report = report1_});
    // On each tab Enter runs Hesapla and the second button, Temizle, is the cancel one.
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command2}, {1, Command6, Command7}});
    setDefaultButton(Command1);
    setCancelButton(Command2);
}

// Minimum-tab row: caption at 120 and 4200 wide, box at 4440 and 2760 wide, unit at 7260.
QLineEdit* Form37::minimumRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                              const QString& unit, int top, QWidget* tab) {
    label(labelName, caption, 120, top + 30, 4200, 255, tab);
    label(unitName, unit, 7260, top + 30, 840, 255, tab);
    return textBox(boxName, 4440, top, 2760, 315, tab);
}

QComboBox* Form37::minimumList(const char* labelName, const QString& caption, const char* listName,
                               const char* unitName, const QString& unit, int top, QWidget* tab) {
    label(labelName, caption, 120, top + 30, 4200, 255, tab);
    // A null unit name leaves the row without a unit label, as for the trip-setting list.
    if (unitName)
        label(unitName, unit, 7260, top + 30, 840, 255, tab);
    return combo(listName, 4440, top, 2760, 315, tab);
}

// The reports are disarmed after the options are checked, so both report buttons start withdrawn
// whatever those toggles set off.
void Form37::Form_Load() {
    Option1->setChecked(true);
    Option3->setChecked(true);
    Option6->setChecked(true);
    Option8->setChecked(true);
    report0_->disarm();
    report1_->disarm();
    SSTab1->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(6);
    // The section lists are filled here, not in the constructor, so they stay empty until the
    // window loads.
    ui::fillList(Combo1, korvalis::SeriesItems(korvalis::StandardSectionSeries(), 17));
    Combo1->setCurrentIndex(0);
    ui::fillList(Combo2, korvalis::SeriesItems(korvalis::StandardSectionSeries(), 16));
    Combo2->setCurrentIndex(0);
}

// Section is the fallback, returned whenever neither Option2 nor Option7 is checked.
sc::Mode Form37::mode() const {
    if (Option2->isChecked())
        return sc::Mode::Current;
    if (Option7->isChecked())
        return sc::Mode::Time;
    return sc::Mode::Section;
}

// In the current mode the section list takes the place of the current box,
// in the time mode that of the time box.
void Form37::setMode(sc::Mode m) {
    // Current mode: Label1 drops to 2550 and names the section, Text1 hides and the list takes its
    // place at 120. Time mode: Text2 hides and the list moves to 4200, Text2's column. Section
    // mode: both text boxes show and the list hides.
    const bool current = m == sc::Mode::Current, time = m == sc::Mode::Time;
    Label1->setText(current ? kSectionCaption : kCurrentCaption);
    SSTab1->place(Label1, 120, current ? 2550 : 2360, 3975, 435);
    Label3->setText(current ? QStringLiteral("mm²") : QStringLiteral("kA"));
    Text1->setVisible(!current);
    Combo1->setVisible(current || time);
    SSTab1->place(Combo1, time ? 4200 : 120, 2880, time ? 3135 : 3375, 315);
    Label2->setText(time ? kSectionCaption : kTimeCaption);
    Text2->setVisible(!time);
    Label4->setText(time ? QStringLiteral("mm²") : QStringLiteral("s"));
    Label5->setText(current ? QStringLiteral("Kablonun Maksimum Dayanacağı Kısa Devre Akım Değeri")
                    : time  ? QStringLiteral("Kablonun Maksimum Dayanacağı Kısa Devre Zamanı")
                            : QStringLiteral("Kablonun Minimum Olması Gereken Kesiti"));
    Label6->setText(current ? QStringLiteral("kA") : time ? QStringLiteral("s") : QStringLiteral("mm²"));
    // Pressing Temizle empties Text1, sets Text2 to 1 and clears the result, so a value typed for
    // one mode is never read as another mode's input.
    ui::press(Command2);
}

void Form37::Option1_Click() { setMode(sc::Mode::Section); }
void Form37::Option2_Click() { setMode(sc::Mode::Current); }
void Form37::Option7_Click() { setMode(sc::Mode::Time); }

void Form37::Command1_Click() {
    ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // Only the checked insulation and conductor set the names and the k factor; with PVC and
        // copper checked, k_ is ShortCircuitKFactor(Pvc, Copper). With no option of a group
        // checked, the previous values would stay.
        for (sc::Insulation ins : {sc::Insulation::Pvc, sc::Insulation::Xlpe}) {
            if (!(ins == sc::Insulation::Pvc ? Option3 : Option4)->isChecked())
                continue;
            insulation_ = sc::InsulationName(ins);
            for (sc::Conductor con : {sc::Conductor::Copper, sc::Conductor::Aluminium}) {
                if ((con == sc::Conductor::Copper ? Option6 : Option5)->isChecked()) {
                    conductor_ = sc::ConductorName(con);
                    k_ = sc::ShortCircuitKFactor(ins, con);
                }
            }
        }
        switch (mode()) {
        // Section mode: Text1 holds the current in kA, converted to amperes and kept for the
        // report, and Text2 holds the time.
        case sc::Mode::Section: {
            iscAmperes_ = sc::CurrentInAmperes(ui::Num(Text1));
            const double t = ui::Num(Text2);
            ui::setIfChanged(Text3, ui::Txt(sc::MinimumSection(iscAmperes_, t, k_)));
            break;
        }
        // Current mode: the section comes from the list and the result is in kA; iscAmperes_ is
        // not touched.
        case sc::Mode::Current: {
            const double section = ui::Num(Combo1);
            ui::setIfChanged(Text3, ui::Txt(sc::MaximumCurrentKa(k_, section, ui::Num(Text2))));
            break;
        }
        // Time mode: the current is typed, the section is taken from the list, and the result is
        // the time in s.
        case sc::Mode::Time: {
            iscAmperes_ = sc::CurrentInAmperes(ui::Num(Text1));
            ui::setIfChanged(Text3, ui::Txt(sc::MaximumTime(k_, ui::Num(Combo1), iscAmperes_)));
            break;
        }
        }
        // Arming comes after the result is written, which ties the report to the values this
        // calculation has just stored.
        report0_->arm();
    }, results0_);
}

// Resets the withstand tab: current empty, time back to 1, result cleared. setMode presses this
// button on every mode change.
void Form37::Command2_Click() {
    Text1->setText(QString());
    Text2->setText(QStringLiteral("1"));
    results0_->clear();
}

// The report name and lines follow the mode at the time of the press. The stored insulation,
// conductor, k and current sit beside the boxes' texts, which the guard keeps matched to the last
// calculation.
void Form37::Command4_Click() {
    const sc::Mode m = mode();
    ui::SaveTextReport(ui::q(sc::WithstandReportName(m)), [this, m] {
        return sc::WithstandReportLines(m, {insulation_, conductor_, k_, iscAmperes_, ui::s(Text1->text()),
                                            ui::s(Text2->text()), ui::s(Text3->text()), ui::s(Combo1->currentText())});
    });
}

// Explains how to use the result of the current mode: pick the next larger section, the withstand
// current must exceed the prospective one, or the protection must open before the computed time.
void Form37::Command5_Click() {
    switch (mode()) {
    case sc::Mode::Section:
        ui::ShowNote(QStringLiteral("Hesaplanan Kesit Değerine göre uygulamada bir üst kesiti seçiniz"));
        break;
    case sc::Mode::Current:
        ui::ShowNote(QStringLiteral("Hesaplanan Sonuca göre;\nKablonun Maksimum Dayanacağı Kısa Devre Akımı Değeri\n"
                                    "Kablonun Bağlantı Yapıldığı yerde Oluşabilecek Kısa Devre Akımı Değerinden Büyük "
                                    "Olmalıdır..."));
        break;
    case sc::Mode::Time:
        ui::ShowNote(QStringLiteral("Hesaplanan Sonuca göre;\nKabloya Zarar Gelmemesi İçin Koruma Cihazının Bu Zamandan "
                                    "Daha Önce Açması İçin Uygun Koruma Cihazının Seçilmesi ve Ayarlanması "
                                    "Gerekmektedir..."));
        break;
    }
}

void Form37::Command6_Click() {
    ui::Calculate({Text4, Text5, Text6}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // The row indices of the section and parallel lists pick the two correction factors. The
        // copper or aluminium choice picks the resistivity and the conductor name for the report.
        ksec_ = sc::SectionFactor(ui::ChosenRow(Combo2));
        kpar_ = sc::ParallelFactor(ui::ChosenRow(Combo3));
        for (sc::Conductor con : {sc::Conductor::Copper, sc::Conductor::Aluminium}) {
            if ((con == sc::Conductor::Copper ? Option8 : Option9)->isChecked()) {
                rho_ = sc::Resistivity(con);
                conductor1_ = sc::ConductorName(con);
            }
        }
        const double volts = ui::Num(Text4), length = ui::Num(Text5), section = ui::Num(Combo2);
        const double ikmin = sc::MinimumCurrentAmperes(volts, ksec_, kpar_, rho_, length, section);
        // The formula gives amperes and the box shows kA; 2500 A is written as 2.5.
        ui::setIfChanged(Text7, ui::Txt(ikmin / 1000));
        // Taken from the chosen trip setting and the typed breaker current, kept for the report.
        isKa_ = sc::MagneticTripCurrentKa(ui::Num(Combo4), ui::Num(Text6));
        // The check reads Text7 back, so the kA value as shown, not ikmin, is compared with isKa_.
        // Label20 gets the caption with no box beside it.
        const korvalis::Verdict verdict = korvalis::Judge(ui::Num(Text7), isKa_);
        protection::showVerdict(Label20, nullptr, verdict, ui::q(sc::ProtectionCaption(verdict)));
        report1_->arm();
    }, results1_);
}

// Resets the minimum tab's typed inputs, with the voltage back to 400; the lists keep their
// choices.
void Form37::Command7_Click() {
    Text4->setText(QStringLiteral("400"));
    Text5->setText(QString());
    Text6->setText(QString());
    results1_->clear();
}

void Form37::Command8_Click() {
    // Fills a MinimumReport from the values stored by the last calculation and from the current
    // texts of every input, the result and the verdict.
    ui::SaveTextReport(ui::q(sc::MinimumReportName()), [this] {
        sc::MinimumReport r;
        r.conductor = conductor1_;
        r.rho = rho_;
        r.ksec = ksec_;
        r.kpar = kpar_;
        r.isKa = isKa_;
        r.volts = ui::s(Text4->text());
        r.length = ui::s(Text5->text());
        r.section = ui::s(Combo2->currentText());
        r.parallel = ui::s(Combo3->currentText());
        r.breaker = ui::s(Text6->text());
        r.setting = ui::s(Combo4->currentText());
        r.ikmin = ui::s(Text7->text());
        r.verdict = ui::s(Label20->text());
        return sc::MinimumReportLines(r);
    });
}

// Opens the diameter-to-section calculator, rounded with the long pi constant.
void Form37::mn_kesit_Click() {
    ui::DiameterToSection(ui::RoundedRow(korvalis::kPiLong, QStringLiteral("İletkenin Kesiti %1 mm²'dir.")));
}

// Returns to the main menu, passing the companion forms the menus open.
void Form37::Command3_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25")});
}
