/*
 * Checks TextFileReader, which holds the whole content of a byte array or file and hands out
 * Windows-1252 lines, single characters and numbers from one read position, so these reads can be
 * mixed. Number reads skip blanks, tabs and line ends. Past the end they give 0, and
 * onlyBlanksLeft tells that 0 apart from a real one. Bad numbers throw korv::Error with "Invalid
 * numeric input", opening a missing file or a folder throws its own message, and restart goes back
 * to the first byte.
 */
#include "platform/TextFileReader.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using korv::TextFileReader;

TEST(TextFileReader, LinesEndAtCarriageReturnOrLineFeed) {
    // CRLF, LF, and a last line with no line feed all give the same two lines.
    for (const char* content : {"one\r\ntwo\r\n", "one\ntwo\n", "one\ntwo"}) {
        TextFileReader reader{QByteArray(content)};
        EXPECT_EQ(reader.readLine(), "one") << content;
        EXPECT_EQ(reader.readLine(), "two") << content;
        EXPECT_TRUE(reader.atEnd());
        // Reading past the end gives an empty string, not an error.
        EXPECT_EQ(reader.readLine(), "") << "past the end";
    }
}

TEST(TextFileReader, MovingOnSkipsPastTheNextLineFeed) {
    // A lone \r ends the line, but reading moves on to just past the next \n, so "ab\rcd\n" yields
    // "ab" and drops "cd". The "\n\n" then gives one empty line.
    TextFileReader reader{QByteArray("ab\rcd\nef\n\nlast")};
    EXPECT_EQ(reader.readLine(), "ab");
    EXPECT_EQ(reader.readLine(), "ef");
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "last");
}

TEST(TextFileReader, LinesAreWindows1252) {
    // Byte 0xE1 becomes á and 0x80 becomes €, as Windows-1252 maps them.
    TextFileReader reader{QByteArray("Respons\xe1vel \x80\r\n")};
    EXPECT_EQ(reader.readLine(), QString::fromUtf8("Responsável €"));
}

TEST(TextFileReader, NumbersSkipBlanksTabsAndLineEnds) {
    // In order: 3, then -1.5E2 = -150, the empty line skipped, 0.25e-1 = 0.025, the integer 7,
    // "+4" read with its plus sign, and a lone "." read as 0.
    TextFileReader reader{QByteArray("  3\t-1.5E2\r\n\r\n  0.25e-1 7\n+4 .")};
    EXPECT_EQ(reader.readInteger(), 3);
    EXPECT_EQ(reader.readReal(), -150.0);
    EXPECT_EQ(reader.readReal(), 0.025);
    EXPECT_EQ(reader.readInteger(), 7);
    EXPECT_EQ(reader.readReal(), 4.0);
    EXPECT_EQ(reader.readReal(), 0.0);
    EXPECT_EQ(reader.readReal(), 0.0) << "past the end";
    EXPECT_EQ(reader.readInteger(), 0) << "past the end";
}

// Only blanks left: the 0 that a number then reads is the end, not a 0 in the text.
TEST(TextFileReader, TellsWhenOnlyBlanksAreLeft) {
    // First read takes the 0 on the first line; a 0 still follows the blank line, so the answer
    // stays false. After the second read only line ends and a blank remain.
    TextFileReader reader{QByteArray(" 0\r\n \t\n0\n\r\n ")};
    EXPECT_FALSE(reader.onlyBlanksLeft());
    EXPECT_EQ(reader.readReal(), 0.0);
    EXPECT_FALSE(reader.onlyBlanksLeft()) << "a last 0 is still to come";
    EXPECT_EQ(reader.readReal(), 0.0);
    EXPECT_TRUE(reader.onlyBlanksLeft());
    // Empty content counts as only blanks.
    EXPECT_TRUE(TextFileReader{QByteArray()}.onlyBlanksLeft());
}

TEST(TextFileReader, RestOfARecordLineIsSkipped) {
    TextFileReader reader{QByteArray("12 34 extra words\n56\n")};
    EXPECT_EQ(reader.readInteger(), 12);
    // skipLine drops the rest of the current line together with its line end.
    reader.skipLine();
    EXPECT_EQ(reader.readInteger(), 56);
}

TEST(TextFileReader, NotANumberIsInvalidNumericInput) {
    struct Case {
        const char* content;
        bool integer;
    };
    // Integer reads reject a decimal point and a letter after digits; "[Dados" is text, not a
    // number.
    const Case cases[] = {{"abc", false}, {"1.2.3", false}, {"-", false},     {"1e", false},
                          {"1.5", true},  {"+", true},      {"[Dados", true}, {"12a", true}};
    for (const Case& c : cases) {
        TextFileReader reader{QByteArray(c.content)};
        try {
            c.integer ? reader.readInteger() : reader.readReal();
            ADD_FAILURE() << "accepted " << c.content;
        } catch (const korv::Error& e) {
            EXPECT_EQ(e.message(), "Invalid numeric input");
        }
    }
}

TEST(TextFileReader, ReadsCharactersForSectionMarkers) {
    TextFileReader reader{QByteArray("x\r\n#\n")};
    // readChar returns each raw byte, including \r, without skipping line ends; past the end it
    // returns '\0'.
    EXPECT_EQ(reader.readChar(), 'x');
    EXPECT_EQ(reader.readChar(), '\r');
    reader.skipLine();
    EXPECT_EQ(reader.readChar(), '#');
    reader.skipLine();
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readChar(), '\0');
}

TEST(TextFileReader, ReadsAFileAndReportsOneThatIsMissing) {
    QTemporaryDir dir;
    const QString name = dir.filePath("desnov");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# header\r\n 2 1.5\r\n");
    file.close();

    TextFileReader reader(name);
    reader.skipLine();
    EXPECT_EQ(reader.readInteger(), 2);
    EXPECT_EQ(reader.readReal(), 1.5);

    // restart goes back to the first byte, so the header line can be read again.
    reader.restart();
    EXPECT_EQ(reader.readLine(), "# header");
    EXPECT_EQ(reader.readInteger(), 2);

    QFile empty(dir.filePath("esforcos"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty file opens without error and is at its end at once.
    TextFileReader nothing(empty.fileName());
    EXPECT_TRUE(nothing.atEnd());
    EXPECT_EQ(nothing.readReal(), 0.0);

    try {
        // The constructor throws, so the reader is never made.
        TextFileReader missing(dir.filePath("fort.22"));
        ADD_FAILURE() << "opened a missing file";
    } catch (const korv::Error& e) {
        EXPECT_EQ(e.message(), "File not found");
    }
    try {
        // A folder gives "File access denied", not "File not found".
        TextFileReader folder(dir.path());
        ADD_FAILURE() << "opened a folder";
    } catch (const korv::Error& e) {
        EXPECT_EQ(e.message(), "File access denied");
    }
}

} // namespace
