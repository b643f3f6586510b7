/*
 * Builds the report's fixed-width fields: a number is rounded through DecimalDigits into decimal
 * text and any field is padded with spaces on the left up to its width.
 */
#include "platform/ReportFormat.h"

#include "platform/DecimalDigits.h"
#include "platform/NonFinite.h"

#include <cmath>
#include <string>

namespace korv {

namespace {

QString rightAligned(const QString& text, int width) {
    // Text already as wide as the field or wider comes back unchanged, never cut.
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value))
        return std::string(nonFiniteText(value));
    DecimalDigits digits(std::fabs(value));
    digits.roundToDecimals(decimals);
    std::string text;
    // The sign is added only after rounding, so -0.004 at 2 decimals prints "0.00", not "-0.00".
    if (value < 0 && !digits.isZero())
        text.push_back('-');
    digits.appendFixed(text, decimals);
    return text;
}

} // namespace

QString formatFixed(double value, int width, int decimals) {
    return rightAligned(QString::fromLatin1(fixedText(value, decimals)), width);
}

QString formatText(const QString& text, int width, int maxChars) {
    return rightAligned(text.left(maxChars), width);
}

} // namespace korv
