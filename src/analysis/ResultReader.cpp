#include "analysis/ResultReader.h"

#include "analysis/ResultExtremes.h"
#include "analysis/ResultFileIndex.h"
#include "model/Element.h"
#include "platform/Error.h"
#include "platform/FileNamedErrors.h"
#include "platform/ReportFormat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace {

constexpr double ForceThreshold = 1e-12;
constexpr int EffortExtSlots = 8;
constexpr int FirstEffortExtSlots = 9;
constexpr int DispExtSlots = 7;
constexpr int MaxThreads = 8;
// The sections of the member file after the three force sections N, V and M.
constexpr int Displacements = 3;

// The arrays of one series.
struct Series {
    ResultTable& DispAlong;
    ResultTable& EffortAlong;
    ResultTable& Reactions;
    ResultRows& EffortExt;
    ResultRows& DispExt;
};

Series seriesOf(SolverRun::Kind kind, ResultStore& store) {
    if (kind == SolverRun::Kind::BasicLoadCase)
        return {store.BasicDispAlong, store.BasicEffortAlong, store.BasicReactions,
                store.BasicEffortExt, store.BasicDispExt};
    return {store.CombDispAlong, store.CombEffortAlong, store.CombReactions, store.CombEffortExt,
            store.CombDispExt};
}

// Result points of a bar: the segment count plus one, through single precision, truncated.
// A count below zero has no points; one too large for the slot arithmetic is no valid input.
int pointCount(double segments) {
    const double points = segments + 1.0;
    if (!(points >= 0))
        return 0;
    if (points > double(std::numeric_limits<int>::max() / 3))
        throw korv::Error(QStringLiteral("Invalid numeric input"));
    return int(float(points));
}

// Force values this close to zero are numerical noise, except at a section's first point, which
// starts the pair.
void takeForce(Extremes& extremes, double value, bool first) {
    const bool significant = std::fabs(value) > ForceThreshold;
    if (first)
        extremes.take(significant ? value : 0.0);
    else if (significant)
        extremes.take(value);
}

// The result file ended before its sections were complete: an error that names its file.
struct IncompleteFile : korv::Error {
    using korv::Error::Error;
};

[[noreturn]] void incomplete(const QString& fileName) {
    throw IncompleteFile(QStringLiteral("O arquivo de resultados \"%1\" está incompleto.")
                             .arg(QFileInfo(fileName).fileName()));
}

// A count of records of `numbers` numbers each that the rest of a file cannot hold, since every
// number takes a character and a separator.
bool exceedsRest(const korv::TextFileReader& in, qint64 records, int numbers) {
    return records * numbers * 2 > in.bytesLeft() + 1;
}

bool extremesFit(const Series& series, int caseCount) {
    if (int(series.EffortExt.size()) != caseCount || int(series.DispExt.size()) != caseCount)
        return false;
    for (int c = 0; c < caseCount; ++c)
        if (int(series.EffortExt[c].size()) != (c == 0 ? FirstEffortExtSlots : EffortExtSlots) ||
            int(series.DispExt[c].size()) != DispExtSlots)
            return false;
    return true;
}

void allocateExtremes(const Series& series, int caseCount, double longestBar) {
    series.EffortExt.assign(caseCount, std::vector<double>(EffortExtSlots, 0.0));
    series.DispExt.assign(caseCount, std::vector<double>(DispExtSlots, 0.0));
    series.EffortExt[0].resize(FirstEffortExtSlots, 0.0);
    series.EffortExt[0][0] = longestBar;
}

class CaseReader {
public:
    CaseReader(const ResultCase& resultCase, ResultStore& store, ProcessingReport& report,
               std::optional<korv::TextFileReader>& file)
        : rc(resultCase), series(seriesOf(resultCase.Series, store)), report(report), file(file),
          caseCount(std::max(resultCase.CaseCount, resultCase.Index + 1)) {}

