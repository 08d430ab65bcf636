/*
 * Builds the window that computes a conductor's resistance at a chosen temperature from its
 * resistance at 20 °C and its material. The constructor lays out the two input boxes, the material
 * list, the "Not" button with the arrow that points at it, and the result box. Form_Load then
 * preselects copper. Command1_Click hands both input boxes and a warning text to ui::Calculate,
 * looks up the chosen material's temperature coefficients and writes the result into Text3.
 * Command5 empties the inputs and has results_ clear Text3.
 */
#include "converters/Form28.h"

#include "converters/conductor_materials.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

#include <QPainter>
#include <QPixmap>

KORVALIS_REGISTER_FORM(Form28);

namespace {

// The blue arrow that points at the "Not" button.
QPixmap blueArrow(int width, int height) {
    // Filling with transparent first means only the polygon shows over the form's background.
    QPixmap p(width, height);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    // For a 100 by 50 pixel arrow: mid 25, shaft half-thickness 10 and head length 40. The shaft
    // then spans y 15 to 35 from x 2 to 60, and the tip sits at (98, 25).
    const int mid = height / 2;
    const int shaft = height / 5;
    const int head = width * 2 / 5;
    // Seven points, starting at the shaft's upper left corner and running clockwise through the
    // head, each kept 2 pixels inside the left, top, right and bottom edges.
    const QPolygon arrow({QPoint(2, mid - shaft), QPoint(width - head, mid - shaft), QPoint(width - head, 2),
                          QPoint(width - 2, mid), QPoint(width - head, height - 2),
                          QPoint(width - head, mid + shaft), QPoint(2, mid + shaft)});
    painter.drawPolygon(arrow);
    return p;
}

} // namespace

Form28::Form28()
    : ui::Form(QStringLiteral("Form28"), QStringLiteral("İletkenlerin Direnç Değerlerinin Sıcaklıkla Değişimi"), 9630, 3030) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    Mn_Dir = addItem(a, "Mn_Dir", QStringLiteral("Direnç As ve Üs Katları Arası Dönüşümü Aç"));
    // The menu item opens Form10 beside this window on its tab 0.
    ui::ConnectCompanionOpener(Mn_Dir, QStringLiteral("Form10"), 0);

    Label1 = label("Label1", QStringLiteral("Direnç Değerini Giriniz"), 120, 120, 2535, 435);
    Text1 = textBox("Text1", 120, 600, 2295, 375);
    Image3 = ui::OhmSign(this, "Image3", 2460, 675);
    Label2 = label("Label2", QStringLiteral("Hangi Sıcaklıktaki Direnç Değeri Hesaplanacaksa Sıcaklığı Giriniz"), 2880,
                   120, 3015, 435);
    Text2 = textBox("Text2", 2880, 600, 2295, 375);
    Label6 = label("Label6", QStringLiteral("°C"), 5235, 660, 375, 255);
    Label4 = label("Label4", QStringLiteral("İletkenin Cinsini Seçiniz"), 5760, 120, 3735, 435);
    Combo1 = combo("Combo1", 5760, 600, 3735, 375);
    ui::fillList(Combo1, korvalis::ConductorMaterialList());

    Image1 = add<QLabel>("Image1", 7200, 1080, 840, 375);
    // The pixmap is drawn at the converted size of the same 840 by 375 given to Image1, so the
    // arrow fills the label.
    Image1->setPixmap(blueArrow(ui::tw(840), ui::tw(375)));
    Command2 = button("Command2", QStringLiteral("Not"), 8160, 1080, 1335, 375);

    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 1560, 9375, 495);

    Label3 = label("Label3", QStringLiteral("Hesaplanan Direnç Değeri"), 120, 2220, 3255, 255);
    Text3 = resultBox("Text3", 120, 2520, 3735, 375);
    Image2 = ui::OhmSign(this, "Image2", 3900, 2595);
    Command5 = button("Command5", QStringLiteral("Temizle"), 4440, 2400, 2295, 495);
    // Command3 and Command4 occupy the same rectangle and are handed to setTwoModeButtons
    // together.
    Command3 = mainMenuReturn("Command3", 6960, 2400, 2535, 495);
    Command4 = sectionClose("Command4", 6960, 2400, 2535, 495);
    setTwoModeButtons(Command3, Command4);

    // Only the two inputs get the numeric key filter; Text3 is a result box.
    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    connect(Command1, &QPushButton::clicked, this, &Form28::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form28::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form28::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form28::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form28::Command5_Click);
    setDefaultButton(Command1);
    // results_ manages Text3, the only box it clears.
    results_ = new ui::Results(this, {.shown = {Text3}});
}

void Form28::Form_Load() {
    // Until the user picks another material, copper's coefficients are used.
    Combo1->setCurrentIndex(korvalis::kCopperMaterialIndex);
    Command5->setToolTip(QStringLiteral("Hesabı Sil"));
}

void Form28::Command1_Click() {
    ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ VE İLETKENİN CİNSİNİ SEÇİNİZ..."), [&] {
        const double t = ui::Num(Text2);
        // With no material selected there is nothing to compute and nothing to say.
        const std::optional<int> material = ui::Chosen(Combo1);
        if (!material)
            return;
        // The coefficients are looked up only after a material index is known; r20 is the entered
        // resistance taken as the value at 20 °C.
        const korvalis::TemperatureCoefficients coefficients = korvalis::TemperatureCoefficientTable(*material);
        const double r20 = ui::Num(Text1);
        ui::setIfChanged(Text3, ui::Txt(korvalis::ResistanceAtTemperature(r20, t, coefficients)));
    }, results_);
}

void Form28::Command2_Click() {
    ui::ShowNote(QStringLiteral("Bu Programda İletkenlerin Referans Sıcaklık Katsayıları Oda Sıcaklığı Yani 20 Santigrad "
                                "Dereceki Değerleri Kullanılmıştır.\nYani Hesapladığınız Direnç 20 Santigrad Dereceden "
                                "Sizin Belirlediğiniz Sıcaklığa Göre Direnç Değişimini Hesaplamaktadır..."));
}

// Form10 is named because it is the window this one's menu opens as a companion.
void Form28::Command3_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }

void Form28::Command4_Click() { ui::CloseCompanion(this); }

void Form28::Command5_Click() {
    // Only the inputs are emptied here, and the material choice stays as it is.
    for (QLineEdit* box : {Text1, Text2})
        ui::setIfChanged(box, QString());
    results_->clear();
}

