// Times one solver run's file work on a 10 000-bar frame: writing the solver input file, and
// reading the three result files. These are made in the solver's layout (20 segments a bar,
// numbers with 17 significant digits), or by the solver itself when its path is the argument.
#include "BenchTiming.h"
#include "ResultReadingTiming.h"
#include "TestModel.h"

#include "analysis/ResultReader.h"
#include "analysis/SolverInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// With Bays this gives 101 rows of 50 nodes, 5 050 nodes in all.
constexpr int Storeys = 100;
constexpr int Bays = 49; // 5 000 columns and 4 900 beams (frame elements), 100 braces (bars)
// Each bar's records in the synthetic result files run over Segments + 1 = 21 points, with x/L
// going from 0 to 1 in steps of 0.05.
constexpr int Segments = 20;

// A plane frame with a brace in the first bay of each storey: loads of three cases on the beams
// and the top nodes, a temperature effect on the columns of the first line.
void buildFrame(TestModel& model) {
    model.material("Concreto", 2.5e7, 25, 1e-5);
    model.section("V20x50", 0.1, 0.00208333, 0.5, 0.25);
    model.distributedLoad("Permanente", 0, -12.5, 0, -12.5, 1);
    model.distributedLoad("Uso", 0, -6, 0, -8, 2);
    model.nodalLoad("Vento", 15, 0, 0, 3);
    model.temperature("Sol", 10, 25, 2);
    auto number = [](int storey, int line) { return storey * (Bays + 1) + line + 1; };
    for (int storey = 0; storey <= Storeys; ++storey)
        for (int line = 0; line <= Bays; ++line) {
            TNode* node = model.node(number(storey, line), 6.0f * line, 3.0f * storey);
            // Only storey 0 is fixed: the comparison sets all three restraints to true there and
            // to false everywhere else.
            node->RWUX = node->RWUY = node->RWRotZ = storey == 0;
            if (storey == Storeys)
                node->RWFList = {"Vento"};
        }
    // Bars are numbered from 1 in the order they are added: in each storey 50 columns, then 49
    // beams, then the brace, so the numbers form blocks of 100 per storey.
    int bar = 0;
    auto add = [&](int from, int to, bool braced) {
        TElement* element = model.element(++bar, from, to, braced, braced);
        element->RWMat = "Concreto";
        element->RWSec = "V20x50";
        return element;
    };
    for (int storey = 1; storey <= Storeys; ++storey) {
        for (int line = 0; line <= Bays; ++line) {
            TElement* column = add(number(storey - 1, line), number(storey, line), false);
            if (line == 0)
                column->RWLTemp = {"Sol"};
        }
        for (int line = 0; line < Bays; ++line)
            add(number(storey, line), number(storey, line + 1), false)->RWLGlobal = {"Permanente",
                                                                                     "Uso"};
        add(number(storey - 1, 0), number(storey, 1), true);
    }
}

// A number as the solver writes it: up to 17 significant digits.
void appendNumber(QByteArray& out, double value) {
    out += QByteArray::number(value, 'g', 17);
}

// Writes one line per bar and point: the bar, the point number from 1, x/L, then the given count
// of values. The offset 48.123456789 keeps the values from being round, so they print at full
// length. The output has bars × 21 lines.
QByteArray pointRecords(int bars, int values, double scale) {
    QByteArray out;
    for (int bar = 1; bar <= bars; ++bar)
        for (int p = 0; p <= Segments; ++p) {
            out += QByteArray::number(bar) + ' ' + QByteArray::number(p + 1) + ' ';
            appendNumber(out, double(p) / Segments);
            for (int v = 0; v < values; ++v) {
                out += ' ';
                appendNumber(out, scale * (bar % 97 - 48.123456789) * (p + 1.7) / (v + 3.3));
            }
            out += '\n';
        }
    return out;
}