    // An error met in a file names it.
    ReadOutcome read() {
        try {
            return readFiles();
        } catch (const IncompleteFile&) {
            throw;
        } catch (const korv::Error& error) {
            throw korv::Error(korv::NamingFile(error.message(), current));
        }
    }

private:
    ReadOutcome readFiles() {
        startCase();
        // Both passes over the member file read the one copy taken from the disk.
        korv::TextFileReader& members = open(rc.MemberFile, &TakenResultFiles::Members);
        readMembers(members);
        close();
        if (rc.ReportSwitch)
            add("\r", "   Nó        Desl. X         Desl.Y          Rot.Z\r");
        if (!exists(rc.NodalFile, &TakenResultFiles::Nodal))
            return ReadOutcome::ResultFileMissing;
        readNodalDisplacements();
        if (!exists(rc.ReactionFile, &TakenResultFiles::Reactions))
            return ReadOutcome::ResultFileMissing;
        readReactions();
        finishExtremes();
        return ReadOutcome::Complete;
    }

    bool basic() const { return rc.Series == SolverRun::Kind::BasicLoadCase; }

    void add(const QString& first, const QString& second) {
        report.append(first);
        report.append(second);
    }

    void startCase() {
        if (rc.Index == 0) {
            if (basic() && rc.NodalSection)
                add("\r", "Deslocamentos Nodais\r");
            if (rc.ReportSwitch)
                add("\r", basic() ? "Resultados para os Carregamentos Básicos :\r"
                                  : "Resultados para as Combinações :\r");
        }
        if (rc.Index == 0 || !extremesFit(series, caseCount))
            allocateExtremes(series, caseCount, rc.LongestBar);
        if (rc.ReportSwitch)
            add("\r", basic() ? rc.CaseName + "\r"
                              : "Combinação " +
                                    korv::formatText(QString::number(rc.Index + 1), 3, 3) + "\r");
    }

    using Slot = std::optional<korv::TextFileReader> TakenResultFiles::*;

    bool exists(const QString& fileName, Slot slot) const {
        return rc.Taken ? (rc.Taken->*slot).has_value() : QFile::exists(fileName);
    }
    korv::TextFileReader& open(const QString& fileName, Slot slot) {
        file.reset();
        current = fileName;
        if (!rc.Taken)
            return file.emplace(fileName);
        if (!(rc.Taken->*slot))
            throw korv::Error(QStringLiteral("File not found"));
        file = std::move(rc.Taken->*slot);
        (rc.Taken->*slot).reset();
        return *file;
    }
    void close() { file.reset(); }

    // What the file must still hold: a missing number or marker is the error of an incomplete
    // file, never a zero. A complete file ends every record with a line end, so a number that
    // runs into the end of the file may have been cut short.
    template <class Read> auto required(korv::TextFileReader& in, Read read) const {
        if (in.onlyBlanksLeft())
            incomplete(current);
        decltype(read()) value{};
        try {
            value = read();
        } catch (const korv::Error&) {
            if (!in.atEnd())
                throw;
        }
        if (in.atEnd())
            incomplete(current);
        return value;
    }
    double number(korv::TextFileReader& in) const {
        return required(in, [&in] { return in.readReal(); });
    }
    int integer(korv::TextFileReader& in) const {
        return required(in, [&in] { return in.readInteger(); });
    }
    void section(korv::TextFileReader& in) const {
        if (!ScanToMarker(in))
            incomplete(current);
    }
    // Past the next marker line, found in the index as the reader would find it line by line.
    void section(korv::TextFileReader& in, const ResultFileIndex& index) const {
        const LinePlace* marker = index.markerFrom(in.offset());
        if (!marker)
            incomplete(current);
        in.seek(marker->offset);
        in.skipLine();
    }

    // A thread is started for a megabyte of text at least: for less, starting it costs more than
    // it saves.
    int threadsFor(qsizetype bytes) const {
        if (rc.Threads > 0)
            return rc.Threads;
        const int cores = std::clamp(int(std::thread::hardware_concurrency()), 1, MaxThreads);
        return int(std::clamp<qsizetype>(bytes >> 20, 1, cores));
    }

