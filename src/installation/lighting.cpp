/*
 * Implements the lumen method as a chain. RoomOf gives area, h and room index k. ReflectanceTenths
 * turns the three list entries into tenths for RowOf. UtilisationFactor reads the cell from that
 * row and ColumnOf(k). TotalFlux, LampCount and IlluminanceGiven then follow in that order, each
 * using the previous result. ReportLines writes the steps, with typed texts as they stand and the
 * computed values formatted.
 */
#include "installation/lighting.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "common/checked.h"
#include "common/number_format.h"
#include "common/value_lists.h"

namespace korvalis::lighting {

// Row r of factors belongs to row r of RowBandTable, so the two tables must keep the same order.
const std::array<std::array<double, kColumns>, kRows>& UtilisationFactorTable() {
    static const std::array<std::array<double, kColumns>, kRows> table{{
        // k: <=0.6  0.7   0.9   1.1   1.4   1.6   2.2   2.7   3.5   4.5
        {0.24, 0.31, 0.36, 0.41, 0.45, 0.51, 0.56, 0.59, 0.63, 0.66},
        {0.23, 0.29, 0.33, 0.38, 0.41, 0.46, 0.49, 0.52, 0.55, 0.57},
        {0.18, 0.24, 0.29, 0.34, 0.38, 0.45, 0.50, 0.54, 0.58, 0.62},
        {0.18, 0.23, 0.28, 0.32, 0.36, 0.41, 0.45, 0.48, 0.51, 0.54},
        {0.20, 0.25, 0.29, 0.33, 0.36, 0.41, 0.45, 0.47, 0.50, 0.53},
        {0.19, 0.24, 0.28, 0.31, 0.34, 0.38, 0.41, 0.43, 0.46, 0.48},
        {0.15, 0.20, 0.24, 0.28, 0.32, 0.37, 0.41, 0.43, 0.47, 0.50},
        {0.15, 0.19, 0.23, 0.27, 0.30, 0.35, 0.38, 0.40, 0.44, 0.46},
        {0.12, 0.16, 0.20, 0.24, 0.27, 0.31, 0.35, 0.38, 0.41, 0.44},
        {0.15, 0.17, 0.20, 0.24, 0.26, 0.30, 0.34, 0.36, 0.39, 0.40},
    }};
    return table;
}

const std::array<int, kColumns>& ColumnHeadTenths() {
    // Heads are held in tenths so that ColumnOf compares integers against lround(k x 10), not
    // doubles.
    static const std::array<int, kColumns> heads{6, 7, 9, 11, 14, 16, 22, 27, 35, 45};
    return heads;
}

const std::array<RowBands, kRows>& RowBandTable() {
    // Bands in tenths; the upper bands have no upper end (a typed entry may
    // stand above 100 %).
    constexpr int open = 1 << 30;
    // Example: 50 % gives 5 tenths, which falls in the middle ceiling band and the high wall band.
    constexpr Band high{7, open}, middle{4, 6}, low{0, 3};
    constexpr Band wallHigh{5, open}, wallLow{0, 4}, floorHigh{3, open}, floorLow{0, 2};
    // The last two rows need exactly one tenth on one surface and at least three on the other.
    // Combinations such as ceiling 2, wall 2 match no row.
    constexpr Band tenth{1, 1}, fromThree{3, open};
    static const std::array<RowBands, kRows> rows{{
        {high, wallHigh, floorHigh},
        {high, wallHigh, floorLow},
        {high, wallLow, floorHigh},
        {high, wallLow, floorLow},
        {middle, wallHigh, floorHigh},
        {middle, wallHigh, floorLow},
        {middle, wallLow, floorHigh},
        {middle, wallLow, floorLow},
        {low, tenth, fromThree},
        {low, fromThree, tenth},
    }};
    return rows;
}

int ReflectanceTenths(const std::string& percentEntry) {
    // A typed entry may stand far outside the list or carry a fraction; every
    // value above 100 % lands in the same bright bands, so it is held to a
    // range where the whole-tenth count cannot overflow.
    double percent = std::clamp(TypedPercentValue(percentEntry) * 100, -1000.0, 1000.0);
    const double whole = std::round(percent);
    // Example: a value slightly off 35 after scaling becomes exactly 35, so the tie test below
    // sees an exact 3.5.
    if (std::fabs(percent - whole) < 1e-9)
        percent = whole;  // a listed entry, free of the division's noise
    const double q = percent / 10, below = std::floor(q), rest = q - below;
    int tenths = static_cast<int>(below);
    // Half to even: 35 % gives q = 3.5 with odd 3, so 4; 65 % gives 6.5 with even 6, so 6; 74.5 %
    // gives rest 0.45, so 7. For -5 %, q = -0.5, below = -1 (odd), so the result is 0.
    if (rest > 0.5 || (rest == 0.5 && (tenths & 1) != 0))
        ++tenths;
    return tenths;
}

int ColumnOf(double k) {
    // Example: k = 1.5 gives 15 tenths. Heads 7, 9, 11 and 14 are not above 15, so column 4. k =
    // 0.3 gives 3, so column 0. The heads ascend, so the last head not above the value wins.
    const long tenths = std::lround(Finite(k) * 10);
    int column = 0;
    for (int c = 1; c < kColumns; ++c)
        if (ColumnHeadTenths()[c] <= tenths) column = c;
    return column;
}

int RowOf(int ceiling, int wall, int floor) {
    // Both band ends are inclusive.
    auto in = [](Band b, int v) { return b.lo <= v && v <= b.hi; };
    for (int r = 0; r < kRows; ++r) {
        const RowBands& b = RowBandTable()[r];
        if (in(b.ceiling, ceiling) && in(b.wall, wall) && in(b.floor, floor)) return r;
    }
    // UtilisationFactor rejects this -1 through its row check.
    return -1;
}

double RoomIndex(double area, double perimeterTerm, double h) {
    // A light source on or below the working plane lights no room by this
    // method; a negative index would only pick the smallest column.
    if (!(h > 0))
        throw CalcError("light source not above the working plane");
    // Example: a = 10, b = 5, h = 2 gives 50 / (15 x 2) = 1.666..., rounded to 1.7.
    return RoundToDecimals(Div(area, Mul(perimeterTerm, h)), 1);
}

Room RoomOf(double a, double b, double sourceHeight, double planeHeight) {
    const double area = Mul(a, b);
    // h may be zero or negative here; RoomIndex is the step that rejects it.
    const double h = Finite(sourceHeight - planeHeight);
    return {area, h, RoomIndex(area, Finite(a + b), h)};
}

double UtilisationFactor(int row, double k) {
    // ColumnOf always returns 0..9, so only the row needs checking.
    return UtilisationFactorTable()[size_t(TableIndex(row, kRows))][size_t(ColumnOf(k))];
}

double TotalFlux(double e, double area, double d, double n) {
    // Example: E = 300, A = 50, d = 1.25, n = 0.45 gives 18750 / 0.45 = 41666.67, shown as 41667.
    return RoundToDecimals(Div(Mul(Mul(e, area), d), n), 0);
}

double LampCount(double t, double l) {
    // Without the 12-decimal rounding, a quotient a hair above a whole number would round up to
    // one lamp too many.
    return std::ceil(RoundToDecimals(Div(t, l), 12));
}

double IlluminanceGiven(double l, double z, double n, double d, double area) {
    // z is the lamp count from LampCount.
    return RoundToDecimals(Div(Mul(Mul(l, z), n), Mul(d, area)), 0);
}

std::vector<std::string> ReportLines(const ReportInput& r) {
    // Computed values are formatted once and reused across several lines. The typed fields of r go
    // in verbatim.
    const std::string h = NumberToText(r.h), area = NumberToText(r.area), k = NumberToText(r.k),
                      n = NumberToText(r.n), t = NumberToText(r.t);
    return {
        "Aydınlatma Hesabı:",
        "",
        "Tesisin Uzunluğu: " + r.a + " Metre",
        "Tesisin Genişliği: " + r.b + " Metre",
        "Işık Kaynağının Zeminden Yüksekliği: " + r.H + " Metre",
        "Çalışma Düzeleminin Zeminden Yüksekliği: " + r.h1 + " Metre",
        "Tesisin Kirlenme Faktörü: " + r.d,
        "Tesis İçin Gerekli Aydınlık Seviyesi: " + r.E + " LUX",
        "Tesis'te Kullanacağınız Işık Kaynağının Verdiği Işık Akısı: " + r.L + " Lümen",
        "Tavan Yansıtma/Geçirme Kaysayısı: " + r.ceiling,
        "Duvar Yansıtma/Geçirme Kaysayısı: " + r.wall,
        "Zemin Yansıtma/Geçirme Kaysayısı: " + r.floor,
        "",
        "Işık Kaynağının Çalışma Düzelemine Olan Yüksekliği = Işık Kaynağının Zeminden Yüksekliği - Çalışma "
        "Düzleminin Zeminden Yüksekliği",
        "h = H - h1",
        "h = " + r.H + " - " + r.h1,
        "h = " + h + " metre",
        "",
        "Bölge İndeksi = (Uzunluk x Genişlik) / (Işık Kaynağının Çalışma Düzelemine Olan Yüksekliği x (Uzunluk + "
        "Genişlik))",
        "k = (a x b) / (h x (a + b))",
        "k = (" + r.a + " x " + r.b + ") / (" + h + " x (" + r.a + " + " + r.b + " ))",
        "k = " + k,
        "",
        "Tesisin Aydınlanma Etkinlik Faktörü: n",
        "Tavan Yansıtma/Geçirme Kaysayısı: " + r.ceiling,
        "Duvar Yansıtma/Geçirme Kaysayısı: " + r.wall,
        "Zemin Yansıtma/Geçirme Kaysayısı: " + r.floor,
        "k = " + k,
        "Bu Değerlere Göre Tablodan Seçilir:",
        "Seçilen Verim Değeri: n = " + n,
        "",
        "Tesisin Alanı = Uzunluk x Genişlik",
        "A = a x b",
        "A = " + area + " metrekare",
        "",
        "Gerekli Toplam Işık Akısı = (Tesis İçin Gerekli Aydınlık Seviyesi x Alan x Tesisin Kirlenme Faktörü) / "
        "Seçilen Verim Değeri",
        "T = (E x A x d) / n",
        "T = (" + r.E + " x " + area + " x " + r.d + ") / " + n,
        "T = " + t + " Lümen",
        "",
        "Gerekli Işık Kaynağı Sayısı = Gerekli Toplam Işık Akısı / Tesis'te Kullanacağınız Işık Kaynağının Verdiği "
        "Işık Akısı",
        "Z = T / L",
        "Z = " + t + " / " + r.L,
        "Z = " + r.z + " Adet",
        "",
        "Tesiste Olması Gereken Aydınlık Seviyesi = (Tesis'te Kullanacağınız Işık Kaynağının Verdiği Işık Akısı x "
        "Gerekli Işık Kaynağı Sayısı x Seçilen Verim Değeri) / (Tesisin Kirlenme Faktörü x Alan)",
        "E = (L x Z x n) / (d x A)",
        "E = (" + r.L + " x " + r.z + " x " + n + ") / (" + r.d + " x " + area + " )",
        "E = " + r.eGiven + " LUX",
    };
}

} // namespace korvalis::lighting
