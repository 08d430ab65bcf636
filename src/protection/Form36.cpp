/*
 * Builds the earthing window: one soil-resistivity box above six tabs, each with its own inputs,
 * Hesapla button and result boxes. Each button is wired to a handler that reads the boxes, calls
 * the earthing formulas and writes the results back. Five of the six calculations read the shared
 * resistivity box; the joint-section tab does not. A polling timer keeps d_, the buried
 * conductor's equivalent diameter, in step with the conductor kind and list item, and the
 * buried-conductor calculation reads it unless a diameter is typed. The foundation calculation
 * stores its total in re_ before its four checks compare each shown limit with it.
 */
#include "protection/Form36.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "power/Form35.h"
#include "protection/earthing.h"
#include "protection/widgets/marks.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/default_buttons.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form36);

namespace earth = korvalis::earthing;
using protection::Mark;

namespace {

// Passed to ui::Calculate by every calculation here, along with that tab's list of required boxes.
const QString kMissing = QStringLiteral("DEĞERLERİ GİRİNİZ...");
const QString kHesapla = QStringLiteral("Hesapla");

} // namespace

// Every widget placed below takes its position as left, top, width and height. The menus come
// first, then the resistivity row, then the tabs one by one.
Form36::Form36() : ui::Form(QStringLiteral("Form36"), QStringLiteral("Topraklama Hesaplama Bölümü"), 11400, 6420) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_direnç = addItem(a, "mn_direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    b = addMenu("b", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(b, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    c = addMenu("c", QStringLiteral("Ek Hesaplamalar"));
    hgjkgs = addSubmenu(c, "hgjkgs", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_kesit = addItem(hgjkgs, "mn_kesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(hgjkgs, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_ÇapÇ = addItem(c, "mn_ÇapÇ", QStringLiteral("İletkenin Kesitini Biliyorum, Çapına Çevireceğim"));

    label("Label6", QStringLiteral("Toprak Özgül Direncini Giriniz"), 120, 180, 3000, 255);
    Text3 = textBox("Text3", 3240, 150, 1320, 315);
    // The default resistivity; Command7 writes the same 100 back after emptying every box.
    Text3->setText(QStringLiteral("100"));
    label("Label18", QStringLiteral("Ohm-m"), 4620, 180, 720, 255);
    Image3 = protection::addMark(this, Mark::Arrow, "Image3", 6300, 90, 600, 435);
    Command12 = button("Command12", QStringLiteral("Toprak Özgül Direnç Tablosunu Aç"), 7020, 90, 4260, 435);

    // Tab indices 0 to 5 follow the order of the addPage calls below, and DefaultButtonPerTab and
    // Form_Load rely on that order.
    SSTab1 = tabs("SSTab1", 120, 660, 11160, 5040);
    SSTab1->wrapCaptions();
    QWidget* t0 = SSTab1->addPage(QStringLiteral("Bina Temel Topraklaması Hesabı"));
    QWidget* t1 = SSTab1->addPage(QStringLiteral("Çubuk Topraklama"));
    QWidget* t2 = SSTab1->addPage(QStringLiteral("Kesit Hesabı"));
    QWidget* t3 = SSTab1->addPage(QStringLiteral("Çokgen Alanlar"));
    QWidget* t4 = SSTab1->addPage(QStringLiteral("Gömülü İletken"));
    QWidget* t5 = SSTab1->addPage(QStringLiteral("Gözlü Topraklama"));

    // Tab 0: inputs on the left, the total and the four checks on the right.
    Text21 = row("Label50", QStringLiteral("Bina Temel Alanını Giriniz"), "Text21", "Label51", QStringLiteral("m²"), 840, t0);
    Text22 = row("Label52", QStringLiteral("Şerit Uzunluğunu Giriniz"), "Text22", "Label53", QStringLiteral("m"), 1260, t0);
    Text23 = row("Label54", QStringLiteral("Çubuk Boyunu Giriniz"), "Text23", "Label55", QStringLiteral("m"), 1680, t0);
    Text24 = row("Label56", QStringLiteral("Çubuk Sayısını Giriniz"), "Text24", "Label57", QStringLiteral("Adet"), 2100, t0);
    label("Label63", QStringLiteral("Koruma Elemanının Anma Akımını Seçiniz"), 120, 2550, 3240, 435, t0);
    Combo2 = combo("Combo2", 3420, 2520, 1320, 315, t0);
    label("Label64", QStringLiteral("A"), 4800, 2550, 600, 255, t0);
    // The rated-current list takes the fuse rating series; Form_Load selects its seventh item
    // (index 6).
    ui::fillList(Combo2, korvalis::SeriesItems(korvalis::FuseRatingSeries()));
    Text26 = row("Label65", QStringLiteral("Koruma Elemanının Açma Akımını Giriniz"), "Text26", "Label66",
                 QStringLiteral("A"), 3000, t0);
    // Default for the trip-current box; the Not button under it lists the values for B, C and D
    // breakers, and 5 is the B value.
    Text26->setText(QStringLiteral("5"));
    Image1 = protection::addMark(this, Mark::Arrow, "Image1", 2760, 3480, 540, 375, t0);
    Command10 = button("Command10", QStringLiteral("Not"), 3420, 3480, 1320, 375, t0);
    Command9 = button("Command9", kHesapla, 120, 4080, 4620, 495, t0);
    // Right of the widest unit ("Adet"), clear of the results beside it.
    auto* line = add<QFrame>("Line1", 5205, 840, 30, 3840, t0);
    line->setFrameShape(QFrame::VLine);
    // This tab's results start at left 5280, so resultRow puts the box at 8580 and the ohm sign at
    // 9960, to the right of the inputs.
    Text25 = resultRow("Label59", QStringLiteral("Toplam Topraklama Eşdeğer Direnç Değeri"), "Text25", "Image4", 840, t0,
                       5280);
    Text27 = resultRow("Label67", QStringLiteral("TT Topraklama Sistemi Kurulu İse"), "Text27", "Image5", 1320, t0, 5280);
    // Each verdict label sits under its check's result row and starts hidden; verdict() makes it
    // visible once a calculation has judged that check.
    Label58 = verdictLabel("Label58", 1680, t0);
    Text28 = resultRow("Label68", QStringLiteral("TN Topraklama Sistemi Kurulu İse"), "Text28", "Image6", 2160, t0, 5280);
    Label60 = verdictLabel("Label60", 2520, t0);
    Text29 = resultRow("Label71", QStringLiteral("30 mA Kaçak Akım Rölesi Kullanılır İse"), "Text29", "Image7", 3000, t0,
                       5280);
    Label61 = verdictLabel("Label61", 3360, t0);
    Text30 = resultRow("Label72", QStringLiteral("300 mA Kaçak Akım Rölesi Kullanılır İse"), "Text30", "Image8", 3840,
                       t0, 5280);
    Label62 = verdictLabel("Label62", 4200, t0);

    // Tab 1: rods.
    label("Label31", QStringLiteral("(TSE 622)"), 120, 780, 3000, 255, t1);
    Text8 = row("Label33", QStringLiteral("Çubuk Boyunu Giriniz"), "Text8", "Label34", QStringLiteral("m"), 1200, t1);
    Text7 = row("Label35", QStringLiteral("Çubuk Çapını Giriniz"), "Text7", "Label36", QStringLiteral("cm"), 1620, t1);
    Text9 = row("Label37", QStringLiteral("Çubuk Sayısını Giriniz"), "Text9", "Label38", QStringLiteral("Adet"), 2040, t1);
    Command3 = button("Command3", kHesapla, 120, 2580, 4620, 495, t1);
    Text5 = resultRow("Label39", QStringLiteral("Hesaplanan Direnç Değeri"), "Text5", "Image9", 3300, t1);

    // Tab 2: the conductor section by joint type.
    label("Label11", QStringLiteral("Kısa Devre Akımına Göre İletken Kesit Hesabı"), 120, 780, 6000, 255, t2);
    Text13 = row("Label12", QStringLiteral("Kısa Devre Akımını Giriniz"), "Text13", "Label13", QStringLiteral("kA"), 1200, t2);
    Text6 = row("Label14", QStringLiteral("Kısa Devre Süresini Giriniz"), "Text6", "Label15", QStringLiteral("s"), 1620, t2);
    Command6 = button("Command6", kHesapla, 120, 2160, 4620, 495, t2);
    label("Label46", QStringLiteral("Ek Yapım Tipine Göre İletken Kesit Hesapları :"), 120, 2880, 6000, 255, t2);
    Text16 = row("Label47", QStringLiteral("Cadweld Tekniği"), "Text16", "Label40", QStringLiteral("mm²"), 3240, t2);
    Text19 = row("Label48", QStringLiteral("Lehim,B.Kaynağı"), "Text19", "Label41", QStringLiteral("mm²"), 3660, t2);
    Text20 = row("Label49", QStringLiteral("Civatalı,Press"), "Text20", "Label42", QStringLiteral("mm²"), 4080, t2);

    // Tab 3: polygon areas.
    Text17 = row("Label19", QStringLiteral("Topraklama Alanı Çevresini Giriniz"), "Text17", "Label20", QStringLiteral("m"),
                 1200, t3);
    Text18 = row("Label21", QStringLiteral("Toprağa Gömülü İletken Boyunu Giriniz"), "Text18", "Label22",
                 QStringLiteral("m"), 1620, t3);
    Command5 = button("Command5", kHesapla, 120, 2160, 4620, 495, t3);
    Text15 = resultRow("Label23", QStringLiteral("Hesaplanan Direnç Değeri"), "Text15", "Image10", 2880, t3);

    // Tab 4: buried conductor.
    label("Label32", QStringLiteral("(TSE 622)"), 120, 780, 3000, 255, t4);
    Text1 = row("Label1", QStringLiteral("Gömülü İletken Boyunu Giriniz"), "Text1", "Label2", QStringLiteral("m"), 1200, t4);
    Text2 = row("Label4", QStringLiteral("İletken Derinliğini Giriniz"), "Text2", "Label5", QStringLiteral("m"), 1620, t4);
    Frame1 = frame("Frame1", QStringLiteral("İletken Cinsi"), 5040, 780, 2400, 1140, t4);
    Option1 = option("Option1", QStringLiteral("Şerit İletken"), 120, 330, 2160, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Yuvarlak İletken"), 120, 690, 2160, 285, Frame1);
    Frame5 = frame("Frame5", QStringLiteral("İletkenin Kesiti"), 7560, 780, 3420, 1140, t4);
    Option3 = option("Option3", QStringLiteral("İletkenin Kesitini Seçeceğim"), 120, 330, 3180, 285, Frame5);
    Option4 = option("Option4", QStringLiteral("İletkenin Çapını Ben Gireceğim"), 120, 690, 3180, 285, Frame5);
    Label3 = label("Label3", QStringLiteral("İletken Kesitini Seçiniz"), 120, 2070, 3240, 255, t4);
    Combo1 = combo("Combo1", 3420, 2040, 2880, 315, t4);
    // The list items follow the equivalent-diameter table row by row, so a list index is also the
    // table row that Timer1_Timer passes to EquivalentDiameter.
    std::vector<std::string> conductors;
    for (int i = 0; i < earth::kEquivalentDiameterRows; ++i)
        conductors.push_back(earth::EquivalentDiameters()[i].item);
    ui::fillList(Combo1, conductors);
    Label69 = label("Label69", QStringLiteral("İletken Çapını Giriniz"), 120, 2070, 3240, 255, t4);
    Text32 = textBox("Text32", 3420, 2040, 1320, 315, t4);
    Label70 = label("Label70", QStringLiteral("cm"), 4800, 2070, 600, 255, t4);
    Image2 = protection::addMark(this, Mark::Arrow, "Image2", 5400, 2010, 540, 375, t4);
    Command11 = button("Command11", QStringLiteral("Not"), 6060, 2010, 1200, 375, t4);
    Command1 = button("Command1", kHesapla, 120, 2580, 4620, 495, t4);
    Text4 = resultRow("Label7", QStringLiteral("Hesaplanan Direnç Değeri"), "Text4", "Image11", 3300, t4);

    // Tab 5: mesh.
    label("Label30", QStringLiteral(" (Laurent , Niemann)"), 120, 780, 3000, 255, t5);
    Text11 = row("Label24", QStringLiteral("En Giriniz"), "Text11", "Label25", QStringLiteral("m"), 1200, t5);
    Text12 = row("Label26", QStringLiteral("Boy Giriniz"), "Text12", "Label27", QStringLiteral("m"), 1620, t5);
    Text10 = row("Label28", QStringLiteral("Toplam İletken Boyunu Giriniz"), "Text10", "Label29", QStringLiteral("m"),
                 2040, t5);
    Command4 = button("Command4", kHesapla, 120, 2580, 4620, 495, t5);
    Text14 = resultRow("Label43", QStringLiteral("Hesaplanan Direnç Değeri"), "Text14", "Image12", 3300, t5);

    Command8 = button("Command8", QStringLiteral("Not"), 120, 5820, 2400, 495);
    Command7 = button("Command7", QStringLiteral("Temizle"), 2640, 5820, 2400, 495);
    Command2 = mainMenuReturn("Command2", 8280, 5820, 3000, 495, QString());

    // Key filters go on the typed inputs; the result boxes are written only by the handlers.
    for (QLineEdit* box : {Text1, Text2, Text3, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text17,
                           Text18, Text21, Text22, Text23, Text24, Text26})
        ui::NumericKeyFilter(box);
    // The diameter follows the conductor kind and the list item on every tick.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });

    // toggled also fires for the button that is turning off, so only the one turning on swaps the
    // visible diameter widgets.
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    // Each Command button is tied to the handler with the same number.
    const std::pair<QPushButton*, void (Form36::*)()> handlers[] = {
        {Command1, &Form36::Command1_Click},   {Command2, &Form36::Command2_Click},
        {Command3, &Form36::Command3_Click},   {Command4, &Form36::Command4_Click},
        {Command5, &Form36::Command5_Click},   {Command6, &Form36::Command6_Click},
        {Command7, &Form36::Command7_Click},   {Command8, &Form36::Command8_Click},
        {Command9, &Form36::Command9_Click},   {Command10, &Form36::Command10_Click},
        {Command11, &Form36::Command11_Click}, {Command12, &Form36::Command12_Click}};
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, handler);
    ui::RecordTarget(QStringLiteral("Form35"), Command12);
    ui::ConnectCompanionOpener(mn_direnç, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_alan, QStringLiteral("Form12"), 1);
    ui::ConnectCompanionOpener(mn_cokkesıt, QStringLiteral("Form25"), 12);
    // The section calculator rounds with the long pi constant and puts its result into the mm²
    // sentence at %1.
    connect(mn_kesit, &QAction::triggered, this, [] {
        ui::DiameterToSection(ui::RoundedRow(korvalis::kPiLong, QStringLiteral("İletkenin Kesiti %1 mm²'dir.")));
    });
    connect(mn_ÇapÇ, &QAction::triggered, this, [] {
        ui::SectionToDiameter(ui::RoundedRow(korvalis::kPiLong, QStringLiteral("İletkenin Çapı %1 mm'dir.")));
    });
    // Enter runs the Hesapla button of whichever tab is shown. No triple names a second button
    // here.
    ui::DefaultButtonPerTab(this, SSTab1,
                            {{0, Command9, nullptr}, {1, Command3, nullptr}, {2, Command6, nullptr},
                             {3, Command5, nullptr}, {4, Command1, nullptr}, {5, Command4, nullptr}});
    // Tab 0 is shown first, so its button is the starting default.
    setDefaultButton(Command9);

    const QList<QWidget*> verdicts = {Label58, Label60, Label61, Label62};
    // The verdict labels are listed among the shown results and also under .hidden, matching
    // verdictLabel, which creates them invisible.
    foundation_ = new ui::Results(this, {.shown = QList<QWidget*>{Text25, Text27, Text28, Text29, Text30} + verdicts,
                                         .hidden = verdicts});
    rods_ = new ui::Results(this, {.shown = {Text5}});
    joints_ = new ui::Results(this, {.shown = {Text16, Text19, Text20}});
    polygon_ = new ui::Results(this, {.shown = {Text15}});
    buried_ = new ui::Results(this, {.shown = {Text4}});
    mesh_ = new ui::Results(this, {.shown = {Text14}});
}

// Places an input row: caption at left 120, box at 3420 and unit at 4800. Both labels start 30
// below the box's top.
QLineEdit* Form36::row(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                       const QString& unit, int top, QWidget* tab) {
    label(labelName, caption, 120, top + 30, 3240, 435, tab);
    label(unitName, unit, 4800, top + 30, 600, 255, tab);
    return textBox(boxName, 3420, top, 1320, 315, tab);
}

// A resistance result: caption, box and the ohm sign beside it.
QLineEdit* Form36::resultRow(const char* labelName, const QString& caption, const char* boxName, const char* ohmName,
                             int top, QWidget* tab, int left) {
    label(labelName, caption, left, top + 30, 3240, 435, tab);
    ui::OhmSign(this, ohmName, left + 4680, top + 30, tab);
    return textBox(boxName, left + 3300, top, 1320, 315, tab);
}

// Verdict labels start at 5280, the results column, span 5760, and are created hidden.
ui::Label* Form36::verdictLabel(const char* name, int top, QWidget* tab) {
    ui::Label* l = label(name, QString(), 5280, top, 5760, 435, tab);
    l->setVisible(false);
    return l;
}

// Option3 is checked and its handler is also called directly. toggled only fires on a change, and
// the visible widgets must match the selection even if Option3 was already checked.
void Form36::Form_Load() {
    Option1->setChecked(true);
    Combo1->setCurrentIndex(0);
    // Index 6 is the seventh rating in the fuse series.
    Combo2->setCurrentIndex(6);
    SSTab1->setCurrentIndex(0);
    Option3->setChecked(true);
    Option3_Click();
}

// Shows the conductor list and hides the typed-diameter label, box, unit, arrow and Not button;
// Option4_Click does the opposite.
void Form36::Option3_Click() {
    Label3->setVisible(true);
    Combo1->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label69, Label70, Text32, Image2, Command11})
        w->setVisible(false);
}

