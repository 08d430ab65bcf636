/*
 * Collects the inputs for a small transformer design and hands the design's text results to the
 * results window Form4. Each row of caption, box and optional unit comes from inputRow, which
 * places the row either in the window or inside one of the two option frames. The "not known"
 * options write fixed defaults into the flux density, frequency and quality boxes and lock those
 * boxes. HESAPLA passes the nine box texts to trafo::Design and copies each returned string into
 * the Form4 box named by trafo::HandoffRows. Temizle empties every box and then restores the same
 * defaults.
 */
#include "power/Form3.h"

#include "power/Form4.h"
#include "power/transformer_design.h"
#include "ui/calculation.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form3);

namespace trafo = korvalis::trafo;

namespace {

// These defaults are kept as text because they are written straight into boxes that the user can
// otherwise edit.
const char* const kFluxDensity = "7000";
const char* const kFrequency = "50";
const char* const kQuality = "1.5";
// kLegWidth pre-fills Text10 in the constructor and again after Temizle, because ClearAllTextBoxes
// empties that box too.
const char* const kLegWidth = "3";

// This is the left edge of every input box in the window. Rows inside a frame sit 120 further
// left, because the frame's own coordinates start at its left edge.
constexpr int kBoxLeft = 5040;

} // namespace

Form3::Form3() : ui::Form(QStringLiteral("Form3"), QStringLiteral("TRANSFORMATÖR HESABI-DEĞERLERİ GİRİNİZ"), 7320, 7500) {
    QMenu* a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_gerilim = addItem(a, "mn_gerilim", QStringLiteral("Gerilim As ve Üs Katları Arası Dönüşümü Aç"));
    mn_güc = addItem(a, "mn_güc", QStringLiteral("Güç As ve Üs Katları Arası Dönüşümü Aç "));
    QMenu* b = addMenu("b", QStringLiteral("Birim'ler Arası Çeviriyi Aç"));
    mn_uzunluk = addItem(b, "mn_uzunluk", QStringLiteral("Uzunluk Ölçümleri Çevirisini Aç"));
    mn_Akı = addItem(b, "mn_Akı", QStringLiteral("Manyetik Akı Yoğunluğu Birimleri Arasında Dönüşümü Aç"));

    Text1 = inputRow("Label1", QStringLiteral("Sekonder'de Olması İstenen Güç'ü Giriniz"), "Text1", "Label11",
                     QStringLiteral("W"), 120, 255);
    Text2 = inputRow("Label2", QStringLiteral("Primer Gerilimini Giriniz"), "Text2", "Label12", QStringLiteral("V"),
                     540, 255);
    Text3 = inputRow("Label3", QStringLiteral("Sekonderden İstenen Gerilimi Giriniz"), "Text3", "Label13",
                     QStringLiteral("V"), 960, 255);

    Frame1 = frame("Frame1", QStringLiteral("Manyetik Akı Yoğunluğu"), 120, 1380, 7080, 1800);
    Option1 = option("Option1", QStringLiteral("Kullandığım Sac'ın Manyetik Akı Yoğunluğunu(B) Bilmiyorum"), 150, 270,
                     6780, 255, Frame1);
    Option2 = option("Option2", QStringLiteral("Kullandığım Sac'ın Manyetik Akı Yoğunluğunu(B) Biliyorum"), 150, 570,
                     6780, 255, Frame1);
    Text4 = inputRow("Label4", QStringLiteral("Sac'ın Manyetik Akı Yoğunluğunu Giriniz"), "Text4", "Label14",
                     QStringLiteral("Gauss"), 960, 255, Frame1);
    Text5 = inputRow("Label5", QStringLiteral("Şebeke(Çalışma) Frekansını Giriniz"), "Text5", "Label15",
                     QStringLiteral("Hz"), 1380, 255, Frame1);

    Text6 = inputRow("Label6", QStringLiteral("Transformatörden İstenen Verimi Tam Sayı Değeri Olarak Giriniz(%) "),
                     "Text6", "Label16", QString(), 3300, 420);
    Frame2 = frame("Frame2", QStringLiteral("Sac'ın Kalite Kat Sayısı"), 120, 3840, 7080, 1380);
    Option3 = option("Option3", QStringLiteral("Sac'ın Kalite Kat Saysını(c) Bilmiyorum"), 150, 270, 6780, 255, Frame2);
    Option4 = option("Option4", QStringLiteral("Sac'ın Kalite Kat Saysını(c) Biliyorum"), 150, 570, 6780, 255, Frame2);
    Text7 = inputRow("Label7", QStringLiteral("Sac'ın Kalite Kat Sayısnı Giriniz"), "Text7", "Label17", QString(), 960,
                     255, Frame2);
    Text8 = inputRow("Label8", QStringLiteral("Bobinden Geçmesi İstenen Akım Yoğunluğunu(J) Değerini Giriniz "), "Text8",
                     "Label18", QString(), 5340, 420);
    Text10 = inputRow("Label10", QStringLiteral("Nüve Orta Alan \"a\" Uzunluğunu Giriniz"), "Text10", "Label20",
                      QStringLiteral("cm"), 5940, 255);

    Command1 = button("Command1", QStringLiteral("HESAPLA"), 120, 6420, 3480, 495);
    Command4 = button("Command4", QStringLiteral("Temizle"), 3720, 6420, 3480, 495);
    Command3 = button("Command3", QStringLiteral("Akım Yoğunluğu Bölümünü Aç"), 120, 6960, 3480, 495);
    Command2 = mainMenuReturn("Command2", 3720, 6960, 3480, 495);

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text7, Text8, Text10})
        ui::NumericKeyFilter(box);
    ui::DigitKeyFilter(Text6);
    Text6->setMaxLength(3);
    Text8->setMaxLength(1);
    Text10->setText(QString::fromLatin1(kLegWidth));

    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    // Command3 opens the companion Form25 instead of running a handler of this window.
    ui::ConnectCompanionOpener(Command3, QStringLiteral("Form25"), 0);
    connect(Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    ui::ConnectCompanionOpener(mn_gerilim, QStringLiteral("Form10"), 4);
    ui::ConnectCompanionOpener(mn_güc, QStringLiteral("Form10"), 5);
    ui::ConnectCompanionOpener(mn_uzunluk, QStringLiteral("Form12"), 0);
    ui::ConnectCompanionOpener(mn_Akı, QStringLiteral("Form12"), 5);
    // A design that succeeds shows its results window.
    ui::RecordTarget(QStringLiteral("Form4"), Command1);
    setDefaultButton(Command1);
    // Escape runs Command4 (Temizle), the same handler as clicking the button.
    setCancelButton(Command4);
}

