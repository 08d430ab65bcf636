#include "common/number_format.h"

#include "common/calc_error.h"
#include "common/checked.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <string_view>

namespace korvalis {

namespace {

NumberSymbols& currentSymbols()
{
    static NumberSymbols symbols;
    return symbols;
}

// The user's symbols as numbers are written and read with them: the decimal
// symbol in force in place of an empty one (a grouping symbol that would
// then be the same is dropped). Kept beside the user's, so that writing a
// number copies nothing.
NumberSymbols& symbolsInForce()
{
    static NumberSymbols symbols;
    return symbols;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view text, size_t at, const std::string& symbol)
{
    return !symbol.empty() && text.substr(at, symbol.size()) == symbol;
}

// Converts a number already brought into the C form ("-12.5e3") to a double,
// independently of the process locale (Qt sets LC_NUMERIC from the
// environment, which would change what strtod takes as decimal point).
// Overflow gives +-inf, underflow 0.
double parseCNumber(const std::string& cText)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(cText.c_str(), nullptr, cLocale);
}

std::string integerText(int value)
{
    char buf[16];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// A finite double taken to 15 significant decimal digits:
// |x| = d0.d1...d14 x 10^exponent.
struct Significant {
    std::string digits;  // 15 digits; the first is not 0 unless the value is 0
    int exponent = 0;
};

// The digits of a finite double as the writers would write them; nothing
// refused.
Significant digitsOf(double x)
{
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    // buf holds "d.ddddddddddddddde+XX".
    std::string_view text(buf, result.ptr - buf);
    Significant s;
    s.digits.push_back(text[0]);
    s.digits.append(text.substr(2, 14));
    size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    s.exponent = text[e + 1] == '-' ? -exponent : exponent;
    return s;
}

// The smallest magnitude written, as its 15 digits and decimal exponent:
// DBL_MIN, the smallest full-precision double (2.2250738585072014E-308),
// taken up to 15 digits. DBL_MIN's own digits round down, to
// 2.2250738585072E-308, a number below DBL_MIN that the readers refuse.
constexpr int kLeastWrittenExponent = -308;
constexpr std::string_view kLeastWrittenDigits = "222507385850721";

// Whether digits of a value not 0 stand for a number below DBL_MIN: those of
// a value below full precision, and those of DBL_MIN up to
// 2.2250738585072048E-308, which round down to the 15 digits of DBL_MIN.
bool writtenBelowFullPrecision(const Significant& s)
{
    return s.exponent < kLeastWrittenExponent ||
           (s.exponent == kLeastWrittenExponent && s.digits < kLeastWrittenDigits);
}

// The digits a writer writes: no calculation may show inf or nan, nor a
// number below full precision, whose digits are not the result's, so that
// every number written reads back.
Significant toSignificant(double x)
{
    Significant s = digitsOf(Finite(x));
    if (x != 0 && writtenBelowFullPrecision(s))
        throw CalcError("a value written below full precision");
    return s;
}

// The 15 digits laid out around the decimal point, without exponent.
struct PlainDigits {
    std::string integer;   // at least one digit
    std::string fraction;  // possibly empty
};

// A single character is put into a string as a count and a character, never
// as a literal ("0"): GCC 12 at -O3 (the release build) warns that a short
// literal's copy may overlap the string (-Wrestrict), a false alarm that
// would read as a fault.
PlainDigits layOut(const Significant& s)
{
    PlainDigits p;
    if (s.exponent >= 0) {
        const size_t integerLength = size_t(s.exponent) + 1;
        p.integer = s.digits.substr(0, integerLength);
        p.integer.append(integerLength - p.integer.size(), '0');
        if (s.digits.size() > integerLength)
            p.fraction = s.digits.substr(integerLength);
    } else {
        p.integer.assign(1, '0');
        p.fraction = std::string(size_t(-s.exponent - 1), '0') + s.digits;
    }
    return p;
}

void trimTrailingZeros(std::string& digits, size_t keep)
{
    while (digits.size() > keep && digits.back() == '0')
        digits.pop_back();
}

// Inserts the grouping symbol between every three integer digits.
std::string grouped(const std::string& digits, const std::string& symbol)
{
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += symbol;
        out += digits[i];
    }
    return out;
}

struct Pattern {
    std::string prefix;
    std::string suffix;
    bool grouping = false;
    size_t minIntegerDigits = 0;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
};

// A pattern is literal text, a digit part of "#", "0", "," and ".", and
// literal text again. In the digit part "0" asks for a digit that is always
// written, "#" for one written only when it is needed, "," for grouping.
Pattern parsePattern(const std::string& pattern)
{
    const size_t first = pattern.find_first_of("#0.,");
    const size_t last = pattern.find_last_of("#0");
    if (first == std::string::npos || last == std::string::npos || last < first)
        throw std::invalid_argument("number pattern without digits: " + pattern);
    Pattern p;
    p.prefix = pattern.substr(0, first);
    p.suffix = pattern.substr(last + 1);
    bool inFraction = false;
    for (size_t i = first; i <= last; ++i) {
        const char c = pattern[i];
        if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',' && !inFraction) {
            p.grouping = true;
        } else if (c == '0' || c == '#') {
            if (!inFraction) {
                p.minIntegerDigits += c == '0';
            } else {
                ++p.maxDecimals;
                if (c == '0')
                    p.minDecimals = p.maxDecimals;
            }
        } else {
            throw std::invalid_argument("unexpected character in number pattern: " + pattern);
        }
    }
    return p;
}

} // namespace

