/*
 * Builds the texts of the load schedule. ItemText joins a name and its typed values with the
 * wording of the item's kind. AddLoad advances the running sums and derives the shown factor and
 * apparent power from the shown sums. The report functions only assemble lines from texts already
 * formed. The dwelling-window functions give a new flat's preset circuits, appliance sentences and
 * report.
 */
#include "installation/load_schedule.h"

#include "common/checked.h"
#include "common/number_format.h"

namespace korvalis::schedule {

namespace {

// How each sentence names the load: the words after the name, and whether
// the name is repeated before " Talep Gücü ".
struct Wording {
    // Follows the name in the sentence.
    const char* afterName;
    // Precedes the factor text.
    const char* factorLead;
    // When true, the sentence ends with the fixed flat phrase instead of repeating the name.
    bool flat;
};

Wording WordingOf(ItemKind kind) {
    switch (kind) {
    case ItemKind::Flat: return {" İsimli Dairenin Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", true};
    case ItemKind::FlatDoubleDiversity:
        // The lead ends in "+" so that the class's factor text follows it directly.
        return {" İsimli Dairenin Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı %60+40+", true};
    case ItemKind::DwellingOther:
        return {" İsimli Diğer Cihaz/v.s. Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    case ItemKind::DwellingElevator:
        return {" İsimli Asansör'ün Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    case ItemKind::FacilityLighting:
        return {" İsimli Aydınlatma Tesisatı'nın Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    case ItemKind::FacilitySockets:
        return {" İsimli Priz Tesisatı'nın Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    case ItemKind::FacilityElevators:
        return {" İsimli Asansör Tesisatı'nın Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    case ItemKind::FacilityMotors:
        return {" İsimli Diğer Cihaz/v.s. Kurulu Gücü ", " Watt ve Eşzamanlılık katsayısı ", false};
    }
    // Reached only for a value outside the enumerators; the name and values then run together
    // without wording.
    return {"", "", false};
}

} // namespace

std::string ItemText(ItemKind kind, const std::string& name, const std::string& powerText,
                     const std::string& factorText, const std::string& demandText) {
    const Wording w = WordingOf(kind);
    std::string item = name + w.afterName + powerText + w.factorLead + factorText;
    // The explicit std::string makes both branches of the conditional the same type.
    item += w.flat ? std::string(" ve Dairenin Talep Gücü ") : " ve " + name + " Talep Gücü ";
    return item + demandText + " Watt'tır." + " ";
}

Totals AddLoad(double installed, double demand, double p, double d, double cosPhi) {
    Totals t;
    t.installed = Finite(installed + p);
    // The sums stay unrounded so that display rounding does not build up over many additions.
    t.demand = Finite(demand + d);
    // Rounding to 12 decimals hides binary noise, so 0.1 + 0.2 is shown as 0.3.
    t.installedText = NumberToText(RoundToDecimals(t.installed, 12));
    t.demandText = NumberToText(RoundToDecimals(t.demand, 12));
    // Both quotients use the shown sums parsed back, so the report's "TF = demand / installed"
    // line agrees with the boxes. Example: 4800 / 7000 gives 0.6857.
    const double shownDemand = TextToNumber(t.demandText);
    t.factorText = NumberToText(RoundToDecimals(Div(shownDemand, TextToNumber(t.installedText)), 4));
    // cos phi enters as a number; the report shows its typed entry instead.
    t.apparentText = NumberToText(RoundToDecimals(Div(shownDemand, cosPhi), 4));
    return t;
}

std::vector<std::string> ScheduleReportLines(const ScheduleReport& r) {
    std::vector<std::string> lines{
        "Kurulu Güç ve Talep Güç Hesaplama:",
        "Hesaplama Yaptığınız Tür: " + r.buildingType,
        "Cosinüs: " + r.cosText,
        "",
        "Yükleme Cetveli:",
    };
    // Items appear in the order they were added to the schedule.
    lines.insert(lines.end(), r.items.begin(), r.items.end());
    const std::vector<std::string> tail{
        "",
        "Toplam Kurulu Güç: " + r.installed + " Watt",
        "Toplam Talep Güç: " + r.demand + " Watt",
        "",
        "Talep Faktörü: ",
        "TF = Toplam Talep Güç / Toplam Kurulu Güç",
        "TF = " + r.demand + " / " + r.installed,
        "TF = " + r.factor,
        "",
        "Konut/Tesis Görünür Gücü: ",
        "S = Toplam Talep Güç / Cosinüs",
        "S = " + r.demand + " / " + r.cosText,
        "S = " + r.apparent + " VA",
    };
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

std::string ScheduleNote() {
    return "Hesaplanan Görünür Güç değerine göre Minimum Olması gereken; Trafo, Jeneratör ve UPS'si Kataloğdan bu "
           "değere en yakın olanın bir Üst Değeri Seçiniz. Burada Hesaplanan değerler kişiye sadece bilgi amaçlıdır. "
           "Oluşabilecek problemlerden mesul değilim. Seçimlerinizde profesyonel projecilerle çalışarak doğru seçimi "
           "yapınız...";
}

// The three powers sum to 7000, which is kFlatPresetTotal; changing a preset needs that constant
// changed too.
const std::vector<std::string>& FlatPresetItems() {
    static const std::vector<std::string> items{
        "Çamaşır Makinası İsimli Almacın Gücü 2500 Watt ve 1 Adet Kullanılarak Toplam Güç 2500 Watt'tır.",
        "Bulaşık Makinası İsimli Almacın Gücü 2500 Watt ve 1 Adet Kullanılarak Toplam Güç 2500 Watt'tır.",
        "Elektrikli Fırın / Ocak İsimli Almacın Gücü 2000 Watt ve 1 Adet Kullanılarak Toplam Güç 2000 Watt'tır.",
    };
    return items;
}

std::string ApplianceItemText(const std::string& name, const std::string& powerText, const std::string& countText,
                              double linePower) {
    // Only linePower is formatted here; name, power and count keep their typed text.
    return name + " İsimli Almacın Gücü " + powerText + " Watt ve " + countText + " Adet Kullanılarak Toplam Güç " +
           NumberToText(linePower) + " Watt'tır.";
}

std::string FlatNote() {
    return "Aydınlatmada Kullanılan Ampul v.s. bilinmiyor ise: 60 Watt Olarak Ekleyebilirsiniz\n"
           "Prizleri: 300 Watt\n"
           "\n"
           "Özel Linyeler:\n"
           "Çamaşır Makinası: 2500 Watt\n"
           "Bulaşık Makinası: 2500 Watt\n"
           "Elektrikli Fırın / Ocak: 2000 Watt";
}

std::vector<std::string> FlatReportLines(const std::vector<std::string>& items, const std::string& totalText) {
    // Title and a blank line, then the list heading, followed by the items and the total.
    std::vector<std::string> lines{"Daire Kurulu Gücü Hesaplama:", "", "Yükleme Cetveli:"};
    lines.insert(lines.end(), items.begin(), items.end());
    lines.push_back("");
    lines.push_back("Toplam Kurulu Güç: " + totalText + " Watt");
    return lines;
}

} // namespace korvalis::schedule
