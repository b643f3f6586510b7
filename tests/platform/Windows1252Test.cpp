/*
 * Checks korv's Windows-1252 converters against each other: single bytes decoded and encoded, all
 * 256 byte values round-tripped, '?' for characters that have no byte, and
 * firstOutsideWindows1252. The last test ties that search to the converters. It must report
 * position 0 for exactly those BMP code units that do not come back unchanged through
 * toWindows1252 and then fromWindows1252.
 */
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, TheHighControlBlockAndLatin1) {
    struct Case {
        unsigned char byte;
        char16_t code;
    };
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D come back as the code point of the same number, while
    // the other listed bytes in 0x80–0x9F map to other characters. Each pair is checked in both
    // directions.
    const Case cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A},
                          {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
                          {0x91, 0x2018}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D},
                          {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE7, u'ç'},   {0xFF, 0x00FF}};
    for (const Case& c : cases) {
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(korv::fromWindows1252(byte), QString(QChar(c.code))) << int(c.byte);
        EXPECT_EQ(korv::toWindows1252(QString(QChar(c.code))), byte) << int(c.byte);
    }
}

TEST(Windows1252, EveryByteComesBackUnchanged) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // No byte may decode to a character that the encoder would then replace.
    EXPECT_EQ(korv::toWindows1252(korv::fromWindows1252(all)), all);
}

TEST(Windows1252, CharactersItLacksBecomeQuestionMarks) {
    // The emoji is two UTF-16 units yet yields a single '?', so replacement goes by character.
    EXPECT_EQ(korv::toWindows1252(QString::fromUtf8("Ω a→b 😀")), QByteArray("? a?b ?"));
    EXPECT_EQ(korv::toWindows1252(QString::fromUtf8("Combinação")), QByteArray("Combina\xe7\xe3o"));
}

TEST(Windows1252, FindsTheFirstCharacterItLacks) {
    const struct {
        QString text;
        qsizetype at;
    } cases[] = {
        {"", -1},
        {QString::fromUtf8("Combinação €Ÿ ?"), -1},
        {QString::fromUtf8("SecΩ"), 3},
        {QString::fromUtf8("a→bΩ"), 1},
        {QString::fromUtf8("Viga 😀"), 5},
        {QString(QChar(0xD83D)) + "x", 0}, // half a character
    };
    for (const auto& c : cases)
        EXPECT_EQ(korv::firstOutsideWindows1252(c.text), c.at) << c.text.toStdString();

    // Exactly the characters that are not written back as themselves.
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const QString one{QChar(char16_t(code))};
        const bool kept = korv::fromWindows1252(korv::toWindows1252(one)) == one;
        EXPECT_EQ(korv::firstOutsideWindows1252(one), kept ? -1 : 0) << int(code);
    }
}

} // namespace
