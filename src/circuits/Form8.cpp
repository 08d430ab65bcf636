#include "circuits/Form8.h"

#include "circuits/bridge_divider.h"
#include "ui/calculation.h"
#include "ui/default_buttons.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form8);

namespace bridge = korvalis::bridge;

Form8::Form8() : ui::Form(QStringLiteral("Form8"), QStringLiteral("Direnç İle ilgili Hesaplama Programı"), 9840, 6240) {
    asasdfsf = addMenu("asasdfsf", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_direnc = addItem(asasdfsf, "mn_direnc", QStringLiteral("Direncin As ve Üs Katları Arası Dönüşümü Bölümünü Aç"));
    mn_gerilim = addItem(asasdfsf, "mn_gerilim", QStringLiteral("Gerilimin As ve Üs Katları Arası Dönüşümü Bölümünü Aç"));

    SSTab1 = tabs("SSTab1", 120, 120, 9600, 5400);
    QWidget* bridgeTab = SSTab1->addPage(QStringLiteral("Wheatstone Köprüsü"));
    QWidget* dividerTab = SSTab1->addPage(QStringLiteral("Potansiyel Düşürücü"));

    // Tab 0: the bridge.
    Frame1 = frame("Frame1", QStringLiteral("Hesaplamak İstediğinizi Seçiniz"), 240, 480, 5400, 1035, bridgeTab);
    Option1 = option("Option1", QStringLiteral("R4 Nolu Direnç'i Hesaplayacağım"), 120, 300, 5160, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Gerilim Yazan Noktalardaki Potansiyel Farkı Hesaplayacağım"), 120, 630,
                     5160, 285, Frame1);
    Text1 = inputRow("Label1", QStringLiteral("R1 Nolu Direncin Değerini Giriniz"), "Text1", 1680, bridgeTab);
    ui::OhmSign(this, "Image3", 5220, 1725, bridgeTab);
    Text2 = inputRow("Label2", QStringLiteral("R2 Nolu Direncin Değerini Giriniz"), "Text2", 2100, bridgeTab);
    ui::OhmSign(this, "Image4", 5220, 2145, bridgeTab);
    Text3 = inputRow("Label3", QStringLiteral("R3 Nolu Direncin Değerini Giriniz"), "Text3", 2520, bridgeTab);
    ui::OhmSign(this, "Image5", 5220, 2565, bridgeTab);
    Text4 = inputRow("Label4", QStringLiteral("R4 Nolu Direncin Değerini Giriniz"), "Text4", 2940, bridgeTab);
    Label4 = control<ui::Label>(QStringLiteral("Label4"));
    OhmR4 = ui::OhmSign(this, "Image6", 5220, 2985, bridgeTab);
    Text5 = inputRow("Label5", QStringLiteral(" Wheatstone Köprüsüne Uygulanan Gerilimi Giriniz"), "Text5", 3390,
                     bridgeTab);
    Label5 = control<ui::Label>(QStringLiteral("Label5"));
    VoltSupply = label("Label7", QStringLiteral("V"), 5250, 3420, 240, 255, bridgeTab);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 240, 3960, 2400, 495, bridgeTab);
    Command4 = button("Command4", QStringLiteral("Temizle"), 2760, 3960, 2400, 495, bridgeTab);
    Text6 = inputRow("Label6", QString(), "Text6", 4620, bridgeTab, true);
    Label6 = control<ui::Label>(QStringLiteral("Label6"));
    OhmResult = ui::OhmSign(this, "Image7", 5220, 4665, bridgeTab);
    VoltResult = label("Label8", QStringLiteral("V"), 5250, 4650, 240, 255, bridgeTab);
    Image1 = add<ui::PictureBox>("Image1", 5760, 480, 3720, 4680, bridgeTab);
    drawBridge();

    // Tab 1: the divider.
    Text7 = inputRow("Label9", QStringLiteral("V1 Uygulanan Gerilimi Giriniz"), "Text7", 600, dividerTab);
    label("Label10", QStringLiteral("V"), 5250, 630, 240, 255, dividerTab);
    Text8 = inputRow("Label11", QStringLiteral("R1 Nolu Direncin Değerini Giriniz"), "Text8", 1080, dividerTab);
    ui::OhmSign(this, "Image8", 5220, 1125, dividerTab);
    Text9 = inputRow("Label12", QStringLiteral("R2 Nolu Direncin Değerini Giriniz"), "Text9", 1560, dividerTab);
    ui::OhmSign(this, "Image9", 5220, 1605, dividerTab);
    Command5 = button("Command5", QStringLiteral("Hesapla"), 240, 2160, 2400, 495, dividerTab);
    Command6 = button("Command6", QStringLiteral("Temizle"), 2760, 2160, 2400, 495, dividerTab);
    Text10 = inputRow("Label13", QStringLiteral("V2 Bulunan Gerilim"), "Text10", 2880, dividerTab, true);
    label("Label14", QStringLiteral("V"), 5250, 2910, 240, 255, dividerTab);
    Image2 = add<ui::PictureBox>("Image2", 5760, 480, 3720, 4680, dividerTab);
    drawDivider();

    Command2 = mainMenuReturn("Command2", 6960, 5640, 2760, 495);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text7, Text8, Text9})
        ui::NumericKeyFilter(box);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form8::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form8::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form8::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form8::Command6_Click);
    ui::ConnectCompanionOpener(mn_direnc, QStringLiteral("Form10"), 0);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::DefaultButtonPerTab(this, SSTab1, {{0, Command1, Command4}, {1, Command5, Command6}});
    // The mode renames the result (ohm or volt) and adds R4 and the supply:
    // a result of one mode never stands under the other's names.
    bridgeResults_ = new ui::Results(
        this, {.shown = {Text6}, .names = {Label4, Label5, Label6, OhmR4, VoltSupply, OhmResult, VoltResult}});
    dividerResults_ = new ui::Results(this, {.shown = {Text10}});
    setDefaultButton(Command1);
    setCancelButton(Command4);
}

