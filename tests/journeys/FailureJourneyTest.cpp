// Failures a user meets on the way: a section without area, a model that cannot stand, a damaged
// project chosen in the Open dialog, an Open given up, the close box pressed during a run, a
// solver that cannot start and another program's run in the same folder.
// Each is told or undone and leaves the program where the user was.
#include "../support/OtherProgramHold.h"
#include "JourneyFixture.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include <csignal>
#include <sys/stat.h>

namespace {

const QString LoseUnsavedData = "Os dados não gravados serão perdidos.\rDeseja Continuar?";
const QString StopTheRun = "Interromper o processamento e encerrar o programa?";

class FailureJourney : public JourneyFixture {
protected:
    // A beam from (0, 0) to (10, 0) drawn on the grid, with a material for it.
    void drawBeam() {
        click(form->gridButton);     // "Grid"
        click(form->gridSnapButton); // " Snp Grd"
        click(form->lineButton);     // "Linha"
        clickModel(0, 0);
        clickModel(10, 0);
        click(form->pickButton); // "Mouse"
        giveEveryBarSteel();
    }
    void fixLeftEnd() {
        openPanel(form->supportsTitle);
        for (QRadioButton* fixed : {form->DXFix, form->DYFix, form->RZFix})
            check(fixed);
        pickRectangle({-1, 1}, {1, -1});
        click(form->applySupportsButton); // "Aplicar"
    }
    void loadRightEnd() {
        openPanel(form->nodalLoadsTitle);
        createRecord("Peso", {"0", "-10", "0"});
        pickRectangle({9, 1}, {11, -1});
        applyRecord(PropertyAction::ApplyToSelection, "Peso");
        nameLoadCases({"Peso"});
    }
    // The whole model in view, looked at with the pointer out of the way.
    QImage wholeModel() {
        openPanel(form->geometryTitle); // "Geometria"
        click(form->zoomAllButton);     // "Zoom_All"
        moveTo({5, 5});
        return screen();
    }
    void saveAs(const QString& name) {
        fileAnswer = projectFile(name);
        chooseMenu({form->fileMenu}, form->saveAsItem);
    }
    // The solver waits at its start, before its first line of work, until it is let go, so that
    // the close box is certain to be pressed while it runs. Only the next run waits so.
    void holdTheSolverAtItsStart() {
        const QString solver = install.path() + "/files/quenoro.exe";
        ASSERT_TRUE(QFile::remove(solver));
        QFile script(solver);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\n"
                             "echo $$ > '%1.new' && mv '%1.new' '%1'\n"
                             "if [ -p '%2' ]; then read go < '%2'; fi\n"
                             "exec '%3/files/quenoro.exe' \"$@\"\n")
                         .arg(solverPidFile(), holdFile(), qEnvironmentVariable("KORV_RUN_DIR"))
                         .toLocal8Bit());
        script.close();
        ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        holdNextRun();
    }
    void holdNextRun() { ASSERT_EQ(::mkfifo(holdFile().toLocal8Bit().constData(), 0600), 0); }
    void releaseTheSolver() {
        QFile hold(holdFile());
        ASSERT_TRUE(hold.open(QIODevice::WriteOnly));
        hold.write("go\n");
        hold.close();
        ASSERT_TRUE(QFile::remove(holdFile()));
    }
    // `then` is done as soon as the next solver has started.
    void whenSolverRuns(std::function<void()> then) {
        QFile::remove(solverPidFile());
        auto* poll = new QTimer(form);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, then] {
            if (!QFile::exists(solverPidFile()))
                return;
            poll->stop();
            poll->deleteLater();
            then();
        });
        poll->start(5);
    }
    pid_t solverPid() const {
        QFile file(solverPidFile());
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
    }
    QString solverPidFile() const { return install.path() + "/solver.pid"; }
    QString holdFile() const { return install.path() + "/hold"; }

    bool inEditView() const {
        return form->processButton->isVisible() && form->processButton->isEnabled() &&
               !form->editStructureButton->isVisible() && !form->legend->isVisible() &&
               !form->progressText->isVisible();
    }
};

