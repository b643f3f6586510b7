// The reader takes the sections of a large result file in parts on several threads. Whatever the
// files hold, it must store, report and throw what the reading in file order (one thread) does.
#include "analysis/ResultFileIndex.h"
#include "analysis/ResultReader.h"

#include "platform/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// With the six segment counts cycling, the last bar, index 1236, has 1236 % 6 = 0 and so the count
// "20" with 21 points, which TheValuesAreTheFilesValues relies on.
constexpr int Bars = 1237; // cut by no thread count evenly
// The files hold more nodes than a case draws, so readers that go by the file's count and readers
// that go by the case's count give different reports.
constexpr int FileNodes = 700;
constexpr int DrawnNodes = 650;

// Segment counts of every kind: many points, a few, one, none, a fraction.
const char* const SegmentCounts[] = {"20", "3", "0", "-1", "1.5", "7"};
// Points each entry of SegmentCounts yields, by index: the whole part plus one, so "1.5" gives 2,
// and none for "-1".
const int PointsOf[] = {21, 4, 1, 0, 2, 8};

// Values that tie, zeros of both signs, values under the noise threshold of the forces.
double valueAt(int bar, int point, int kind) {
    // Spreads the special values over bars, points and kinds, so that each section meets each of
    // them; bar and point are never negative, so the remainder is 0 to 10. Example: bar 0, point
    // 1, kind 0 gives 3, so -5e-13.
    switch ((bar * 7 + point * 3 + kind) % 11) {
    case 0:
        return 0.0;
    case 1:
        return -0.0;
    case 2:
        return 1e-13;
    case 3:
        return -5e-13;
    case 4:
        return 42.5;
    case 5:
        return -42.5;
    default:
        return std::sin(bar * 1.3 + point * 0.7 + kind) * (1 + bar % 5) * 10;
    }
}

// Seventeen significant digits let each double read back to the same bits, so the byte comparisons
// of stored values can hold.
QByteArray text(double value) {
    return QByteArray::number(value, 'g', 17);
}

// The solver's result files of a frame, a record a line, each section of the member file apart
// so that a case can damage one of them.
struct ResultFiles {
    // The tests name forces[0], forces[1] and forces[2] the normal force, the shear and the
    // moment; values of kinds 3, 4 and 5 go into them.
    QByteArray header, displacements, segments, forces[3], nodal, reactions;

    ResultFiles() {
        // The first number is the node count, the second the bar count.
        header = "# member results\n" + QByteArray::number(FileNodes) + ' ' +
                 QByteArray::number(Bars) + "\n";
        displacements = "# displacements: bar point x/L ux uy rz\n";
        segments = "# segments\n";
        for (int force = 0; force < 3; ++force)
            forces[force] = "# force\n  bar point x/L value\n";
        for (int bar = 0; bar < Bars; ++bar) {
            // Bars are numbered from 1 in the files and from 0 in the loop.
            segments += QByteArray::number(bar + 1) + ' ' + SegmentCounts[bar % 6] + '\n';
            for (int p = 1; p <= PointsOf[bar % 6]; ++p) {
                // Each point's place, with x/L = p / 21, is shared by its displacement record and
                // its three force records.
                const QByteArray place = QByteArray::number(bar + 1) + ' ' + QByteArray::number(p) +
                                         ' ' + text(p / 21.0);
                displacements += place + ' ' + text(valueAt(bar, p, 0)) + ' ' +
                                 text(valueAt(bar, p, 1)) + ' ' + text(valueAt(bar, p, 2)) + '\n';
                for (int force = 0; force < 3; ++force)
                    forces[force] += place + ' ' + text(valueAt(bar, p, 3 + force)) + '\n';
            }
        }
        // Every node has the fixed coordinates 1.5 and 3.25, then three values of kinds 6 to 8.
        nodal = "# nodal displacements\n" + QByteArray::number(FileNodes) + " nodes\n#\n";
        for (int node = 1; node <= FileNodes; ++node)
            nodal += QByteArray::number(node) + " 1.5 3.25 " + text(valueAt(node, 0, 6)) + ' ' +
                     text(valueAt(node, 1, 7)) + ' ' + text(valueAt(node, 2, 8)) + '\n';
        // Only nodes 1 and 2 have reaction records.
        reactions = "1 12.5 -3.25 0.5\n2 0 1 -2\n";
    }

