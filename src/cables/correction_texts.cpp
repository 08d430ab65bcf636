/*
 * Holds the fixed Turkish texts of the correction-factor window: the hint of each arrangement
 * option, the caption and option of each installation picture, and the report lines.
 * CorrectionReportLines takes the factors and the result as given in a CorrectionReportInput and
 * only formats and orders them. Which summary lines appear, and in what order, depends on whether
 * the cable sections are close and whether the cable lies in the ground.
 */
#include "cables/correction_texts.h"

#include "common/number_format.h"

namespace korvalis::cables {

// By their texts, options 9 to 12 match the four air arrangements of the grouping table in order
// (bunched, single layer on a wall or floor, perforated tray, brackets). Options 13 to 15 match
// the three ground layings.
const std::vector<ArrangementTooltip>& ArrangementTooltips() {
    static const std::vector<ArrangementTooltip> rows = {
        {9, "Havada, Bir Yüzey Üzerinde veya Gömülü Olarak Demetlenmiş veya Çevresi Sarılmış"},
        {10, "Tek Katlı Olarak Duvar veya Yere Döşenmiş"},
        {11, "Tek Katlı Olarak Dikey veya Yatay Delikli Kablo Tavasına Döşenmiş"},
        {12, "Kablo Konsolu veya Sehpası Üzerine Açıkta Döşenmiş"},
        {13, "Direk Toprağa Döşenmiş Kablolar"},
        {14, "Koruma Borusu İçerisinde Çok Damarlı Kablo"},
        {15, "Koruma Borusu İçerisinde Tek Damarlı Kablo"},
    };
    return rows;
}

// An option without a row, meaning any number outside 9 to 15, gets an empty tooltip.
std::string TooltipOfArrangement(int option) {
    for (const auto& r : ArrangementTooltips())
        if (r.option == option)
            return r.tooltip;
    return {};
}

// Each row holds a number, an arrangement option (9 to 15, as in the tooltips), a Shown kind and a
// caption. The numbers 2 to 40 each appear exactly once: 27 rows for option 9, four for 10, two
// each for 11, 12 and 13, and one each for 14 and 15. Under option 9, most single-core entries are
// followed by their multi-core counterpart, and Always rows carry text that covers either cable.
const std::vector<InstallationPicture>& InstallationPictures() {
    static const std::vector<InstallationPicture> rows = {
        {2, 9, Shown::SingleCore, "Isı Geçirmez Duvar İçerisinde Boru İçinde Tek Damarlı Kablo"},
        {19, 9, Shown::MultiCore, "Isı Geçirmez Duvar İçerisinde Boru İçinde Çok Damarlı Kablo"},
        {3, 9, Shown::SingleCore, "Duvar Üzerinde Boru İçinde Tek Damarlı Kablo. Boru İçi Boşluk %30'undan Az"},
        {20, 9, Shown::MultiCore, "Duvar Üzerinde Boru İçinde Çok Damarlı Kablo. Boru İçi Boşluk %30'undan Az"},
        {4, 9, Shown::SingleCore, "Duvar Yüzeyine Dikey veya Yatay Döşenmiş Kablo Kanalı İçinde Tek Damarlı Kablo"},
        {21, 9, Shown::MultiCore, "Isı Geçirmez Duvar İçerisine Direk Döşenmiş Çok Damarlı Kablo"},
        {5, 9, Shown::SingleCore, "Asılı Kablo Kanalı İçinde Tek Damarlı Kablo"},
        {22, 9, Shown::MultiCore, "Asılı Kablo Kanalı İçinde Çok Damarlı Kablo"},
        {6, 9, Shown::Always, "Kalıp İçinde Tek veya Çok Damarlı Kablo (Örneğin Bir Cihaz İçerisine Açılmış Özel Kanal İçerisine Çekilen Kablo)"},
        {7, 9, Shown::SingleCore, "Çoklu Kablo Kanalı İçinde Tek Damarlı Kablo"},
        {23, 9, Shown::MultiCore, "Çoklu Kablo Kanalı İçinde Çok Damarlı Kablo"},
        {14, 9, Shown::SingleCore, "Beton Duvara Gömülü Kablo Kanalı İçerisine Döşenmiş Tek Damarlı Kablo"},
        {26, 9, Shown::MultiCore, "Beton Duvara Gömülü Kablo Kanalı İçerisine Döşenmiş Çok Damarlı Kablo"},
        {9, 9, Shown::SingleCore, "Beton Kablo Kanalı İçine Döşenmiş Tek Damarlı Kablo"},
        {8, 9, Shown::Always, "Beton Kablo Kanalı İçine Döşenmiş Tek veya Çok Damarlı Kablo"},
        {10, 9, Shown::SingleCore, "Beton Kablo Kanalı İçine Döşenmiş Tek Damarlı Kablo. Betonun Termal Direnci 2 Km/W dan Küçük"},
        {11, 9, Shown::Always, "Tavan veya Yer Boşluğuna Döşenmiş Tek veya Çok Damarlı Kablo"},
        {12, 9, Shown::SingleCore, "Betona Gömülü Zemin Kablo Kanalı İçerisine Döşenmiş Tek Damarlı Kablo"},
        {24, 9, Shown::MultiCore, "Betona Gömülü Zemin Kablo Kanalı İçerisine Döşenmiş Çok Damarlı Kablo"},
        {13, 9, Shown::SingleCore, "Dikey veya Yatay, Beton Zemine Gömülü Havalandırmalı (Hava Izgaralı) Kablo Kanalı İçerisine Döşenmiş Tek Damarlı Kablo"},
        {25, 9, Shown::MultiCore, "Dikey veya Yatay, Beton Zemine Gömülü Havalandırmalı (Hava Izgaralı) Kablo Kanalı İçerisine Döşenmiş Çok Damarlı Kablo"},
        {15, 9, Shown::SingleCore, "Beton Duvara Boru İçerisinde Döşenmiş Tek Damarlı Kablo"},
        {27, 9, Shown::MultiCore, "Beton Duvara Boru İçerisinde Döşenmiş Çok Damarlı Kablo"},
        {16, 9, Shown::SingleCore, "Boru İçerisinde Toprağa Döşenmiş Tek Damarlı Kablo"},
        {28, 9, Shown::MultiCore, "Boru İçerisinde Toprağa Döşenmiş Çok Damarlı Kablo"},
        {17, 9, Shown::Always, "Toprak İçerisine Döşenmiş Tek veya Çok Damarlı Kablo. Mekanik Koruma Yok."},
        {18, 9, Shown::Always, "Toprak İçerisine Döşenmiş Tek veya Çok Damarlı Kablo. Mekanik Koruma Var."},
        {29, 10, Shown::Always, "Kroşe İle Döşenmiş Tek veya Çok Damarlı Kablo"},
        {30, 10, Shown::Always, "Deliksiz Kablo Tavasına Döşenmiş Kablo (Duvarla Arasındaki Mesafe KAblo Çapının 0.3 Mislinden Büyük)"},
        {31, 10, Shown::Always, "Beton Duvara Direk Gömülü Tek veya Çok Damarlı Kablo. Mekanik Koruma Yok. Betonun Termal Direnci 2 Km/W dan Küçük"},
        {32, 10, Shown::Always, "Beton Duvara Direk Gömülü Tek veya Çok Damarlı Kablo. Mekanik Koruma Var. Betonun Termal Direnci 2 Km/W dan Küçük"},
        {33, 11, Shown::Always, "Delikli Kablo Tavasına Döşenmiş Kablo (Duvarla Arasındaki Mesafe Kablo Çapının 0.3 Mislinden Büyük)"},
        {34, 11, Shown::Always, "Tel Örgü (Ağ) Kablo Tavasına Döşenmiş Kablo (Duvarla Arasındaki Mesafe Kablo Çapının 0.3 Mislinden Büyük)"},
        {35, 12, Shown::Always, "Kablo Konsolu veya Sehpası Üzerine Açıkta Döşenmiş Kablo"},
        {36, 12, Shown::Always, "Destek Teli İle Askıda Götürülen Tek veya Çok Damarlı Kablo"},
        {37, 13, Shown::Always, "Direk Toprağa Döşenmiş Çok Damarlı Kablo"},
        {38, 13, Shown::Always, "Direk Toprağa Döşenmiş Tek Damarlı Kablo"},
        {39, 14, Shown::Always, "Çok Damarlı Kabloların Herbiri Koruma Borusu İçerisinde Döşenmesi Durumu"},
        {40, 15, Shown::Always, "Tek Damarlı Kabloların Herbiri Koruma Borusu İçerisinde Döşenmesi Durumu"},
    };
    return rows;
}

std::vector<std::string> CorrectionReportLines(const CorrectionReportInput& in) {
    const std::string head = "Kablonun Olması Gereken Akım Taşıma Kapasitesi = ";
    // Each factor is turned into text once, so the summary lines and the two formula lines show
    // the same digits.
    const std::string temperature = NumberToText(in.temperatureFactor);
    const std::string grouping = NumberToText(in.groupingFactor);
    const std::string soil = NumberToText(in.soilFactor);
    // The temperature line names the ground or the ambient air, matching the table the factor came
    // from.
    const std::string temperatureLine = std::string(in.inGround ? "Seçilen Toprak Sıcaklığı: " : "Seçilen Ortam Sıcaklığı: ") +
                                        in.temperature + " °C ve Katsayısı " + temperature;
    const std::string soilLine = "Toprağın Isıl Direnci: " + in.soil + " K·m/W ve Katsayısı " + soil;
    const std::string parallelLine = "Paralel Kablo Sayısı: " + in.parallel;
    const std::string insulationLine = "Kablo İzalasyon Maddesi: " + in.insulation;

    // Six opening lines: title, current, heading, a blank, the section choice and the laying.
    std::vector<std::string> lines = {"Kablonun Akım Taşıma Kapasitesini Hesaplama:",
                                      "Cihazın/Tesisin Çektiği Akım: " + in.current + " Amper", "Seçilen Faktörler:", "",
                                      in.sectionsClose ? "Kablo Kesit Değerleri Birbirine Yakın"
                                                       : "Kablo Kesit Değerleri Çok Farklı",
                                      in.inGround ? "Kablo Serim Şekli: Toprakta" : "Kablo Serim Şekli: Havada"};
    // With close sections the grouping factor comes from a table, so it is shown with its
    // arrangement. In the ground it goes on the spacing line; in air it goes on the arrangement
    // line itself. Insulation, temperature and, in the ground only, soil follow.
    if (in.sectionsClose) {
        lines.push_back(parallelLine);
        if (in.inGround) {
            lines.push_back("Seçilen Serim Şekli Açıklama: " + in.arrangement);
            lines.push_back("Kablolar Arası Mesafe: " + in.spacing + " ve Katsayısı " + grouping);
        } else {
            lines.push_back("Seçilen Serim Şekli Açıklama: " + in.arrangement + " ve Katsayısı " + grouping);
        }
        lines.push_back(insulationLine);
        lines.push_back(temperatureLine);
        if (in.inGround)
            lines.push_back(soilLine);
    } else {
        // With very different sections the factor is 1 / √n, so three derivation lines follow the
        // parallel count. They show in.cableCount as n and in.groupingFactor as the result.
        lines.push_back(insulationLine);
        lines.push_back(temperatureLine);
        if (in.inGround)
            lines.push_back(soilLine);
        lines.push_back(parallelLine);
        lines.push_back("");
        lines.push_back("Kablo Serim Faktörü = 1 / Karekök(Demetteki Kablo Sayısı)");
        lines.push_back("Kablo Serim Faktörü = 1 / Karekök(" + NumberToText(in.cableCount) + ")");
        lines.push_back("Kablo Serim Faktörü = " + grouping);
    }
    // Worked count: close sections in air give 6 + 4 + 4 = 14 lines, and in the ground 6 + 6 + 4 =
    // 16. Very different sections in air give 6 + 7 + 4 = 17.
    lines.push_back("");
    // The formula and its numeric form include the soil factor only in the ground, matching the
    // soil line above.
    if (in.inGround) {
        lines.push_back(head + "Cihazın/Tesisin Çektiği Akım / (Kablo Serim Faktörü x Sıcaklık Faktörü x Toprağın "
                               "Isıl Direncine Bağlı Katsayı)");
        lines.push_back(head + in.current + " / (" + grouping + " x " + temperature + " x " + soil + ")");
    } else {
        lines.push_back(head + "Cihazın/Tesisin Çektiği Akım / (Kablo Serim Faktörü x Sıcaklık Faktörü)");
        lines.push_back(head + in.current + " / (" + grouping + " x " + temperature + ")");
    }
    // in.result is printed as passed in; nothing here recomputes it from the factors.
    lines.push_back(head + in.result);
    return lines;
}

} // namespace korvalis::cables