void Form36::Option4_Click() {
    Label3->setVisible(false);
    Combo1->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label69, Label70, Text32, Image2, Command11})
        w->setVisible(true);
}

// Option1 (strip) asks the table for the strip diameter and Option2 (round) for the round one. If
// neither is checked, d_ is left as it was.
void Form36::Timer1_Timer() {
    // With no conductor selected the last diameter stays.
    const std::optional<int> index = ui::Chosen(Combo1);
    if (!index)
        return;
    if (Option1->isChecked())
        d_ = earth::EquivalentDiameter(*index, false);
    if (Option2->isChecked())
        d_ = earth::EquivalentDiameter(*index, true);
}

// A suitable verdict in green, an unsuitable one in red; a limit that equals
// Re exactly is judged neither way.
void Form36::verdict(double limitShown, ui::Label* label, QLineEdit* box) {
    // Judge takes the shown limit first and Re second. The label is made visible before
    // showVerdict gives it the caption that belongs to v.
    const korvalis::Verdict v = korvalis::Judge(limitShown, re_);
    label->setVisible(true);
    protection::showVerdict(label, box, v, ui::q(earth::VerdictCaption(v)));
}

void Form36::Command9_Click() {
    // All six boxes are required; the body's outputs belong to foundation_, so clearing that group
    // resets them together.
    ui::Calculate({Text3, Text21, Text22, Text23, Text24, Text26}, kMissing, [this] {
        const double rho = ui::Num(Text3);
        // The foundation area enters only through an equivalent diameter for the strip. The strip
        // and the rods give separate resistances, which ParallelTotal combines into re_.
        const double diameter = earth::FoundationDiameter(ui::Num(Text21));
        const double strip = earth::StripResistance(rho, diameter, ui::Num(Text22));
        const double rods = earth::RodsResistance(rho, ui::Num(Text24), ui::Num(Text23));
        re_ = earth::ParallelTotal(strip, rods);
        ui::setIfChanged(Text25, ui::Txt(re_));
        // The trip current combines the chosen rating with the value typed in Text26. The TT check
        // uses 50 and the TN check 230 with ia, and the relay checks use 0.03 and 0.3 in place of
        // ia: the 30 mA and 300 mA of their captions.
        const double ia = earth::TripCurrent(ui::Num(Combo2), ui::Num(Text26));
        ui::setIfChanged(Text27, ui::Txt(earth::TouchLimit(50, ia)));
        ui::setIfChanged(Text28, ui::Txt(earth::TouchLimit(230, ia)));
        ui::setIfChanged(Text29, ui::Txt(earth::TouchLimit(50, 0.03)));
        ui::setIfChanged(Text30, ui::Txt(earth::TouchLimit(50, 0.3)));
        // Every check compares Re with the limit its box shows.
        verdict(ui::Num(Text27), Label58, Text27);
        verdict(ui::Num(Text28), Label60, Text28);
        verdict(ui::Num(Text29), Label61, Text29);
        verdict(ui::Num(Text30), Label62, Text30);
    }, foundation_);
}

