/*
 * Proposes standard fuse ratings for a load. The typed load current and line capacity, with an
 * overcurrent factor picked from a list, are turned by the fuse library into three indexes into
 * one shared rating series, and each index is shown by selecting it in its own list. The
 * calculation runs through ui::Calculate with a Results object whose hook clears all three
 * selections. Loading and Temizle put the selections back on the first rating and the factor list
 * on its second entry.
 */
#include "protection/Form38.h"

#include "cables/fuse_rating.h"
#include "common/value_lists.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form38);

namespace fuse = korvalis::fuse;

Form38::Form38() : ui::Form(QStringLiteral("Form38"), QStringLiteral("Sigorta Değeri Hesaplama"), 8160, 5160) {
    a = addMenu("a", QStringLiteral("Elektrik ve Elektronik Kavramlar Arası Dönüşümü Aç"));
    mn_akım = addItem(a, "mn_akım", QStringLiteral("Akım As ve Üs Katları Arası Dönüşümü Aç"));

    label("Label1", QStringLiteral("Tesisin/Cihazın Çektiği Akım Değerini Giriniz"), 120, 180, 5160, 435);
    Text1 = textBox("Text1", 5400, 180, 2040, 315);
    label("Label5", QStringLiteral("A"), 7560, 210, 360, 255);
    label("Label2", QStringLiteral("Tesisi/Cihazı Besleyen Hattın Akım Taşıma Kapasitesini Giriniz"), 120, 660, 5160,
          435);
    Text2 = textBox("Text2", 5400, 660, 2040, 315);
    label("Label6", QStringLiteral("A"), 7560, 690, 360, 255);
    label("Label3", QStringLiteral("Sigortanın Aşırı Akım Katsayısı Seçiniz"), 120, 1140, 5160, 435);
    Combo1 = combo("Combo1", 5400, 1140, 2520, 315);
    ui::fillList(Combo1, fuse::OvercurrentFactorList());
    Command1 = button("Command1", QStringLiteral("Hesapla"), 120, 1680, 7800, 495);

    // The rating series is read once and copied into all three result lists, so an index returned
    // by any of the fuse::RatingBy functions means the same rating in each of them.
    const std::vector<std::string> ratings = korvalis::SeriesItems(korvalis::FuseRatingSeries());
    label("Label4", QStringLiteral("Hattın Taşıyacağı Nominal Akıma göre Sigorta Değeri"), 120, 2400, 5160, 435);
    Combo2 = combo("Combo2", 5400, 2400, 2040, 315);
    label("Label7", QStringLiteral("Tesisin/Cihazın Çektiği Akıma göre Sigorta Değeri"), 120, 2880, 5160, 435);
    Combo3 = combo("Combo3", 5400, 2880, 2040, 315);
    label("Label8", QStringLiteral("Aşırı Akım Katsayısına göre Sigorta Değeri"), 120, 3360, 5160, 435);
    Combo4 = combo("Combo4", 5400, 3360, 2040, 315);
    ui::fillList(Combo2, ratings);
    ui::fillList(Combo3, ratings);
    ui::fillList(Combo4, ratings);
    label("Label9", QStringLiteral("A"), 7560, 2430, 360, 255);
    label("Label10", QStringLiteral("A"), 7560, 2910, 360, 255);
    label("Label11", QStringLiteral("A"), 7560, 3390, 360, 255);

    Command2 = button("Command2", QStringLiteral("Temizle"), 120, 4080, 3780, 495);
    Command4 = mainMenuReturn("Command4", 4140, 4080, 3780, 495, QString());

    ui::NumericKeyFilter(Text1);
    ui::NumericKeyFilter(Text2);
    connect(Command1, &QPushButton::clicked, this, &Form38::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form38::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form38::Command4_Click);
    // The single menu item opens the conversion window Form10 on its tab 3, the same form
    // Command4_Click names when going back to the main menu.
    ui::ConnectCompanionOpener(mn_akım, QStringLiteral("Form10"), 3);
    setDefaultButton(Command1);
    // A calculation that ends in a warning or a note proposes no rating: none
    // of an earlier calculation stays selected, and none is offered as one.
    results_ = new ui::Results(this, {.shown = {}, .more = [this] {
                                          // Index -1 leaves a list with nothing selected, unlike
                                          // index 0, which shows the first rating.
                                          for (QComboBox* list : {Combo2, Combo3, Combo4})
                                              list->setCurrentIndex(-1);
                                      }});
}

void Form38::Form_Load() {
    for (QComboBox* list : {Combo2, Combo3, Combo4})
        list->setCurrentIndex(0);
    Text1->setText(QString());
    Text2->setText(QString());
    // Index 1 is the second overcurrent factor in the list, the default that Temizle also
    // restores.
    Combo1->setCurrentIndex(1);
}

void Form38::Command1_Click() {
    ui::Calculate({Text1, Text2}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // The capacity is a current like any other: a fraction or a value
        // beyond 16 bits is taken as typed.
        const double iz = ui::Num(Text2);
        const double ib = ui::Num(Text1);
        // A capacity equal to the load is refused as well: with 25 A typed in both boxes, 25 <= 25
        // raises the note.
        if (iz <= ib)
            ui::Refuse(QStringLiteral(
                           "Hattın Akım Taşıma Kapasitesi ; Tesise İhtiyaç Duyulan Akım Değerinden Küçük Olamaz..."),
                       ui::RefusalBox::Note);
        // With no factor chosen, k_ keeps the factor of the last calculation that had one, or 0
        // before any, and that value feeds the third rating.
        if (const std::optional<int> factor = ui::Chosen(Combo1))
            k_ = fuse::OvercurrentFactor(*factor);
        // Each rating comes from a different input: the capacity alone, the load alone, and the
        // load with the factor.
        Combo2->setCurrentIndex(fuse::RatingByCapacity(iz));
        Combo3->setCurrentIndex(fuse::RatingByLoad(ib));
        Combo4->setCurrentIndex(fuse::RatingByOvercurrentFactor(ib, k_));
    }, results_);
}

// Leaves the same state Form_Load does, without touching k_, which a later calculation with no
// factor chosen still uses.
void Form38::Command2_Click() {
    Text1->setText(QString());
    Text2->setText(QString());
    Combo1->setCurrentIndex(1);
    for (QComboBox* list : {Combo2, Combo3, Combo4})
        list->setCurrentIndex(0);
}

void Form38::Command4_Click() { ui::ReturnToMainMenu(this, {QStringLiteral("Form10")}); }
