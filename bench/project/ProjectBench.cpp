// Times the project commands on a project of the user's: Open through the program's own command
// (the open dialog answered with the path), "Salvar" of the opened project into a folder of its
// own, the writing of the solver input file for the first basic load case, and the closing of the
// program with the project open (once). Prints one line per figure: the medians of the runs, wall
// and processor time.
//
//     project_bench <folder/name.lib> [runs, 5 by default]
//
// Run it in the run folder: building bars needs the load pictures under images/.
#include "BenchTiming.h"

#include "analysis/SolverInput.h"
#include "app/Form1.h"
#include "app/Forms.h"
#include "model/ModelLists.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/HugePages.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Timed as the program runs, which starts itself with huge pages.
    korv::restartWithHugePages(argv);
    CreateModelLists();
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: project_bench <folder/name.lib> [runs]\n");
        return 2;
    }
    const QString project = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const int runs = std::max(1, argc == 3 ? QString(argv[2]).toInt() : 5);
    korv::setFileDialogHandler(
        [&](korv::FileDialogMode, const korv::FileDialogOptions&) { return project; });
    korv::setMessageBoxHandler([](korv::MessageKind kind, const QString& text) {
        if (kind == korv::MessageKind::Error) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::exit(1);
        }
        return true;
    });
    CreateForms();
    TForm1& form = *Form1;
    form.show();
    form.endSplash();
    QApplication::processEvents();

    using korv::bench::medianTiming;
    using korv::bench::printTiming;
    printTiming("open", medianTiming(runs, [&] { korv::runCommand([&] { form.openProject(); }); }));
    std::printf("%d nodes, %d bars\n", NodeList->Count(), ElementList->Count());

    QTemporaryDir folder;
    form.ProjectDir = folder.path() + "/";
    printTiming("save", medianTiming(runs, [&] {
                    korv::runCommand([&] { form.saveProject(form.saveItem); });
                }));

    const CombinationTable combinations = form.loadCases.combinations();
    const QString input = folder.filePath("default.lib");
    printTiming("default.lib", medianTiming(runs, [&] {
                    korv::runCommand([&] {
                        WriteSolverInput({CurrentAnalysisModel(), int(form.analysisType),
                                          combinations, SolverRun::basicLoadCase(1)},
                                         input);
                    });
                }));
    printTiming("close", medianTiming(1, [] { DestroyForms(); }));
    return 0;
}