void Form36::Command3_Click() {
    ui::Calculate({Text3, Text7, Text8, Text9}, kMissing, [this] {
        // Rod length Text8, diameter Text7 (cm) and count Text9, with the shared resistivity.
        ui::setIfChanged(Text5, ui::Txt(earth::RodResistance(ui::Num(Text3), ui::Num(Text8), ui::Num(Text7),
                                                             ui::Num(Text9))));
    }, rods_);
}

void Form36::Command6_Click() {
    ui::Calculate({Text6, Text13}, kMissing, [this] {
        // One section per joint type, each from the same short-circuit current (kA) and time (s)
        // with that joint's own factor.
        for (auto [box, factor] : {std::pair{Text16, earth::kCadweld}, std::pair{Text19, earth::kSoldered},
                                   std::pair{Text20, earth::kBolted}})
            ui::setIfChanged(box, ui::Txt(earth::JointSection(ui::Num(Text13), ui::Num(Text6), factor)));
    }, joints_);
}

void Form36::Command5_Click() {
    ui::Calculate({Text3, Text17, Text18}, kMissing, [this] {
        // Perimeter Text17 and buried length Text18, with the shared resistivity.
        ui::setIfChanged(Text15, ui::Txt(earth::PolygonResistance(ui::Num(Text3), ui::Num(Text17), ui::Num(Text18))));
    }, polygon_);
}

