/*
 * Pins down four number formatters with tables of expected text. formatFixed rounds to a given
 * number of decimals with halves away from zero and pads on the left to a minimum width.
 * formatText cuts text to a character count and right-aligns it. floatToStr writes up to 15
 * significant digits, with E notation outside a range. appendSolverReal appends a ten-decimal
 * field whose digits come from two roundings. That last one is also checked against
 * expandedSolverDigits, which redoes the two roundings on the exact decimal expansion for tens of
 * thousands of random and edge values.
 */
#include "platform/DecimalDigits.h"
#include "platform/GeneralFormat.h"
#include "platform/ReportFormat.h"
#include "platform/SolverReal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// One row: the value, the field width, the number of decimals and the exact expected text.
struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatFixed, RoundsHalvesAwayFromZeroAndAligns) {
    // The width is only a minimum: 3.0 with width 0 gives "3.00". NaN aside, a result that rounds
    // to zero, or -0.0, is written without a minus sign.
    const FixedCase cases[] = {
        {0.015625, 10, 5, "   0.01563"}, // exact half: away from zero, not to even
        {-0.015625, 10, 5, "  -0.01563"},
        {0.125, 6, 2, "  0.13"},
        {2.5, 3, 0, "  3"},
        {-2.5, 3, 0, " -3"},
        {0.5, 2, 0, " 1"},
        {1.005, 6, 2, "  1.00"}, // the double is just below 1.005
        {12.0, 5, 0, "   12"},
        {-0.001, 15, 5, "       -0.00100"},
        {-0.000004, 10, 5, "   0.00000"}, // rounds to zero: no sign
        {-0.0, 8, 5, " 0.00000"},
        {0.0, 2, 0, " 0"},
        {123456789.123456, 10, 5, "123456789.12346"}, // longer than the field: never cut
        {99.999996, 8, 5, "100.00000"},
        {1e20, 4, 1, "100000000000000000000.0"},
        {3.0, 0, 2, "3.00"},
    };
    // The message writes the row in printf form, for example "0.125 %6.2f", so a failing row is
    // easy to find.
    for (const FixedCase& c : cases)
        EXPECT_EQ(korv::formatFixed(c.value, c.width, c.decimals).toStdString(), c.expected)
            << c.value << " %" << c.width << "." << c.decimals << "f";
}

TEST(FormatFixed, NonFiniteValuesKeepTheirField) {
    // Non-finite values are written in capitals and padded to the width like numbers.
    EXPECT_EQ(korv::formatFixed(std::numeric_limits<double>::quiet_NaN(), 6, 2), "   NAN");
    EXPECT_EQ(korv::formatFixed(-std::numeric_limits<double>::infinity(), 6, 2), "  -INF");
}