    // The header, the segment counts, then the internal forces and the displacements along the
    // bars; the arrays are sized from the counts only once the file has shown that it holds their
    // records. The sections are read in parts on several threads when the file allows it, and
    // else in file order as the first reading of the file; either way they store the same.
    void readMembers(korv::TextFileReader& in) {
        threads = threadsFor(in.bytes().size());
        const int parts = threads > 1 ? 4 * threads : 1;
        const ResultFileIndex index = IndexResultFile(in.bytes(), parts, threads);
        readCounts(in, index);
        if (exceedsRest(in, allPoints, 3 * 4))
            incomplete(current);
        sizeRows();
        if (threads > 1 && readInParts(in, index))
            return;
        sizeRows();
        readInOrder(in, index);
    }

    void readCounts(korv::TextFileReader& in, const ResultFileIndex& index) {
        section(in, index);
        nodeCount = std::max(0, integer(in));
        const int elements = std::max(0, integer(in));
        in.skipLine();

        section(in, index);
        section(in, index);
        for (int bar = 0; bar < elements; ++bar) {
            integer(in);
            segments.push_back(number(in));
            in.skipLine();
            points.push_back(pointCount(segments.back()));
            firstRecords.push_back(allPoints);
            allPoints += points.back();
        }
    }

    void sizeRows() {
        const int elements = int(points.size());
        for (ResultTable* table : {&series.EffortAlong, &series.DispAlong})
            table->resize(elements);
        // A large model's rows are many megabytes, touched first here: on the threads, at once.
        const int parts = threads;
        RunJobs(parts, threads, [&](int part) {
            for (int bar = elements * qint64(part) / parts;
                 bar < elements * qint64(part + 1) / parts; ++bar) {
                const std::size_t slotCount = 3 * std::size_t(points[bar]) + 1;
                for (ResultTable* table : {&series.EffortAlong, &series.DispAlong}) {
                    (*table)[bar].resize(caseCount);
                    (*table)[bar][rc.Index].assign(slotCount, 0.0);
                }
                series.EffortAlong[bar][rc.Index][0] = segments[bar];
            }
        });
    }

    void resizeReactions() {
        series.Reactions.resize(nodeCount);
        for (ResultRows& node : series.Reactions) {
            node.resize(caseCount);
            for (std::vector<double>& row : node)
                row.resize(3, 0.0);
        }
    }

    void readInOrder(korv::TextFileReader& in, const ResultFileIndex& index) {
        for (int force = 0; force < 3; ++force) {
            section(in, index);
            in.skipLine();
            Extremes extremes[3];
            readRecords(in, force, 0, allPoints, extremes);
            storeExtremes(force, extremes);
        }
        in.restart();
        section(in, index);
        section(in, index);
        Extremes extremes[3];
        readRecords(in, Displacements, 0, allPoints, extremes);
        storeExtremes(Displacements, extremes);
    }

    // A part of a section: `count` records from record `first` on, from `start` to `end`, or to
    // wherever the records end when `end` is negative.
    struct Part {
        int section = 0;
        qsizetype start = 0;
        qint64 first = 0;
        qint64 count = 0;
        qsizetype end = -1;
    };
    struct PartRead {
        Extremes extremes[3];
        bool clean = false;
    };

    // Each section starts where the reading in file order would find it once every section
    // before it was clean, and is cut where the index cuts the file, a record a line: a part is
    // clean when its records end at the next part's start without a fault. Only when all parts
    // and the nodal displacements are clean does this stand for the reading in file order.
    bool readInParts(korv::TextFileReader& in, const ResultFileIndex& index) {
        std::vector<Part> parts;
        qsizetype after = in.offset();
        for (int force = 0; force < 3; ++force) {
            const LinePlace* marker = index.markerFrom(after);
            if (!marker)
                return false;
            const LinePlace start = LinesAfter(in.bytes(), *marker, 2);
            cutSection(parts, force, start, index, in.bytes().size());
            after = start.offset;
        }
        const LinePlace* header = index.markerFrom(0);
        const LinePlace* displacements =
            header ? index.markerFrom(LinesAfter(in.bytes(), *header, 1).offset) : nullptr;
        if (!displacements)
            return false;
        cutSection(parts, Displacements, LinesAfter(in.bytes(), *displacements, 1), index,
                   in.bytes().size());

        std::vector<PartRead> reads(parts.size());
        RunJobs(int(parts.size()) + 1, threads, [&](int job) {
            if (job == 0)
                readNodalAside();
            else
                reads[job - 1] = readPart(in.bytes(), parts[job - 1]);
        });
        if (!std::all_of(reads.begin(), reads.end(),
                         [](const PartRead& read) { return read.clean; }))
            return false;
        for (int section : {0, 1, 2, Displacements}) {
            Extremes extremes[3];
            for (std::size_t k = 0; k < parts.size(); ++k)
                if (parts[k].section == section)
                    for (int value = 0; value < 3; ++value)
                        extremes[value].join(reads[k].extremes[value]);
            storeExtremes(section, extremes);
        }
        return true;
    }

