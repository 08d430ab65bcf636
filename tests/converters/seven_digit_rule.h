#pragma once
// The rule the unit converter's constants come from: factor(from) /
// factor(to), rounded to seven significant digits with halves going up, held
// as the nearest double. The quotient is formed exactly on the decimal
// factors, so a quotient that lies on a half is rounded as a half.
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace seven_digit_rule {

using Int = __int128;

struct Decimal {
    Int mantissa = 0;  // value = mantissa × 10^exponent
    int exponent = 0;
};

inline Decimal parse(const std::string& text) {
    Decimal d;
    const auto e = text.find_first_of("eE");
    const std::string digits = text.substr(0, e);
    if (e != std::string::npos)
        d.exponent = std::stoi(text.substr(e + 1));
    bool afterPoint = false;
    for (char c : digits) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            throw std::invalid_argument("not a plain decimal: " + text);
        d.mantissa = d.mantissa * 10 + (c - '0');
        if (afterPoint)
            --d.exponent;
    }
    return d;
}

inline Int power10(int n) {
    Int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

inline std::string toString(Int v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    return s;
}

// The rounded quotient as decimal text, "digits e exponent".
inline std::string roundedQuotientText(const std::string& from, const std::string& to) {
    const Decimal a = parse(from), b = parse(to);
    // Scale so that the integer quotient has exactly seven digits.
    const Int low = 1000000, high = 10000000;
    int shift = 0;
    auto quotient = [&](int s, Int* remainder, Int* divisor) {
        const Int num = s >= 0 ? a.mantissa * power10(s) : a.mantissa;
        const Int den = s >= 0 ? b.mantissa : b.mantissa * power10(-s);
        *remainder = num % den;
        *divisor = den;
        return num / den;
    };
    Int rem = 0, den = 1;
    Int q = quotient(shift, &rem, &den);
    while (q < low)
        q = quotient(++shift, &rem, &den);
    while (q >= high)
        q = quotient(--shift, &rem, &den);
    if (2 * rem >= den)
        ++q;  // halves go up
    if (q == high) {
        q = low;
        --shift;
    }
    const int exponent = a.exponent - b.exponent - shift;
    return toString(q) + "e" + std::to_string(exponent);
}

inline double roundedQuotient(const std::string& from, const std::string& to) {
    return std::strtod(roundedQuotientText(from, to).c_str(), nullptr);
}

} // namespace seven_digit_rule