TEST(FormatText, CutsToPrecisionAndAlignsRight) {
    struct Case {
        const char* text;
        int width;
        int maxChars;
        const char* expected;
    };
    // The text is cut to maxChars first and then padded to width. "Aço" counts as 3 characters,
    // not UTF-8 bytes, so it gets 2 blanks. A maxChars of 0 leaves only blanks.
    const Case cases[] = {
        {"Aço", 5, 5, "  Aço"}, {"Concreto armado", 8, 8, "Concreto"},
        {"ab", 3, 3, " ab"},    {"anything", 10, 0, "          "},
        {"", 3, 3, "   "},      {"exact", 5, 5, "exact"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korv::formatText(QString::fromUtf8(c.text), c.width, c.maxChars),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST(FloatToStr, GeneralFormOfTheExamplesAndBoundaries) {
    struct Case {
        double value;
        const char* expected;
    };
    // Plain digits are used while the decimal exponent lies from -4 to 14: 0.0001 is plain,
    // 0.000099 becomes 9.9E-5, 999999999999999 is plain and 1e15 becomes 1E15. Digits are rounded
    // to 15 significant places with trailing zeros dropped, so 0.1f widened to double shows its
    // 15-digit value.
    const Case cases[] = {
        {0.00001, "1E-5"},
        {21000, "21000"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {2, "2"},
        {0.03, "0.03"},
        {0, "0"},
        {-0.0, "0"},
        {-1.5, "-1.5"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.000099, "9.9E-5"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {-1.25e15, "-1.25E15"},
        {1234567890123456789.0, "1.23456789012346E18"},
        {1000000000000005.0, "1.00000000000001E15"}, // exact half at the 15th digit
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.99999999999999999, "1"},
        {9.9999999999999999e14, "1E15"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {3e10, "30000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korv::floatToStr(c.value).toStdString(), c.expected) << c.expected;
}

// Wraps the field in brackets so its leading blanks show in the expected text; the default width
// is 20.
std::string solverField(double value, int width = 20) {
    std::string out = "[";
    korv::appendSolverReal(out, value, width);
    return out + "]";
}

TEST(SolverReal, TenDecimalsRightAlignedByTheDigitRule) {
    struct Case {
        double value;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {4, 20, "[        4.0000000000]"},
        {-2.5, 20, "[       -2.5000000000]"},
        {0, 20, "[        0.0000000000]"},
        {30000, 50, "[                                  30000.0000000000]"},
        {0.5, 20, "[        0.5000000000]"},
        {-0.00000000004, 20, "[       -0.0000000000]"}, // negative rounding to zero keeps "-"
        {0.00000000005, 20, "[        0.0000000001]"},  // half up at the 10th decimal
        {0.12345678905, 20, "[        0.1234567891]"},  // 17-decimal digits are ...9050000000
        {0.12345678904999, 20, "[        0.1234567890]"},
        {9.99999999995, 20, "[       10.0000000000]"},
        {123456.78901234567, 20, "[   123456.7890123457]"},
        // 333333333333.33331298828125: 18 significant digits, then zeros; wider than 20
        {1e12 / 3.0, 20, "[333333333333.3333130000]"},
        {1e17 / 3.0, 20, "[33333333333333332.0000000000]"},
        {1.2345678901234567e25, 20, "[12345678901234566100000000.0000000000]"},
        {-0.0, 20, "[        0.0000000000]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(solverField(c.value, c.width), c.expected) << c.expected;
}

// The digit rule step by step on the exact decimal expansion: what every field must show.
std::string expandedSolverDigits(double value) {
    // The digits are built from the magnitude and the sign is added from value < 0. So
    // -0.00000000004 keeps its "-" after rounding to zero, while -0.0 is not below zero and gets
    // none.
    const double magnitude = std::fabs(value);
    korv::DecimalDigits digits(magnitude);
    // The switch at 10 is the edge case that 9.999999999999999 and 99999999.99999999 in the test
    // below sit on either side of.
    if (magnitude < 10)
        digits.roundToDecimals(17);
    else
        digits.roundToSignificant(18);
    // A second rounding on already rounded digits: 0.12345678905 is ...9050000000 at 17 decimals,
    // a true half, so it goes up to 0.1234567891.
    digits.roundToDecimals(10);
    std::string out = value < 0 ? "-" : "";
    // No padding here; the test calls appendSolverReal with width 0 so that both strings are
    // unpadded.
    digits.appendFixed(out, 10);
    return out;
}

// Arbitrary doubles, short decimals as models hold them, and halves at every rounding place.
TEST(SolverReal, EveryMagnitudeShowsTheDigitsOfTheExactExpansion) {
    // A fixed seed, so every run checks the same values.
    std::mt19937_64 random(20261215);
    // Edges: around 2^52 and 2^53, where doubles stop holding fractions; tiny powers of two;
    // values just below 10 and 1e8; and large values near 1e17.
    std::vector<double> values = {0x1p52 - 0.5, 0x1p52, 0x1p53 - 1,        0x1p-70,
                                  0x1p-67,      1e-20,  9.999999999999999, 99999999.99999999,
                                  1e17 - 16,    1e17};
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns. NaN and infinities are skipped because they have no decimal
        // expansion.
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits))
            values.push_back(bits);
        const int decimals = int(random() % 18);
        // Up to twelve digits divided by a power of ten, as short decimals typed into models are
        // stored.
        const double shortDecimal = double(random() % 1'000'000'000'000) / std::pow(10.0, decimals);
        values.push_back(shortDecimal);
        // An odd number of halves over a power of ten, so the value sits near a half at one place
        // past the chosen decimals.
        values.push_back((double(random() % 100'000) + 0.5) / std::pow(10.0, decimals));
        // A random 53-bit significand scaled by 2^-120 up to 2^19, covering tiny and mid-sized
        // magnitudes.
        values.push_back(std::ldexp(double(random() % (1ull << 53)), int(random() % 140) - 120));
    }
    for (const double value : values) {
        // Each value is also checked negated, to cover the sign path.
        for (const double signed_ : {value, -value}) {
            std::string field;
            korv::appendSolverReal(field, signed_, 0);
            // hexfloat prints the failing double exactly.
            ASSERT_EQ(field, expandedSolverDigits(signed_)) << std::hexfloat << signed_;
        }
    }
}

TEST(SolverReal, AppendsAfterWhatIsThere) {
    // appendSolverReal adds to what the string holds rather than replacing it. With the default
    // width of 20, 1.0 becomes 8 blanks plus "1.0000000000".
    std::string line = "1,";
    korv::appendSolverReal(line, 1.0);
    line += ',';
    korv::appendSolverReal(line, -1.0);
    EXPECT_EQ(line, "1,        1.0000000000,       -1.0000000000");
}

} // namespace
