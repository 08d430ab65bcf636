#pragma once
#include <array>
#include <string>
#include <vector>

// General lighting of a rectangular room by the lumen method: room index,
// utilisation factor from the fixed table, number of light sources and the
// illuminance they give. Lengths in m, flux in lm, illuminance in lux.
namespace korvalis::lighting {

constexpr int kRows = 10;
constexpr int kColumns = 10;

// The utilisation factors, rows in table order, columns from k <= 0.6 to
// k >= 4.5.
const std::array<std::array<double, kColumns>, kRows>& UtilisationFactorTable();

// The room-index column heads in tenths: column 0 holds every k up to 0.6,
// column c > 0 every k from its head up to the next head.
const std::array<int, kColumns>& ColumnHeadTenths();

// A row's reflectance bands in tenths: lo <= value <= hi; an upper band
// has no upper end.
struct Band {
    int lo, hi;
};
struct RowBands {
    Band ceiling, wall, floor;
};
const std::array<RowBands, kRows>& RowBandTable();

// A reflectance entry of the percentage list ("%80") in whole tenths, the
// tenth rounded half to even: "%5" 0, "%35" 4, "%65" 6, "%95" 10. A typed
// entry may carry a fraction ("%74.5" 7) or lie outside the list; values
// are held to -100 .. 100 tenths. Throws CalcError for an entry without digits.
int ReflectanceTenths(const std::string& percentEntry);

// The column of a room index already rounded to one decimal (0-based).
int ColumnOf(double k);

// The row of three reflectances in tenths (0-based), or -1 when no row
// holds them.
int RowOf(int ceiling, int wall, int floor);

// Room index k = A / ((a + b) h), rounded to one decimal; CalcError for a
// zero divisor and for h <= 0 (a light source not above the working plane).
double RoomIndex(double area, double perimeterTerm, double h);

// The room of a length a and a width b lit from a height H above the floor
// onto a working plane at h1: its floor area A = a x b, the height of the
// light source above the working plane h = H - h1, and its room index k
// (RoomIndex of A, a + b and h). CalcError on overflow and as RoomIndex.
struct Room {
    double area;
    double h;
    double k;
};
Room RoomOf(double a, double b, double sourceHeight, double planeHeight);

// The utilisation factor of a row of the table (RowOf) in the column of the
// room index k (ColumnOf); CalcError for a row outside the table.
double UtilisationFactor(int row, double k);

// Required total flux T = E A d / n, rounded to a whole number.
double TotalFlux(double e, double area, double d, double n);

// Number of light sources: the smallest whole number not below T / L, the
// quotient first taken to 12 decimals so that 1923 / 128.2 gives 15.
double LampCount(double t, double l);

// Illuminance given, E' = (L Z) n / (d A), rounded to a whole number.
double IlluminanceGiven(double l, double z, double n, double d, double area);

// The report. Texts of the boxes and lists as they stand; h, A, k, n, T the
// values of the last calculation.
struct ReportInput {
    std::string a, b, H, h1, d, E, L;   // Text1..Text7
    std::string ceiling, wall, floor;   // the three list entries
    std::string z, eGiven;              // Text8, Text9
    double h, area, k, n, t;
};
std::vector<std::string> ReportLines(const ReportInput& r);

} // namespace korvalis::lighting
