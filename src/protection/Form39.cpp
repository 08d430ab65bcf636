/*
 * Computes three-phase short-circuit currents at the start and end of a low-voltage cable fed by a
 * transformer, then checks each against a typed fuse clearing time. Hesapla runs the lvsc steps
 * over a copy of the shared values struct and commits the copy only at the end. The two check
 * buttons later read that committed struct together with the section currently selected in the
 * phase or neutral list. Three Results objects decide what is hidden on failure: the main one
 * takes both checks with it, while each check's own hides only that check's tick and cross.
 */
#include "protection/Form39.h"

#include "common/menu_formulas.h"
#include "common/number_format.h"
#include "common/value_lists.h"
#include "protection/widgets/marks.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/menu_calculators.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form39);

namespace lvsc = korvalis::lvsc;
using protection::Mark;

Form39::Form39()
    : ui::Form(QStringLiteral("Form39"), QStringLiteral("Alçak Gerilim 3 Faz Kısa Devre Hesabı"), 12120, 5580) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_guc = addItem(a, "mn_guc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));
    b = addMenu("b", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_alan = addItem(b, "mn_alan", QStringLiteral("Alan Ölçümleri Çevirisini Aç"));
    c = addMenu("c", QStringLiteral("Ek Hesaplamalar"));
    // The submenu groups two section calculators: the first runs in place, the second opens Form25
    // on tab 12.
    çjkhfgd = addSubmenu(c, "çjkhfgd", QStringLiteral("İletkenin Kesitini Hesaplama"));
    mn_iletkenkesit = addItem(çjkhfgd, "mn_iletkenkesit", QStringLiteral("İletkenlinin Kesitini Hesaplama"));
    mn_cokkesıt = addItem(çjkhfgd, "mn_cokkesıt", QStringLiteral("Çok İletkenlilerde Kesit Hesaplama"));
    mn_gucc = addItem(c, "mn_gucc", QStringLiteral("Güçlerin Bir Birine Çevirilmesi Bölümünü Aç"));

    // Inputs on the left.
    Text1 = inputRow("Label1", QStringLiteral("Trafo Gücünü Giriniz"), "Text1", "Label2", QStringLiteral("kVA"), 120);
    Text2 = inputRow("Label3", QStringLiteral("İşletme Gerilimini Giriniz"), "Text2", "Label4", QStringLiteral("kV"),
                     600);
    Text3 = inputRow("Label5", QStringLiteral("Trafo Kısa Devre Gerilimini Giriniz"), "Text3", "Label6",
                     QStringLiteral("%Uk"), 1080);
    Text4 = inputRow("Label7", QStringLiteral("Trafonun Bakır Kaybını Giriniz"), "Text4", "Label8", QStringLiteral(" W"),
                     1560);
    Combo1 = listRow("Label9", QStringLiteral("Hat Başında Oluşabilecek Kısa Devre Hesaplama Seçeneği"), "Combo1", 2040);
    Combo5 = listRow("Label26", QStringLiteral("Hat Sonunda Oluşabilecek Kısa Devre Hesaplama Seçeneği"), "Combo5", 2520);
    // Both lists hold the same two options, largest then smallest current, so index 0 picks the
    // largest and index 1 the smallest.
    for (QComboBox* list : {Combo1, Combo5})
        ui::fillList(list, {"En Büyük Kısa Devre Akımı", "En Küçük Kısa Devre Akımı"});
    Text10 = inputRow("Label22", QStringLiteral("Kablonun Uzunluğunu Giriniz"), "Text10", "Label23", QStringLiteral("m"),
                      3000);
    Combo2 = listRow("Label15", QStringLiteral("Faz Kesitini Seçiniz"), "Combo2", 3480);
    // The section lists are narrowed from the row's 2820 to 1560, so they end at 5700, just before
    // the mm² unit label placed at 5760.
    Combo2->setFixedWidth(ui::tw(1560));
    label("Label18", QStringLiteral("mm²"), 5760, 3510, 600, 255);
    Combo3 = listRow("Label16", QStringLiteral("Nötr Kesitini Seçiniz"), "Combo3", 3960);
    Combo3->setFixedWidth(ui::tw(1560));
    label("Label19", QStringLiteral("mm²"), 5760, 3990, 600, 255);
    Combo4 = listRow("Label21", QStringLiteral("İletken Cinsini Seçiniz"), "Combo4", 4440);
    ui::fillList(Combo4, {"Bakır", "Alüminyum"});
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 4920, 6840, 495);

    // Results and checks on the right.
    label("Label10", QStringLiteral("Hat Başı Sigortası ile Kablo Bağlantı Noktasında Oluşacak Kısa Devre Akımı Değeri"),
          7200, 120, 4800, 435);
    Text5 = textBox("Text5", 7200, 600, 1560, 315);
    label("Label11", QStringLiteral("kA"), 8820, 630, 600, 255);
    // checkFrame builds each check's controls under the given names without returning them; they
    // are fetched by those names below.
    Frame1 = checkFrame("Frame1", "Label20", "Text8", "Command3", "Image1", "Image2", "Image3", 1020);
    label("Label24", QStringLiteral("Hat Sonunda Oluşacak Kısa Devre Akımı Değeri"), 7200, 2520, 4800, 255);
    Text9 = textBox("Text9", 7200, 2820, 1560, 315);
    label("Label25", QStringLiteral("kA"), 8820, 2850, 600, 255);
    Frame2 = checkFrame("Frame2", "Label27", "Text11", "Command4", "Image4", "Image5", "Image6", 3240);
    Command5 = button("Command5", QStringLiteral("Temizle"), 7200, 4920, 2340, 495);
    Command2 = mainMenuReturn("Command2", 9660, 4920, 2340, 495, QString());

    Text8 = control<QLineEdit>(QStringLiteral("Text8"));
    Text11 = control<QLineEdit>(QStringLiteral("Text11"));
    Command3 = control<ui::CommandButton>(QStringLiteral("Command3"));
    Command4 = control<ui::CommandButton>(QStringLiteral("Command4"));
    Image1 = control<ui::PaintedPicture>(QStringLiteral("Image1"));
    Image2 = control<ui::PaintedPicture>(QStringLiteral("Image2"));
    Image3 = control<ui::PaintedPicture>(QStringLiteral("Image3"));
    Image4 = control<ui::PaintedPicture>(QStringLiteral("Image4"));
    Image5 = control<ui::PaintedPicture>(QStringLiteral("Image5"));
    Image6 = control<ui::PaintedPicture>(QStringLiteral("Image6"));

    // The length box takes any character.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text8, Text11})
        ui::NumericKeyFilter(box);
    connect(Command1, &QPushButton::clicked, this, &Form39::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form39::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form39::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form39::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form39::Command5_Click);
    // Each menu item opens its companion form on the given tab index; the lambda only converts the
    // Latin-1 form name.
    const auto companion = [](QAction* item, const char* target, int tab) {
        ui::ConnectCompanionOpener(item, QString::fromLatin1(target), tab);
    };
    companion(mn_guc, "Form10", 5);
    companion(mn_gerilim, "Form10", 4);
    companion(mn_akım, "Form10", 3);
    companion(mn_uzunluk, "Form12", 0);
    companion(mn_alan, "Form12", 1);
    companion(mn_cokkesıt, "Form25", 12);
    companion(mn_gucc, "Form30", -1);
    // This item opens no companion form; it runs the diameter-to-section calculator directly with
    // the row ui::KesitRow builds.
    connect(mn_iletkenkesit, &QAction::triggered, this, [] { ui::DiameterToSection(ui::KesitRow(korvalis::kPiShort)); });
    setDefaultButton(Command1);
    // A failed "Hesapla" hides the checks with the currents they would judge.
    results_ = new ui::Results(this, {.shown = {Text5, Text9},
                                      .hidden = {Frame1, Frame2, Image2, Image3, Image5, Image6}});
    // Each check has its own Results, so a failed check hides only its own tick and cross and
    // leaves the currents and the other check as they are.
    startCheck_ = new ui::Results(this, {.shown = {}, .hidden = {Image2, Image3}});
    endCheck_ = new ui::Results(this, {.shown = {}, .hidden = {Image5, Image6}});
}