    void cutSection(std::vector<Part>& parts, int section, LinePlace start,
                    const ResultFileIndex& index, qsizetype fileSize) const {
        const LinePlace* next = index.markerFrom(start.offset);
        const qsizetype end = next ? next->offset : fileSize;
        qsizetype from = start.offset;
        qint64 first = 0;
        for (const LinePlace& cut : index.cuts) {
            if (cut.offset <= start.offset || cut.offset >= end)
                continue;
            const qint64 record = cut.line - start.line;
            if (record >= allPoints)
                break;
            parts.push_back({section, from, first, record - first, cut.offset});
            from = cut.offset;
            first = record;
        }
        parts.push_back({section, from, first, allPoints - first});
    }

    PartRead readPart(const QByteArray& bytes, const Part& part) const {
        korv::TextFileReader in(bytes);
        in.seek(part.start);
        PartRead read;
        try {
            readRecords(in, part.section, part.first, part.count, read.extremes);
            read.clean = part.end < 0 || in.offset() == part.end;
        } catch (const std::exception&) {
            read.clean = false;
        }
        return read;
    }

    // Sections 0, 1, 2: N, V, M, each a record of three skipped numbers and the value per point.
    // The file's shear is dM/dx; the store keeps it with the other sign. Section Displacements:
    // three skipped numbers and ux, uy, rz per point.
    void readRecords(korv::TextFileReader& in, int section, qint64 first, qint64 count,
                     Extremes* extremes) const {
        if (count == 0)
            return;
        std::size_t bar = std::upper_bound(firstRecords.begin(), firstRecords.end(), first) -
                          firstRecords.begin() - 1;
        int p = int(first - firstRecords[bar]) + 1;
        for (qint64 record = first; record < first + count; ++record, ++p) {
            while (p > points[bar]) {
                ++bar;
                p = 1;
            }
            if (section == Displacements) {
                std::vector<double>& row = series.DispAlong[bar][rc.Index];
                for (int skipped = 0; skipped < 3; ++skipped)
                    number(in);
                for (int k = 0; k < 3; ++k) {
                    row[3 * p - 2 + k] = number(in);
                    extremes[k].take(row[3 * p - 2 + k]);
                }
                in.skipLine();
            } else {
                double& slot = series.EffortAlong[bar][rc.Index][section * points[bar] + p];
                const double value = fourthOfRecord(in);
                slot = section == 1 ? -value : value;
                takeForce(extremes[0], slot, record == 0);
            }
        }
    }

    void storeExtremes(int section, const Extremes* extremes) const {
        if (section == Displacements)
            for (int k = 0; k < 3; ++k)
                extremes[k].store(series.DispExt[rc.Index], 2 * k + 1);
        else
            extremes[0].store(series.EffortExt[rc.Index], 2 * section + 1);
    }

    double fourthOfRecord(korv::TextFileReader& in) const {
        for (int skipped = 0; skipped < 3; ++skipped)
            number(in);
        const double value = number(in);
        in.skipLine();
        return value;
    }

    // Only the drawn model's nodes come first in the file; they go to the report alone. The
    // file has a record for every node of the member file's header, by which the reactions are
    // sized.
    void readNodalDisplacements() {
        korv::TextFileReader& in = open(rc.NodalFile, &TakenResultFiles::Nodal);
        const QStringList lines = nodalLinesAside ? *nodalLinesAside : nodalLines(in);
        close();
        for (const QString& line : lines)
            report.append(line);
    }

