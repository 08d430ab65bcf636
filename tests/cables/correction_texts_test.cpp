// The correction-factor window's tooltips against a second copy from the
// printed tables, and its report in the four variants.
#include "cables/correction_texts.h"

#include <gtest/gtest.h>

using namespace korvalis::cables;

namespace {
// Pairs an arrangement option number with the tooltip text the window shows for it.
struct OptionTip {
    int option;
    const char* tip;
};
// The seven arrangement options are numbered 9 to 15; option 16 has no entry and yields an empty
// tooltip.
const OptionTip kOptions[] = {
    {9, "Havada, Bir Yüzey Üzerinde veya Gömülü Olarak Demetlenmiş veya Çevresi Sarılmış"},
    {10, "Tek Katlı Olarak Duvar veya Yere Döşenmiş"},
    {11, "Tek Katlı Olarak Dikey veya Yatay Delikli Kablo Tavasına Döşenmiş"},
    {12, "Kablo Konsolu veya Sehpası Üzerine Açıkta Döşenmiş"},
    {13, "Direk Toprağa Döşenmiş Kablolar"},
    {14, "Koruma Borusu İçerisinde Çok Damarlı Kablo"},
    {15, "Koruma Borusu İçerisinde Tek Damarlı Kablo"},
};
// image is the picture number, option the arrangement the picture belongs to, and shown the Shown
// value it must carry.
struct PictureTip {
    int image, option;
    Shown shown;
    const char* tip;
};
// Thirty-nine pictures: 27 under option 9, four under 10, two each under 11, 12 and 13, and one
// each under 14 and 15. Image numbers are not sorted; single-core pictures sit beside their
// multi-core twins (2 beside 19, 3 beside 20), and the comparison goes by position, so this order
// must match the library's.
const PictureTip kPictures[] = {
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
} // namespace

TEST(CorrectionTexts, EveryTooltip) {
    // Every option from 9 to 15 has a tooltip, so the tooltip list must hold exactly as many
    // entries as kOptions.
    ASSERT_EQ(ArrangementTooltips().size(), std::size(kOptions));
    for (const OptionTip& e : kOptions)
        EXPECT_EQ(TooltipOfArrangement(e.option), e.tip) << e.option;
    EXPECT_EQ(TooltipOfArrangement(16), "");
    const auto& pictures = InstallationPictures();
    ASSERT_EQ(pictures.size(), std::size(kPictures));
    // The fixed count catches an entry dropped from both this copy and the library's list, which
    // the size comparison alone would not.
    ASSERT_EQ(pictures.size(), 39u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The trace names the image number rather than the index, because images do not appear in
        // numeric order.
        SCOPED_TRACE(kPictures[i].image);
        EXPECT_EQ(pictures[i].image, kPictures[i].image);
        EXPECT_EQ(pictures[i].option, kPictures[i].option);
        EXPECT_EQ(pictures[i].shown, kPictures[i].shown);
        EXPECT_EQ(pictures[i].tooltip, kPictures[i].tip);
    }
}

namespace {
// Baseline input with every factor 1, one cable and arrangement 9. It relies on the defaults of
// the fields it leaves unset to give the in-air, close-sections report, as the expected lines of
// CloseSectionsInAir show.
CorrectionReportInput airClose() {
    CorrectionReportInput in;
    in.current = "100";
    in.result = "100";
    in.temperature = "30";
    in.soil = "2.5";
    in.parallel = "Yok";
    in.temperatureFactor = 1;
    in.groupingFactor = 1;
    in.soilFactor = 1;
    in.cableCount = 1;
    // The arrangement field holds the tooltip text, not the option number, and the report embeds
    // that text in its description line.
    in.arrangement = TooltipOfArrangement(9);
    in.insulation = "PVC";
    return in;
}
} // namespace

TEST(CorrectionReport, CloseSectionsInAir) {
    // Fourteen lines; in air the formula divides by two factors only, the grouping (laying) factor
    // and the temperature factor.
    const std::vector<std::string> expected = {
        "Kablonun Akım Taşıma Kapasitesini Hesaplama:",
        "Cihazın/Tesisin Çektiği Akım: 100 Amper",
        "Seçilen Faktörler:",
        "",
        "Kablo Kesit Değerleri Birbirine Yakın",
        "Kablo Serim Şekli: Havada",
        "Paralel Kablo Sayısı: Yok",
        "Seçilen Serim Şekli Açıklama: Havada, Bir Yüzey Üzerinde veya Gömülü Olarak Demetlenmiş veya Çevresi "
        "Sarılmış ve Katsayısı 1",
        "Kablo İzalasyon Maddesi: PVC",
        "Seçilen Ortam Sıcaklığı: 30 °C ve Katsayısı 1",
        "",
        "Kablonun Olması Gereken Akım Taşıma Kapasitesi = Cihazın/Tesisin Çektiği Akım / (Kablo Serim Faktörü x "
        "Sıcaklık Faktörü)",
        "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 100 / (1 x 1)",
        "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 100",
    };
    EXPECT_EQ(CorrectionReportLines(airClose()), expected);
}

TEST(CorrectionReport, CloseSectionsInTheGround) {
    CorrectionReportInput in = airClose();
    // Switching to the ground case adds a spacing line and a soil line, which gives 16 lines. The
    // soil factor also joins the formula as a third divisor.
    in.inGround = true;
    in.current = "63";
    in.result = "71";
    in.temperature = "20";
    in.soil = "1";
    in.parallel = "2";
    in.groupingFactor = 0.8;
    in.soilFactor = 1.18;
    in.arrangement = TooltipOfArrangement(13);
    // The report prints the spacing caption together with the grouping factor on a single line.
    in.spacing = "Bir Kablo Çapı Kadar Boşluk Var";
    const auto lines = CorrectionReportLines(in);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[6], "Paralel Kablo Sayısı: 2");
    EXPECT_EQ(lines[7], "Seçilen Serim Şekli Açıklama: Direk Toprağa Döşenmiş Kablolar");
    EXPECT_EQ(lines[8], "Kablolar Arası Mesafe: Bir Kablo Çapı Kadar Boşluk Var ve Katsayısı 0.8");
    EXPECT_EQ(lines[10], "Seçilen Toprak Sıcaklığı: 20 °C ve Katsayısı 1");
    EXPECT_EQ(lines[11], "Toprağın Isıl Direnci: 1 K·m/W ve Katsayısı 1.18");
    EXPECT_EQ(lines[13], "Kablonun Olması Gereken Akım Taşıma Kapasitesi = Cihazın/Tesisin Çektiği Akım / (Kablo "
                         "Serim Faktörü x Sıcaklık Faktörü x Toprağın Isıl Direncine Bağlı Katsayı)");
    EXPECT_EQ(lines[14], "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 63 / (0.8 x 1 x 1.18)");
    EXPECT_EQ(lines[15], "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 71");
}

