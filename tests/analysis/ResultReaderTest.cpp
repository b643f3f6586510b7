/*
 * Checks ResultReader against fixture result files copied from the source tree, and against small
 * member files built in the test, into a temporary folder. The fixture holds one store, one report
 * and one shared reader across all the reads of a test, so later reads add to what earlier ones
 * stored. Each test writes or damages files with put, then reads through read, which also checks
 * that the shared reader is closed afterwards. Tests that expect an error reset the shared reader
 * themselves before reading again. The last test drives ScanToMarker directly on text held in
 * memory.
 */
#include "analysis/ResultReader.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Row = std::vector<double>;

QByteArray fixture(const QString& name) {
    // The fixtures are found under the directory in KORV_SOURCE_DIR. If the open fails, the
    // failure is recorded and the content read is empty.
    QFile file(qEnvironmentVariable("KORV_SOURCE_DIR") + "/tests/analysis/fixtures/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// A member result file of one bar: its segment count, `points` records in every section, all 0
// except N at the first point.
QByteArray oneBarMembers(const QByteArray& segments, int points, double normal = 0) {
    // Gives the first record, then points - 1 copies of the other one; zero or fewer points give
    // no records.
    auto records = [points](const QByteArray& first, const QByteArray& other) {
        QByteArray text = first;
        for (int p = 1; p < points; ++p)
            text += other;
        return points > 0 ? text : QByteArray();
    };
    const QByteArray zeros = records("0 0 0 0\n", "0 0 0 0\n");
    // Example: oneBarMembers("0", 1, 7) gives the header "1 1", one displacement record of six
    // zeros, the segment record "1 0", and normal, shear and moment sections of one record each,
    // with the normal record "0 0 0 7".
    return "#\n1 1\n#\n" + records("0 0 0 0 0 0\n", "0 0 0 0 0 0\n") + "#\n1 " + segments +
           "\n#\n\n" + records("0 0 0 " + QByteArray::number(normal) + "\n", "0 0 0 0\n") +
           "#\n\n" + zeros + "#\n\n" + zeros;
}

class ResultReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests that loop over cases call SetUp again to restore all three fixtures before
        // damaging one.
        for (const char* name : {"esforcos", "desnov", "fort.22"})
            put(name, fixture(name));
    }

    void put(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    ResultCase basicCase(int index = 0, int count = 2) {
        ResultCase c;
        c.Series = SolverRun::Kind::BasicLoadCase;
        c.Index = index;
        c.CaseCount = count;
        c.ReportSwitch = c.NodalSection = true;
        c.CaseName = "Vento";
        c.MemberFile = folder.filePath("esforcos");
        c.NodalFile = folder.filePath("desnov");
        c.ReactionFile = folder.filePath("fort.22");
        c.LongestBar = 6.0;
        // Three is the fixture's node count, which gives the three node lines of the report.
        c.NodeCount = 3;
        return c;
    }
    ResultCase combination(int index, int count) {
        ResultCase c = basicCase(index, count);
        c.Series = SolverRun::Kind::Combination;
        c.NodalSection = false;
        // Combinations skip the nodal section heading and carry no case name.
        c.CaseName.clear();
        return c;
    }

    ReadOutcome read(const ResultCase& c) {
        const ReadOutcome outcome = ReadCaseResults(c, store, report, file);
        EXPECT_FALSE(file.has_value()) << "the shared reader is closed after every file";
        return outcome;
    }

    QTemporaryDir folder;
    ResultStore store;
    ProcessingReport report;
    std::optional<korv::TextFileReader> file;
};

// Every entry ends with a carriage return: eight heading lines, then the fixture's three nodes.
const QStringList FixtureReport{"\r",
                                "Deslocamentos Nodais\r",
                                "\r",
                                "Resultados para os Carregamentos Básicos :\r",
                                "\r",
                                "Vento\r",
                                "\r",
                                "   Nó        Desl. X         Desl.Y          Rot.Z\r",
                                "    1        0.00000        0.00000        0.00000\r",
                                "    2        0.50000       -1.00000        0.00000\r",
                                "    3       -0.00100        0.00250        1.25000\r"};

// Shear stored with the other sign; the extremes ignore values near zero except at the first
// point; segment count 1.5 gives two points.
TEST_F(ResultReaderTest, FirstBasicCaseFillsTheStoreAndTheReport) {
    EXPECT_EQ(read(basicCase()), ReadOutcome::Complete);

    ASSERT_EQ(store.BasicEffortAlong.size(), 2u);
    ASSERT_EQ(store.BasicEffortAlong[0].size(), 2u);
    // Bar 0's row begins with its segment count, 2.0, then holds ten values in all for three
    // points.
    EXPECT_EQ(store.BasicEffortAlong[0][0], (Row{2.0, 0, 0, 5, -3.5, -1, 1, 3, 0, 5}));
    EXPECT_EQ(store.BasicEffortAlong[1][0], (Row{1.5, -2, 0, -0.5, -0.5, 4, 1e-13}));
    // Only case 0 was read, so the row of case 1 stays empty.
    EXPECT_TRUE(store.BasicEffortAlong[0][1].empty());
    EXPECT_EQ(store.BasicDispAlong[0][0], (Row{0, 0.2, 0, 0.1, 0.5, -0.01, 0.2, 0.2, -0.02, 0.3}));
    EXPECT_EQ(store.BasicDispAlong[1][0], (Row{0, 0.5, -0.02, 0.4, 0.2, -0.03, 0.5}));

    // There is one reaction entry for each of the fixture's three nodes, each with a row per case.
    ASSERT_EQ(store.BasicReactions.size(), 3u);
    EXPECT_EQ(store.BasicReactions[0], (std::vector<Row>{{0, 12.5, -3.25}, {0, 0, 0}}));
    EXPECT_EQ(store.BasicReactions[1], (std::vector<Row>{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(store.BasicReactions[2][0], (Row{1.5, 2.5, 0}));

    // The tests expect the row of case 0 to carry the longest bar first and one value more than
    // the other rows.
    EXPECT_EQ(store.BasicEffortExt, (std::vector<Row>{{6.0, 5, -2, 1, -3.5, 5, 3, 5, 5}, Row(8)}));
    EXPECT_EQ(store.BasicDispExt, (std::vector<Row>{{0, 0.5, 0.2, 0, -0.03, 0.5, 0.1}, Row(7)}));
    EXPECT_TRUE(store.CombEffortAlong.empty());

    EXPECT_EQ(report.entries(), FixtureReport);
}

TEST_F(ResultReaderTest, LineFeedAloneReadsAsCarriageReturnAndLineFeed) {
    read(basicCase());
    const ResultStore crlf = store;
    for (const char* name : {"esforcos", "desnov", "fort.22"}) {
        QByteArray content = fixture(name);
        content.replace("\r\n", "\n");
        // If removing carriage returns changed nothing, the file had line feeds only, so it is
        // turned into CR LF instead.
        if (content == fixture(name))
            content.replace("\n", "\r\n");
        put(name, content);
    }
    // The store and the report are emptied so the second read cannot pass on the first read's
    // rows.
    store = {};
    report.clear();
    read(basicCase());
    EXPECT_EQ(store.BasicEffortAlong, crlf.BasicEffortAlong);
    EXPECT_EQ(store.BasicDispAlong, crlf.BasicDispAlong);
    EXPECT_EQ(store.BasicReactions, crlf.BasicReactions);
    EXPECT_EQ(report.entries(), FixtureReport);
}

TEST_F(ResultReaderTest, CombinationHeadingAndReportSwitches) {
    ResultCase twelfth = combination(11, 12);
    read(twelfth);
    // Index 11 gives the number 12, padded to a fixed width.
    EXPECT_EQ(report.entries().mid(0, 3), (QStringList{"\r", "Combinação  12\r", "\r"}));
    EXPECT_EQ(report.entries().last(), "    3       -0.00100        0.00250        1.25000\r");

    report.clear();
    read(combination(0, 1));
    // The first combination, index 0, is preceded by the heading of the combinations.
    EXPECT_EQ(report.entries().mid(0, 4),
              (QStringList{"\r", "Resultados para as Combinações :\r", "\r", "Combinação   1\r"}));

    // Basic cases with their switch off still open the nodal section for the combinations.
    report.clear();
    ResultCase quiet = basicCase();
    quiet.ReportSwitch = false;
    read(quiet);
    EXPECT_EQ(report.entries(), (QStringList{"\r", "Deslocamentos Nodais\r"}));
    report.clear();
    quiet.Index = 1;
    read(quiet);
    EXPECT_TRUE(report.entries().isEmpty());
}

TEST_F(ResultReaderTest, SeriesMaximumFollowsEveryCase) {
    const double normals[] = {10, -30, 20};
    const double expected[] = {10, 30, 30};
    for (int k = 0; k < 3; ++k) {
        put("esforcos", oneBarMembers("0", 1, normals[k]));
        read(combination(k, 3));
        // Each case's row holds its own absolute normal force at index 7, while index 8 of row 0
        // keeps the largest so far. With N = 10, -30, 20 that gives 10, 30, 30.
        EXPECT_EQ(store.CombEffortExt[k][7], std::abs(normals[k]));
        EXPECT_EQ(store.CombEffortExt[0][8], expected[k]);
        EXPECT_EQ(store.CombEffortExt[0][0], 6.0);
    }
}

// Missing numbers read as 0 and a missing marker ends the scan at the end of the file.
// A result file cut anywhere before the end of its last section, as by a solver that died while
// writing it, is an error that names the file: no zeros pass for results.
TEST_F(ResultReaderTest, AFileThatEndsBeforeItsSectionsAreCompleteIsAnError) {
    // The length of a file up to the separator after its last needed number.
    const auto through = [](const char* name, const QByteArray& last) {
        // The offset of the last needed number plus its length and one separator byte: a file cut
        // there still holds every section complete.
        return fixture(name).indexOf(last) + last.size() + 1;
    };
    const struct {
        const char* name;
        qsizetype complete;
    } files[] = {
        {"esforcos", through("esforcos", "1E-13")},
        {"desnov", through("desnov", "1.25")},
    };
    for (const auto& f : files) {
        const QByteArray whole = fixture(f.name);
        // Every shorter length, down to an empty file, must throw the incomplete file error.
        for (qsizetype length = 0; length < f.complete; ++length) {
            put(f.name, whole.left(length));
            const QString message =
                QString("O arquivo de resultados \"%1\" está incompleto.").arg(f.name);
            try {
                read(basicCase());
                ADD_FAILURE() << f.name << " cut at " << length << " read as complete";
            } catch (const korv::Error& error) {
                EXPECT_EQ(error.message(), message) << f.name << " cut at " << length;
            }
            // After an error the shared reader may still be open, so it is reset before the next
            // read.
            file.reset();
        }
        put(f.name, whole.left(f.complete));
        // Exactly the complete length must read without error.
        EXPECT_EQ(read(basicCase()), ReadOutcome::Complete) << f.name;
        put(f.name, whole);
    }

    // A reaction record with missing numbers must throw, and so must a node number alone.
    for (const QByteArray reactions : {"3 1 2 3\r\n1", "3 1 2 3\r\n1 4 5", "3"}) {
        put("fort.22", reactions);
        EXPECT_THROW(read(basicCase()), korv::Error) << reactions.toStdString();
        file.reset();
    }
}

// Counts that the file does not back size nothing: a few bytes claiming a hundred million bars,
// a bar of three hundred million segments or a hundred million nodes are refused at once.
TEST_F(ResultReaderTest, CountsTheFileDoesNotHoldSizeNothing) {
    const struct {
        QByteArray members;
        QByteArray nodal;
        const char* incomplete;
    } claims[] = {
        {"#\n3 100000000\n#\n#\n1 2\n", fixture("desnov"), "esforcos"},
        {"#\n3 1\n#\n0 0 0 0 0 0\n#\n1 300000000\n#\n\n0 0 0 1\n", fixture("desnov"), "esforcos"},
        {"#\n100000000 0\n#\n#\n#\n\n#\n\n#\n\n", fixture("desnov"), "desnov"},
    };
    for (const auto& claim : claims) {
        put("esforcos", claim.members);
        put("desnov", claim.nodal);
        // The store is emptied first so the checks below show that the failed read stored nothing.
        store = ResultStore();
        try {
            read(basicCase());
            ADD_FAILURE() << claim.members.toStdString() << " read as complete";
        } catch (const korv::Error& error) {
            EXPECT_EQ(
                error.message(),
                QString("O arquivo de resultados \"%1\" está incompleto.").arg(claim.incomplete));
        }
        file.reset();
        EXPECT_TRUE(store.BasicEffortAlong.empty());
        EXPECT_TRUE(store.BasicReactions.empty());
    }
}

TEST_F(ResultReaderTest, LaterCasesKeepEarlierRowsAndRerunsRebuildTheirOwn) {
    read(basicCase(0));
    put("esforcos", oneBarMembers("0", 1, 7));
    read(basicCase(1));
    // The header now names one bar: the outer size follows it.
    ASSERT_EQ(store.BasicEffortAlong.size(), 1u);
    EXPECT_EQ(store.BasicEffortAlong[0][0], (Row{2.0, 0, 0, 5, -3.5, -1, 1, 3, 0, 5}));
    // The new file's bar has segment count 0, one point and N = 7, so its case 1 row has four
    // values.
    EXPECT_EQ(store.BasicEffortAlong[0][1], (Row{0, 7, 0, 0}));
    EXPECT_EQ(store.BasicEffortExt[1][1], 7);
    // The series maximum becomes 7, above the fixture's 5.
    EXPECT_EQ(store.BasicEffortExt[0][8], 7);
    // The nodal header of one node: the reactions keep their first node only.
    EXPECT_EQ(store.BasicReactions.size(), 1u);
}

TEST_F(ResultReaderTest, ReactionReadingStopsAtAMissingOrForeignNode) {
    const std::pair<QByteArray, Row> cases[] = {
        {"", Row{0, 0, 0}},
        {"\r\n\r\n", Row{0, 0, 0}},
        {"3 1 2 3\r\n\r\n\r\n", Row{1, 2, 3}},
        {"4 9 9 9\r\n3 1 2 3\r\n", Row{0, 0, 0}},
        {"0 9 9 9\r\n3 1 2 3\r\n", Row{0, 0, 0}},
        {"3 1 2\r\n3\r\n", Row{1, 2, 3}}, // a record may run over lines
    };
    for (const auto& [content, third] : cases) {
        put("fort.22", content);
        // The reactions are cleared so that each case starts from three fresh entries.
        store.BasicReactions.clear();
        EXPECT_EQ(read(basicCase()), ReadOutcome::Complete);
        ASSERT_EQ(store.BasicReactions.size(), 3u);
        EXPECT_EQ(store.BasicReactions[2][0], third) << content.toStdString();
    }
}

// Nothing the files say can make the reader store outside the arrays.
TEST_F(ResultReaderTest, AFirstCallAfterIndexZeroAllocatesTheExtremes) {
    // Reading case 1 first must still give row 0 its longest bar, 6.0, and its series maximum, 5.
    read(basicCase(1));
    ASSERT_EQ(store.BasicEffortExt.size(), 2u);
    EXPECT_EQ(store.BasicEffortExt[0], (Row{6.0, 0, 0, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(store.BasicEffortExt[1], (Row{0, 5, -2, 1, -3.5, 5, 3, 5}));
    // A case beyond the count still has its row.
    read(basicCase(3, 2));
    EXPECT_EQ(store.BasicEffortAlong[0].size(), 4u);
    EXPECT_EQ(store.BasicEffortExt.size(), 4u);
    EXPECT_EQ(store.BasicEffortExt[3][7], 5);
}

TEST_F(ResultReaderTest, SegmentCountsMakeTheRowLengths) {
    struct Case {
        QByteArray segments;
        int points;
    };
    // The whole part of the count plus one gives the points: 4.0 and 4.5 give 5, 0 gives 1, and
    // negative counts give none.
    const Case cases[] = {{"4.0", 5}, {"4.5", 5}, {"0", 1}, {"-1", 0}, {"-7", 0}};
    for (const auto& [segments, points] : cases) {
        put("esforcos", oneBarMembers(segments, points, 2));
        read(basicCase());
        const Row& efforts = store.BasicEffortAlong[0][0];
        // Each row is the count followed by three values per point; index 1 holds N at the first
        // point.
        ASSERT_EQ(efforts.size(), std::size_t(3 * points + 1)) << segments.toStdString();
        EXPECT_EQ(store.BasicDispAlong[0][0].size(), efforts.size());
        EXPECT_EQ(efforts[0], segments.toDouble());
        if (points > 0) {
            EXPECT_EQ(efforts[1], 2);
        }
    }
    // A count of 1e300 segments must throw instead of sizing a row.
    put("esforcos", "#\n1 1\n#\n#\n1 1e300\n");
    EXPECT_THROW(read(basicCase()), korv::Error);
}

TEST_F(ResultReaderTest, MissingNodalOrReactionFileIsReported) {
    QFile::remove(folder.filePath("fort.22"));
    // The member results stay stored and the full report is written before the missing reaction
    // file is reported.
    EXPECT_EQ(read(basicCase()), ReadOutcome::ResultFileMissing);
    EXPECT_EQ(store.BasicEffortAlong[0][0][3], 5) << "what was read stays";
    EXPECT_EQ(report.entries().size(), FixtureReport.size());
    QFile::remove(folder.filePath("desnov"));
    report.clear();
    EXPECT_EQ(read(basicCase()), ReadOutcome::ResultFileMissing);
    // Without the nodal file, the report ends at the column heading.
    EXPECT_EQ(report.entries().last(), "   Nó        Desl. X         Desl.Y          Rot.Z\r");
}

// An error met in a result file names the file, so that the user knows which of the three it was.
TEST_F(ResultReaderTest, TextThatIsNoNumberIsAnInputOutputErrorNamingItsFile) {
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"esforcos", oneBarMembers("x4", 5)},
        {"desnov", "#\n#\n1 0 0 abc 0 0\n2 0 0 0 0 0\n3 0 0 0 0 0\n"},
        {"fort.22", "3 1.5 abc 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put(c.name, c.content);
        try {
            read(basicCase());
            ADD_FAILURE() << "no error";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message().toStdString(),
                      ("Invalid numeric input\rArquivo: " + folder.filePath(c.name)).toStdString());
        }
    }
    // The last case damages only fort.22, so the member file was read before the reactions failed.
    EXPECT_EQ(store.BasicEffortAlong[0][0][3], 5) << "the member file was read";
}

// A result file that cannot be read names itself, whether it is read at once or taken first.
TEST_F(ResultReaderTest, AResultFileThatCannotBeReadNamesItself) {
    for (const char* name : {"esforcos", "desnov", "fort.22"}) {
        SCOPED_TRACE(name);
        SetUp();
        const QString path = folder.filePath(name);
        // A folder with the file's name takes its place, so opening that file fails.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        const std::string expected = ("File access denied\rArquivo: " + path).toStdString();
        try {
            read(basicCase());
            ADD_FAILURE() << "no error reading it";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message().toStdString(), expected);
        }
        // Taking the files must fail with the same message as reading them.
        try {
            TakeResultFiles(folder.filePath("esforcos"), folder.filePath("desnov"),
                            folder.filePath("fort.22"));
            ADD_FAILURE() << "no error taking it";
        } catch (const korv::Error& error) {
            EXPECT_EQ(error.message().toStdString(), expected);
        }
        // The folder is removed so that the next SetUp can write the file again.
        ASSERT_TRUE(QDir(folder.path()).rmdir(name));
    }
}

TEST(ScanToMarker, StopsAfterTheNextMarkerLineOrAtTheEnd) {
    korv::TextFileReader reader(QByteArray("a\r\n\r\n\n#x y\r\nnext\n# \nlast"));
    // Lines starting with '#' are markers, "#x y" and "# " alike; the scan stops after the first
    // of them, and line ends of either kind are dropped.
    ScanToMarker(reader);
    EXPECT_EQ(reader.readLine(), "next");
    ScanToMarker(reader);
    EXPECT_EQ(reader.readLine(), "last");
    // With no marker left, the scan stops at the end of the text.
    ScanToMarker(reader);
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
