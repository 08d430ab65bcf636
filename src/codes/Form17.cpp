#include "codes/Form17.h"

#include "codes/capacitor_code.h"
#include "common/calc_error.h"
#include "common/number_format.h"
#include "codes/widgets/colour_band.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "codes/widgets/letter_case.h"
#include "ui/navigation.h"
#include "ui/painted_picture.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <QPainter>

KORVALIS_REGISTER_FORM(Form17);

namespace {

// An orange disc capacitor on two leads; the marking stands on the disc.
void paintDiscCapacitor(QPainter& p, const QRect& r) {
    const int d = r.width() - 2;
    p.setPen(QPen(QColor(150, 150, 150), 3));
    const int leadTop = d * 3 / 4;
    p.drawLine(r.left() + d / 3, leadTop, r.left() + d / 3, r.bottom());
    p.drawLine(r.left() + 2 * d / 3, leadTop, r.left() + 2 * d / 3, r.bottom());
    p.setPen(QPen(QColor(170, 80, 0), 1));
    p.setBrush(QColor(255, 140, 0));
    p.drawEllipse(QRect(r.left() + 1, r.top() + 1, d, d + d / 5));
}

} // namespace

Form17::Form17()
    : ui::Form(QStringLiteral("Form17"), QStringLiteral("Rakam ve Harf Kodu Bulunan Kondansatörleri Okuma"), 7785, 6525) {
    Label1 = label("Label1", QStringLiteral("Kondansatör Kodunu Giriniz"), 120, 120, 3255, 255);
    Text1 = textBox("Text1", 120, 405, 1575, 375);
    Text1->setMaxLength(3);
    Image2 = add<ui::ArrowPicture>("Image2", 1800, 420, 525, 360);
    Command11 = button("Command11", QStringLiteral("Not"), 2460, 405, 855, 375);

    Label7 = label("Label7", QStringLiteral("Kondansatörün Toleransını Seçiniz"), 120, 960, 4815, 255);
    Combo1 = combo("Combo1", 120, 1230, 1575, 315);
    Label8 = label("Label8", QStringLiteral("Kondansatörün Maksimum Çalışma Gerilimini Seçiniz"), 120, 1680, 4815, 255);
    Combo2 = combo("Combo2", 120, 1950, 1575, 315);
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 2520, 6255, 495);

    const int rowTop[] = {3240, 3660, 4080, 4500};
    Label2 = label("Label2", QStringLiteral("Kondansatörün Değeri"), 120, rowTop[0] + 60, 2055, 255);
    Label3 = label("Label3", QStringLiteral("Kondansatörün Değeri"), 120, rowTop[1] + 60, 2055, 255);
    Label4 = label("Label4", QStringLiteral("Kondansatörün Değeri"), 120, rowTop[2] + 60, 2055, 255);
    Label6 = label("Label6", QStringLiteral("Kondansatörün Değeri"), 120, rowTop[3] + 60, 2055, 255);
    Text2 = resultBox("Text2", 2280, rowTop[0], 3135, 375);
    Text3 = resultBox("Text3", 2280, rowTop[1], 3135, 375);
    Text4 = resultBox("Text4", 2280, rowTop[2], 3135, 375);
    Text5 = resultBox("Text5", 2280, rowTop[3], 3135, 375);
    Label9 = label("Label9", QStringLiteral("pF"), 5520, rowTop[0] + 60, 375, 255);
    Label10 = label("Label10", QStringLiteral("nF"), 5520, rowTop[1] + 60, 375, 255);
    Label13 = label("Label13", QStringLiteral("µF"), 5520, rowTop[2] + 60, 375, 255);
    Label14 = label("Label14", QStringLiteral("F"), 5520, rowTop[3] + 60, 375, 255);

    Label5 = label("Label5", QStringLiteral("Tolerans Değeri"), 120, 5040, 2055, 255);
    Text6 = resultBox("Text6", 2280, 4980, 1935, 375);
    Label15 = label("Label15", QStringLiteral("Maksimum Çalışma Gerilimi"), 120, 5385, 2055, 450);
    Text7 = resultBox("Text7", 2280, 5400, 1935, 375);
    Label16 = label("Label16", QStringLiteral("V"), 4320, 5460, 255, 255);
    Command5 = button("Command5", QStringLiteral("Tolerans'lı Değerleri Görmek İstiyorum"), 6000, 3240, 1665, 1635);

    Command2 = button("Command2", QStringLiteral("Not"), 4800, 4980, 2865, 375);
    Command3 = button("Command3", QStringLiteral("Temizle"), 4800, 5400, 2865, 375);
    Command4 = mainMenuReturn("Command4", 120, 5940, 7545, 495);

    // The drawing at the top right and the marking printed on it.
    Image1 = add<ui::PaintedPicture>("Image1", 6615, 120, 900, 1770);
    Image1->setPainter(paintDiscCapacitor);
    const QFont marking = ui::arialFont(8, true);
    Label17 = label("Label17", QString(), 6615, 225, 900, 255);
    Label11 = label("Label11", QString(), 6615, 450, 900, 255);
    Label12 = label("Label12", QString(), 6615, 675, 900, 255);
    for (ui::Label* l : {Label17, Label11, Label12}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(marking);
        l->setWordWrap(false);
    }

    std::vector<std::string> letters, codes;
    for (const auto& t : korvalis::CapacitorToleranceLetters())
        letters.push_back(t.letter);
    for (const auto& v : korvalis::CapacitorVoltageCodes())
        codes.push_back(v.code);
    ui::fillList(Combo1, letters);
    ui::fillList(Combo2, codes);

    connect(Command1, &QPushButton::clicked, this, &Form17::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form17::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form17::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form17::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form17::Command5_Click);
    connect(Command11, &QPushButton::clicked, this, &Form17::Command11_Click);
    setDefaultButton(Command1);
    setCancelButton(Command3);
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, true);
    // What a reading shows: the value boxes, the value code on the drawing
    // and the tolerance button that works on them.
    results_ = new ui::Results(this, {.shown = {Text2, Text3, Text4, Text5, Label11},
                                      .more = [this] { Command5->setEnabled(false); }});
}