TEST(CorrectionReport, VeryDifferentSections) {
    CorrectionReportInput in = airClose();
    // With sections far apart the order of the lines changes: insulation moves up to index 6 and
    // the parallel count to index 8. Three extra lines then derive the grouping factor from 1 /
    // √(cable count), which brings the in-air report to 17 lines.
    in.sectionsClose = false;
    in.parallel = "3";
    in.cableCount = 3;
    // The report prints this factor as given; cableCount supplies only the 3 inside the
    // square-root line. 0.58 matches DifferentSectionsGroupingFactor(3).
    in.groupingFactor = 0.58;
    auto lines = CorrectionReportLines(in);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[4], "Kablo Kesit Değerleri Çok Farklı");
    EXPECT_EQ(lines[6], "Kablo İzalasyon Maddesi: PVC");
    EXPECT_EQ(lines[8], "Paralel Kablo Sayısı: 3");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "Kablo Serim Faktörü = 1 / Karekök(Demetteki Kablo Sayısı)");
    EXPECT_EQ(lines[11], "Kablo Serim Faktörü = 1 / Karekök(3)");
    EXPECT_EQ(lines[12], "Kablo Serim Faktörü = 0.58");
    EXPECT_EQ(lines[15], "Kablonun Olması Gereken Akım Taşıma Kapasitesi = 100 / (0.58 x 1)");
    // In the ground case the soil line takes index 8, which pushes the parallel count to 9 and the
    // factor line to 13, for 18 lines.
    in.inGround = true;
    lines = CorrectionReportLines(in);
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[8], "Toprağın Isıl Direnci: 2.5 K·m/W ve Katsayısı 1");
    EXPECT_EQ(lines[9], "Paralel Kablo Sayısı: 3");
    EXPECT_EQ(lines[13], "Kablo Serim Faktörü = 0.58");
}
