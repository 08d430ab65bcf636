/*
 * Keeps a running equivalent of resistors, coils or capacitors on the first tab, and converts
 * three resistances between star and delta on the other two tabs. The component choice fills the
 * captions from kComponents. The joining choice decides whether each value or its reciprocal goes
 * into EquivalentSum, the only state kept between clicks. The two conversion tabs draw their
 * circuit and place each box beside its element through kStarToDelta and kDeltaToStar.
 */
#include "circuits/Form14.h"

#include "circuits/equivalent_circuits.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form14);

namespace eq = korvalis::equivalent;

namespace {

// Captions for one component: Option1, Option2 and the labels above the entry and result boxes.
// Rows 0 to 2 follow Option3, Option4 and Option5.
struct ComponentRow {
    const char* option1;
    const char* option2;
    const char* label1;
    const char* label2;
};

// Resistor, coil, capacitor: Option1 always adds the values themselves, so
// for capacitors it is the parallel connection.
const ComponentRow kComponents[3] = {
    {"Seri", "Parelel", "Direnç Değerlerini Giriniz", "Eş Değer Direnç Değeri"},
    {"Seri", "Parelel", "Bobin Değerlerini Giriniz", "Eş Değer Bobin Değeri"},
    {"Parelel", "Seri", "Kondansatör Değerlerini Giriniz", "Eş Değer Kondansatör Değeri"},
};

// A star: legs from the centre to the top, the lower left and the lower right.
void drawStar(ui::PictureBox& p, int cx, int cy) {
    // With the centre at (1800, 1680) the leg ends fall at (1800, 360), (600, 2760) and (3000,
    // 2760), the same heights as the corners of a delta drawn with top 360.
    p.resistor(cx, cy, cx, cy - 1320);
    p.resistor(cx, cy, cx - 1200, cy + 1080);
    p.resistor(cx, cy, cx + 1200, cy + 1080);
    p.circle(cx, cy, 45, Qt::black, true);
}

// A delta: a corner at the top (cx, top), two at the bottom.
void drawDelta(ui::PictureBox& p, int cx, int top) {
    // With top 360 the bottom corners lie at 2760, 1320 to each side of cx.
    const int bottom = top + 2400;
    p.resistor(cx, top, cx - 1320, bottom);
    p.resistor(cx, top, cx + 1320, bottom);
    p.resistor(cx - 1320, bottom, cx + 1320, bottom);
    for (const QPoint& c : {QPoint(cx, top), QPoint(cx - 1320, bottom), QPoint(cx + 1320, bottom)})
        p.circle(c.x(), c.y(), 45, Qt::black, true);
}

// Where the pictures of tabs 1 and 2 stand on their tab; the boxes are placed
// relative to the picture.
constexpr int kPictureLeft = 240, kPictureTop = 480;

} // namespace

// Star to delta: the star's legs in, the delta's sides out.
const Form14::BoxPlace Form14::kStarToDelta[6] = {
    {&Form14::Text5, "Text5", 1980, 720, true},    // top leg
    {&Form14::Text3, "Text3", 0, 1680, true},      // lower-left leg
    {&Form14::Text4, "Text4", 2400, 1680, true},   // lower-right leg
    {&Form14::Text6, "Text6", 4920, 1200, false},  // left side
    {&Form14::Text8, "Text8", 7800, 1200, false},  // right side
    {&Form14::Text7, "Text7", 6360, 2940, false},  // bottom side
};

// Delta to star: the delta's sides in, the star's legs out.
const Form14::BoxPlace Form14::kDeltaToStar[6] = {
    {&Form14::Text10, "Text10", 120, 1200, true},    // left side
    {&Form14::Text11, "Text11", 3000, 1200, true},   // right side
    {&Form14::Text9, "Text9", 1560, 2940, true},     // bottom side
    {&Form14::Text14, "Text14", 7380, 720, false},   // top leg
    {&Form14::Text12, "Text12", 5400, 1680, false},  // lower-left leg
    {&Form14::Text13, "Text13", 7800, 1680, false},  // lower-right leg
};

// Each box goes at the picture's origin plus its offset, sized 1200 by 315, so Text5 lands at (240
// + 1980, 480 + 720) = (2220, 1200). Input rows become editable boxes and the rest result boxes,
// and the pointer to member stores each new box in the field its row names.
void Form14::placeBoxes(const BoxPlace (&places)[6], QWidget* tab) {
    for (const BoxPlace& b : places) {
        const int left = kPictureLeft + b.x, top = kPictureTop + b.y;
        this->*b.box = b.input ? textBox(b.name, left, top, 1200, 315, tab) : resultBox(b.name, left, top, 1200, 315, tab);
    }
}

