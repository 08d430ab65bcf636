/*
 * Builds the cable-trench window and computes trench excavation volumes. Option1 lets the user
 * type the widths and depth. Option2 starts Timer1, whose ticks copy the chosen standard type's
 * widths and depth, with the road allowance, into the boxes. Command1 computes the volume of one
 * metre and of the whole length from Text1 to Text4 into Text5 and Text6. Command2 restores the
 * default dimensions and clears the results, and Command3 returns to the main menu.
 */
#include "network/Form57.h"

#include "network/cable_trench.h"
#include "network/widgets/trench_drawing.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form57);

namespace trench = korvalis::trench;

Form57::Form57() : ui::Form(QStringLiteral("Form57"), QStringLiteral("Kanal  Hesaplama"), 18705, 11640) {
    setFont(ui::arialFont(8.25));
    a = addMenu("a", QStringLiteral("Birimler Arası Çevirimi Aç"));
    mn_uzunluk = addItem(a, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_hacim = addItem(a, "mn_hacim", QStringLiteral("Hacim Ölçümleri Çevirisini Aç"));

    Frame1 = frame("Frame1", QStringLiteral("Hesaplama Türünü Seçiniz"), 120, 120, 6735, 735);
    Option1 = option("Option1", QStringLiteral("Kanal Boyutlarını  Biliyorum"), 120, 300, 2535, 210, Frame1);
    Option2 = option("Option2", QStringLiteral("Hazır Kablo Kanalı Seçmek İstiyorum"), 3120, 300, 3375, 255, Frame1);
    Frame2 = frame("Frame2", QStringLiteral("Kanalın Açılacağı Ortam"), 6960, 120, 11655, 735);
    Option3 = option("Option3", QStringLiteral("Kaldırım ve Diğer Ortamlar"), 2520, 240, 2535, 285, Frame2);
    Option4 = option("Option4", QStringLiteral("Normal Yol Geçisi ve Yola Parelel Kanallar"), 6480, 240, 3735, 285,
                     Frame2);
    Label13 = label("Label13", QStringLiteral("Kanal Tipini Seçiniz"), 120, 1170, 1575, 255);
    // Wider than the boxes below it so the longest type stands whole in the bold font.
    Combo1 = combo("Combo1", 120, 1440, 3375, 405);
    Combo1->setFont(ui::arialFont(12, true));
    std::vector<std::string> texts;
    for (const trench::TrenchType& t : trench::StandardTrenchTypes())
        texts.push_back(t.text);
    ui::fillList(Combo1, texts);

    // One caption, box and unit line of the input column; result picks a read-only result box
    // instead of an input box.
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        int top;
        const char* unitName;
        const char* unit;
        bool result;
    };
    // Each box sits 285 below its caption and its unit 330 below. The four inputs come first and
    // the two results last, which fixes their indices in boxes.
    const Row rows[] = {
        {"Label1", "Kanalın Alt Genişliğini Giriniz", "Text1", 2160, "Label2", "cm", false},
        {"Label3", "Kanalın Üst Genişliğini Giriniz", "Text2", 3120, "Label4", "cm", false},
        {"Label5", "Kanalın Yüksekliğini Giriniz", "Text3", 4080, "Label6", "cm", false},
        {"Label7", "Kanalın Uzunluğunu Giriniz", "Text4", 5040, "Label8", "m", false},
        {"Label10", "1 Metre Kanalın Hacmi", "Text5", 7080, "Label9", "m³", true},
        {"Label12", "Toplam Kanalın Hacmi", "Text6", 8040, "Label11", "m³", true},
    };
    // Filled in row order so that the assignment below can name Text1 to Text6 by index;
    // reordering rows changes which box each name holds.
    QLineEdit* boxes[6];
    int i = 0;
    for (const Row& r : rows) {
        label(r.label, QString::fromUtf8(r.caption), 120, r.top, 2655, 255);
        boxes[i++] = r.result ? resultBox(r.box, 120, r.top + 285, 2895, 375) : textBox(r.box, 120, r.top + 285, 2895, 375);
        label(r.unitName, QString::fromUtf8(r.unit), 3120, r.top + 330, 300, 255);
    }
    Text1 = boxes[0], Text2 = boxes[1], Text3 = boxes[2], Text4 = boxes[3], Text5 = boxes[4], Text6 = boxes[5];
    // The defaults are the widths and depth of the first standard type (40, 60, 80 cm), the same
    // values Command2 restores.
    Text1->setText(QStringLiteral("40"));
    Text2->setText(QStringLiteral("60"));
    Text3->setText(QStringLiteral("80"));
    Text4->setText(QStringLiteral("1"));
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        ui::NumericKeyFilter(box);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 6000, 6855, 735);
    Command2 = button("Command2", QStringLiteral("Temizle"), 120, 10680, 3375, 855);
    Command3 = mainMenuReturn("Command3", 3600, 10680, 3375, 855, QString());

    Image1 = add<ui::PaintedPicture>("Image1", 3600, 1920, 3315, 3810);
    Image1->setPainter(network::PaintTrenchSketch);
    // One drawing per standard type, named Image2 onwards, all stacked at the same place and each
    // sized from its type's pixel size. The painter keeps a reference into the static list that
    // StandardTrenchTypes returns. The loop reads the list by TypeImages' index, so the list must
    // hold at least that many types.
    for (size_t t = 0; t < TypeImages.size(); ++t) {
        const trench::TrenchType& type = trench::StandardTrenchTypes()[t];
        const QByteArray name = "Image" + QByteArray::number(int(t) + 2);
        TypeImages[t] = add<ui::PaintedPicture>(name.constData(), 7080, 960, ui::toTwips(type.pixelWidth),
                                                ui::toTwips(type.pixelHeight));
        TypeImages[t]->setPainter([&type](QPainter& g, const QRect& r) { network::PaintTrenchType(g, r, type); });
    }

    // Chains the tab stops in the order listed: each widget passes focus to the next.
    QWidget* order[] = {Combo1, Text1, Text2, Text3, Text4, Command1, Text5, Text6,
                        Command2, Command3, Option3, Option4, Option1, Option2};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    // toggled fires on both check and uncheck; only the newly checked button runs its handler, so
    // one switch runs one handler.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form57::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form57::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form57::Command3_Click);
    // Both menu items open Form12, each with its own argument.
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_hacim, QStringLiteral("Form12"), 2);
    setDefaultButton(Command1);
    setCancelButton(Command2);

    // Polls Timer1_Timer; it stays off until Option2_Click enables it.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    // Keeps the two result boxes so that Calculate can fill them and Command2 can clear them.
    results_ = new ui::Results(this, {.shown = {Text5, Text6}});
}

