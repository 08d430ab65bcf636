/*
 * Holds the expected report lines, one function per worked example: AC power, single-load and
 * whole-installation compensation, wind-turbine power and rotor diameter, and hydroelectric power.
 * Each call returns a fresh vector, so a test may change its copy. In the formula lines the
 * constants print rounded (1.73, 3.14), while the results come from the full values. For example,
 * 1.73 × 380 × 10 × 0.80 would give 5259.2, but √3 gives the printed 5265.43446.
 */
#pragma once
// The report lines of the worked examples, as the windows must write them.
// Shared by the formula tests and the window tests; no Qt here.
#include <string>
#include <vector>

namespace expected {

// The sine printed is √(1 − 0.80²) = 0.6. Q = √3 × 380 × 10 × 0.6 = 3949.07584 and S = √3 × 3800 =
// 6581.79307. The peak is 380 / 0.707 = 537.48232 and the average is the peak times 0.636. The
// current lines repeat this with 10.
inline std::vector<std::string> AcPowerThreePhase() {
    return {
        "Alternatif Akımda Güç Hesabı:",
        "Faz Durumu: Trifaze",
        "Gerilim: 380",
        "Akım: 10",
        "Cosinüs: 0.80",
        "Sinüs: 0.6",
        "",
        "Aktif Güç:",
        "P = Kök(3) x Gerilim x Akım x Cosinüs",
        "P = 1.73 x 380 x 10 x 0.80",
        "P = 5265.43446",
        "",
        "Reaktif Güç:",
        "Q = Kök(3) x Gerilim x Akım x Sinüs",
        "Q = 1.73 x 380 x 10 x 0.6",
        "Q = 3949.07584",
        "",
        "Görünür Güç:",
        "S = Kök(3) x Gerilim x Akım",
        "S = 1.73 x 380 x 10",
        "S = 6581.79307",
        "",
        "Ek Hesaplamalar:",
        "",
        "Gerilimin Etkin Değeri: 380",
        "Gerilimin Maksimum Değeri: 380 / 0.707 = 537.48232",
        "Gerilimin Ortalama Değeri: 537.48232 x 0.636 = 341.83876",
        // The peak times the sine of the last calculation: 537.48232 × 0.6 = 322.48939.
        "Gerilimin Ani Değeri: 537.48232 x 0.6 = 322.48939",
        "",
        "Akımın Etkin Değeri: 10",
        "Akımın Maksimum Değeri: 10 / 0.707 = 14.14427",
        "Akımın Ortalama Değeri: 14.14427 x 0.636 = 8.99576",
        "Akımın Ani Değeri: 14.14427 x 0.6 = 8.48656",
    };
}

// The tangents come from the cosines: cos 0.80 gives tan 0.75, and cos 0.99 gives tan 0.1425,
// printed 0.14. The results use the unrounded tangent: Ic = 20 × 0.80 × 0.6075 = 9.72 A, and Qc =
// 10000 × 0.6075 = 6075 W, printed as 6.08 kVAr.
inline std::vector<std::string> SingleLoadThreePhase() {
    return {
        "Tek Tek Kompanzasyon Hesabı:",
        "Faz Durumu: Trifaze",
        "Endüktif Alıcının Gücü: 10000 Watt",
        "Endüktif Alıcının Çektiği Akım: 20 Amper",
        "Endüktif Alıcının Mevcut Güç Katsayısı: 0.80 Cosinüs fi",
        "Endüktif Alıcının Mevcut Güç Katsayısı: 0.75 Tanjant fi",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: 0.99 Cosinüs teta",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: 0.14 Tanjant teta",
        "",
        "Endüktif Alıcıya Bağlancak Kondansatörün Çekeceği Akım:",
        "Ic = Endüktif Alıcının Çektiği Akım x Cosinüs fi x (Tanjant fi - Tanjant teta)",
        "Ic = 20 x 0.80 x (0.75 - 0.14)",
        "Ic = 9.72 Amper",
        "",
        "Endüktif Alıcıya Parelel Bağlanacak Kondansatörün Gücü:",
        "Qc = Endüktif Alıcının Gücü x (Tanjant fi - Tanjant teta)",
        "Qc = 10000 x (0.75 - 0.14)",
        "Qc = 6.08 kVAr",
        "",
        "Endüktif Alıcıya YILDIZ Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi:",
        // The whole divisor in brackets: 6.08 × 10⁹ / (2 × π × 50 × 380²) = 134.03 µF.
        "C Yıldız = Qc x 1000000000 / (2 x Pi x Frekans x Gerilim^2)",
        "C Yıldız = 6.08 x 1000000000  / (2 x 3.14 x 50 x 380^2)",
        "C Yıldız = 134.03 Mikro Farad",
        "",
        "Endüktif Alıcıya ÜÇGEN Bağlantı Şeklinde Bağlanacak Kondansatörün Kapasitesi:",
        // 6.08 × 10⁹ / (6 × π × 50 × 380²) = 44.68 µF.
        "C Üçgen = Qc x 1000000000 / (6 x Pi x Frekans x Gerilim^2)",
        "C Üçgen = 6.08 x 1000000000  / (6 x 3.14 x 50 x 380^2)",
        "C Üçgen = 44.68 Mikro Farad",
        "",
    };
}

// Ic = 5 × 0.80 × 0.6075 = 2.43 A and Qc = 1000 × 0.6075 = 607.5 W, printed 0.61 kVAr. The
// capacitance uses a voltage of 220 that does not appear among the printed inputs.
inline std::vector<std::string> SingleLoadSinglePhase() {
    return {
        "Tek Tek Kompanzasyon Hesabı:",
        "Faz Durumu: Monofaze",
        "Endüktif Alıcının Gücü: 1000 Watt",
        "Endüktif Alıcının Çektiği Akım: 5 Amper",
        "Endüktif Alıcının Mevcut Güç Katsayısı: 0.80 Cosinüs fi",
        "Endüktif Alıcının Mevcut Güç Katsayısı: 0.75 Tanjant fi",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: 0.99 Cosinüs teta",
        "Endüktif Alıcının Olması İstenen Güç Katsayısı: 0.14 Tanjant teta",
        "",
        "Endüktif Alıcıya Bağlancak Kondansatörün Çekeceği Akım:",
        "Ic = Endüktif Alıcının Çektiği Akım x Cosinüs fi x (Tanjant fi - Tanjant teta)",
        "Ic = 5 x 0.80 x (0.75 - 0.14)",
        "Ic = 2.43 Amper",
        "",
        "Endüktif Alıcıya Bağlanacak Kondansatör'ün Kapasitesi:",
        // 2.43 / (2 × π × 50 × 220) F = 35.16 µF; without the brackets it would read 41966.
        "C = Ic / (2 x Pi x Frekans x Gerilim)",
        "C = 2.43 / (2 x 3.14 x 50 x 220)",
        "C = 35.16 Mikro Farad",
        "",
        "Endüktif Alıcıya Parelel Bağlanacak Kondansatörün Gücü:",
        "Qc = Endüktif Alıcının Gücü x (Tanjant fi - Tanjant teta)",
        "Qc = 1000 x (0.75 - 0.14)",
        "Qc = 0.61 kVAr",
        "",
    };
}

inline std::vector<std::string> InstallationWithoutTransformer() {
    return {
        "Komple Tesis Kompanzasyon Hesabı:",
        "Tesisin Trafo Durumu: Trafo Yok",
        "Tesisteki Tüm Alıcıların Toplam Gücü: 100 kW",
        "Tesisin Mevcut Güç Katsayısı: 0.70 Cosinüs fi",
        "Tesisin Mevcut Güç Katsayısı: 1.02 Tanjant fi",
        "Tesisin Olması İstenen Güç Katsayısı: 0.99 Cosinüs teta",
        "Tesisin Olması İstenen Güç Katsayısı: 0.14 Tanjant teta",
        "",
        "Tesise Yapılacak Kompanzasyon Sistemine Bağlanacak Toplam Kondansatör Gücü:",
        "Qc = Tesisteki Alıcıların Toplam Gücü x (Tanjant fi - Tanjant teta)",
        "Qc = 100 x (1.02 - 0.14)",
        "Qc = 87.77 kVAr",
        "",
        "Tesisin Çektiği Toplam Akım:",
        // 100 × 1000 / (√3 × 380 × 0.99) = 153.47 A.
        "I Tesis = Tesisteki Alıcıların Toplam Gücü x 1000 / (Kök(3) x 380 x Cosinüs teta)",
        "I Tesis = 100 x 1000 / (1.73 x 380 x 0.99)",
        "I Tesis = 153.47 Amper",
        "",
    };
}

// The transformer's kVA is first multiplied by cos fi, giving 70 kW, which replaces the
// installation's total power in Qc and in the current. The fixed capacitor is 5% of 100 kVA, which
// is 5 kVAr.
inline std::vector<std::string> InstallationWithTransformer() {
    return {
        "Komple Tesis Kompanzasyon Hesabı:",
        "Tesisin Trafo Durumu: Trafo Var",
        "Trafonun Görünür Gücü: 100 kVA",
        "Tesisin Mevcut Güç Katsayısı: 0.70 Cosinüs fi",
        "Tesisin Mevcut Güç Katsayısı: 1.02 Tanjant fi",
        "Tesisin Olması İstenen Güç Katsayısı: 0.99 Cosinüs teta",
        "Tesisin Olması İstenen Güç Katsayısı: 0.14 Tanjant teta",
        "",
        "Tesise Yapılacak Kompanzasyon Sistemine Bağlanacak Toplam Kondansatör Gücü:",
        // The transformer's active part: 100 × 0.70 × (1.0202 - 0.1425) = 61.44 kVAr.
        "Qc = Trafonun Görünür Gücü x Cosinüs fi x (Tanjant fi - Tanjant teta)",
        "Qc = 100 x 0.70 x (1.02 - 0.14)",
        "Qc = 61.44 kVAr",
        "",
        "Tesisin Çektiği Toplam Akım:",
        // 100 × 0.70 × 1000 / (√3 × 380 × 0.99) = 107.43 A.
        "I Tesis = Trafonun Görünür Gücü x Cosinüs fi x 1000 / (Kök(3) x 380 x Cosinüs teta)",
        "I Tesis = 100 x 0.70 x 1000 / (1.73 x 380 x 0.99)",
        "I Tesis = 107.43 Amper",
        "",
        "Tesisin Trafodan Çektiği Güç:",
        "kW Tesis = Trafonun Görünür Gücü x Cosinüs fi ",
        "kW Tesis = 100 x 0.70",
        "kW Tesis = 70 kW",
        "",
        "TTrafoda Oluşacak Kayıpları Önlemek için Sabit Olarak Bağlanacak Kondansatör Gücü:",
        "Qc Trafo = Trafonun Görünür Gücü x Yüzde 5 ",
        "Qc Trafo = 100 x 0.05",
        "Qc Trafo = 5 kVAr",
        "",
    };
}

// The swept area is computed with π, not the printed 3.14: π / 4 × 10² = 78.5398163397447.
inline std::vector<std::string> WindFromDiameter() {
    return {
        "Rüzgar Türbinin Üreteceği Gücü Hesaplama",
        "Rotor Çapına göre Güç Hesabı:",
        "",
        "Rotor Çapı: 10 Metre",
        "Türbin Verimi: %35",
        "Rüzgar Hızı: 12",
        "",
        "Rotor Süpürme Alanı = (Pi / 4) x Rotor Çapı ^ 2 ",
        "A = (3.14 / 4) x 10 ^ 2",
        "A = 78.5398163397447",
        "",
        "Türbinin Üreteceği Güç = (0.625 x Rotor Süpürme Alanı x Rüzgar Hızı ^ 3) x ( Türbin Verimi / 100) / "
        "1000",
        // (0.625 × 78.54 × 12³) × 0.35 = 29688 W, / 1000 = 29.6881 kW as the result line says.
        "W = (0.625 x A x V ^ 3) x (Türbin Verimi / 100) / 1000",
        "W = (0.625 x 78.5398163397447 x 12 ^ 3) x (35 / 100) / 1000",
        "W = 29.6881 Kilowatt",
    };
}

// The power the turbine must catch is the wanted power divided by the efficiency: 10000 × 100 / 35
// = 28571.4285714286 W.
inline std::vector<std::string> WindForPower() {
    return {
        "Rüzgar Türbinin Üreteceği Gücü Hesaplama",
        "Güce Göre Rotor Çapı Hesabı:",
        "",
        "İstenen Güç: 10000 Watt",
        "Türbin Verimi: %35",
        "Rüzgar Hızı: 12",
        "",
        "Türbin Verimine Göre Olması Gereken Güç = (İstenen Güç x 100) /  Türbin Verimi",
        "%W = (10000 x 100 ) / 35",
        "%W = 28571.4285714286",
        "",
        "Türbinin Rotor Çapı = Karekök (((Türbin Verimine Göre Olması Gereken Güç / (0.625 x (Rüzgar Hızı "
        "^ 3)) x 4) / Pi))",
        // The rotor's diameter: √(28571.43 / (0.625 × 12³) × 4 / π) = 5.8038 m.
        "D = Karekök (((%W / (0.625 x (Rüzgar Hızı ^ 3)) x 4) / 3.14))",
        "D = Karekök ((( 28571.4285714286 / ( 0.625 x (12 ^ 3 )) x 4) / 3.14))",
        "D = 5.8038 Metre",
    };
}

// Pe = 0.60 × 10 × 2 × 9.81 = 117.72, printed in kilowatts.
inline std::vector<std::string> Hydro() {
    return {
        "Hidroelektrik Güç Hesabı:",
        "",
        "Suyun Türbine Çarpma Yüksekliği: 10 Metre",
        "Suyun Debisi: 2 Metreküp/Saniye",
        "Verimi: %60",
        "",
        "Hidroelektrik Güç Potansiyeli = Verimlilik x Düşü x Suyun Debisi x Yerçekimi İvmesi",
        "Pe = (e / 100) x H x Q x g",
        "Pe = (60 / 100) x 10 x 2 x 9.81",
        "Pe = 117.72 Kilowatt",
    };
}

} // namespace expected
