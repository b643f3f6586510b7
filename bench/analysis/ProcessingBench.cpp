// Times "Processar" on a project, linear, from the click through to the first drawing of the
// results in result view, and two of its steps on their own: reading the result files of one
// solver run, and the first result drawing (result view entered, every bar's result lines made
// and the viewport painted). With a bar count, a frame of about that many bars (storeys of square
// bays, fixed at the ground, one load case and one combination) is first made and saved under the
// project's name. Run it in the run folder (the solver and the load pictures lie there):
//     processing_bench <project.lib> [bars]
#include "BenchTiming.h"
#include "ResultReadingTiming.h"

#include "analysis/AnalysisModel.h"
#include "analysis/ResultReader.h"
#include "analysis/SolverInput.h"
#include "app/AnalysisTypeDialog.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/Element.h"
#include "model/ModelLists.h"
#include "model/Node.h"
#include "model/PropertyRecords.h"
#include "platform/FileDialogs.h"
#include "platform/HugePages.h"
#include "platform/MessageBoxes.h"
#include "scene/Viewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Storeys = 100;

// Until the viewport has been repainted, by the redraw pump or the window's update.
void settle(TForm1& form) {
    do
        QApplication::processEvents();
    while (form.redrawPump->isActive());
    QApplication::processEvents();
}

// Columns and beams of square bays, fixed at the ground, the beams under a load of case 1.
void makeFrame(int bars) {
    const int bays = std::max(1, bars / (2 * Storeys));
    auto* concrete = new TMaterial;
    concrete->SetData("Concreto", 2.5e7, 25, 1e-5);
    MaterialList->Add(concrete);
    auto* section = new TSection;
    section->SetData("V20x50", 0.1, 0.00208333, 0.5, 0.25);
    SectionList->Add(section);
    auto* load = new TLLoad;
    load->SetData("Permanente", 0, 1, 0, -12.5, 0, -12.5, 1);
    DLoadList->Add(load);

    std::vector<TNode*> nodes;
    for (int storey = 0; storey <= Storeys; ++storey)
        for (int line = 0; line <= bays; ++line) {
            TNode* node = AddNode(QVector3D(6.0f * line, 3.0f * storey, 0), int(nodes.size()) + 1);
            if (storey == 0) {
                node->RWUX = node->RWUY = node->RWRotZ = 1;
                node->ShowSupportSymbols();
            }
            nodes.push_back(node);
        }
    const auto at = [&](int storey, int line) { return nodes[storey * (bays + 1) + line]; };
    int number = 0;
    const auto bar = [&](TNode* start, TNode* end) {
        TElement* element = AddElement(*start, *end, ++number);
        start->RWConec.append(element->name());
        end->RWConec.append(element->name());
        element->RWMat = "Concreto";
        element->RWSec = "V20x50";
        return element;
    };
    for (int storey = 1; storey <= Storeys; ++storey) {
        for (int line = 0; line <= bays; ++line)
            bar(at(storey - 1, line), at(storey, line));
        for (int line = 0; line < bays; ++line) {
            TElement* beam = bar(at(storey, line), at(storey, line + 1));
            beam->RWLGlobal = {"Permanente"};
            beam->ShowLoadPlanes();
        }
    }
    Form1->NodeCounter = int(nodes.size());
    Form1->ElementCounter = number;
    LoadCases& cases = Form1->loadCases;
    cases.setCaseNames({"Permanente"});
    cases.setCaseCount(1);
    LoadCases::Factors factors(LoadCases::FactorsPerCombination, "1");
    factors[1] = "1.4";
    cases.setCombinations({factors});
}

// Reads the result files that the solver leaves for combination 1 of the model in memory.
korv::bench::Timing resultReading(TForm1& form) {
    QTemporaryDir folder;
    WriteSolverInput(
        {CurrentAnalysisModel(), 0, form.loadCases.combinations(), SolverRun::combination(1)},
        folder.filePath("default.lib"));
    QProcess solver;
    solver.setWorkingDirectory(folder.path());
    solver.start(form.StartDir + "/files/quenoro.exe", {});
    if (!solver.waitForFinished(-1) || solver.exitCode() != 0) {
        std::fprintf(stderr, "the solver failed\n");
        std::exit(1);
    }
    const ResultCase resultCase =
        korv::bench::combinationOneResultsIn(folder, LongestBar(*ElementList), NodeList->Count());
    ProcessingReport report;
    return korv::bench::timeResultReading(resultCase, report, 3);
}

// Once the analysis type dialog is up, "Linear Geométrica".
void answerLinear() {
    auto* poll = new QTimer(Form1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (!Form9->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        Form9->linearButton->click();
    });
    poll->start(5);
}

} // namespace

int main(int argc, char** argv) {
    // Timed as the program runs, which starts itself with huge pages.
    korv::restartWithHugePages(argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: processing_bench <project.lib> [bars]\n");
        return 2;
    }
    CreateModelLists();
    QApplication app(argc, argv);
    CreateForms();
    TForm1& form = *Form1;
    form.show();
    form.endSplash();
    settle(form);
    const QString project = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    korv::setFileDialogHandler(
        [project](korv::FileDialogMode, const korv::FileDialogOptions&) { return project; });
    korv::setMessageBoxHandler([](korv::MessageKind, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return true;
    });

    if (argc > 2) {
        makeFrame(std::atoi(argv[2]));
        form.saveProject(form.saveAsItem);
    } else {
        form.openProject();
    }
    settle(form);
    std::printf("%d bars, %d nodes\n", ElementList->Count(), NodeList->Count());

    answerLinear();
    korv::bench::printTiming("\"Processar\" through to the first result drawing",
                             korv::bench::timeOnce([&] {
                                 form.processButton->click();
                                 settle(form);
                             }));
    if (form.modes.view != View::Results) {
        std::fprintf(stderr, "the run did not reach result view\n");
        return 1;
    }
    korv::bench::printTiming("reading the result files of one run", resultReading(form));
    korv::bench::printTiming("first result drawing (result view entered and painted)",
                             korv::bench::medianTiming(3, [&] {
                                 form.EditMode();
                                 form.ResultMode();
                                 form.GLSceneViewer->repaint();
                             }));
    DestroyForms();
    return 0;
}