Form14::Form14()
    : ui::Form(QStringLiteral("Form14"),
               QStringLiteral("Eş Değer Direnç , Bobin ve Kondansatör  Hesaplama ve Üçgen-Yıldız,Yıldız-Üçgen Dönüşümleri"),
               9840, 6000) {
    mn_Kavram = addMenu("mn_Kavram", QStringLiteral("Elektrik ve Elektronik'te Kullanılan Kavramlar Arası Dönüşüm Bölümünü Aç"));
    mn_Direnç = addItem(mn_Kavram, "mn_Direnç", QStringLiteral("Direnç As ve Üs Katları Arası Dönşümü Aç"));
    mn_Kondansatör = addItem(mn_Kavram, "mn_Kondansatör", QStringLiteral("Kondansatör As ve Üs Katları Arası Dönüşümü Aç"));
    mn_Bobin = addItem(mn_Kavram, "mn_Bobin", QStringLiteral("Bobin As ve Üs katları Arası Dönüşümü Aç"));

    // Pages take indexes 0, 1 and 2 in this order, and DefaultButtonPerTab below relies on those
    // indexes.
    SSTab1 = tabs("SSTab1", 120, 120, 9600, 5160);
    QWidget* sumTab = SSTab1->addPage(QStringLiteral("Direnç, Bobin, Kondansatör"));
    QWidget* starTab = SSTab1->addPage(QStringLiteral("Yıldızdan Üçgene Çevir"));
    QWidget* deltaTab = SSTab1->addPage(QStringLiteral("Üçgenden Yıldıza Çevir "));

    // Tab 0: the accumulator.
    Frame1 = frame("Frame1",
                   QStringLiteral("Direnç , Bobin veya Kondansatörden Hangisinin Eş Değerini Hesaplayacaksanız Seçiniz"),
                   240, 480, 9120, 735, sumTab);
    // Option3 to Option5 share Frame1 while Option1 and Option2 share Frame2, so each frame's
    // radio buttons exclude only one another and the two choices stay independent.
    Option3 = option("Option3", QStringLiteral("Direnç"), 240, 330, 1800, 285, Frame1);
    Option4 = option("Option4", QStringLiteral("Bobin"), 2280, 330, 1800, 285, Frame1);
    Option5 = option("Option5", QStringLiteral("Kondansatör"), 4320, 330, 2200, 285, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("Bağlanış Şekini Seçiniz"), 240, 1380, 4440, 735, sumTab);
    Option1 = option("Option1", QString(), 240, 330, 1800, 285, Frame2);
    Option2 = option("Option2", QString(), 2280, 330, 1800, 285, Frame2);
    Label1 = label("Label1", QString(), 240, 2340, 4440, 255, sumTab);
    Text1 = textBox("Text1", 240, 2610, 4440, 315, sumTab);
    Command3 = button("Command3", QStringLiteral("Topla"), 4920, 2550, 2040, 435, sumTab);
    Label2 = label("Label2", QString(), 240, 3180, 4440, 255, sumTab);
    Text2 = resultBox("Text2", 240, 3450, 4440, 315, sumTab);
    Command2 = button("Command2", QStringLiteral("Hesabı Sil"), 4920, 3390, 2040, 435, sumTab);

    // Tabs 1 and 2: a picture with each box beside its element of it.
    Picture1 = add<ui::PictureBox>("Picture1", kPictureLeft, kPictureTop, 9120, 3480, starTab);
    drawStar(*Picture1, 1800, 1680);
    Picture1->arrow(3840, 1680, 4800, 1680);
    drawDelta(*Picture1, 6960, 360);
    placeBoxes(kStarToDelta, starTab);
    Command5 = button("Command5", QStringLiteral("Yıldızdan Üçgene Çevir"), 240, 4200, 3000, 495, starTab);
    Command7 = button("Command7", QStringLiteral("Hesabı Sil"), 3480, 4200, 2040, 495, starTab);

    Picture2 = add<ui::PictureBox>("Picture2", kPictureLeft, kPictureTop, 9120, 3480, deltaTab);
    drawDelta(*Picture2, 2160, 360);
    Picture2->arrow(4320, 1680, 5280, 1680);
    drawStar(*Picture2, 7200, 1680);
    placeBoxes(kDeltaToStar, deltaTab);
    Command6 = button("Command6", QStringLiteral("Üçgenden Yıldıza Çevir"), 240, 4200, 3000, 495, deltaTab);
    Command8 = button("Command8", QStringLiteral("Hesabı Sil"), 3480, 4200, 2040, 495, deltaTab);

    Command1 = mainMenuReturn("Command1", 6960, 5400, 2760, 495);

    // Only the boxes the user types into get the numeric key filter.
    for (QLineEdit* box : {Text1, Text3, Text4, Text5, Text9, Text10, Text11})
        ui::NumericKeyFilter(box);
    QRadioButton* components[3] = {Option3, Option4, Option5};
    // toggled fires for the button turning off as well as the one turning on. Only the one
    // switched on rewrites the captions, passing its index into kComponents.
    for (int i = 0; i < 3; ++i)
        connect(components[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) ComponentCaptions(i); });
    connect(Command1, &QPushButton::clicked, this, &Form14::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form14::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form14::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form14::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form14::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form14::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form14::Command8_Click);
    ui::ConnectCompanionOpener(mn_Direnç, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_Kondansatör, QStringLiteral("Form10"), 1);
    ui::ConnectCompanionOpener(mn_Bobin, QStringLiteral("Form10"), 2);
    // Default and cancel buttons follow the tab: Command3 and Command2 on tab 0, Command5 and
    // Command7 on tab 1, Command6 and Command8 on tab 2.
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command3, Command2}, {1, Command5, Command7}, {2, Command6, Command8}});
    // Only the conversion tabs get Results objects; the accumulator writes Text2 itself.
    starResults_ = new ui::Results(this, {.shown = {Text6, Text8, Text7}});
    deltaResults_ = new ui::Results(this, {.shown = {Text14, Text12, Text13}});
    setDefaultButton(Command3);
    setCancelButton(Command2);
}

