// Writes the seed inputs of every fuzz target: the test fixtures, and the files the program and
// its solver write for a small model.
//   fuzz_seeds <source folder> <solver program> <seed folder>
// Each target's seeds go to <seed folder>/<target>, one file each, named by their contents.
#include "FuzzInput.h"
#include "ModelScene.h"
#include "ProjectEntries.h"
#include "SeedModel.h"

#include "analysis/AnalysisModel.h"
#include "analysis/SolverInput.h"
#include "exchange/DxfDrawing.h"
#include "exchange/DxfTextFile.h"
#include "model/Element.h"
#include "model/ListFiles.h"
#include "model/Lookups.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/GeneralFormat.h"
#include "platform/IniFile.h"
#include "project/CombinationFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Reads a whole file. A file that cannot be opened ends the run through fuzz::fail rather than
// giving an empty seed.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzz::fail(qPrintable("cannot read " + path));
    return file.readAll();
}

// One target's seed folder under the root, created with any missing parents when the object is
// made. Each seed is written under the hex SHA-1 of its bytes, so equal seeds share one file and
// adding one twice only rewrites it.
class SeedFolder {
public:
    SeedFolder(const QString& root, const QString& target) : folder(root + "/" + target) {
        QDir().mkpath(folder);
    }
    void add(const QByteArray& seed) const {
        const QByteArray name = QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex();
        fuzz::writeFile(folder + "/" + QString::fromLatin1(name), seed);
    }

private:
    QString folder;
};

// The bytes the list writer gives for the list, captured in memory in the form the list target
// reads.
template <class T> QByteArray listBytes(const TSObjectList<T>& list) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteListToStream(list, buffer);
    return buffer.data();
}

// The first byte picks the kind, in the order the list target reads them.
void addListSeeds(const SeedFolder& seeds) {
    // The index into this array is the kind byte, matching kinds 0 to 5 of the list target's
    // choice by kind % 7.
    const QByteArray files[] = {listBytes(*MaterialList), listBytes(*SectionList),
                                listBytes(*CLoadList),    listBytes(*DLoadList),
                                listBytes(*TempList),     listBytes(*NodeList)};
    for (char kind = 0; kind < 6; ++kind)
        seeds.add(kind + files[int(kind)]);
    // Kind 6 is bars: the node file and the bar file joined with the break, the two parts the
    // target splits for that kind.
    seeds.add(char(6) + fuzz::joinFiles({listBytes(*NodeList), listBytes(*ElementList)}));
}

// Writes every key, all 20 case names included, into a new INI file and seeds its text; the target
// itself checks only three cases.
void addProjectDataSeed(const SeedFolder& seeds, const QString& scratch) {
    const QString path = scratch + "/projeto_cb.lib";
    korv::IniFile file(path);
    for (const fuzz::ProjectEntry& entry : fuzz::projectEntries())
        file.writeString(entry.section, entry.key, entry.value);
    seeds.add(file.bytes());
}

void addCombinationSeed(const SeedFolder& seeds, const QString& scratch) {
    const QString path = scratch + "/projeto.lib";
    // mid(1) drops the heading row, so only the two factor rows are written.
    CombinationFile::Write(path, SeedCombinations().mid(1));
    seeds.add(fileBytes(path));
}

// The solver's input files: the fixtures and the seed model's runs, linear and not.
std::vector<QByteArray> solverInputs(const QString& source) {
    std::vector<QByteArray> inputs = {
        fileBytes(source + "/tests/solver/fixtures/portal.lib"),
        fileBytes(source + "/tests/analysis/fixtures/combination.lib")};
    const CombinationTable combinations = SeedCombinations();
    // Four texts: a basic load case run and a combination run, each linear (0) and non-linear (1),
    // all built from the current model lists and the seed combinations.
    for (const SolverRun& run : {SolverRun::basicLoadCase(1), SolverRun::combination(2)})
        for (const int nonLinear : {0, 1}) {
            const std::string text =
                SolverInputText({CurrentAnalysisModel(), nonLinear, combinations, run});
            inputs.push_back(QByteArray::fromStdString(text));
        }
    return inputs;
}

// The three result files of the solver run on the input, when it gives results.
std::optional<QByteArray> solverResults(const QString& solver, const QByteArray& input) {
    // A new folder for each run, removed on return, so the result files of one run never feed the
    // next.
    const QTemporaryDir folder;
    fuzz::writeFile(folder.filePath("default.lib"), input);
    QProcess run;
    run.setWorkingDirectory(folder.path());
    // Runs with no arguments in the folder where the input was written as default.lib.
    run.start(solver, {});
    // Waits up to two minutes. A timeout, a crash or a nonzero exit code leaves this input without
    // a result seed.
    if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0)
        return std::nullopt;
    // Joined in the order the result target splits them: member results, nodal displacements,
    // reactions. A run that exits with 0 but leaves out one of these files aborts in fileBytes.
    return fuzz::joinFiles({fileBytes(folder.filePath("esforcos")),
                            fileBytes(folder.filePath("desnov")),
                            fileBytes(folder.filePath("fort.22"))});
}