const NumberSymbols& numberSymbols()
{
    return currentSymbols();
}

void setNumberSymbols(const NumberSymbols& s)
{
    currentSymbols() = s;
    NumberSymbols inForce = s;
    if (inForce.decimal.empty())
        inForce.decimal.assign(1, '.');
    if (inForce.grouping == inForce.decimal)
        inForce.grouping.clear();
    symbolsInForce() = inForce;
}

const NumberSymbols& SourceSymbols()
{
    static const NumberSymbols source{".", ""};
    return source;
}

namespace {

// The value of a number read from a text, given in the C form: refused when
// it lies beyond the range of a double, or when it is not 0 but below full
// precision, where a double holds other digits than those given ("1e-320")
// or none at all ("1e-400" would read as 0).
double readValue(const std::string& cText, const std::string& text)
{
    const double value = parseCNumber(cText);
    if (std::isinf(value))
        throw CalcError("number out of range: " + text);
    const bool givenAsZero = cText.find_first_of("123456789") >= cText.find('e');
    if (value == 0 && !givenAsZero)
        throw CalcError("number below full precision: " + text);
    return FullPrecision(value);
}

// Reads a number with the given symbols. A grouping symbol counts only
// between groups of exactly three digits of the integer part ("1,234,567"),
// so a decimal comma or point the user meant is never skipped as grouping.
double readNumber(const std::string& text, const std::string& decimal, const std::string& grouping)
{
    std::string_view t(text);
    const size_t begin = t.find_first_not_of(" \t");
    const size_t end = t.find_last_not_of(" \t");
    if (begin == std::string_view::npos)
        throw CalcError("empty number");
    t = t.substr(begin, end - begin + 1);
    const auto unreadable = [&text] { return CalcError("unreadable number: " + text); };

    std::string cText;
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') {
        if (t[i] == '-')
            cText += '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenDecimal = false;
    bool grouped = false;
    size_t groupDigits = 0;  // digits since the start or the last grouping symbol
    const auto groupEnds = [&] {
        if (grouped && groupDigits != 3)
            throw unreadable();
    };
    while (i < t.size()) {
        if (isDigit(t[i])) {
            cText += t[i++];
            anyDigit = true;
            ++groupDigits;
        } else if (!seenDecimal && startsWith(t, i, decimal)) {
            groupEnds();
            cText += '.';
            seenDecimal = true;
            i += decimal.size();
        } else if (!seenDecimal && startsWith(t, i, grouping) && i > 0 && isDigit(t[i - 1])
                   && i + grouping.size() < t.size() && isDigit(t[i + grouping.size()])) {
            if (grouped ? groupDigits != 3 : groupDigits > 3)
                throw unreadable();
            grouped = true;
            groupDigits = 0;
            i += grouping.size();
        } else {
            break;
        }
    }
    if (!seenDecimal)
        groupEnds();
    if (!anyDigit)
        throw unreadable();
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        cText += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            cText += t[i++];
        if (i >= t.size() || !isDigit(t[i]))
            throw unreadable();
        while (i < t.size() && isDigit(t[i]))
            cText += t[i++];
    }
    if (i != t.size())
        throw unreadable();
    return readValue(cText, text);
}

} // namespace

double TextToNumber(const std::string& text)
{
    const NumberSymbols& symbols = symbolsInForce();
    return readNumber(text, symbols.decimal, symbols.grouping);
}

const std::string& DecimalSymbolInForce()
{
    return symbolsInForce().decimal;
}

std::string TypedSeparatorsInForce(const std::string& typed)
{
    const std::string& decimal = DecimalSymbolInForce();
    std::string out;
    for (const char c : typed) {
        if (c == ',' || c == '.')
            out += decimal;
        else
            out += c;
    }
    return out;
}

double TypedNumber(const std::string& text)
{
    return readNumber(TypedSeparatorsInForce(text), DecimalSymbolInForce(), std::string());
}

namespace {

// The leading number of a text in the C form, or "" when none leads.
std::string leadingCText(const std::string& text, const std::string& decimal)
{
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            t += c;

    std::string cText;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            cText += '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenDecimal = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i])) {
            cText += t[i];
            anyDigit = true;
        } else if (!seenDecimal && startsWith(t, i, decimal)) {
            cText += '.';
            seenDecimal = true;
            i += decimal.size() - 1;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::string();
    // An exponent counts only when at least one digit follows its letter.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            exponent += t[j++];
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j]))
                exponent += t[j++];
            cText += exponent;
        }
    }
    return cText;
}