QLineEdit* Form39::inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                            const QString& unit, int top) {
    // Caption and unit sit 30 below the box's top so their text lines up with it; every row shares
    // the same columns, so only top changes between rows.
    label(labelName, caption, 120, top + 30, 3900, 435);
    label(unitName, unit, 5760, top + 30, 600, 255);
    return textBox(boxName, 4140, top, 1560, 315);
}

QComboBox* Form39::listRow(const char* labelName, const QString& caption, const char* listName, int top) {
    label(labelName, caption, 120, top + 30, 3900, 435);
    return combo(listName, 4140, top, 2820, 315);
}

// A check: the clearing time, the button, an arrow pointing at the verdict.
QGroupBox* Form39::checkFrame(const char* frameName, const char* labelName, const char* boxName, const char* buttonName,
                              const char* arrow, const char* tick, const char* cross, int top) {
    // The frame has no caption and every control inside is placed relative to it; the tick and the
    // cross share one spot, which works because showVerdict shows at most one of them.
    QGroupBox* f = frame(frameName, QString(), 7200, top, 4800, 1380);
    label(labelName, QStringLiteral("Hat Başı Sigortası Bu Akım Değerini Kaç Saniyede Kesmektedir Giriniz"), 120, 180,
          4560, 435, f);
    textBox(boxName, 120, 780, 1200, 315, f);
    button(buttonName, QStringLiteral("Uygunluk Kontrolü"), 1440, 720, 1800, 435, f);
    protection::addMark(this, Mark::Arrow, arrow, 3360, 720, 600, 435, f);
    protection::addMark(this, Mark::Tick, tick, 4080, 660, 540, 540, f);
    protection::addMark(this, Mark::Cross, cross, 4080, 660, 540, 540, f);
    return f;
}