// The drawing the program exports of the seed model's bars, one with a diagram and a deformed
// shape.
void addDxfSeed(const SeedFolder& seeds, const QString& scratch) {
    std::vector<korv::DxfBar> bars;
    // Each bar's end points come from looking up its two node numbers in the node list.
    for (const TElement* element : *ElementList) {
        const QVector3D start =
            NodeList->Items(FindByNumber(*NodeList, element->RWNodeI))->position();
        const QVector3D end =
            NodeList->Items(FindByNumber(*NodeList, element->RWNodeF))->position();
        korv::DxfBar bar;
        bar.Structure = {start, end};
        // Only the first bar gets a diagram and a deformed shape, so the drawing holds both plain
        // and decorated bars.
        if (bars.empty()) {
            const QVector3D offset(0.75f, 0.125f, 0);
            bar.DiagramStart = {start, start + offset};
            bar.DiagramEnd = {end, end + offset};
            // The diagram runs from the start offset, through the midpoint moved by twice the
            // offset, to the end offset. For a bar from (0,0,0) to (0,3,0), it passes through
            // (0.75,0.125,0), (1.5,1.75,0) and (0.75,3.125,0).
            bar.Diagram = {start + offset, (start + end) / 2 + 2 * offset, end + offset};
            bar.DeformedShape = {start, (start + end) / 2 + QVector3D(0.01f, -0.02f, 0), end};
        }
        bars.push_back(bar);
    }
    const QString path = scratch + "/desenho.dxf";
    // The seed is the file as the DXF text saver leaves it on disk, not the joined text.
    korv::saveDxfText(path, korv::dxfDrawing(bars, 0.05).join('\n'));
    seeds.add(fileBytes(path));
}

// Numbers in the general form the program writes them in, at the edges of its ranges.
void addNumberSeeds(const SeedFolder& seeds) {
    // Zero of both signs, long and tiny values, the smallest subnormal double, the 32-bit integer
    // bounds, and a value with no short decimal form.
    for (const double value : {0.0, -0.0, 0.1, -1.5e-7, 123456789012345.0, 1e15, 1e300, 5e-324,
                               2147483647.0, -2147483648.0, 1.0 / 3.0})
        seeds.add(korv::floatToStr(value).toLatin1());
    // One text holding signed, exponent, leading-point and trailing-point tokens, exponents past
    // the double range, a non-number, a CRLF, and one past the 32-bit integer maximum.
    seeds.add(" -12 +7 3.5E+2 .5 1. 1e-400 1e400 x\r\n2147483648\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source folder> <solver program> <seed folder>\n", argv[0]);
        return 2;
    }
    // The offscreen platform lets the application start without a display; nodes and bars make
    // scene objects, which need the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program name is passed on, so the three folder arguments are not taken as Qt
    // options.
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString solver = QString::fromLocal8Bit(argv[2]);
    const QString root = QString::fromLocal8Bit(argv[3]);
    // Holds the files the program writes before they are read back as seeds; it is removed when
    // main returns.
    const QTemporaryDir scratch;

    // Must exist before BuildSeedModel, whose lists and context it provides. It lives until main
    // returns, so every seed below is made from the seed model.
    ModelScene model;
    BuildSeedModel();
    addListSeeds(SeedFolder(root, "fuzz_list_files"));
    addProjectDataSeed(SeedFolder(root, "fuzz_project_data"), scratch.path());
    addCombinationSeed(SeedFolder(root, "fuzz_combination_file"), scratch.path());
    addDxfSeed(SeedFolder(root, "fuzz_dxf_lines"), scratch.path());

    const SeedFolder inputSeeds(root, "fuzz_solver_input");
    const SeedFolder resultSeeds(root, "fuzz_result_files");
    const SeedFolder numberSeeds(root, "fuzz_numbers");
    // Each solver input also seeds the number target, since it is text written with the program's
    // number forms.
    for (const QByteArray& input : solverInputs(source)) {
        inputSeeds.add(input);
        numberSeeds.add(input);
        if (const std::optional<QByteArray> results = solverResults(solver, input))
            resultSeeds.add(*results);
    }
    // A fixed result set from the tests, added whether or not any solver run succeeded.
    const QString results = source + "/tests/analysis/fixtures/";
    resultSeeds.add(fuzz::joinFiles({fileBytes(results + "esforcos"), fileBytes(results + "desnov"),
                                     fileBytes(results + "fort.22")}));

    // Every .dxf fixture becomes a further seed for the DXF target, next to the exported drawing.
    const QDir dxf(source + "/tests/exchange/fixtures", "*.dxf");
    for (const QString& name : dxf.entryList(QDir::Files))
        SeedFolder(root, "fuzz_dxf_lines").add(fileBytes(dxf.filePath(name)));
    addNumberSeeds(numberSeeds);
    return 0;
}