    // The sections go in file order: header, displacements, segments, then the three forces.
    QByteArray members() const {
        return header + displacements + segments + forces[0] + forces[1] + forces[2];
    }
};

// The text of a section with its record `fromEnd` lines before the last one changed.
void changeRecord(QByteArray& section, int fromEnd,
                  const std::function<QByteArray(QByteArray)>& change) {
    QList<QByteArray> lines = section.split('\n');
    lines.removeLast(); // after the last line end
    // A fromEnd of 0 is the last record. An empty replacement leaves a blank line, which a caller
    // must remove itself.
    QByteArray& line = lines[lines.size() - 1 - fromEnd];
    line = change(line);
    // Splitting on line feeds leaves any carriage returns inside the lines, so the join keeps the
    // layout's line ends.
    section = lines.join('\n') + '\n';
}

QByteArray withLastNumber(const QByteArray& record, const QByteArray& number) {
    // Keeps every field up to the last space. Example: "5 3 0.14 2.5" with "1.2.3" gives "5 3 0.14
    // 1.2.3".
    return record.left(record.lastIndexOf(' ') + 1) + number;
}

// Every double of the store, bit for bit, and every report line.
QByteArray everything(const ResultStore& store, const ProcessingReport& report) {
    // Every row is written as its length, a colon and its raw doubles, so -0.0 differs from 0.0,
    // and a row that changes length cannot match by shifting its values into a neighbour.
    QByteArray bytes;
    const auto rows = [&bytes](const ResultRows& rows) {
        for (const std::vector<double>& row : rows) {
            bytes += QByteArray::number(qsizetype(row.size())) + ':';
            bytes += QByteArray(reinterpret_cast<const char*>(row.data()),
                                qsizetype(row.size() * sizeof(double)));
        }
    };
    // Each table is prefixed with its size and '|', so an extra or missing bar changes the bytes
    // even when its rows are empty.
    for (const ResultTable* table :
         {&store.BasicEffortAlong, &store.BasicDispAlong, &store.BasicReactions}) {
        bytes += QByteArray::number(qsizetype(table->size())) + '|';
        for (const ResultRows& item : *table)
            rows(item);
    }
    rows(store.BasicEffortExt);
    rows(store.BasicDispExt);
    return bytes + report.entries().join('|').toUtf8();
}

