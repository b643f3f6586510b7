#include "analysis/ResultReader.h"

#include "model/Element.h"
#include "platform/Error.h"
#include "platform/ReportFormat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double ForceThreshold = 1e-12;
constexpr int EffortExtSlots = 8;
constexpr int FirstEffortExtSlots = 9;
constexpr int DispExtSlots = 7;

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

// A force value updates the pair of slots (maximum, maximum + 1). Values this close to zero are
// numerical noise, except at the first point, which starts the pair.
void updateForceExtremes(std::vector<double>& row, int slot, double value, bool first) {
    const bool significant = std::fabs(value) > ForceThreshold;
    if (first) {
        row[slot] = row[slot + 1] = significant ? value : 0.0;
        return;
    }
    if (!significant)
        return;
    row[slot] = std::max(row[slot], value);
    row[slot + 1] = std::min(row[slot + 1], value);
}

void updateDispExtremes(std::vector<double>& row, int slot, double value, bool first) {
    if (first) {
        row[slot] = row[slot + 1] = value;
        return;
    }
    if (value > row[slot])
        row[slot] = value;
    if (value < row[slot + 1])
        row[slot + 1] = value;
}

// The result file ended before its sections were complete.
[[noreturn]] void incomplete(const QString& fileName) {
    throw korv::Error(QStringLiteral("O arquivo de resultados \"%1\" está incompleto.")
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

    ReadOutcome read() {
        startCase();
        // Both passes over the member file read the one copy taken from the disk.
        korv::TextFileReader& members = open(rc.MemberFile, &TakenResultFiles::Members);
        readMemberForces(members);
        members.restart();
        readMemberDisplacements(members);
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

private:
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

    // First pass: the header, the segment counts and the internal forces. The arrays are sized
    // from the counts only once the file has shown that it holds their records.
    void readMemberForces(korv::TextFileReader& in) {
        section(in);
        nodeCount = std::max(0, integer(in));
        const int elements = std::max(0, integer(in));
        in.skipLine();

        section(in);
        section(in);
        std::vector<double> segments;
        qint64 allPoints = 0;
        for (int bar = 0; bar < elements; ++bar) {
            integer(in);
            segments.push_back(number(in));
            in.skipLine();
            points.push_back(pointCount(segments.back()));
            allPoints += points.back();
        }
        // Sections N, V and M: four numbers per point.
        if (exceedsRest(in, allPoints, 3 * 4))
            incomplete(current);
        resizeBars(elements);
        for (int bar = 0; bar < elements; ++bar) {
            const std::size_t slotCount = 3 * std::size_t(points[bar]) + 1;
            series.DispAlong[bar][rc.Index].assign(slotCount, 0.0);
            series.EffortAlong[bar][rc.Index].assign(slotCount, 0.0);
            series.EffortAlong[bar][rc.Index][0] = segments[bar];
        }
        for (int force = 0; force < 3; ++force) {
            section(in);
            in.skipLine();
            readForceSection(in, force);
        }
    }

    void resizeBars(int elements) {
        for (ResultTable* table : {&series.EffortAlong, &series.DispAlong}) {
            table->resize(elements);
            for (ResultRows& bar : *table)
                bar.resize(caseCount);
        }
    }

    void resizeReactions() {
        series.Reactions.resize(nodeCount);
        for (ResultRows& node : series.Reactions) {
            node.resize(caseCount);
            for (std::vector<double>& row : node)
                row.resize(3, 0.0);
        }
    }

    // Section `force` 0, 1, 2: N, V, M, each a record of three skipped numbers and the value
    // per point. The file's shear is dM/dx; the store keeps it with the other sign.
    void readForceSection(korv::TextFileReader& in, int force) {
        std::vector<double>& extremes = series.EffortExt[rc.Index];
        bool first = true;
        for (std::size_t bar = 0; bar < points.size(); ++bar) {
            std::vector<double>& row = series.EffortAlong[bar][rc.Index];
            for (int p = 1; p <= points[bar]; ++p) {
                const double value = fourthOfRecord(in);
                row[force * points[bar] + p] = force == 1 ? -value : value;
                updateForceExtremes(extremes, 2 * force + 1, row[force * points[bar] + p], first);
                first = false;
            }
        }
    }

    double fourthOfRecord(korv::TextFileReader& in) const {
        for (int skipped = 0; skipped < 3; ++skipped)
            number(in);
        const double value = number(in);
        in.skipLine();
        return value;
    }

    // Second pass: the displacements along the bars.
    void readMemberDisplacements(korv::TextFileReader& in) {
        section(in);
        section(in);
        std::vector<double>& extremes = series.DispExt[rc.Index];
        bool first = true;
        for (std::size_t bar = 0; bar < points.size(); ++bar) {
            std::vector<double>& row = series.DispAlong[bar][rc.Index];
            for (int p = 1; p <= points[bar]; ++p) {
                for (int skipped = 0; skipped < 3; ++skipped)
                    number(in);
                for (int k = 0; k < 3; ++k) {
                    row[3 * p - 2 + k] = number(in);
                    updateDispExtremes(extremes, 2 * k + 1, row[3 * p - 2 + k], first);
                }
                in.skipLine();
                first = false;
            }
        }
    }

    // Only the drawn model's nodes come first in the file; they go to the report alone. The
    // file has a record for every node of the member file's header, by which the reactions are
    // sized.
    void readNodalDisplacements() {
        korv::TextFileReader& in = open(rc.NodalFile, &TakenResultFiles::Nodal);
        section(in);
        section(in);
        if (exceedsRest(in, std::max(nodeCount, rc.NodeCount), 6))
            incomplete(current);
        for (int node = 1; node <= rc.NodeCount; ++node) {
            double values[6];
            for (double& value : values)
                value = number(in);
            in.skipLine();
            if (rc.ReportSwitch)
                report.append(korv::formatFixed(node, 5, 0) + korv::formatFixed(values[3], 15, 5) +
                              korv::formatFixed(values[4], 15, 5) +
                              korv::formatFixed(values[5], 15, 5) + "\r");
        }
        close();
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
    int nodeCount = 0;
    std::vector<int> points; // result points of each bar of the file
    QString current;         // the file being read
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
            slot.emplace(fileName);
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
