/*
 * Non-finite values and zero are handled first. Any other magnitude is rounded to 15 significant
 * digits into a Mantissa. Its exponent then picks fixed-point or scientific text, and the sign
 * goes in front.
 */
#include "platform/GeneralFormat.h"

#include "platform/DecimalDigits.h"
#include "platform/NonFinite.h"

#include <cmath>
#include <string>

namespace korv {

namespace {

constexpr int significantDigits = 15;

// Digits d1 d2 ... dn (d1 and dn not 0) and exponent e of a value 0.d1d2...dn x 10^e.
struct Mantissa {
    std::string digits;
    int exponent = 0;
};

Mantissa roundedMantissa(double magnitude) {
    DecimalDigits decimal(magnitude);
    decimal.roundToSignificant(significantDigits);
    const int first = decimal.firstNonZero();
    Mantissa mantissa;
    for (int i = first; i <= decimal.lastNonZero(); ++i)
        mantissa.digits.push_back(static_cast<char>('0' + decimal.digit(i)));
    mantissa.exponent = decimal.integerDigits() - first;
    return mantissa;
}

void appendFixedPoint(std::string& text, const Mantissa& m) {
    const auto count = static_cast<int>(m.digits.size());
    if (m.exponent <= 0) {
        // Exponent zero or below: 0.00123 (exponent -2) gives "0." plus two zeros plus "123".
        text += "0.";
        text.append(static_cast<std::size_t>(-m.exponent), '0');
        text += m.digits;
    } else if (count <= m.exponent) {
        // All digits come before the point: 1200 (digits "12", exponent 4) gives "12" plus two
        // zeros.
        text += m.digits;
        text.append(static_cast<std::size_t>(m.exponent - count), '0');
    } else {
        // The point falls inside the digits: 123.45 gives "123", ".", "45".
        text.append(m.digits, 0, static_cast<std::size_t>(m.exponent));
        text.push_back('.');
        text.append(m.digits, static_cast<std::size_t>(m.exponent));
    }
}

void appendScientific(std::string& text, const Mantissa& m) {
    text.push_back(m.digits[0]);
    if (m.digits.size() > 1) {
        text.push_back('.');
        text.append(m.digits, 1);
    }
    text.push_back('E');
    // The exponent is one less because the form is 0.d1... here but d1.d2... in the text: 0.00001
    // has exponent -4 and prints "1E-5".
    text += std::to_string(m.exponent - 1);
}

} // namespace

QString floatToStr(double value) {
    if (!std::isfinite(value))
        return QString::fromLatin1(nonFiniteText(value));
    if (value == 0.0)
        return QStringLiteral("0");
    const Mantissa mantissa = roundedMantissa(std::fabs(value));
    std::string text;
    if (value < 0)
        text.push_back('-');
    // Exponent -3 is 0.0001, printed "0.0001", and exponent 15 is the largest below 10^15.
    if (mantissa.exponent >= -3 && mantissa.exponent <= significantDigits)
        appendFixedPoint(text, mantissa);
    else
        appendScientific(text, mantissa);
    return QString::fromLatin1(text);
}

} // namespace korv
