/*
 * ReportLines splits each entry at its carriage returns, and every entry starts a new line. An
 * entry with n carriage returns therefore gives n+1 lines, and "Título\r\r" gives "Título"
 * followed by two empty lines. ReportFileBytes joins the lines with CR LF, adds one more CR LF at
 * the end, and encodes the text as Windows-1252. So an empty list still gives a single CR LF.
 */
#include "results/ReportText.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportText, EntriesStartLinesAndCarriageReturnsEndThem) {
    ProcessingReport report;
    for (const char* entry : {"\r", "Título\r\r", "    2     ", "P1 , ", "\r", "última"})
        report.append(QString::fromUtf8(entry));
    // Entries without a carriage return, such as "    2     " and "P1 , ", each become a line of
    // their own. The last entry, "última", gives a single line with no empty line after it.
    EXPECT_EQ(ReportLines(report),
              QStringList({"", "", "Título", "", "", "    2     ", "P1 , ", "", "", "última"}));
    report.clear();
    EXPECT_TRUE(ReportLines(report).isEmpty());
}

TEST(ReportText, FileLinesEndInCarriageReturnAndLineFeedInWindows1252) {
    EXPECT_EQ(ReportFileBytes({"", "Ação", "  1.00000", ""}),
              QByteArray("\r\nA\xE7\xE3o\r\n  1.00000\r\n\r\n"));
    EXPECT_EQ(ReportFileBytes({}), QByteArray("\r\n"));
}

} // namespace
