/*
 * Collects the power lines for the medium-voltage short-circuit window: the user picks overhead
 * line or cable and a conductor, types the length and per-kilometre resistance and reactance,
 * picks a line count, and each add appends a text entry to List1 and adds the line's R and X to
 * sumR_ and sumX_. Form41 writes its voltage and power into Label10 and Label11 before opening
 * this window, and a line is refused while the voltage reads 0. The transfer button copies every
 * entry and both sums into Form41's List1, Label13 and Label14 and hides the window; the clear
 * button empties list, boxes, sums and conductor name, and Form_Load presses it.
 */
#include "protection/Form42.h"

#include "common/number_format.h"
#include "common/checked.h"
#include "common/value_lists.h"
#include "protection/Form41.h"
#include "protection/mv_short_circuit.h"
#include "ui/calculation.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/picture_box.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form42);

namespace mv = korvalis::mvsc;

namespace {

const QString kMissing = QStringLiteral("Değerleri Giriniz");

} // namespace

Form42::Form42() : ui::Form(QStringLiteral("Form42"), QStringLiteral("Enerji Nakil Hattı Ekleme Bölümü"), 9000, 6000) {
    Frame1 = frame("Frame1", QStringLiteral("Hat Şekli"), 120, 60, 3480, 660);
    Option1 = option("Option1", QStringLiteral("Havai"), 120, 300, 1500, 285, Frame1);
    Option2 = option("Option2", QStringLiteral("Yeraltı"), 1740, 300, 1560, 285, Frame1);
    Image1 = add<ui::PictureBox>("Image1", 7200, 60, 720, 720);
    Image2 = add<ui::PictureBox>("Image2", 8040, 60, 840, 720);

    label("Label5", QStringLiteral("Eneji Nakil Hattı Uzunluğunu Giriniz"), 120, 930, 4200, 255);
    Text2 = textBox("Text2", 4440, 900, 1560, 315);
    label("Label6", QStringLiteral("km"), 6060, 930, 600, 255);
    Label9 = label("Label9", QStringLiteral("Enerji Nakil Hattı Sayısı"), 120, 1350, 4200, 255);
    Combo2 = combo("Combo2", 4440, 1320, 1560, 315);
    // Up to ten parallel lines; the chosen count is passed with the length to OverheadLine or
    // CableLine.
    ui::fillList(Combo2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Label1 = label("Label1", QString(), 120, 1770, 4200, 255);
    Combo1 = combo("Combo1", 4440, 1740, 3000, 315);
    Label3 = label("Label3", QString(), 120, 2190, 4200, 255);
    Text1 = textBox("Text1", 4440, 2160, 1560, 315);
    Label4 = label("Label4", QString(), 6060, 2190, 1500, 255);
    Label7 = label("Label7", QString(), 120, 2610, 4200, 255);
    Text3 = textBox("Text3", 4440, 2580, 1560, 315);
    Label8 = label("Label8", QString(), 6060, 2610, 1500, 255);
    Command1 = button("Command1", QStringLiteral("Hattı Listeye Ekle"), 120, 3060, 8760, 435);
    List1 = add<QListWidget>("List1", 120, 3600, 8760, 1560);
    // The carried voltage and power lie under the transfer button.
    Label10 = label("Label10", QString(), 240, 5400, 1500, 255);
    Label11 = label("Label11", QString(), 1800, 5400, 1500, 255);
    Command3 = button("Command3", QStringLiteral("Hat Listesi Tamam Ana Listeye Aktar"), 120, 5280, 4260, 495);
    Command4 = button("Command4", QStringLiteral("Listeyi Komple Temizle"), 4500, 5280, 2280, 495);
    Command2 = sectionClose("Command2", 6900, 5280, 1980, 495);
    drawPictures();

    for (QLineEdit* box : {Text1, Text2, Text3})
        ui::NumericKeyFilter(box);
    // Only the newly checked button reacts; the unchecked one's toggled(false) is ignored, so each
    // switch refills the lists once.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &Form42::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form42::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form42::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form42::Command4_Click);
    setDefaultButton(Command1);
}

// A power line on its poles (the window's mark) and a lattice tower, shown
// for overhead lines.
void Form42::drawPictures() {
    // Image1 has three conductors across x 60 to 660 and two thicker dark-gray poles at x 120 and
    // 600; Image2 has two legs from the apex at (420, 60), two crossarms and an X brace between
    // them.
    ui::PictureBox& a = *Image1;
    a.line(60, 240, 660, 240);
    a.line(60, 360, 660, 360);
    a.line(60, 480, 660, 480);
    a.line(120, 120, 120, 660, Qt::darkGray, 2);
    a.line(600, 120, 600, 660, Qt::darkGray, 2);
    ui::PictureBox& t = *Image2;
    t.line(420, 60, 180, 690);
    t.line(420, 60, 660, 690);
    t.line(120, 240, 720, 240);
    t.line(180, 420, 660, 420);
    t.line(330, 240, 510, 420);
    t.line(510, 240, 330, 420);
}

void Form42::Form_Load() {
    // Checking Option1 emits toggled only when it was not already checked, so a later load keeps
    // the current conductor list; pressing Command4 then empties list, boxes and sums on every
    // load.
    Combo2->setCurrentIndex(0);
    Option1->setChecked(true);
    ui::press(Command4);
}

void Form42::fillLineType(bool overhead) {
    // The conductor list is rebuilt on each switch, so a choice of the other line type never stays
    // selected.
    Combo1->clear();
    if (overhead) {
        ui::fillList(Combo1, {"3x SWALLOW (AWG 3)", "3x RAVEN (AWG 1/0)", "3x PIGEON (AWG 3/0)",
                              "3x PARTRIDGE (AWG 266)", "3x HAWK (AWG 477)"});
    } else {
        // 50 to 240 mm² of the standard sections.
        std::vector<std::string> sections = korvalis::SeriesItems(korvalis::StandardSectionSeries(), 15);
        // Keeps the series items from the ninth on; begin() + 8 needs the 15-item series to hold
        // at least eight entries.
        ui::fillList(Combo1, std::vector<std::string>(sections.begin() + 8, sections.end()));
    }
    Label1->setText(overhead ? QStringLiteral("Çelik Özlü Alüminyum İletken Kesitini Seçiniz")
                             : QStringLiteral("Bakır İletkenli XLPE Kablo Kesitini Seçiniz"));
    Label3->setText(overhead ? QStringLiteral("İletkenin Direncini Giriniz") : QStringLiteral("Kablonun Direncini Giriniz"));
    Label4->setText(overhead ? QStringLiteral("RL") : QStringLiteral("RC"));
    Label7->setText(overhead ? QStringLiteral("İletkenin Reaktansını Giriniz")
                             : QStringLiteral("Kablonun Reaktansını Giriniz"));
    // For cables the third box is captioned as an inductance in mH/km and its number goes to
    // CableLine as it stands.
    Label8->setText(overhead ? QStringLiteral("XL") : QStringLiteral("LC  mH/km"));
    Image2->setVisible(overhead);
    Label9->setVisible(true);
    Combo2->setVisible(true);
    // Both combos return to their first item on each switch, the count to 1.
    Combo2->setCurrentIndex(0);
    Combo1->setCurrentIndex(0);
}

void Form42::Option1_Click() { fillLineType(true); }
void Form42::Option2_Click() { fillLineType(false); }

// The line is checked whole before anything changes: a line that cannot be
// added leaves the list, the sums and the typed values as they are.
void Form42::Command1_Click() {
    const QList<QLineEdit*> boxes = {Text1, Text2, Text3};
    // A half-filled line is as missing as an empty one: the empty boxes are painted.
    if (std::any_of(boxes.begin(), boxes.end(), [](QLineEdit* b) { return b->text().isEmpty(); })) {
        ui::MissingInputWarning(boxes, kMissing);
        return;
    }
    ui::Calculate(boxes, kMissing, [this] {
        const bool overhead = Option1->isChecked();
        const double km = ui::Num(Text2), count = ui::Num(Combo2);
        const double perKm = ui::Num(Text1), reactive = ui::Num(Text3);
        // The voltage is needed only as a sign that a list was started: a 0 means none was carried
        // and the line is refused.
        if (ui::Num(Label10->text()) == 0)
            throw korvalis::CalcError("no medium voltage carried");
        // Called only for its throw: an unreadable power text refuses the line, though the value
        // itself is not used here.
        ui::Num(Label11->text());
        const mv::LineImpedance line = overhead ? mv::OverheadLine(perKm, reactive, km, count)
                                                : mv::CableLine(perKm, reactive, km, count);
        // The new sums go through Finite before anything changes; sumR_ and sumX_ are assigned
        // only after the entry is added.
        const double newR = korvalis::Finite(sumR_ + line.r), newX = korvalis::Finite(sumX_ + line.x);
        // With no conductor chosen, the entry names the last chosen one, or none after a clear.
        if (ui::Chosen(Combo1))
            conductor_ = Combo1->currentText();
        // The entry shows the length and count as typed, not as parsed, so "2,5" stays "2,5" in
        // the list.
        const std::string kmText = ui::s(Text2->text()), countText = ui::s(Combo2->currentText());
        List1->addItem(ui::q(overhead ? mv::OverheadEntry(kmText, countText, ui::s(conductor_))
                                      : mv::CableEntry(kmText, countText, ui::s(conductor_))));
        sumR_ = newR;
        sumX_ = newX;
        // Only the three number boxes are emptied; line type, conductor and count stay for the
        // next line.
        for (QLineEdit* b : {Text1, Text2, Text3})
            b->setText(QString());
    });
}

void Form42::Command3_Click() {
    if (List1->count() == 0) {
        // An empty list also resets the boxes and sums, and List1 is red only while the warning is
        // open.
        ui::press(Command4);
        ui::setBackColor(List1, ui::vbColor(korvalis::WarningRed));
        ui::ShowWarning(QStringLiteral("Listeye Hat Eklenmedi..."));
        ui::setBackColor(List1, ui::systemWindowColor());
        return;
    }
    // The sums are written before anything is handed over: lines whose sum
    // cannot be shown end in the warning and stay here.
    QString sumR, sumX;
    // If either sum cannot be written as text, the warning shows and nothing reaches Form41; list
    // and sums stay here.
    if (!ui::TryOrWarn(kMissing, [&] {
            sumR = ui::Txt(sumR_);
            sumX = ui::Txt(sumX_);
        }))
        return;
    auto* target = ui::form<Form41>();
    // Entries are appended; Form41 empties its own list when a new list starts.
    for (int i = 0; i < List1->count(); ++i)
        target->List1->addItem(List1->item(i)->text());
    // The sums go over as text and Form41's calculate parses them back with ui::Num.
    target->Label13->setText(sumR);
    target->Label14->setText(sumX);
    // Hiding keeps the list and the sums; only the clear button empties them.
    hide();
}

void Form42::Command4_Click() {
    List1->clear();
    for (QLineEdit* b : {Text1, Text2, Text3})
        b->setText(QString());
    sumR_ = 0;
    sumX_ = 0;
    // Clearing the conductor name means entries after a clear name a conductor only once one is
    // chosen.
    conductor_.clear();
}

void Form42::Command2_Click() { ui::CloseCompanion(this); }