QLineEdit* Form3::inputRow(const char* labelName, const QString& caption, const char* boxName, const char* unitName,
                           const QString& unit, int top, int captionHeight, QWidget* parent) {
    // For a window row at top 120 with caption height 255, the caption goes to left 120, top 150
    // and width 4740; the box to 5040; the unit to 6420. Inside a frame, the caption starts at 30
    // and the box at 4920. A taller caption, as in the 420-high rows at 3300 and 5340, is raised
    // 45 instead of lowered 30. The unit label is made only when unit text is given.
    const int left = parent ? 30 : 120;  // a frame's rows line up with the window's
    label(labelName, caption, left, top + (captionHeight > 255 ? -45 : 30), kBoxLeft - 180 - left, captionHeight, parent);
    QLineEdit* box = textBox(boxName, kBoxLeft - (parent ? 120 : 0), top, 1320, 315, parent);
    if (!unit.isEmpty())
        label(unitName, unit, kBoxLeft + 1380 - (parent ? 120 : 0), top + 30, 720, 255, parent);
    return box;
}

void Form3::Form_Load() {
    Command4->setToolTip(QStringLiteral("Girilen Değerleri Siler"));
    // Checking these options runs Option1_Click and Option3_Click through the toggled connections.
    // The flux density, frequency and quality boxes therefore open filled with defaults and
    // disabled.
    Option1->setChecked(true);
    Option3->setChecked(true);
    Text1->setFocus();
}

// The defaults overwrite whatever the user typed. Disabling the boxes makes the design always use
// these values while this option stays chosen.
void Form3::Option1_Click() {
    Text4->setText(QString::fromLatin1(kFluxDensity));
    Text5->setText(QString::fromLatin1(kFrequency));
    Text4->setEnabled(false);
    Text5->setEnabled(false);
}

// Nothing is cleared here, so the defaults just written stay in place as editable starting values.
void Form3::Option2_Click() {
    Text4->setEnabled(true);
    Text5->setEnabled(true);
}

void Form3::Option3_Click() {
    // Of the defaults, only this one holds a decimal point, and only this one goes through
    // ui::InForce before it is shown.
    Text7->setText(ui::InForce(QString::fromLatin1(kQuality)));
    Text7->setEnabled(false);
}

void Form3::Option4_Click() { Text7->setEnabled(true); }

void Form3::Command1_Click() {
    // trafo::Design returns one string per handoff row. The loop below writes each string, in
    // order, into the Form4 box that trafo::HandoffRows names at the same index.
    std::array<std::string, trafo::kHandoffRows> texts;
    // A results window never opened holds no design to take back.
    ui::Results* shown =
        ui::Registry::isLoaded(QStringLiteral("Form4")) ? ui::form<Form4>()->designResults : nullptr;
    // All nine boxes are checked, including the disabled ones that hold defaults. The design
    // therefore always sees the values currently shown.
    const bool ok = ui::Calculate(
        {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10}, QStringLiteral("DEĞERLERİ GİRİNİZ..."),
        [&] {
            auto t = [](const QLineEdit* b) { return ui::s(b->text()); };
            texts = trafo::Design(
                {t(Text1), t(Text2), t(Text3), t(Text4), t(Text5), t(Text6), t(Text7), t(Text8), t(Text10)});
        },
        shown);
    if (!ok)
        return;  // a failed design does not bring the results window up
    // Form4 is opened only after a successful design. If it was closed, it is loaded here and then
    // filled.
    ui::Form* results = ui::OpenAsCompanion(QStringLiteral("Form4"));
    for (int k = 0; k < trafo::kHandoffRows; ++k) {
        auto* box = results->control<QLineEdit>(QString::fromLatin1(trafo::HandoffRows()[k].box));
        ui::setIfChanged(box, ui::q(texts[k]));
    }
}

// ClearAllTextBoxes also empties the defaulted boxes and Text10. The loop and the last line put
// those values back.
void Form3::Command4_Click() {
    ui::ClearAllTextBoxes(this);
    // The defaults come back also when their options are already selected,
    // which selecting them again would not do.
    for (auto [option, handler] : {std::pair{Option1, &Form3::Option1_Click}, std::pair{Option3, &Form3::Option3_Click}}) {
        if (option->isChecked())
            (this->*handler)();
        else
            option->setChecked(true);
    }
    Text10->setText(QString::fromLatin1(kLegWidth));
}

void Form3::Command2_Click() {
    // The results window stays open with its results.
    ui::ReturnToMainMenu(this, {QStringLiteral("Form10"), QStringLiteral("Form12"), QStringLiteral("Form25")});
}
