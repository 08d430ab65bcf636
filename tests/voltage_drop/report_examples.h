#pragma once
// The worked examples' reports, line by line, for the report builders and for
// the files the windows write.
#include <string>
#include <vector>

namespace vd {

// Copper, single-phase 220 V, section "16", 100 m, 5000 W, cos 0.80.
inline std::vector<std::string> CopperSinglePhaseReport() {
    return {
        "Havai Hatlarda Gerilim Düşümü Hesabı:",
        "Faz Durumu: Monofaze",
        "Gerilim: 220 Volt AC",
        "Hat Uzunluğu: 100 Metre",
        "Güç: 5000 Watt",
        "Bakır İletken Kesiti: 16 mm²",
        "Cosinüs: 0.80",
        "Tanjant: 0.75",
        "",
        "",
        "Yüzde(%) Olarak Gerilim Düşümü Hesabı:",
        "%V = (K Katsayısı x Hat Uzunluğu x Aktif Güç) + (M Katsayısı x Hat Uzunluğu x Reaktif Güç)",
        " * Reaktif Güç = Tanjant x Aktif Güç",
        "%V = (4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))",
        "%V = 2.85775",
        "%5 Sınırından Küçük Olduğundan Uygun",
        "",
        "Gerilim Düşümü Hesabı:",
        // The drop in volts on the table's 220 V: 2.85775 × 220 / 100 = 6.28705 V
        "V = %V x Tablo Gerilimi / 100",
        "V = 2.85775 x 220 / 100",
        "V = 6.28705",
        "",
        "Tesisin İhtiyaç Duyduğu Akım Hesabı:",
        // 5000 / (220 × 0.80) = 28.41 A
        "I = Güç / (Gerilim x Cosinüs)",
        "I = 5000 / (220 x 0.80)",
        "I = 28.41",
        "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.",
        "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun",
    };
}

// The same line on a typed 110 V: the coefficients are per cent of a 220 V
// line, so the per cent is 2.85775 × (220 / 110)² = 11.431 (above 5) and the
// volts 11.431 × 110 / 100 = 12.5741; I = 5000 / (110 × 0.80) = 56.82 A.
inline std::vector<std::string> CopperSinglePhaseTypedReport() {
    return {
        "Havai Hatlarda Gerilim Düşümü Hesabı:",
        "Faz Durumu: Monofaze",
        "Gerilim: 110 Volt AC",
        "Hat Uzunluğu: 100 Metre",
        "Güç: 5000 Watt",
        "Bakır İletken Kesiti: 16 mm²",
        "Cosinüs: 0.80",
        "Tanjant: 0.75",
        "",
        "",
        "Yüzde(%) Olarak Gerilim Düşümü Hesabı:",
        "%V = ((K Katsayısı x Hat Uzunluğu x Aktif Güç) + (M Katsayısı x Hat Uzunluğu x Reaktif Güç))"
        " x (Tablo Gerilimi / Gerilim)²",
        " * Reaktif Güç = Tanjant x Aktif Güç",
        " * Tablo Gerilimi = 220 Volt (Katsayıların Verildiği Gerilim)",
        "%V = ((4.64E-06 x 100 x 5000) + (1.434E-06 x 100 x (0.75 x 5000))) x (220 / 110)²",
        "%V = 11.431",
        "%5 Sınırından Büyük Olduğundan Uygun Değil",
        "",
        "Gerilim Düşümü Hesabı:",
        "V = %V x Gerilim / 100",
        "V = 11.431 x 110 / 100",
        "V = 12.5741",
        "",
        "Tesisin İhtiyaç Duyduğu Akım Hesabı:",
        "I = Güç / (Gerilim x Cosinüs)",
        "I = 5000 / (110 x 0.80)",
        "I = 56.82",
        "16 mm² Bakır İletkenin Akım Taşıma Kapasitesi 115 Amperdir.",
        "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun",
    };
}

// 34.5 kV overhead line, post insulators, "3x HAWK (AWG 477)", 10000 kVA, 10 km.
inline std::vector<std::string> HawkOverheadReport() {
    return {
        "Orta Gerilimde Gerilim Düşümü Hesabı:",
        "Enerji Nakil Hattı Şekli: Havai",
        "İşletme Gerilimi: 34.5 kV",
        "Hat Tertibatı Şekli: Mesnet İzolatörlü",
        "Çelik Özlü Alüminyum Cinsi: 3x HAWK (AWG 477)",
        "Talep Gücü: 10000 kVA",
        "Enerji Nakil Hattı Uzunluğu: 10 km",
        "--------------------------------------------",
        "Bağıl Gerilim Düşümü Hesabı:",
        // L is the length; I stays the current of the last lines.
        "e% = 0.0001 x K  x S x L",
        "e% = 0.0001 x 0.202 x 10000 x 10",
        "e% = 2.02",
        "Yüzde 7'den Küçük Olduğundan Uygun",
        "",
        "Güç Kaybı Hesabı:",
        "*P = 0.000001 x C x S^2 x L",
        "*P = 0.000001 x 0.1 x 10000^2 x 10",
        "*P = 100 kW",
        "",
        "Güç Kaybı Hesabı (YÜZDE):",
        // The active power the loss is a share of, at cos φ 0.9: 10000 kVA × 0.9 = 9000 kW;
        // 100 / 9000 × 100 = 1.11 %.
        "P = S x 0.9",
        "P = 10000 x 0.9",
        "P = 9000 kW",
        "*P% = (*P / P) x 100",
        "*P% = ( 100 / 9000 ) x 100",
        "*P% = 1.11",
        "Yüzde 5'den Küçük Olduğundan Uygun",
        "",
        "Akım Taşıma Kapasitesi Kontrolü:",
        "I = S / ( Kök3 x İşletme Gerilimi )",
        "I = 10000 / ( 1.73 x 34.5 )",
        "I = 167.35",
        "3x HAWK (AWG 477)  Çelik Özlü Alüminyum İletkenin Akım Taşıma Kapasitesi 670 Amperdir.",
        "Akım Taşıma Kapasitesinden Küçük Olduğundan Uygun",
    };
}

} // namespace vd