// A caption on the left (two lines where it needs them) and its box on the
// right, on one row of a tab.
QLineEdit* Form8::inputRow(const char* labelName, const QString& caption, const char* boxName, int top, QWidget* tab,
                           bool result) {
    label(labelName, caption, 240, top + 30, 3060, 435, tab);
    return result ? resultBox(boxName, 3360, top, 1800, 315, tab) : textBox(boxName, 3360, top, 1800, 315, tab);
}

void Form8::Form_Load() {
    Option1->setChecked(true);
    SSTab1->setCurrentIndex(0);
    Command4->setToolTip(QStringLiteral("Hesabı Sil"));
    Command6->setToolTip(QStringLiteral("Hesabı Sil"));
    Text10->setToolTip(QStringLiteral("Sonuç = Volt"));
    Text5->setToolTip(QStringLiteral("Gerilimi Volt Cinsinden Giriniz"));
    Text7->setToolTip(QStringLiteral("Gerilimi Volt Cinsinden Giriniz"));
}

void Form8::Option1_Click() { showMode(false); }

void Form8::Option2_Click() { showMode(true); }

// R4 mode shows only R1 to R3 and an ohm result; voltage mode adds R4 and the
// supply voltage and shows the result in volts.
void Form8::showMode(bool voltage) {
    Label6->setText(voltage ? QStringLiteral("Gerilim Yazan Noktadaki Potansiyel Farkı")
                            : QStringLiteral("R4 Nolu Direncin Değeri"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Text4, Text5, OhmR4, VoltSupply, VoltResult})
        w->setVisible(voltage);
    OhmResult->setVisible(!voltage);
    Text6->setToolTip(voltage ? QStringLiteral("Sonuç = Volt") : QStringLiteral("Sonuç = Ohm"));
}