void Form36::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3, Text32}, kMissing, [this] {
        const double rho = ui::Num(Text3), length = ui::Num(Text1), depth = ui::Num(Text2);
        // The diameter that Timer1 keeps from the list is used by default. Only under Option4 does
        // a typed value replace it, converted according to the conductor kind (true for Option2,
        // round).
        double diameter = d_;
        if (Option4->isChecked())
            diameter = earth::TypedEquivalentDiameter(ui::TypedNum(Text32), Option2->isChecked());
        ui::setIfChanged(Text4, ui::Txt(earth::BuriedConductorResistance(rho, length, depth, diameter)));
    }, buried_);
}

void Form36::Command4_Click() {
    ui::Calculate({Text3, Text10, Text11, Text12}, kMissing, [this] {
        // Width and length first give the mesh radius; the resistance then takes that radius with
        // the shared resistivity and the total conductor length.
        const double radius = earth::MeshRadius(ui::Num(Text11), ui::Num(Text12));
        ui::setIfChanged(Text14, ui::Txt(earth::MeshResistance(ui::Num(Text3), radius, ui::Num(Text10))));
    }, mesh_);
}

// Every tab's inputs emptied (the soil resistivity back to its default) and
// every calculation's results as the fresh window shows them.
void Form36::Command7_Click() {
    // Emptying every box also empties the shared resistivity, so 100 is written back at once.
    // Option1 and list item 0 restore Form_Load's conductor choices, while Option3/Option4, the
    // rating list and the current tab keep theirs.
    ui::ClearAllTextBoxes(this);
    Text3->setText(QStringLiteral("100"));
    Option1->setChecked(true);
    Combo1->setCurrentIndex(0);
    ui::Results::clearAll(this);
}