void Form57::Form_Load() {
    const std::pair<QLineEdit*, const char*> tips[] = {
        {Text1, "Kanalın Taban Genişliğini Santimetre Cinsinden Giriniz"},
        {Text2, "Kanalın Tavan Genişliğini Santimetre Cinsinden Giriniz"},
        {Text3, "Kanalın Yüksekliğini Santimetre Cinsinden Giriniz"},
        {Text4, "Kanalın Uzunluğunu Metre Cinsinden Giriniz"},
        {Text5, "Girilen Değerlere Göre 1 Metre Kanalın Metreküp Cinsinden Hacmi"},
        {Text6, "Girilen Değerlere Göre Toplam Uzunluğa Göre Kanalın Metreküp Cinsinden Hacmi"},
    };
    for (const auto& [box, tip] : tips)
        box->setToolTip(QString::fromUtf8(tip));
    // When this changes the button's state, Option1_Click runs through the toggled connection, so
    // the window opens in typed-dimension mode with the timer stopped.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Combo1->setCurrentIndex(0);
}

// Typed mode: hides the type list, the environment frame and every type drawing, stops the ticks
// and unlocks the three dimension boxes.
void Form57::Option1_Click() {
    Combo1->setVisible(false);
    Label13->setVisible(false);
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setEnabled(true);
    Frame2->setVisible(false);
    Timer1->setEnabled(false);
    for (ui::PaintedPicture* image : TypeImages)
        image->setVisible(false);
}

// Standard-type mode locks the three dimension boxes, so only the ticks fill them; the length box
// stays editable. No drawing is shown here; the next tick shows the chosen one.
void Form57::Option2_Click() {
    Combo1->setVisible(true);
    Label13->setVisible(true);
    Frame2->setVisible(true);
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setEnabled(false);
    Timer1->setEnabled(true);
}

// Writes the selected type's dimensions and shows its drawing; a tick whose
// choices did not change writes nothing.
void Form57::Timer1_Timer() {
    // The two options share a frame, so at most one is checked; with neither checked, ExtraDepth
    // keeps its last value. For example, Tip 2-A with Option4 writes 110 + 20 = 130 to Text3.
    if (Option3->isChecked())
        ExtraDepth = 0;
    if (Option4->isChecked())
        ExtraDepth = trench::kRoadExtraDepth;
    // With no position chosen, the tick returns before touching the boxes or the drawings.
    const std::optional<int> p = ui::Chosen(Combo1);
    if (!p)
        return;
    const trench::TrenchType& type = trench::TypeAt(*p);
    ui::setIfChanged(Text1, ui::Txt(type.bottomWidth));
    ui::setIfChanged(Text2, ui::Txt(type.topWidth));
    ui::setIfChanged(Text3, ui::Txt(trench::DepthOf(type, ExtraDepth)));
    // Shows only the drawing at the chosen position and hides all the others.
    for (size_t t = 0; t < TypeImages.size(); ++t)
        ui::setVisibleIfChanged(TypeImages[t], int(t) == *p);
}

void Form57::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3, Text4}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // In the standard-type mode the boxes may still hold what the last
        // tick wrote for an earlier choice: the volumes must belong to the
        // type shown.
        if (Option2->isChecked())
            Timer1_Timer();
        // Example with the defaults: (0.4 + 0.6) / 2 × 0.8 = 0.4 m³ per metre, and a length of 1 m
        // gives 0.4 m³ in total.
        const double perMetre = trench::VolumePerMetre(ui::Num(Text1), ui::Num(Text2), ui::Num(Text3));
        ui::setIfChanged(Text5, ui::Txt(perMetre));
        ui::setIfChanged(Text6, ui::Txt(trench::Volume(ui::Num(Text4), perMetre)));
    }, results_);
}

// Leaves the options and the type choice as they are; in standard-type mode the next tick rewrites
// any of Text1 to Text3 that differ from the chosen type.
void Form57::Command2_Click() {
    const std::pair<QLineEdit*, const char*> boxes[] = {{Text1, "40"}, {Text2, "60"}, {Text3, "80"}, {Text4, "1"}};
    for (const auto& [box, text] : boxes)
        box->setText(QString::fromLatin1(text));
    results_->clear();
}

// Hides itself before the main menu shows; a converter opened from here stays open.
void Form57::Command3_Click() {
    hide();
    ui::ReturnToMainMenu(this);
}