std::string decimalOrPoint(const std::string& decimal)
{
    return decimal.empty() ? std::string(".") : decimal;
}

} // namespace

double LeadingNumber(const std::string& text)
{
    const std::string cText = leadingCText(text, ".");
    return cText.empty() ? 0 : parseCNumber(cText);
}

double LeadingValue(const std::string& text, const std::string& decimal)
{
    const std::string cText = leadingCText(text, decimalOrPoint(decimal));
    return cText.empty() ? 0 : readValue(cText, text);
}

double RoundToWrittenDigits(double x)
{
    if (x == 0)
        return 0;
    // A value that would be written below full precision has no written
    // digits (NumberToText refuses it): it stays as it is, for a writer to
    // refuse.
    const Significant s = digitsOf(Finite(x));
    if (writtenBelowFullPrecision(s))
        return x;
    std::string cText = x < 0 ? "-" : "";
    cText += s.digits.substr(0, 1) + "." + s.digits.substr(1) + "e" + integerText(s.exponent);
    return parseCNumber(cText);
}

std::string NumberToText(double x)
{
    return NumberToText(x, symbolsInForce());
}

std::string NumberToText(double x, const NumberSymbols& symbols)
{
    if (x == 0)
        return "0";
    const Significant s = toSignificant(x);
    const std::string& decimal = symbols.decimal;
    const int e = s.exponent;

    std::string out = x < 0 ? "-" : "";
    if (e > -5 && e < 15) {
        PlainDigits plain = layOut(s);
        trimTrailingZeros(plain.fraction, 0);
        out += plain.integer;
        if (!plain.fraction.empty())
            out += decimal + plain.fraction;
    } else {
        std::string digits = s.digits;
        trimTrailingZeros(digits, 1);
        out += digits[0];
        if (digits.size() > 1)
            out += decimal + digits.substr(1);
        out += e < 0 ? "E-" : "E+";
        std::string exponent = integerText(std::abs(e));
        if (exponent.size() < 2)
            exponent.insert(0, 1, '0');
        out += exponent;
    }
    return out;
}

double RoundToDecimals(double x, int n)
{
    const double scale = std::pow(10.0, n);
    const double scaled = x * scale;
    // A magnitude this large has no decimals left to round away; scaling it
    // would only overflow.
    if (!std::isfinite(scaled))
        return x;
    // nearbyint rounds in the current mode, which is to nearest, ties to even.
    return std::nearbyint(scaled) / scale;
}

double RoundToDecimalsKeepingDigits(double x, int n, int digits)
{
    if (x == 0 || !std::isfinite(x))
        return RoundToDecimals(x, n);
    // The decimal exponent of the value as it is written, so that the digits
    // kept are the ones the text shows. A value too small to scale to them
    // (below about 1E-303) stays as it is; one written below full precision
    // is then a writer's to refuse.
    const int exponent = digitsOf(x).exponent;
    return RoundToDecimals(x, std::max(n, digits - 1 - exponent));
}

double RoundConductorSize(double x, int decimals)
{
    return RoundToDecimalsKeepingDigits(x, decimals, kConductorSizeDigits);
}

std::string FormatWithPattern(double x, const std::string& pattern)
{
    return FormatWithPattern(x, pattern, symbolsInForce());
}

std::string FormatWithPattern(double x, const std::string& pattern, const NumberSymbols& symbols)
{
    const Pattern p = parsePattern(pattern);
    PlainDigits plain = layOut(toSignificant(x));
    std::string& integer = plain.integer;
    std::string& fraction = plain.fraction;

    // Half away from zero on the magnitude's decimal digits.
    bool carry = fraction.size() > p.maxDecimals && fraction[p.maxDecimals] >= '5';
    if (fraction.size() > p.maxDecimals)
        fraction.resize(p.maxDecimals);
    fraction.append(p.maxDecimals - fraction.size(), '0');
    for (size_t i = fraction.size(); carry && i-- > 0;) {
        carry = fraction[i] == '9';
        fraction[i] = carry ? '0' : char(fraction[i] + 1);
    }
    for (size_t i = integer.size(); carry && i-- > 0;) {
        carry = integer[i] == '9';
        integer[i] = carry ? '0' : char(integer[i] + 1);
    }
    if (carry)
        integer.insert(0, 1, '1');

    // A value whose written digits are all zero is zero: "-0.00" would
    // show a sign that belongs to no number on the screen.
    const bool writtenAsZero =
        integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < p.minIntegerDigits)
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    trimTrailingZeros(fraction, p.minDecimals);

    std::string out = x < 0 && !writtenAsZero ? "-" : "";
    out += p.prefix;
    out += p.grouping ? grouped(integer, symbols.grouping) : integer;
    if (!fraction.empty())
        out += symbols.decimal + fraction;
    out += p.suffix;
    return out;
}

int ToInteger16(double x)
{
    if (!std::isfinite(x))
        throw CalcError("number out of range");
    const double rounded = std::nearbyint(x);
    if (rounded < -32768 || rounded > 32767)
        throw CalcError("number out of the 16-bit range");
    return int(rounded);
}

} // namespace korvalis
