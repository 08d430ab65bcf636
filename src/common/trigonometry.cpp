#include "common/trigonometry.h"

#include "common/checked.h"
#include "common/number_format.h"

#include <cmath>

namespace korvalis {

namespace {

const char* const kUndefined = "Tanımsız";

// The five function lines of the cosine report, each value already text.
std::string cosineFunctionLines(const std::string& angle, const std::string& sine,
                                const std::string& tangent, const std::string& cotangent,
                                const std::string& secant, const std::string& cosecant)
{
    const std::string head = "Bu " + angle + " Derecenin";
    return head + " Sinüsü          " + sine + "\n"
         + head + " Tanjantı       " + tangent + "\n"
         + head + " CoTanjantı  " + cotangent + "\n"
         + head + " Sekantı         " + secant + "\n"
         + head + " CoSekantı    " + cosecant;
}

struct AngleLabels {
    const char* cosine;
    const char* sine;
    const char* tangent;
    const char* cotangent;
    const char* secant;
    const char* cosecant;
};

// 1 / value rounded to 10 decimals, as text.
std::string roundedReciprocal(double value)
{
    return NumberToText(RoundToDecimals(Div(1, value), 10));
}

std::string angleReport(const std::string& radians, const AngleLabels& labels, bool withHeading)
{
    const double r = TextToNumber(radians);
    // At the axes the rounded cosine or sine is exactly zero (the angle
    // dialogs write 90 and 270 degrees with 15 digits, whose cosine is a
    // mere rounding error): the functions that divide by it have no value.
    const double cosine = RoundToDecimals(std::cos(r), 10);
    const double sine = RoundToDecimals(std::sin(r), 10);
    const bool noSine = sine == 0, noCosine = cosine == 0;
    const double tangent = noSine ? 0 : RoundToDecimals(std::tan(r), 10);

    std::string text = "\n";
    text += labels.cosine + NumberToText(cosine) + "\n";
    if (withHeading)
        text += "Ek Hesaplamalar\n";
    text += labels.sine + NumberToText(sine) + "\n";
    text += labels.tangent + (noCosine ? kUndefined : NumberToText(tangent)) + "\n";
    text += labels.cotangent + (noSine ? kUndefined : noCosine ? "0" : roundedReciprocal(tangent)) + "\n";
    text += labels.secant + (noCosine ? kUndefined : roundedReciprocal(cosine)) + "\n";
    text += labels.cosecant + (noSine ? kUndefined : roundedReciprocal(sine));
    return text;
}

} // namespace

double SineFromCosine(double x)
{
    return Sqrt(1 - x * x);
}

double TangentFromCosine(double x)
{
    return Div(Sqrt(1 - x * x), x);
}

std::string CosineAngleReport(const std::string& cosine)
{
    const double x = TextToNumber(cosine);
    std::string angle;
    std::string functions;
    if (x == 1 || x == -1) {
        // The angle is 0 or 180 degrees; the cotangent and cosecant divide by
        // a zero sine and have no value.
        angle = FormatWithPattern(x == 1 ? 0 : 180, "#,0.00");
        functions = cosineFunctionLines(angle, "0", "0", kUndefined, NumberToText(Div(1, x)), kUndefined);
    } else {
        const double s = Sqrt(1 - x * x);
        const std::string c = FormatWithPattern(std::atan(Div(x, s)) * kDegreesPerRadian, "#,0.00");
        angle = FormatWithPattern(90 - TextToNumber(c), "#,0.00");
        // The functions are those of the rounded angle, the secant that of
        // the given cosine.
        const double a = TextToNumber(angle) * kRadiansPerDegree;
        const double sine = std::sin(a);
        const double tangent = std::tan(a);
        functions = cosineFunctionLines(angle, NumberToText(sine), NumberToText(tangent),
                                        NumberToText(Div(1, tangent)), NumberToText(Div(1, x)),
                                        NumberToText(Div(1, sine)));
    }
    return "Bu " + cosine + " Cosinüs Değerinin Açısı " + angle + " Derecedir...\n"
         + "Yani Akım ve Gerilim Arasındaki Faz Farkı " + angle + " Derecedir...\n"
         + "Ek Hesaplamalar \n"
         + functions;
}

std::string AngleTrigReport(const std::string& radians)
{
    static const AngleLabels labels{"Cosinüsü    ",   "Sinüsü          ", "Tanjantı       ",
                                    "CoTanjantı  ",   "Sekantı         ", "CoSekantı    "};
    return angleReport(radians, labels, true);
}

std::string AngleTrigReportPlain(const std::string& radians)
{
    static const AngleLabels labels{"Cosinüsü      ", "Sinüsü           ", "Tanjantı        ",
                                    "CoTanjantı   ",  "Sekantı          ", "CoSekantı     "};
    return angleReport(radians, labels, false);
}

std::string AngleTrigBoxText(const std::string& degreesText, const std::string& radiansText, bool plain)
{
    return "Bu " + degreesText + " Derecenin Açı Değeri ile ilgili Trigonometrik Hesaplamalar"
         + (plain ? AngleTrigReportPlain(radiansText) : AngleTrigReport(radiansText));
}

std::string PrintedRootOfThree() { return NumberToText(1.73); }

std::string PrintedPi() { return NumberToText(3.14); }

} // namespace korvalis