class ResultReaderPartsTest : public ::testing::Test {
protected:
    // An ASSERT failure here returns from put only; the test goes on with whatever files were
    // written.
    void put(const ResultFiles& files) {
        for (const auto& [name, content] : {std::pair{"esforcos", files.members()},
                                            {"desnov", files.nodal},
                                            {"fort.22", files.reactions}}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
    }

    // Both cases read the same files. NodeCount is the drawn node count, below the 700 nodes the
    // nodal file lists.
    ResultCase resultCase(int threads, int index = 0) const {
        return {.Index = index,
                .CaseCount = 2,
                .ReportSwitch = true,
                .NodalSection = true,
                .CaseName = "Vento",
                .MemberFile = folder.filePath("esforcos"),
                .NodalFile = folder.filePath("desnov"),
                .ReactionFile = folder.filePath("fort.22"),
                .LongestBar = 6.0,
                .NodeCount = DrawnNodes,
                .Threads = threads};
    }

    // What a read of both cases stores and reports, or the message of its error.
    QByteArray read(int threads, bool taken = false) {
        // The store, the report and the shared reader carry over from case 0 to case 1, as they do
        // in a run of several cases.
        ResultStore store;
        ProcessingReport report;
        std::optional<korv::TextFileReader> file;
        try {
            for (int index = 0; index < 2; ++index) {
                // Files are taken afresh for each case; with `taken` set, the case reads from them
                // through a pointer that lives only for this iteration.
                TakenResultFiles files =
                    TakeResultFiles(folder.filePath("esforcos"), folder.filePath("desnov"),
                                    folder.filePath("fort.22"));
                ResultCase c = resultCase(threads, index);
                c.Taken = taken ? &files : nullptr;
                ReadCaseResults(c, store, report, file);
            }
        } catch (const korv::Error& error) {
            // The prefix lets an error be compared with stored bytes as one value, and lets
            // callers tell the two apart with startsWith("error").
            return "error: " + error.message().toUtf8();
        }
        return everything(store, report);
    }

    QTemporaryDir folder;
};

TEST_F(ResultReaderPartsTest, TheFileIsCutInsideItsSections) {
    const ResultFiles files;
    const QByteArray members = files.members();
    // The member text has six '#' lines, one opening each section, and the test expects one marker
    // for each.
    const ResultFileIndex index = IndexResultFile(members, 12, 3);
    ASSERT_EQ(index.markers.size(), 6u);
    // Marker 1 begins the displacements right after the two header lines; line numbers count the
    // line feeds before the offset, from 0.
    EXPECT_EQ(index.markers[1].offset, files.header.size());
    EXPECT_EQ(index.markers[1].line, 2);
    EXPECT_EQ(index.markers[5].offset, members.size() - files.forces[2].size());
    EXPECT_EQ(index.markers[5].line, members.left(index.markers[5].offset).count('\n'));
    ASSERT_EQ(index.cuts.size(), 11u);
    for (const LinePlace& cut : index.cuts) {
        // A cut always falls just after a line feed, so every part begins at the start of a line.
        EXPECT_EQ(members[cut.offset - 1], '\n');
        EXPECT_EQ(cut.line, members.left(cut.offset).count('\n'));
    }
}

// Layouts whose records the parts cannot find by their lines are read in file order.
TEST_F(ResultReaderPartsTest, PartsStoreAndReportWhatTheReadingInFileOrderDoes) {
    const struct {
        const char* layout;
        std::function<void(ResultFiles&)> change;
    } layouts[] = {
        {"a record a line", [](ResultFiles&) {}},
        {"CR LF line ends",
         [](ResultFiles& files) {
             // Only some sections get CR LF, so one file mixes both line ends.
             for (QByteArray* section : {&files.displacements, &files.forces[1], &files.nodal})
                 section->replace("\n", "\r\n");
         }},
        {"a record over two lines",
         [](ResultFiles& files) {
             // The record 40 lines before the last moment record gets its fields one per line.
             changeRecord(files.forces[2], 40,
                          [](QByteArray record) { return record.replace(' ', '\n'); });
         }},
        {"blank lines among the records",
         [](ResultFiles& files) {
             // Two blank lines follow the displacement record 300 lines before the last one.
             changeRecord(files.displacements, 300,
                          [](QByteArray record) { return record + "\n\n"; });
         }},
    };
    for (const auto& [layout, change] : layouts) {
        ResultFiles files;
        change(files);
        put(files);
        // The one-thread read is the reference and must succeed; every other thread count, and the
        // taken files, must give the same bytes.
        const QByteArray inOrder = read(1);
        ASSERT_FALSE(inOrder.startsWith("error")) << layout << inOrder.toStdString();
        for (const int threads : {2, 3, 7})
            EXPECT_TRUE(read(threads) == inOrder) << layout << ", threads " << threads;
        EXPECT_TRUE(read(5, true) == inOrder) << layout << ", taken files";
    }
}

TEST_F(ResultReaderPartsTest, TheValuesAreTheFilesValues) {
    put(ResultFiles());
    ResultStore store;
    ProcessingReport report;
    std::optional<korv::TextFileReader> file;
    ReadCaseResults(resultCase(4), store, report, file);
    const int bar = Bars - 1; // 20 segments
    const std::vector<double>& efforts = store.BasicEffortAlong[bar][0];
    // 64 = 1 + 3 * 21: the segment count, then 21 values each of normal force, shear and moment.
    ASSERT_EQ(efforts.size(), 64u);
    // Point p of the shear sits at 21 + p, and point p of the moment at 42 + p, so point 21 of the
    // moment is the last value, index 63.
    EXPECT_EQ(efforts[21 + 13], -valueAt(bar, 13, 4)); // the shear with the other sign
    EXPECT_EQ(efforts[42 + 21], valueAt(bar, 21, 5));
    // The test expects the second displacement value of point 5 at 3 * 5 - 1 = 14.
    EXPECT_EQ(store.BasicDispAlong[bar][0][3 * 5 - 1], valueAt(bar, 5, 1));
    // Eight heading lines, then one line per drawn node, not per node in the file.
    EXPECT_EQ(report.entries().size(), 8 + DrawnNodes);
}

// A fault late in the files: the parts of the sections before it read cleanly, and the error is
// the one the reading in file order meets first, naming its file. The force sections are read
// before the displacements, the member file before the nodal file.
TEST_F(ResultReaderPartsTest, AFaultIsTheOneTheReadingInFileOrderMeetsFirst) {
    const auto invalidIn = [this](const char* name) {
        // The expected message is the error text, a carriage return, then "Arquivo: " and the full
        // path.
        return "error: Invalid numeric input\rArquivo: " + folder.filePath(name).toUtf8();
    };
    const QByteArray invalid = invalidIn("esforcos");
    const QByteArray membersCut = "error: O arquivo de resultados \"esforcos\" está incompleto.";
    const QByteArray nodalCut = "error: O arquivo de resultados \"desnov\" está incompleto.";
    const auto badNumber = [](QByteArray& section, int fromEnd) {
        changeRecord(section, fromEnd,
                     [](const QByteArray& record) { return withLastNumber(record, "1.2.3"); });
    };
    // Cutting six bytes takes the line end and the tail of the last record's value.
    const auto cutInLastRecord = [](QByteArray& section) { section.chop(6); };
    const struct {
        const char* fault;
        std::function<void(ResultFiles&)> damage;
        QByteArray error;
    } faults[] = {
        {"a bad moment in the last bar", [&](ResultFiles& f) { badNumber(f.forces[2], 0); },
         invalid},
        {"a bad displacement in a late bar",
         [&](ResultFiles& f) { badNumber(f.displacements, 30); }, invalid},
        {"the moments cut short", [&](ResultFiles& f) { cutInLastRecord(f.forces[2]); },
         membersCut},
        {"a shear record missing",
         [](ResultFiles& f) {
             // Removing the blank line leaves the shear section one record short with no gap; the
             // expected error is the numeric one, not the incomplete file.
             changeRecord(f.forces[1], 10, [](const QByteArray&) { return QByteArray(); });
             f.forces[1].replace("\n\n", "\n");
         },
         invalid},
        {"no moment marker", [](ResultFiles& f) { f.forces[2].replace("# force", "  force"); },
         membersCut},
        {"a bad displacement and the moments cut short",
         [&](ResultFiles& f) {
             // With both faults, the test expects the cut moments' error, not the bad
             // displacement's.
             badNumber(f.displacements, 30);
             cutInLastRecord(f.forces[2]);
         },
         membersCut},
        {"a bad nodal displacement at the last drawn node",
         [&](ResultFiles& f) { badNumber(f.nodal, FileNodes - DrawnNodes); }, invalidIn("desnov")},
        {"the nodal file cut short",
         [](ResultFiles& f) { f.nodal = f.nodal.left(f.nodal.size() / 2); }, nodalCut},
        {"the nodal file cut short and a bad normal force",
         [&](ResultFiles& f) {
             // The member file fault is expected even though the nodal file is cut too.
             f.nodal = f.nodal.left(f.nodal.size() / 2);
             badNumber(f.forces[0], 5);
         },
         invalid},
    };
    for (const auto& [fault, damage, error] : faults) {
        ResultFiles files;
        damage(files);
        put(files);
        // Each fault must give exactly the same message with one thread, with several, and with
        // taken files.
        EXPECT_EQ(read(1), error) << fault;
        for (const int threads : {3, 8})
            EXPECT_EQ(read(threads), error) << fault << ", threads " << threads;
        EXPECT_EQ(read(6, true), error) << fault << ", taken files";
    }
}

} // namespace