void Form17::Form_Load() {
    Combo1->setCurrentIndex(5);
    Combo2->setCurrentIndex(4);
    Command2->setToolTip(QStringLiteral("Açıklama"));
    Command3->setToolTip(QStringLiteral("Hesabı Sil"));
    Command5->setEnabled(false);
}

void Form17::Timer1_Timer() {
    if (const auto row = ui::Chosen(Combo1)) {
        const auto& t = korvalis::CapacitorToleranceLetterAt(*row);
        ui::setIfChanged(Text6, QString::fromUtf8(t.text));
        ui::setIfChanged(Label12, QString::fromUtf8(t.letter));
    }
    if (const auto row = ui::Chosen(Combo2)) {
        const auto& v = korvalis::CapacitorVoltageCodeAt(*row);
        ui::setIfChanged(Text7, ui::Txt(v.volts));
        ui::setIfChanged(Label17, QString::fromUtf8(v.code));
    }
}

void Form17::Command1_Click() {
    using Kind = korvalis::CapacitorCodeReading::Kind;
    ui::SetLetterCaseKeepingCaret(Text1, ui::LetterCase::Lower);
    ui::Calculate({}, QStringLiteral("Hatalı Kondansatör Kodu"), [this] {
        const auto r = korvalis::ReadCapacitorCode(ui::s(Text1->text()), lastMarker_);
        if (r.kind == Kind::Refused)
            throw korvalis::CalcError("refused capacitor code");
        if (r.kind == Kind::Value) {
            const auto boxes = korvalis::CapacitanceBoxes(r.unit, r.valueText);
            ui::setIfChanged(Text2, ui::NumberInForce(boxes.pico));
            ui::setIfChanged(Text3, ui::NumberInForce(boxes.nano));
            ui::setIfChanged(Text4, ui::NumberInForce(boxes.micro));
            ui::setIfChanged(Text5, ui::NumberInForce(boxes.farad));
            if (!r.marker.empty())
                lastMarker_ = r.marker;
        } else {
            // A code that gives no value leaves no earlier value to work on.
            for (QLineEdit* box : {Text2, Text3, Text4, Text5})
                box->clear();
        }
        if (r.label)
            ui::setIfChanged(Label11, ui::q(*r.label));
        Command5->setEnabled(r.kind == Kind::Value);
    }, results_);
}

void Form17::Command5_Click() {
    ui::TryOrWarn(QStringLiteral("DEĞERİ GİRİNİZ..."), [&] {
        const auto& t = korvalis::CapacitorToleranceLetterAt(ui::ChosenRow(Combo1));
        const double picofarads = ui::Num(Text2);
        ui::ShowResult(ui::q(korvalis::CapacitorToleranceMessage(
            korvalis::CapacitorCodeToleranceFirstLine(ui::s(Text6->text())), picofarads, t.percentBelow,
            t.percentAbove)));
    });
}

void Form17::Command11_Click() {
    ui::ShowNote(QStringLiteral("Kod Girişi Yaparken;\nKodlama İçerisindeki harfler şu şekilde giriniz:\np\nn\n"
                                "µ yerine de . veya u\nŞeklinde Giriniz..."));
}

void Form17::Command2_Click() {
    ui::ShowNote(QStringLiteral(
        "Eğer Tek veya Çift Rakam Yazıp Başka Bir Şey Yazmıyorsa O Değeri PikoFarad Olarak Okunur"));
}

void Form17::Command3_Click() {
    for (QLineEdit* box : {Text1, Text6})
        box->clear();
    Label12->clear();
    results_->clear();
}

void Form17::Command4_Click() { ui::ReturnToMainMenu(this); }