// Lays out the three files in the solver's form. esforcos holds the node and bar counts,
// displacements with three values per point, a segment count per bar, and one block each for N, V
// and M. desnov has one line per node in fileNodes, and fort.22 one reaction line per ground node.
void writeResultFiles(const QString& folder, int nodes, int fileNodes, int bars) {
    QByteArray members = "# member results\n" + QByteArray::number(fileNodes) + ' ' +
                         QByteArray::number(bars) + "\n# displacements\n" +
                         pointRecords(bars, 3, 1e-4) + "# segments\n";
    for (int bar = 1; bar <= bars; ++bar)
        members += QByteArray::number(bar) + ' ' + QByteArray::number(Segments) + '\n';
    for (const char* force : {"N", "V", "M"})
        members += "# force\nbar point x/L " + QByteArray(force) + '\n' + pointRecords(bars, 1, 10);
    QByteArray nodal = "# nodal displacements\n" + QByteArray::number(fileNodes) + " nodes\n#\n";
    for (int k = 1; k <= fileNodes; ++k) {
        nodal += QByteArray::number(k) + " 1.5 3.25";
        for (int v = 0; v < 3; ++v) {
            nodal += ' ';
            appendNumber(nodal, 1e-3 * (k % 89 - 44.987654321) / (v + 1.1));
        }
        nodal += '\n';
    }
    QByteArray reactions;
    // nodes / (Storeys + 1) is the count of nodes per storey, 5 050 / 101 = 50, and node numbers 1
    // to 50 are the ground nodes.
    for (int k = 1; k <= nodes / (Storeys + 1); ++k)
        reactions += QByteArray::number(k) + " 12.345678901234567 -987.65432109876543 0.5\n";
    for (const auto& [name, content] :
         {std::pair{"esforcos", members}, {"desnov", nodal}, {"fort.22", reactions}}) {
        QFile file(folder + "/" + name);
        // A short write counts as a failure too; a failure is only reported, and the benchmark
        // goes on.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            std::fprintf(stderr, "cannot write %s\n", name);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    TestModel model;
    buildFrame(model);
    // The folder and its files are removed when main returns; both the writing and the reading use
    // it.
    QTemporaryDir folder;
    const QString input = folder.filePath("default.lib");
    const CombinationTable combinations = {{"1.4", "1.4", "1.4", "0.84"}};
    // The same default.lib is overwritten on each of five runs, and the median of those runs is
    // reported.
    const korv::bench::Timing writing = korv::bench::medianTiming(5, [&] {
        WriteSolverInput({model.view(), 0, combinations, SolverRun::combination(1)}, input);
    });
    // Frame elements are the bars less one brace per storey: 10 000 − 100 = 9 900.
    const int frames = model.elements.Count() - Storeys;
    // This is the node count the synthetic files declare: 5 050 + 4 × 9 900 = 44 650.
    const int fileNodes = model.nodes.Count() + 4 * frames;
    std::printf("model: %d nodes, %d bars (%d frame elements); default.lib %lld bytes\n",
                model.nodes.Count(), model.elements.Count(), frames,
                static_cast<long long>(QFile(input).size()));
    korv::bench::printTiming("writing default.lib", writing);

    if (argc > 1) {
        QProcess solver;
        // The solver runs in the temporary folder, so its result files land where
        // combinationOneResultsIn looks for them.
        solver.setWorkingDirectory(folder.path());
        solver.setProcessChannelMode(QProcess::ForwardedChannels);
        // The program path is made absolute from this process's current directory.
        solver.start(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(), {});
        // There is no time limit; a failed start or a nonzero exit code ends the benchmark with
        // status 1.
        if (!solver.waitForFinished(-1) || solver.exitCode() != 0) {
            std::fprintf(stderr, "the solver failed: %s\n", qPrintable(solver.errorString()));
            return 1;
        }
    } else {
        writeResultFiles(folder.path(), model.nodes.Count(), fileNodes, model.elements.Count());
    }
    // Points the reading at esforcos, desnov and fort.22 in the folder, whether the solver or
    // writeResultFiles made them.
    const ResultCase resultCase = korv::bench::combinationOneResultsIn(
        folder, LongestBar(model.elements), model.nodes.Count());
    ProcessingReport report;
    // Five reading runs; the report is cleared before each one, so the entry count printed below
    // belongs to the last run.
    const korv::bench::Timing reading = korv::bench::timeResultReading(resultCase, report, 5);
    std::printf("result files: esforcos %lld bytes, desnov %lld bytes, fort.22 %lld bytes\n",
                static_cast<long long>(QFile(resultCase.MemberFile).size()),
                static_cast<long long>(QFile(resultCase.NodalFile).size()),
                static_cast<long long>(QFile(resultCase.ReactionFile).size()));
    std::printf("report entries: %lld\n", static_cast<long long>(report.entries().size()));
    korv::bench::printTiming("reading the three result files", reading);
    return 0;
}
