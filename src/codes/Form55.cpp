/*
 * Decodes an SMD resistor code of up to four characters. Hesapla upper-cases the input and reads
 * it with ReadSmdCode. It then shows the value in Ω, kΩ and MΩ with any tolerance, and prints the
 * code on a painted chip. The decoded tolerance is kept in tolerance_, which both enables the
 * range button and feeds its message. The Results group lists the boxes and chip label a decoding
 * writes and carries a step that disables the range button again.
 */
#include "codes/Form55.h"

#include "codes/smd_code.h"
#include "common/calc_error.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "codes/widgets/letter_case.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/registry.h"

#include <QPainter>

KORVALIS_REGISTER_FORM(Form55);

namespace {

// A dark chip body with tinned ends.
void paintChip(QPainter& p, const QRect& r) {
    // Each tinned end is a seventh of the width, so a 140-wide picture has 20-pixel ends and a
    // 100-pixel dark body. The light strip is drawn across the full width first, inset 4 at top
    // and bottom, and the body covers its middle.
    const int end = r.width() / 7;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(r.adjusted(0, 4, 0, -4));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(r.adjusted(end, 0, -end, 0));
}

} // namespace

Form55::Form55() : ui::Form(QStringLiteral("Form55"), QStringLiteral("SMD Direnç Okuma"), 6045, 4860) {
    Label1 = label("Label1", QStringLiteral("SMD Direnç Kodunu Giriniz"), 120, 315, 2655, 255);
    Text1 = textBox("Text1", 120, 555, 2055, 375);
    Text1->setMaxLength(4);
    Image4 = add<ui::PaintedPicture>("Image4", 3960, 120, 1830, 915);
    Image4->setPainter(paintChip);
    // The label lies over Image4's dark body, so the code is written in bold white on it.
    Label6 = label("Label6", QString(), 4425, 330, 885, 495);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(ui::arialFont(14, true));
    ui::setForeColor(Label6, Qt::white);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 1200, 5775, 615);

    Label2 = label("Label2", QStringLiteral("SMD Direncin Değeri"), 120, 2100, 1455, 450);
    Label3 = label("Label3", QStringLiteral("SMD Direncin Değeri"), 120, 2580, 1455, 450);
    Label4 = label("Label4", QStringLiteral("SMD Direncin Değeri"), 120, 3060, 1455, 450);
    Text2 = resultBox("Text2", 1680, 2040, 3735, 375);
    Text3 = resultBox("Text3", 1680, 2520, 3735, 375);
    Text4 = resultBox("Text4", 1680, 3000, 3735, 375);
    Image1 = label("Image1", QStringLiteral("Ω"), 5520, 2100, 180, 225);
    Image2 = label("Image2", QStringLiteral("kΩ"), 5520, 2580, 315, 225);
    Image3 = label("Image3", QStringLiteral("MΩ"), 5520, 3060, 405, 225);
    Label5 = label("Label5", QStringLiteral("Tolerans Değeri"), 120, 3540, 1455, 255);
    Text5 = resultBox("Text5", 1680, 3480, 1335, 375);
    Command4 = button("Command4", QStringLiteral("Toleranslı Değerleri Görmek İstiyorum"), 3120, 3480, 2775, 495);
    Command2 = button("Command2", QStringLiteral("Temizle"), 120, 4080, 2895, 615);
    Command3 = mainMenuReturn("Command3", 3120, 4080, 2775, 615, QString());

    connect(Command1, &QPushButton::clicked, this, &Form55::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form55::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form55::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form55::Command4_Click);
    setDefaultButton(Command1);
    setCancelButton(Command2);
    // What a decoding shows: the value and tolerance boxes, the code on the
    // chip and the range button that works on them.
    results_ = new ui::Results(this, {.shown = {Text2, Text3, Text4, Text5, Label6},
                                      .more = [this] { Command4->setEnabled(false); }});
}

void Form55::Form_Load() { Command4->setEnabled(false); }

void Form55::Command1_Click() {
    // Upper-casing comes first, so both the decoding and the chip label get the upper-case code.
    ui::SetLetterCaseKeepingCaret(Text1, ui::LetterCase::Upper);
    ui::Calculate({}, QStringLiteral("Hatalı SMD Direnç Kodu"), [this] {
        const korvalis::SmdReading r = korvalis::ReadSmdCode(ui::s(Text1->text()));
        // A refused code throws before any box is written.
        if (r.kind == korvalis::SmdReading::Kind::Refused)
            throw korvalis::CalcError("refused SMD code");
        ui::setIfChanged(Text2, ui::NumberInForce(r.valueText));
        ui::setIfChanged(Text3, ui::q(korvalis::SmdKiloText(r.ohms)));
        ui::setIfChanged(Text4, ui::q(korvalis::SmdMegaText(r.ohms)));
        // The range button follows this decoding: it works only on a code that has a tolerance.
        tolerance_ = r.tolerancePercent;
        ui::setIfChanged(Text5, tolerance_ ? ui::q(korvalis::SmdToleranceText(*tolerance_)) : QString());
        Command4->setEnabled(tolerance_.has_value());
        ui::setIfChanged(Label6, Text1->text());
    }, results_);
}

void Form55::Command4_Click() {
    ui::TryOrWarn(QStringLiteral("HESAPLAMA YAPINIZ ÖNCE..."), [&] {
        // Guards against a code decoded without a tolerance, or before any decoding.
        if (!tolerance_)
            throw korvalis::CalcError("no tolerance");
        // Takes the ohm value from Text2 and the tolerance text from Text5, both written by the
        // last decoding.
        ui::ShowResult(ui::q(korvalis::SmdToleranceMessage(ui::s(Text5->text()), ui::Num(Text2), *tolerance_)));
    });
}

void Form55::Command2_Click() {
    Text1->clear();
    // The Results group was given a step that disables Command4, along with the boxes and chip
    // label it covers.
    results_->clear();
}

void Form55::Command3_Click() { ui::ReturnToMainMenu(this); }