void Form14::Form_Load() {
    // Checking Option3 fires toggled, which fills the still empty captions from row 0 of
    // kComponents. Option1 makes Direct the starting joining.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Text1->setToolTip(QStringLiteral("Hesaplanacak Değerleri Aynı Cins(As Kat veya Üs Kattan) Giriniz..."));
    Command2->setToolTip(QStringLiteral("Temizle"));
    SSTab1->setCurrentIndex(0);
}

// component must be 0, 1 or 2. Only the constructor's loop supplies it, and it is not
// range-checked.
void Form14::ComponentCaptions(int component) {
    const ComponentRow& r = kComponents[component];
    Option1->setText(QString::fromUtf8(r.option1));
    Option2->setText(QString::fromUtf8(r.option2));
    Label1->setText(QString::fromUtf8(r.label1));
    Label2->setText(QString::fromUtf8(r.label2));
}

// Adds the typed value to the total: the value itself with Option1, its reciprocal with Option2.
// Typing 100, then 220, with Option1 for resistors leaves EquivalentSum at 320. Changing the
// component or the joining leaves the total as it is; Command2_Click sets it back to 0.
void Form14::Command3_Click() {
    if (!Option1->isChecked() && !Option2->isChecked())
        return;
    const eq::Joining joining = Option1->isChecked() ? eq::Joining::Direct : eq::Joining::Reciprocal;
    // A refused value is not added, so the equivalent shown is still that of
    // every value added so far: it stays beside the warning, and the next
    // value adds to it.
    ui::Calculate({Text1}, QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        const double sum = eq::AddValue(EquivalentSum, ui::Num(Text1), joining);
        const QString shown = ui::Txt(eq::EquivalentOf(sum, joining));
        EquivalentSum = sum;
        ui::setIfChanged(Text2, shown);
        // Text1 is emptied for the next value, while Text2 keeps the running equivalent.
        Text1->setText(QString());
    });
}

// Starts a new equivalent: both boxes are emptied and the total goes back to 0, while the two
// choices are kept.
void Form14::Command2_Click() {
    Text1->setText(QString());
    Text2->setText(QString());
    EquivalentSum = 0;
}

// The top leg ra is Text5, the lower-left rb is Text3 and the lower-right rc is Text4. Each side
// comes from the shared p and the one leg touching neither of its corners. The left side joins the
// top and lower-left corners, so it takes rc; the bottom side takes ra.
void Form14::Command5_Click() {
    ui::Calculate({Text3, Text4, Text5}, QStringLiteral("HATA:DEĞERLERİ GİRİNİZ..."), [this] {
        const double ra = ui::Num(Text5), rb = ui::Num(Text3), rc = ui::Num(Text4);
        const double p = eq::StarProduct(ra, rb, rc);
        ui::setIfChanged(Text6, ui::Txt(eq::DeltaSide(p, rc)));
        ui::setIfChanged(Text8, ui::Txt(eq::DeltaSide(p, rb)));
        ui::setIfChanged(Text7, ui::Txt(eq::DeltaSide(p, ra)));
    }, starResults_, QString());
}

// The left side a is Text10, the bottom b is Text9 and the right c is Text11. Each leg comes from
// s and the two sides meeting at its corner: the top leg from a and c, the lower-left from a and
// b, the lower-right from c and b.
void Form14::Command6_Click() {
    ui::Calculate({Text9, Text10, Text11}, QStringLiteral("HATA: DEĞERLERİ GİRİNİZ..."), [this] {
        const double a = ui::Num(Text10), b = ui::Num(Text9), c = ui::Num(Text11);
        const double s = eq::DeltaSum(a, b, c);
        ui::setIfChanged(Text14, ui::Txt(eq::StarLeg(a, c, s)));
        ui::setIfChanged(Text12, ui::Txt(eq::StarLeg(a, b, s)));
        ui::setIfChanged(Text13, ui::Txt(eq::StarLeg(c, b, s)));
    }, deltaResults_, QString());
}

// Empties the six boxes of tab 1, inputs and results alike; the other tabs keep theirs.
void Form14::Command7_Click() {
    for (QLineEdit* box : {Text3, Text4, Text5, Text6, Text7, Text8})
        box->setText(QString());
}

void Form14::Command8_Click() {
    for (QLineEdit* box : {Text9, Text10, Text11, Text12, Text13, Text14})
        box->setText(QString());
}

void Form14::Command1_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }
