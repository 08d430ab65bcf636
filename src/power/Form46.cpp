/*
 * Shows the motor starting equipment listed in a catalogue. The constructor lays out a brand
 * choice, a motor power list and two result frames: direct-on-line starting in Frame4, and
 * star-delta starting in Frame3 with three contactor frames inside it. No signal of the options or
 * the list is connected here. Instead, Timer1, which Form_Load switches on, calls Timer1_Timer on
 * each tick, and that hands the checked brand to showRow. showRow looks up the row for that brand
 * and the chosen power, writes its fifteen texts into the boxes, and hides Frame3 when the row has
 * no star-delta part.
 */
#include "power/Form46.h"

#include "power/starting_equipment.h"
#include "power/widgets/two_line_box.h"
#include "ui/dialogs.h"
#include "ui/navigation.h"
#include "ui/polling_timer.h"
#include "ui/registry.h"

#include <optional>

KORVALIS_REGISTER_FORM(Form46);

namespace starting = korvalis::starting;

namespace {

// A labelled row of a result frame: caption, box, unit.
struct ResultRow {
    const char* label;
    const char* caption;
    const char* box;
    const char* unitLabel;  // nullptr: no unit
    const char* unit;
    // Twips from the top of the parent frame; the rows helper in the constructor works out the
    // caption and box positions from it.
    int top;
};

} // namespace

Form46::Form46()
    : ui::Form(QStringLiteral("Form46"), QStringLiteral("Motorlarda Yolverme Donanımları Seçim Bölümü"), 7815, 9735) {
    Frame1 = frame("Frame1", QStringLiteral("Marka Seçimi"), 120, 120, 7575, 735);
    Option3 = option("Option3", QStringLiteral("SIEMENS "), 240, 330, 1695, 285, Frame1);
    Option4 = option("Option4", QStringLiteral("TELEMEKANİK "), 2040, 330, 1935, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("MOELLER "), 4080, 330, 1695, 285, Frame1);
    Option1 = option("Option1", QStringLiteral("HYUNDAI"), 5880, 330, 1575, 285, Frame1);
    label("Label1", QStringLiteral("Motor Gücünü Seçiniz"), 120, 1005, 2175, 255);
    Combo1 = combo("Combo1", 2400, 960, 1455, 345);
    label("Label2", QStringLiteral("kW"), 3960, 1005, 495, 255);
    ui::fillList(Combo1, starting::MotorPowerList());

    Frame2 = frame("Frame2", QStringLiteral("Sonuçlar"), 120, 1440, 7575, 7500);
    Frame4 = frame("Frame4", QStringLiteral("Direk Yolverme"), 120, 240, 3255, 7140, Frame2);
    Frame3 = frame("Frame3", QStringLiteral("Yıldız / Üçgen Yolverme"), 3480, 240, 3975, 7140, Frame2);

    // Lays out ResultRows in a parent frame. A box at left 120 gets its caption above it, with the
    // box 255 twips lower: Text2 at 1380 sits at 1635. Any other left puts a 1290-wide caption
    // beside the box, 45 twips lower than the box, leaving room before a box at 1440 or 1560.
    auto rows = [this](QWidget* parent, int boxLeft, int boxWidth, std::initializer_list<ResultRow> list) {
        for (const ResultRow& r : list) {
            const bool below = boxLeft == 120;  // the caption stands over the box
            label(r.label, QString::fromUtf8(r.caption), 120, below ? r.top : r.top + 45, below ? 3000 : 1290,
                  below ? 255 : 255, parent);
            resultBox(r.box, boxLeft, below ? r.top + 255 : r.top, boxWidth, 345, parent);
            // Every row given below has a unit label, so each box gets a unit 75 twips to its
            // right.
            if (r.unitLabel)
                label(r.unitLabel, QString::fromUtf8(r.unit), boxLeft + boxWidth + 75, (below ? r.top + 255 : r.top) + 45,
                      495, 255, parent);
        }
    };
    // Returns the new TwoLineBox, 570 twips high. The contactor loop drops that pointer, and the
    // boxes are found again by name at the end of the constructor.
    auto twoLine = [this](const char* name, int l, int t, int w, QWidget* parent) {
        return add<power::TwoLineBox>(name, l, t, w, 570, parent);
    };
    auto line = [this](const char* name, int top, QWidget* parent, int width) {
        auto* l = add<QFrame>(name, 120, top, width, 15, parent);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
    };

    // Direct-on-line starting.
    label("Label3", QStringLiteral("Kontaktör Tipi"), 120, 300, 3000, 255, Frame4);
    Text1 = twoLine("Text1", 120, 555, 2535, Frame4);
    line("Line1", 1260, Frame4, 3015);
    rows(Frame4, 120, 2535,
         {{"Label4", "Kontaktör AC3", "Text2", "Label7", "A", 1380},
          {"Label5", "Sigorta", "Text3", "Label8", "A", 2100}});
    line("Line2", 2880, Frame4, 3015);
    rows(Frame4, 120, 2535, {{"Label10", "Termik", "Text4", "Label9", "A", 3000}});
    line("Line3", 3780, Frame4, 3015);
    label("Label11", QStringLiteral("Isınmaya Göre Kablo Kesiti (NYY):"), 120, 3900, 3000, 255, Frame4);
    Text5 = resultBox("Text5", 120, 4155, 2535, 345, Frame4);
    label("Label12", QStringLiteral("mm²"), 2730, 4200, 495, 255, Frame4);

    // Star-delta starting: three contactors, then fuse, relay and cables.
    struct Contactor {
        // Points at the member that is to receive the new group box, so one loop fills Frame5,
        // Frame6 and Frame7.
        QGroupBox** frame;
        const char* name;
        const char* caption;
        const char* typeLabel;
        const char* typeBox;
        const char* ac3Label;
        const char* ac3Box;
        const char* unitLabel;
        int top;
    };
    // Each frame is 1455 high with a 60-twip gap between frames: 240 + 1455 + 60 = 1755. Frame7
    // ends at 4725, just above Line4 at 4815.
    const Contactor contactors[] = {
        {&Frame5, "Frame5", "Ana Kontaktör", "Label16", "Text6", "Label15", "Text7", "Label13", 240},
        {&Frame6, "Frame6", "Üçgen Kontaktör", "Label17", "Text8", "Label18", "Text9", "Label20", 1755},
        {&Frame7, "Frame7", "Yıldız Kontaktör", "Label24", "Text10", "Label23", "Text11", "Label21", 3270},
    };
    for (const Contactor& c : contactors) {
        QGroupBox* f = *c.frame = frame(c.name, QString::fromUtf8(c.caption), 120, c.top, 3735, 1455, Frame3);
        label(c.typeLabel, QStringLiteral("Kontaktör Tipi"), 120, 390, 1290, 255, f);
        twoLine(c.typeBox, 1440, 270, 2175, f);
        // Inside each contactor frame, the AC3 caption stands at 120 and its box at 1440, beside
        // the type box above it.
        rows(f, 1440, 1815, {{c.ac3Label, "Kontaktör AC3", c.ac3Box, c.unitLabel, "A", 930}});
    }
    line("Line4", 4815, Frame3, 3735);
    rows(Frame3, 1560, 1815,
         {{"Label25", "Sigorta", "Text12", "Label26", "A", 4920}, {"Label27", "Termik", "Text13", "Label28", "A", 5340}});
    line("Line5", 5775, Frame3, 3735);
    label("Label30", QStringLiteral("Isınmaya Göre Kablo Kesiti (NYY):"), 120, 5865, 3735, 255, Frame3);
    rows(Frame3, 1560, 1815,
         {{"Label31", "Giriş", "Text14", "Label29", "mm²", 6165},
          {"Label33", "Yıldız / Üçgen", "Text15", "Label32", "mm²", 6585}});

    Command2 = button("Command2", QStringLiteral("Not"), 120, 9075, 2295, 495);
    Command1 = mainMenuReturn("Command1", 5400, 9075, 2295, 495, QString());
    connect(Command1, &QPushButton::clicked, this, &Form46::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form46::Command2_Click);

    // The rows helper and the contactor loop do not hand back their boxes, so the members are
    // fetched by name from the controls just built. Each name here must match one given above.
    auto box = [this](const char* name) { return control<QLineEdit>(QString::fromLatin1(name)); };
    Text2 = box("Text2"); Text3 = box("Text3"); Text4 = box("Text4"); Text5 = box("Text5");
    Text7 = box("Text7"); Text9 = box("Text9"); Text11 = box("Text11"); Text12 = box("Text12");
    Text13 = box("Text13"); Text14 = box("Text14"); Text15 = box("Text15");
    auto twoBox = [this](const char* name) { return control<power::TwoLineBox>(QString::fromLatin1(name)); };
    Text6 = twoBox("Text6"); Text8 = twoBox("Text8"); Text10 = twoBox("Text10");
    // Built with its callback; Form_Load is what turns it on.
    Timer1 = new ui::PollingTimer(this, QStringLiteral("Timer1"), [this] { Timer1_Timer(); }, false);
}

