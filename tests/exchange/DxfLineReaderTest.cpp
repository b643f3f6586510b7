// Reading the straight lines of a DXF text.
#include "exchange/DxfLineReader.h"
#include "platform/Error.h"
#include "platform/TextFileReader.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace korv {

// Found by argument-dependent lookup because DxfLine lives in korv, so a failed comparison of line
// vectors prints each line as its two end points rather than raw bytes.
void PrintTo(const DxfLine& line, std::ostream* out) {
    *out << "(" << line.X1 << ", " << line.Y1 << ") - (" << line.X2 << ", " << line.Y2 << ")";
}

} // namespace korv

namespace {

using korv::DxfLine;

// A LINE entity as a release 13 writer puts it, codes right-aligned in three characters.
std::string lineEntity(const char* x1, const char* y1, const char* x2, const char* y2) {
    // Carries the handle, owner, layer and both subclass markers, so the reader must skip these
    // codes to reach the marker and the coordinates; the Z values are always 0.0.
    return std::string(
               "  0\nLINE\n  5\n2F\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n") +
           x1 + "\n 20\n" + y1 + "\n 30\n0.0\n 11\n" + x2 + "\n 21\n" + y2 + "\n 31\n0.0\n";
}

// Wrapping an entity in Head and Tail gives a minimal drawing; the reader also accepts a bare
// entity, as the later tests show.
const std::string Head = "  0\nSECTION\n  2\nENTITIES\n";
const std::string Tail = "  0\nENDSEC\n  0\nEOF\n";

// Inserts a carriage return before each line feed, so "a\nb" becomes "a\r\nb"; text that already
// holds CR LF would gain a second CR.
std::string withCrLf(const std::string& text) {
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Every byte of a literal, NUL bytes included.
template <std::size_t N> std::string bytes(const char (&text)[N]) {
    // N counts the terminating NUL of the literal, so N - 1 keeps every embedded NUL and drops
    // only the terminator, which the pointer constructor would cut at the first NUL.
    return std::string(text, N - 1);
}

// Lines reach the callback in file order; any korv::Error from the reader propagates to the test.
std::vector<DxfLine> readAll(const std::string& text) {
    korv::TextFileReader file{QByteArray::fromStdString(text)};
    std::vector<DxfLine> lines;
    korv::readDxfLines(file, [&](const DxfLine& line) { lines.push_back(line); });
    return lines;
}

TEST(DxfLineReader, LineEntitiesInFileOrderWithEitherLineEnd) {
    const std::string text = Head + lineEntity("1.0", "2.0", "3.0", "4.0") +
                             lineEntity("-1.5E+2", "  0.25", "1e-3", "-7") + Tail;
    // The second entity shows the accepted number forms: "-1.5E+2" gives -150, leading blanks in "
    // 0.25" are allowed, and "1e-3" gives 0.001.
    const std::vector<DxfLine> expected = {{1, 2, 3, 4}, {-150, 0.25, 0.001, -7}};
    EXPECT_EQ(readAll(text), expected) << "LF";
    EXPECT_EQ(readAll(withCrLf(text)), expected) << "CR LF";
}

TEST(DxfLineReader, OnlyTheLineMarkerStartsAnEntity) {
    const std::string circle = "  0\nCIRCLE\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n 10\n5.0\n"
                               " 20\n5.0\n 30\n0.0\n 40\n2.0\n";
    const std::string polyline = "  0\nLWPOLYLINE\n100\nAcDbPolyline\n 90\n2\n 10\n0\n 20\n0\n"
                                 " 10\n9\n 20\n9\n";
    // Compared exactly: case and blanks count.
    const std::string nearMarkers = "AcDbLine \nacdbline\n AcDbLine\n";
    // The circle and polyline carry codes 10 and 20 of their own, yet give no line, and none of
    // the three near markers matches, so only the last entity is read.
    const std::string text =
        Head + circle + polyline + nearMarkers + lineEntity("1", "1", "2", "2") + Tail;
    EXPECT_EQ(readAll(text), (std::vector<DxfLine>{{1, 1, 2, 2}}));
}

TEST(DxfLineReader, IntegerCodesBeforeTheStartPointAreSkipped) {
    // Codes 39 and 62 must parse as integers, with leading blanks allowed in the value, before
    // code 10 is met; a fractional value there is refused (see the malformed cases).
    const std::string entity = "100\nAcDbLine\n 39\n     5\n 62\n  -3\n 10\n8\n 20\n9\n 30\n0\n"
                               " 11\n10\n 21\n11\n";
    EXPECT_EQ(readAll(entity), (std::vector<DxfLine>{{8, 9, 10, 11}}));
}

TEST(DxfLineReader, OnlyCodePositionsAreUsedAfterTheStartPoint) {
    // Whatever stands on the code lines, the values are taken from their positions.
    const std::string entity = "AcDbLine\n10\n1\nxx\n2\nyy\nzz\n99\n3\nww\n4\nrest\n";
    // After the marker, the values are taken from the lines after the code line that follows it:
    // X1 from the 1st, Y1 from the 3rd, X2 from the 7th and Y2 from the 9th. The Z value "zz" and
    // the code lines are never checked, and nothing after Y2 is needed.
    EXPECT_EQ(readAll(entity), (std::vector<DxfLine>{{1, 2, 3, 4}}));
}

TEST(DxfLineReader, ScanStopsAtTheEofLineOrTheEndOfTheText) {
    const std::string first = lineEntity("1", "1", "2", "2");
    const std::string second = lineEntity("3", "3", "4", "4");
    EXPECT_EQ(readAll(first + "  0\nEOF\n" + second).size(), 1u) << "nothing after EOF is read";
    // The stop line must read exactly "EOF"; a trailing blank makes it an ordinary line, and the
    // second entity is read.
    EXPECT_EQ(readAll(first + "  0\nEOF \n" + second).size(), 2u) << "EOF with a blank";
    EXPECT_EQ(readAll(first + second).size(), 2u) << "no EOF line";
}

// A text that gives no line at all says what it holds instead.
TEST(DxfLineReader, TextWithoutLinesIsRefusedWithWhatItHolds) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const std::string png = bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10");
    const std::string binary = bytes("Binary DXF\r\n\x1a\0\0\0\x05\0LINE\0");
    const std::string markerless = "  0\nLINE\n  8\n0\n 10\n1.0\n 20\n2.0\n 30\n0.0\n";
    const Case cases[] = {
        {"empty", "", korv::DxfWithoutLinesMessage},
        {"sections only", Head + Tail, korv::DxfWithoutLinesMessage},
        {"line after EOF", Head + Tail + lineEntity("1", "1", "2", "2"),
         korv::DxfWithoutLinesMessage},
        {"lines without the marker", Head + markerless + Tail, korv::DxfOnlyUnmarkedLinesMessage},
        {"picture", png, korv::DxfNotTextMessage},
        {"binary drawing", binary, korv::DxfNotTextMessage},
    };
    for (const Case& c : cases) {
        korv::TextFileReader file{QByteArray::fromStdString(c.text)};
        try {
            // Any delivered line fails the case, since a refused text must give nothing.
            korv::readDxfLines(file, [&](const DxfLine&) { ADD_FAILURE() << c.name; });
            // Reached only when the reader returns without an error.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << c.name;
        }
    }
}

TEST(DxfLineReader, MalformedEntitiesStopWithTheirMessage) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string good = lineEntity("1", "1", "2", "2");
    // Each text starts with a good entity, so the error comes after one line has already been
    // delivered.
    const Case cases[] = {
        {good + "100\nAcDbLine\n 39\n2.5\n 10\n0\n", "'2.5' is not a valid integer value"},
        {good + "100\nAcDbLine\n 10 \n0\n", "' 10 ' is not a valid integer value"},
        {good + "100\nAcDbLine\n", "'' is not a valid integer value"},
        {good + "100\nAcDbLine", "'' is not a valid integer value"},
        {good + lineEntity("1,5", "1", "2", "2"), "Invalid numeric input"},
        {good + lineEntity("1", "1", "2", "4y"), "Invalid numeric input"},
        // Beyond the range of the 32-bit floats that hold model coordinates.
        {good + lineEntity("1e39", "1", "2", "2"), "Invalid numeric input"},
        {good + lineEntity("1", "1", "2", "-3.41e38"), "Invalid numeric input"},
        // The text ends before the entity's last coordinate.
        {good + "100\nAcDbLine\n 10\n3.0\n", korv::DxfTruncatedMessage},
        {good + "100\nAcDbLine\n 10\n3.0\n 20\n1.0\n", korv::DxfTruncatedMessage},
        {good + "100\nAcDbLine\n 10\n3.0\n 20\n1.0\n 30\n0\n 11\n4\n 21",
         korv::DxfTruncatedMessage},
        {good + "100\nAcDbLine\n 10\n3.0\n 20\n1.0\n\r\n  \n\n", korv::DxfTruncatedMessage},
    };
    for (const Case& c : cases) {
        korv::TextFileReader file{QByteArray::fromStdString(c.text)};
        std::vector<DxfLine> lines;
        try {
            korv::readDxfLines(file, [&](const DxfLine& line) { lines.push_back(line); });
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message)) << c.text;
        }
        // The good line reaches the callback before the error is thrown, so a caller that must
        // refuse the whole file has to hold the lines until the call returns.
        EXPECT_EQ(lines, (std::vector<DxfLine>{{1, 1, 2, 2}})) << "the line before stays read";
    }
}

TEST(DxfLineReader, CoordinatesUpToTheFloatRangeAndALastValueWithoutLineEnd) {
    // 3.4e38 is just under the largest 32-bit float, about 3.40282e38, while -3.41e38 above is
    // just past it. The last value is read even though no line feed follows it.
    EXPECT_EQ(readAll("AcDbLine\n 10\n3.4e38\n 20\n-3.4e38\n 30\n0\n 11\n0\n 21\n0"),
              (std::vector<DxfLine>{{3.4e38, -3.4e38, 0, 0}}));
}

} // namespace
