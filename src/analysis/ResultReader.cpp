#include "analysis/ResultReader.h"

#include "model/Element.h"
#include "platform/Error.h"
#include "platform/ReportFormat.h"

#include <QFile>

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
        readMemberForces();
        readMemberDisplacements();
        if (rc.ReportSwitch)
            add("\r", "   Nó        Desl. X         Desl.Y          Rot.Z\r");
        if (!QFile::exists(rc.NodalFile))
            return ReadOutcome::ResultFileMissing;
        readNodalDisplacements();
        if (!QFile::exists(rc.ReactionFile))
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

    korv::TextFileReader& open(const QString& fileName) {
        file.reset();
        return file.emplace(fileName);
    }
    void close() { file.reset(); }

    void resizeTables(int nodes, int elements) {
        series.Reactions.resize(nodes);
        for (ResultRows& node : series.Reactions) {
            node.resize(caseCount);
            for (std::vector<double>& row : node)
                row.resize(3, 0.0);
        }
        for (ResultTable* table : {&series.EffortAlong, &series.DispAlong}) {
            table->resize(elements);
            for (ResultRows& bar : *table)
                bar.resize(caseCount);
        }
    }

    // First pass: the header, the segment counts and the internal forces.
    void readMemberForces() {
        korv::TextFileReader& in = open(rc.MemberFile);
        ScanToMarker(in);
        nodeCount = std::max(0, in.readInteger());
        const int elements = std::max(0, in.readInteger());
        in.skipLine();
        resizeTables(nodeCount, elements);

        ScanToMarker(in);
        ScanToMarker(in);
        points.assign(elements, 0);
        for (int bar = 0; bar < elements; ++bar) {
            in.readInteger();
            const double segments = in.readReal();
            in.skipLine();
            points[bar] = pointCount(segments);
            const std::size_t slotCount = 3 * std::size_t(points[bar]) + 1;
            series.DispAlong[bar][rc.Index].assign(slotCount, 0.0);
            series.EffortAlong[bar][rc.Index].assign(slotCount, 0.0);
            series.EffortAlong[bar][rc.Index][0] = segments;
        }
        for (int force = 0; force < 3; ++force) {
            ScanToMarker(in);
            in.skipLine();
            readForceSection(in, force);
        }
        close();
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

    static double fourthOfRecord(korv::TextFileReader& in) {
        for (int skipped = 0; skipped < 3; ++skipped)
            in.readReal();
        const double value = in.readReal();
        in.skipLine();
        return value;
    }

    // Second pass: the displacements along the bars.
    void readMemberDisplacements() {
        korv::TextFileReader& in = open(rc.MemberFile);
        ScanToMarker(in);
        ScanToMarker(in);
        std::vector<double>& extremes = series.DispExt[rc.Index];
        bool first = true;
        for (std::size_t bar = 0; bar < points.size(); ++bar) {
            std::vector<double>& row = series.DispAlong[bar][rc.Index];
            for (int p = 1; p <= points[bar]; ++p) {
                for (int skipped = 0; skipped < 3; ++skipped)
                    in.readReal();
                for (int k = 0; k < 3; ++k) {
                    row[3 * p - 2 + k] = in.readReal();
                    updateDispExtremes(extremes, 2 * k + 1, row[3 * p - 2 + k], first);
                }
                in.skipLine();
                first = false;
            }
        }
        close();
    }

    // Only the drawn model's nodes come first in the file; they go to the report alone.
    void readNodalDisplacements() {
        korv::TextFileReader& in = open(rc.NodalFile);
        ScanToMarker(in);
        ScanToMarker(in);
        for (int node = 1; node <= rc.NodeCount; ++node) {
            double values[6];
            for (double& value : values)
                value = in.readReal();
            in.skipLine();
            if (rc.ReportSwitch)
                report.append(korv::formatFixed(node, 5, 0) + korv::formatFixed(values[3], 15, 5) +
                              korv::formatFixed(values[4], 15, 5) +
                              korv::formatFixed(values[5], 15, 5) + "\r");
        }
        close();
    }

    // Records up to the end of the file; a missing record (blank lines at the end, an empty file)
    // or a node number the header does not have ends them.
    void readReactions() {
        korv::TextFileReader& in = open(rc.ReactionFile);
        do {
            const int node = in.readInteger();
            if (node < 1 || node > nodeCount)
                break;
            std::vector<double>& row = series.Reactions[node - 1][rc.Index];
            for (double& value : row)
                value = in.readReal();
            in.skipLine();
        } while (!in.atEnd());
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
};

} // namespace

void ScanToMarker(korv::TextFileReader& file) {
    while (!file.atEnd()) {
        const char first = file.readChar();
        if (first != '\n')
            file.skipLine();
        if (first == '#')
            return;
    }
}

double LongestBar(const TSObjectList<TElement>& elements) {
    double longest = 0;
    for (const TElement* element : elements)
        if (element->RWComp > longest)
            longest = element->RWComp;
    return longest;
}

ReadOutcome ReadCaseResults(const ResultCase& resultCase, ResultStore& store,
                            ProcessingReport& report, std::optional<korv::TextFileReader>& file) {
    return CaseReader(resultCase, store, report, file).read();
}