// Shows the note naming the program this section was built from.
void Form36::Command8_Click() {
    ui::ShowNote(QStringLiteral("Bu Bölümü RADSAN Firmasının Hazırladığı Topraklama Direnci Hesabı adlı programdan "
                                "faydalanarak yapılmıştır."));
}

// Shows values for the trip-current box beside it, by breaker type: B 5, C 10, D 15.
void Form36::Command10_Click() {
    ui::ShowNote(QStringLiteral("W Otomat Sigortalar İçin;\nB: 5\nC: 10\nD: 15\nDeğerlerini Kullanabilirsiniz."));
}

// Asks for half the strip's thickness or the round conductor's diameter, which is what
// TypedEquivalentDiameter receives under Option4.
void Form36::Command11_Click() {
    ui::ShowNote(QStringLiteral("Çap için:\nŞerit İletkenin Kalınlığının Yarısını giriniz.\nYuvarlak Kesitli İletkenin "
                                "Çapını giriniz."));
}

void Form36::Command12_Click() {
    // Opens the soil-resistivity table picture in a viewer panel with the given size and title.
    ShowViewerPanel(QStringLiteral("Image1"), 4650, 7980, QStringLiteral("Toprak Özgül Direnç Tablosu"));
}

void Form36::Command2_Click() {
    // Returns to the main menu, passing the companion forms the menus open (Form10, Form12,
    // Form25) and, as a separate list, Form35, which the constructor recorded against Command12.
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25")},
                         {QStringLiteral("Form35")});
}