void Form46::Form_Load() {
    // SIEMENS and the first power are the defaults, so the first tick fills every box for that
    // pair.
    Option3->setChecked(true);
    Combo1->setCurrentIndex(0);
    Timer1->setEnabled(true);
}

// Four separate tests in this order, each for its own brand.
void Form46::Timer1_Timer() {
    // The two arrays pair by index, matching the captions set in the constructor: Option1 HYUNDAI,
    // Option2 MOELLER, Option3 SIEMENS, Option4 TELEMEKANİK. If more than one were checked, each
    // row would be written in turn and the last one would stay.
    const QRadioButton* options[] = {Option1, Option2, Option3, Option4};
    const starting::Brand brands[] = {starting::Brand::Hyundai, starting::Brand::Moeller, starting::Brand::Siemens,
                                      starting::Brand::Telemekanik};
    for (int k = 0; k < 4; ++k)
        if (options[k]->isChecked())
            showRow(int(brands[k]));
}

// Writes the row of the brand at the list's power; with no power selected
// every box and the star-delta frame stay as they are.
void Form46::showRow(int brand) {
    // Empty when the list has no selection; every box then keeps its text from earlier ticks.
    const std::optional<int> power = ui::Chosen(Combo1);
    if (!power)
        return;
    // The brand comes in as an int and is cast back to the enum for the catalogue lookup.
    const starting::StartingRow& row = starting::StartingEquipment(starting::Brand(brand), *power);
    Text1->setText(ui::q(row.texts[0]));
    // texts[0] is the direct contactor type. Indexes 1 to 4 go to Text2 through Text5, 5 to 9
    // alternate the type and AC3 boxes of the three star-delta contactors, and 10 to 14 fill
    // Text11 through Text15.
    QLineEdit* const direct[] = {Text2, Text3, Text4, Text5};
    for (int k = 0; k < 4; ++k)
        ui::setIfChanged(direct[k], ui::q(row.texts[size_t(k + 1)]));
    // Frame3 follows the row on every tick, so changing to a smaller motor hides it and a larger
    // one shows it again.
    ui::setVisibleIfChanged(Frame3, row.starDelta);
    if (!row.starDelta)
        return;  // the star-delta boxes keep their last texts, hidden
    Text6->setText(ui::q(row.texts[5]));
    ui::setIfChanged(Text7, ui::q(row.texts[6]));
    Text8->setText(ui::q(row.texts[7]));
    ui::setIfChanged(Text9, ui::q(row.texts[8]));
    Text10->setText(ui::q(row.texts[9]));
    QLineEdit* const rest[] = {Text11, Text12, Text13, Text14, Text15};
    for (int k = 0; k < 5; ++k)
        ui::setIfChanged(rest[k], ui::q(row.texts[size_t(k + 10)]));
}

void Form46::Command1_Click() { ui::ReturnToMainMenu(this); }

void Form46::Command2_Click() {
    ui::ShowNote(QStringLiteral(
        "Buradaki Değerler Başka Bir Programdan Alıntıdır. Oluşacak Problemlerden Mesul Değilim Sadece Bilgi "
        "Amaçlıdır. Gerçek Değerler İçin Projeciniz İle Görüşünüz. Ayrıca Bu Bölümde Belirtilen Kablo Kesitleri "
        "Yerine Uygun Olanı Lütfen Hesaplayınız. Programda Kablo Kesit Hesaplama Bölümü Bulunmaktadır..."));
}