void Form39::Form_Load() {
    // Both section lists get the same standard series, so one index means the same section in the
    // phase and the neutral list.
    const std::vector<std::string> sections = korvalis::SeriesItems(korvalis::StandardSectionSeries());
    ui::fillList(Combo2, sections);
    Combo2->setCurrentIndex(0);
    ui::fillList(Combo3, sections);
    Combo3->setCurrentIndex(0);
    // The checks stay hidden until a Hesapla succeeds, since before that no computed currents are
    // shown for them to judge.
    Frame1->setVisible(false);
    Frame2->setVisible(false);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    // Index 1 selects the smallest current for the end of the line, while Combo1 at index 0 takes
    // the largest at its start.
    Combo5->setCurrentIndex(1);
}

void Form39::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3, Text4, Text10}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // The checks judge the currents shown: a run that fails halfway
        // keeps the values of the last complete one.
        lvsc::Values next = values;
        // Factors takes the rows chosen for the start option, the conductor and the end option,
        // and writes into next.
        lvsc::Factors(ui::ChosenRow(Combo1), ui::ChosenRow(Combo4), ui::ChosenRow(Combo5), next);
        const double kva = ui::Num(Text1);
        const double uk = ui::Num(Text3);
        // The steps build on one another in next: the start of the line from kVA and %Uk, then the
        // cable from its length and both sections, then the loop, which adds the copper loss.
        lvsc::StartOfLine(kva, uk, next);
        // The length is read with TypedNum, not Num, matching the one input box left without a key
        // filter.
        const double length = ui::TypedNum(Text10);
        const double phase = ui::Num(Combo2);
        lvsc::Line(length, phase, ui::Num(Combo3), next);
        lvsc::Loop(kva, uk, ui::Num(Text4), next);
        values = next;
        Frame1->setVisible(true);
        Frame2->setVisible(true);
        // A new pair of currents makes earlier verdicts stale, so all four marks are hidden while
        // the arrows stay.
        for (ui::PaintedPicture* verdict : {Image2, Image3, Image5, Image6})
            verdict->setVisible(false);
        ui::setIfChanged(Text5, ui::Txt(values.i1kA));
        ui::setIfChanged(Text9, ui::Txt(values.i2kA));
    }, results_);
}

// A value exactly at its limit is judged neither way: both pictures go.
void Form39::showVerdict(korvalis::Verdict v, QWidget* tick, QWidget* cross) {
    tick->setVisible(v == korvalis::Verdict::Above);
    cross->setVisible(v == korvalis::Verdict::Below);
}

void Form39::Command3_Click() {
    ui::Calculate({Text8}, QStringLiteral("SANİYEYİ GİRİNİZ..."), [this] {
        const double section = ui::Num(Combo2);
        // The section is read from Combo2 at check time rather than stored by Hesapla, so changing
        // the phase section afterwards changes k and the verdict while i1kA stays the last
        // computed current.
        const double k = lvsc::AdiabaticFactor(values.material, section);
        showVerdict(lvsc::StartOfLineCheck(k, section, values.i1kA, ui::Num(Text8)), Image2, Image3);
    }, startCheck_);
}

void Form39::Command4_Click() {
    ui::Calculate({Text11}, QStringLiteral("SANİYEYİ GİRİNİZ..."), [this] {
        // The end-of-line check uses the neutral section from Combo3 and the end current i2kA,
        // with the section again read now rather than at the last Hesapla.
        const double t = ui::Num(Text11), section = ui::Num(Combo3);
        double s = 0;
        const korvalis::Verdict v =
            lvsc::EndOfLineCheck(lvsc::AdiabaticFactor(values.material, section), section, values.i2kA, t, s);
        // EndOfLineCheck also writes a section through s, which is kept in the member smin.
        smin = s;
        showVerdict(v, Image5, Image6);
    }, endCheck_);
}

// The inputs emptied and the lists back to their first choices; the results
// as the fresh window shows them, the two checks hidden with them.
void Form39::Command5_Click() {
    ui::ClearAllTextBoxes(this);
    // Mirrors the choices Form_Load sets, except that the section lists are not refilled.
    for (QComboBox* list : {Combo1, Combo2, Combo3, Combo4})
        list->setCurrentIndex(0);
    Combo5->setCurrentIndex(1);
    results_->clear();
}

// Names all four companion forms that this window's menus open.
void Form39::Command2_Click() {
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25"),
                                QStringLiteral("Form30")});
}