TEST_F(FailureJourney, RefusedSectionAndOpenGivenUpLeaveTheUserWhereTheyWere) {
    waitForTheProgram();
    drawBeam();

    // A section without area is refused and stays open for the right value.
    openPanel(form->sectionsTitle);
    createRecord("Perfil", {"0", "0.0016", "0.4", "0.2"});
    EXPECT_EQ(boxes, QStringList{"Seção transversal com dados inválidos.\r"
                                 "Favor informar os dados corretos."});
    EXPECT_TRUE(form->firstValueField->isVisible());
    typeInto(form->firstValueField, "0.12");
    confirm();
    EXPECT_FALSE(form->firstValueField->isVisible());
    applyRecord(PropertyAction::ApplyToAll, "Perfil");
    boxes.clear();

    // Supports, and the project saved and then open.
    openPanel(form->supportsTitle);
    check(form->DYFix);
    check(form->DXFix);
    pickRectangle({-1, 1}, {1, -1});
    click(form->applySupportsButton);
    saveAs("viga.lib");
    ASSERT_EQ(projectFiles("viga").size(), 9u);
    moveTo({5, 5});
    const QImage before = screen();
    ASSERT_TRUE(drawnNear(before, pixelOf(5, 0)));

    // An Open given up in its dialog: the picture stays while the dialog is up and after.
    korv::setFileDialogHandler({});
    boxes.clear();
    QImage whileUp;
    whenModalIsUp<QFileDialog>([this, &whileUp](QFileDialog* dialog) {
        whileUp = screen();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    click(form->openButton);
    EXPECT_EQ(boxes.size(), 1) << "the confirmation";
    EXPECT_EQ(whileUp, before);
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);
}

// A beam with no support cannot stand: the user is told where it is free and goes on editing
// the same model, which runs once it is held. The run shows every layer for its picture; once it
// is refused, the layers the user had hidden are gone from the window again.
TEST_F(FailureJourney, MechanismIsExplainedAndTheModelStaysForEditing) {
    waitForTheProgram();
    drawBeam();
    giveEveryBarSection();
    loadRightEnd();
    chooseMenu({form->viewMenu}, form->showNodeNumbersItem); // "Número dos Nós" off
    const QImage before = wholeModel();

    fileAnswer = projectFile("solta.lib");
    processUntil([this] { return !boxes.isEmpty(); });
    ASSERT_EQ(boxes.size(), 1);
    const QString prefix =
        "Carregamento Básico 1: A estrutura é hipostática (mecanismo), livre em: nó ";
    EXPECT_TRUE(boxes[0].startsWith(prefix)) << boxes[0].toStdString();
    EXPECT_TRUE(inEditView());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(stalePixels(), 0);
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);

    boxes.clear();
    fixLeftEnd();
    process();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(legendTitle(), "Deslocamento X");
    click(form->displacementYButton); // "Deslocamento Y"
    EXPECT_TRUE(colouredNear(screen(), pixelOf(10, 0)));
}

// A damaged project chosen in the real Open dialog is refused by its file's name, and the
// project the user had stays: its picture, and its name, under which "Salvar" goes on writing.
TEST_F(FailureJourney, DamagedProjectIsRefusedAndTheOpenProjectStays) {
    waitForTheProgram();
    drawBeam();
    giveEveryBarSection();
    fixLeftEnd();
    saveAs("dano.lib");
    saveAs("viga.lib");
    // One restraint flag of the fixed node spoilt on the disk: 1 becomes 7.
    const QString damaged = projectFile("dano_n.lib");
    QFile nodes(damaged);
    ASSERT_TRUE(nodes.open(QIODevice::ReadWrite));
    QByteArray bytes = nodes.readAll();
    const QByteArray fixedNode("\x02\x01\x02\x01\x02\x01", 6);
    const qsizetype flags = bytes.indexOf(fixedNode);
    ASSERT_GE(flags, 0);
    bytes[flags + 1] = 7;
    ASSERT_TRUE(nodes.seek(0));
    ASSERT_EQ(nodes.write(bytes), bytes.size());
    nodes.close();
    const std::map<QString, QByteArray> spoilt = projectFiles("dano");
    const std::map<QString, QByteArray> saved = projectFiles("viga");
    const QImage before = wholeModel();

    korv::setFileDialogHandler({});
    boxes.clear();
    // The project's path pasted into the dialog's name field, and Enter.
    whenModalIsUp<QFileDialog>([damaged](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QGuiApplication::clipboard()->setText(QString(damaged).replace("_n.lib", ".lib"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_Return);
    });
    fileDialogs = 0;
    click(form->openButton); // "Abrir"
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], LoseUnsavedData);
    EXPECT_EQ(boxes[1],
              "O arquivo " + damaged + " está danificado: o nó 1 tem a restrição 7 (vale 0 ou 1).");
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);

    // Still "viga": a second bar is saved there without a question, the damaged files untouched.
    answerFileDialogsHere();
    drawBar({10, 0}, {10, 5});
    click(form->saveButton); // "Salvar"
    EXPECT_EQ(fileDialogs, 0);
    const std::map<QString, QByteArray> resaved = projectFiles("viga");
    EXPECT_EQ(resaved.size(), 9u);
    EXPECT_NE(resaved.at("_e.lib"), saved.at("_e.lib"));
    EXPECT_EQ(projectFiles("dano"), spoilt);
    EXPECT_EQ(programEnds, 0);
}

