#pragma once
#include <string>

// Shared trigonometric texts and numbers. Texts are UTF-8; lines are joined
// with a single line feed.
namespace korvalis {

constexpr double kDegreesPerRadian = 57.2957795130823;
constexpr double kRadiansPerDegree = 0.0174532925199433;

double SineFromCosine(double x);     // sqrt(1 - x²), throws when |x| > 1
double TangentFromCosine(double x);  // sqrt(1 - x²) / x, throws on x == 0

// The multi-line report of a cosine given as text (written back as passed).
// Throws CalcError when the text is unreadable, the cosine is above 1 in
// magnitude, or a function is undefined (the secant of a zero cosine). For exactly 1 and -1 the angle is 0.00 and
// 180.00 degrees and the undefined cotangent and cosecant read "Tanımsız".
std::string CosineAngleReport(const std::string& cosine);

// The six functions of an angle in radians (text, read with TextToNumber),
// starting with a line feed; the first with the "Ek Hesaplamalar" line.
// Values are rounded to 10 decimals; where the rounded sine is 0 the
// cotangent and cosecant read "Tanımsız", where the rounded cosine is 0 the
// tangent and secant do.
std::string AngleTrigReport(const std::string& radians);
std::string AngleTrigReportPlain(const std::string& radians);

// Text of the angle-dialog boxes: "Bu " + degrees + " Derecenin Açı Değeri
// ile ilgili Trigonometrik Hesaplamalar" + the report.
std::string AngleTrigBoxText(const std::string& degreesText, const std::string& radiansText, bool plain);

// √3 and π as the reports' formula lines print them, "1.73" and "3.14" (the
// calculations use the full values), written with the decimal symbol in
// force like the numbers beside them.
std::string PrintedRootOfThree();
std::string PrintedPi();

} // namespace korvalis
