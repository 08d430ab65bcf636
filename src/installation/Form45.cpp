/*
 * Builds one flat's installed power from a list of appliances. Form_Load seeds the list with
 * preset items and their preset total. Each Command1 click appends one appliance line of power
 * times count and raises the running total in Text4. Command2 hides the window and writes "Daire"
 * and the total into Form44's Text2 and Text1 boxes, which are found by form and control name. The
 * report guard is armed after each added appliance and disarmed on load and on clearing, so a
 * report follows only a real addition.
 */
#include "installation/Form45.h"

#include "common/checked.h"
#include "common/number_format.h"
#include "installation/load_schedule.h"
#include "ui/calculation.h"
#include "ui/dialogs.h"
#include "ui/key_filters.h"
#include "ui/registry.h"
#include "ui/report.h"

KORVALIS_REGISTER_FORM(Form45);

namespace schedule = korvalis::schedule;

Form45::Form45() : ui::Form(QStringLiteral("Form45"), QStringLiteral("Daire Kurulu Gücü Hesaplama Bölümü"), 8880, 5520) {
    Label1 = label("Label1", QStringLiteral("Almacın İsmini Giriniz"), 120, 120, 3000, 255);
    Text1 = textBox("Text1", 120, 390, 3000, 315);
    Label2 = label("Label2", QStringLiteral("Gücünü Giriniz"), 3360, 120, 1800, 255);
    Text2 = textBox("Text2", 3360, 390, 1800, 315);
    Label3 = label("Label3", QStringLiteral(" W"), 5220, 420, 360, 255);
    Label4 = label("Label4", QStringLiteral("Kaç Adet Kullanıldığını Giriniz"), 5760, 120, 3000, 255);
    Text3 = textBox("Text3", 5760, 390, 3000, 315);
    Command1 = button("Command1", QStringLiteral("Listeye Ekle"), 120, 840, 8640, 435);
    List1 = add<QListWidget>("List1", 120, 1380, 8640, 2880);
    List1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Label5 = label("Label5", QStringLiteral("Toplam Kurulu Güç"), 120, 4410, 2040, 255);
    Text4 = textBox("Text4", 2160, 4380, 2400, 315);
    Label6 = label("Label6", QStringLiteral(" W"), 4620, 4410, 360, 255);
    Command5 = button("Command5", QStringLiteral("Rapor Ver"), 120, 4920, 2040, 435);
    Command4 = button("Command4", QStringLiteral("Hesabı Sil"), 2320, 4920, 2040, 435);
    Command3 = button("Command3", QStringLiteral("Not"), 4520, 4920, 2040, 435);
    Command2 = sectionClose("Command2", 6720, 4920, 2040, 435);

    // Only the power and count boxes are limited to numbers; the appliance name is free text.
    ui::NumericKeyFilter(Text2);
    ui::NumericKeyFilter(Text3);
    connect(Command1, &QPushButton::clicked, this, &Form45::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form45::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form45::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form45::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form45::Command5_Click);
    // The report prints the list and the total; the name, power and count
    // boxes belong to the next appliance. A typed-over total is no sum of the
    // list, so it withdraws the report until the next appliance is added.
    report_ = new ui::ReportGuard(Command5, {});
    report_->watchResults({Text4});
}

void Form45::Form_Load() {
    Text3->setText(QStringLiteral("1"));
    for (const std::string& item : schedule::FlatPresetItems())
        List1->addItem(ui::q(item));
    flatTotal = schedule::kFlatPresetTotal;
    ui::setIfChanged(Text4, ui::Txt(flatTotal));
    report_->disarm();
}

// The appliance and the new total are worked out before the list changes, so
// a failed entry never leaves an item without its total.
void Form45::Command1_Click() {
    ui::Calculate({Text1, Text2, Text3}, QStringLiteral("DEĞERLERİ GİRİNİZ..."), [this] {
        // For example, 100 W times 3 gives a line of 300; with flatTotal at 1000, the new total
        // becomes 1300.
        const double line = korvalis::Mul(ui::Num(Text2), ui::Num(Text3));
        const double total = korvalis::Finite(flatTotal + line);
        const QString totalText = ui::Txt(total, 12);
        const QString item = ui::q(schedule::ApplianceItemText(ui::s(Text1->text()), ui::s(Text2->text()),
                                                               ui::s(Text3->text()), line));
        // Fields, list and total box are written only after every value above has been worked out.
        linePower = line;
        List1->addItem(item);
        flatTotal = total;
        ui::setIfChanged(Text4, totalText);
        report_->arm();
        Text1->setText(QString());
        Text2->setText(QString());
        // The count box goes back to one, as on load, so a single appliance needs no typed count.
        Text3->setText(QStringLiteral("1"));
    });
}

void Form45::Command2_Click() {
    // The window hides even when there is no total; an empty Text4 then hands nothing to Form44.
    hide();
    if (Text4->text().isEmpty())
        return;
    auto schedule = [](const char* box) {
        return ui::control<QLineEdit>(QStringLiteral("Form44"), QString::fromLatin1(box));
    };
    ui::setIfChanged(schedule("Text2"), QStringLiteral("Daire"));
    ui::setIfChanged(schedule("Text1"), Text4->text());
}

void Form45::Command3_Click() { ui::ShowNote(ui::q(schedule::FlatNote())); }

void Form45::Command4_Click() {
    // Unlike Form_Load, this empties Text4 and sets flatTotal to zero instead of restoring the
    // preset items and total.
    List1->clear();
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QStringLiteral("1"));
    Text4->setText(QString());
    linePower = 0;
    flatTotal = 0;
    report_->disarm();
}

void Form45::Command5_Click() {
    ui::SaveTextReport(QStringLiteral("Daire Kurulu Gücü Hesaplama"), [this] {
        // The report is built when it is saved, from the list texts as they stand and from the
        // total as shown in Text4.
        std::vector<std::string> items;
        for (int i = 0; i < List1->count(); ++i)
            items.push_back(ui::s(List1->item(i)->text()));
        return schedule::FlatReportLines(items, ui::s(Text4->text()));
    });
}