// The close box pressed while the solver works asks first. "No": the run goes on to its results.
// "Yes": the solver is stopped, none is left behind, and the program's window goes.
TEST_F(FailureJourney, CloseBoxDuringARunAsksAndStopsOnlyWhenTold) {
    holdTheSolverAtItsStart();
    waitForTheProgram();
    drawBeam();
    giveEveryBarSection();
    fixLeftEnd();
    loadRightEnd();
    fileAnswer = projectFile("viga.lib");

    // Answered "No" while the solver is held: the run goes on once it is let go.
    boxAnswer = false;
    whenSolverRuns([this] {
        form->windowHandle()->close();
        EXPECT_TRUE(form->isVisible());
        releaseTheSolver();
    });
    process();
    EXPECT_EQ(boxes, QStringList{StopTheRun});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(legendTitle(), "Deslocamento X");
    EXPECT_FALSE(legendValues().contains(""));
    click(form->editStructureButton); // "Editar Estrutura"

    // Answered "Yes": the solver goes, with the files it was given, and so does the window.
    boxes.clear();
    boxAnswer = true;
    holdNextRun();
    whenSolverRuns([this] { form->windowHandle()->close(); });
    processUntil([this] { return !form->isVisible(); });
    EXPECT_EQ(boxes, QStringList{StopTheRun});
    EXPECT_EQ(programEnds, 0);
    EXPECT_NE(::kill(solverPid(), 0), 0) << "the solver is left running";
    QStringList left = QDir(install.path() + "/files").entryList(QDir::Files);
    left.removeAll("quenoro.exe");
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << describe(window) << " keeps the program running";
}

// The solver gone after a run, and another project open: its run cannot start, is told once per
// case, and shows nothing of the project run before. The user stays in edit view.
TEST_F(FailureJourney, ARunThatCannotStartShowsNoResultsOfAnEarlierProject) {
    waitForTheProgram();
    drawBeam();
    giveEveryBarSection();
    fixLeftEnd();
    nameLoadCases({"Peso"});
    saveAs("outra.lib"); // a beam without load
    loadRightEnd();
    saveAs("viga.lib");
    process();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    ASSERT_EQ(legendTitle(), "Deslocamento X");
    click(form->editStructureButton); // "Editar Estrutura"

    fileAnswer = projectFile("outra.lib");
    click(form->openButton); // "Abrir", and OK to the question
    ASSERT_TRUE(QFile::remove(install.path() + "/files/quenoro.exe"));
    const QImage before = wholeModel();
    boxes.clear();
    processUntil([this] { return boxes.size() == 2; });
    EXPECT_EQ(boxes, QStringList(2, "Erro ao iniciar o programa de processamento!"))
        << "one case and one combination";
    EXPECT_TRUE(inEditView());
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);
}

// Another program started from the same folder is running its analysis: this one says so and
// stays in edit view with its model, and runs once the other has finished.
TEST_F(FailureJourney, AnotherProgramsRunInTheSameFolderIsToldAndTheModelStays) {
    waitForTheProgram();
    drawBeam();
    giveEveryBarSection();
    fixLeftEnd();
    loadRightEnd();
    fileAnswer = projectFile("viga.lib");
    OtherProgramHold other(install.path() + "/files/processamento.lock");
    ASSERT_TRUE(other.isHeld());
    const QImage before = wholeModel();

    processUntil([this] { return !boxes.isEmpty(); });
    EXPECT_EQ(boxes,
              QStringList{"Outro programa está processando um modelo na pasta " + install.path() +
                          "/files.\rAguarde o fim desse processamento e tente de novo."});
    EXPECT_TRUE(inEditView());
    clickAt({5, 5}); // swallowed, as the first click after a save dialog is
    moveTo({5, 5});
    EXPECT_EQ(screen(), before);

    other.end();
    boxes.clear();
    process();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(legendTitle(), "Deslocamento X");
}

} // namespace
