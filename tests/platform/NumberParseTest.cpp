/*
 * Checks the conversions from text to numbers. strToFloat and strToInt accept a fixed grammar that
 * ignores the locale, and throw korv::Error with a message that quotes the input. parsePlainReal,
 * the file reader's quick path, must either decline a token or return the same bits that parseReal
 * gives for the same characters.
 */
#include "platform/NumberParse.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

TEST(StrToFloat, AcceptsTheNumberGrammar) {
    struct Case {
        const char* text;
        double expected;
    };
    // Notable accepted forms: a lone "." or "-." and ".e1" are 0, surrounding blanks are dropped,
    // and an underflowing 1e-400 becomes 0, while the overflowing 1e400 is rejected below.
    const Case cases[] = {
        {"1.35", 1.35},     {"  -2.5  ", -2.5}, {"+3", 3.0},          {".", 0.0},
        {"-.", 0.0},        {".5", 0.5},        {"5.", 5.0},          {"1E-5", 1e-5},
        {"1e3", 1000.0},    {"2.5E+2", 250.0},  {"-1.5e-3", -0.0015}, {"0", 0.0},
        {"007", 7.0},       {"1e-400", 0.0},    {".e1", 0.0},         {"0.1", 0.1},
        {"21000", 21000.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korv::strToFloat(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(StrToFloat, RejectsWhatIsNoNumberWithTheConversionMessage) {
    // A leading tab is rejected although leading blanks are accepted. Hex, a comma, inf, nan, an
    // exponent without digits and a non-ASCII character are all rejected.
    const char* cases[] = {"",  " ",   "-",   "+",     "1.2.3", "abc", "1,5", "1e",  "1e+", "e5",
                           "e", "1 2", "--1", "1e400", "0x10",  "1f",  "\t1", "inf", "nan", "1.5é"};
    for (const char* text : cases) {
        const QString input = QString::fromUtf8(text);
        try {
            korv::strToFloat(input);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const korv::Error& e) {
            // The input is quoted as given, for example "'1,5' is not a valid floating point
            // value".
            EXPECT_EQ(e.message(), "'" + input + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, IgnoresTheLocaleDecimalSeparator) {
    // Saved so the default locale is put back for the tests that follow.
    const QLocale saved;
    // This locale uses a comma as its decimal separator, yet the parser still wants a point.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(korv::strToFloat("1.25"), 1.25);
    EXPECT_THROW(korv::strToFloat("1,25"), korv::Error);
    QLocale::setDefault(saved);
}

TEST(StrToInt, AcceptsSignedDecimalDigitsAfterBlanks) {
    struct Case {
        const char* text;
        int expected;
    };
    // The ends of the int range. The lowest is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in int.
    const Case cases[] = {{"0", 0},
                          {" 10", 10},
                          {"-7", -7},
                          {"+12", 12},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(korv::strToInt(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(StrToInt, RejectsWhatIsNoIntegerWithTheConversionMessage) {
    // Unlike strToFloat, a trailing blank ("10 ") is rejected, and one past the int maximum fails
    // rather than wrapping.
    const char* cases[] = {"",         "-",   "+",          "1.0", "1.2.3",
                           "AcDbLine", "1e3", "2147483648", "10 ", "x1"};
    for (const char* text : cases) {
        try {
            korv::strToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const korv::Error& e) {
            EXPECT_EQ(e.message(), QString("'%1' is not a valid integer value").arg(text));
        }
    }
}

// The file reader's quick path answers for plain decimals only, with parseReal's value to the
// bit, and leaves every other token to parseReal.
TEST(ParsePlainReal, AnswersAsParseRealDoesOrNotAtAll) {
    struct Case {
        const char* text;
        // The number of characters the quick path used; 0 means it declined the token.
        std::size_t length; // 0: no answer
    };
    // An answer stops at the first blank, tab or line end, so "12 34" takes 2 characters. The
    // quick path declines a leading plus, a lone point, out-of-range exponents, NaN and infinity,
    // and a letter stuck to the digits ("12a").
    const Case cases[] = {
        {"1.35", 4},
        {"-0.0", 4},
        {"0.1000000000000000055511151231257827", 36},
        {"-2.2250738585072014e-308", 24},
        {"4.9406564584124654e-324", 23},
        {"1.7976931348623157e308", 22},
        {"5.", 2},
        {"-.5", 3},
        {"2.5E+2\t7", 6},
        {"12 34", 2},
        {"7\r\n", 1},
        {"+3", 0},
        {".", 0},
        {"-", 0},
        {"1e", 0},
        {"1e+", 0},
        {"1.2.3", 0},
        {"1e400", 0},
        {"1e-400", 0},
        {"0x10", 0},
        {"inf", 0},
        {"-nan", 0},
        {"12a", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const std::string_view text(c.text);
        const std::optional<korv::PlainReal> plain = korv::parsePlainReal(text);
        ASSERT_EQ(plain ? plain->length : 0, c.length) << c.text;
        if (!plain)
            continue;
        // parseReal is given exactly the characters the quick path used, so the two are compared
        // on the same token.
        const std::optional<double> full = korv::parseReal(text.substr(0, plain->length));
        ASSERT_TRUE(full) << c.text;
        // Compared as bits, so -0.0 and 0.0 count as different and every last bit must agree.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(plain->value), std::bit_cast<std::uint64_t>(*full))
            << c.text;
    }
}

} // namespace