    QStringList nodalLines(korv::TextFileReader& in) const {
        section(in);
        section(in);
        if (exceedsRest(in, std::max(nodeCount, rc.NodeCount), 6))
            incomplete(current);
        QStringList lines;
        for (int node = 1; node <= rc.NodeCount; ++node) {
            double values[6];
            for (double& value : values)
                value = number(in);
            in.skipLine();
            if (rc.ReportSwitch)
                lines.append(korv::formatFixed(node, 5, 0) + korv::formatFixed(values[3], 15, 5) +
                             korv::formatFixed(values[4], 15, 5) +
                             korv::formatFixed(values[5], 15, 5) + "\r");
        }
        return lines;
    }

    // The nodal displacements read while the member file is, by a reader of their own: their
    // report lines, kept when they were read without a fault. A file with a fault is read again
    // in turn, which reports it.
    void readNodalAside() {
        try {
            std::optional<korv::TextFileReader> in;
            if (rc.Taken && rc.Taken->Nodal)
                in.emplace(rc.Taken->Nodal->bytes());
            else if (!rc.Taken && QFile::exists(rc.NodalFile))
                in.emplace(rc.NodalFile);
            if (in)
                nodalLinesAside = nodalLines(*in);
        } catch (const std::exception&) {
        }
    }

    // Records up to the end of the file; a node number the header does not have ends them.
    void readReactions() {
        resizeReactions();
        korv::TextFileReader& in = open(rc.ReactionFile, &TakenResultFiles::Reactions);
        while (!in.onlyBlanksLeft()) {
            const int node = integer(in);
            if (node < 1 || node > nodeCount)
                break;
            std::vector<double>& row = series.Reactions[node - 1][rc.Index];
            for (double& value : row)
                value = number(in);
            in.skipLine();
        }
        close();
    }

    void finishExtremes() {
        std::vector<double>& row = series.EffortExt[rc.Index];
        double largest = 0;
        for (int slot = 1; slot <= 6; ++slot)
            largest = std::max(largest, std::fabs(row[slot]));
        row[7] = largest;
        double& seriesLargest = series.EffortExt[0][8];
        seriesLargest = rc.Index == 0 ? row[7] : std::max(seriesLargest, row[7]);
    }

    const ResultCase& rc;
    Series series;
    ProcessingReport& report;
    std::optional<korv::TextFileReader>& file;
    const int caseCount;
    int threads = 1; // that read the member file
    int nodeCount = 0;
    std::vector<double> segments;     // segment count of each bar of the file
    std::vector<int> points;          // result points of each bar
    std::vector<qint64> firstRecords; // each bar's first record in a section
    qint64 allPoints = 0;             // the records of each section: one per point of every bar
    std::optional<QStringList> nodalLinesAside;
    QString current; // the file being read
};

} // namespace

bool ScanToMarker(korv::TextFileReader& file) {
    while (!file.atEnd()) {
        const char first = file.readChar();
        if (first != '\n')
            file.skipLine();
        if (first == '#')
            return true;
    }
    return false;
}

double LongestBar(const TSObjectList<TElement>& elements) {
    double longest = 0;
    for (const TElement* element : elements)
        if (element->RWComp > longest)
            longest = element->RWComp;
    return longest;
}

TakenResultFiles TakeResultFiles(const QString& memberFile, const QString& nodalFile,
                                 const QString& reactionFile) {
    TakenResultFiles taken;
    const auto take = [](std::optional<korv::TextFileReader>& slot, const QString& fileName) {
        if (QFile::exists(fileName))
            korv::InFile(fileName, [&] { slot.emplace(fileName); });
    };
    take(taken.Members, memberFile);
    take(taken.Nodal, nodalFile);
    take(taken.Reactions, reactionFile);
    return taken;
}

ReadOutcome ReadCaseResults(const ResultCase& resultCase, ResultStore& store,
                            ProcessingReport& report, std::optional<korv::TextFileReader>& file) {
    return CaseReader(resultCase, store, report, file).read();
}