void Form8::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3, Text4, Text5}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        if (Option1->isChecked())
            ui::setIfChanged(Text6, ui::Txt(bridge::BalancingR4(ui::Num(Text1), ui::Num(Text2), ui::Num(Text3))));
        if (Option2->isChecked())
            ui::setIfChanged(Text6, ui::Txt(bridge::MidpointVoltage(ui::Num(Text1), ui::Num(Text2), ui::Num(Text3),
                                                                    ui::Num(Text4), ui::Num(Text5))));
    }, bridgeResults_);
}

void Form8::Command5_Click() {
    ui::Calculate({Text7, Text8, Text9}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        const double ratio = bridge::DividerRatio(ui::Num(Text8), ui::Num(Text9));
        ui::setIfChanged(Text10, ui::Txt(bridge::DividerOutput(ui::Num(Text7), ratio)));
    }, dividerResults_);
}

void Form8::Command4_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->setText(QString());
    bridgeResults_->clear();
}

void Form8::Command6_Click() {
    for (QLineEdit* box : {Text7, Text8, Text9})
        box->setText(QString());
    dividerResults_->clear();
}

void Form8::Command2_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

// The bridge: the supply at the top node, R1 over R2 on the left, R3 over R4
// on the right, the bottom node at ground, the voltage between the midpoints.
void Form8::drawBridge() {
    ui::PictureBox& p = *Image1;
    const int left = 720, right = 3000, top = 720, mid = 2280, bottom = 3840, centre = 1860;
    p.circle(centre, 360, 60);
    p.text(centre + 120, 180, QStringLiteral("V"));
    p.line(centre, 420, centre, top);
    p.line(left, top, right, top);
    p.resistor(left, top, left, mid);
    p.resistor(left, mid, left, bottom);
    p.resistor(right, top, right, mid);
    p.resistor(right, mid, right, bottom);
    p.text(left + 180, 1380, QStringLiteral("R1"));
    p.text(left + 180, 2940, QStringLiteral("R2"));
    p.text(right - 480, 1380, QStringLiteral("R3"));
    p.text(right - 480, 2940, QStringLiteral("R4"));
    p.line(left, bottom, right, bottom);
    p.line(centre, bottom, centre, 4140);
    p.line(centre - 240, 4140, centre + 240, 4140);
    p.line(centre - 150, 4230, centre + 150, 4230);
    p.line(centre - 60, 4320, centre + 60, 4320);
    p.circle(left, mid, 45, Qt::black, true);
    p.circle(right, mid, 45, Qt::black, true);
    p.line(left + 120, mid, right - 120, mid, Qt::gray);
    p.text(left + 150, mid + 30, QStringLiteral("-"));
    p.text(right - 270, mid + 30, QStringLiteral("+"));
    p.text(centre - 360, mid - 300, QStringLiteral("Gerilim"));
}

// The divider: V1 across R1 and R2 in series, R1 at the top, V2 across R2.
void Form8::drawDivider() {
    ui::PictureBox& p = *Image2;
    const int source = 600, chain = 2040, out = 3240, top = 720, mid = 2280, bottom = 3840;
    p.circle(source, top, 60);
    p.circle(source, bottom, 60);
    p.text(source - 120, top + 150, QStringLiteral("+"));
    p.text(source - 120, 2160, QStringLiteral("V1"));
    p.line(source + 60, top, chain, top);
    p.line(source + 60, bottom, chain, bottom);
    p.resistor(chain, top, chain, mid);
    p.resistor(chain, mid, chain, bottom);
    p.text(chain + 180, 1380, QStringLiteral("R1"));
    p.text(chain + 180, 2940, QStringLiteral("R2"));
    p.circle(chain, mid, 45, Qt::black, true);
    p.line(chain, mid, out - 60, mid);
    p.line(chain, bottom, out - 60, bottom);
    p.circle(out, mid, 60);
    p.circle(out, bottom, 60);
    p.text(out - 120, mid + 150, QStringLiteral("+"));
    p.text(out - 120, 2940, QStringLiteral("V2"));
}
