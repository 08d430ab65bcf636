#include "shell/Form40.h"

#include "shell/widgets/menu_presets.h"
#include "ui/navigation.h"
#include "ui/registry.h"

KORVALIS_REGISTER_FORM(Form40);

namespace {

// The pole information tables open in concrete or in steel mode.
std::function<void(ui::Form*)> poleTables(bool concrete) {
    return [concrete](ui::Form* tables) {
        if (concrete)
            ui::ApplyConfiguration(tables, {"Frame1"}, {"Frame2"}, QStringLiteral("Beton Direk Bilgi Cetveli"));
        else
            ui::ApplyConfiguration(tables, {"Frame2"}, {"Frame1"}, QStringLiteral("Demir Direk Bilgi Cetveli"));
    };
}

} // namespace

Form40::Form40() : ui::Form(QStringLiteral("Form40"), QString(), 10080, 3120) {
    setFont(ui::arialFont(9, true));
    Command6 = button("Command6", QStringLiteral("Direk Hesaplama"), 120, 360, 2895, 855);
    Command7 = button("Command7", QStringLiteral("Kanal  Hesaplama"), 3120, 360, 2775, 855);
    Command13 = button("Command13", QStringLiteral("Demir Direk Bilgi Cetveli"), 6000, 360, 3975, 855);
    Command1 = button("Command1", QStringLiteral("OG Gerilim Düşümü Hesaplama"), 1560, 845, 3495, 855);
    Command2 = button("Command2", QStringLiteral("OG 3 Faz Kısa Devre Hesabı"), 5160, 845, 3495, 855);
    Command4 = button("Command4", QStringLiteral("Bobin Renk Kodu Bölümü"), 1560, 845, 3495, 855);
    Command5 = button("Command5", QStringLiteral("Hava Nüveli Bobin Hesaplama"), 5160, 845, 3495, 855);
    Command9 = button("Command9", QStringLiteral("Kablo Akım Taşıma Düzeltme Faktörleri"), 120, 845, 3285, 855);
    Command10 = button("Command10", QStringLiteral("Kablonun Dayanacağı Kısa Devre Akımı Hesaplama"), 3480, 845, 3165,
                       855);
    Command11 = button("Command11", QStringLiteral("Kablolar İçin Koruyucu Boru Çapı Seçimi / Hesaplama"), 6720, 845,
                       3285, 855);
    Command8 = button("Command8", QStringLiteral("Alüminyum İletkenlerin Kilogram Karşılıklarını Bulma"), 120, 1320,
                      5775, 855);
    Command12 = button("Command12", QStringLiteral("Beton Direk Bilgi Cetveli"), 6000, 1320, 3975, 855);
    Command3 = mainMenuReturn("Command3", 120, 2280, 9855, 735, QString());

    // The categories share places; until the main menu chooses one, none shows.
    ui::ApplyConfiguration(this, {},
                           {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8",
                            "Command9", "Command10", "Command11", "Command12", "Command13"},
                           QString());

    connect(Command3, &QPushButton::clicked, this, &Form40::Command3_Click);
    ui::ConnectSectionOpeners(this, {
        {Command1, "Form33"}, {Command2, "Form41"}, {Command4, "Form16"}, {Command5, "Form43"},
        {Command6, "Form56"}, {Command7, "Form57"}, {Command8, "Form29"}, {Command9, "Form52"},
        {Command10, "Form37"}, {Command11, "Form48"},
    });
    ui::ConnectSectionOpener(this, Command12, QStringLiteral("Form58"), poleTables(true));
    ui::ConnectSectionOpener(this, Command13, QStringLiteral("Form58"), poleTables(false));
}

void Form40::Command3_Click() { ui::ReturnToMainMenu(this); }
