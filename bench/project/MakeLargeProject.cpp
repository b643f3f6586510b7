// Writes a large project for the benchmarks: a plane frame of storeys of 49 bays, each storey
// 50 columns, 49 beams and one brace (100 bars), fixed at its feet, with a material, a section,
// loads of three basic load cases on the beams and the top nodes, a temperature effect on the
// first line of columns and one combination.
//
//     make_large_project <folder/name.lib> <bars>
//
// Run it in the run folder: building bars needs the load pictures under images/.
#include "model/Element.h"
#include "model/ModelContext.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "platform/Error.h"
#include "project/ProjectFamily.h"
#include "project/ProjectNames.h"

#include "scene/Group.h"
#include "scene/Scene.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Each storey has Bays + 1 = 50 node lines, and BarsPerStorey counts its 50 columns, 49 beams and
// one brace.
constexpr int Bays = 49;
constexpr int BarsPerStorey = 2 * Bays + 2;

// Appends the record and returns it, so each SetData call in addRecords can follow on the same
// line.
template <class T> T* added(TSObjectList<T>& list, T* record) {
    list.Add(record);
    return record;
}

// These are the names that addFrame and tables() refer to: Concreto, V20x50, Permanente, Uso,
// Vento and Sol.
void addRecords() {
    added(*MaterialList, new TMaterial)->SetData("Concreto", 2.5e7, 25, 1e-5);
    added(*SectionList, new TSection)->SetData("V20x50", 0.1, 0.00208333, 0.5, 0.25);
    added(*DLoadList, new TLLoad)->SetData("Permanente", 0, 0, 0, -12.5, 0, -12.5, 1);
    added(*DLoadList, new TLLoad)->SetData("Uso", 0, 1, 0, -6, 0, -8, 2);
    added(*CLoadList, new TCLoad)->SetData("Vento", 15, 0, 0, 3);
    added(*TempList, new TTemp)->SetData("Sol", 10, 25, 2);
}

// storeys is bars / 100 rounded down, so 10 050 bars asked for give 100 storeys and 10 000 bars.
void addFrame(int storeys) {
    const auto node = [](int storey, int line) { return (*NodeList)[storey * (Bays + 1) + line]; };
    for (int storey = 0; storey <= storeys; ++storey)
        for (int line = 0; line <= Bays; ++line) {
            // Numbers come from the context's counter, incremented before use, so the first node
            // is numbered one above the counter's starting value.
            TNode* added =
                AddNode(QVector3D(6.0f * line, 3.0f * storey, 0), ++TheModelContext().NodeCounter);
            added->RWUX = added->RWUY = added->RWRotZ = storey == 0;
            if (storey == storeys)
                added->RWFList = {"Vento"};
            // The symbols follow the state just set, and load symbols are shown only on the top
            // nodes that carry Vento.
            added->ShowSupportSymbols();
            added->ShowLoadSymbols(!added->RWFList.isEmpty());
        }
    const auto bar = [](TNode* start, TNode* end) {
        TElement* added = AddElement(*start, *end, ++TheModelContext().ElementCounter);
        added->RWMat = "Concreto";
        added->RWSec = "V20x50";
        // Each end node adds the bar's name to its list of connected bars.
        start->RWConec.append(added->name());
        end->RWConec.append(added->name());
        return added;
    };
    for (int storey = 1; storey <= storeys; ++storey) {
        for (int line = 0; line <= Bays; ++line) {
            TElement* column = bar(node(storey - 1, line), node(storey, line));
            if (line == 0)
                column->RWLTemp = {"Sol"};
        }
        for (int line = 0; line < Bays; ++line)
            bar(node(storey, line), node(storey, line + 1))->RWLGlobal = {"Permanente", "Uso"};
        TElement* brace = bar(node(storey - 1, 0), node(storey, 1));
        // The brace is the only bar with RWRotI and RWRotF set.
        brace->RWRotI = brace->RWRotF = 1;
    }
    // Decorations are added once every bar exists, for each bar in ElementList.
    for (TElement* added : *ElementList) {
        added->ShowHingeDiscs();
        added->ShowLoadPlanes();
    }
}

ProjectTables tables() {
    ProjectTables tables;
    // There is one combination, with every factor 1 except the first, which is 1.4.
    LoadCases::Factors factors(LoadCases::FactorsPerCombination, "1");
    factors[0] = "1.4";
    tables.loadCases.setCombinations({factors});
    tables.heading = {"Pórtico de ensaio", "Bancada"};
    tables.loadCases.setCaseNames({"Permanente", "Uso", "Vento"});
    // The case count matches the three case names set above.
    tables.loadCases.setCaseCount(3);
    return tables;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A bar count below 100, or one that does not parse (toInt then gives 0), is refused, so at
    // least one storey is always built.
    if (argc != 3 || QString(argv[2]).toInt() < BarsPerStorey) {
        std::fprintf(stderr, "usage: make_large_project <folder/name.lib> <bars, at least %d>\n",
                     BarsPerStorey);
        return 2;
    }
    korv::scene::Scene scene;
    ModelContext context;
    auto* direct = scene.root().add<korv::scene::Group>();
    // All ten context groups hang under one group of the scene root, and they are set before the
    // context is installed and the lists are made.
    for (korv::scene::Group** group :
         {&context.Nodes, &context.Elements, &context.Rotula, &context.Vinculacao, &context.NLoad,
          &context.DLoad, &context.MemberOrientation, &context.FinalPosition, &context.Diagram,
          &context.ColorDiagram})
        *group = direct->add<korv::scene::Group>();
    context.StartDir = QDir::currentPath();
    // The context is installed before addFrame runs, because its node and element counters come
    // from TheModelContext().
    SetModelContext(&context);
    CreateModelLists();

    addRecords();
    addFrame(QString(argv[2]).toInt() / BarsPerStorey);
    // A relative path is resolved against the current directory; names.dir + names.name has no
    // .lib, which the report line adds.
    const ProjectNames names = ProjectNamesOf(QDir::current().absoluteFilePath(argv[1]));
    try {
        SaveProjectFamily(names.dir + names.name, tables());
    } catch (const korv::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("%s: %d nodes, %d bars\n", qPrintable(names.dir + names.name + ".lib"),
                NodeList->Count(), ElementList->Count());
    // The lists are cleared and the context is uninstalled while the scene and the context still
    // exist, before they go out of scope.
    ClearModelLists();
    SetModelContext(nullptr);
    return 0;
}
